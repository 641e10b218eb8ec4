// The TV-wall task editor's one-window preview on real streams (the test
// entity's file transit) as rights, the organisation and devices change: a
// rights change reopens the preview, with device checks on and a second
// department tree only for a camera still in the organisation, and the task
// drops the cameras that left; an organisation change outside the root
// department drops them too and closes the preview of one; an encoder that
// loses the stream the preview plays has it reopened on the main stream.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <set>

#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/ui_tvwall/EditorParts.h"
#include "tests/ui_tvwall/EditorProbe.h"
#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/tvwall/ITVWallTaskEditor.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"

using namespace Wyn;
using namespace tvwalltest;

namespace {

const char* const kKept = "100$1$0$1"; // stays in the organisation
const char* const kGone = "200$1$0$1"; // leaves it when a test says so

// Encoders 100 and 200 with one unit each; the manufacturer text is "7".
class PreviewDevices : public DeviceInfoFake {
public:
    bool IsRight(const char*, int, int) override { return true; }
    bool HasSecondDepartmentTree() override { return secondTree; }
    bool IsIdInDep(const char*, const char* id, bool) override { return id && gone.count(id) == 0; }
    int GetDeviceInfo(const char* id, DeviceInfo* out) override
    {
        out->strDeviceId = id;
        out->nType = 1;
        return 0;
    }
    int GetChnlDeviceInfo(const char* id, DeviceInfo* out) override
    {
        GetDeviceInfo(std::string(id).substr(0, 3).c_str(), out);
        out->strManufacturer = "7";
        return 0;
    }
    int GetChnlDeviceInfoEx(const std::string& id, DeviceInfo* out) override
    {
        return GetChnlDeviceInfo(id.c_str(), out);
    }
    int GetChnlInfo(const char* id, ChannelInfo* out, int unitType) override
    {
        if (unitType != 1)
            return -1;
        out->strChannelId = id;
        out->strDeviceId = std::string(id).substr(0, 3);
        out->nUnitIndex = 0;
        return 0;
    }
    int GetUnitAttr(const char*, int, int) override { return streams; }

    bool secondTree = true;
    std::set<std::string> gone;
    int streams = 3;
};

struct OneWall : tvwalltest::TVMatrixTaskFake {
    int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
    {
        walls = {{1, "Hall"}};
        return 1;
    }
};

class EditorPreview : public ::testing::Test {
protected:
    static void SetUpTestSuite() { playertest::EnsureApp(); }
    void SetUp() override
    {
        const std::string ts = comptest::MakeTs("tvwall_preview", "blue", "blue", 2.0);
        ASSERT_FALSE(ts.empty());
        for (const char* id : {kKept, kGone})
            comptest::FileTransit::SetSource(id, {ts, 2.0});
        entity = comptest::NewTestEntity();
        ASSERT_NE(entity, nullptr);
        ASSERT_EQ(0, render.StartRender());
        ASSERT_EQ(0, live.Init(entity));
        editor = new QSetMatrixTaskDlg(nullptr, 0);
        ASSERT_EQ(0, editor->Init(&task, &devices, &live, &render, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
        editor->LoadTVWallList();
        ASSERT_EQ(1, TVWallEditorProbe::State(*editor).CurTVWallId());
        editor->resize(1094, 560);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        LoadTask();
    }
    void TearDown() override
    {
        if (editor)
            editor->UnInit();
        delete editor;
        live.DetachComponent();
        render.StopRender();
        comptest::ReleaseTestEntity(entity);
        comptest::FileTransit::ClearSources();
    }
    // The task's window 1-0 holds both cameras.
    void LoadTask()
    {
        TVWallChannel_t kept, gone;
        kept.channelId = kKept;
        kept.deviceId = "100";
        gone.channelId = kGone;
        gone.deviceId = "200";
        task.wndChannels[TVWallWndKey(1, 0)] = {kept, gone};
        ASSERT_EQ(0, Canvas(editor)->LoadTask(5));
    }
    // The cameras the task's window holds, as the drawing stores them.
    std::vector<std::string> TaskChannels()
    {
        Canvas(editor)->SaveTaskToComponent();
        std::vector<std::string> ids;
        for (const TVWallChannel_t& c : task.wndChannels[TVWallWndKey(1, 0)])
            ids.push_back(c.channelId);
        return ids;
    }
    // The operator right-clicks the camera in the tree and opens it on a stream.
    void Open(const char* camera, int stream)
    {
        TreeItem item(nullptr, nullptr);
        item.SetId(QLatin1String(camera));
        item.SetTypeMask(NodeTypeMask::Bits({KIND_CHANNEL, KIND_VIDEO_CHANNEL}));
        item.SetStatus(1);
        editor->OnPopRCTreeMenu(&item, Tree(editor));
        if (QWidget* menu = editor->findChild<QMenu*>(QStringLiteral("m_pWndMenu")))
            menu->close();
        stream == 1 ? editor->OnMenuOpenVideo() : stream == 2 ? editor->OnMenuOpenVideoBySub()
                                                              : editor->OnMenuOpenVideoByThree();
        ASSERT_TRUE(WaitShown()) << camera;
        ASSERT_EQ(stream, Record().nStreamType);
    }
    RealWndInfo Record() const
    {
        RealWndInfo info;
        Preview(editor)->GetWndInfo(0, &info);
        return info;
    }
    bool Opening() const
    {
        const int state = Record().nVideoState;
        return state == RealWndInfo::VideoRequested || state == RealWndInfo::VideoStream ||
               state == RealWndInfo::VideoShown;
    }
    bool WaitShown()
    {
        return QTest::qWaitFor([&] { return Record().nVideoState == RealWndInfo::VideoShown; }, 30000);
    }
    int Opens(const char* camera) const { return comptest::FileTransit::LiveOpenOf(camera).count; }
    bool OpensReach(const char* camera, int count) const
    {
        return QTest::qWaitFor([&] { return Opens(camera) >= count; }, 20000) && Opens(camera) == count;
    }
    void SetCheckDevice(bool on) { static_cast<ITVWallTaskEditor*>(editor)->SetCheckDevice(on); }

    OneWall task;
    PreviewDevices devices;
    Pavo::IPavoEntity* entity = nullptr;
    Render render;
    RealStream live;
    QSetMatrixTaskDlg* editor = nullptr;
};

} // namespace

TEST_F(EditorPreview, ARightsChangeReopensThePreviewOrOnlyACameraStillThere)
{
    const std::vector<std::string> both{kKept, kGone};
    const struct {
        bool checkDevice, secondTree;
        const char* camera;
        bool reopened;
        std::vector<std::string> task; // the task's cameras afterwards
    } cases[] = {
        {false, true, kGone, true, both},  // no device checks: every window comes back
        {true, false, kGone, true, both},  // no second department tree: the same
        {true, true, kKept, true, {kKept}}, // checked: a camera still there comes back
        {true, true, kGone, false, {kKept}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.camera) + " checks " + std::to_string(c.checkDevice) + " tree " +
                     std::to_string(c.secondTree));
        devices.gone.clear();
        ASSERT_NO_FATAL_FAILURE(LoadTask());
        SetCheckDevice(c.checkDevice);
        devices.secondTree = c.secondTree;
        ASSERT_NO_FATAL_FAILURE(Open(c.camera, 2));
        const int opens = Opens(c.camera);
        devices.gone.insert(kGone);
        editor->ReopenPreviewVideos();
        EXPECT_EQ(c.reopened, Opening());
        if (c.reopened) {
            EXPECT_TRUE(OpensReach(c.camera, opens + 1));
            EXPECT_EQ(QLatin1String(c.camera), Record().strCameraId);
            EXPECT_EQ(2, Record().nStreamType) << "its own stream";
            EXPECT_EQ(7, Record().nManufacturer);
            EXPECT_TRUE(WaitShown());
        }
        EXPECT_EQ(c.task, TaskChannels());
        editor->OnMenuCloseVideo();
    }
}

TEST_F(EditorPreview, AGroupChangeOutsideTheRootDropsTheCamerasThatLeft)
{
    ASSERT_NO_FATAL_FAILURE(Open(kGone, 1));
    devices.gone.insert(kGone);
    const std::vector<std::string> both{kKept, kGone};
    const struct {
        int type;
        const char* dep;
        bool checkDevice, secondTree;
    } ignored[] = {{1, "001", true, true}, {2, "0015", true, true}, {0, "002", true, true},
                   {3, "002", true, true}, {1, "002", false, true}, {2, "002", true, false}};
    for (const auto& k : ignored) {
        SetCheckDevice(k.checkDevice);
        devices.secondTree = k.secondTree;
        EXPECT_EQ(0, editor->OnGroupChanged(k.type, QLatin1String(k.dep)));
        EXPECT_EQ(QLatin1String(kGone), Record().strCameraId) << k.type << " " << k.dep;
        EXPECT_EQ(RealWndInfo::VideoShown, Record().nVideoState) << k.type << " " << k.dep;
        EXPECT_EQ(both, TaskChannels()) << k.type << " " << k.dep;
    }
    SetCheckDevice(true);
    devices.secondTree = true;
    EXPECT_EQ(0, editor->OnGroupChanged(2, QStringLiteral("002")));
    EXPECT_TRUE(Record().strCameraId.isEmpty());
    EXPECT_EQ(std::vector<std::string>{kKept}, TaskChannels());

    // A camera still in the organisation keeps playing.
    ASSERT_NO_FATAL_FAILURE(LoadTask());
    ASSERT_NO_FATAL_FAILURE(Open(kKept, 1));
    EXPECT_EQ(0, editor->OnGroupChanged(1, QStringLiteral("002")));
    EXPECT_EQ(RealWndInfo::VideoShown, Record().nVideoState);
    EXPECT_EQ(std::vector<std::string>{kKept}, TaskChannels());
}

TEST_F(EditorPreview, AnEncoderThatLosesThePlayedStreamReopensItOnTheMainStream)
{
    ASSERT_NO_FATAL_FAILURE(Open(kKept, 3));
    const int opens = Opens(kKept);
    // A channel's state, another device and a device that still has the stream change nothing.
    EXPECT_EQ(0, editor->OnStatusChange(QString::fromLatin1(kKept), 2, 0));
    EXPECT_EQ(0, editor->OnDeviceChange(2, QString(), QStringLiteral("200"), QString(), QString()));
    EXPECT_EQ(0, editor->OnStatusChange(QStringLiteral("100"), 1, 1));
    EXPECT_EQ(RealWndInfo::VideoShown, Record().nVideoState);
    EXPECT_EQ(3, Record().nStreamType);
    // The unit keeps two streams: the third is gone.
    devices.streams = 2;
    EXPECT_EQ(0, editor->OnDeviceChange(2, QString(), QStringLiteral("100"), QString(), QString()));
    EXPECT_TRUE(OpensReach(kKept, opens + 1));
    EXPECT_EQ(QLatin1String(kKept), Record().strCameraId);
    EXPECT_EQ(1, Record().nStreamType);
    EXPECT_EQ(7, Record().nManufacturer);
    ASSERT_TRUE(WaitShown());
    // Playing the main stream, the loss of another stream changes nothing.
    devices.streams = 1;
    EXPECT_EQ(0, editor->OnStatusChange(QStringLiteral("100"), 1, 1));
    EXPECT_EQ(RealWndInfo::VideoShown, Record().nVideoState);
}
