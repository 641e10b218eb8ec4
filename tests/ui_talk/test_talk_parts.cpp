// The talk module's helper classes without the module: the renderer's talk and
// broadcast ports, the broadcast list with its table rows, and the device records.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QMenu>
#include <QThread>
#include <algorithm>

#include "TalkModuleFixture.h"
#include "ui/talk/TalkAudioPorts.h"
#include "ui/talk/TalkBroadcastList.h"
#include "ui/talk/TalkDevices.h"
#include "ui/talk/TalkModuleState.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/talk/QTalkMonitorRightPartWnd.h"
#include "ui/talk/TalkForm.h"
#include "ui/talk/TalkPrompts.h"
#include "ui/talk/TalkSession.h"
#include "ui/talk/TalkUiThread.h"
#include "ui/talk/TalkVideoWindows.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/DeviceTree/TreeItem.h"

namespace talktest {
namespace {

struct Ports : ::testing::Test {
    TestMic mic;
    TestRender render;
    FakeTalk talk;
    Wyn::TalkAudioPorts ports;
    void SetUp() override
    {
        ASSERT_EQ(0, render.StartRender());
        render.SetAudioCaptureSource(&mic);
        ports.Bind(&render, &talk);
    }
    void TearDown() override { render.StopRender(); }
    bool Freed(int port) const { return std::count(render.freed.begin(), render.freed.end(), port) > 0; }
};

// A talk's port: bound to the session, and kept with it when only the
// microphone or its feed failed; an unbound port is freed at once.
TEST_F(Ports, TalkPortTable)
{
    const struct {
        const char* name;
        bool failAlloc, failBind, failMic, failCallback;
        int result;
        bool allocated, freed, bound;
    } cases[] = {
        {"ok", false, false, false, false, 0, true, false, true},
        {"no port", true, false, false, false, -1, false, false, false},
        {"not bound", false, true, false, false, -1, true, true, false},
        {"no microphone", false, false, true, false, -1, true, false, true},
        {"no feed", false, false, false, true, -1, true, false, true},
    };
    int session = 40;
    for (const auto& c : cases) {
        render.allocated.clear();
        render.freed.clear();
        render.failAlloc = c.failAlloc;
        render.failBind = c.failBind;
        render.failCallback = c.failCallback;
        mic.fail = c.failMic;
        ++session;
        EXPECT_EQ(c.result, ports.SetUpTalkPort(session, 2, 16, 8000)) << c.name;
        ASSERT_EQ(c.allocated ? 1u : 0u, render.allocated.size()) << c.name;
        if (!c.allocated)
            continue;
        const int port = render.allocated.front();
        EXPECT_EQ(c.freed, Freed(port)) << c.name;
        int bound = -1;
        EXPECT_EQ(c.bound, render.GetPortBySession(session, &bound) == 0 && bound == port) << c.name;
        if (c.bound) {
            ports.ReleaseTalkPort(session);
            EXPECT_TRUE(Freed(port)) << c.name << ": released with the talk";
        }
    }
    render.freed.clear();
    ports.ReleaseTalkPort(-1);
    ports.ReleaseTalkPort(999);
    EXPECT_TRUE(render.freed.empty()) << "no port for these sessions";
}

// The broadcast's one port: kept without the microphone, freed without the feed.
TEST_F(Ports, BroadcastPortTable)
{
    const struct {
        const char* name;
        bool failAlloc, failMic, failCallback;
        int result;
        bool handedOut, freed;
    } cases[] = {
        {"ok", false, false, false, 0, true, false},
        {"no microphone", false, true, false, -1, true, false},
        {"no feed", false, false, true, -1, false, true},
        {"no port", true, false, false, -1, false, false},
    };
    for (const auto& c : cases) {
        render.allocated.clear();
        render.freed.clear();
        render.failAlloc = c.failAlloc;
        render.failCallback = c.failCallback;
        mic.fail = c.failMic;
        int port = -7;
        EXPECT_EQ(c.result, ports.SetUpBroadcastPort(&port, 2, 16, 8000)) << c.name;
        EXPECT_EQ(c.handedOut, port != -7) << c.name;
        if (c.handedOut) {
            EXPECT_EQ(render.allocated.front(), port) << c.name;
            EXPECT_FALSE(Freed(port)) << c.name;
            ports.ReleasePort(port);
            EXPECT_TRUE(Freed(port)) << c.name;
        } else if (c.freed) {
            ASSERT_EQ(1u, render.allocated.size()) << c.name;
            EXPECT_TRUE(Freed(render.allocated.front())) << c.name;
        }
    }
}

// Without the renderer nothing is set up and nothing breaks.
TEST(TalkAudioPorts, UnboundRefuses)
{
    Wyn::TalkAudioPorts ports;
    int port = -7;
    EXPECT_EQ(-1, ports.SetUpTalkPort(1, 2, 16, 8000));
    EXPECT_EQ(-1, ports.SetUpBroadcastPort(&port, 2, 16, 8000));
    EXPECT_EQ(-7, port);
    ports.ReleasePort(3);
    ports.ReleaseTalkPort(1);
}

// Entries by device id, rows by the id in their sequence cell.
TEST(TalkBroadcastList, EntriesAndRows)
{
    Wyn::TalkBroadcastList list;
    EXPECT_EQ(-1, list.RowOf(QStringLiteral("D1"))) << "no table";
    list.SetRowState(0, Wyn::BroadcastDevInfo::Opened);
    for (const char* id : {"D1", "D2", "D3"}) {
        Wyn::BroadcastDevInfo e;
        e.strDevId = QLatin1String(id);
        list.Entries().append(e);
    }
    EXPECT_EQ(1, list.IndexOf(QStringLiteral("D2")));
    EXPECT_EQ(-1, list.IndexOf(QStringLiteral("D9")));

    QStandardItemModel model(0, Wyn::TalkBroadcastList::ColCount);
    list.Attach(&model);
    for (const char* id : {"D3", "D1"}) {
        QList<QStandardItem*> row;
        for (int c = 0; c < Wyn::TalkBroadcastList::ColCount; ++c)
            row << new QStandardItem;
        row[0]->setData(QLatin1String(id), Qt::UserRole);
        model.appendRow(row);
    }
    EXPECT_EQ(1, list.RowOf(QStringLiteral("D1")));
    EXPECT_EQ(0, list.RowOf(QStringLiteral("D3")));
    EXPECT_EQ(-1, list.RowOf(QStringLiteral("D2")));
    list.SetRowState(1, Wyn::BroadcastDevInfo::FailToOpen);
    EXPECT_EQ(QStringLiteral("Fail to open"), model.item(1, Wyn::TalkBroadcastList::ColState)->text());
    list.SetRowSound(0, 2);
    EXPECT_EQ(2, model.item(0, Wyn::TalkBroadcastList::ColSound)->data(Qt::UserRole).toInt());
    list.SetRowState(5, Wyn::BroadcastDevInfo::Opened);
    list.SetRowSound(5, 1);
    EXPECT_EQ(5, Wyn::TalkBroadcastList::ColSound);
    EXPECT_EQ(4, Wyn::TalkBroadcastList::ColState);
}

// The state texts as the table shows them.
TEST(TalkBroadcastList, StateTexts)
{
    const struct {
        int state;
        const char* text;
    } cases[] = {{Wyn::BroadcastDevInfo::NotOpened, "Not Opened"},   {Wyn::BroadcastDevInfo::Requesting, "Requesting"},
                 {Wyn::BroadcastDevInfo::Opened, "Opened"},          {Wyn::BroadcastDevInfo::FailToOpen, "Fail to open"},
                 {Wyn::BroadcastDevInfo::TalkException, "Talk Exception"},
                 {Wyn::BroadcastDevInfo::Offline, "Device is offline"},
                 {Wyn::BroadcastDevInfo::NoRight, "No Right to Talk"},   {99, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(QLatin1String(c.text), Wyn::TalkBroadcastList::StateText(c.state)) << c.state;
}

// A device is online unless its status is 0 or 2; its address is its own, else its access address.
TEST(TalkDevices, RecordsOnlineAndEntries)
{
    FakeOrg org;
    org.Add("D1", 1);
    org.Add("D2", 0);
    org.Add("D3", 2);
    org.Add("D4", 3);
    org.devices["D4"].strDeviceIp = "192.168.1.4";
    Wyn::TalkDevices devices;
    EXPECT_FALSE(devices.IsOnline(QStringLiteral("D1"))) << "no component";
    devices.SetDeviceInfo(&org);
    const struct {
        const char* id;
        bool online;
    } cases[] = {{"D1", true}, {"D2", false}, {"D3", false}, {"D4", true}, {"D9", false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.online, devices.IsOnline(QLatin1String(c.id))) << c.id;

    Wyn::BroadcastDevInfo e;
    ASSERT_TRUE(devices.MakeEntry(QStringLiteral("D1"), &e));
    EXPECT_EQ(QStringLiteral("D1"), e.strDevId);
    EXPECT_EQ(QStringLiteral("Device 1"), e.strDevName);
    EXPECT_EQ(QStringLiteral("10.0.0.1"), e.strLocation) << "the access address";
    EXPECT_EQ(2, e.nDevType);
    ASSERT_TRUE(devices.MakeEntry(QStringLiteral("D4"), &e));
    EXPECT_EQ(QStringLiteral("192.168.1.4"), e.strLocation) << "the device's own address";
    EXPECT_FALSE(devices.MakeEntry(QStringLiteral("D9"), &e));
    Wyn::DeviceInfo dev;
    EXPECT_FALSE(devices.ReadDevice(QString(), &dev));
}

// A reaction runs at once on the owner's thread, and is queued to it from another one.
TEST(TalkUiThread, RunsOnTheOwnersThread)
{
    QObject owner;
    EXPECT_TRUE(Wyn::TalkUiThread::IsCurrent(&owner));
    EXPECT_FALSE(Wyn::TalkUiThread::IsCurrent(nullptr));
    QThread* ranOn = nullptr;
    Wyn::TalkUiThread::Run(&owner, [&] { ranOn = QThread::currentThread(); });
    EXPECT_EQ(owner.thread(), ranOn) << "at once";

    ranOn = nullptr;
    bool currentThere = true;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        currentThere = Wyn::TalkUiThread::IsCurrent(&owner);
        Wyn::TalkUiThread::Run(&owner, [&] { ranOn = QThread::currentThread(); });
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    EXPECT_FALSE(currentThere);
    EXPECT_EQ(nullptr, ranOn) << "queued, not run on the worker";
    EXPECT_TRUE(WaitUntil([&] { return ranOn != nullptr; }));
    EXPECT_EQ(owner.thread(), ranOn);
}

// Auto adapt opens the main stream whatever type is set.
TEST(TalkModuleState, StreamTypeInUse)
{
    const struct {
        bool autoAdapt;
        int type, used;
    } cases[] = {{false, 1, 1}, {false, 2, 2}, {false, 3, 3}, {true, 2, 1}, {true, 3, 1}};
    for (const auto& c : cases) {
        Wyn::TalkModuleState s(5);
        s.SetStreamType(c.type);
        s.SetAutoAdapt(c.autoAdapt);
        EXPECT_EQ(c.used, s.StreamTypeInUse()) << c.autoAdapt << " " << c.type;
        EXPECT_EQ(5, s.CallbackState());
    }
    Wyn::TalkModuleState fresh;
    EXPECT_EQ(1, fresh.StreamTypeInUse());
    EXPECT_FALSE(fresh.IsDisconnected() || fresh.IsTalkRequestPending());
}

// The format the operator confirms replaces the one shown; a cancel keeps it.
TEST(TalkPrompts, FormatDialogWritesTheChosenFormatBack)
{
    Wyn::TalkPrompts prompts;
    int shownMode = -1;
    int answer = 1;
    prompts.SetDialogRunner([&](Wyn::QTalkMediaTranDlg* dlg) {
        int r = 0, b = 0, t = 0;
        dlg->GetMediaParam(&r, &b, &t);
        EXPECT_EQ(8000, r);
        EXPECT_EQ(8, b);
        EXPECT_EQ(1, t);
        shownMode = 1;
        dlg->SetMediaParam(16000, 16, 2, 1);
        return answer;
    });
    for (int a : {0, 1}) {
        answer = a;
        int rate = 8000, bits = 8, type = 1;
        EXPECT_EQ(a, prompts.RunFormatDialog(nullptr, 1, &rate, &bits, &type));
        EXPECT_EQ(1, shownMode);
        EXPECT_EQ(a == 1 ? 16000 : 8000, rate) << a;
        EXPECT_EQ(a == 1 ? 16 : 8, bits) << a;
        EXPECT_EQ(a == 1 ? 2 : 1, type) << a;
    }
    QMenu* popped = nullptr;
    prompts.SetMenuRunner([&](QMenu* m) { popped = m; });
    QMenu menu;
    prompts.PopUp(&menu);
    EXPECT_EQ(&menu, popped);
}

// The talk component's view: idle and no device without component; the
// device only while the one talk session runs.
TEST(TalkSessionView, RunStatusAndTalkingDevice)
{
    EXPECT_EQ(Wyn::TALK_IDLE, Wyn::TalkSession::RunStatus(nullptr));
    EXPECT_TRUE(Wyn::TalkSession::TalkingDevice(nullptr).isEmpty());
    FakeTalk talk;
    talk.camera = "7001";
    const struct {
        int status;
        const char* device;
    } cases[] = {{Wyn::TALK_IDLE, ""}, {Wyn::TALK_TALKING, "7001"}, {Wyn::TALK_BROADCASTING, ""}};
    for (const auto& c : cases) {
        talk.status = c.status;
        EXPECT_EQ(c.status, Wyn::TalkSession::RunStatus(&talk));
        EXPECT_EQ(QString::fromLatin1(c.device), Wyn::TalkSession::TalkingDevice(&talk)) << c.status;
    }
}

// The form in a bare widget: every part made, under the names the style sheet
// and the module's look-ups use, with the fixed sizes of the layout.
TEST(TalkFormBuild, PartsNamesAndSizes)
{
    QWidget owner;
    Wyn::TalkForm form;
    form.Build(&owner);
    EXPECT_EQ(QStringLiteral("QTalkMonitorCtrl"), owner.objectName());
    EXPECT_EQ(QSize(692, 489), owner.size());
    EXPECT_TRUE(owner.styleSheet().contains(QLatin1String("#wgtTreeTop")));
    const struct {
        QObject* part;
        const char* name;
    } named[] = {
        {form.m_pStkSoundtaskBroadcast, "stkSoundtaskBroadcast"}, {form.m_pStkTreeWnds, "stkTreeWnds"},
        {form.m_pPgSoundtask, "pgSoundtask"},   {form.m_pPgBroadcast, "pgBroadcast"},
        {form.m_pPgTreeTalk, "pgTreeWndTalk"},  {form.m_pPgTreeBC, "pgTreeWndBC"},
        {form.m_pPgTreeFav, "pgTreeWndFav"},    {form.m_pSoundTalkMonitor, "m_pSoundTalkMonitor"},
        {form.m_pBroadCastMonitor, "m_pBroadCastMonitor"}, {form.m_pTalkTreeWnd, "m_pTalkTreeWnd"},
        {form.m_pBCTreeWnd, "m_pBCTreeWnd"},    {form.m_pFavTreeWnd, "m_pFavTreeWnd"},
        {form.m_pTableBCInfo, "m_pTableBCInfo"}, {form.m_labelResult, "m_labelResult"},
        {form.m_pBCListBtn, "m_pBCListBtn"},
    };
    for (const auto& n : named) {
        ASSERT_NE(nullptr, n.part) << n.name;
        EXPECT_EQ(QLatin1String(n.name), n.part->objectName());
        EXPECT_TRUE(owner.isAncestorOf(qobject_cast<QWidget*>(n.part))) << n.name;
    }
    ASSERT_NE(nullptr, form.m_pBar);
    ASSERT_NE(nullptr, form.m_pRightBarWnd);
    EXPECT_EQ(80, form.m_pBar->maximumHeight());
    EXPECT_EQ(30, form.m_pRightBarWnd->maximumHeight());
    EXPECT_EQ(200, form.m_pTableBCInfo->maximumHeight());
    for (QWidget* tree : {static_cast<QWidget*>(form.m_pTalkTreeWnd), static_cast<QWidget*>(form.m_pBCTreeWnd),
                          static_cast<QWidget*>(form.m_pFavTreeWnd)})
        EXPECT_EQ(190, tree->maximumWidth());
    EXPECT_EQ(form.m_pPgSoundtask, form.m_pStkSoundtaskBroadcast->currentWidget());
}

// A tree item's online video channels open window after window, in tree order,
// on the stream type and with their device's manufacturer; a channel without a
// device record or an offline one is passed over, and the split ends it.
TEST_F(TalkModule, VideoWindowsOpenAnItemsOnlineChannelsInOrder)
{
    for (const char* d : {"D1", "D2", "D3", "D4"})
        org.Add(d);
    org.devices["D4"].strManufacturer = "2";
    org.liveRights = {"D1$1$0$1", "D2$1$0$1", "D3$1$0$1", "D4$1$0$1", "X9$1$0$1"};
    std::vector<std::unique_ptr<Wyn::TreeItem>> owned;
    auto node = [&](Wyn::TreeItem* parent, const char* id, int kind, int status) {
        auto* i = new Wyn::TreeItem(nullptr, parent);
        i->SetId(QString::fromLatin1(id));
        i->SetTypeMask(Wyn::NodeTypeMask::Bits({kind}));
        i->SetStatus(status);
        if (parent)
            parent->appendChild(i);
        else
            owned.emplace_back(i);
        return i;
    };
    Wyn::TreeItem* dep = node(nullptr, "001", Wyn::KIND_DEPARTMENT, 1);
    node(dep, "D1$1$0$1", Wyn::KIND_VIDEO_CHANNEL, 0);
    node(dep, "D2$1$0$1", Wyn::KIND_VIDEO_CHANNEL, 1);
    Wyn::TreeItem* device = node(dep, "D3", Wyn::KIND_DEVICE, 1);
    node(device, "D3$1$0$1", Wyn::KIND_VIDEO_CHANNEL, 1);
    node(dep, "X9$1$0$1", Wyn::KIND_VIDEO_CHANNEL, 1);
    node(dep, "D4$1$0$1", Wyn::KIND_VIDEO_CHANNEL, 1);

    Wyn::QRealMonitorWnd* wnd = TalkWnd(module.get());
    ASSERT_EQ(0, wnd->SetSplitNum(4));
    auto opened = [&](int w) {
        Wyn::RealWndInfo info;
        return wnd->GetWndInfo(w, &info) == 0
                   ? QStringLiteral("%1/%2/%3").arg(info.strCameraId).arg(info.nStreamType).arg(info.nManufacturer)
                   : QStringLiteral("?");
    };
    int window = 0;
    Wyn::TalkVideoWindows::OpenItemVideo(wnd, dep, window, false, &org, 2);
    EXPECT_EQ(3, window);
    EXPECT_EQ(QStringLiteral("D2$1$0$1/2/1"), opened(0));
    EXPECT_EQ(QStringLiteral("D3$1$0$1/2/1"), opened(1));
    EXPECT_EQ(QStringLiteral("D4$1$0$1/2/2"), opened(2));
    EXPECT_EQ(QStringLiteral("/1/0"), opened(3));

    // From the last window: one channel, then the split is full.
    Wyn::TalkVideoWindows::OpenItemVideo(wnd, dep, window, false, &org, 3);
    EXPECT_EQ(4, window);
    EXPECT_EQ(QStringLiteral("D2$1$0$1/3/1"), opened(3));
    EXPECT_EQ(QStringLiteral("D3$1$0$1/2/1"), opened(1));

    // Without the device information nothing opens; with moveFocus the focus follows.
    window = 0;
    Wyn::TalkVideoWindows::OpenItemVideo(wnd, dep, window, true, nullptr, 1);
    EXPECT_EQ(0, window);
    ASSERT_EQ(0, wnd->SetFocusWnd(0));
    Wyn::TalkVideoWindows::OpenItemVideo(wnd, device, window, true, &org, 1);
    EXPECT_EQ(1, window);
    EXPECT_EQ(QStringLiteral("D3$1$0$1/1/1"), opened(0));
    int focus = -1;
    ASSERT_EQ(0, wnd->GetFocusWnd(&focus, nullptr));
    EXPECT_EQ(1, focus);
}

// A camera belongs to the device whose id comes before its first "$".
TEST(TalkVideoWindowsTest, ACameraBelongsToItsDevice)
{
    const struct {
        const char* camera;
        const char* device;
        bool belongs;
    } cases[] = {
        {"D1$1$0$1", "D1", true}, {"D1$1$0$1", "D10", false}, {"D10$1$0$1", "D1", false},
        {"D1$1$0$1", "", false},  {"", "", false},            {"", "D1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.belongs, Wyn::TalkVideoWindows::BelongsTo(QString::fromLatin1(c.camera), QString::fromLatin1(c.device)))
            << c.camera << " / " << c.device;
}

} // namespace
} // namespace talktest
