// Extra management module: area, device, recording, configuration, message
// and bus-line requests to the extra module and the central server client.
#include "FuncCheck.h"
#include "sdk/Src/PavoExtra_M.h"

using namespace Pavo;
using namespace functest;

namespace {

const int E = PAVO_MDL_EXTRA;
const int C = PAVO_MDL_CMS;

// An extra module with a real area store.
class AreaCapture : public CaptureModule, public IPavoAreaStore {
public:
    explicit AreaCapture(PavoEntityImpl* e) : CaptureModule(PAVO_MDL_EXTRA, e) {}
    bool UseAreas(const std::function<void(PavoToolKit::XMLArea&)>& use) override
    {
        use(codec);
        return true;
    }
    void SetPendingArea(const PavoCBMessage* request, const PavoToolKit::AreaInfo& area) override
    {
        pendingRequest = request;
        pending = area;
    }
    void SetPendingDevices(const PavoCBMessage* request, const std::vector<std::string>& ids) override
    {
        pendingRequest = request;
        pendingDevices = ids;
    }

    PavoToolKit::XMLArea codec;
    PavoToolKit::AreaInfo pending;
    std::vector<std::string> pendingDevices;
    const PavoCBMessage* pendingRequest = nullptr;
};

PavoModule* NewAreaCapture(PavoEntityImpl* e)
{
    return new AreaCapture(e);
}

TEST(FuncExtraM, AreaCacheAndPendingArea)
{
    Entity e(1, [] { RegisterServerModule(PAVO_MDL_EXTRA, &NewAreaCapture); });
    AreaCapture* extra = dynamic_cast<AreaCapture*>(e.entity->GetServerModule(E));
    ASSERT_NE(extra, nullptr);
    PavoToolKit::AreaInfo a;
    strcpy(a.areaId, "A1");
    strcpy(a.areaName, "north gate");
    a.areaType = 2;
    extra->codec.AddArea("A1", a);
    extra->codec.AddDeviceArea("dev1", "A1", 2);
    IPavoExtra_M* x = e.Func<IPavoExtra_M>(PAVO_FUNC_EXTRA_M);
    PavoToolKit::AreaMap areas;
    EXPECT_EQ(x->GetAreaInfos(areas).size(), 1u);
    PavoToolKit::DeviceAreaMap relations;
    EXPECT_EQ(x->GetDevAreaRelations(relations).count("dev1"), 1u);
    PavoToolKit::AreaInfo found;
    EXPECT_EQ(x->GetAreaInfoById("A1", found), 0);
    EXPECT_STREQ(found.areaName, "north gate");
    EXPECT_EQ(x->GetAreaInfoById("nope", found), -1);
    EXPECT_EQ(x->GetAreaCountByType(2), 1);
    EXPECT_EQ(x->GetAreaCountByType(3), 0);
    EXPECT_EQ(x->GetDevAreaCount("dev1"), 1);
    EXPECT_TRUE(x->IsAreaNameExist("north gate"));
    EXPECT_FALSE(x->IsAreaNameExist("south"));
    EXPECT_FALSE(x->IsAreaRightEnabled(7));

    PavoToolKit::AreaInfo b;
    strcpy(b.areaName, "new area");
    b.maxSpeed = 60;
    const std::string ids[3] = {"d1", "d2", "d3"};
    std::vector<RequestCase<IPavoExtra_M>> rows = {
        {"AddArea", [&](IPavoExtra_M* m) { return m->AddArea(b, ids, 2); }, 1009, E, nullptr},
        {"ModArea", [&](IPavoExtra_M* m) { return m->ModArea("A1", b); }, 1011, E,
         Chk<ModAreaMsg>([](ModAreaMsg* r) { EXPECT_STREQ(r->areaId.c_str(), "A1"); })},
    };
    RunRequestTable(e, x, rows);
    EXPECT_STREQ(extra->pending.areaName, "new area");
    EXPECT_EQ(extra->pending.maxSpeed, 60);
    EXPECT_EQ(extra->pendingDevices, std::vector<std::string>({"d1", "d2"}));
    EXPECT_EQ(x->AddArea(b, nullptr, 2), -1);
}

TEST(FuncExtraM, AreaCacheWithoutExtraModule)
{
    Entity e(1, [] { RegisterServerModule(PAVO_MDL_EXTRA, nullptr); });
    IPavoExtra_M* x = e.Func<IPavoExtra_M>(PAVO_FUNC_EXTRA_M);
    PavoToolKit::AreaMap areas;
    EXPECT_TRUE(x->GetAreaInfos(areas).empty());
    PavoToolKit::AreaInfo found;
    EXPECT_EQ(x->GetAreaInfoById("A1", found), -1);
    EXPECT_EQ(x->GetAreaCountByType(1), 0);
    EXPECT_FALSE(x->IsAreaNameExist("x"));
}

TEST(FuncExtraM, RequestTable)
{
    Entity e;
    std::vector<RequestCase<IPavoExtra_M>> rows = {
        {"AskForAreaInfo", [](IPavoExtra_M* m) { return m->AskForAreaInfo(); }, 1002, E, nullptr},
        {"AskForDevAreaRelation", [](IPavoExtra_M* m) { return m->AskForDevAreaRelation(); }, 1003, E, nullptr},
        {"AskForAreaPoints", [](IPavoExtra_M* m) { return m->AskForAreaPoints("area7"); }, 1004, E,
         Chk<AskForAreaPointsMsg>([](AskForAreaPointsMsg* r) { EXPECT_STREQ(r->areaId.c_str(), "area7"); })},
        {"AskForAreaRights", [](IPavoExtra_M* m) { return m->AskForAreaRights(); }, 1005, E, nullptr},
        {"AskForLastGpsStatus", [](IPavoExtra_M* m) { return m->AskForLastGpsStatus(); }, 1006, C, nullptr},
        {"AskForLastGasStatus", [](IPavoExtra_M* m) { return m->AskForLastGasStatus(); }, 1008, C, nullptr},
        {"AskForLastDevStatus", [](IPavoExtra_M* m) { return m->AskForLastDevStatus(); }, 1007, C, nullptr},
        {"DelArea", [](IPavoExtra_M* m) { return m->DelArea("area8"); }, 1010, E,
         Chk<DelAreaMsg>([](DelAreaMsg* r) { EXPECT_STREQ(r->areaId.c_str(), "area8"); })},
        {"AddAreaInDev", [](IPavoExtra_M* m) { return m->AddAreaInDev("dev1", "area9", 3); }, 1013, E,
         Chk<AddAreaInDevMsg>([](AddAreaInDevMsg* r) {
             EXPECT_STREQ(r->deviceId.c_str(), "dev1");
             EXPECT_STREQ(r->areaId.c_str(), "area9");
             EXPECT_EQ(r->areaType, 3);
         })},
        {"DelAreaInDev", [](IPavoExtra_M* m) { return m->DelAreaInDev("dev2", "area10"); }, 1014, E,
         Chk<DelAreaInDevMsg>([](DelAreaInDevMsg* r) { EXPECT_STREQ(r->areaId.c_str(), "area10"); })},
        {"UploadRelation", [](IPavoExtra_M* m) { return m->UploadRelation(); }, 1012, E, nullptr},
        {"SetDeviceOsdInfo", [](IPavoExtra_M* m) { return m->SetDeviceOsdInfo("dev3", "OSD"); }, 1017, E,
         Chk<SetDeviceOsdInfoMsg>([](SetDeviceOsdInfoMsg* r) {
             EXPECT_STREQ(r->deviceId, "dev3");
             EXPECT_STREQ(r->osdDeviceId.c_str(), "dev3");
             EXPECT_STREQ(r->osdText.c_str(), "OSD");
         })},
        {"SetDeviceOsdInfoEx", [](IPavoExtra_M* m) { return m->SetDeviceOsdInfoEx("dev4", 2, "T", 9); }, 1024, E,
         Chk<SetDeviceOsdInfoMsgEx>([](SetDeviceOsdInfoMsgEx* r) {
             EXPECT_EQ(r->channel, 2);
             EXPECT_EQ(r->value, 9);
         })},
        {"StartRecord type 3 becomes 2", [](IPavoExtra_M* m) { return m->StartRecord("c$1$0$1", 3); }, 1018, C,
         Chk<StartRecordMsg>([](StartRecordMsg* r) {
             EXPECT_STREQ(r->channelId.c_str(), "c$1$0$1");
             EXPECT_EQ(r->recordType, 2);
         })},
        {"StopRecord", [](IPavoExtra_M* m) { return m->StopRecord("c$1$0$2"); }, 1019, C,
         Chk<StopRecordMsg>([](StopRecordMsg* r) { EXPECT_STREQ(r->channelId.c_str(), "c$1$0$2"); })},
        {"SetDeviceCfgInfo", [](IPavoExtra_M* m) { return m->SetDeviceCfgInfo("dev5", "cfg"); }, 1020, E,
         Chk<SetDeviceCfgInfoMsg>([](SetDeviceCfgInfoMsg* r) {
             EXPECT_STREQ(r->deviceId, "dev5");
             EXPECT_STREQ(r->configText.c_str(), "cfg");
         })},
        {"RemoteDeviceSnap", [](IPavoExtra_M* m) { return m->RemoteDeviceSnap("c$1$0$3", "/snap/"); }, 1021, E,
         Chk<RemoteDeviceSnapMsg>([](RemoteDeviceSnapMsg* r) {
             EXPECT_STREQ(r->deviceId, "c$1$0$3");
             EXPECT_STREQ(r->channelId.c_str(), "c$1$0$3");
             EXPECT_STREQ(r->pictureFolder.c_str(), "/snap/");
         })},
        {"ClearDevAlarm", [](IPavoExtra_M* m) { return m->ClearDevAlarm("dev6", 1, 4); }, 1035, E,
         Chk<ClearDevAlarmMsg>([](ClearDevAlarmMsg* r) {
             EXPECT_STREQ(r->alarmDeviceId.c_str(), "dev6");
             EXPECT_EQ(r->channel, 1);
             EXPECT_EQ(r->alarmType, 4);
         })},
        {"DeviceRecord2Platform", [](IPavoExtra_M* m) { return m->DeviceRecord2Platform("dev7", 1, 2, 3, 4, 5); }, 1023,
         C, Chk<DeviceRecord2PlatformMsg>([](DeviceRecord2PlatformMsg* r) {
             EXPECT_STREQ(r->recDeviceId.c_str(), "dev7");
             EXPECT_EQ(r->values[0], 1);
             EXPECT_EQ(r->values[4], 5);
         })},
        {"DeviceGps2Cms", [](IPavoExtra_M* m) { return m->DeviceGps2Cms("car1", "N30,E120"); }, 1025, C,
         Chk<DeviceGps2CmsMsg>([](DeviceGps2CmsMsg* r) { EXPECT_STREQ(r->gpsData.c_str(), "N30,E120"); })},
        {"GetDevConfigInfo record plan", [](IPavoExtra_M* m) { return m->GetDevConfigInfo("dev8", 1052, 6); }, 1052, E,
         Chk<DevRecordTimeRangeMsg>([](DevRecordTimeRangeMsg* r) {
             EXPECT_STREQ(r->deviceId, "dev8");
             EXPECT_STREQ(r->recDeviceId, "dev8");
             EXPECT_EQ(r->channel, 6);
         })},
        {"GetDevConfigInfo auto check", [](IPavoExtra_M* m) { return m->GetDevConfigInfo("dev9", 1051, 0); }, 2, C,
         Chk<GeneralJsonTransportMsg>([](GeneralJsonTransportMsg* r) {
             EXPECT_EQ(r->moduleId, 1);
             EXPECT_EQ(r->transMode, 0);
             EXPECT_EQ(r->requestJson["method"].asString(), "matrix.SearchAutoCheck");
             EXPECT_EQ(r->requestJson["devId"].asString(), "dev9");
             EXPECT_FALSE(r->requestJson.isMember("params"));
         })},
        {"GetDevConfigInfo by kind", [](IPavoExtra_M* m) { return m->GetDevConfigInfo("dev10", 1028, 0); }, 1026, E,
         Chk<DevConfigInfoMsg>([](DevConfigInfoMsg* r) {
             EXPECT_STREQ(r->cfgDeviceId.c_str(), "dev10");
             EXPECT_EQ(r->configKind, 1028);
         })},
        {"SaveDevAllConfigInfo cut",
         [](IPavoExtra_M* m) { return m->SaveDevAllConfigInfo("dev11", 1053, Long('j', 8000).c_str(), 2); }, 1031, E,
         Chk<SaveDevAllConfigInfoMsg>([](SaveDevAllConfigInfoMsg* r) {
             EXPECT_EQ(r->configKind, 1053);
             EXPECT_EQ(r->channel, 2);
             EXPECT_EQ(std::string(r->configText), Long('j', 7167));
         })},
        {"GetAllDevThirdStream", [](IPavoExtra_M* m) { return m->GetAllDevThirdStream(); }, 1036, C, nullptr},
        {"GetDevInfoByRegDevId",
         [](IPavoExtra_M* m) {
             std::string answer = "old";
             int seq = m->GetDevInfoByRegDevId("reg1", answer, false);
             EXPECT_EQ(answer, "");
             return seq;
         },
         1038, C, Chk<GetDevInfoByRegDevIdMsg>([](GetDevInfoByRegDevIdMsg* r) {
             EXPECT_STREQ(r->regDeviceId.c_str(), "reg1");
             EXPECT_FALSE(r->wait);
         })},
        {"GetUserInfoList", [](IPavoExtra_M* m) { return m->GetUserInfoList(); }, 1039, C, nullptr},
        {"GetClassChangeInfo", [](IPavoExtra_M* m) { return m->GetClassChangeInfo(); }, 1040, C, nullptr},
        {"SaveClassChange", [](IPavoExtra_M* m) { return m->SaveClassChange(3, "a", "b", "c", "d"); }, 1042, C,
         Chk<SaveClassChangeMsg>([](SaveClassChangeMsg* r) {
             EXPECT_EQ(r->value, 3);
             EXPECT_STREQ(r->text4.c_str(), "d");
         })},
        {"OperateOSDTemplat", [](IPavoExtra_M* m) { return m->OperateOSDTemplat(1, 2, 3, "ct", "nm", "mm"); }, 1044, C,
         Chk<OperateOSDTemplatMsg>([](OperateOSDTemplatMsg* r) {
             EXPECT_EQ(r->templateId, 1);
             EXPECT_EQ(r->operationType, 2);
             EXPECT_EQ(r->messageType, 3);
             EXPECT_STREQ(r->content.c_str(), "ct");
             EXPECT_STREQ(r->name.c_str(), "nm");
             EXPECT_STREQ(r->memo.c_str(), "mm");
         })},
        {"GetOSDTemplat", [](IPavoExtra_M* m) { return m->GetOSDTemplat(); }, 1045, C, nullptr},
        {"GetHistoryOSDInfo", [](IPavoExtra_M* m) { return m->GetHistoryOSDInfo(10, 20, 2, "code1"); }, 1046, C,
         Chk<GetHistoryOSDInfoMsg>([](GetHistoryOSDInfoMsg* r) {
             EXPECT_EQ(r->beginTime, 10);
             EXPECT_EQ(r->endTime, 20);
             EXPECT_EQ(r->type, 2);
             EXPECT_STREQ(r->deviceCode.c_str(), "code1");
         })},
        {"SendSMS", [](IPavoExtra_M* m) { return m->SendSMS(5, "dc", "dn", "hi", "123", 99, 7); }, 1047, C,
         Chk<SendSMSMsg>([](SendSMSMsg* r) {
             EXPECT_EQ(r->userId, 5);
             EXPECT_STREQ(r->deviceCode.c_str(), "dc");
             EXPECT_STREQ(r->deviceName.c_str(), "dn");
             EXPECT_STREQ(r->content.c_str(), "hi");
             EXPECT_STREQ(r->phone.c_str(), "123");
             EXPECT_EQ(r->time, 99);
             EXPECT_EQ(r->value, 7);
         })},
        {"GetAreaTimeRange", [](IPavoExtra_M* m) { return m->GetAreaTimeRange("area11"); }, 1048, C,
         Chk<AreaTimeRangeMsg>([](AreaTimeRangeMsg* r) { EXPECT_STREQ(r->areaId.c_str(), "area11"); })},
        {"SetAreaTimeRange", [](IPavoExtra_M* m) { return m->SetAreaTimeRange("area12", "08-18xyz", 5); }, 1049, C,
         Chk<SetAreaTimeRangeMsg>([](SetAreaTimeRangeMsg* r) {
             EXPECT_EQ(r->timeRange.length, 5);
             EXPECT_STREQ(r->timeRange.text.data(), "08-18");
         })},
        {"GetDataBaseType", [](IPavoExtra_M* m) { return m->GetDataBaseType(); }, 1050, C, nullptr},
        {"GetOwnLineInfo", [](IPavoExtra_M* m) { return m->GetOwnLineInfo(); }, 1054, C, nullptr},
        {"GetBusSchedule",
         [](IPavoExtra_M* m) {
             return m->GetBusSchedule("06:00", "22:00", {3, 5});
         },
         1055, C, Chk<GetBusScheduleMsg>([](GetBusScheduleMsg* r) {
             EXPECT_EQ(r->strBeginTime, "06:00");
             EXPECT_EQ(r->strEndTime, "22:00");
             EXPECT_EQ(r->lineIds, std::vector<int32_t>({3, 5}));
         })},
        {"GetLastStations", [](IPavoExtra_M* m) { return m->GetLastStations(8); }, 1056, C,
         Chk<GetLastStationsMsg>([](GetLastStationsMsg* r) { EXPECT_EQ(r->nLineId, 8); })},
    };
    RunRequestTable(e, e.Func<IPavoExtra_M>(PAVO_FUNC_EXTRA_M), rows);
}

TEST(FuncExtraM, ChecksAndLoginTests)
{
    Entity e;
    IPavoExtra_M* x = e.Func<IPavoExtra_M>(PAVO_FUNC_EXTRA_M);
    std::string answer;
    EXPECT_EQ(x->GetDevConfigInfo("", 1028, 0), -1);
    EXPECT_EQ(x->SaveDevAllConfigInfo("d", 1, nullptr, 0), -1);
    EXPECT_EQ(x->SaveDevAllConfigInfo("", 1, "t", 0), -1);
    EXPECT_EQ(x->GetDevInfoByRegDevId(nullptr, answer, false), -1);
    EXPECT_EQ(x->SetAreaTimeRange("a", nullptr, 3), -1);
    EXPECT_EQ(x->SetAreaTimeRange("a", "t", 0), -1);
    e.Module(C)->logined = false;
    EXPECT_EQ(x->GetAllDevThirdStream(), -1);
    EXPECT_EQ(x->GetOwnLineInfo(), -1);
    EXPECT_EQ(x->GetBusSchedule("a", "b", {}), -1);
    EXPECT_EQ(x->GetLastStations(1), -1);
    // Everything else goes out before login.
    EXPECT_GT(x->AskForAreaInfo(), 0);
    EXPECT_GT(x->StopRecord("c"), 0);
}

} // namespace
