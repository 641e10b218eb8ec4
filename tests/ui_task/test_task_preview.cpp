// The task editor's one-window preview on real streams (the test entity's
// file transit): the tree menu's enabled entries, what opening on each stream
// does, the preview after a device change, its close button, a click in it
// locating its channel in the tree, the grid menu, and the module's events
// reaching the preview.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "TaskUiFixture.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/OrgWorker.h"
#include "tests/ui_tree/TreeCtrlTest.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/VideoWnd/QTaskMonitorBtnMgr.h"
#include "ui/task/QProjAbsoluteSetDlg.h"
#include "ui/task/QProjRelativeSetDlg.h"
#include "ui/task/QTaskCtrl.h"
#include "ui/task/QTaskCtrlManager.h"
#include "ui/task/QTaskSetDlg.h"
#include "ui/task/QTaskSetMenu.h"
#include "ui/task/TaskEditRules.h"

using namespace Wyn;

namespace {

const char* const kCamera = "100$1$0$1"; // unit of 3 streams
const char* const kSingle = "200$1$0$1"; // unit of 1 stream
const char* const kNoDevice = "300$1$0$1";

// Channels with rights, names and device records; the device number text is "7 west".
class PreviewDevices : public tasktest::KnownChannels {
public:
    bool IsRight(const char*, int, int) override { return true; }
    int IsGroupLoaded() override { return 1; }
    int GetUnitTypeOfChnl(const std::string&) override { return 1; }
    int GetChnlBaseInfo(const char* id, ChannelInfo* out) override
    {
        out->strChannelId = id;
        out->strDeviceId = TaskEditRules::DeviceIdOfChannel(id);
        out->strName = names.count(id) ? names[id] : std::string("Cam ") + id;
        return 0;
    }
    int GetChnlInfo(const char* id, ChannelInfo* out, int) override { return GetChnlBaseInfo(id, out); }
    int GetChnlDeviceInfo(const char* id, DeviceInfo* out) override
    {
        const std::string dev = TaskEditRules::DeviceIdOfChannel(id);
        if (dev == "300")
            return -1;
        out->strDeviceId = dev;
        out->strManufacturer = number;
        return 0;
    }
    int GetEncUnitParam(const char* dev, int, int* streams) override
    {
        *streams = std::string(dev) == "200" ? 1 : unitStreams;
        return 0;
    }
    int GetDeviceStatus(const char*, int* out) override
    {
        *out = status;
        return 0;
    }
    std::map<std::string, std::string> names;
    std::string number = "7 west";
    int status = 1;
    int unitStreams = 3;
};

class TaskPreview : public ::testing::Test {
protected:
    static void SetUpTestSuite() { playertest::EnsureApp(); }
    void SetUp() override
    {
        const std::string ts = comptest::MakeTs("task_preview", "red", "red", 2.0);
        ASSERT_FALSE(ts.empty());
        for (const char* id : {kCamera, kSingle, kNoDevice})
            comptest::FileTransit::SetSource(id, {ts, 2.0});
        entity = comptest::NewTestEntity();
        ASSERT_NE(entity, nullptr);
        ASSERT_EQ(0, render.StartRender());
        ASSERT_EQ(0, live.Init(entity));
        dlg = new QTaskSetDlg(nullptr);
        ASSERT_EQ(0, dlg->Init(&c.engine, &c.ptz, &live, &render, nullptr, &devices, &c.oprLog, nullptr));
        dlg->ResetTask();
        dlg->resize(927, 646);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    }
    void TearDown() override
    {
        delete dlg;
        live.DetachComponent();
        render.StopRender();
        comptest::ReleaseTestEntity(entity);
        comptest::FileTransit::ClearSources();
        for (TreeItem* item : items)
            delete item;
    }
    TreeItem* Channel(const char* id, int status)
    {
        auto* item = new TreeItem(nullptr, nullptr);
        item->SetId(QLatin1String(id));
        item->SetTypeMask(NodeTypeMask::Bit(KIND_CHANNEL));
        item->SetStatus(status);
        items.push_back(item);
        return item;
    }
    QAction* Action(const char* text) const
    {
        for (QAction* a : dlg->TreeMenu()->findChildren<QAction*>())
            if (a->text() == QLatin1String(text))
                return a;
        for (QMenu* m : dlg->TreeMenu()->findChildren<QMenu*>())
            if (m->title() == QLatin1String(text))
                return m->menuAction();
        return nullptr;
    }
    // Enabled state of "Open Video", "Close Video", sub and third stream.
    std::vector<bool> Offered() const
    {
        std::vector<bool> on;
        for (const char* t : {"Open Video", "Close Video", "open video by sub stream", "open video by three stream"})
            on.push_back(Action(t) && Action(t)->isEnabled());
        return on;
    }
    RealWndInfo Record() const
    {
        RealWndInfo info;
        dlg->Preview()->GetWndInfo(0, &info);
        return info;
    }
    int Opens(const char* camera) const { return comptest::FileTransit::LiveOpenOf(camera).count; }
    // The transit sees an open when the stream request reaches it, after OpenVideo returned.
    bool OpensReach(const char* camera, int count) const
    {
        return QTest::qWaitFor([&] { return Opens(camera) >= count; }, 20000) && Opens(camera) == count;
    }
    void RightClick(const char* id) { ASSERT_TRUE(dlg->PrepareTreeMenu(Channel(id, 1), dlg->Tree())); }
    bool WaitShown()
    {
        return QTest::qWaitFor([&] { return Record().nVideoState == RealWndInfo::VideoShown; }, 30000);
    }

    tasktest::Components c;
    PreviewDevices devices;
    Pavo::IPavoEntity* entity = nullptr;
    Render render;
    RealStream live;
    QTaskSetDlg* dlg = nullptr;
    std::vector<TreeItem*> items;
};

} // namespace

TEST_F(TaskPreview, TreeMenuOffersWhatTheItemAndThePreviewAllow)
{
    // Not offered: no item, another tree, an item that is not a channel.
    QWidget otherTree;
    EXPECT_FALSE(dlg->PrepareTreeMenu(nullptr, dlg->Tree()));
    EXPECT_FALSE(dlg->PrepareTreeMenu(Channel(kCamera, 1), &otherTree));
    TreeItem* device = Channel("100", 1);
    device->SetTypeMask(NodeTypeMask::Bit(KIND_DEVICE));
    EXPECT_FALSE(dlg->PrepareTreeMenu(device, dlg->Tree()));

    using V = std::vector<bool>;
    EXPECT_TRUE(dlg->PrepareTreeMenu(Channel(kCamera, 0), dlg->Tree()));
    EXPECT_EQ((V{false, false, true, true}), Offered()) << "status 0";
    RightClick(kCamera);
    EXPECT_EQ((V{true, false, true, true}), Offered()) << "nothing plays";
    dlg->OnTaskMenuOpenVideo();
    RightClick(kCamera);
    EXPECT_EQ((V{false, true, true, true}), Offered()) << "the preview plays it";
    RightClick(kSingle);
    EXPECT_EQ((V{true, false, true, true}), Offered()) << "the preview plays another channel";
    dlg->SetInstantPlayback(true);
    RightClick(kSingle);
    EXPECT_EQ((V{true, false, false, false}), Offered()) << "instant playback";
    // The status-0 item leaves the menu channel alone.
    dlg->SetInstantPlayback(false);
    RightClick(kSingle);
    EXPECT_TRUE(dlg->PrepareTreeMenu(Channel(kCamera, 0), dlg->Tree()));
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    dlg->OnTaskMenuOpenVideoBySub();
    EXPECT_EQ(QStringList{QStringLiteral("This device has no AssisStream!")}, answers.Texts());
}

TEST_F(TaskPreview, OpeningSkipsWhatAlreadyPlaysAndTakesTheDeviceNumber)
{
    RightClick(kCamera);
    dlg->OnTaskMenuOpenVideo();
    ASSERT_TRUE(WaitShown());
    RealWndInfo info = Record();
    EXPECT_EQ(QString::fromLatin1(kCamera), info.strCameraId);
    EXPECT_EQ(1, info.nStreamType);
    EXPECT_EQ(7, info.nManufacturer); // leading digits of "7 west"
    EXPECT_EQ(1, info.nOpenFlag);
    const int first = Opens(kCamera);

    struct Step {
        void (QTaskSetDlg::*open)();
        int stream;  // stream played afterwards
        bool opened; // a new open reached the transit
    } steps[] = {
        {&QTaskSetDlg::OnTaskMenuOpenVideo, 1, false},       {&QTaskSetDlg::OnTaskMenuOpenVideoBySub, 2, true},
        {&QTaskSetDlg::OnTaskMenuOpenVideoBySub, 2, false},  {&QTaskSetDlg::OnTaskMenuOpenVideo, 2, false},
        {&QTaskSetDlg::OnTaskMenuOpenVideoByThree, 3, true},
    };
    int opens = first;
    for (const Step& s : steps) {
        (dlg->*s.open)();
        EXPECT_EQ(s.stream, Record().nStreamType);
        if (!s.opened) { // an open restarts the window's request at once
            EXPECT_EQ(RealWndInfo::VideoShown, Record().nVideoState) << s.stream;
        }
        if (s.opened)
            ++opens;
        ASSERT_TRUE(WaitShown());
        EXPECT_TRUE(OpensReach(kCamera, opens)) << s.stream;
    }

    // A single-stream unit refuses the sub and third streams; the preview is unchanged.
    RightClick(kSingle);
    for (auto open : {&QTaskSetDlg::OnTaskMenuOpenVideoBySub, &QTaskSetDlg::OnTaskMenuOpenVideoByThree}) {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        (dlg->*open)();
        EXPECT_EQ(1, answers.Texts().size());
        EXPECT_EQ(QString::fromLatin1(kCamera), Record().strCameraId);
    }
    // A channel whose device record is missing is not opened, without a message.
    RightClick(kNoDevice);
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    dlg->OnTaskMenuOpenVideo();
    EXPECT_TRUE(answers.Texts().isEmpty());
    EXPECT_EQ(QString::fromLatin1(kCamera), Record().strCameraId);
    EXPECT_EQ(0, Opens(kNoDevice));

    dlg->OnTaskMenuCloseVideo();
    EXPECT_TRUE(Record().strCameraId.isEmpty());
}

TEST_F(TaskPreview, ADeviceChangeReopensOrStopsThePreview)
{
    RightClick(kCamera);
    dlg->OnTaskMenuOpenVideoBySub();
    ASSERT_TRUE(WaitShown());
    const int opens = Opens(kCamera);
    // Another device, an empty id and operation 0 leave it alone.
    EXPECT_EQ(-1, dlg->OnDeviceChange("1000", 2));
    EXPECT_EQ(-1, dlg->OnDeviceChange("10", 2));
    EXPECT_EQ(-1, dlg->OnDeviceChange("100", 0));
    // Still offering the stream: nothing to do.
    EXPECT_EQ(0, dlg->OnDeviceChange("100", 2));
    EXPECT_EQ(RealWndInfo::VideoShown, Record().nVideoState);
    EXPECT_EQ(opens, Opens(kCamera));
    EXPECT_EQ(2, Record().nStreamType);
    // The unit lost its assist stream: reopened on the main stream, same window options.
    devices.unitStreams = 1;
    EXPECT_EQ(0, dlg->OnDeviceChange("100", 2));
    EXPECT_TRUE(OpensReach(kCamera, opens + 1));
    RealWndInfo info = Record();
    EXPECT_EQ(QString::fromLatin1(kCamera), info.strCameraId);
    EXPECT_EQ(1, info.nStreamType);
    EXPECT_EQ(7, info.nManufacturer);
    EXPECT_EQ(1, info.nOpenFlag);
    ASSERT_TRUE(WaitShown());
    // The organisation lost the channel: the preview stops.
    devices.gone[kCamera] = 1;
    EXPECT_EQ(0, dlg->OnDeviceChange("100", 2));
    EXPECT_TRUE(Record().strCameraId.isEmpty());
}

// A department change takes the vanished channels out; the preview stops when
// it shows one. Other kinds and the root department change nothing.
TEST_F(TaskPreview, ADepartmentChangeStopsAPreviewOfAVanishedChannel)
{
    treetest::OrgWorker tree(treetest::GeneratedOrgText(1, 1, 1));
    // The tree leaves the worker before the worker goes.
    const treetest::LeaveWorker leave(dlg->Tree());
    ASSERT_TRUE(treetest::LoadWnd(*dlg->Tree(), tree.worker, 10000));
    for (const char* id : {kCamera, kSingle}) {
        Task_Chnl_Info ch;
        ch.channelId = id;
        ch.stayTime = 15;
        dlg->AddChannelToWnd(ch, -1, 1);
    }
    RightClick(kCamera);
    dlg->OnTaskMenuOpenVideo();
    ASSERT_TRUE(WaitShown());
    devices.gone[kCamera] = 1;
    const struct {
        int kind;
        const char* dep;
    } ignored[] = {{0, "002"}, {3, "002"}, {1, "001"}, {2, "0012"}};
    for (const auto& k : ignored) {
        EXPECT_EQ(0, dlg->OnGroupChange(k.kind, QLatin1String(k.dep)));
        EXPECT_EQ(QLatin1String(kCamera), Record().strCameraId) << k.kind << " " << k.dep;
    }
    EXPECT_EQ(2u, dlg->Window(0).channels.size());
    EXPECT_EQ(0, dlg->OnGroupChange(2, QStringLiteral("002")));
    EXPECT_TRUE(Record().strCameraId.isEmpty());
    ASSERT_EQ(1u, dlg->Window(0).channels.size()) << "the vanished channel leaves the task";
    EXPECT_EQ(kSingle, dlg->Window(0).channels.front().channelId);
    EXPECT_EQ(1, dlg->TableModel()->rowCount());
}

// After a change of rights the preview comes back with its former stream only
// for a channel the organisation still has.
TEST_F(TaskPreview, ARightsChangeReopensOnlyChannelsStillThere)
{
    treetest::OrgWorker tree(treetest::GeneratedOrgText(1, 1, 1));
    // The tree leaves the worker before the worker goes.
    const treetest::LeaveWorker leave(dlg->Tree());
    ASSERT_TRUE(treetest::LoadWnd(*dlg->Tree(), tree.worker, 10000));
    RightClick(kCamera);
    dlg->OnTaskMenuOpenVideoBySub();
    ASSERT_TRUE(WaitShown());
    const RealWndInfo before = Record();
    int opens = Opens(kCamera);
    EXPECT_EQ(0, dlg->OnGrantChange());
    EXPECT_TRUE(OpensReach(kCamera, opens + 1));
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(2, Record().nStreamType);
    EXPECT_EQ(before.nOpenFlag, Record().nOpenFlag);
    EXPECT_EQ(before.nManufacturer, Record().nManufacturer);

    opens = Opens(kCamera);
    devices.gone[kCamera] = 1;
    EXPECT_EQ(0, dlg->OnGrantChange());
    EXPECT_TRUE(Record().strCameraId.isEmpty());
    QTest::qWait(500);
    EXPECT_EQ(opens, Opens(kCamera)) << "a vanished channel is not opened again";
    // Nor by a later reopen of every window.
    dlg->OnLoginReady();
    QTest::qWait(300);
    EXPECT_EQ(opens, Opens(kCamera));
}

TEST_F(TaskPreview, InstantPlaybackPreviewFollowsARenamedChannel)
{
    dlg->SetInstantPlayback(true);
    RightClick(kCamera);
    dlg->OnTaskMenuOpenVideo();
    ASSERT_TRUE(WaitShown());
    // A reopen restarts the window's request at once; nothing changed, nothing restarts.
    EXPECT_EQ(0, dlg->OnDeviceChange("100", 2));
    EXPECT_EQ(RealWndInfo::VideoShown, Record().nVideoState);
    struct Change {
        const char* name;
        const char* number;
    } changes[] = {{"Gate renamed", "7 west"}, {"Gate renamed", "8"}};
    for (const Change& k : changes) {
        devices.names[kCamera] = k.name;
        devices.number = k.number;
        EXPECT_EQ(0, dlg->OnDeviceChange("100", 2));
        EXPECT_NE(RealWndInfo::VideoShown, Record().nVideoState) << k.name << " " << k.number;
        EXPECT_TRUE(Record().bStreamLocked); // opened with the instant-playback flag
        EXPECT_EQ(std::atoi(k.number), Record().nManufacturer);
        ASSERT_TRUE(WaitShown());
        EXPECT_EQ(0, dlg->OnDeviceChange("100", 2)); // now current again
        EXPECT_EQ(RealWndInfo::VideoShown, Record().nVideoState) << k.name << " " << k.number;
    }
    // A deleted device stops the shown preview.
    EXPECT_EQ(0, dlg->OnDeviceChange("100", 1));
    EXPECT_TRUE(Record().strCameraId.isEmpty());
}

TEST_F(TaskPreview, TheCloseButtonStopsThePreview)
{
    QTaskMonitorBtnMgr* bar = dlg->PreviewButtons();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(QStringLiteral("QBtnMgr"), bar->objectName());
    const QList<QPushButton*> buttons = bar->findChildren<QPushButton*>();
    ASSERT_EQ(1, buttons.size());
    EXPECT_EQ(QStringLiteral("BTN_CLOSE"), buttons[0]->objectName());
    EXPECT_EQ(QSize(20, 18), buttons[0]->size());
    // Init again keeps the one bar.
    ASSERT_EQ(0, dlg->Init(&c.engine, &c.ptz, &live, &render, nullptr, &devices, &c.oprLog, nullptr));
    EXPECT_EQ(bar, dlg->PreviewButtons());

    RightClick(kCamera);
    dlg->OnTaskMenuOpenVideo();
    ASSERT_TRUE(WaitShown());
    buttons[0]->click();
    EXPECT_TRUE(Record().strCameraId.isEmpty());
}

TEST_F(TaskPreview, AClickInThePreviewLocatesItsChannelInTheTree)
{
    treetest::OrgWorker tree(treetest::GeneratedOrgText(2, 2, 2));
    // The tree leaves the worker before the worker goes.
    const treetest::LeaveWorker leave(dlg->Tree());
    ASSERT_TRUE(treetest::LoadWnd(*dlg->Tree(), tree.worker, 10000));
    const char* shown = "D1-1$1$0$1";
    comptest::FileTransit::SetSource(shown, {comptest::MakeTs("task_preview", "red", "red", 2.0), 2.0});
    QSmartWnd* grid = dlg->Preview()->findChild<QSmartWnd*>();
    ASSERT_NE(nullptr, grid);

    // Nothing plays yet: a click locates nothing.
    QTest::mouseClick(grid->Cell(0), Qt::LeftButton);
    EXPECT_EQ(nullptr, dlg->Tree()->GetCurrentItem());

    RightClick(shown);
    dlg->OnTaskMenuOpenVideo();
    ASSERT_TRUE(WaitShown());
    QTest::mouseClick(grid->Cell(0), Qt::LeftButton);
    ASSERT_NE(nullptr, dlg->Tree()->GetCurrentItem());
    EXPECT_EQ(QLatin1String(shown), dlg->Tree()->GetCurrentItem()->GetId());
}

TEST(TaskGridMenu, HoldsOnlyTheClearEntry)
{
    QWidget editor;
    QTaskSetMenu menu(&editor);
    for (int round = 0; round < 2; ++round) {
        round == 0 ? menu.BuildMenu() : menu.FillMenu();
        const QList<QAction*> actions = menu.actions();
        ASSERT_EQ(1, actions.size());
        EXPECT_EQ(QStringLiteral("Clear current window info"), actions[0]->text());
        EXPECT_EQ(1, actions[0]->data().toInt());
        EXPECT_TRUE(actions[0]->isEnabled());
    }
}

// The module hands the hub's events to its editor: rights, device status,
// device and department changes, a disconnection with the next login, and
// logout, each seen on the editor's preview.
TEST_F(TaskPreview, TheModuleRelaysItsEventsToTheEditorsPreview)
{
    delete dlg;
    dlg = nullptr;
    ASSERT_EQ(0, c.AddTask("A", 1));
    struct Forget {
        QTaskSetDlg*& d;
        ~Forget() { d = nullptr; } // the module deletes its editor
    } forget{dlg};
    QTaskCtrlManager module(nullptr);
    ASSERT_EQ(0, module.Init(&c.engine, &c.ptz, &live, &render, nullptr, &devices, &c.oprLog, nullptr, {}));
    module.resize(1000, 700);
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    emit module.TaskList()->ChangeShowWnd(-1);
    dlg = module.Editor();
    ASSERT_TRUE(dlg->isVisible());
    treetest::OrgWorker tree(treetest::GeneratedOrgText(1, 1, 1));
    // The tree leaves the worker before the worker goes.
    const treetest::LeaveWorker leave(dlg->Tree());
    ASSERT_TRUE(treetest::LoadWnd(*dlg->Tree(), tree.worker, 10000));
    RightClick(kCamera);
    dlg->OnTaskMenuOpenVideoBySub();
    ASSERT_TRUE(WaitShown());

    int opens = Opens(kCamera);
    EXPECT_EQ(0, module.OnGrantChange());
    EXPECT_TRUE(OpensReach(kCamera, opens + 1)) << "rights: reopened";
    ASSERT_TRUE(WaitShown());

    devices.status = 0;
    EXPECT_EQ(0, module.OnDevStatusChange("100", 2, 0));
    EXPECT_EQ(RealWndInfo::VideoShown, Record().nVideoState) << "node type 2 is no device";
    EXPECT_EQ(0, module.OnDevStatusChange("100", 1, 0));
    EXPECT_NE(RealWndInfo::VideoShown, Record().nVideoState) << "device offline";
    EXPECT_EQ(QLatin1String(kCamera), Record().strCameraId);
    devices.status = 1;
    opens = Opens(kCamera);
    EXPECT_EQ(0, module.OnDevStatusChange("100", 1, 1));
    EXPECT_TRUE(OpensReach(kCamera, opens + 1)) << "device online: reopened";
    ASSERT_TRUE(WaitShown());

    devices.unitStreams = 1;
    opens = Opens(kCamera);
    EXPECT_EQ(0, module.OnDeviceChange("100", 2));
    EXPECT_TRUE(OpensReach(kCamera, opens + 1));
    EXPECT_EQ(1, Record().nStreamType) << "a lost sub stream reopens on the main stream";
    ASSERT_TRUE(WaitShown());

    devices.gone[kCamera] = 1;
    EXPECT_EQ(0, module.OnGroupChange(2, QStringLiteral("001")));
    EXPECT_EQ(QLatin1String(kCamera), Record().strCameraId) << "the root department changes nothing";
    EXPECT_EQ(0, module.OnGroupChange(2, QStringLiteral("002")));
    EXPECT_TRUE(Record().strCameraId.isEmpty()) << "a channel that left the organisation stops";

    // A disconnection empties the tree: the department step came first.
    RightClick(kSingle);
    dlg->OnTaskMenuOpenVideo();
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(0, module.OnCmsDisconnected());
    EXPECT_NE(RealWndInfo::VideoShown, Record().nVideoState);
    opens = Opens(kSingle);
    EXPECT_EQ(0, module.OnLoginComplete());
    EXPECT_TRUE(OpensReach(kSingle, opens + 1)) << "login: the preview comes back";
    ASSERT_TRUE(WaitShown());

    EXPECT_EQ(0, module.RelativeDlg()->PrepareAdd());
    EXPECT_EQ(0, module.AbsoluteDlg()->PrepareAdd());
    EXPECT_EQ(0, module.UnInitModule());
    EXPECT_EQ(-1, dlg->OnGrantChange()) << "the editor forgot its components";
    EXPECT_EQ(-1, module.RelativeDlg()->PrepareAdd());
    EXPECT_EQ(-1, module.AbsoluteDlg()->PrepareAdd());
}
