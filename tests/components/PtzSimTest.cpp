// The PTZ component on a real SDK entity logged in to tolva-sim: every camera
// command as the device-management server receives it, a camera held by
// another user, the idle unlock on a hand-driven clock, and presets and
// cruises kept by the simulator.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "../sdk_module/WaitUntil.h"
#include "../sdk_module/CmsFixture.h"
#include "../sdk_module/ManualTimers.h"
#include "../sdk_module/SimProcess.h"
#include "PtzTestKit.h"
#include "components/Ptz/CPtzOperation.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/IPavoPtz.h"
#include "sdk/Src/PavoFuncModules.h"
#include "tests/fakes/DeviceInfoFake.h"

using namespace cmstest;
using ptztest::ManualTime;
using ptztest::Recorder;

namespace {

const char* kCam = "1000001$1$0$2";

// The demo organisation's device 1000001 as far as the take-over notice needs it.
class DemoDeviceInfo : public Wyn::DeviceInfoFake {
public:
    bool IsRight(const char*, int, int) override { return true; }
    int GetUnitCount(const char* dev, int, int* count) override
    {
        *count = 0;
        return std::string(dev) == "1000001" ? 0 : -1;
    }
    int GetChnlCount(const char*, int, int) override { return 4; }
    int GetChnlInfoByIndex(const char* dev, int, int unit, int channel, Wyn::ChannelInfo* out, int) override
    {
        out->strChannelId = std::string(dev) + "$1$" + std::to_string(unit) + "$" + std::to_string(channel);
        out->strName = "Roof East";
        return 0;
    }
};

class PtzSim : public CmsFixture {
protected:
    static void SetUpTestSuite() { Pavo::RegisterFuncModules(); }
    void RegisterMore() override { Pavo::RegisterServerMgrModule(); }
    void SetUp() override
    {
        CmsFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartSimWithDms(sim, timers));
        ptz = new Wyn::CPtzOperation(&time);
        ASSERT_EQ(0, ptz->Init(entity));
        ASSERT_EQ(0, ptz->AddListener(&rec, &id));
        ASSERT_EQ("ok ptz cleared", sim.Command("ptz clear"));
    }
    void TearDown() override
    {
        delete ptz;
        CmsFixture::TearDown();
        sim.Kill();
    }
    // Number of PTZ requests the simulator received.
    int Count()
    {
        const std::string line = sim.Command("ptz");
        const size_t at = line.find("count=");
        return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 6);
    }
    // The request the simulator received after count had been reached, without its serial number.
    std::string Next(int count)
    {
        if (!WaitUntil([&] { return Count() > count; }))
            return "nothing";
        std::string line = sim.Command("ptz get " + std::to_string(count));
        line = line.substr(line.find(' ', 7) + 1);
        return line.substr(0, line.find(" sn="));
    }

    // The first listener line after from that starts with prefix; empty when none comes.
    std::string WaitLine(const std::string& prefix, size_t from)
    {
        std::string got;
        WaitUntil([&] {
            for (const std::string& l : rec.Since(from))
                if (l.compare(0, prefix.size(), prefix) == 0) {
                    got = l;
                    return true;
                }
            return false;
        });
        return got;
    }

    ManualTimers timers;
    SimProcess sim;
    ManualTime time;
    Recorder rec;
    Wyn::CPtzOperation* ptz = nullptr;
    int id = 0;
};

} // namespace

TEST_F(PtzSim, EveryCameraCommandReachesTheDeviceServer)
{
    Wyn::CPtzOperation* p = ptz;
    ASSERT_EQ(0, p->SetStep(kCam, 5));
    const struct {
        std::function<int()> call;
        const char* request;
    } cases[] = {
        {[p] { return p->ControlDirection(kCam, 1, false); }, "cuPtz camera=1000001$2 direct=1 stepX=5 stepY=5 stop=0"},
        {[p] { return p->ControlDirection(kCam, 8, true); }, "cuPtz camera=1000001$2 direct=8 stepX=5 stepY=5 stop=1"},
        {[p] { return p->ChangeZoom(kCam, 0, false); },
         "cuCameraOperation camera=1000001$2 operation=1 type=1 step=5 stop=0"},
        {[p] { return p->ChangeZoom(kCam, 1, true); },
         "cuCameraOperation camera=1000001$2 operation=1 type=2 step=5 stop=1"},
        {[p] { return p->ChangeFocus(kCam, 1, false); },
         "cuCameraOperation camera=1000001$2 operation=2 type=2 step=5 stop=0"},
        {[p] { return p->ChangeAperture(kCam, 0, false); },
         "cuCameraOperation camera=1000001$2 operation=3 type=1 step=5 stop=0"},
        {[p] { return p->PtzSite(kCam, 100, 200, 3, 1); },
         "cuSit camera=1000001$2 pointX=100 pointY=200 pointZ=3 extend=1"},
        {[p] { return p->EnableLight(kCam, true); }, "cuPtz camera=1000001$2 direct=19 stepX=0 stepY=0 stop=0"},
        {[p] { return p->EnableRainBrush(kCam, false); }, "cuPtz camera=1000001$2 direct=20 stepX=0 stepY=0 stop=1"},
        {[p] { return p->EnableInfrared(kCam, true); }, "cuPtz camera=1000001$2 direct=21 stepX=0 stepY=27 stop=0"},
        {[p] { return p->EnableInfrared(kCam, false); }, "cuPtz camera=1000001$2 direct=22 stepX=0 stepY=27 stop=1"},
        {[p] { return p->AutoRotate(kCam, true); }, "cuPtz camera=1000001$2 direct=39 stepX=255 stepY=255 stop=0"},
        {[p] { return p->SetBorder(kCam, 1); }, "cuPtz camera=1000001$2 direct=42 stepX=0 stepY=0 stop=0"},
        {[p] { return p->ControlLineScan(kCam, true); }, "cuPtz camera=1000001$2 direct=43 stepX=0 stepY=0 stop=0"},
        {[p] { return p->RecTrack(kCam, true, 2); }, "cuPtz camera=1000001$2 direct=45 stepX=2 stepY=2 stop=0"},
        {[p] { return p->EnableTrack(kCam, true, 2); }, "cuPtz camera=1000001$2 direct=47 stepX=2 stepY=2 stop=0"},
        {[p] { return p->ControlAssisentPoint(kCam, true, 3); },
         "cuPtz camera=1000001$2 direct=52 stepX=3 stepY=3 stop=0"},
        {[p] { return p->EnablePtzMenu(kCam, true); }, "cuPtz camera=1000001$2 direct=54 stepX=255 stepY=255 stop=0"},
        {[p] { return p->MovePtzMenu(kCam, 2); }, "cuPtz camera=1000001$2 direct=59 stepX=255 stepY=255 stop=0"},
        {[p] { return p->EnableCruise(kCam, true, 1, true); },
         "cuPtz camera=1000001$2 direct=35 stepX=1 stepY=1 stop=0"},
        {[p] { return p->GotoPrePoint(kCam, 2, "Gate"); }, "cuPrePoint camera=1000001$2 type=1 point=2 name=Gate"},
        {[p] { return p->AutoRotate(kCam, false); }, "cuPtz camera=1000001$2 direct=40 stepX=255 stepY=255 stop=0"},
        {[p] { return p->SetBorder(kCam, 0); }, "cuPtz camera=1000001$2 direct=41 stepX=0 stepY=0 stop=0"},
        {[p] { return p->ControlLineScan(kCam, false); }, "cuPtz camera=1000001$2 direct=44 stepX=0 stepY=0 stop=0"},
        {[p] { return p->RecTrack(kCam, false, 2); }, "cuPtz camera=1000001$2 direct=46 stepX=2 stepY=2 stop=0"},
        {[p] { return p->EnableTrack(kCam, false, 2); }, "cuPtz camera=1000001$2 direct=48 stepX=2 stepY=2 stop=0"},
        {[p] { return p->DelTrack(kCam, 4); }, "cuPtz camera=1000001$2 direct=49 stepX=4 stepY=4 stop=0"},
        {[p] { return p->ControlAssisentPoint(kCam, false, 3); },
         "cuPtz camera=1000001$2 direct=53 stepX=3 stepY=3 stop=0"},
        {[p] { return p->EnablePtzMenu(kCam, false); }, "cuPtz camera=1000001$2 direct=55 stepX=255 stepY=255 stop=0"},
        {[p] { return p->OpenPtzMenuItem(kCam); }, "cuPtz camera=1000001$2 direct=56 stepX=255 stepY=255 stop=0"},
        {[p] { return p->CanclePtzMenu(kCam); }, "cuPtz camera=1000001$2 direct=57 stepX=255 stepY=255 stop=0"},
        {[p] { return p->MovePtzMenu(kCam, 1); }, "cuPtz camera=1000001$2 direct=58 stepX=255 stepY=255 stop=0"},
        {[p] { return p->MovePtzMenu(kCam, 3); }, "cuPtz camera=1000001$2 direct=60 stepX=255 stepY=255 stop=0"},
        {[p] { return p->MovePtzMenu(kCam, 4); }, "cuPtz camera=1000001$2 direct=61 stepX=255 stepY=255 stop=0"},
        {[p] { return p->EnableCruise(kCam, false, 1, true); },
         "cuPtz camera=1000001$2 direct=35 stepX=1 stepY=1 stop=1"},
        {[p] { return p->ChangeFocus(kCam, 0, true); },
         "cuCameraOperation camera=1000001$2 operation=2 type=1 step=5 stop=1"},
        {[p] { return p->ChangeAperture(kCam, 1, true); },
         "cuCameraOperation camera=1000001$2 operation=3 type=2 step=5 stop=1"},
        {[p] { return p->QueryAllPrePoint(kCam); }, "cuQueryPoint camera=1000001$2"},
        {[p] { return p->QueryAllCruise(kCam, true); }, "cuLoadCruise camera=1000001$2"},
        {[p] { return p->SetLock(kCam, 1, 1); }, "cuPtzArrange camera=1000001$2 command=1"},
        {[p] { return p->SetLock(kCam, 2, 1); }, "cuPtzArrange camera=1000001$2 command=2"},
    };
    for (const auto& c : cases) {
        const int before = Count();
        EXPECT_GE(c.call(), 0) << c.request;
        EXPECT_EQ(c.request, Next(before));
    }
}

TEST_F(PtzSim, AnotherUsersLockRefusesAndTheIdleLockIsReleased)
{
    EXPECT_EQ("ok ptz hold 1000001$2 bob notified=0", sim.Command("ptz hold " + std::string(kCam) + " bob"));
    size_t from = rec.Size();
    ASSERT_GE(ptz->ControlDirection(kCam, 3, false), 0);
    EXPECT_TRUE(rec.Wait("LockByUser 1001524 bob", from, 10000)) << ::testing::PrintToString(rec.Lines());
    ASSERT_GE(ptz->SetLock(kCam, 1, 1), 0);
    EXPECT_TRUE(rec.Wait("LockResult 1 1000001$1$0$2 bob 1001524", from, 10000));
    EXPECT_FALSE(ptz->IsPtzLocked(kCam));
    ASSERT_GE(ptz->SetPrePoint(kCam, 9, "Mine"), 0);
    EXPECT_TRUE(rec.Wait("Preset 1000001$1$0$2 Mine 9 2 1001524 bob", from, 10000));
    EXPECT_EQ("ok ptz presets 1000001$2 1:Home,2:Gate,3:Fence,4:Yard", sim.Command("ptz presets 1000001$2"));

    // Released by bob, the camera is ours.
    sim.Command("ptz release 1000001$2");
    from = rec.Size();
    ASSERT_GE(ptz->SetLock(kCam, 1, 1), 0);
    ASSERT_TRUE(rec.Wait("LockResult 1 1000001$1$0$2  0", from, 10000));
    EXPECT_TRUE(ptz->IsPtzLocked(kCam));
    EXPECT_NE("ok ptz holder 1000001$2 none", sim.Command("ptz holder 1000001$2"));

    // 30 seconds without PTZ activity on the component's clock: unlocked.
    const int before = Count();
    time.Seconds(29);
    EXPECT_EQ(before, Count());
    time.Second();
    EXPECT_EQ("cuPtzArrange camera=1000001$2 command=2", Next(before));
    EXPECT_TRUE(rec.Wait("AutoUnlock 1000001$1$0$2", from));
    ASSERT_TRUE(rec.Wait("LockResult 2 1000001$1$0$2  0", from, 10000));
    EXPECT_FALSE(ptz->IsPtzLocked(kCam));
    EXPECT_EQ("ok ptz holder 1000001$2 none", sim.Command("ptz holder 1000001$2"));
}

TEST_F(PtzSim, TakingOverAHeldCameraTellsTheHolder)
{
    DemoDeviceInfo info;
    ASSERT_EQ(0, ptz->SetDeviceInfo(&info));
    size_t from = rec.Size();
    ASSERT_GE(ptz->SetLock(kCam, 1, 1), 0);
    ASSERT_TRUE(rec.Wait("LockResult 1 1000001$1$0$2  0", from, 10000));
    EXPECT_EQ("ok ptz hold 1000001$2 carol notified=1", sim.Command("ptz hold 1000001$1$0$2 carol"));
    ASSERT_TRUE(rec.Wait("RightGrabed 1000001$1$0$2 Roof East carol \x01", from, 10000));
    EXPECT_FALSE(ptz->IsPtzLocked(kCam));
}

TEST_F(PtzSim, PresetsAndCruisesLiveOnTheServer)
{
    size_t from = rec.Size();
    ASSERT_GE(ptz->QueryAllPrePoint(kCam), 0);
    ASSERT_TRUE(rec.Wait("QueryPrePointEx 1000001$1$0$2", from, 10000));
    std::vector<Wyn::PtzPrePoint> list;
    ASSERT_EQ(0, ptz->GetPrePointList(kCam, &list));
    ASSERT_EQ(4u, list.size());
    EXPECT_STREQ("Yard", list[3].name);

    // Added, renamed (set again under its number), called and deleted.
    ASSERT_GE(ptz->SetPrePoint(kCam, 7, "Dock"), 0);
    ASSERT_TRUE(rec.Wait("Preset 1000001$1$0$2 Dock 7 2 0 ", from, 10000));
    ASSERT_GE(ptz->SetPrePoint(kCam, 7, "Loading dock"), 0);
    ASSERT_TRUE(rec.Wait("Preset 1000001$1$0$2 Loading dock 7 2 0 ", from, 10000));
    EXPECT_EQ("ok ptz presets 1000001$2 1:Home,2:Gate,3:Fence,4:Yard,7:Loading dock",
              sim.Command("ptz presets 1000001$2"));
    ASSERT_GE(ptz->GotoPrePoint(kCam, 7, "Loading dock"), 0);
    ASSERT_TRUE(rec.Wait("Preset 1000001$1$0$2 Loading dock 7 1 0 ", from, 10000));
    ASSERT_GE(ptz->DelPrePoint(kCam, 7, "Loading dock"), 0);
    ASSERT_TRUE(rec.Wait("Preset 1000001$1$0$2 Loading dock 7 3 0 ", from, 10000));
    EXPECT_EQ("ok ptz presets 1000001$2 1:Home,2:Gate,3:Fence,4:Yard", sim.Command("ptz presets 1000001$2"));
    ASSERT_EQ(0, ptz->GetPrePointList(kCam, &list));
    EXPECT_EQ(5u, list.size()); // appended twice, the first removed
    EXPECT_STREQ("Loading dock", list[4].name);
    // Deleting it again: the server refuses and the list stays.
    from = rec.Size();
    ASSERT_GE(ptz->DelPrePoint(kCam, 7, "Loading dock"), 0);
    const std::string refused = WaitLine("Preset 1000001$1$0$2 Loading dock 7 3 ", from);
    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(std::string::npos, refused.find(" 3 0 ")) << refused;
    ASSERT_EQ(0, ptz->GetPrePointList(kCam, &list));
    EXPECT_EQ(5u, list.size());

    // Cruises: the server's document, a new cruise saved to the device, deleted again.
    ASSERT_GE(ptz->QueryAllCruise(kCam, true), 0);
    ASSERT_TRUE(rec.Wait("QueryCruise", from, 10000));
    std::vector<Wyn::PtzCruise> cruises;
    ASSERT_EQ(0, ptz->GetCruiseList(kCam, &cruises));
    ASSERT_EQ(1u, cruises.size());
    EXPECT_STREQ("Perimeter", cruises[0].name);
    Wyn::PtzCruise night;
    night.id = 2;
    std::strcpy(night.name, "Night");
    night.points = {{0, 3, 20}, {0, 4, 30}};
    from = rec.Size();
    const int saved = ptz->SetCruise(kCam, &night, true);
    ASSERT_GE(saved, 0);
    const std::string answer = WaitLine("CruiseOper 1000001$1$0$2 ", from);
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(" 0", answer.substr(answer.size() - 2)) << answer;
    const std::string doc = sim.Command("ptz cruises 1000001$2");
    EXPECT_NE(std::string::npos, doc.find("<Cruise id=\"2\" name=\"Night\" pointId=\"2\">")) << doc;
    EXPECT_NE(std::string::npos, doc.find("<PrePoint id=\"2\" code=\"4\" stay=\"30\" />")) << doc;
    ASSERT_GE(ptz->QueryAllCruise(kCam, true), 0);
    ASSERT_TRUE(rec.Wait("QueryCruise", from, 10000));
    ASSERT_EQ(0, ptz->GetCruiseList(kCam, &cruises));
    ASSERT_EQ(2u, cruises.size());
    EXPECT_STREQ("Night", cruises[1].name);
    EXPECT_EQ(30, cruises[1].points[1].stay);
    ASSERT_GE(ptz->DelCruise(kCam, 2, true), 0);
    ASSERT_TRUE(WaitUntil([&] { return sim.Command("ptz cruises 1000001$2").find("Night") == std::string::npos; }));
}

TEST_F(PtzSim, OutputsAlarmInputsPositionFocusAndFishEyeReachTheDeviceServer)
{
    const char* input = "1000001$3$0$1";
    int before = Count();
    size_t from = rec.Size();

    // The last position the camera was sent to comes back from the server.
    ASSERT_GE(ptz->PtzSite(kCam, 100, 200, 3, 1), 0);
    EXPECT_EQ("cuSit camera=1000001$2 pointX=100 pointY=200 pointZ=3 extend=1", Next(before));
    before = Count();
    const int asked = ptz->QueryPtzSite(kCam);
    ASSERT_GE(asked, 0);
    EXPECT_EQ("cuOption PTZLocationInfo camera=1000001$2", Next(before));
    EXPECT_EQ("Sit 1000001$1$0$2 100 200 3 " + std::to_string(asked) + " 0", WaitLine("Sit ", from));

    // An alarm input disabled, then asked for: both answers report it disabled.
    before = Count();
    ASSERT_GE(ptz->SetAlarmInEnable(input, false), 0);
    EXPECT_EQ("cuOption AlarmInDisable camera=1000001$1", Next(before));
    EXPECT_EQ("AlarmInEnable 0 1000001$3$0$1 0", WaitLine("AlarmInEnable ", from));
    const std::string first = WaitLine("AlarmInReport ", from);
    EXPECT_EQ(0u, first.find("AlarmInReport 0 1000001$3$0$1 0 ")) << first;
    from = rec.Size();
    before = Count();
    ASSERT_GE(ptz->QueryAlarmInStatus(input), 0);
    EXPECT_EQ("cuOption QueryAlarmInEnableStatus camera=1000001$1", Next(before));
    const std::string second = WaitLine("AlarmInReport ", from);
    EXPECT_EQ(0u, second.find("AlarmInReport 0 1000001$3$0$1 0 ")) << second;

    // Focus set, then read back.
    before = Count();
    ASSERT_GE(ptz->FocusControl(kCam, 0, 1.0f, 0.0f), 0);
    EXPECT_EQ("focuseControl camera=1000001$2 mode=0 zoom=1.000000 focus=0.000000", Next(before));
    before = Count();
    ASSERT_GE(ptz->QueryFocusStatus(kCam), 0);
    EXPECT_EQ("getFocuseControlValue camera=1000001$2", Next(before));
    EXPECT_EQ("Focus 1000001$1$0$2 1 0 0", WaitLine("Focus ", from));

    // Fish-eye setting and command, accepted by the server.
    before = Count();
    ASSERT_GE(ptz->FishEyeSetInfo("1000001", 1, 2, 3), 0);
    EXPECT_EQ("fishEye method=dmsFishEye.SetInfo device=1000001 Channel=1 CalibrateMode=3 MountMode=2", Next(before));
    EXPECT_EQ("FishEyeSet 1 ", WaitLine("FishEyeSet ", from));
    before = Count();
    ASSERT_GE(ptz->FishEyeControl("1000001", 1, 4, 0, 5), 0);
    EXPECT_EQ("fishEye method=dmsFishEye.Control device=1000001 Channel=1 Command=4 WindowId=0 Param1=5", Next(before));
    EXPECT_EQ("FishEyeControl 1 ", WaitLine("FishEyeControl ", from));

    // An alarm output of the encoder switched on by device and number; held by another user, refused.
    auto* sdk = dynamic_cast<Pavo::IPavoPtz*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_PTZ));
    ASSERT_NE(nullptr, sdk);
    before = Count();
    ASSERT_GE(sdk->DeviceCtrlOut("1000001", 7, 1), 0);
    EXPECT_EQ("cuControlOut output=1000001$7 command=1 type=0", Next(before));
    sim.Command("ptz hold 1000001$7 dave");
    before = Count();
    ASSERT_GE(sdk->DeviceCtrlOut("1000001", 7, 0), 0);
    EXPECT_EQ("cuControlOut output=1000001$7 command=2 type=0", Next(before));
    EXPECT_EQ("LockByUser 1001524 null", WaitLine("LockByUser ", from)); // no holder name for outputs
}

TEST_F(PtzSim, DeviceOperationsReachTheDeviceServerAndAnswerTheListener)
{
    const char* dev = "1000001";
    const char* sn = "SN-1";
    Wyn::CPtzOperation* p = ptz;
    const struct {
        std::function<int()> call;
        const char* request;
        const char* answer;
    } cases[] = {
        {[=] { return p->GetDeviceInfo(dev, sn); }, "cuOption DeviceInfo DevId=1000001 SN=SN-1",
         "DeviceInfo 0 1000001 "},
        {[=] { return p->GetDeviceStatusInfo(dev, sn); }, "cuOption DeviceStatusInfo DevId=1000001 SN=SN-1",
         "DeviceStatus 0  2026-12-29T08:00:00 "},
        {[=] { return p->StartManualRecording(dev, sn); }, "cuOption DeviceManuRecord DevId=1000001 SN=SN-1",
         "Device 1 0"},
        {[=] { return p->StopManualRecording(dev, sn); }, "cuOption StopManuRecord DevId=1000001 SN=SN-1",
         "Device 2 0"},
        {[=] { return p->DeviceRecovery(dev, sn); },
         "cuOption DeviceRecovery Channel=0 DevId=1000001 RecoveryType=0 SN=SN-1", "Device 3 0"},
        {[=] { return p->StopRecovery(dev, sn); },
         "cuOption StopRecovery Channel=0 DevId=1000001 RecoveryType=0 SN=SN-1", "Device 4 0"},
        {[=] { return p->DeviceAlarmReset(dev, sn); },
         "cuOption DeviceAlarmReset Channel=0 DevId=1000001 ResetType=0 SN=SN-1", "Device 5 0"},
        {[=] { return p->DeviceReboot(dev, sn); }, "cuOption DeviceReboot DevId=1000001 SN=SN-1", "Device 6 0"},
        // The second id of a clock synchronisation is the time to set; its answer has no handler.
        {[=] { return p->AdjustTime(dev, "2026-12-29T09:00:00"); },
         "cuOption AdjustTime DevId=1000001 Time=2026-12-29T09:00:00", nullptr},
    };
    for (const auto& c : cases) {
        const int before = Count();
        const size_t from = rec.Size();
        EXPECT_GE(c.call(), 0) << c.request;
        EXPECT_EQ(c.request, Next(before));
        if (c.answer) {
            const std::string got = WaitLine(std::string(c.answer).substr(0, 8), from);
            EXPECT_EQ(0u, got.find(c.answer)) << c.request << ": " << got;
        }
    }
    // A device alarm pushed by the server reaches the listener.
    size_t at = rec.Size();
    EXPECT_EQ("ok option-notify sent=1",
              sim.Command("peer dms-01 option-notify DeviceAlarm DevId=1000001 AlarmPriority=1 AlarmMethod=2"));
    EXPECT_EQ("Device 7 0", WaitLine("Device 7 ", at));

    // An unknown device is refused by the SDK and reaches the listener with empty texts.
    const size_t from = rec.Size();
    ASSERT_GE(p->GetDeviceInfo("9999999", sn), 0);
    const std::string refused = WaitLine("DeviceInfo ", from);
    EXPECT_NE(0u, refused.find("DeviceInfo 0 ")) << refused;
    EXPECT_EQ(refused.substr(refused.size() - 2), "  ") << refused;
}
