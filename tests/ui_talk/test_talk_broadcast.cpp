// The broadcast list, its table and the broadcast, and the module's
// reactions to the hub's notifications.
#include <climits>

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QTableView>

#include "TalkModuleFixture.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/talk/QTalkMonitorRightPartWnd.h"

namespace talktest {
namespace {

using Wyn::QTalkMonitorCtrl;

class Broadcast : public TalkModule {
protected:
    // Broadcast mode with the devices D1 to Dn in the broadcast tree; offline
    // lists devices that are offline; a department "Many" holds M1 to Mm.
    void Show(int n, std::set<int> offline = {}, int many = 0)
    {
        std::vector<std::pair<std::string, int>> devices;
        for (int i = 1; i <= n; ++i) {
            const std::string id = "D" + std::to_string(i);
            const int status = offline.count(i) ? 0 : 1;
            devices.push_back({id, status});
            org.Add(id, status ? 1 : 2);
        }
        std::string dep;
        if (many) {
            dep = "<Department id=\"002\" name=\"Many\">";
            for (int i = 1; i <= many; ++i) {
                const std::string id = "M" + std::to_string(i);
                org.Add(id);
                dep += "<Device id=\"" + id + "\" name=\"Device " + id.substr(1) +
                       "\" type=\"2\" status=\"1\"><Channel id=\"" + id +
                       "$1$0$1\" name=\"Cam\" unit_type=\"1\" device_type=\"2\" status=\"1\"/></Device>";
            }
            dep += "</Department>";
        }
        module->OnBnClickedBroadcast();
        ASSERT_TRUE(LoadTree(BroadcastTree(module.get()), OrgDoc(devices, dep)));
    }
    void Tick(const std::string& id, bool on = true)
    {
        Wyn::TreeItem* item = BroadcastTree(module.get())->FindItem(id);
        ASSERT_NE(nullptr, item) << id;
        BroadcastTree(module.get())->SetItemChecked(item, on, 1);
        module->OnBCTreeItemCheckChanged(item, on, BroadcastTree(module.get()));
    }
    QStringList Column(int column) const
    {
        QStringList out;
        for (int r = 0; r < TableModel(module.get())->rowCount(); ++r)
            out << Cell(r, column);
        return out;
    }
};

// The camera a video window was asked to open ("" for none).
QString Opened(Wyn::QRealMonitorWnd* wnd, int window)
{
    Wyn::RealWndInfo info;
    return wnd->GetWndInfo(window, &info) == 0 ? info.strCameraId : QStringLiteral("?");
}

TEST_F(TalkModule, TalkTreeItemsOpenTheFirstOnlineChannelInTheFocusedWindow)
{
    TalkMode({{"D1", 0}, {"D2", 1}, {"D3", 1}, {"D4", 1}});
    org.liveRights = {"D1$1$0$1", "D2$1$0$1", "D3$1$0$1"};
    Wyn::QRealMonitorWnd* wnd = TalkWnd(module.get());
    ASSERT_EQ(1, wnd->GetSplitNum());
    Wyn::TreeItem* dep = TalkTree(module.get())->FindItem("001");
    Wyn::TreeItem* third = TalkTree(module.get())->FindItem("D3$1$0$1");
    ASSERT_NE(nullptr, dep);
    ASSERT_NE(nullptr, third);
    // Only from the talk tree.
    module->OnTalkItemDBClick(dep, BroadcastTree(module.get()));
    module->OnTalkItemDBClick(nullptr, TalkTree(module.get()));
    EXPECT_EQ(QString(), Opened(wnd, 0));
    // A department opens its first online video channel; split 1 holds one.
    emit TalkTree(module.get())->sgnItemDbClicked(dep, TalkTree(module.get()));
    EXPECT_EQ(QStringLiteral("D2$1$0$1"), Opened(wnd, 0));
    EXPECT_EQ(QString(), Opened(wnd, 1));
    // A drag from another tree, or off the windows, opens nothing.
    const QPoint inside(wnd->width() / 2, wnd->height() / 2);
    module->OnTalkItemDrag(third, inside.x(), inside.y(), BroadcastTree(module.get()));
    module->OnTalkItemDrag(third, -50, -50, TalkTree(module.get()));
    EXPECT_EQ(QStringLiteral("D2$1$0$1"), Opened(wnd, 0));
    module->OnTalkItemDrag(third, inside.x(), inside.y(), TalkTree(module.get()));
    EXPECT_EQ(QStringLiteral("D3$1$0$1"), Opened(wnd, 0));
    // A channel without the live right is refused: the window is left empty.
    emit TalkTree(module.get())->sgnItemDbClicked(TalkTree(module.get())->FindItem("D4$1$0$1"), TalkTree(module.get()));
    EXPECT_EQ(QString(), Opened(wnd, 0));
}

TEST_F(Broadcast, BroadcastTreeItemsFillTheWindowsFromTheFocusedOne)
{
    Show(3, {2});
    org.liveRights = {"D1$1$0$1", "D2$1$0$1", "D3$1$0$1"};
    Wyn::QRealMonitorWnd* wnd = BroadcastWnd(module.get());
    ASSERT_EQ(0, wnd->SetSplitNum(4)); // as the hub's set-up leaves it
    Wyn::TreeItem* dep = BroadcastTree(module.get())->FindItem("001");
    ASSERT_NE(nullptr, dep);
    module->OnBroadItemDBClick(dep, TalkTree(module.get()));
    EXPECT_EQ(QString(), Opened(wnd, 0));
    ASSERT_EQ(0, wnd->SetFocusWnd(0));
    emit BroadcastTree(module.get())->sgnItemDbClicked(dep, BroadcastTree(module.get()));
    // The offline D2 is passed over; the focus moves on behind each channel.
    EXPECT_EQ(QStringLiteral("D1$1$0$1"), Opened(wnd, 0));
    EXPECT_EQ(QStringLiteral("D3$1$0$1"), Opened(wnd, 1));
    EXPECT_EQ(QString(), Opened(wnd, 2));
    int focus = -1;
    ASSERT_EQ(0, wnd->GetFocusWnd(&focus, nullptr));
    EXPECT_EQ(2, focus);
    // Dropped on the last window: the second channel has no window left. The
    // tree gives the drop's screen point; the grid is not at the screen's corner.
    module->window()->move(240, 160);
    ASSERT_NE(QPoint(0, 0), wnd->mapToGlobal(QPoint(0, 0)));
    const QPoint last = wnd->mapToGlobal(QPoint(wnd->width() * 3 / 4, wnd->height() * 3 / 4));
    module->OnBroadItemDrag(dep, last.x(), last.y(), TalkTree(module.get()));
    EXPECT_EQ(QString(), Opened(wnd, 3));
    module->OnBroadItemDrag(dep, last.x(), last.y(), BroadcastTree(module.get()));
    EXPECT_EQ(QStringLiteral("D1$1$0$1"), Opened(wnd, 3));
    EXPECT_EQ(QStringLiteral("D3$1$0$1"), Opened(wnd, 1));
    EXPECT_EQ(QString(), Opened(wnd, 4));
}

TEST_F(Broadcast, TickedDevicesComeFirstAndTheListHoldsFifty)
{
    Show(3, {3});
    Tick("D1");
    Tick("D2");
    Tick("D2"); // twice: listed once
    EXPECT_EQ(QStringList({"Device 2", "Device 1"}), Column(QTalkMonitorCtrl::ColName));
    EXPECT_EQ(QStringList({"1", "2"}), Column(QTalkMonitorCtrl::ColSequence));
    EXPECT_EQ(QStringList({"IPC", "IPC"}), Column(QTalkMonitorCtrl::ColType));
    EXPECT_EQ(QStringList({"Not Opened", "Not Opened"}), Column(QTalkMonitorCtrl::ColState));
    Tick("D1$1$0$1"); // a channel counts as its device
    EXPECT_EQ(2, TableModel(module.get())->rowCount());
    Tick("D3"); // offline: unticked again
    EXPECT_EQ(2, TableModel(module.get())->rowCount());
    Tick("D1", false);
    EXPECT_EQ(QStringList({"Device 2"}), Column(QTalkMonitorCtrl::ColName));
}

TEST_F(Broadcast, FullListAndDepartmentWalk)
{
    Show(2, {}, 55);
    Tick("D1");
    // The department's devices come in walk order ahead of D1 until the list is full.
    Wyn::TreeItem* dep = BroadcastTree(module.get())->FindItem("002");
    ASSERT_NE(nullptr, dep);
    module->OnBCTreeItemCheckChanged(dep, true, BroadcastTree(module.get()));
    EXPECT_EQ(QStringList{"Broadcast list is full!"}, boxes);
    ASSERT_EQ(50, Wyn::TalkModuleProbe::Broadcasts(*module).Entries().size());
    EXPECT_EQ("M1", Wyn::TalkModuleProbe::Broadcasts(*module).Entries()[0].strDevId);
    EXPECT_EQ("M49", Wyn::TalkModuleProbe::Broadcasts(*module).Entries()[48].strDevId);
    EXPECT_EQ("D1", Wyn::TalkModuleProbe::Broadcasts(*module).Entries()[49].strDevId);
    boxes.clear();
    Tick("D2");
    EXPECT_EQ(QStringList{"Broadcast list is full!"}, boxes);
    EXPECT_EQ(50, TableModel(module.get())->rowCount());
}

TEST_F(Broadcast, StartResultsSoundCellOfflineAndException)
{
    Show(3);
    org.rights.erase("D2$1$0$1");
    Tick("D1");
    Tick("D2");
    Tick("D3"); // rows: D3, D2, D1
    Bar(module.get())->m_pBCBtn->click();
    EXPECT_EQ(1, dialogs);
    EXPECT_EQ(std::vector<std::string>({"D3", "D1"}), talk.broadcast);
    EXPECT_EQ(QStringList({"Requesting", "No Right to Talk", "Requesting"}), Column(QTalkMonitorCtrl::ColState));
    EXPECT_TRUE(Bar(module.get())->m_pBCBtn->isChecked());
    // Ticks are refused while broadcasting.
    Tick("D1", false);
    EXPECT_EQ(QStringList{"Broadcasting,can't add to broadcast list!"}, boxes);
    EXPECT_EQ(3, Wyn::TalkModuleProbe::Broadcasts(*module).Entries().size());

    talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) {
        l->OnStartTalkResult(0, "D3", 31, 3, 16, 8000, -1);
        l->OnStartTalkResult(0, "D1", 11, 3, 16, 8000, -1);
    });
    ASSERT_TRUE(WaitUntil([&] { return Cell(2, QTalkMonitorCtrl::ColState) == "Opened"; }));
    EXPECT_EQ(QStringList({"Opened", "No Right to Talk", "Opened"}), Column(QTalkMonitorCtrl::ColState));
    EXPECT_EQ(2, Sound(0));
    EXPECT_EQ(0, Sound(1));
    const QString screens = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    if (!screens.isEmpty() && QDir().mkpath(screens)) {
        EXPECT_TRUE(module->grab().save(screens + QStringLiteral("/broadcast.png")));
    }

    // One device is heard at a time.
    QAbstractItemModel* m = TableModel(module.get());
    module->OnTableViewClicked(m->index(0, QTalkMonitorCtrl::ColSound));
    EXPECT_EQ(1, Sound(0));
    module->OnTableViewClicked(m->index(2, QTalkMonitorCtrl::ColSound));
    EXPECT_EQ(2, Sound(0));
    EXPECT_EQ(1, Sound(2));
    int port = 0;
    EXPECT_EQ(0, render.GetPortBySession(11, &port));
    module->OnTableViewClicked(m->index(2, QTalkMonitorCtrl::ColSound));
    EXPECT_EQ(2, Sound(2));

    // D3 goes offline.
    org.statuses["D3"] = 2;
    EXPECT_EQ(0, module->OnDevStatusChange("D3", 1, 2));
    EXPECT_EQ("Device is offline", Cell(0, QTalkMonitorCtrl::ColState));
    EXPECT_EQ(std::vector<std::string>{"D3"}, talk.stops);
    EXPECT_EQ(0, module->OnDevStatusChange("D3", 2, 2)); // node type 2: nothing
    org.statuses["D3"] = 1;
    EXPECT_EQ(0, module->OnDevStatusChange("D3", 1, 1));
    EXPECT_EQ("Fail to open", Cell(0, QTalkMonitorCtrl::ColState));

    // The exception of the last open device stops the broadcast.
    talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) { l->OnTalkException(-1, 11, "D1", -1); });
    ASSERT_TRUE(WaitUntil([&] { return Cell(2, QTalkMonitorCtrl::ColState) == "Talk Exception"; }));
    EXPECT_EQ(1, talk.broadcastStops);
    EXPECT_FALSE(Bar(module.get())->m_pBCBtn->isChecked());
    EXPECT_EQ(Wyn::TALK_IDLE, talk.status);
}

// A change of rights stops the broadcast and starts it again: the format is
// asked again and a device that lost its talk right is left out.
TEST_F(Broadcast, ARightsChangeStartsTheBroadcastAgainWithTheRightsNow)
{
    Show(2);
    Tick("D1");
    Tick("D2"); // rows: D2, D1
    Bar(module.get())->m_pBCBtn->click();
    ASSERT_EQ(Wyn::TALK_BROADCASTING, talk.status);
    ASSERT_EQ(std::vector<std::string>({"D2", "D1"}), talk.broadcast);
    EXPECT_EQ(1, dialogs);
    org.rights.erase("D2$1$0$1");
    EXPECT_EQ(0, module->OnGrantChange());
    EXPECT_EQ(1, talk.broadcastStops);
    EXPECT_EQ(2, dialogs);
    EXPECT_EQ(Wyn::TALK_BROADCASTING, talk.status);
    EXPECT_EQ(std::vector<std::string>({"D1"}), talk.broadcast);
    EXPECT_EQ(QStringList({"No Right to Talk", "Requesting"}), Column(QTalkMonitorCtrl::ColState));
    EXPECT_TRUE(Bar(module.get())->m_pBCBtn->isChecked());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(Broadcast, StartRefusals)
{
    Show(1);
    Bar(module.get())->m_pBCBtn->click();
    EXPECT_EQ(QStringList{"Please Select one device!"}, boxes);
    Tick("D1");
    boxes.clear();
    talk.status = Wyn::TALK_TALKING;
    module->StartBroadcast();
    EXPECT_EQ(QStringList{"Device is soundtalking"}, boxes);
    talk.status = Wyn::TALK_IDLE;
    dialogResult = 0;
    boxes.clear();
    module->StartBroadcast();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(Wyn::TALK_IDLE, talk.status);
}

TEST_F(Broadcast, Notifications)
{
    Show(3);
    Tick("D1");
    Tick("D2");
    // A changed device renames its rows.
    org.devices["D2"].strName = "Renamed";
    org.devices["D2"].strDeviceIp = "192.0.2.9";
    EXPECT_EQ(0, module->OnDeviceChange("D2", 2));
    EXPECT_EQ("Renamed", Cell(0, QTalkMonitorCtrl::ColName));
    EXPECT_EQ("192.0.2.9", Cell(0, QTalkMonitorCtrl::ColLocation));
    EXPECT_EQ(-1, module->OnDeviceChange("D2", 3));
    // A removed device leaves the list.
    EXPECT_EQ(0, module->OnDeviceChange("D2", 1));
    EXPECT_EQ(QStringList({"Device 1"}), Column(QTalkMonitorCtrl::ColName));
    EXPECT_EQ(0, module->OnGroupChange(1, "001"));

    // Login completion without a loss changes nothing.
    EXPECT_EQ(0, module->OnLoginComplete());
    EXPECT_FALSE(Wyn::TalkModuleProbe::State(*module).IsDisconnected());
    // Server loss empties list, table and trees and disables the bar.
    EXPECT_EQ(0, module->OnCmsDisconnected());
    EXPECT_TRUE(Wyn::TalkModuleProbe::Broadcasts(*module).Entries().isEmpty());
    EXPECT_EQ(0, TableModel(module.get())->rowCount());
    EXPECT_EQ(nullptr, BroadcastTree(module.get())->FindItem("D1"));
    EXPECT_FALSE(Bar(module.get())->m_pBCBtn->isEnabled());
    EXPECT_FALSE(TableView(module.get())->isEnabled());
    EXPECT_FALSE(RightBar(module.get())->m_pTalkRadioBtn->isEnabled());
    EXPECT_EQ(0, module->OnCmsDisconnected()); // a second loss: nothing
    EXPECT_EQ(0, module->OnLoginComplete());
    EXPECT_FALSE(Wyn::TalkModuleProbe::State(*module).IsDisconnected());
    EXPECT_TRUE(Bar(module.get())->m_pBCBtn->isEnabled());
    EXPECT_TRUE(TableView(module.get())->isEnabled());
    EXPECT_TRUE(RightBar(module.get())->m_pTalkRadioBtn->isEnabled());
}

TEST_F(Broadcast, RemovingTheLastDeviceStopsTheBroadcast)
{
    Show(1);
    Tick("D1");
    Bar(module.get())->m_pBCBtn->click();
    ASSERT_EQ(Wyn::TALK_BROADCASTING, talk.status);
    EXPECT_EQ(0, module->OnDeviceChange("D1", 1));
    EXPECT_EQ(Wyn::TALK_IDLE, talk.status);
    EXPECT_FALSE(Bar(module.get())->m_pBCBtn->isChecked());
    EXPECT_EQ(0, TableModel(module.get())->rowCount());
}

TEST_F(Broadcast, UninitialiseStopsAndKeepsTheList)
{
    Show(1);
    Tick("D1");
    Bar(module.get())->m_pBCBtn->click();
    ASSERT_EQ(Wyn::TALK_BROADCASTING, talk.status);
    EXPECT_EQ(0, module->UnInitModule());
    EXPECT_EQ(Wyn::TALK_IDLE, talk.status);
    EXPECT_EQ(nullptr, talk.listener);
    EXPECT_EQ(1, Wyn::TalkModuleProbe::Broadcasts(*module).Entries().size());
}

// Each broadcast's shared port is freed once, by the broadcast that took it:
// a stop forgets the freed number, a port whose capture cannot be fed is freed
// at once, and a microphone that does not open is reported.
TEST_F(Broadcast, SharedPortIsFreedOnceAndAFailedMicrophoneIsReported)
{
    Show(2);
    Tick("D1");
    Tick("D2");
    const struct {
        const char* name;
        bool failAlloc, failMic, failCallback;
        bool warned, portHeld;
    } cases[] = {
        {"set up", false, false, false, false, true},
        {"no port", true, false, false, true, false},
        {"no microphone", false, true, false, true, true},
        {"capture not fed", false, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A broadcast that ran and stopped first leaves its freed number behind.
        Bar(module.get())->m_pBCBtn->click();
        ASSERT_EQ(Wyn::TALK_BROADCASTING, talk.status);
        Bar(module.get())->m_pBCBtn->click();
        ASSERT_EQ(Wyn::TALK_IDLE, talk.status);
        for (const Wyn::BroadcastDevInfo& e : Wyn::TalkModuleProbe::Broadcasts(*module).Entries())
            EXPECT_EQ(-1, e.nPort);
        render.allocated.clear();
        render.freed.clear();

        render.failAlloc = c.failAlloc;
        mic.fail = c.failMic;
        render.failCallback = c.failCallback;
        QSignalSpy notices(module.get(), &QTalkMonitorCtrl::sgnShowNotifyDlg);
        Bar(module.get())->m_pBCBtn->click();
        ASSERT_EQ(Wyn::TALK_BROADCASTING, talk.status);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        ASSERT_EQ(c.warned ? 1 : 0, notices.count());
        if (c.warned) {
            EXPECT_EQ("Fail to open the microphone!", notices[0][0].toString());
        }
        const int held = c.portHeld ? render.allocated.at(0) : -1;
        for (const Wyn::BroadcastDevInfo& e : Wyn::TalkModuleProbe::Broadcasts(*module).Entries())
            EXPECT_EQ(held, e.nPort);
        // The devices open even without the microphone.
        talk.FromComponentThread(
            [&](Wyn::ITalkStreamListener* l) { l->OnStartTalkResult(0, "D1", 11, 3, 16, 8000, -1); });
        ASSERT_TRUE(WaitUntil([&] { return Cell(1, QTalkMonitorCtrl::ColState) == "Opened"; }));

        render.failAlloc = mic.fail = render.failCallback = false;
        Bar(module.get())->m_pBCBtn->click();
        ASSERT_EQ(Wyn::TALK_IDLE, talk.status);
        // Every port handed out is freed exactly once, and nothing else.
        EXPECT_EQ(render.allocated, render.freed);
    }
}

// Results and exceptions from the component with extreme values.
TEST_F(Broadcast, ExtremeResultsAreHandled)
{
    Show(1);
    Tick("D1");
    Bar(module.get())->m_pBCBtn->click();
    ASSERT_EQ(Wyn::TALK_BROADCASTING, talk.status);
    QString chinese;
    while (chinese.toUtf8().size() + 3 <= 255)
        chinese += QChar(0x4E2D);
    const QString stranger = chinese;
    talk.FromComponentThread([&](Wyn::ITalkStreamListener* l) {
        l->OnStartTalkResult(0, "D1", INT_MAX, 3, 16, 8000, -1);
        l->OnStartTalkResult(0, stranger.toUtf8().constData(), INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
        l->OnStartTalkResult(INT_MIN, "", INT_MIN, 0, 0, 0, 0);
        l->OnTalkException(INT_MAX, INT_MAX, stranger.toUtf8().constData(), INT_MIN);
    });
    QSignalSpy done(module.get(), &QTalkMonitorCtrl::sgnHandleTalkException);
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ("Opened", Cell(0, QTalkMonitorCtrl::ColState));
    ASSERT_EQ(1, Wyn::TalkModuleProbe::Broadcasts(*module).Entries().size());
    EXPECT_EQ(INT_MAX, Wyn::TalkModuleProbe::Broadcasts(*module).Entries()[0].nSessionId);
    EXPECT_EQ(Wyn::TALK_BROADCASTING, talk.status);
    Bar(module.get())->m_pBCBtn->click();
    EXPECT_EQ(Wyn::TALK_IDLE, talk.status);
    EXPECT_EQ(render.allocated, render.freed);
}

// The mode button draws its picture (blue in both pictures) in either mode, after switching too.
TEST_F(Broadcast, ModeButtonDrawsItsPicture)
{
    Show(1);
    auto blue = [&](QCheckBox* b) {
        QCoreApplication::processEvents();
        const QImage img = Bar(module.get())->grab().toImage();
        const QColor c = img.pixelColor(b->mapTo(Bar(module.get()), QPoint(24, 8)));
        return c.blue() > c.red() + 60;
    };
    EXPECT_TRUE(blue(Bar(module.get())->m_pBCBtn));
    module->OnBnClickedTalk();
    EXPECT_TRUE(blue(Bar(module.get())->m_pSoundTalkBtn));
    module->OnBnClickedBroadcast();
    EXPECT_TRUE(blue(Bar(module.get())->m_pBCBtn));
}
} // namespace
} // namespace talktest
