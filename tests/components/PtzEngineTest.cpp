// The PTZ component on stand-ins of the SDK's PTZ and GB/T 28181 modules and
// a hand-driven clock: what each operation asks of the SDK, how answers
// change the caches and reach the listeners, locks released after 30 idle
// seconds, and cruises run by the client.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PtzFakes.h"
#include "PtzTestKit.h"
#include "components/Ptz/CPtzInstance.h"
#include "components/Ptz/CPtzOperation.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "tests/fakes/DeviceInfoFake.h"

void RegisterPtzComponent();

using namespace ptztest;
using Pavo::PtzPointQueryMsg;

namespace {

const char* kCam = "1000001$1$0$2";

// Rights and channels of an organisation with one device "dev" of two
// encoder units; unit 1 holds channel 3 "Gate Cam" as "dev$1$1$3".
class FakeDeviceInfo : public Wyn::DeviceInfoFake {
public:
    bool IsRight(const char* channel, int right, int unitType) override
    {
        asked = std::string(channel) + " " + std::to_string(right) + " " + std::to_string(unitType);
        return ptzRight;
    }
    int GetUnitCount(const char* dev, int type, int* count) override
    {
        if (std::string(dev) != "dev" || type != 1)
            return -1;
        *count = 1;
        return 0;
    }
    int GetChnlCount(const char* dev, int, int unit) override
    {
        return std::string(dev) == "dev" ? (unit == 1 ? 8 : 2) : 0;
    }
    int GetChnlInfoByIndex(const char* dev, int type, int unit, int channel, Wyn::ChannelInfo* out, int kind) override
    {
        if (std::string(dev) != "dev" || type != 1 || kind != 1 || unit != 1 || channel != 3)
            return -1;
        out->strChannelId = "dev$1$1$3";
        out->strName = "Gate Cam";
        return 0;
    }
    bool ptzRight = true;
    std::string asked;
};

class PtzEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ptz = new Wyn::CPtzOperation(&time);
        ASSERT_EQ(0, ptz->Init(&entity));
        ASSERT_EQ(0, ptz->AddListener(&rec, &id));
    }
    void TearDown() override { delete ptz; }

    // Every answer delivered before has been handled: a preset answer for
    // the camera "flush" comes back through the queue after them.
    void Flush()
    {
        size_t from = rec.Size();
        qbx::DRef<PtzPointQueryMsg> marker = Answer<PtzPointQueryMsg>(Pavo::PAVO_CMD_PTZ_POINT_QUERY, 1);
        std::strcpy(marker->szCameraId, "flush");
        ASSERT_EQ(0, entity.ptz.Deliver(marker.get()));
        ASSERT_TRUE(rec.Wait("QueryPrePointEx flush", from));
    }
    // The listener lines after from, without the flush markers.
    std::vector<std::string> Heard(size_t from)
    {
        std::vector<std::string> out;
        for (const std::string& l : rec.Since(from))
            if (l != "QueryPrePoint" && l != "QueryPrePointEx flush")
                out.push_back(l);
        return out;
    }
    void DeliverLock(const char* camera, int flag, int result, const char* user = "")
    {
        auto a = Answer<Pavo::PtzLockCameraMsg>(Pavo::PAVO_CMD_PTZ_LOCK_CAMERA, result);
        std::strcpy(a->szCameraId, camera);
        std::strcpy(a->szLockUser, user);
        a->nLockCommand = flag;
        ASSERT_EQ(0, entity.ptz.Deliver(a.get()));
    }
    void DeliverPresets(const char* camera, int result, std::vector<std::pair<int, const char*>> presets)
    {
        auto a = Answer<PtzPointQueryMsg>(Pavo::PAVO_CMD_PTZ_POINT_QUERY, result);
        std::strcpy(a->szCameraId, camera);
        a->nPointCount = uint8_t(presets.size());
        for (size_t i = 0; i < presets.size(); ++i) {
            a->stPoints[i].number = uint8_t(presets[i].first);
            std::memcpy(a->stPoints[i].text, "ab", 3);
            std::strcpy(a->stPoints[i].name, presets[i].second);
        }
        ASSERT_EQ(0, entity.ptz.Deliver(a.get()));
    }
    void DeliverPresetOper(const char* camera, int oper, int number, const char* name, int result)
    {
        auto a = Answer<Pavo::PtzPrePointOperMsg>(Pavo::PAVO_CMD_PTZ_PRE_POINT_OPER, result);
        std::strcpy(a->szCameraId, camera);
        a->nOperType = oper;
        a->nPointNumber = number;
        std::strcpy(a->szPointName, name);
        ASSERT_EQ(0, entity.ptz.Deliver(a.get()));
    }
    void DeliverCruises(const char* camera, const std::string& doc, int result = 0)
    {
        auto a = Answer<Pavo::PtzCruiseQueryMsg>(Pavo::PAVO_CMD_PTZ_CRUISE_QUERY, result);
        std::strcpy(a->szCameraId, camera);
        std::memcpy(a->szCruiseXml, doc.data(), std::min(doc.size(), sizeof a->szCruiseXml));
        size_t from = rec.Size();
        ASSERT_EQ(0, entity.ptz.Deliver(a.get()));
        ASSERT_TRUE(rec.Wait("QueryCruise", from));
    }
    std::vector<Wyn::PtzPrePoint> Presets(const char* camera, int* rc = nullptr)
    {
        std::vector<Wyn::PtzPrePoint> out;
        int r = ptz->GetPrePointList(camera, &out);
        if (rc)
            *rc = r;
        return out;
    }
    static std::string Numbers(const std::vector<Wyn::PtzPrePoint>& list)
    {
        std::string out;
        for (const auto& p : list)
            out += (out.empty() ? "" : ",") + std::to_string(p.number) + ":" + p.name;
        return out;
    }

    FakeEntity entity;
    ManualTime time;
    Recorder rec;
    Wyn::CPtzOperation* ptz = nullptr;
    int id = 0;
};

// As read back: the point counter goes on from "pointId" 2 by the two points.
const char* kTwoPointCruiseRead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<CruiseConfig>\n  <Cruise id=\"1\" name=\"Gate\" pointId=\"4\">\n"
    "    <PrePoint id=\"1\" code=\"3\" stay=\"10\" />\n    <PrePoint id=\"2\" code=\"4\" stay=\"15\" />\n"
    "  </Cruise>\n</CruiseConfig>\n";

const char* kTwoPointCruise =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<CruiseConfig>\n  <Cruise id=\"1\" name=\"Gate\" pointId=\"2\">\n"
    "    <PrePoint id=\"1\" code=\"3\" stay=\"10\" />\n    <PrePoint id=\"2\" code=\"4\" stay=\"15\" />\n"
    "  </Cruise>\n</CruiseConfig>\n";

// Contents of the log file since offset from.
std::string LogSince(std::streamoff from)
{
    std::ifstream in(qbx::DPrintLog::instance()->LogPath(), std::ios::binary);
    in.seekg(from);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::streamoff LogSize()
{
    std::ifstream in(qbx::DPrintLog::instance()->LogPath(), std::ios::binary | std::ios::ate);
    return in ? std::streamoff(in.tellg()) : 0;
}

} // namespace

TEST(PtzComponent, InitNeedsEntityAndBothModules)
{
    FakeEntity entity;
    ManualTime time;
    Wyn::CPtzOperation ptz(&time);
    // Before Init nothing reaches the SDK.
    EXPECT_EQ(-1, ptz.ControlDirection(kCam, 1, false));
    EXPECT_EQ(-1, ptz.SetLock(kCam, 1, 1));
    EXPECT_EQ(-1, ptz.GetDeviceInfo("dev", "x"));
    EXPECT_EQ(0, ptz.SetStep(kCam, 3));
    EXPECT_FALSE(ptz.IsPtzLocked(kCam));
    EXPECT_EQ(0u, entity.ptz.Count());

    EXPECT_EQ(-1, ptz.Init(nullptr));
    entity.withGbt = false;
    EXPECT_EQ(-2, ptz.Init(&entity));
    entity.withGbt = true;
    entity.withPtz = false;
    EXPECT_EQ(-2, ptz.Init(&entity));
    entity.withPtz = true;
    EXPECT_EQ(0, ptz.Init(&entity));
    EXPECT_TRUE(entity.ptz.Registered());
    EXPECT_TRUE(entity.gbt.Registered());
    EXPECT_EQ(-1, ptz.SetDeviceInfo(nullptr));
    EXPECT_EQ(-1, ptz.FishEyeSetInfo(nullptr, 1, 2, 3));
    EXPECT_EQ(-1, ptz.FishEyeControl(nullptr, 1, 2, 3, 4));
    EXPECT_EQ(0u, entity.ptz.Count());

    EXPECT_EQ(0, ptz.UnInit());
    EXPECT_FALSE(entity.ptz.Registered());
    EXPECT_FALSE(entity.gbt.Registered());
    EXPECT_EQ(-1, ptz.ControlDirection(kCam, 1, false));
    // Init again after UnInit binds the modules again.
    EXPECT_EQ(0, ptz.Init(&entity));
    EXPECT_GE(ptz.ControlDirection(kCam, 1, false), 0);
    EXPECT_EQ("PtzDirection(1,1000001$1$0$2,3,0,)", entity.ptz.Last());
}

TEST(PtzComponent, HolderCreatesTheFacadeOnce)
{
    Wyn::CPtzInstance holder;
    Wyn::IPtzComponent* a = holder.GetComponent();
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(a, holder.GetComponent());
}

// The hub builds the component through its holder, which owns the facade.
TEST(PtzComponent, TheHubGetsTheFacadeThroughTheHolder)
{
    RegisterPtzComponent();
    EXPECT_EQ(nullptr, Wyn::FindHubComponent(Wyn::HUB_PTZ));
    Wyn::HubHolderCreator creator = Wyn::FindHubComponentHolder(Wyn::HUB_PTZ);
    ASSERT_NE(nullptr, creator);
    std::unique_ptr<Wyn::IHubComponentHolder> holder(creator());
    auto* ptzHolder = dynamic_cast<Wyn::CPtzInstance*>(holder.get());
    ASSERT_NE(nullptr, ptzHolder);
    Wyn::IHubComponent* component = holder->GetHubComponent();
    ASSERT_NE(nullptr, component);
    EXPECT_EQ(component, holder->GetHubComponent());
    Wyn::HubComponents hub;
    hub.item[Wyn::HUB_PTZ] = component;
    EXPECT_EQ(ptzHolder->GetComponent(), hub.get<Wyn::IPtzComponent>(Wyn::HUB_PTZ));
}

TEST_F(PtzEngine, ListenerIdsCountUpAndAreNotReused)
{
    EXPECT_EQ(1, id);
    int again = 55;
    EXPECT_EQ(-1, ptz->AddListener(&rec, &again));
    EXPECT_EQ(55, again);
    EXPECT_EQ(0, ptz->DelListener(1));
    EXPECT_EQ(-1, ptz->DelListener(1));
    EXPECT_EQ(0, ptz->AddListener(&rec, &again));
    EXPECT_EQ(2, again);
}

TEST_F(PtzEngine, CameraCommandsReachTheModule)
{
    struct Case {
        const char* what;
        std::function<int()> call;
        const char* request;
    };
    Wyn::CPtzOperation* p = ptz;
    const Case cases[] = {
        {"up, no step set", [p] { return p->ControlDirection(kCam, 1, false); }, "PtzDirection(1,1000001$1$0$2,1,0,)"},
        {"step 5", [p] { return p->SetStep(kCam, 5), p->ControlDirection(kCam, 8, true); },
         "PtzDirection(8,1000001$1$0$2,5,1,)"},
        {"zoom in", [p] { return p->ChangeZoom(kCam, 0, false); }, "PtzCameraOperation(0,1000001$1$0$2,5,0,)"},
        {"zoom out", [p] { return p->ChangeZoom(kCam, 1, true); }, "PtzCameraOperation(3,1000001$1$0$2,5,1,)"},
        {"focus near", [p] { return p->ChangeFocus(kCam, 0, false); }, "PtzCameraOperation(1,1000001$1$0$2,5,0,)"},
        {"focus far", [p] { return p->ChangeFocus(kCam, 1, false); }, "PtzCameraOperation(4,1000001$1$0$2,5,0,)"},
        {"iris open", [p] { return p->ChangeAperture(kCam, 0, false); }, "PtzCameraOperation(2,1000001$1$0$2,5,0,)"},
        {"iris close", [p] { return p->ChangeAperture(kCam, 1, false); }, "PtzCameraOperation(5,1000001$1$0$2,5,0,)"},
        {"lens direction 2", [p] { return p->ChangeZoom(kCam, 2, false); },
         "PtzCameraOperation(-1,1000001$1$0$2,5,0,)"},
        {"3D position", [p] { return p->PtzSite(kCam, 10, -20, 3, 1); }, "PtzSit(1000001$1$0$2,10,-20,3,1,)"},
        {"position query", [p] { return p->QueryPtzSite(kCam); }, "QueryPtzSitInfo(1000001$1$0$2)"},
        {"light on", [p] { return p->EnableLight(kCam, true); }, "EnableLight(1000001$1$0$2,1)"},
        {"light off", [p] { return p->EnableLight(kCam, false); }, "EnableLight(1000001$1$0$2,0)"},
        {"wiper", [p] { return p->EnableRainBrush(kCam, true); }, "EnableRainBrush(1000001$1$0$2,1)"},
        {"infrared", [p] { return p->EnableInfrared(kCam, false); }, "EnableInfrared(1000001$1$0$2,0)"},
        {"track record", [p] { return p->RecTrack(kCam, true, 2); }, "PtzOpenOperation(45,1000001$1$0$2,2)"},
        {"track record off", [p] { return p->RecTrack(kCam, false, 2); }, "PtzOpenOperation(46,1000001$1$0$2,2)"},
        {"track run", [p] { return p->EnableTrack(kCam, true, 3); }, "PtzOpenOperation(47,1000001$1$0$2,3)"},
        {"track stop", [p] { return p->EnableTrack(kCam, false, 3); }, "PtzOpenOperation(48,1000001$1$0$2,3)"},
        {"track delete", [p] { return p->DelTrack(kCam, 4); }, "PtzOpenOperation(49,1000001$1$0$2,4)"},
        {"auto rotate", [p] { return p->AutoRotate(kCam, true); }, "PtzOpenOperation(39,1000001$1$0$2,-1)"},
        {"auto rotate off", [p] { return p->AutoRotate(kCam, false); }, "PtzOpenOperation(40,1000001$1$0$2,-1)"},
        {"left border", [p] { return p->SetBorder(kCam, 0); }, "PtzOpenOperation(41,1000001$1$0$2,0)"},
        {"right border", [p] { return p->SetBorder(kCam, 1); }, "PtzOpenOperation(42,1000001$1$0$2,0)"},
        {"line scan", [p] { return p->ControlLineScan(kCam, true); }, "PtzOpenOperation(43,1000001$1$0$2,0)"},
        {"line scan off", [p] { return p->ControlLineScan(kCam, false); }, "PtzOpenOperation(44,1000001$1$0$2,0)"},
        {"assistant point", [p] { return p->ControlAssisentPoint(kCam, true, 3); },
         "PtzOpenOperation(52,1000001$1$0$2,3)"},
        {"assistant off", [p] { return p->ControlAssisentPoint(kCam, false, 3); },
         "PtzOpenOperation(53,1000001$1$0$2,3)"},
        {"menu", [p] { return p->EnablePtzMenu(kCam, true); }, "PtzOpenOperation(54,1000001$1$0$2,-1)"},
        {"menu off", [p] { return p->EnablePtzMenu(kCam, false); }, "PtzOpenOperation(55,1000001$1$0$2,-1)"},
        {"menu item", [p] { return p->OpenPtzMenuItem(kCam); }, "PtzOpenOperation(56,1000001$1$0$2,-1)"},
        {"menu cancel", [p] { return p->CanclePtzMenu(kCam); }, "PtzOpenOperation(57,1000001$1$0$2,-1)"},
        {"menu up", [p] { return p->MovePtzMenu(kCam, 1); }, "PtzOpenOperation(58,1000001$1$0$2,-1)"},
        {"menu right", [p] { return p->MovePtzMenu(kCam, 4); }, "PtzOpenOperation(61,1000001$1$0$2,-1)"},
        {"output", [p] { return p->PtzCtrlOut(kCam, true); }, "PtzCtrlOut(1000001$1$0$2,1,0,0)"},
        {"alarm input", [p] { return p->SetAlarmInEnable(kCam, true); }, "SetAlarmInEnable(1000001$1$0$2,1)"},
        {"alarm status", [p] { return p->QueryAlarmInStatus(kCam); }, "QueryAlarmInStatus(1000001$1$0$2,0)"},
        {"focus control", [p] { return p->FocusControl(kCam, 2, 1.5f, 0.25f); },
         "FocusControl(1000001$1$0$2,2,0.25,1.5)"},
        {"focus status", [p] { return p->QueryFocusStatus(kCam); }, "QueryFocusStatus(1000001$1$0$2)"},
        {"fisheye set", [p] { return p->FishEyeSetInfo(kCam, 1, 2, 3); }, "FishEyeSetInfo(1000001$1$0$2,1,2,3)"},
        {"fisheye control", [p] { return p->FishEyeControl(kCam, 1, 2, 3, 4); },
         "FishEyeControl(1000001$1$0$2,1,2,3,4)"},
        {"cruise on device", [p] { return p->EnableCruise(kCam, true, 2, true); }, "EnableCruise(1000001$1$0$2,2,0)"},
        {"cruise on device off", [p] { return p->EnableCruise(kCam, false, 2, true); },
         "EnableCruise(1000001$1$0$2,2,1)"},
    };
    for (const Case& c : cases) {
        const size_t before = entity.ptz.Count();
        EXPECT_GE(c.call(), 0) << c.what;
        EXPECT_EQ(before + 1, entity.ptz.Count()) << c.what;
        EXPECT_EQ(c.request, entity.ptz.Last()) << c.what;
    }
    // Values no table defines are refused without a request.
    const size_t before = entity.ptz.Count();
    EXPECT_EQ(-1, ptz->MovePtzMenu(kCam, 5));
    EXPECT_EQ(-1, ptz->SetBorder(kCam, 2));
    EXPECT_EQ(before, entity.ptz.Count());
    // A refusal of the module is passed through.
    entity.ptz.SetResult(-9);
    EXPECT_EQ(-9, ptz->ControlDirection(kCam, 1, false));
}

TEST_F(PtzEngine, RightIsAskedOfTheDeviceInformation)
{
    EXPECT_EQ(-1, ptz->HasPtzRight(kCam));
    FakeDeviceInfo info;
    ASSERT_EQ(0, ptz->SetDeviceInfo(&info));
    EXPECT_EQ(1, ptz->HasPtzRight(kCam));
    EXPECT_EQ("1000001$1$0$2 8 1", info.asked);
    info.ptzRight = false;
    EXPECT_EQ(-1, ptz->HasPtzRight(kCam));
}

TEST_F(PtzEngine, IdleLockIsReleasedAfterThirtySeconds)
{
    EXPECT_EQ(0, time.Period());
    ASSERT_GE(ptz->SetLock(kCam, 1, 1), 0);
    EXPECT_EQ("PtzLockCamera(1000001$1$0$2,1,1)", entity.ptz.Last());
    EXPECT_EQ(1000, time.Period());
    EXPECT_FALSE(ptz->IsPtzLocked(kCam));
    size_t from = rec.Size();
    DeliverLock(kCam, 1, 0, "me");
    ASSERT_TRUE(rec.Wait("LockResult 1 1000001$1$0$2 me 0", from));
    EXPECT_TRUE(ptz->IsPtzLocked(kCam));

    // Steered every 10 seconds it stays locked.
    entity.ptz.Clear();
    for (int i = 0; i < 6; ++i) {
        time.Seconds(10);
        ASSERT_GE(ptz->ControlDirection(kCam, 1, false), 0);
    }
    EXPECT_EQ(6u, entity.ptz.Count());
    // Left alone: nothing after 29 seconds, the unlock on the thirtieth.
    time.Seconds(29);
    EXPECT_EQ(6u, entity.ptz.Count());
    from = rec.Size();
    time.Second();
    EXPECT_EQ("PtzLockCamera(1000001$1$0$2,2,1)", entity.ptz.Last());
    EXPECT_EQ((std::vector<std::string>{"AutoUnlock 1000001$1$0$2"}), rec.Since(from));
    // Still listed until the unlock is answered, so it is sent again.
    EXPECT_TRUE(ptz->IsPtzLocked(kCam));
    time.Second();
    EXPECT_EQ(8u, entity.ptz.Count());
    from = rec.Size();
    DeliverLock(kCam, 2, 0);
    ASSERT_TRUE(rec.Wait("LockResult 2 1000001$1$0$2  0", from));
    EXPECT_FALSE(ptz->IsPtzLocked(kCam));
    time.Seconds(5);
    EXPECT_EQ(8u, entity.ptz.Count());
}

TEST_F(PtzEngine, ATickInFlightAtUnInitStillFindsTheModule)
{
    ASSERT_GE(ptz->SetLock(kCam, 1, 1), 0);
    const size_t from = rec.Size();
    DeliverLock(kCam, 1, 0, "me");
    ASSERT_TRUE(rec.Wait("LockResult 1 1000001$1$0$2 me 0", from));
    time.Seconds(29);
    entity.ptz.Clear();
    // The thirtieth second's tick runs while UnInit ends the timer.
    time.beforeDestroy = [this] { time.Second(); };
    ASSERT_EQ(0, ptz->UnInit());
    time.beforeDestroy = nullptr;
    EXPECT_EQ("PtzLockCamera(1000001$1$0$2,2,1)", entity.ptz.Last());
}

TEST_F(PtzEngine, TwoIdleCamerasAreReleasedOnSuccessiveTicks)
{
    const char* other = "1000001$1$0$3";
    ASSERT_GE(ptz->SetLock(kCam, 1, 1), 0);
    DeliverLock(kCam, 1, 0);
    DeliverLock(other, 1, 0);
    Flush();
    ASSERT_TRUE(ptz->IsPtzLocked(other));
    entity.ptz.Clear();
    time.Seconds(29);
    EXPECT_EQ(0u, entity.ptz.Count());
    time.Second();
    EXPECT_EQ((std::vector<std::string>{"PtzLockCamera(1000001$1$0$2,2,1)"}), entity.ptz.Calls());
    DeliverLock(kCam, 2, 0);
    Flush();
    time.Second();
    EXPECT_EQ("PtzLockCamera(1000001$1$0$3,2,1)", entity.ptz.Last());
}

TEST_F(PtzEngine, LockAnswersKeepTheList)
{
    const std::string longId(40, 'c');
    DeliverLock(kCam, 1, 0);
    DeliverLock(longId.c_str(), 1, 0);
    // An unlock that failed keeps the entry; a lock that failed removes it.
    DeliverLock(kCam, 2, 1001524, "bob");
    Flush();
    EXPECT_TRUE(ptz->IsPtzLocked(kCam));
    DeliverLock(kCam, 1, 1001524, "bob");
    Flush();
    EXPECT_FALSE(ptz->IsPtzLocked(kCam));
    // A 40-character id is kept by its first 31 characters.
    EXPECT_FALSE(ptz->IsPtzLocked(longId.c_str()));
    EXPECT_TRUE(ptz->IsPtzLocked(longId.substr(0, 31).c_str()));
    // Before any listener, answers still change the list.
    ASSERT_EQ(0, ptz->DelListener(id));
    DeliverLock(kCam, 1, 0);
    ASSERT_EQ(0, ptz->AddListener(&rec, &id));
    Flush();
    EXPECT_TRUE(ptz->IsPtzLocked(kCam));
}

TEST_F(PtzEngine, CommandsRefusedForAnotherUsersLock)
{
    size_t from = rec.Size();
    auto dir = Answer<Pavo::PtzDirectionMsg>(Pavo::PAVO_CMD_PTZ_DIRECTION, 1001524);
    std::strcpy(dir->szLockUser, "bob");
    entity.ptz.Deliver(dir.get());
    auto lens = Answer<Pavo::PtzCameraOperationMsg>(Pavo::PAVO_CMD_PTZ_CAMERA_OPERATION, 5);
    entity.ptz.Deliver(lens.get());
    auto out = Answer<Pavo::PtzCtrlOutMsg>(Pavo::PAVO_CMD_PTZ_CTRL_OUT, 1001524);
    entity.ptz.Deliver(out.get());
    auto save = Answer<Pavo::PtzSaveCruiseMsg>(Pavo::PAVO_CMD_PTZ_SAVE_CRUISE_MODE, 1001524);
    std::strcpy(save->szCameraId, kCam);
    entity.ptz.Deliver(save.get());
    // An answer no handler takes is consumed.
    auto other = Answer<Pavo::PtzStatusQueryMsg>(Pavo::PAVO_CMD_PTZ_STATUS_QUERY, 0);
    entity.ptz.Deliver(other.get());
    Flush();
    EXPECT_EQ((std::vector<std::string>{"LockByUser 1001524 bob", "LockByUser 1001524 null", "LockByUser 1001524 null",
                                        "CruiseOper 1000001$1$0$2 0 1001524"}),
              Heard(from));
}

TEST_F(PtzEngine, TakeOverNoticeNamesTheChannel)
{
    auto notice = [&](int type, int result, int channel) {
        auto n = Answer<Pavo::PtzNotifyMsg>(Pavo::PAVO_CMD_PTZ_NOTIFY, result);
        n->nKind = 2;
        n->nMsgType = type;
        std::strcpy(n->szDeviceId, "dev");
        n->nChannelNo = channel;
        std::strcpy(n->szClientName, "bob");
        n->nLevel = '3';
        entity.ptz.Deliver(n.get());
    };
    DeliverLock("dev$1$1$3", 1, 0);
    Flush();
    size_t from = rec.Size();
    notice(1, 0, 3); // without device information: nothing
    Flush();
    FakeDeviceInfo info;
    ASSERT_EQ(0, ptz->SetDeviceInfo(&info));
    notice(2, 0, 3);
    notice(1, 7, 3);
    notice(1, 0, 9); // a channel the organisation does not know
    Flush();
    EXPECT_TRUE(Heard(from).empty());
    EXPECT_TRUE(ptz->IsPtzLocked("dev$1$1$3"));
    notice(1, 0, 3);
    ASSERT_TRUE(rec.Wait("RightGrabed dev$1$1$3 Gate Cam bob 3", from));
    EXPECT_FALSE(ptz->IsPtzLocked("dev$1$1$3"));
}

TEST_F(PtzEngine, PresetCacheFollowsTheAnswers)
{
    int rc = 0;
    std::vector<Wyn::PtzPrePoint> untouched(2);
    EXPECT_EQ(-1, ptz->GetPrePointList(kCam, &untouched));
    EXPECT_EQ(2u, untouched.size());

    ASSERT_GE(ptz->QueryAllPrePoint(kCam), 0);
    EXPECT_EQ("QueryPrePoint(1000001$1$0$2)", entity.ptz.Last());
    size_t from = rec.Size();
    DeliverPresets(kCam, 0, {{1, "Home"}, {2, "Gate"}, {7, "Yard"}});
    ASSERT_TRUE(rec.Wait("QueryPrePointEx 1000001$1$0$2", from));
    EXPECT_EQ(ptz, rec.component);
    std::vector<Wyn::PtzPrePoint> list = Presets(kCam, &rc);
    EXPECT_EQ(0, rc);
    EXPECT_EQ("1:Home,2:Gate,7:Yard", Numbers(list));
    EXPECT_EQ(0, std::memcmp(list[0].flag, "ab", 3));

    // A new query empties the list at once.
    ASSERT_GE(ptz->QueryAllPrePoint(kCam), 0);
    EXPECT_EQ("", Numbers(Presets(kCam, &rc)));
    EXPECT_EQ(0, rc);
    DeliverPresets(kCam, 0, {{1, "Home"}});
    // A failed answer leaves the list and still reaches the listener.
    DeliverPresets(kCam, 3, {{9, "Nine"}});
    Flush();
    EXPECT_EQ("1:Home", Numbers(Presets(kCam)));

    // Set, set again, delete: two entries of 3, then the first one goes.
    ASSERT_GE(ptz->SetPrePoint(kCam, 3, "Fence"), 0);
    EXPECT_EQ("PrePointOperation(2,1000001$1$0$2,3,Fence)", entity.ptz.Last());
    EXPECT_EQ("1:Home", Numbers(Presets(kCam)));
    DeliverPresetOper(kCam, 2, 3, "Fence", 0);
    DeliverPresetOper(kCam, 2, 3, "Fence two", 0);
    DeliverPresetOper(kCam, 2, 4, "Refused", 1001524);
    Flush();
    EXPECT_EQ("1:Home,3:Fence,3:Fence two", Numbers(Presets(kCam)));
    ASSERT_GE(ptz->DelPrePoint(kCam, 3, "Fence"), 0);
    EXPECT_EQ("PrePointOperation(3,1000001$1$0$2,3,Fence)", entity.ptz.Last());
    from = rec.Size();
    DeliverPresetOper(kCam, 3, 3, "Fence", 0);
    ASSERT_TRUE(rec.Wait("Preset 1000001$1$0$2 Fence 3 3 0 ", from));
    EXPECT_EQ("1:Home,3:Fence two", Numbers(Presets(kCam)));
    ASSERT_GE(ptz->GotoPrePoint(kCam, 1, "Home"), 0);
    EXPECT_EQ("PrePointOperation(1,1000001$1$0$2,1,Home)", entity.ptz.Last());

    // Count 0 with success gives an existing, empty list.
    DeliverPresets("1000001$1$0$4", 0, {});
    Flush();
    EXPECT_EQ("", Numbers(Presets("1000001$1$0$4", &rc)));
    EXPECT_EQ(0, rc);
}

TEST_F(PtzEngine, BadPresetInputIsRefused)
{
    qbx::DPrintLog::instance()->SetLevel(qbx::LOG_TRACE);
    const std::streamoff mark = LogSize();
    const size_t before = entity.ptz.Count();
    for (int number : {0, -1, 256, 1000})
        EXPECT_EQ(-1, ptz->SetPrePoint(kCam, number, "x")) << number;
    EXPECT_EQ(-1, ptz->GotoPrePoint(kCam, 300, "x"));
    EXPECT_EQ(before, entity.ptz.Count());
    // A delete answered for a camera that has no list changes nothing.
    size_t from = rec.Size();
    DeliverPresetOper("not-bound", 3, 5, "x", 0);
    ASSERT_TRUE(rec.Wait("Preset not-bound x 5 3 0 ", from));
    EXPECT_EQ(-1, ptz->GetPrePointList("not-bound", nullptr));
    std::vector<Wyn::PtzPrePoint> none;
    EXPECT_EQ(-1, ptz->GetPrePointList("not-bound", &none));
    const std::string log = LogSince(mark);
    EXPECT_NE(std::string::npos, log.find("preset number 256 of camera 1000001$1$0$2 is outside 1 to 255")) << log;
    EXPECT_NE(std::string::npos, log.find("camera not-bound has no preset list")) << log;
}

TEST_F(PtzEngine, CruiseQueryBuildsTheListAndBadDocumentsAreRefused)
{
    std::vector<Wyn::PtzCruise> list(1);
    EXPECT_EQ(-1, ptz->GetCruiseList(kCam, &list));
    EXPECT_EQ(1u, list.size());
    ASSERT_GE(ptz->QueryAllCruise(kCam, true), 0);
    EXPECT_EQ("QueryCruise(1000001$1$0$2,0)", entity.ptz.Last());
    ASSERT_GE(ptz->QueryAllCruise(kCam, false), 0);
    EXPECT_EQ("QueryCruise(1000001$1$0$2,-1)", entity.ptz.Last());

    DeliverCruises(kCam, kTwoPointCruise);
    ASSERT_EQ(0, ptz->GetCruiseList(kCam, &list));
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(1, list[0].id);
    EXPECT_STREQ("Gate", list[0].name);
    ASSERT_EQ(2u, list[0].points.size());
    EXPECT_EQ(2, list[0].points[1].id);
    EXPECT_EQ(4, list[0].points[1].code);
    EXPECT_EQ(15, list[0].points[1].stay);

    const std::streamoff mark = LogSize();
    DeliverCruises(kCam, "<CruiseConfig><Cruise id=\"1\"");
    ASSERT_EQ(0, ptz->GetCruiseList(kCam, &list));
    EXPECT_TRUE(list.empty());
    EXPECT_NE(std::string::npos, LogSince(mark).find("the cruise document of camera 1000001$1$0$2 was refused (-101)"));
}

TEST_F(PtzEngine, SetCruiseSavesTheWholeDocumentAndUndoesAFailedSave)
{
    DeliverCruises(kCam, kTwoPointCruise);
    Wyn::PtzCruise c;
    c.id = 5;
    std::strcpy(c.name, "B&W");
    c.points = {{0, 7, 5}, {0, 8, 6}};
    ASSERT_GE(ptz->SetCruise(kCam, &c, true), 0);
    const std::string doc = std::string(kTwoPointCruiseRead).substr(0, std::strlen(kTwoPointCruiseRead) - 16) +
                            "  <Cruise id=\"5\" name=\"B&amp;W\" pointId=\"2\">\n"
                            "    <PrePoint id=\"1\" code=\"7\" stay=\"5\" />\n"
                            "    <PrePoint id=\"2\" code=\"8\" stay=\"6\" />\n  </Cruise>\n</CruiseConfig>\n";
    EXPECT_EQ("SaveCruiseToDevice(1000001$1$0$2," + doc + "," + std::to_string(doc.size()) + ")", entity.ptz.Last());
    ASSERT_GE(ptz->SetCruise(kCam, &c, false), 0);
    EXPECT_EQ(0u, entity.ptz.Last().find("SaveCruise(1000001$1$0$2,"));

    // Replacing cruise 1 with a save that fails puts the old one back.
    Wyn::PtzCruise replaced;
    replaced.id = 1;
    std::strcpy(replaced.name, "New");
    entity.ptz.SetResult(-4);
    EXPECT_EQ(-4, ptz->SetCruise(kCam, &replaced, true));
    entity.ptz.SetResult(0);
    EXPECT_EQ(0, ptz->EnableCruise(kCam, true, 1, false));
    EXPECT_EQ("PrePointOperation(1,1000001$1$0$2,3,null)", entity.ptz.Last());
    EXPECT_EQ(0, ptz->EnableCruise(kCam, false, 1, false));
    EXPECT_EQ(-1, ptz->SetCruise(nullptr, &c, true));
    EXPECT_EQ(-1, ptz->SetCruise(kCam, nullptr, true));
    // The cached list changes only with the next query answer.
    std::vector<Wyn::PtzCruise> list;
    ASSERT_EQ(0, ptz->GetCruiseList(kCam, &list));
    EXPECT_EQ(1u, list.size());

    ASSERT_GE(ptz->DelCruise(kCam, 5, true), 0);
    EXPECT_EQ("SaveCruiseToDevice(1000001$1$0$2," + std::string(kTwoPointCruiseRead) + "," +
                  std::to_string(std::strlen(kTwoPointCruiseRead)) + ")",
              entity.ptz.Last());
    EXPECT_EQ(-1, ptz->DelCruise("1000001$1$0$9", 5, true));
}

TEST_F(PtzEngine, CruiseSaveAnswersReachTheListeners)
{
    for (int cmd : {Pavo::PAVO_CMD_PTZ_SAVE_CRUISE, Pavo::PAVO_CMD_PTZ_SAVE_CRUISE_MODE}) {
        entity.ptz.Clear();
        auto a = Answer<Pavo::PtzSaveCruiseMsg>(cmd, 0);
        std::strcpy(a->szCameraId, kCam);
        a->cruiseXml.Set("<x/>", 4);
        size_t from = rec.Size();
        entity.ptz.Deliver(a.get());
        ASSERT_TRUE(rec.Wait("CruiseOper 1000001$1$0$2 4 0", from)) << cmd;
        // The central server's save is followed by a new query.
        EXPECT_EQ(cmd == Pavo::PAVO_CMD_PTZ_SAVE_CRUISE ? std::vector<std::string>{"QueryCruise(1000001$1$0$2,-1)"}
                                                        : std::vector<std::string>{},
                  entity.ptz.Calls());
    }
}

TEST_F(PtzEngine, ClientRunCruiseVisitsItsPointsInTurn)
{
    DeliverCruises(
        kCam, "<CruiseConfig><Cruise id=\"3\" name=\"Tour\" pointId=\"0\"><PrePoint id=\"1\" code=\"11\" stay=\"5\"/>"
              "<PrePoint id=\"2\" code=\"12\" stay=\"10\"/><PrePoint id=\"3\" code=\"13\" stay=\"5\"/></Cruise>"
              "<Cruise id=\"4\" name=\"Empty\" pointId=\"0\"/></CruiseConfig>");
    int running = 0;
    EXPECT_FALSE(ptz->GetRunningCruise(kCam, &running));
    EXPECT_FALSE(ptz->GetRunningCruise(nullptr, &running));
    EXPECT_EQ(-1, ptz->EnableCruise(kCam, true, 9, false));
    entity.ptz.Clear();
    ASSERT_EQ(0, ptz->EnableCruise(kCam, true, 3, false));
    EXPECT_EQ(1000, time.Period());
    EXPECT_TRUE(ptz->GetRunningCruise(kCam, &running));
    EXPECT_EQ(3, running);
    EXPECT_EQ(-1, ptz->EnableCruise(kCam, true, 3, false));
    // Changing or deleting a cruise of a camera that runs one is refused.
    Wyn::PtzCruise c;
    c.id = 3;
    EXPECT_EQ(-2, ptz->SetCruise(kCam, &c, true));
    EXPECT_EQ(-2, ptz->DelCruise(kCam, 3, true));

    // Ticks after which each preset is called: 11 at once, then 12 after 5,
    // 13 after 15, 11 again after 20 and 12 after 25.
    auto presetOf = [](const std::string& call) {
        const std::string cam = std::string(",") + kCam + ",";
        const size_t at = call.find(cam) + cam.size();
        return call.substr(at, call.find(',', at) - at);
    };
    std::vector<std::string> seen;
    for (int tick = 0; tick <= 25; ++tick) {
        if (tick > 0)
            time.Second();
        for (const std::string& call : entity.ptz.Calls())
            seen.push_back(std::to_string(tick) + ":" + presetOf(call));
        entity.ptz.Clear();
    }
    EXPECT_EQ((std::vector<std::string>{"0:11", "5:12", "15:13", "20:11", "25:12"}), seen);
    EXPECT_EQ(0, ptz->EnableCruise(kCam, false, 3, false));
    EXPECT_EQ(-1, ptz->EnableCruise(kCam, false, 3, false));
    EXPECT_FALSE(ptz->GetRunningCruise(kCam, &running));
    // A cruise without points runs and moves nothing.
    entity.ptz.Clear();
    ASSERT_EQ(0, ptz->EnableCruise(kCam, true, 4, false));
    time.Seconds(3);
    EXPECT_EQ(0u, entity.ptz.Count());
}

TEST_F(PtzEngine, DeviceOperationsAndTheirAnswers)
{
    Recorder second;
    int secondId = 0;
    ASSERT_EQ(0, ptz->AddListener(&second, &secondId));
    struct Case {
        std::function<int()> call;
        const char* request;
    };
    Wyn::CPtzOperation* p = ptz;
    const Case cases[] = {
        {[p] { return p->AdjustTime("dev", "2"); }, "AdjustTime(dev,2)"},
        {[p] { return p->GetDeviceStatusInfo("dev", "2"); }, "GetDeviceStatusInfo(dev,2)"},
        {[p] { return p->GetDeviceInfo("dev", "2"); }, "GetDeviceInfo(dev,2)"},
        {[p] { return p->StartManualRecording("dev", "2"); }, "StartManualRecord(dev,2)"},
        {[p] { return p->StopManualRecording("dev", "2"); }, "StopManualRecord(dev,2)"},
        {[p] { return p->DeviceRecovery("dev", "2"); }, "DeviceRecovery(dev,2,0,0)"},
        {[p] { return p->StopRecovery("dev", "2"); }, "StopRecovery(dev,2,0,0)"},
        {[p] { return p->DeviceAlarmReset("dev", "2"); }, "DeviceAlarmReset(dev,2,0,0)"},
        {[p] { return p->DeviceReboot("dev", "2"); }, "DeviceReboot(dev,2)"},
    };
    for (const Case& c : cases) {
        EXPECT_GE(c.call(), 0) << c.request;
        EXPECT_EQ(c.request, entity.gbt.Last());
    }

    size_t from = rec.Size();
    auto info = Answer<Pavo::GetDeviceInfoExMsg>(Pavo::PAVO_CMD_GET_DEVICE_INFO_EX, 0);
    std::strcpy(info->szDevId, "dev");
    std::strcpy(info->szRecord, "ON");
    entity.gbt.Deliver(info.get());
    auto failed = Answer<Pavo::GetDeviceInfoExMsg>(Pavo::PAVO_CMD_GET_DEVICE_INFO_EX, 1001400);
    std::strcpy(failed->szDevId, "dev");
    entity.gbt.Deliver(failed.get());
    auto status = Answer<Pavo::GetDeviceStatusInfoExMsg>(Pavo::PAVO_CMD_GET_DEVICE_STATUS_INFO_EX, 0);
    std::strcpy(status->szFirstStatus, "OK");
    std::strcpy(status->szDeviceTime, "2026-12-29T03:00:00");
    std::strcpy(status->szAlarmStatus2, "OFF");
    entity.gbt.Deliver(status.get());
    const int ops[] = {Pavo::PAVO_CMD_START_MANUAL_RECORD, Pavo::PAVO_CMD_STOP_MANUAL_RECORD,
                       Pavo::PAVO_CMD_DEVICE_RECOVERY,     Pavo::PAVO_CMD_STOP_RECOVERY,
                       Pavo::PAVO_CMD_DEVICE_ALARM_RESET,  Pavo::PAVO_CMD_DEVICE_REBOOT};
    for (int i = 0; i < 6; ++i) {
        auto a = Answer<Pavo::DeviceRebootMsg>(ops[i], i);
        entity.gbt.Deliver(a.get());
    }
    auto alarm = Answer<Pavo::GbtDeviceAlarmNotifyMsg>(Pavo::PAVO_CMD_GBT_DEVICE_ALARM_NOTIFY, 9);
    entity.gbt.Deliver(alarm.get());
    auto time1102 = Answer<Pavo::AdjustTimeMsg>(Pavo::PAVO_CMD_ADJUST_TIME, 0);
    entity.gbt.Deliver(time1102.get());
    Flush();
    EXPECT_EQ((std::vector<std::string>{"DeviceInfo 0 dev ON", "DeviceInfo 1001400  ",
                                        "DeviceStatus 0 OK 2026-12-29T03:00:00 OFF", "Device 1 0", "Device 2 1",
                                        "Device 3 2", "Device 4 3", "Device 5 4", "Device 6 5", "Device 7 9"}),
              Heard(from));
    // Both listeners got the same records.
    ASSERT_EQ(2u, second.infos.size());
    EXPECT_EQ(rec.infos, second.infos);
    EXPECT_EQ(rec.statuses, second.statuses);

    entity.withGbt = false;
    Wyn::CPtzOperation lonely(&time);
    EXPECT_EQ(-2, lonely.Init(&entity));
    EXPECT_EQ(-1, lonely.GetDeviceInfo("dev", "2"));
}

TEST_F(PtzEngine, PositionFocusAlarmInputAndFisheyeAnswers)
{
    size_t from = rec.Size();
    auto sit = Answer<Pavo::QueryPtzSitInfoMsg>(Pavo::PAVO_CMD_QUERY_PTZ_SIT_INFO, 0);
    std::strcpy(sit->szCameraId, kCam);
    sit->nPointX = 10;
    sit->nPointY = 20;
    sit->nZoom = 3;
    sit->nSequence = 44;
    entity.ptz.Deliver(sit.get());
    auto focus = Answer<Pavo::QueryFocusControlStatue>(Pavo::PAVO_CMD_QUERY_FOCUS_CONTROL_STATUE, 0);
    std::strcpy(focus->szCameraId, kCam);
    focus->fZoom = 4;
    focus->fFocus = 2;
    focus->nStatue = 1;
    entity.ptz.Deliver(focus.get());
    auto noFocus = Answer<Pavo::QueryFocusControlStatue>(Pavo::PAVO_CMD_QUERY_FOCUS_CONTROL_STATUE, 1001523);
    entity.ptz.Deliver(noFocus.get());
    auto enable = Answer<Pavo::AlarmInEnableMsg>(Pavo::PAVO_CMD_ALARM_IN_ENABLE, 0);
    std::strcpy(enable->szCameraId, kCam);
    enable->bEnable = 1;
    entity.ptz.Deliver(enable.get());
    auto report = Answer<Pavo::AlarmInReportMsg>(Pavo::PAVO_CMD_ALARM_IN_REPORT, 0);
    std::strcpy(report->szChannelId, kCam);
    report->bEnabled = 1;
    report->nSequence = 8;
    entity.ptz.Deliver(report.get());
    auto fishFail = Answer<Pavo::FishEyeSetInfoMsg>(Pavo::PAVO_CMD_FISH_EYE_SET_INFO, 0);
    fishFail->responseJson["result"] = false;
    fishFail->responseJson["params"]["error"] = "no lens";
    entity.ptz.Deliver(fishFail.get());
    auto fishOk = Answer<Pavo::FishEyeControlMsg>(Pavo::PAVO_CMD_FISH_EYE_CONTROL, 0);
    fishOk->responseJson["result"] = true;
    fishOk->responseJson["params"]["error"] = "ignored";
    entity.ptz.Deliver(fishOk.get());
    // Answers of another shape than asked for: failures without a text, never a throw.
    const char* const odd[] = {R"({"result":"text"})",
                               R"([true])",
                               R"({"result":false,"params":"no lens"})",
                               R"({"result":false,"params":{"error":7}})",
                               R"({"result":{"ok":true}})",
                               "null"};
    std::vector<qbx::DRef<Pavo::FishEyeControlMsg>> odds;
    for (const char* json : odd) {
        odds.push_back(Answer<Pavo::FishEyeControlMsg>(Pavo::PAVO_CMD_FISH_EYE_CONTROL, 0));
        ASSERT_TRUE(Json::Reader().parse(json, odds.back()->responseJson)) << json;
        entity.ptz.Deliver(odds.back().get());
    }
    Flush();
    std::vector<std::string> expected{
        "Sit 1000001$1$0$2 10 20 3 44 0",    "Focus 1000001$1$0$2 4 2 1", "AlarmInEnable 0 1000001$1$0$2 1",
        "AlarmInReport 0 1000001$1$0$2 1 8", "FishEyeSet 0 no lens",      "FishEyeControl 1 "};
    expected.insert(expected.end(), std::size(odd), "FishEyeControl 0 ");
    EXPECT_EQ(expected, Heard(from));
}

namespace {

// Holds the engine's thread in its first preset callback until let go.
class Blocking : public Recorder {
public:
    int OnQueryPrePoint(Wyn::IPtzComponent* p) override
    {
        std::unique_lock<std::mutex> l(m_mutex);
        ++calls;
        m_entered.notify_all();
        m_go.wait(l, [&] { return released || calls > 1; });
        l.unlock();
        return Recorder::OnQueryPrePoint(p);
    }
    void WaitEntered()
    {
        std::unique_lock<std::mutex> l(m_mutex);
        m_entered.wait(l, [&] { return calls > 0; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        released = true;
        m_go.notify_all();
    }
    int Calls()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return calls;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_entered, m_go;
    int calls = 0;
    bool released = false;
};

} // namespace

TEST_F(PtzEngine, AtMost1024AnswersWait)
{
    Blocking slow;
    int slowId = 0;
    ASSERT_EQ(0, ptz->DelListener(id));
    ASSERT_EQ(0, ptz->AddListener(&slow, &slowId));
    auto answer = Answer<PtzPointQueryMsg>(Pavo::PAVO_CMD_PTZ_POINT_QUERY, 1);
    ASSERT_EQ(0, entity.ptz.Deliver(answer.get()));
    slow.WaitEntered();
    // The thread is held: 1024 answers wait, the rest are dropped.
    for (int i = 0; i < 1100; ++i)
        entity.ptz.Deliver(answer.get());
    slow.Release();
    // Once the waiting ones are handled there is room again.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (slow.Calls() < 1 + 1024 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto last = Answer<PtzPointQueryMsg>(Pavo::PAVO_CMD_PTZ_POINT_QUERY, 1);
    std::strcpy(last->szCameraId, "last");
    ASSERT_EQ(0, entity.ptz.Deliver(last.get()));
    ASSERT_TRUE(slow.Wait("QueryPrePointEx last", 0, 10000));
    EXPECT_EQ(1 + 1024 + 1, slow.Calls());
}

TEST_F(PtzEngine, UnInitForgetsTheListenersAndKeepsTheCaches)
{
    DeliverPresets(kCam, 0, {{1, "Home"}});
    DeliverLock(kCam, 1, 0);
    Flush();
    ASSERT_EQ(0, ptz->UnInit());
    EXPECT_EQ(-1, ptz->QueryAllPrePoint(kCam));
    EXPECT_EQ("", Numbers(Presets(kCam))); // emptied all the same
    EXPECT_TRUE(ptz->IsPtzLocked(kCam));
    ASSERT_EQ(0, ptz->Init(&entity));
    const size_t from = rec.Size();
    DeliverPresets(kCam, 0, {{2, "Gate"}});
    Recorder fresh;
    int freshId = 0;
    ASSERT_EQ(0, ptz->AddListener(&fresh, &freshId));
    EXPECT_EQ(2, freshId);
    auto marker = Answer<PtzPointQueryMsg>(Pavo::PAVO_CMD_PTZ_POINT_QUERY, 1);
    std::strcpy(marker->szCameraId, "flush");
    entity.ptz.Deliver(marker.get());
    ASSERT_TRUE(fresh.Wait("QueryPrePointEx flush"));
    EXPECT_EQ(from, rec.Size());
    EXPECT_EQ("2:Gate", Numbers(Presets(kCam)));
}

// A user-data change of type 2 names a device and a channel position: the
// cruises of that camera (unit type 1, unit 0) are queried again; other
// types, unknown positions and a missing device information ask nothing.
TEST_F(PtzEngine, AUserDataChangeQueriesTheCamerasCruisesAgain)
{
    struct Devices : FakeDeviceInfo {
        int GetChnlInfoByIndex(const char* dev, int type, int unit, int channel, Wyn::ChannelInfo* out,
                               int kind) override
        {
            if (std::string(dev) != "dev" || type != 1 || unit != 0 || channel != 3 || kind != 1)
                return -1;
            out->strChannelId = "dev$1$0$3";
            return 0;
        }
    } info;
    auto notice = [&](int type, const char* dev, int channel) {
        qbx::DRef<Pavo::UserDateChangeMsg> n = qbx::DRef<Pavo::UserDateChangeMsg>::adopt(new Pavo::UserDateChangeMsg());
        n->dateParam1 = type;
        n->dateParam2 = channel;
        std::strcpy(n->dateText1, dev);
        ASSERT_EQ(0, entity.ptz.Deliver(n.get()));
    };
    entity.ptz.Clear();
    notice(2, "dev", 3); // without device information: nothing
    Flush();
    ASSERT_EQ(0, ptz->SetDeviceInfo(&info));
    notice(1, "dev", 3);
    notice(2, "dev", 9);
    notice(2, "other", 3);
    Flush();
    for (const std::string& call : entity.ptz.Calls())
        EXPECT_EQ(std::string::npos, call.find("QueryCruise")) << call;
    notice(2, "dev", 3);
    Flush();
    const std::vector<std::string> calls = entity.ptz.Calls();
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), std::string("QueryCruise(dev$1$0$3,0)")));
}
