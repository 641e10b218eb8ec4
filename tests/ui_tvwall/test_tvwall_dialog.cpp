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
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsTvWall.h"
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
    // Asked from code, the panel changes once, and not at all when already in that state.
    dlg.Hosted()->TaskDlg()->ShowChannelPanel(false);
    EXPECT_EQ(start - 192, dlg.width());
    dlg.Hosted()->TaskDlg()->ShowChannelPanel(false);
    EXPECT_EQ(start - 192, dlg.width());
    EXPECT_EQ(3, spy.count());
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
    const QRect band(340, 4, 120, 12);
    int hits = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            hits += shot.pixelColor(x, y) == QColor(0x1d, 0x4f, 0x86) ? 1 : 0;
    EXPECT_GT(hits, band.width() * band.height() * 95 / 100) << "of " << band.width() * band.height();
}

TEST(TvWallDialog, LayoutScreensAreDrawnAndABoundChannelEntersTheWorkSet)
{
    QEmapTVMatrixWnd dlg;
    Components c;
    c.InitInto(dlg);
    QTVMatrixTaskDlg* task = dlg.Hosted()->TaskDlg();
    Pavo::GetTvWallListMsg list;
    Pavo::TvWallEntry wall;
    wall.dbid = 3;
    wall.stat = 1;
    wall.right = 1;
    list.entries = {wall};
    c.tvWall.DealWithMsg(&list);
    task->OnTaskNotify(Pavo::PAVO_CMD_GET_TV_WALL_LIST, 0, 1, 0);
    ASSERT_EQ(1, task->WallCombo()->count());
    // The wall is chosen before the component's TV-wall module exists; the layout answer still counts.
    Pavo::GetTvWallInfoMsg info;
    info.tvWallId = 0;
    const char* layout = "<tvwall id=\"3\"><screen id=\"8\" name=\"One\" width=\"100\" height=\"50\" code=\"D\">"
                         "<SubTv id=\"0\" width=\"50\" height=\"50\"/><SubTv id=\"1\" left=\"50\" width=\"50\" "
                         "height=\"50\"/></screen><screen id=\"9\" name=\"Two\" left=\"100\" width=\"100\" "
                         "height=\"50\" code=\"\"/></tvwall>";
    info.layoutText.assign(layout, layout + strlen(layout) + 1);
    c.tvWall.DealWithMsg(&info);
    task->OnTaskNotify(Pavo::PAVO_CMD_GET_TV_WALL_INFO, 0, 2, 0);
    QTVWallView* view = task->WallView();
    ASSERT_EQ(2, view->Screens().size());
    EXPECT_TRUE(view->Screens()[0].hasDecoder);
    EXPECT_FALSE(view->Screens()[1].hasDecoder);
    ASSERT_EQ(3, view->Windows().size()) << "two rectangles, and the bare screen as one window";
    EXPECT_EQ(9, view->Windows()[2].screenId);
    EXPECT_EQ(0, view->Windows()[2].wndId);

    // A click on the right half of screen 8 selects its window 1.
    dlg.resize(913, 529);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QSignalSpy chosen(view, &QTVWallView::sgnWndSelected);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->WidgetRect(QRectF(60, 10, 10, 10)).center());
    ASSERT_EQ(1, chosen.count());
    EXPECT_EQ(8, chosen.at(0).at(0).toInt());
    EXPECT_EQ(1, chosen.at(0).at(1).toInt());

    // The component was never initialised: without device information nothing is sent, the
    // operator is told, and the work set holds the channel.
    QSignalSpy told(dlg.Hosted(), &QTVMatrixTaskCtrl::sgnShowNotify);
    EXPECT_EQ(-1, dlg.Hosted()->BoundChnlToWnd("cam-7"));
    EXPECT_EQ(1, told.count());
    TVWallWndChannelMap channels;
    TVWallScreenWndMap screens;
    ASSERT_EQ(0, c.tvWall.GetWndInfo(&channels, &screens));
    ASSERT_EQ(1u, channels.count("8-1"));
    ASSERT_EQ(1u, channels["8-1"].size());
    EXPECT_EQ("cam-7", channels["8-1"][0].channelId);
    ASSERT_EQ(1u, screens.count(8));
    EXPECT_EQ(1, screens[8].mode) << "windows as the layout places them";
    EXPECT_EQ(2, screens[8].wndNum);
    EXPECT_FLOAT_EQ(50.f, screens[8].windows[1].left);
    EXPECT_TRUE(view->SelectedWnd()->channelName.isEmpty());

    // With the tree loaded, a channel list fills the windows from the selected one on.
    dlg.SetTreeLoaded(true);
    view->Select(8, 0);
    std::vector<std::string> ids{"a", "b", "c"};
    dlg.SetChannels(ids);
    channels.clear();
    c.tvWall.GetWndInfo(&channels, &screens);
    EXPECT_EQ("a", channels["8-0"][0].channelId);
    EXPECT_EQ("b", channels["8-1"][0].channelId);
    EXPECT_EQ("c", channels["9-0"][0].channelId);
}
