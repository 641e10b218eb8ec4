#include "sdk/Src/PavoAlarmBusiness.h"
#include "sdk/Src/PavoRecords.h"
#include <ctime>

namespace Pavo {

int PavoAlarmBusiness::ChnAlarmTypeQuery()
{
    return PostPlain<ChnAlarmTypeQueryMsg>(PAVO_CMD_CHN_ALARM_TYPE_QUERY, PAVO_MDL_CMS, true);
}

int PavoAlarmBusiness::ControlAlarmHost(const std::string& deviceId, int channel, int controlType)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<ControlAlarmHostMsg>();
    ControlAlarmHostMsg* r = req.Get<ControlAlarmHostMsg>();
    if (!r)
        return -1;
    CopyText(r->routingId, deviceId.c_str());
    CopyText(r->deviceId, deviceId.c_str());
    r->channel = channel;
    r->controlType = controlType;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoAlarmBusiness::CustomerInfoEx(std::string customerCode, int value)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<CustomerInfoMsgEx>();
    CustomerInfoMsgEx* r = req.Get<CustomerInfoMsgEx>();
    if (!r)
        return -1;
    if (!customerCode.empty())
        CopyText(r->szCustomerCode, customerCode.c_str());
    r->nValue = value;
    return req.Post(PAVO_MDL_CMS);
}

int PavoAlarmBusiness::VideoAlarmHost(std::string deviceId, int value)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<VideoAlarmHostMsg>();
    VideoAlarmHostMsg* r = req.Get<VideoAlarmHostMsg>();
    if (!r)
        return -1;
    if (!deviceId.empty())
        CopyText(r->szDeviceId, deviceId.c_str());
    r->nValue = value;
    return req.Post(PAVO_MDL_CMS);
}

int PavoAlarmBusiness::TodayVideoAlarm()
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<TodayVideoAlarmMsg>();
    TodayVideoAlarmMsg* r = req.Get<TodayVideoAlarmMsg>();
    if (!r)
        return -1;
    time_t now = time(nullptr);
    struct tm day;
    localtime_r(&now, &day);
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    day.tm_isdst = -1;
    r->nStartTime = int64_t(mktime(&day));
    day.tm_hour = 23;
    day.tm_min = 59;
    day.tm_sec = 59;
    day.tm_isdst = -1;
    r->nEndTime = int64_t(mktime(&day));
    r->nDealStateMask = -1;
    r->nFirstNo = 0;
    r->nCount = 500;
    r->nAlarmLevel = -1;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoAlarmBusiness::SendVideoAlarm(int cmd, const VideoAlarmQueryFields* query, int queryFlag, bool setFlag)
{
    if (!query || GateClosed())
        return -1;
    PavoFuncRequest req = Request(cmd);
    VideoAlarmQueryFields* r = cmd == PAVO_CMD_TODAY_VIDEO_ALARM
                                   ? static_cast<VideoAlarmQueryFields*>(req.Get<TodayVideoAlarmMsg>())
                                   : static_cast<VideoAlarmQueryFields*>(req.Get<VideoAlarmCountMsg>());
    if (!r)
        return -1;
    using F = VideoAlarmQueryFields;
    CopyMembers(*r, *query, &F::szId, &F::nStartTime, &F::nEndTime, &F::nDealStateMask, &F::nSource, &F::nType,
                &F::nDevType, &F::nChannelAlarmType, &F::nFirstNo, &F::nCount, &F::szPlanName, &F::nAlarmLevel,
                &F::nOrderType);
    if (setFlag)
        r->nValue = queryFlag;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoAlarmBusiness::QueryVideoAlarm(const VideoAlarmQueryFields* query)
{
    return SendVideoAlarm(PAVO_CMD_TODAY_VIDEO_ALARM, query, 0, true);
}

int PavoAlarmBusiness::QueryVideoAlarmEx(const VideoAlarmQueryFields* query)
{
    return SendVideoAlarm(PAVO_CMD_TODAY_VIDEO_ALARM, query, 1, true);
}

int PavoAlarmBusiness::VideoAlarmCount(const VideoAlarmQueryFields* query)
{
    return SendVideoAlarm(PAVO_CMD_VIDEO_ALARM_COUNT, query, 0, false);
}

int PavoAlarmBusiness::DefendCustomerInfo(const CustomerQueryFields* query)
{
    if (!query)
        return -1;
    return PostFields<DefendCustomerInfoMsg>(PAVO_CMD_DEFEND_CUSTOMER_INFO, PAVO_MDL_CMS, *query);
}

int PavoAlarmBusiness::OnlineCustomerInfo(const CustomerQueryFields* query)
{
    if (!query)
        return -1;
    return PostFields<OnlineCustomerInfoMsg>(PAVO_CMD_ONLINE_CUSTOMER_INFO, PAVO_MDL_CMS, *query);
}

int PavoAlarmBusiness::GetAlarmReDealTime()
{
    return PostPlain<GetAlarmReDealTimeMsg>(PAVO_CMD_GET_ALARM_RE_DEAL_TIME, PAVO_MDL_CMS, true);
}

int PavoAlarmBusiness::SmSSendMessage(const char* message)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<SmSSendMessageMsg>();
    SmSSendMessageMsg* r = req.Get<SmSSendMessageMsg>();
    if (!r)
        return -1;
    CopyText(r->message, message);
    return req.Post(PAVO_MDL_CMS);
}

int PavoAlarmBusiness::OnlineUsersByRole()
{
    return PostPlain<OnlineUsersByRoleMsg>(PAVO_CMD_ONLINE_USERS_BY_ROLE, PAVO_MDL_CMS, true);
}

int PavoAlarmBusiness::WriteCaseInfo(const char* caseObject, int caseLevel, int caseType, const char* caseTime,
                                     const char* caseName, const char* caseDesc, uint8_t caseClosed)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<WriteCaseInfoMsg>();
    WriteCaseInfoMsg* r = req.Get<WriteCaseInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->szCaseObject, caseObject);
    r->nCaseLevel = caseLevel;
    r->nCaseType = caseType;
    CopyText(r->szCaseTime, caseTime);
    CopyText(r->szCaseName, caseName);
    if (caseDesc)
        qbx::DStr::strcpy_x(r->szCaseDesc, 32, caseDesc);
    r->nCaseClosed = caseClosed;
    return req.Post(PAVO_MDL_CMS);
}

int PavoAlarmBusiness::Get110OnlineUserRole()
{
    return PostPlain<Pavo::Get110OnlineUserRole>(PAVO_CMD_GET_110_ONLINE_USER_ROLE, PAVO_MDL_CMS, true);
}

int PavoAlarmBusiness::GetAllUsers()
{
    return PostPlain<Pavo::GetAllUsers>(PAVO_CMD_GET_ALL_USERS, PAVO_MDL_CMS, true);
}

} // namespace Pavo
