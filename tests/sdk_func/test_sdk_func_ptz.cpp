// PTZ module: every request it builds and where it goes, the camera
// operation codes, the mode-2 rights check and its notifications.
#include "FuncTestSupport.h"
#include "sdk/Src/PavoPtz.h"
#include "sdk/Src/PavoRet.h"

using namespace Pavo;
using namespace functest;

namespace {

const int SM = PAVO_MDL_SERVER_MGR;
const int CMS = PAVO_MDL_CMS;

template <class T>
std::function<void(PavoCBMessage*)> Chk(std::function<void(T*)> f)
{
    return [f](PavoCBMessage* r) {
        T* t = As<T>(r);
        ASSERT_NE(t, nullptr);
        f(t);
    };
}

TEST(FuncPtz, RequestTable)
{
    Entity e;
    const std::string longName = Long('n', 300);
    std::vector<RequestCase<IPavoPtz>> rows = {
        {"PtzDirection", [](IPavoPtz* m) { return m->PtzDirection(5, "c$1$0$1", 6, 1, "sn1"); }, 203, SM,
         Chk<PtzDirectionMsg>([](PtzDirectionMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$1");
             EXPECT_EQ(r->nCommand, 5);
             EXPECT_EQ(r->nParam, 6);
             EXPECT_EQ(r->bStop, 1);
             EXPECT_STREQ(r->szSn, "sn1");
         })},
        {"PtzCameraOperation iris second", [](IPavoPtz* m) { return m->PtzCameraOperation(5, "c$1$0$2", 3, 0, ""); },
         211, SM, Chk<PtzCameraOperationMsg>([](PtzCameraOperationMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$2");
             EXPECT_EQ(r->nOperation, 3);
             EXPECT_EQ(r->nDirection, 2);
             EXPECT_EQ(r->nStep, 3);
             EXPECT_EQ(r->bStop, 0);
         })},
        {"PtzSit", [](IPavoPtz* m) { return m->PtzSit("c$1$0$3", 10, 20, 30, 40, "sn3"); }, 212, SM,
         Chk<PtzSitMsg>([](PtzSitMsg* r) {
             EXPECT_EQ(r->nPointX, 10);
             EXPECT_EQ(r->nPointY, 20);
             EXPECT_EQ(r->nPointZ, 30);
             EXPECT_EQ(r->nExtend, 40);
             EXPECT_STREQ(r->szSn, "sn3");
         })},
        {"PtzLockCamera by central server", [](IPavoPtz* m) { return m->PtzLockCamera("c$1$0$4", 2, 2); }, 213, CMS,
         Chk<PtzLockCameraMsg>([](PtzLockCameraMsg* r) {
             EXPECT_EQ(r->nLockCommand, 2);
             EXPECT_EQ(r->nTarget, 2);
         })},
        {"PtzLockCamera by device", [](IPavoPtz* m) { return m->PtzLockCamera("c$1$0$4", 1, 0); }, 213, SM,
         Chk<PtzLockCameraMsg>([](PtzLockCameraMsg* r) { EXPECT_EQ(r->nTarget, 0); })},
        {"EnableLight", [](IPavoPtz* m) { return m->EnableLight("c$1$0$5", 1); }, 214, SM,
         Chk<PtzOpenOperMsg>([](PtzOpenOperMsg* r) {
             EXPECT_EQ(r->nCommand, 19);
             EXPECT_EQ(r->nOpen, 1);
             EXPECT_STREQ(r->szCameraId, "c$1$0$5");
         })},
        {"EnableRainBrush", [](IPavoPtz* m) { return m->EnableRainBrush("c$1$0$5", 0); }, 214, SM,
         Chk<PtzOpenOperMsg>([](PtzOpenOperMsg* r) { EXPECT_EQ(r->nCommand, 20); })},
        {"EnableInfrared", [](IPavoPtz* m) { return m->EnableInfrared("c$1$0$5", 3); }, 214, SM,
         Chk<PtzOpenOperMsg>([](PtzOpenOperMsg* r) {
             EXPECT_EQ(r->nCommand, 21);
             EXPECT_EQ(r->nOpen, 3);
         })},
        {"QueryPrePoint", [](IPavoPtz* m) { return m->QueryPrePoint("c$1$0$6"); }, 204, CMS,
         Chk<PtzPointQueryMsg>([](PtzPointQueryMsg* r) { EXPECT_STREQ(r->szCameraId, "c$1$0$6"); })},
        {"QueryPrePointTime", [](IPavoPtz* m) { return m->QueryPrePointTime("c$1$0$7"); }, 205, CMS,
         Chk<TimePtzPointQueryMsg>([](TimePtzPointQueryMsg* r) { EXPECT_STREQ(r->szCameraId, "c$1$0$7"); })},
        {"PrePointOperation long name",
         [&](IPavoPtz* m) { return m->PrePointOperation(2, "c$1$0$8", 9, longName.c_str()); }, 215, SM,
         Chk<PtzPrePointOperMsg>([&](PtzPrePointOperMsg* r) {
             EXPECT_EQ(r->nOperType, 2);
             EXPECT_EQ(r->nPointNumber, 9);
             EXPECT_EQ(std::string(r->szPointName), longName.substr(0, 255));
         })},
        {"SetPtzTimeTask", [](IPavoPtz* m) { return m->SetPtzTimeTask("c$1$0$9", "<task/>"); }, 206, SM,
         Chk<PtzTimeTaskSetMsg>([](PtzTimeTaskSetMsg* r) {
             EXPECT_STREQ(r->szTaskText, "<task/>");
             EXPECT_STREQ(r->szCameraId, "c$1$0$9");
         })},
        {"QueryPtzTimeTask", [](IPavoPtz* m) { return m->QueryPtzTimeTask("c$1$0$10"); }, 207, SM,
         Chk<PtzTimeTaskQueryMsg>([](PtzTimeTaskQueryMsg* r) { EXPECT_STREQ(r->szCameraId, "c$1$0$10"); })},
        {"TimePrePointOperation",
         [](IPavoPtz* m) { return m->TimePrePointOperation(3, "c$1$0$11", 4, "08:00", "09:00", "gate"); }, 216, SM,
         Chk<PtzTimePrePointOperMsg>([](PtzTimePrePointOperMsg* r) {
             EXPECT_EQ(r->nOperType, 3);
             EXPECT_EQ(r->nPointNumber, 4);
             EXPECT_STREQ(r->szBeginTime, "08:00");
             EXPECT_STREQ(r->szEndTime, "09:00");
             EXPECT_STREQ(r->szPointName, "gate");
         })},
        {"SetPrePointTime", [](IPavoPtz* m) { return m->SetPrePointTime("c$1$0$12", 5, "door", "10:00", nullptr); },
         217, SM, Chk<SetPrePointTimeMsg>([](SetPrePointTimeMsg* r) {
             EXPECT_EQ(r->nPointNumber, 5);
             EXPECT_STREQ(r->szPointName, "door");
             EXPECT_STREQ(r->szBeginTime, "10:00");
             EXPECT_STREQ(r->szEndTime, "");
         })},
        {"QueryCruise", [](IPavoPtz* m) { return m->QueryCruise("c$1$0$13", 17); }, 208, CMS,
         Chk<PtzCruiseQueryMsg>([](PtzCruiseQueryMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$13");
             EXPECT_EQ(r->nUserId, 17);
         })},
        {"SaveCruise", [](IPavoPtz* m) { return m->SaveCruise("c$1$0$14", "<cruise>xyz", 8); }, 209, CMS,
         Chk<PtzSaveCruiseMsg>([](PtzSaveCruiseMsg* r) {
             EXPECT_EQ(r->cruiseXml.Length(), 8);
             EXPECT_STREQ(r->cruiseXml.Data(), "<cruise>");
         })},
        {"SaveCruiseToDevice", [](IPavoPtz* m) { return m->SaveCruiseToDevice("c$1$0$15", "<c/>", 4); }, 210, SM,
         Chk<PtzSaveCruiseMsg>([](PtzSaveCruiseMsg* r) {
             EXPECT_EQ(r->cruiseXml.Length(), 4);
             EXPECT_STREQ(r->szCameraId, "c$1$0$15");
         })},
        {"EnableCruise", [](IPavoPtz* m) { return m->EnableCruise("c$1$0$16", 3, 7); }, 203, SM,
         Chk<PtzDirectionMsg>([](PtzDirectionMsg* r) {
             EXPECT_EQ(r->nCommand, 35);
             EXPECT_EQ(r->nParam, 3);
             EXPECT_EQ(r->bStop, 1);
         })},
        {"PtzOpenOperation", [](IPavoPtz* m) { return m->PtzOpenOperation(45, "c$1$0$17", 2); }, 203, SM,
         Chk<PtzDirectionMsg>([](PtzDirectionMsg* r) {
             EXPECT_EQ(r->nCommand, 45);
             EXPECT_EQ(r->nParam, 2);
             EXPECT_EQ(r->bStop, 0);
         })},
        {"DeviceCtrlOut", [](IPavoPtz* m) { return m->DeviceCtrlOut("devA", 2, 0x101); }, 218, SM,
         Chk<PtzCtrlOutMsg>([](PtzCtrlOutMsg* r) {
             EXPECT_STREQ(r->szDeviceId, "devA");
             EXPECT_STREQ(r->szCameraId, "");
             EXPECT_EQ(r->nOutChannel, 2);
             EXPECT_EQ(r->nAction, 1);
         })},
        {"PtzCtrlOut", [](IPavoPtz* m) { return m->PtzCtrlOut("c$1$0$18", 0, 6, 2); }, 218, SM,
         Chk<PtzCtrlOutMsg>([](PtzCtrlOutMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$18");
             EXPECT_EQ(r->nAction, 2);
             EXPECT_EQ(r->nParam1, 6);
             EXPECT_EQ(r->nParam2, 2);
         })},
        {"QueryPtzStatus", [](IPavoPtz* m) { return m->QueryPtzStatus("c$1$0$19"); }, 228, SM,
         Chk<PtzStatusQueryMsg>([](PtzStatusQueryMsg* r) {
             EXPECT_STREQ(r->szCameraId, "c$1$0$19");
             EXPECT_STREQ(r->szQueryCameraId, "c$1$0$19");
         })},
        {"QueryAlarmInStatus", [](IPavoPtz* m) { return m->QueryAlarmInStatus("c$1$0$20", 0x201); }, 220, SM,
         Chk<QueryAlarmInMsg>([](QueryAlarmInMsg* r) { EXPECT_EQ(r->bAllChannels, 1); })},
        {"SetAlarmInEnable", [](IPavoPtz* m) { return m->SetAlarmInEnable("c$1$0$21", 0x100); }, 221, SM,
         Chk<AlarmInEnableMsg>([](AlarmInEnableMsg* r) { EXPECT_EQ(r->bEnable, 0); })},
        {"QueryPtzSitInfo", [](IPavoPtz* m) { return m->QueryPtzSitInfo("c$1$0$22"); }, 223, SM,
         Chk<QueryPtzSitInfoMsg>([](QueryPtzSitInfoMsg* r) {
             EXPECT_EQ(r->nPointX, 0);
             EXPECT_EQ(r->nZoom, 0);
         })},
        {"QueryNvrChannelStatus", [](IPavoPtz* m) { return m->QueryNvrChannelStatus("nvr1"); }, 239, SM,
         Chk<QueryNVRChnlStatusInfoMsg>([](QueryNVRChnlStatusInfoMsg* r) { EXPECT_STREQ(r->szNvrDeviceId, "nvr1"); })},
        {"SubscribePtzSitInfo", [](IPavoPtz* m) { return m->SubscribePtzSitInfo("c$1$0$23", 1); }, 229, SM,
         Chk<SubPtzSitInfoMsg>([](SubPtzSitInfoMsg* r) { EXPECT_EQ(r->nSubFlag, 1); })},
        {"FocusControl", [](IPavoPtz* m) { return m->FocusControl("c$1$0$24", 2, 1.5f, 2.5f); }, 225, SM,
         Chk<FocuseControlMsg>([](FocuseControlMsg* r) {
             EXPECT_EQ(r->nMode, 2);
             EXPECT_FLOAT_EQ(r->fFocus, 1.5f);
             EXPECT_FLOAT_EQ(r->fZoom, 2.5f);
         })},
        {"QueryFocusStatus", [](IPavoPtz* m) { return m->QueryFocusStatus("c$1$0$25"); }, 226, SM,
         Chk<QueryFocusControlStatue>([](QueryFocusControlStatue* r) { EXPECT_STREQ(r->szCameraId, "c$1$0$25"); })},
        {"QueryChannelViewInfo", [](IPavoPtz* m) { return m->QueryChannelViewInfo("c$1$0$26"); }, 243, SM,
         Chk<QueryChannelViewInfoMsg>([](QueryChannelViewInfoMsg* r) { EXPECT_STREQ(r->szCameraId, "c$1$0$26"); })},
        {"QueryDeviceViewInfo", [](IPavoPtz* m) { return m->QueryDeviceViewInfo("devB"); }, 242, SM,
         Chk<QueryDeviceViewInfoMsg>([](QueryDeviceViewInfoMsg* r) { EXPECT_STREQ(r->szDeviceId, "devB"); })},
        {"SetChannelViewInfo", [](IPavoPtz* m) { return m->SetChannelViewInfo("c$1$0$27", 270); }, 244, SM,
         Chk<SetChannelViewInfoMsg>([](SetChannelViewInfoMsg* r) { EXPECT_EQ(r->nViewAzimuth, 270); })},
        {"QueryLotPoints", [](IPavoPtz* m) { return m->QueryLotPoints("lot=1;more", 5); }, 246, CMS,
         Chk<LotPointsQueryMsg>([](LotPointsQueryMsg* r) {
             EXPECT_EQ(r->request.Length(), 5);
             EXPECT_STREQ(r->request.Data(), "lot=1");
         })},
        {"QueryAlarmOutStatus", [](IPavoPtz* m) { return m->QueryAlarmOutStatus("c$1$0$28", 1); }, 219, SM,
         Chk<QueryAlarmOutMsg>([](QueryAlarmOutMsg* r) { EXPECT_EQ(r->nBroadCast, 1); })},
        {"QueryDeviceClusterStatus", [](IPavoPtz* m) { return m->QueryDeviceClusterStatus("devC"); }, 231, SM,
         Chk<QueryDeviceClusterStatusMsg>([](QueryDeviceClusterStatusMsg* r) {
             EXPECT_STREQ(r->szDeviceId, "devC");
             EXPECT_STREQ(r->szCameraId, "");
         })},
        {"FishEyeSetInfo", [](IPavoPtz* m) { return m->FishEyeSetInfo("devD", 1, 2, 3); }, 232, SM,
         Chk<FishEyeSetInfoMsg>([](FishEyeSetInfoMsg* r) {
             EXPECT_STREQ(r->szDeviceId, "devD");
             EXPECT_EQ(r->nChannel, 1);
             EXPECT_EQ(r->nMountMode, 2);
             EXPECT_EQ(r->nCalibrateMode, 3);
         })},
        {"FishEyeControl", [](IPavoPtz* m) { return m->FishEyeControl("devE", 4, 5, 6, 7); }, 233, SM,
         Chk<FishEyeControlMsg>([](FishEyeControlMsg* r) {
             EXPECT_STREQ(r->szDeviceId, "devE");
             EXPECT_EQ(r->nChannel, 4);
             EXPECT_EQ(r->nCommand, 5);
             EXPECT_EQ(r->nWindowId, 6);
             EXPECT_EQ(r->nParam1, 7);
         })},
    };
    RunRequestTable(e, e.Func<IPavoPtz>(PAVO_FUNC_PTZ), rows);
}

TEST(FuncPtz, CameraOperationTypes)
{
    Entity e;
    IPavoPtz* ptz = e.Func<IPavoPtz>(PAVO_FUNC_PTZ);
    const int expected[][3] = {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 1, 2}, {4, 2, 2}, {5, 3, 2}, {6, 0, 0}, {-1, 0, 0}};
    for (auto& row : expected) {
        ASSERT_GT(ptz->PtzCameraOperation(row[0], "c$1$0$1", 1, 0, nullptr), 0);
        auto* r = As<PtzCameraOperationMsg>(e.Module(PAVO_MDL_SERVER_MGR)->Last()->GetInnerMsg());
        EXPECT_EQ(r->nOperation, row[1]) << row[0];
        EXPECT_EQ(r->nDirection, row[2]) << row[0];
    }
}

TEST(FuncPtz, ModeTwoChecksThePtzRightAndStopsOnStepMinusOne)
{
    Entity e(2);
    IPavoPtz* ptz = e.Func<IPavoPtz>(PAVO_FUNC_PTZ);
    CaptureModule* sm = e.Module(PAVO_MDL_SERVER_MGR);
    // The organisation store holds no channel: every rights-checked operation
    // answers the check's code and posts nothing.
    EXPECT_EQ(ptz->PtzSit("x$1$0$1", 1, 2, 3, 4, nullptr), PAVO_RET_UNKNOW_CHANNEL);
    EXPECT_EQ(ptz->EnableLight("x$1$0$1", 1), PAVO_RET_UNKNOW_CHANNEL);
    EXPECT_EQ(ptz->QueryPtzStatus("x$1$0$1"), PAVO_RET_UNKNOW_CHANNEL);
    EXPECT_EQ(sm->Count(), 0u);
    // Direction is not rights-checked; step -1 stores a stop in mode 2.
    ASSERT_GT(ptz->PtzDirection(3, "x$1$0$1", -1, 0, nullptr), 0);
    EXPECT_EQ(As<PtzDirectionMsg>(sm->Last()->GetInnerMsg())->bStop, 1);
}

// Rights are base-2 text: 1011 holds the PTZ right (8), 11 does not.
const char* kOrg = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ"><Device id="D1"/><Device id="D2"/></Department>
  <Devices MaxDevID="10">
    <Device id="D1" type="65538" name="one" status="1">
      <UnitNodes type="1" index="0"><Channel id="D1$1$0$1" name="c1" channelType="1" rights="1011"/></UnitNodes>
    </Device>
    <Device id="D2" type="65538" name="two" status="1">
      <UnitNodes type="1" index="0"><Channel id="D2$1$0$1" name="c2" channelType="1" rights="11"/></UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

TEST(FuncPtz, ModeTwoRightsFromTheOrganisation)
{
    Entity e(2);
    std::string text(kOrg);
    std::vector<char> buf(text.begin(), text.end());
    ASSERT_EQ(e.entity->GetGroupParser(2)->LoadBuffer(buf.data(), int(buf.size()), 0), 0);
    IPavoPtz* ptz = e.Func<IPavoPtz>(PAVO_FUNC_PTZ);
    CaptureModule* sm = e.Module(PAVO_MDL_SERVER_MGR);
    EXPECT_EQ(ptz->PtzSit("D2$1$0$1", 1, 2, 3, 4, nullptr), PAVO_RET_NODE_NO_RIGHT);
    EXPECT_EQ(ptz->EnableInfrared("D9$1$0$1", 1), PAVO_RET_UNKNOW_CHANNEL);
    EXPECT_EQ(sm->Count(), 0u);
    EXPECT_GT(ptz->PtzSit("D1$1$0$1", 1, 2, 3, 4, nullptr), 0);
    EXPECT_EQ(sm->Count(), 1u);
    // Client-mode-only operations stop after a passed check outside mode 1.
    EXPECT_EQ(ptz->QueryPtzStatus("D1$1$0$1"), -1);
    EXPECT_EQ(sm->Count(), 1u);
}

TEST(FuncPtz, NullIdsAndMissingTextsAreRefused)
{
    Entity e;
    IPavoPtz* ptz = e.Func<IPavoPtz>(PAVO_FUNC_PTZ);
    EXPECT_EQ(ptz->PtzDirection(1, nullptr, 1, 0, nullptr), -1);
    EXPECT_EQ(ptz->PtzLockCamera(nullptr, 1, 2), -1);
    EXPECT_EQ(ptz->SaveCruise("c$1$0$1", nullptr, 3), -1);
    EXPECT_EQ(ptz->SaveCruise("c$1$0$1", "x", -1), -1);
    EXPECT_EQ(ptz->QueryLotPoints(nullptr, 3), -1);
    EXPECT_EQ(ptz->DeviceCtrlOut(nullptr, 1, 1), -1);
    EXPECT_EQ(ptz->FishEyeControl(nullptr, 1, 1, 1, 1), -1);
    EXPECT_EQ(e.Module(PAVO_MDL_SERVER_MGR)->Count(), 0u);
    EXPECT_EQ(e.Module(PAVO_MDL_CMS)->Count(), 0u);
}

TEST(FuncPtz, NotificationsReachItsCallbacks)
{
    Entity e;
    IPavoPtz* ptz = e.Func<IPavoPtz>(PAVO_FUNC_PTZ);
    CallbackSink sink;
    std::string seenText;
    sink.inspect = [&](PavoCBMessage* r) {
        if (auto* n = dynamic_cast<PtzNotifyMsg*>(r))
            seenText = std::string(n->szDeviceId) + "/" + n->szClientName + "/" + std::to_string(n->nLevel);
    };
    ASSERT_EQ(ptz->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    auto note = PavoMessage::Create(237);
    auto* n = As<PtzNotifyMsg>(note->GetInnerMsg());
    strcpy(n->szDeviceId, "devF");
    strcpy(n->szClientName, "op2");
    n->nLevel = 3;
    e.Deliver(note, PAVO_KIND_NOTIFY);
    ASSERT_TRUE(sink.WaitFor(1));
    EXPECT_EQ(sink.Items()[0].cmd, 237);
    EXPECT_EQ(seenText, "devF/op2/3");
}

} // namespace
