// Alarm-business, power-energy and peripheral-device modules.
#include "FuncCheck.h"
#include "sdk/Src/PavoAlarmBusiness.h"
#include "sdk/Src/PavoPec.h"
#include "sdk/Src/PavoPowerEnergy.h"
#include <ctime>

using namespace Pavo;
using namespace functest;

namespace {

const int CMS = PAVO_MDL_CMS;
const int SM = PAVO_MDL_SERVER_MGR;

VideoAlarmQueryFields AlarmQuery()
{
    VideoAlarmQueryFields q;
    strcpy(q.szId, "dev-a");
    q.nStartTime = 1000;
    q.nEndTime = 2000;
    q.nDealStateMask = 6;
    q.nSource = 2;
    q.nType = 3;
    q.nDevType = 4;
    q.nChannelAlarmType = 5;
    q.nFirstNo = 10;
    q.nCount = 20;
    strcpy(q.szPlanName, "plan-a");
    q.nAlarmLevel = 2;
    q.nOrderType = 1;
    q.nValue = 55; // the flag is the slot's, never the caller's
    q.strDevIds = "not copied";
    return q;
}

void ExpectAlarmQuery(VideoAlarmQueryFields* r, int flag)
{
    EXPECT_STREQ(r->szId, "dev-a");
    EXPECT_EQ(r->nStartTime, 1000);
    EXPECT_EQ(r->nEndTime, 2000);
    EXPECT_EQ(r->nDealStateMask, 6);
    EXPECT_EQ(r->nSource, 2);
    EXPECT_EQ(r->nType, 3);
    EXPECT_EQ(r->nDevType, 4);
    EXPECT_EQ(r->nChannelAlarmType, 5);
    EXPECT_EQ(r->nFirstNo, 10);
    EXPECT_EQ(r->nCount, 20);
    EXPECT_STREQ(r->szPlanName, "plan-a");
    EXPECT_EQ(r->nAlarmLevel, 2);
    EXPECT_EQ(r->nOrderType, 1);
    EXPECT_EQ(r->nValue, flag);
    EXPECT_EQ(r->strDevIds, "");
}

TEST(FuncAlarmBusiness, RequestTable)
{
    Entity e;
    VideoAlarmQueryFields q = AlarmQuery();
    CustomerQueryFields c;
    c.nFlag = 1;
    strcpy(c.szOrgCode, "001");
    strcpy(c.szCustomerCode, "cu9");
    c.nCustomerType = 2;
    c.nBeginTime = 11;
    c.nEndTime = 12;
    c.nBeginIndex = 1;
    c.nEndIndex = 50;
    auto expectCustomer = [](CustomerQueryFields* r) {
        EXPECT_EQ(r->nFlag, 1);
        EXPECT_STREQ(r->szOrgCode, "001");
        EXPECT_STREQ(r->szCustomerCode, "cu9");
        EXPECT_EQ(r->nCustomerType, 2);
        EXPECT_EQ(r->nBeginTime, 11);
        EXPECT_EQ(r->nEndTime, 12);
        EXPECT_EQ(r->nBeginIndex, 1);
        EXPECT_EQ(r->nEndIndex, 50);
    };
    std::vector<RequestCase<IPavoAlarmBusiness>> rows = {
        {"ChnAlarmTypeQuery", [](IPavoAlarmBusiness* m) { return m->ChnAlarmTypeQuery(); }, 1602, CMS, nullptr},
        {"ControlAlarmHost", [](IPavoAlarmBusiness* m) { return m->ControlAlarmHost(std::string("host1"), 3, 2); },
         1603, SM, Chk<ControlAlarmHostMsg>([](ControlAlarmHostMsg* r) {
             EXPECT_STREQ(r->routingId, "host1");
             EXPECT_STREQ(r->deviceId, "host1");
             EXPECT_EQ(r->channel, 3);
             EXPECT_EQ(r->controlType, 2);
         })},
        {"CustomerInfoEx", [](IPavoAlarmBusiness* m) { return m->CustomerInfoEx("cust1", 7); }, 1604, CMS,
         Chk<CustomerInfoMsgEx>([](CustomerInfoMsgEx* r) {
             EXPECT_STREQ(r->szCustomerCode, "cust1");
             EXPECT_EQ(r->nValue, 7);
             EXPECT_STREQ(r->szUserId, "-1");
         })},
        {"CustomerInfoEx empty", [](IPavoAlarmBusiness* m) { return m->CustomerInfoEx("", 0); }, 1604, CMS,
         Chk<CustomerInfoMsgEx>([](CustomerInfoMsgEx* r) { EXPECT_STREQ(r->szCustomerCode, ""); })},
        {"VideoAlarmHost", [](IPavoAlarmBusiness* m) { return m->VideoAlarmHost("vdev", 8); }, 1606, CMS,
         Chk<VideoAlarmHostMsg>([](VideoAlarmHostMsg* r) {
             EXPECT_STREQ(r->szDeviceId, "vdev");
             EXPECT_STREQ(r->szUserId, "-1");
             EXPECT_EQ(r->nValue, 8);
         })},
        {"TodayVideoAlarm", [](IPavoAlarmBusiness* m) { return m->TodayVideoAlarm(); }, 1607, SM,
         Chk<TodayVideoAlarmMsg>([](TodayVideoAlarmMsg* r) {
             time_t now = time(nullptr);
             struct tm t;
             localtime_r(&now, &t);
             t.tm_hour = t.tm_min = t.tm_sec = 0;
             t.tm_isdst = -1;
             int64_t midnight = int64_t(mktime(&t));
             // A call made across midnight may see the next day.
             EXPECT_TRUE(r->nStartTime == midnight || r->nStartTime == midnight - 86400);
             EXPECT_EQ(r->nEndTime - r->nStartTime, 86399);
             EXPECT_EQ(r->nDealStateMask, -1);
             EXPECT_EQ(r->nFirstNo, 0);
             EXPECT_EQ(r->nCount, 500);
             EXPECT_EQ(r->nAlarmLevel, -1);
             EXPECT_EQ(r->nValue, -1);
         })},
        {"QueryVideoAlarm", [&](IPavoAlarmBusiness* m) { return m->QueryVideoAlarm(&q); }, 1607, SM,
         Chk<TodayVideoAlarmMsg>([](TodayVideoAlarmMsg* r) { ExpectAlarmQuery(r, 0); })},
        {"QueryVideoAlarmEx", [&](IPavoAlarmBusiness* m) { return m->QueryVideoAlarmEx(&q); }, 1607, SM,
         Chk<TodayVideoAlarmMsg>([](TodayVideoAlarmMsg* r) { ExpectAlarmQuery(r, 1); })},
        {"VideoAlarmCount", [&](IPavoAlarmBusiness* m) { return m->VideoAlarmCount(&q); }, 1612, SM,
         Chk<VideoAlarmCountMsg>([](VideoAlarmCountMsg* r) { ExpectAlarmQuery(r, -1); })},
        {"DefendCustomerInfo", [&](IPavoAlarmBusiness* m) { return m->DefendCustomerInfo(&c); }, 1609, CMS,
         Chk<DefendCustomerInfoMsg>([&](DefendCustomerInfoMsg* r) { expectCustomer(r); })},
        {"OnlineCustomerInfo", [&](IPavoAlarmBusiness* m) { return m->OnlineCustomerInfo(&c); }, 1610, CMS,
         Chk<OnlineCustomerInfoMsg>([&](OnlineCustomerInfoMsg* r) { expectCustomer(r); })},
        {"GetAlarmReDealTime", [](IPavoAlarmBusiness* m) { return m->GetAlarmReDealTime(); }, 1613, CMS,
         Chk<GetAlarmReDealTimeMsg>([](GetAlarmReDealTimeMsg* r) { EXPECT_EQ(r->nReDealTime, 30); })},
        {"SmSSendMessage", [](IPavoAlarmBusiness* m) { return m->SmSSendMessage(std::string(3000, 'x').c_str()); },
         1614, CMS, Chk<SmSSendMessageMsg>([](SmSSendMessageMsg* r) {
             EXPECT_EQ(std::string(r->message), std::string(2047, 'x'));
         })},
        {"OnlineUsersByRole", [](IPavoAlarmBusiness* m) { return m->OnlineUsersByRole(); }, 1615, CMS, nullptr},
        {"WriteCaseInfo",
         [](IPavoAlarmBusiness* m) {
             return m->WriteCaseInfo("obj", 2, 3, "2026-12-28", "name", std::string(40, 'q').c_str(), 1);
         },
         1616, CMS, Chk<WriteCaseInfoMsg>([](WriteCaseInfoMsg* r) {
             EXPECT_STREQ(r->szCaseObject, "obj");
             EXPECT_EQ(r->nCaseLevel, 2);
             EXPECT_EQ(r->nCaseType, 3);
             EXPECT_STREQ(r->szCaseTime, "2026-12-28");
             EXPECT_STREQ(r->szCaseName, "name");
             EXPECT_EQ(std::string(r->szCaseDesc), std::string(31, 'q'));
             EXPECT_EQ(r->nCaseClosed, 1u);
         })},
        {"Get110OnlineUserRole", [](IPavoAlarmBusiness* m) { return m->Get110OnlineUserRole(); }, 1617, CMS, nullptr},
        {"GetAllUsers", [](IPavoAlarmBusiness* m) { return m->GetAllUsers(); }, 1618, CMS, nullptr},
    };
    IPavoAlarmBusiness* ab = e.Func<IPavoAlarmBusiness>(PAVO_FUNC_ALARM_BUSINESS);
    RunRequestTable(e, ab, rows);
    EXPECT_EQ(ab->QueryVideoAlarm(nullptr), -1);
    EXPECT_EQ(ab->DefendCustomerInfo(nullptr), -1);
}

TEST(FuncPowerEnergy, RequestTableAndChecks)
{
    Entity e;
    e.Module(CMS)->logined = false;
    IPavoPowerEnergy* pe = e.Func<IPavoPowerEnergy>(PAVO_FUNC_POWER_ENERGY);
    // Device control and status need no central login.
    std::vector<RequestCase<IPavoPowerEnergy>> before = {
        {"PowerEnergyCtrl", [](IPavoPowerEnergy* m) { return m->PowerEnergyCtrl("out1", "chn1", 1, 1); }, 2003, SM,
         Chk<PowerEnergyCtrlMsg>([](PowerEnergyCtrlMsg* r) {
             EXPECT_STREQ(r->id, "out1");
             EXPECT_STREQ(r->_ctrID, "chn1");
             EXPECT_EQ(r->op, 1);
             EXPECT_EQ(r->label, 1);
         })},
        {"PowerEnergyGetStatus", [](IPavoPowerEnergy* m) { return m->PowerEnergyGetStatus("dev2", "chn2", 3); }, 2004,
         SM, Chk<PowerEnergyGetStatusMsg>([](PowerEnergyGetStatusMsg* r) {
             EXPECT_STREQ(r->deviceId, "dev2");
             EXPECT_STREQ(r->chnId, "chn2");
             EXPECT_EQ(r->label, 3);
         })},
    };
    RunRequestTable(e, pe, before);
    EXPECT_EQ(pe->QueryPEPic(1, "t", "r", "l"), -1);
    EXPECT_EQ(pe->QueryPEDataCount("d", 1, 1, 2, 0), -1);
    e.Module(CMS)->logined = true;
    std::vector<RequestCase<IPavoPowerEnergy>> after = {
        {"QueryPEPic", [](IPavoPowerEnergy* m) { return m->QueryPEPic(2, "kind", "pics/a.jpg", "/tmp/a.jpg"); }, 2006,
         PAVO_MDL_FTP, Chk<QueryPEPicMsg>([](QueryPEPicMsg* r) {
             EXPECT_EQ(r->ftpOperation, 2);
             EXPECT_STREQ(r->text, "kind");
             EXPECT_STREQ(r->remoteName, "pics/a.jpg");
             EXPECT_STREQ(r->localPath, "/tmp/a.jpg");
         })},
        {"QueryPEDataCount", [](IPavoPowerEnergy* m) { return m->QueryPEDataCount("pe1", 4, 100, 200, 2); }, 2007, CMS,
         Chk<QueryPEDataCountMsg>([](QueryPEDataCountMsg* r) {
             EXPECT_STREQ(r->_devCode, "pe1");
             EXPECT_EQ(r->_channelSeq, 4);
             EXPECT_EQ(r->_beginDate, 100);
             EXPECT_EQ(r->_endDate, 200);
             EXPECT_EQ(r->_type, 2);
         })},
        {"QueryPEData", [](IPavoPowerEnergy* m) { return m->QueryPEData("pe2", 5, 300, 400, 10, 20, 1); }, 2008, CMS,
         Chk<QueryPEDataMsg>([](QueryPEDataMsg* r) {
             EXPECT_STREQ(r->_devCode, "pe2");
             EXPECT_EQ(r->_channelSeq, 5);
             EXPECT_EQ(r->_startIndex, 10);
             EXPECT_EQ(r->_count, 20);
             EXPECT_EQ(r->_type, 1);
         })},
    };
    RunRequestTable(e, pe, after);
    EXPECT_EQ(pe->QueryPEData(nullptr, 1, 1, 2, 0, 1, 0), -1);
}

TEST(FuncPec, RequestTable)
{
    Entity e;
    DoorInfo door;
    memset(door.doorId, 'd', 63);
    strcpy(door.doorName, "north");
    door.eventTime = 99;
    door.open = 1;
    strcpy(door.url4, "http://x/4");
    RoadGateInfo gate;
    strcpy(gate.gateId, "g1");
    strcpy(gate.carNum, "AB123");
    gate.gateParam = 3;
    std::vector<RequestCase<IPavoPec>> rows = {
        {"SetDoorCmd", [](IPavoPec* m) { return m->SetDoorCmd("door$7$0$1", 2, 10, 20); }, 553, SM,
         Chk<SetDoorCmdMsg>([](SetDoorCmdMsg* r) {
             EXPECT_STREQ(r->deviceId, "door$7$0$1");
             EXPECT_EQ(r->pesParam, 2);
             EXPECT_EQ(r->startTime, 10);
             EXPECT_EQ(r->endTime, 20);
         })},
        {"SetAHost", [](IPavoPec* m) { return m->SetAHost("ah1", 3, 5, 30, 40); }, 554, SM,
         Chk<SetAHostMsg>([](SetAHostMsg* r) {
             EXPECT_EQ(r->pesParam, 3);
             EXPECT_EQ(r->ahostType, 5);
             EXPECT_EQ(r->startTime, 30);
             EXPECT_EQ(r->endTime, 40);
         })},
        {"QueryAHostDefence", [](IPavoPec* m) { return m->QueryAHostDefence("ah2", 4); }, 556, SM,
         Chk<QueryDefInfoMsg>([](QueryDefInfoMsg* r) {
             EXPECT_STREQ(r->deviceId, "ah2");
             EXPECT_EQ(r->pesParam, 4);
         })},
        {"QueryAHostAbility", [](IPavoPec* m) { return m->QueryAHostAbility("ah3"); }, 555, SM,
         Chk<QueryAHostAbilityMsg>([](QueryAHostAbilityMsg* r) { EXPECT_STREQ(r->deviceId, "ah3"); })},
        {"QueryDoorInfo", [](IPavoPec* m) { return m->QueryDoorInfo("dc1"); }, 557, SM,
         Chk<QueryDoorInfoMsg>([](QueryDoorInfoMsg* r) { EXPECT_STREQ(r->deviceId, "dc1"); })},
        {"SetRoadGateCmd", [](IPavoPec* m) { return m->SetRoadGateCmd("rg1", 1, 50, 60); }, 572, SM,
         Chk<SetRoadGateCmdMsg>([](SetRoadGateCmdMsg* r) {
             EXPECT_EQ(r->pesParam, 1);
             EXPECT_EQ(r->endTime, 60);
         })},
        {"PowerGridControl", [](IPavoPec* m) { return m->PowerGridControl("pg1", 9); }, 558, SM,
         Chk<PowerGridControlMsg>([](PowerGridControlMsg* r) { EXPECT_EQ(r->pesParam, 9); })},
        {"SaveDoorInfo", [&](IPavoPec* m) { return m->SaveDoorInfo(door); }, 561, CMS,
         Chk<SaveDoorInfoMsg>([](SaveDoorInfoMsg* r) {
             EXPECT_EQ(std::string(r->door.doorId), std::string(63, 'd'));
             EXPECT_STREQ(r->door.doorName, "north");
             EXPECT_EQ(r->door.eventTime, 99);
             EXPECT_EQ(r->door.open, 1);
             EXPECT_STREQ(r->door.url4, "http://x/4");
         })},
        {"QueryCardInfo", [](IPavoPec* m) { return m->QueryCardInfo("card1"); }, 562, CMS,
         Chk<QueryCardInfoMsg>([](QueryCardInfoMsg* r) { EXPECT_STREQ(r->deviceId, "card1"); })},
        {"GetLinkResource", [](IPavoPec* m) { return m->GetLinkResource(); }, 567, CMS, nullptr},
        {"SetLinkChangeResource", [](IPavoPec* m) { return m->SetLinkChangeResource("<l/>xx", 4); }, 569, CMS,
         Chk<GetLinkChangeResourceMsg>([](GetLinkChangeResourceMsg* r) {
             EXPECT_EQ(r->dataLen, 4);
             ASSERT_EQ(r->data.size(), 5u);
             EXPECT_STREQ(r->data.data(), "<l/>");
         })},
        {"SetLinkChangeResource empty", [](IPavoPec* m) { return m->SetLinkChangeResource(nullptr, 4); }, 569, CMS,
         Chk<GetLinkChangeResourceMsg>([](GetLinkChangeResourceMsg* r) {
             EXPECT_EQ(r->dataLen, 0);
             EXPECT_TRUE(r->data.empty());
         })},
        {"SaveRoadGateInfo", [&](IPavoPec* m) { return m->SaveRoadGateInfo(gate); }, 570, CMS,
         Chk<SaveRoadGateInfoMsg>([](SaveRoadGateInfoMsg* r) {
             EXPECT_STREQ(r->gate.gateId, "g1");
             EXPECT_STREQ(r->gate.carNum, "AB123");
             EXPECT_EQ(r->gate.gateParam, 3);
         })},
        {"QueryCarInfo", [](IPavoPec* m) { return m->QueryCarInfo("AB123"); }, 571, CMS,
         Chk<QueryCarInfoMsg>([](QueryCarInfoMsg* r) { EXPECT_STREQ(r->queryText, "AB123"); })},
        {"SavePicUrl", [](IPavoPec* m) { return m->SavePicUrl(3, "pic/1.jpg", "/tmp/1.jpg"); }, 566, PAVO_MDL_FTP,
         Chk<SavePicUrlMsg>([](SavePicUrlMsg* r) {
             EXPECT_EQ(r->optType, 3);
             EXPECT_STREQ(r->remoteName, "pic/1.jpg");
             EXPECT_STREQ(r->localPath, "/tmp/1.jpg");
         })},
    };
    RunRequestTable(e, e.Func<IPavoPec>(PAVO_FUNC_PEC), rows);
}

TEST(FuncPec, DeviceCommandsNeedNoCentralLoginAndStatusReachesCallbacks)
{
    Entity e;
    e.Module(CMS)->logined = false;
    IPavoPec* pec = e.Func<IPavoPec>(PAVO_FUNC_PEC);
    EXPECT_GT(pec->SetDoorCmd("d", 1, 0, 0), 0);
    EXPECT_EQ(pec->QueryCardInfo("d"), -1);
    EXPECT_EQ(pec->GetLinkResource(), -1);
    CallbackSink sink;
    int status = 0;
    sink.inspect = [&](PavoCBMessage* r) {
        if (auto* n = dynamic_cast<PecDevStatusNotifyMsg*>(r))
            status = n->devStatus;
    };
    ASSERT_EQ(pec->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    auto note = PavoMessage::Create(563);
    As<PecDevStatusNotifyMsg>(note->GetInnerMsg())->devStatus = 1;
    e.Deliver(note, PAVO_KIND_NOTIFY);
    ASSERT_TRUE(sink.WaitFor(1));
    EXPECT_EQ(status, 1);
}

} // namespace
