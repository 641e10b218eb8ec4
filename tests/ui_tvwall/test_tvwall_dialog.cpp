// The TV-wall pop-up and its hosted widget: Init, forwarding, the tree-panel
// width, maximise and restore, and a channel bound to the selected window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QDir>
#include <QTest>

#include "components/Task/TVMatrixTask.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/tvwall/QEmapTVMatrixWnd.h"
#include "ui/tvwall/QMatrixTaskListener.h"
#include "ui/tvwall/QTVMatrixTaskCtrl.h"
#include "ui/tvwall/QTVMatrixTaskDlg.h"
#include "ui/tvwall/QTVWallView.h"

using namespace Wyn;

namespace {

// Stand-ins for the client components the widget only passes on.
char g_component[8][16];
template <class T>
T* Passed(int i)
{
    return reinterpret_cast<T*>(&g_component[i]);
}

struct Components {
    TVMatrixTask tvWall;
    DeviceInfoFake devices;
    void InitInto(QEmapTVMatrixWnd& dlg, int nullAt = -1)
    {
        auto pick = [&](int i) { return i == nullAt; };
        dlg.Init(pick(0) ? nullptr : &tvWall, pick(1) ? nullptr : Passed<IClientInitComponent>(1),
                 pick(2) ? nullptr : &devices, pick(3) ? nullptr : Passed<Pavo::IPavoEntity>(3),
                 pick(4) ? nullptr : Passed<IRealStreamComponent>(4), pick(5) ? nullptr : Passed<IRenderComponent>(5),
                 pick(6) ? nullptr : Passed<IOprLogHandleComponent>(6),
                 pick(7) ? nullptr : Passed<ITreeDataMgrComponent>(7), pick(8) ? nullptr : Passed<IPtzComponent>(0), 0);
    }
};

} // namespace

TEST(TvWallDialog, FormTitleRowAndSkin)
{
    QEmapTVMatrixWnd dlg;
    EXPECT_EQ(QSize(913, 529), dlg.size());
    EXPECT_EQ(QStringLiteral("QEmapTVMatrixWnd"), dlg.objectName());
    EXPECT_TRUE(dlg.windowFlags() & Qt::Dialog);
    EXPECT_EQ(QStringLiteral("Max"), dlg.MaxButton()->toolTip());
    EXPECT_EQ(QStringLiteral("Close"), dlg.CloseButton()->toolTip());
    EXPECT_EQ(Qt::NoFocus, dlg.MaxButton()->focusPolicy());
    EXPECT_EQ(QSize(20, 20), dlg.CloseButton()->size());
    EXPECT_FALSE(dlg.styleSheet().isEmpty()) << "skin/theme/QCommonCtrl/QEmapTVMatrixWnd.qss";
    // The placeholder starts below the title row (top margin 5, row 20; a box layout puts no spacing
    // next to a spacer).
    const QRect place = dlg.PlaceholderGeometry();
    EXPECT_EQ(25, place.top());
    EXPECT_EQ(913, place.width());
    EXPECT_EQ(529 - 25, place.height());
}

TEST(TvWallDialog, InitNeedsEveryComponentAndIsReused)
{
    for (int nullAt = 0; nullAt < 9; ++nullAt) {
        QEmapTVMatrixWnd dlg;
        Components c;
        c.InitInto(dlg, nullAt);
        EXPECT_EQ(nullptr, dlg.Hosted()) << "component " << nullAt << " missing";
        EXPECT_EQ(nullptr, dlg.findChild<QTVMatrixTaskCtrl*>());
    }
    QEmapTVMatrixWnd dlg;
    Components c;
    c.InitInto(dlg);
    QTVMatrixTaskCtrl* hosted = dlg.Hosted();
    ASSERT_NE(nullptr, hosted);
    EXPECT_EQ(1, hosted->Mode());
    EXPECT_EQ(&dlg, hosted->parentWidget());
    EXPECT_EQ(dlg.PlaceholderGeometry(), hosted->geometry());
    QMatrixTaskListener* bridge = hosted->Listener();
    ASSERT_NE(nullptr, bridge);
    c.InitInto(dlg);
    EXPECT_EQ(hosted, dlg.Hosted()) << "a second Init reuses the hosted widget";
    EXPECT_EQ(bridge, hosted->Listener());
    EXPECT_EQ(1, dlg.findChildren<QTVMatrixTaskCtrl*>().size());
    // The placeholder's geometry follows a resize.
    dlg.resize(1000, 600);
    EXPECT_EQ(dlg.PlaceholderGeometry(), hosted->geometry());
    EXPECT_EQ(0, dlg.NotifyGroupChange(1, QStringLiteral("001")));
}

TEST(TvWallDialog, ForwardingBeforeInitIsHarmless)
{
    QEmapTVMatrixWnd dlg;
    std::vector<std::string> channels{"a", "b"};
    dlg.SetChannels(channels);
    EXPECT_EQ(2u, channels.size());
    dlg.BoundChnlToWnd("a");
    dlg.SetTreeLoaded(true);
    dlg.UnInit();
    EXPECT_EQ(-1, dlg.NotifyGroupChange(0, QString()));
    dlg.show();
    dlg.Close();
    EXPECT_FALSE(dlg.isVisible());
    dlg.show();
    dlg.OnBtnClose();
    EXPECT_FALSE(dlg.isVisible());
}

TEST(TvWallDialog, TreePanelWidensAndNarrows)
{
    QEmapTVMatrixWnd dlg;
    const int start = dlg.width();
    dlg.OnTreeShow(true);
    EXPECT_EQ(start + 192, dlg.width());
    dlg.OnTreeShow(false);
    EXPECT_EQ(start, dlg.width());
    // The hosted widget's channel panel drives the same slot.
    Components c;
    c.InitInto(dlg);
    QPushButton* panel = dlg.findChild<QPushButton*>(QStringLiteral("btnChannelPanel"));
    ASSERT_NE(nullptr, panel);
    QSignalSpy spy(dlg.Hosted(), &QTVMatrixTaskCtrl::sgnChannelPanelShow);
    panel->click();
    ASSERT_EQ(1, spy.count());
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_EQ(start - 192, dlg.width());
    panel->click();
    EXPECT_EQ(start, dlg.width());
}

TEST(TvWallDialog, MaximiseAndRestore)
{
    struct Case {
        QRect area;
        QRect restored;
    };
    const Case cases[] = {
        {QRect(0, 0, 800, 600), QRect(0, 0, 913, 529)},
        {QRect(100, 50, 800, 600), QRect(100, 50, 913, 529)},
        {QRect(0, 0, 1920, 1040), QRect(503, 255, 913, 529)},
        {QRect(1920, 0, 1280, 1024), QRect(1920 + 183, 247, 913, 529)},
        {QRect(0, 0, 913, 529), QRect(0, 0, 913, 529)},
    };
    for (const Case& c : cases) {
        QEmapTVMatrixWnd dlg;
        dlg.ToggleMax(c.area);
        EXPECT_TRUE(dlg.IsMaxed());
        EXPECT_EQ(QRect(0, 0, c.area.width(), c.area.height()), dlg.geometry());
        EXPECT_EQ(QStringLiteral("Normal"), dlg.MaxButton()->toolTip());
        dlg.ToggleMax(c.area);
        EXPECT_FALSE(dlg.IsMaxed());
        EXPECT_EQ(c.restored, dlg.geometry()) << c.area.width() << "x" << c.area.height();
        EXPECT_EQ(QStringLiteral("Max"), dlg.MaxButton()->toolTip());
    }
}

TEST(TvWallDialog, ChannelsWaitForTheTreeAndBindNeedsAWindow)
{
    QEmapTVMatrixWnd dlg;
    Components c;
    c.InitInto(dlg);
    QTVMatrixTaskDlg* task = dlg.Hosted()->TaskDlg();
    ASSERT_NE(nullptr, task);
    std::vector<std::string> channels{"ch-1", "ch-2"};
    dlg.SetChannels(channels);
    EXPECT_TRUE(channels.empty()) << "the list is swapped into the pending list";
    EXPECT_EQ((std::vector<std::string>{"ch-1", "ch-2"}), task->Pending());
    EXPECT_EQ(2, task->ChannelList()->count());
    EXPECT_EQ(-1, dlg.Hosted()->BoundChnlToWnd("ch-1")) << "no window";
    dlg.SetTreeLoaded(true);
    EXPECT_TRUE(task->Pending().empty());
    EXPECT_EQ(2, task->ChannelList()->count());
}

TEST(TvWallDialog, TitleRowCarriesItsStyleSheetColour)
{
    // Under a parent whose sheet colours every widget, as the control's global sheet does.
    QWidget host;
    host.setStyleSheet(QStringLiteral("QWidget { background-color: #1f252e; }"));
    QEmapTVMatrixWnd dlg(&host);
    Components c;
    c.InitInto(dlg);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QImage shot = dlg.grab().toImage();
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        shot.save(dir + QStringLiteral("/tvwall_dialog.png"));
    // Between the title and the buttons: the title band of QEmapTVMatrixWnd.qss.
    EXPECT_EQ(QColor(0x1d, 0x4f, 0x86), shot.pixelColor(400, 10));
}
