// The live-view module on real streams (the components' file transit module):
// device changes, the zero-channel preview, instant playback and its download.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <map>

#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "components/Download/CDownloadOperator.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Playback/Playback.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "ui/Ptz/PtzTypes.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/QFavouriteBtnWnd.h"
#include "ui/DeviceTree/TreeModel.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/NodeTypeMask.h"
#include "ui/RealMonitor/QInstantPlaybackDlg.h"
#include "ui/RealMonitor/QMultiVideoPreview.h"
#include "tests/ui_realmonitor/LiveParts.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "tests/ui_realmonitor/LiveViewProbe.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/RealMonitor/QRealMonitorISD.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/RecordAccessFake.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "tests/ui_ptz/PtzFakes.h"
#include "tests/ui_realmonitor/FakeTask.h"
#include "ui/Ptz/QFishEyeCtrl.h"
#include "ui/Ptz/QPtzAssisFuncDlg.h"
#include "ui/VideoWnd/QSmartWnd.h"

using namespace Wyn;
using playertest::WaitFor;

namespace {

// Devices "<id>" with encoder channels "<id>$1$0$<n>".
class Devices : public DeviceInfoFake {
public:
    struct Device {
        int streams = 3;
        int channels = 4;
        std::string multicastIp = "239.1.1.1";
        int multicastPort = 5000;
        int status = 1;          // 1 online, 2 offline
        int type = 0;            // device type
        int cameraType = 2;      // 1: a PTZ camera
        std::string channelName; // empty: "Camera " and the channel id
        int channelNumber = 0;
    };
    std::map<std::string, Device> devices;

    static std::string DevOf(const char* channelId)
    {
        const std::string id = channelId ? channelId : "";
        return id.substr(0, id.find('$'));
    }
    const Device* Find(const std::string& id) const
    {
        auto it = devices.find(id);
        return it == devices.end() ? nullptr : &it->second;
    }
    bool IsRight(const char*, int, int) override { return true; }
    int GetDeviceInfo(const char* devId, DeviceInfo* out) override
    {
        if (!devId || !Find(devId))
            return -1;
        out->strDeviceId = devId;
        out->strName = std::string("Device ") + devId;
        out->strManufacturer = "1";
        out->nType = Find(devId)->type;
        return 0;
    }
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo* out) override
    {
        return GetDeviceInfo(DevOf(channelId).c_str(), out);
    }
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId) override
    {
        if (!Find(DevOf(channelId.c_str())))
            return -1;
        *devId = DevOf(channelId.c_str());
        return 0;
    }
    int GetChnlInfo(const char* channelId, ChannelInfo* out, int kind) override
    {
        const Device* d = Find(DevOf(channelId));
        if (!d)
            return -1;
        out->strChannelId = channelId;
        out->strDeviceId = DevOf(channelId);
        out->strName = d->channelName.empty() ? std::string("Camera ") + channelId : d->channelName;
        out->nChannelIndex = d->channelNumber;
        out->nUnitIndex = 0;
        if (kind == 1) {
            auto* enc = static_cast<EncChannelInfo*>(out);
            enc->nCameraType = d->cameraType;
            enc->strMulticastIp = d->multicastIp;
            enc->nMulticastPort = d->multicastPort;
        }
        return 0;
    }
    int GetChnlAndDevName(const char* channelId, std::string* channel, std::string* device) override
    {
        if (!Find(DevOf(channelId)))
            return -1;
        *channel = std::string("Gate ") + channelId;
        *device = "Yard";
        return 0;
    }
    int GetUnitAttr(const char* devId, int, int) override
    {
        const Device* d = Find(devId ? devId : "");
        return d ? d->streams : -1;
    }
    int GetEncUnitParam(const char* devId, int, int* out) override
    {
        const Device* d = Find(devId ? devId : "");
        if (!d)
            return -1;
        *out = d->streams;
        return 0;
    }
    int GetDevChnlTotal(const char* devId, int unitType) override
    {
        const Device* d = Find(devId ? devId : "");
        return d && unitType == 1 ? d->channels : 0;
    }
    int GetDeviceStatus(const char* devId, int* status) override
    {
        const Device* d = Find(devId ? devId : "");
        if (!d)
            return -1;
        *status = d->status;
        return 0;
    }
    int GetChnlStatus(const char* channelId, int* flags) override
    {
        if (!flags || !Find(DevOf(channelId)))
            return -1;
        *flags = 0;
        return 0;
    }
};

class NoOprLog : public IOprLogHandleComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(IOprLogHandleListener*) override { return 0; }
    int DeleteListen(IOprLogHandleListener*) override { return 0; }
    int UploadOprLog(int, int64_t, const char*, const char*, int) override { return 0; }
    int UploadLog(int, int64_t, const char*, const char*, int) override { return 0; }
};

class LiveStreams : public ::testing::Test {
protected:
    static void SetUpTestSuite() { playertest::EnsureApp(); }
    void SetUp() override
    {
        entity = comptest::NewTestEntity();
        ASSERT_NE(nullptr, entity);
        ASSERT_EQ(0, render.StartRender());
        ASSERT_EQ(0, live.Init(entity));
        ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
        playback.SetRenderComponent(&render);
        ASSERT_EQ(0, download.InitDownload(&playback));
        const std::string red = comptest::MakeTs("rm_red", "red", "red", 2.0);
        ASSERT_FALSE(red.empty());
        const int64_t now = QDateTime::currentSecsSinceEpoch();
        for (const char* dev : {"7001", "7002"}) {
            devices.devices[dev];
            for (int ch = 0; ch < 10; ++ch)
                comptest::FileTransit::SetSource(std::string(dev) + "$1$0$" + std::to_string(ch),
                                                 {red, 2.0, now - 3600, now + 3600});
        }
        module = new QRealMonitorCtrl;
        module->InitVideoWnd(nullptr, 1, nullptr, 0);
        ASSERT_EQ(0, module->SetStreamComponents(&live, &render, &oprLog));
        module->SetDeviceInfoComponent(&devices);
        module->Grid()->SetDeviceInfoComponent(&devices);
        module->SetTaskComponent(&task);
        ASSERT_EQ(0, LiveInstantPlayback::Of(module)->SetComponents(&playback, &download));
        module->resize(1000, 700);
        module->show();
    }
    void TearDown() override
    {
        module->UnInitModule();
        delete module;
        download.StopComponent();
        playback.DetachComponent();
        live.DetachComponent();
        render.StopRender();
        comptest::ReleaseTestEntity(entity);
        comptest::FileTransit::ClearSources();
    }
    RealWndInfo Record(int w)
    {
        RealWndInfo info;
        module->Grid()->GetWndInfo(w, &info);
        return info;
    }
    bool Plays(int w)
    {
        return WaitFor([&] { return Record(w).nVideoState == RealWndInfo::VideoShown; });
    }

    Pavo::IPavoEntity* entity = nullptr;
    Render render;
    RealStream live;
    Playback playback;
    CDownloadOperator download;
    NoOprLog oprLog;
    Devices devices;
    FakeTask task;
    QRealMonitorCtrl* module = nullptr;
};

} // namespace

// A modified device: a window whose stream the channel no longer has, or whose
// channel's name or number differs from those of its opening, is reopened on
// the main stream; a window whose device is gone is closed; the others keep
// playing, a moved multicast group too.
TEST_F(LiveStreams, DeviceModifiedReopensClosesOrKeepsEachWindow)
{
    struct Row {
        const char* what;
        int type;         // stream the window plays
        bool multicast;   // opened with multicast
        int streamsAfter; // the channel's stream count after the change
        char changed;     // 'g' multicast address, 'n' channel name, 'i' channel number, 0 none
        bool gone;        // device no longer readable
        int typeAfter;    // 0: window closed
        bool reopened;
    } rows[] = {
        {"assist, still two streams", 2, false, 2, 0, false, 2, false},
        {"assist, one stream left", 2, false, 1, 0, false, 1, true},
        {"third, two streams left", 3, false, 2, 0, false, 1, true},
        {"third, still three", 3, false, 3, 0, false, 3, false},
        {"main, channel renamed", 1, false, 3, 'n', false, 1, true},
        {"main, channel renumbered", 1, true, 3, 'i', false, 1, true},
        {"main, multicast group moved", 1, true, 3, 'g', false, 1, false},
        {"device gone", 1, false, 3, 0, true, 0, false},
    };
    QRealMonitorWnd* grid = module->Grid();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        devices.devices["7001"] = Devices::Device();
        grid->SetMultiCastEnable(r.multicast);
        ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7001$1$0$1"), r.type, 1, 0, 1));
        ASSERT_TRUE(Plays(0));
        ASSERT_EQ(r.type, Record(0).nStreamType);
        const int session = Record(0).nLiveSession;
        QSignalSpy closed(grid, &QRealMonitorWnd::sgnRealStreamCloseResult);
        Devices::Device& d = devices.devices["7001"];
        d.streams = r.streamsAfter;
        if (r.changed == 'g')
            d.multicastIp = "239.9.9.9";
        if (r.changed == 'n')
            d.channelName = "Camera at the gate";
        if (r.changed == 'i')
            d.channelNumber = 5;
        if (r.gone)
            devices.devices.erase("7001");
        EXPECT_EQ(0, module->OnDeviceChange("7001", 2));
        if (r.typeAfter == 0) {
            EXPECT_TRUE(Record(0).strCameraId.isEmpty() || Record(0).nLiveSession == 0);
            EXPECT_EQ(1, closed.count());
        } else {
            EXPECT_EQ(QStringLiteral("7001$1$0$1"), Record(0).strCameraId);
            EXPECT_EQ(r.typeAfter, Record(0).nStreamType);
            EXPECT_EQ(r.reopened, Record(0).nLiveSession != session);
            EXPECT_EQ(r.reopened ? 1 : 0, closed.count());
        }
        grid->CloseVideoByWnd(0);
    }
    grid->SetMultiCastEnable(false);
    // Another device's change, and a deletion of a device no window shows, leave the window alone.
    devices.devices["7001"] = Devices::Device();
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7001$1$0$2"), 2, 1, 1, 1));
    ASSERT_TRUE(Plays(1));
    const int session = Record(1).nLiveSession;
    devices.devices["7002"].streams = 1;
    EXPECT_EQ(0, module->OnDeviceChange("7002", 2));
    EXPECT_EQ(0, module->OnDeviceChange("7002", 1));
    EXPECT_EQ(session, Record(1).nLiveSession);
    EXPECT_EQ(-1, module->OnDeviceChange("", 2));
}

// A device status event closes the device's windows when it went offline and
// opens them again when it is back; other status values and other devices change nothing.
TEST_F(LiveStreams, DeviceStatusClosesAndReopensTheDevicesWindows)
{
    QRealMonitorWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7001$1$0$1"), 1, 1, 0, 1));
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7002$1$0$1"), 1, 1, 1, 1));
    ASSERT_TRUE(Plays(0));
    ASSERT_TRUE(Plays(1));
    const int other = Record(1).nLiveSession;
    struct Row {
        const char* what;
        int status;
        int nodeType;
        bool plays; // window 0 afterwards
    } rows[] = {
        {"offline", 2, 1, false},     {"not a device node", 1, 3, false},           {"unknown status", 7, 1, false},
        {"online again", 1, 1, true}, {"unknown status while playing", 5, 1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const int session = Record(0).nLiveSession;
        devices.devices["7001"].status = r.status;
        EXPECT_EQ(0, module->OnDevStatusChange("7001", r.nodeType, 0));
        if (r.plays) {
            ASSERT_TRUE(Plays(0));
        } else {
            EXPECT_NE(RealWndInfo::VideoShown, Record(0).nVideoState);
        }
        if (r.status != 2 && r.status != 1) {
            EXPECT_EQ(session, Record(0).nLiveSession);
        }
        EXPECT_EQ(other, Record(1).nLiveSession);
    }
    EXPECT_EQ(0, module->OnDevStatusChange("7999", 1, 2)); // status cannot be read
    EXPECT_EQ(other, Record(1).nLiveSession);
}

// A device modified into a type the speed-dome view does not show has its windows
// closed there; the plain module and the windows of other devices keep playing.
TEST_F(LiveStreams, SpeedDomeViewClosesTheWindowsOfADeviceOfAnotherType)
{
    devices.devices["7001"].type = 401;
    devices.devices["7002"].type = 401;
    QRealMonitorISD dome;
    dome.InitVideoWnd(nullptr, 1, nullptr, 0);
    ASSERT_EQ(0, dome.SetStreamComponents(&live, &render, &oprLog));
    dome.SetDeviceInfoComponent(&devices);
    dome.Grid()->SetDeviceInfoComponent(&devices);
    dome.resize(1000, 700);
    dome.show();
    auto plays = [](QRealMonitorWnd* grid, int w) {
        return WaitFor([&] {
            RealWndInfo info;
            return grid->GetWndInfo(w, &info) == 0 && info.nVideoState == RealWndInfo::VideoShown;
        });
    };
    QRealMonitorWnd* grids[] = {dome.Grid(), module->Grid()};
    for (QRealMonitorWnd* grid : grids) {
        ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7001$1$0$1"), 1, 1, 0, 1));
        ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7002$1$0$1"), 1, 1, 1, 1));
        ASSERT_TRUE(plays(grid, 0));
        ASSERT_TRUE(plays(grid, 1));
    }
    RealWndInfo kept;
    ASSERT_EQ(0, dome.Grid()->GetWndInfo(1, &kept));
    EXPECT_EQ(0, dome.OnDeviceChange("7001", 2)); // still a speed dome: nothing closes
    EXPECT_TRUE(plays(dome.Grid(), 0));

    devices.devices["7001"].type = 0;
    QSignalSpy closed(dome.Grid(), &QRealMonitorWnd::sgnRealStreamCloseResult);
    EXPECT_EQ(0, dome.OnDeviceChange("7001", 2));
    EXPECT_EQ(0, module->OnDeviceChange("7001", 2));
    RealWndInfo info;
    ASSERT_EQ(0, dome.Grid()->GetWndInfo(0, &info));
    EXPECT_NE(RealWndInfo::VideoShown, info.nVideoState);
    EXPECT_EQ(1, closed.count());
    ASSERT_EQ(0, dome.Grid()->GetWndInfo(1, &info));
    EXPECT_EQ(kept.nLiveSession, info.nLiveSession);
    EXPECT_TRUE(plays(module->Grid(), 0));
    EXPECT_TRUE(plays(module->Grid(), 1));
    dome.UnInitModule();
}

// Every notice the module has shown or queued.
static QStringList ShownNotices(QWidget* module)
{
    auto* dlg = module->findChild<QNotifyDlg*>();
    if (!dlg)
        return {};
    QStringList all = dlg->Notices();
    if (!all.contains(dlg->CurrentNotice()))
        all.prepend(dlg->CurrentNotice());
    return all;
}

// With AutoAdapt a split above nine moves main streams to the assist stream where
// the channel has one, and back at nine or less; without it the configured type is
// taken where the channel has it, and the others show why not.
TEST_F(LiveStreams, SplitChangesMoveStreamsByThePolicy)
{
    devices.devices["7002"].streams = 1;
    module->OnSplitChanged(9);
    QRealMonitorWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7001$1$0$1"), 1, 1, 0, 1));
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7002$1$0$1"), 1, 1, 1, 1));
    ASSERT_TRUE(Plays(0));
    ASSERT_TRUE(Plays(1));
    const int oneStream = Record(1).nLiveSession;

    module->OnSplitChanged(16);
    EXPECT_EQ(2, Record(0).nStreamType);
    EXPECT_TRUE(Plays(0));
    EXPECT_EQ(1, Record(1).nStreamType);
    EXPECT_EQ(oneStream, Record(1).nLiveSession);
    EXPECT_TRUE(ShownNotices(module).contains(QStringLiteral("Device Device 7002(ID:7002) No AssisStream Right")))
        << ShownNotices(module).join(" | ").toStdString();
    module->OnSplitChanged(4);
    EXPECT_EQ(1, Record(0).nStreamType);
    EXPECT_TRUE(Plays(0));

    // AutoAdapt off, StreamType 3: a window already on 3 stays, the others try the third stream.
    module->SetAutoAdapt(false);
    ASSERT_EQ(0, module->SetStreamType(3));
    EXPECT_EQ(3, Record(0).nStreamType);
    ASSERT_TRUE(Plays(0));
    const int third = Record(0).nLiveSession;
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7001$1$0$2"), 1, 1, 2, 1));
    ASSERT_TRUE(Plays(2));
    module->OnSplitChanged(9);
    EXPECT_EQ(third, Record(0).nLiveSession);
    EXPECT_EQ(1, Record(1).nStreamType);
    EXPECT_EQ(3, Record(2).nStreamType);
    EXPECT_TRUE(ShownNotices(module).contains(QStringLiteral("Device Device 7002(ID:7002) No ThirdStream Right")))
        << ShownNotices(module).join(" | ").toStdString();
}

// "Config.xml" read at start: bad files change nothing; a good one reaches the grid,
// the stream type of playing windows and the switch to the main stream on enlarging.
TEST_F(LiveStreams, ConfigFileAtStartSetsTheGridAndTheDoubleClickSwitch)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Config.xml"));
    auto write = [&](const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    QRealMonitorWnd* grid = module->Grid();
    EXPECT_EQ(-1, module->LoadConfig(QString()));
    EXPECT_EQ(-1, module->LoadConfig(dir.filePath(QStringLiteral("missing.xml"))));
    write("<BaseSettingInfo><PtzBtnShow>1</PtzBtnShow><PlaybackTime>30");
    EXPECT_EQ(-1, module->LoadConfig(path));
    EXPECT_FALSE(grid->PtzBtnShow());
    EXPECT_NE(30, grid->PlaybackTime());

    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7001$1$0$1"), 1, 1, 0, 1));
    ASSERT_TRUE(Plays(0));
    // Without the double-click switch enlarging a window keeps its stream.
    ASSERT_EQ(0, grid->SelectWnd(0));
    emit grid->sgnSWDbClicked(0, 0, 0);
    EXPECT_EQ(1, Record(0).nStreamType);

    write("<BaseSettingInfo><DblkChage2MainStream>1</DblkChage2MainStream><PtzBtnShow>1</PtzBtnShow>"
          "<AutoAdapt>0</AutoAdapt><StreamType>2</StreamType><InstantPlayback>0</InstantPlayback>"
          "<PlaybackTime>30</PlaybackTime></BaseSettingInfo>");
    EXPECT_EQ(0, module->LoadConfig(path));
    EXPECT_TRUE(grid->PtzBtnShow());
    EXPECT_EQ(30, grid->PlaybackTime());
    EXPECT_FALSE(grid->InstantPlaybackEnabled());
    EXPECT_EQ(2, Record(0).nStreamType);
    ASSERT_TRUE(Plays(0));

    // Enlarged (show mode 0) the window takes the main stream; back among all, its former stream.
    ASSERT_EQ(0, grid->SelectWnd(0));
    grid->ToggleFocusWndShowMode();
    ASSERT_EQ(0, grid->GetShowMode());
    emit grid->sgnSWDbClicked(0, 0, 0);
    EXPECT_EQ(1, Record(0).nStreamType);
    ASSERT_TRUE(Plays(0));
    grid->ToggleFocusWndShowMode();
    ASSERT_EQ(1, grid->GetShowMode());
    emit grid->sgnSWDbClicked(0, 0, 0);
    EXPECT_EQ(2, Record(0).nStreamType);

    write("<BaseSettingInfo><InstantPlayback>1</InstantPlayback></BaseSettingInfo>");
    EXPECT_EQ(0, module->LoadConfig(path));
    EXPECT_TRUE(grid->InstantPlaybackEnabled());
}

// The camera-function area shows for a clicked window that plays, hides for an
// idle one (the panel still points at it) and when the focused window's stream closes.
TEST_F(LiveStreams, CameraFunctionAreaFollowsTheClickedWindowAndItsStream)
{
    QRealMonitorWnd* grid = module->Grid();
    QWidget* area = module->findChild<QWidget*>(QStringLiteral("wgtCameraFun"));
    ASSERT_NE(nullptr, area);
    ASSERT_FALSE(area->isVisibleTo(module));
    devices.devices["7001"].cameraType = 1;
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7001$1$0$1"), 1, 1, 0, 1));
    ASSERT_TRUE(Plays(0));
    auto click = [&](int w) {
        ASSERT_EQ(0, grid->SelectWnd(w));
        emit grid->sgnWndClick(w, 5, 5);
    };
    click(0);
    EXPECT_TRUE(area->isVisibleTo(module));
    EXPECT_EQ(
        PtzPanelOf(*module),
        module->findChild<QStackedWidget*>(QStringLiteral("stkCameraFun"))->currentWidget()->findChild<QPtzCtrl*>());
    click(3);
    EXPECT_FALSE(area->isVisibleTo(module));
    EXPECT_EQ(3, PtzPanelOf(*module)->CurrentWnd());
    click(0);
    ASSERT_TRUE(area->isVisibleTo(module));
    // Another window's stream closing leaves the area; the focused one's hides it.
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7002$1$0$1"), 1, 1, 1, 1));
    ASSERT_TRUE(Plays(1));
    ASSERT_EQ(0, grid->SelectWnd(0));
    grid->CloseVideoByWnd(1);
    EXPECT_TRUE(area->isVisibleTo(module));
    grid->CloseVideoByWnd(0);
    EXPECT_FALSE(area->isVisibleTo(module));
}

// The panel's 3D-positioning and mouse-PTZ commands reach the grid's windows of the
// camera (window -1: all of them), and the two exclude each other.
TEST_F(LiveStreams, PanelPtzModesReachTheCamerasWindowsAndExcludeEachOther)
{
    QRealMonitorWnd* grid = module->Grid();
    QString camera = QStringLiteral("7001$1$0$1");
    ASSERT_EQ(0, grid->OpenVideo(camera, 1, 1, 0, 1));
    ASSERT_EQ(0, grid->OpenVideo(camera, 1, 1, 2, 1));
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7002$1$0$1"), 1, 1, 1, 1));
    ASSERT_TRUE(Plays(0));
    ASSERT_TRUE(Plays(2));
    struct Row {
        Ptz_Cmd_e cmd;
        bool site, mouse; // windows 0 and 2 afterwards
    } rows[] = {
        {PTZ_CMD_3DSITE_ON, true, false},   {PTZ_CMD_MOUSE_ON, false, true}, {PTZ_CMD_3DSITE_ON, true, false},
        {PTZ_CMD_3DSITE_OFF, false, false}, {PTZ_CMD_MOUSE_ON, false, true}, {PTZ_CMD_MOUSE_OFF, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.cmd));
        emit PtzPanelOf(*module)->sgnPtzStatusEx(r.cmd, -1, camera);
        for (int w : {0, 2}) {
            EXPECT_EQ(r.site, Record(w).b3DSite) << w;
            EXPECT_EQ(r.mouse, Record(w).bMouseSimulate) << w;
        }
        EXPECT_FALSE(Record(1).b3DSite);
        EXPECT_FALSE(Record(1).bMouseSimulate);
    }
    // One window only.
    emit PtzPanelOf(*module)->sgnPtzStatusEx(PTZ_CMD_MOUSE_ON, 2, camera);
    EXPECT_FALSE(Record(0).bMouseSimulate);
    EXPECT_TRUE(Record(2).bMouseSimulate);
}

namespace {

// The module with a PTZ component, its panel bound by the operator's click to
// the camera that plays in window 0.
class LivePtzStreams : public LiveStreams {
protected:
    void SetUp() override
    {
        LiveStreams::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(0, module->SetPtzComponent(&ptz, &oprLog));
        grid = module->Grid();
        devices.devices["7001"].cameraType = 1;
        ASSERT_EQ(0, grid->OpenVideo(camera, 1, 1, 0, 1));
        ASSERT_TRUE(Plays(0));
        ASSERT_EQ(0, grid->SelectWnd(0));
        emit grid->sgnWndClick(0, 5, 5);
        panel = PtzPanelOf(*module);
        ASSERT_NE(nullptr, panel);
        ASSERT_EQ(camera.toStdString(), panel->GetCameraId());
        ptz.Clear();
    }
    int Calls(const QString& call) const { return ptz.calls.count(call.arg(camera)); }

    ptztest::FakePtz ptz; // outlives the module, which TearDown deletes
    QRealMonitorWnd* grid = nullptr;
    QPtzCtrl* panel = nullptr;
    const QString camera = QStringLiteral("7001$1$0$1");
};

} // namespace

// The camera turns by itself after the panel's auto-rotation; a mouse step
// in its window (mouse-simulated PTZ) stops that, and the panel and its
// auxiliary-function dialog no longer mark the camera as rotating.
TEST_F(LivePtzStreams, AMouseStepInTheWindowEndsTheAutoRotationMark)
{
    QPushButton* rotate = panel->Form()->m_btnAutoRotate;
    rotate->setCheckable(true);
    rotate->click();
    ASSERT_EQ(1, Calls(QStringLiteral("AutoRotate(%1,1)")));
    ASSERT_NE(nullptr, panel->CamState(camera.toStdString()));
    ASSERT_TRUE(panel->CamState(camera.toStdString())->bAutoRotate);

    emit grid->SmartWnd()->sgnPtzMouseDirect(0, 1, 4);
    EXPECT_FALSE(panel->CamState(camera.toStdString())->bAutoRotate);
    EXPECT_FALSE(panel->AssisFuncDlg()->CamState().bAutoRotate);
    // The step itself goes to the camera.
    EXPECT_GE(ptz.calls.filter(QStringLiteral("ControlDirection(%1,").arg(camera)).size(), 1)
        << ptz.calls.join(' ').toStdString();
}

// The mouse coming into a window that shows a PTZ camera hands the camera its
// remembered step again; an empty window, a window number past the grid and a
// camera without the PTZ right send nothing.
TEST_F(LivePtzStreams, TheMouseComingIntoAWindowRestoresTheCamerasStep)
{
    emit grid->sgnPtzDirectStep(0, 7);
    const PtzCamState* state = panel->CamState(camera.toStdString());
    ASSERT_NE(nullptr, state);
    const QString step = QStringLiteral("SetStep(%1,") + QString::number(state->nStep) + QLatin1Char(')');
    ptz.Clear();
    emit grid->sgnVideoWndIn(0);
    EXPECT_EQ(1, Calls(step)) << ptz.calls.join(' ').toStdString();
    ptz.Clear();
    emit grid->sgnVideoWndIn(1);
    emit grid->sgnVideoWndIn(65);
    EXPECT_TRUE(ptz.calls.filter(QStringLiteral("SetStep")).isEmpty()) << ptz.calls.join(' ').toStdString();
    ptz.right = 0;
    emit grid->sgnVideoWndIn(0);
    EXPECT_TRUE(ptz.calls.filter(QStringLiteral("SetStep")).isEmpty()) << ptz.calls.join(' ').toStdString();
}

// A fish-eye page button acts on the focused fish-eye window with that
// window's own fit and display modes: the modes stay as the window has them.
TEST_F(LivePtzStreams, FishEyeButtonsKeepTheFocusedWindowsModes)
{
    auto* page = module->findChild<QFishEyeCtrl*>(QStringLiteral("m_pFishEyeCtrl"));
    ASSERT_NE(nullptr, page);
    LiveViewProbe::CameraFunArea(*module).SwitchCameraFunPage(1);
    ASSERT_EQ(1, Record(0).nCameraFun);
    ASSERT_TRUE(Record(0).bFishRender);
    ASSERT_EQ(0, grid->FisheyeControl(0, FISHEYE_BTN_UP, 2, 4, 1));
    QSignalSpy changed(grid, &QRealMonitorWnd::sgnFisheyeModeChanged);
    for (Fisheye_FuncBtnType b : {FISHEYE_BTN_UP, FISHEYE_BTN_ADD, FISHEYE_BTN_N})
        emit page->FisheyeControlCmd(b, 3);
    EXPECT_EQ(0, changed.count());
    EXPECT_EQ(2, Record(0).nFishFitMode);
    EXPECT_EQ(4, Record(0).nFishDisplayMode);
}

// The panel's 3D-positioning and mouse-PTZ boxes, ticked by the operator, put
// the camera's playing window into that mode, one excluding the other.
TEST_F(LivePtzStreams, ThePanelsBoxesPutThePlayingWindowIntoOneModeAtATime)
{
    QCheckBox* site = panel->Form()->m_btnCenter;
    QCheckBox* mouse = panel->Form()->m_btnMouse;
    const struct {
        QCheckBox* box;
        bool site, mouse; // window 0 afterwards
    } steps[] = {
        {site, true, false}, {mouse, false, true}, {mouse, false, false}, {site, true, false}, {site, false, false}};
    for (const auto& s : steps) {
        s.box->click();
        EXPECT_EQ(s.site, Record(0).b3DSite) << s.box->objectName().toStdString();
        EXPECT_EQ(s.mouse, Record(0).bMouseSimulate) << s.box->objectName().toStdString();
        EXPECT_EQ(s.site, grid->SmartWnd()->CellRangeSelect(0));
    }
}

// Shared channels open from the focused window on; a list that does not fit raises
// the split to the next one that holds it, and past nine windows the assist stream is used.
TEST_F(LiveStreams, SharedChannelsRaiseTheSplitToHoldThem)
{
    struct Row {
        int split, focus, count;
        int splitAfter, type;
    } rows[] = {
        {4, 2, 5, 8, 1},     {9, 0, 3, 9, 1},
        {16, 10, 12, 25, 2}, {16, 3, 2, 16, 1}, // the count, not the split, decides the stream
        {16, 3, 9, 16, 2},
    };
    QStringList ids;
    for (const char* dev : {"7001", "7002"})
        for (int ch = 0; ch < 10; ++ch)
            ids << QStringLiteral("%1$1$0$%2").arg(QLatin1String(dev)).arg(ch);
    QRealMonitorWnd* grid = module->Grid();
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.split << " " << r.focus << " " << r.count);
        module->OnSplitChanged(r.split);
        ASSERT_EQ(r.split, grid->GetSplitNum());
        ASSERT_EQ(0, grid->SelectWnd(r.focus));
        QSignalSpy shown(module, &QRealMonitorCtrl::sgnRealSwitchShowCtrl);
        module->OnOpenShareVideoByChannelID(ids.mid(0, r.count), module);
        EXPECT_EQ(1, shown.count());
        EXPECT_EQ(r.splitAfter, grid->GetSplitNum());
        for (int i = 0; i < r.count; ++i) {
            EXPECT_EQ(ids[i], Record(r.focus + i).strCameraId) << i;
            EXPECT_EQ(r.type, Record(r.focus + i).nStreamType) << i;
        }
        for (int w = 0; w < 64; ++w) {
            if (w < r.focus || w >= r.focus + r.count) {
                EXPECT_FALSE(ids.mid(0, r.count).contains(Record(w).strCameraId)) << w;
            }
        }
        for (int w = 0; w < 64; ++w)
            grid->CloseVideoByWnd(w);
    }
}

// A department opened from the tree fills the windows from the focused one on with
// its channels, depth first, and stops at the split: later channels are skipped.
TEST_F(LiveStreams, DepartmentFillsTheWindowsUpToTheSplit)
{
    TreeItem department(nullptr, nullptr);
    auto* sub = new TreeItem(nullptr, &department);
    department.appendChild(sub);
    QStringList order;
    auto channel = [&](TreeItem* parent, const QString& id) {
        auto* c = new TreeItem(nullptr, parent);
        c->SetId(id);
        c->SetTypeMask(NodeTypeMask::Bit(KIND_VIDEO_CHANNEL));
        parent->appendChild(c);
        order << id;
    };
    for (int ch = 0; ch < 10; ++ch)
        channel(sub, QStringLiteral("7001$1$0$%1").arg(ch));
    for (int ch = 0; ch < 10; ++ch)
        channel(&department, QStringLiteral("7002$1$0$%1").arg(ch));
    module->OnSplitChanged(16);
    QRealMonitorWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->SelectWnd(4));
    module->OnTreeItemDbClicked(&department, OrgTreeOf(*module));
    EXPECT_EQ(16, grid->GetSplitNum());
    for (int w = 0; w < 64; ++w)
        EXPECT_EQ(w >= 4 && w < 16 ? order[w - 4] : QString(), Record(w).strCameraId) << w;
    // A tree that is not the module's opens nothing.
    for (int w = 0; w < 64; ++w)
        grid->CloseVideoByWnd(w);
    QWidget stranger;
    ASSERT_EQ(0, grid->SelectWnd(0));
    module->OnTreeItemDbClicked(&department, &stranger);
    EXPECT_TRUE(Record(0).strCameraId.isEmpty());
}

// A channel dropped on a window opens there; one dropped outside every window,
// or reported by a tree whose page is hidden, opens nothing.
TEST_F(LiveStreams, AChannelDroppedOnAWindowOpensThere)
{
    TreeItem channel(nullptr, nullptr);
    channel.SetId(QStringLiteral("7001$1$0$3"));
    channel.SetTypeMask(NodeTypeMask::Bit(KIND_VIDEO_CHANNEL));
    module->OnSplitChanged(4);
    QRealMonitorWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->SelectWnd(0));
    QRect cell;
    QPoint origin;
    ASSERT_EQ(0, grid->GetWndRect(2, &cell, &origin));
    const QPoint onCell = grid->SmartWnd()->mapToGlobal(cell.center());
    const QPoint outside = grid->SmartWnd()->mapToGlobal(QPoint(-50, -50));

    module->OnItemDrag(&channel, outside.x(), outside.y(), OrgTreeOf(*module));
    for (int w = 0; w < 4; ++w)
        EXPECT_TRUE(Record(w).strCameraId.isEmpty()) << w;
    QWidget* favourites = module->findChild<QWidget*>(QStringLiteral("m_pFavTreeWnd"));
    ASSERT_NE(nullptr, favourites);
    module->OnItemDrag(&channel, onCell.x(), onCell.y(), favourites);
    EXPECT_TRUE(Record(2).strCameraId.isEmpty()) << "the favourites page is hidden";

    module->OnItemDrag(&channel, onCell.x(), onCell.y(), OrgTreeOf(*module));
    EXPECT_EQ(QStringLiteral("7001$1$0$3"), Record(2).strCameraId);
    EXPECT_TRUE(Record(0).strCameraId.isEmpty());
    grid->CloseVideoByWnd(2);
}

// Changed rights close every window and, while the organisation tree is not yet
// built, open them all again; a group change then leaves the windows alone.
TEST_F(LiveStreams, RightsChangeReopensTheWindowsWhileTheTreeIsNotBuilt)
{
    QRealMonitorWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7001$1$0$1"), 1, 1, 0, 1));
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7002$1$0$2"), 2, 1, 3, 1));
    ASSERT_TRUE(Plays(0));
    ASSERT_TRUE(Plays(3));
    ASSERT_FALSE(OrgTreeOf(*module)->IsTreeLoaded());
    const int first = Record(0).nLiveSession, second = Record(3).nLiveSession;
    QSignalSpy closed(grid, &QRealMonitorWnd::sgnRealStreamCloseResult);
    EXPECT_EQ(0, module->OnGrantChange());
    EXPECT_EQ(2, closed.count());
    ASSERT_TRUE(Plays(0));
    ASSERT_TRUE(Plays(3));
    EXPECT_EQ(QStringLiteral("7001$1$0$1"), Record(0).strCameraId);
    EXPECT_EQ(QStringLiteral("7002$1$0$2"), Record(3).strCameraId);
    EXPECT_EQ(2, Record(3).nStreamType);
    EXPECT_NE(first, Record(0).nLiveSession);
    EXPECT_NE(second, Record(3).nLiveSession);

    const int now = Record(0).nLiveSession;
    EXPECT_EQ(0, module->OnGroupChange(1, QStringLiteral("002")));
    EXPECT_EQ(now, Record(0).nLiveSession);
    EXPECT_EQ(2, closed.count());
}

// The tree's zero-channel request offers the device's channels; the choice opens
// the combined picture in the focused window; a device gone in between clears it.
TEST_F(LiveStreams, ZeroChannelPreviewOpensTheChosenRunInTheFocusedWindow)
{
    QMultiVideoPreview* preview = module->findChild<QMultiVideoPreview*>();
    ASSERT_NE(nullptr, preview);
    module->OnHandleDeviceZeroEncode(QStringLiteral("unknown"));
    EXPECT_FALSE(preview->isVisible()) << "a device without channels offers nothing";
    devices.devices["7001"].channels = 10;
    module->OnHandleDeviceZeroEncode(QStringLiteral("7001"));
    ASSERT_TRUE(preview->isVisible());
    ASSERT_EQ(3, preview->cmbSpliteNum->count()); // 1, 4, 9
    preview->cmbSpliteNum->setCurrentIndex(1);    // four channels
    ASSERT_EQ(3, preview->cmbChannel->count());   // 1-4, 5-8, 9-10
    preview->cmbChannel->setCurrentIndex(1);
    ASSERT_EQ(0, module->Grid()->SelectWnd(2));
    preview->m_btnOK->click();
    EXPECT_FALSE(preview->isVisible());
    ASSERT_TRUE(Plays(2));
    const RealWndInfo info = Record(2);
    EXPECT_TRUE(info.bMultiPreview);
    EXPECT_EQ(6, info.nPreviewSplit); // the grid's code of four channels
    EXPECT_EQ(4, info.nPreviewFirst);
    EXPECT_EQ(QStringLiteral("7001$1$0$4"), info.strCameraId);

    // The device is modified but still there: the combined window stays; gone, it closes.
    EXPECT_EQ(0, module->OnDeviceChange("7001", 2));
    EXPECT_TRUE(Record(2).bMultiPreview);
    devices.devices.erase("7001");
    EXPECT_EQ(0, module->OnDeviceChange("7001", 2));
    EXPECT_TRUE(Record(2).nLiveSession == 0);

    // A choice for a device that went away clears the focused window with the device text.
    module->OnPreviewVideoSelectData(QStringLiteral("7001"), 6, 0);
    EXPECT_TRUE(Record(2).strCameraId.isEmpty());
}

// The grid's instant playback opens the pop-up on the last seconds of the
// window's channel; its menu's download writes that span into the recording folder.
TEST_F(LiveStreams, InstantPlaybackPlaysTheLastSecondsAndDownloadsThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The recording of the last seconds starts at the file's start and has a key frame every fifth
    // picture: the pop-up's window takes the stream's data only once the open has answered, so a
    // picture can only come from a key frame sent after that.
    const std::string recent = comptest::MakeTs("rm_red_keys", "red", "red", 2.0, 5);
    ASSERT_FALSE(recent.empty());
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    comptest::FileTransit::SetSource("7002$1$0$3", {recent, 2.0, now - 20, now + 20});
    module->SetRecordPath(folder.path());
    module->SetInstantPlayback(true);
    module->SetPlaybackTime(20);
    QRealMonitorWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7002$1$0$3"), 1, 1, 1, 1));
    ASSERT_TRUE(Plays(1));
    const int64_t before = QDateTime::currentSecsSinceEpoch();
    ASSERT_EQ(0, grid->RequestInstantPlayback(1));
    QInstantPlaybackDlg* dlg = module->findChild<QInstantPlaybackDlg*>();
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(QStringLiteral("7002$1$0$3"), dlg->ChannelId());
    EXPECT_EQ(20, dlg->End() - dlg->Begin());
    EXPECT_LE(before, dlg->End());
    EXPECT_TRUE(WaitFor(
        [&] {
            BaseWndInfo info;
            return dlg->Grid()->GetWndInfo(0, &info) == 0 && info.nPlayState == PLAY_PLAYING && info.nPort > 0 &&
                   info.strChannelId == QLatin1String("7002$1$0$3");
        },
        30000));
    // The recording's first picture takes the media side a while on a loaded machine.
    EXPECT_TRUE(WaitFor([&] { return playertest::Near(playertest::Sample(dlg->Grid(), 0.5, 0.75), Qt::red); }, 30000))
        << "the recording plays in the pop-up";

    QSignalSpy notices(dlg, &QInstantPlaybackDlg::sgnNotice);
    emit dlg->Grid()->sgnDownloadRequest(0); // what the pop-up's "Download" entry sends
    ASSERT_FALSE(dlg->LastDownloadPath().isEmpty());
    EXPECT_TRUE(dlg->LastDownloadPath().startsWith(folder.path() + QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(dlg->LastDownloadPath()).fileName().startsWith(QLatin1String("Yard_Gate 7002$1$0$3_")));
    ASSERT_TRUE(WaitFor([&] {
        for (const QList<QVariant>& n : notices)
            if (n[0].toString().startsWith(QLatin1String("Download finished")))
                return true;
        return false;
    }));
    EXPECT_GT(QFileInfo(dlg->LastDownloadPath()).size(), 0);
}

// While an instant playback runs from a live window, the window's own picture
// carries "instant playbacking" at its top right; a local recording puts the
// red "REC" at its top left, counted from the start time of its kind: the
// grid's own file is the first recording, the component's the second.
TEST_F(LiveStreams, InstantPlaybackAndRecordingMarkTheLiveWindow)
{
    const std::string blue = comptest::MakeTs("rm_blue", "blue", "blue", 2.0);
    ASSERT_FALSE(blue.empty());
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    const QString camera = QStringLiteral("7002$1$0$4");
    comptest::FileTransit::SetSource(camera.toStdString(), {blue, 2.0, now - 3600, now + 3600});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    module->SetRecordPath(folder.path());
    module->SetInstantPlayback(true);
    module->SetPlaybackTime(10);
    QRealMonitorWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->OpenVideo(camera, 1, 1, 0, 1));
    ASSERT_TRUE(Plays(0));
    QWidget* cell = grid->SmartWnd()->GetWndHandle(0);
    ASSERT_NE(nullptr, cell);
    // Pixels of the colour in the top quarter of the window, right or left half.
    auto marked = [&](QColor colour, bool right) {
        const QImage shot = cell->grab().toImage();
        const int w = shot.width(), h = shot.height();
        int n = 0;
        for (int y = 0; y < h / 4; ++y)
            for (int x = right ? w / 2 : 0; x < (right ? w : w / 2); ++x)
                if (playertest::Near(shot.pixelColor(x, y), colour, 30))
                    ++n;
        return n;
    };
    const QColor white(255, 251, 248), red(255, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return playertest::Near(playertest::Sample(cell, 0.5, 0.75), Qt::blue); }, 30000));
    EXPECT_EQ(0, marked(white, true));
    EXPECT_EQ(0, marked(red, false));

    ASSERT_EQ(0, grid->RequestInstantPlayback(0));
    QInstantPlaybackDlg* dlg = module->findChild<QInstantPlaybackDlg*>();
    ASSERT_NE(nullptr, dlg);
    EXPECT_GT(Record(0).nLiveSession, 0);
    EXPECT_EQ(Record(0).nLiveSession, Record(0).nInstantSession);
    EXPECT_TRUE(WaitFor([&] { return marked(white, true) > 10; })) << "the live window is marked";
    auto* close = dlg->findChild<QPushButton*>(QStringLiteral("m_btnClose"));
    ASSERT_NE(nullptr, close);
    close->click();
    EXPECT_EQ(0, Record(0).nInstantSession);
    EXPECT_TRUE(WaitFor([&] { return marked(white, true) == 0; })) << "the mark goes with the pop-up";

    // The grid's own file: mode "1", the first start time.
    ASSERT_EQ(0, grid->SwitchLocalRecord(0));
    ASSERT_EQ(QStringLiteral("1"), Record(0).strRecordMode);
    const WndMarkState& drawn = LiveViewProbe::Marks(*module, 0);
    EXPECT_TRUE(WaitFor([&] { return drawn.recordMode == QLatin1String("1") && marked(red, false) > 10; }));
    EXPECT_EQ(Record(0).nRecordStart / 1000, drawn.start1);
    ASSERT_EQ(0, grid->SwitchLocalRecord(0));
    EXPECT_TRUE(WaitFor([&] { return !drawn.recording && marked(red, false) == 0; }));

    // The recording component's: mode "2", the second start time.
    static RecordAccessFake records; // outlives the grid, which drops its listener last
    ASSERT_EQ(0, grid->SetRecordComponent(&records));
    ASSERT_EQ(0, grid->SwitchLocalRecord(0));
    ASSERT_EQ(QStringLiteral("2"), Record(0).strRecordMode);
    EXPECT_TRUE(WaitFor([&] { return drawn.recordMode == QLatin1String("2") && marked(red, false) > 10; }));
    EXPECT_EQ(Record(0).nRecordStart2 / 1000, drawn.start2);
    EXPECT_LE(LiveWndMarks::Elapsed(drawn, QDateTime::currentSecsSinceEpoch()), 60) << "counted from its own start";
    ASSERT_EQ(0, grid->SwitchLocalRecord(0));
}

// Instant playback on its own: it needs its grid and the playback component,
// plays nothing without a channel, a span or a renderer, downloads only the
// span of the channel the pop-up plays, tells a missing download component,
// and lets its pop-up go on release.
TEST_F(LiveStreams, InstantPlaybackRefusesWhatItCannotPlayOrDownload)
{
    QWidget parent;
    QRealMonitorWnd bare(&parent);
    {
        LiveInstantPlayback gridless(&parent, nullptr);
        EXPECT_EQ(-1, gridless.SetComponents(&playback, &download));
    }
    LiveInstantPlayback instant(&parent, &bare);
    EXPECT_EQ(-1, instant.SetComponents(nullptr, &download));
    const QString camera = QStringLiteral("7002$1$0$3");
    instant.Play(0, camera, 20, &render, &devices);
    EXPECT_EQ(nullptr, parent.findChild<QInstantPlaybackDlg*>()) << "no playback component";
    ASSERT_EQ(0, instant.SetComponents(&playback, nullptr));
    instant.Play(0, QString(), 20, &render, &devices);
    instant.Play(0, camera, 0, &render, &devices);
    instant.Play(0, camera, -5, &render, &devices);
    instant.Play(0, camera, 20, nullptr, &devices);
    EXPECT_EQ(nullptr, parent.findChild<QInstantPlaybackDlg*>());

    QSignalSpy notices(&instant, &LiveInstantPlayback::sgnNotice);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    instant.Play(0, camera, 20, &render, &devices);
    QInstantPlaybackDlg* dlg = parent.findChild<QInstantPlaybackDlg*>();
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(camera, dlg->ChannelId());
    EXPECT_EQ(20, dlg->End() - dlg->Begin());
    EXPECT_LE(before, dlg->End());
    EXPECT_EQ(0, notices.count());

    instant.Download(QStringLiteral("7001$1$0$3"), dlg->Begin(), dlg->End());
    instant.Download(camera, dlg->End(), dlg->End());
    instant.Download(camera, dlg->End(), dlg->Begin());
    instant.Download(QString(), dlg->Begin(), dlg->End());
    EXPECT_EQ(0, notices.count()) << "another channel or no span: nothing";
    EXPECT_TRUE(dlg->LastDownloadPath().isEmpty());
    instant.Download(camera, dlg->Begin(), dlg->End());
    ASSERT_EQ(1, notices.count());
    EXPECT_EQ(QStringLiteral("Download failed"), notices.at(0).at(0).toString()) << "no download component";
    EXPECT_TRUE(dlg->LastDownloadPath().isEmpty());

    QPointer<QInstantPlaybackDlg> gone(dlg);
    instant.Release();
    EXPECT_TRUE(gone.isNull());
    instant.Play(0, camera, 20, &render, &devices);
    EXPECT_EQ(nullptr, parent.findChild<QInstantPlaybackDlg*>()) << "the components went too";
}

// The favourites bar's "Add to Favourite" with the favourites top item chosen
// adds the camera of the focused window under it; without a camera nothing.
TEST_F(LiveStreams, FavouritesBarAddsTheFocusedWindowsCamera)
{
    QDeviceTreeWnd* fav = module->findChild<QDeviceTreeWnd*>(QStringLiteral("m_pFavTreeWnd"));
    ASSERT_NE(nullptr, fav);
    QDeviceTreeCtrl* ctrl = fav->TreeCtrl();
    TreeModel* model = ctrl->Model();
    model->BeginResetModel();
    auto* top = new TreeItem(ctrl, model->RootItem());
    top->SetTypeMask(NodeTypeMask::Bit(KIND_FAV_ROOT));
    top->SetName(QStringLiteral("Favourite"));
    top->setData(0, QStringLiteral("Favourite"));
    model->RootItem()->appendChild(top);
    model->SetTopItem(top);
    model->EndResetModel();
    fav->SetCurrentItem(top);
    QPushButton* add = fav->FavouriteBar()->Button(QFavouriteBtnWnd::CmdAddChnl);
    ASSERT_NE(nullptr, add);

    // No camera in the focused window: the press adds nothing.
    QSignalSpy pressed(fav, &QDeviceTreeWnd::sgnBtnClicked);
    add->click();
    ASSERT_EQ(1, pressed.count());
    EXPECT_EQ(0, top->childCount());

    QRealMonitorWnd* grid = module->Grid();
    const QString camera = QStringLiteral("7001$1$0$2");
    ASSERT_EQ(0, grid->OpenVideo(camera, 1, 1, 0, 1));
    ASSERT_TRUE(Plays(0));
    RealWndInfo focus;
    ASSERT_EQ(0, grid->GetFocusWndInfo(&focus));
    ASSERT_EQ(camera, focus.strCameraId);
    fav->SetCurrentItem(top);
    add->click();
    ASSERT_EQ(2, pressed.count());
    TreeItem* entry = fav->FindItem(camera.toStdString());
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(top, entry->parent());
    EXPECT_EQ(QStringLiteral("Camera 7001$1$0$2"), entry->GetName());
    EXPECT_TRUE(entry->GetTypeMask().Test(KIND_CHANNEL));
    EXPECT_TRUE(entry->GetTypeMask().Test(KIND_VIDEO_CHANNEL));
    EXPECT_TRUE(entry->GetTypeMask().Test(8)) << "camera type 2";
    EXPECT_EQ(1, entry->GetStatus()) << "its device is online";
}

TEST_F(LiveStreams, InstantPlaybackNeedsTheSwitchAPlayingWindowAndTheComponent)
{
    QRealMonitorWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7002$1$0$1"), 1, 1, 0, 1));
    ASSERT_TRUE(Plays(0));
    EXPECT_EQ(-1, grid->RequestInstantPlayback(0)) << "switch off when the window opened";
    module->SetInstantPlayback(true);
    EXPECT_EQ(-1, grid->RequestInstantPlayback(3)) << "a free window";
    emit grid->sgnInstantPlayback(0, QString(), 15);
    emit grid->sgnInstantPlayback(0, QStringLiteral("7002$1$0$1"), 0);
    EXPECT_EQ(nullptr, module->findChild<QInstantPlaybackDlg*>());
    EXPECT_EQ(-1, LiveInstantPlayback::Of(module)->SetComponents(nullptr, nullptr));
    // A download request for another channel than the pop-up plays is ignored.
    emit grid->sgnInstantPlayback(0, QStringLiteral("7002$1$0$1"), 15);
    auto* popup = module->findChild<QInstantPlaybackDlg*>();
    ASSERT_NE(nullptr, popup);
    emit popup->sgnDownloadRequest(QStringLiteral("7002$1$0$2"), 1, 2);
    EXPECT_TRUE(popup->LastDownloadPath().isEmpty());
    // At logout the pop-up and the components go: a later request opens nothing.
    module->UnInitModule();
    EXPECT_EQ(nullptr, module->findChild<QInstantPlaybackDlg*>());
    emit grid->sgnInstantPlayback(0, QStringLiteral("7002$1$0$1"), 15);
    EXPECT_EQ(nullptr, module->findChild<QInstantPlaybackDlg*>());
    EXPECT_EQ(nullptr, LiveInstantPlayback::Of(grid)) << "only the module's own";
}

// The bar's "Share Video" opens the alarm-sending dialog, whatever plays in
// the focused window; a window's own share offers its video to the users.
TEST_F(LiveStreams, ShareVideoOpensTheAlarmSendingDialogAndAWindowOffersItsVideo)
{
    QRealMonitorWnd* grid = module->Grid();
    auto* button = module->findChild<QPushButton*>(QStringLiteral("pBtnFullShareVideo"));
    ASSERT_NE(nullptr, button);
    std::vector<std::pair<QWidget*, std::string>> offers; // source, shared channels
    QObject::connect(module, &QRealMonitorCtrl::sgnOpenUserNotifyDlg,
                     [&](QWidget* from, Pavo::ShareVideoInfo* records, int count) {
                         std::string ids;
                         for (int i = 0; i < count; ++i)
                             ids += std::string(i ? "," : "") + records[i].channelId;
                         offers.emplace_back(from, ids);
                         delete[] records; // the receiver owns them
                     });
    QSignalSpy received(module, &QRealMonitorCtrl::sgnShowAlarmSendDlg);

    ASSERT_EQ(0, grid->SetFocusWnd(0));
    button->click();
    EXPECT_TRUE(offers.empty());
    ASSERT_EQ(1, received.count());
    EXPECT_EQ(static_cast<QWidget*>(module), received.at(0).at(0).value<QWidget*>());

    ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("7001$1$0$2"), 1, 1, 0, 1));
    ASSERT_TRUE(Plays(0));
    ASSERT_EQ(0, grid->SetFocusWnd(0));
    button->click();
    EXPECT_EQ(2, received.count());
    EXPECT_TRUE(offers.empty()) << "the bar's button shares nothing itself";

    ASSERT_EQ(0, grid->ShareWndVideo(0));
    EXPECT_EQ(2, received.count());
    ASSERT_EQ(1u, offers.size());
    EXPECT_EQ(static_cast<QWidget*>(module), offers[0].first);
    EXPECT_EQ("7001$1$0$2", offers[0].second);
}
