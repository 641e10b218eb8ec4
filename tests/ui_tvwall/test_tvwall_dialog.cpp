// The TV-wall pop-up and its hosted module: Init, forwarding, the tree-panel
// width, maximise and restore, the editor of mode 1 with its temporary tree,
// and the temporary tree's history file name.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QDir>
#include <QTest>

#include <cstring>

#include "components/Login/IClientInitComponent.h"
#include "tests/fakes/ClientInitStub.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QTaskMonitorBtnMgr.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "components/Task/TVMatrixTask.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/ui_ptz/PtzFakes.h"
#include "ui/tvwall/QEmapTVMatrixWnd.h"
#include "ui/tvwall/QMatrixTaskListener.h"
#include "ui/tvwall/QTVMatrixTaskCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/TVWallHistoryName.h"
#include "tests/ui_tvwall/EditorParts.h"
#include "tests/ui_tvwall/EditorProbe.h"

using namespace Wyn;
using namespace tvwalltest;

namespace {

// Stand-ins for the client components the widget only passes on.
char g_component[8][16];
template <class T>
T* Passed(int i)
{
    return reinterpret_cast<T*>(&g_component[i]);
}

// The logged-in user the temporary tree's history file is named after.
class LoggedIn : public testkit::ClientInitStub {
public:
    LoggedIn()
    {
        std::strcpy(info.szServerIp, "10.1.2.3");
        std::strcpy(info.szUserName, "ops/../x");
    }
};

// The editor registers with the live-stream component; the others are only passed on.
struct Components {
    TVMatrixTask tvWall;
    DeviceInfoFake devices;
    LoggedIn login;
    RealStream live;
    Render render;
    ptztest::FakePtz ptz;
    void InitInto(QEmapTVMatrixWnd& dlg, int nullAt = -1)
    {
        auto pick = [&](int i) { return i == nullAt; };
        dlg.Init(pick(0) ? nullptr : &tvWall, pick(1) ? nullptr : &login, pick(2) ? nullptr : &devices,
                 pick(3) ? nullptr : Passed<Pavo::IPavoEntity>(3), pick(4) ? nullptr : &live,
                 pick(5) ? nullptr : &render, pick(6) ? nullptr : Passed<IOprLogHandleComponent>(6),
                 pick(7) ? nullptr : Passed<ITreeDataMgrComponent>(7), pick(8) ? nullptr : &ptz, 0);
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
    // The preview window wears the close button of the task editors' title bar.
    QTaskMonitorBtnMgr* bar = PreviewButtons(hosted->Editor());
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(bar, Preview(hosted->Editor())->BtnMgr());
    EXPECT_NE(nullptr, bar->findChild<QPushButton*>(QStringLiteral("BTN_CLOSE")));
    c.InitInto(dlg);
    EXPECT_EQ(bar, PreviewButtons(hosted->Editor())) << "made once";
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
    // Nothing is made before Init: no hosted module, no task control.
    EXPECT_EQ(nullptr, dlg.Hosted());
    EXPECT_TRUE(dlg.findChildren<QTVMatrixTaskCtrl*>().isEmpty());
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
}

// The hosted module tells when its editor's tree panel is hidden or shown again; the dialog follows.
TEST(TvWallDialog, TheHostedTreePanelHiddenOrShownNarrowsOrWidensTheDialog)
{
    QEmapTVMatrixWnd dlg;
    Components c;
    c.InitInto(dlg);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTVMatrixTaskCtrl* hosted = dlg.Hosted();
    ASSERT_NE(nullptr, hosted);
    QWidget* panel = hosted->Editor()->findChild<QWidget*>(QStringLiteral("widget_9"));
    ASSERT_NE(nullptr, panel);
    ASSERT_TRUE(panel->isVisible());
    QSignalSpy told(hosted, &QTVMatrixTaskCtrl::sgnTreeShowNotify);
    const int start = dlg.width();
    panel->hide();
    ASSERT_EQ(1, told.count());
    EXPECT_FALSE(told.at(0).at(0).toBool());
    EXPECT_EQ(start - 192, dlg.width());
    panel->hide();
    EXPECT_EQ(1, told.count()) << "hidden already: nothing to tell";
    panel->show();
    ASSERT_EQ(2, told.count());
    EXPECT_TRUE(told.at(1).at(0).toBool());
    EXPECT_EQ(start, dlg.width());
    // Showing or hiding the whole dialog is no change of the panel.
    dlg.hide();
    dlg.show();
    EXPECT_EQ(2, told.count());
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
    QSetMatrixTaskDlg* editor = dlg.Hosted()->Editor();
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(TempTree(editor), Tree(editor)) << "mode 1 works on the temporary tree";
    // Without a tree worker the temporary tree never gets its top item: the list waits.
    std::vector<std::string> channels{"ch-1", "ch-2"};
    dlg.SetChannels(channels);
    EXPECT_TRUE(channels.empty()) << "the list is swapped into the pending list";
    EXPECT_EQ((std::vector<std::string>{"ch-1", "ch-2"}), TVWallEditorProbe::State(*editor).PendingTreeItems());
    std::vector<std::string> again{"ch-3"};
    dlg.SetChannels(again);
    EXPECT_EQ((std::vector<std::string>{"ch-1", "ch-2"}), again) << "the earlier list comes back";
    EXPECT_EQ((std::vector<std::string>{"ch-3"}), TVWallEditorProbe::State(*editor).PendingTreeItems());
    EXPECT_EQ(-1, dlg.Hosted()->BoundChnlToWnd("ch-1")) << "no window";
    dlg.SetTreeLoaded(false);
    EXPECT_FALSE(TVWallEditorProbe::State(*editor).CheckDevice());
    dlg.SetTreeLoaded(true);
    EXPECT_TRUE(TVWallEditorProbe::State(*editor).CheckDevice());
}

// Mode 1 shows the temporary tree's page and hides the online-mode and plan buttons.
TEST(TvWallDialog, HostedEditorOfModeOne)
{
    QEmapTVMatrixWnd dlg;
    Components c;
    c.InitInto(dlg);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QSetMatrixTaskDlg* editor = dlg.Hosted()->Editor();
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(TempTree(editor), Tree(editor)) << "mode 1 works on the temporary tree";
    EXPECT_TRUE(TempTree(editor)->isVisible());
    EXPECT_FALSE(PlanButton(editor)->isVisible());
    EXPECT_FALSE(ModelLineButton(editor)->isVisible());
    EXPECT_TRUE(SaveButton(editor)->isVisible());
    EXPECT_EQ(dlg.Hosted()->rect(), editor->geometry());
    EXPECT_EQ(0, Canvas(editor)->Mode()) << "an editing canvas, not the screen-switch one";
    // Named after the logged-in user, whose separators do not reach the path.
    EXPECT_EQ("10.1.2.3-ops_.._x--MatrixTemp-0.record", TVWallEditorProbe::HistoryFile(*editor));
}

// The history file: "%s-%s-%s-MatrixTemp-%d.record" of the server address, the user name,
// an empty text and the user number; separators and reserved characters from outside become
// "_", so the file stays in the working folder; a name beyond 259 bytes is refused, not cut.
TEST(TvWallDialog, HistoryFileNameTable)
{
    const struct {
        std::string server, user;
        int userNo;
        std::string name;
    } cases[] = {
        {"10.0.0.5", "admin", 3, "10.0.0.5-admin--MatrixTemp-3.record"},
        {"10.0.0.5", "", 0, "10.0.0.5---MatrixTemp-0.record"},
        {"10.0.0.5", "../../etc/x", 1, "10.0.0.5-.._.._etc_x--MatrixTemp-1.record"},
        {"..\\host", "a:b*c?d\"e<f>g|h", 2, ".._host-a_b_c_d_e_f_g_h--MatrixTemp-2.record"},
        {"/tmp", "/root", -1, "_tmp-_root--MatrixTemp--1.record"},
        {"fe80::1", "\xe6\x93\x8d\xe4\xbd\x9c\xe5\x91\x98", 7,
         "fe80__1-\xe6\x93\x8d\xe4\xbd\x9c\xe5\x91\x98--MatrixTemp-7.record"},
        // 259 bytes fit the buffer with its end; 260 do not.
        {std::string(200, 's'), std::string(37, 'u'), 5,
         std::string(200, 's') + "-" + std::string(37, 'u') + "--MatrixTemp-5.record"},
        {std::string(200, 's'), std::string(38, 'u'), 5, ""},
        {std::string(300, 's'), "u", 5, ""},
    };
    for (const auto& e : cases) {
        const std::string name = TVWallHistoryFileName(e.server, e.user, e.userNo);
        EXPECT_EQ(e.name, name) << e.server << " / " << e.user;
        EXPECT_EQ(std::string::npos, name.find('/'));
    }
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
