#include "sdk/Src/PavoAlarm.h"
#include <cstring>
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <vector>

namespace Pavo {

namespace {

const int SM = PAVO_MDL_SERVER_MGR;

// The caller's bytes and one added zero, the zero counted in the length.
void SetCounted(PavoBlock& block, const char* data, int length)
{
    if (!data || length <= 0)
        return;
    std::vector<char> copy(data, data + length);
    copy.push_back('\0');
    block.Set(copy.data(), length + 1);
}

} // namespace

int PavoAlarm::GetSchemeList(int bParam)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetSchemeListMsg>();
    GetSchemeListMsg* r = req.Get<GetSchemeListMsg>();
    if (!r)
        return -1;
    r->nParam = (bParam & 0xFF) != 0 ? 1 : 0;
    return req.Post(PAVO_MDL_CMS);
}

int PavoAlarm::GetSchemeFile(int nSchemeId)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetSchemeFileMsg>();
    GetSchemeFileMsg* r = req.Get<GetSchemeFileMsg>();
    if (!r)
        return -1;
    r->nSchemeId = nSchemeId;
    return req.Post(PAVO_MDL_CMS);
}

int PavoAlarm::DelSchemeFile(int nSchemeId, int bParam)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<DelSchemeFileMsg>();
    DelSchemeFileMsg* r = req.Get<DelSchemeFileMsg>();
    if (!r)
        return -1;
    r->nSchemeId = nSchemeId;
    r->nParam = bParam & 0xFF;
    return req.Post(PAVO_MDL_CMS);
}

int PavoAlarm::SaveSchemeFile(int nDBId, const char* szSchemeName, int nStatus, int nTemplateId, const char* szDesc,
                              const char* pData, int nDataLen, int bParam)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<SaveSchemeFileMsg>();
    SaveSchemeFileMsg* r = req.Get<SaveSchemeFileMsg>();
    if (!r)
        return -1;
    r->nDBId = nDBId;
    CopyText(r->szSchemeName, szSchemeName);
    r->nStatus = nStatus;
    r->nTemplateId = nTemplateId;
    CopyText(r->szDesc, szDesc);
    if (pData && nDataLen > 0)
        r->data.Set(pData, nDataLen);
    r->nDataLen = nDataLen > 0 ? nDataLen : 0;
    r->nParam = (bParam & 0xFF) != 0 ? 1 : 0;
    return req.Post(PAVO_MDL_CMS);
}

int PavoAlarm::GetTimeTemplate(int nTemplateId)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<TimeTemplateMsg>();
    TimeTemplateMsg* r = req.Get<TimeTemplateMsg>();
    if (!r)
        return -1;
    r->nTemplateId = nTemplateId;
    return req.Post(PAVO_MDL_CMS);
}

int PavoAlarm::GetShowLevelAlarmType()
{
    return PostPlain<ShowLevelAlarmTypeMsg>(PAVO_CMD_SHOW_LEVEL_ALARM_TYPE, PAVO_MDL_CMS, true, true);
}

int PavoAlarm::GetCustomAlarmType()
{
    return PostPlain<CustomAlarmTypeMsg>(PAVO_CMD_CUSTOM_ALARM_TYPE, PAVO_MDL_CMS, true, true);
}

int PavoAlarm::SetAlarmEnable(const char* pData, int nDataLen)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<SetAlarmEnableMsg>();
    SetAlarmEnableMsg* r = req.Get<SetAlarmEnableMsg>();
    if (!r)
        return -1;
    if (pData && nDataLen > 0)
        r->data.Set(pData, nDataLen);
    return req.Post(SM);
}

int PavoAlarm::SetAlarmAcceptCapacity(int nCount)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<SetAlarmAcceptCapacityMsg>();
    SetAlarmAcceptCapacityMsg* r = req.Get<SetAlarmAcceptCapacityMsg>();
    if (!r)
        return -1;
    r->nCount = nCount;
    return req.Post(SM, true);
}

int PavoAlarm::QueryAlarmCount(const AlarmQueryParam* pCondition, int nType, const char* szPlanName)
{
    if (!pCondition || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryAlarmCountMsg>();
    QueryAlarmCountMsg* r = req.Get<QueryAlarmCountMsg>();
    if (!r)
        return -1;
    r->stCondition = *pCondition;
    r->nType = nType;
    if (szPlanName)
        CopyText(r->szPlanName, szPlanName);
    return req.Post(SM);
}

int PavoAlarm::QueryAlarm(const AlarmQueryParam* pCondition, int nFirstNo, int nCount, const char* szPlanName)
{
    if (!pCondition || !szPlanName || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryAlarmMsg>();
    QueryAlarmMsg* r = req.Get<QueryAlarmMsg>();
    if (!r)
        return -1;
    r->stCondition = *pCondition;
    r->nFirstNo = nFirstNo;
    r->nCount = nCount;
    CopyText(r->szPlanName, szPlanName);
    return req.Post(SM);
}

int PavoAlarm::QueryZhAlarm(const AlarmQueryParam* pCondition, int nAlarmType, int nDbsn, int nFirstNum,
                            int nQueryCount)
{
    if (!pCondition || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryZhAlarmMsg>();
    QueryZhAlarmMsg* r = req.Get<QueryZhAlarmMsg>();
    if (!r)
        return -1;
    r->stCondition = *pCondition;
    r->nAlarmType = nAlarmType;
    r->nDbsn = nDbsn;
    r->nFirstNum = nFirstNum;
    r->nQueryCount = nQueryCount;
    return req.Post(SM, true);
}

int PavoAlarm::QueryDoorInAndOut(const char* szDepId, int64_t nTimeBegin, int64_t nTimeEnd)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryDoorInAndOutMsg>();
    QueryDoorInAndOutMsg* r = req.Get<QueryDoorInAndOutMsg>();
    if (!r)
        return -1;
    CopyText(r->szDepId, szDepId);
    r->nTimeBegin = nTimeBegin;
    r->nTimeEnd = nTimeEnd;
    return req.Post(SM, true);
}

int PavoAlarm::NotifySchemeInvalidate(int64_t nSchemeId, int nNotifyType)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<NotifySchemeInvalidateMsg>();
    NotifySchemeInvalidateMsg* r = req.Get<NotifySchemeInvalidateMsg>();
    if (!r)
        return -1;
    r->nSchemeId = nSchemeId;
    r->nNotifyType = nNotifyType;
    return req.Post(SM);
}

int PavoAlarm::ConfirmAlarm(const ConfirmAlarmParam* pParam)
{
    if (!pParam || pParam->szChannelId[0] == '\0' || GateClosed())
        return -1;
    PavoFuncRequest req = Request<ConfirmAlarmMsg>();
    ConfirmAlarmMsg* r = req.Get<ConfirmAlarmMsg>();
    if (!r)
        return -1;
    r->stParam = *pParam;
    return req.Post(SM);
}

int PavoAlarm::QueryIvsbAlarmPic(int nOperType, const char* szId, const char* szRemoteName, const char* szLocalPath)
{
    if (!FuncBase::ModuleLogined(m_entity, PAVO_MDL_CMS))
        return -1;
    PavoFuncRequest req = Request<QueryIvsbAlarmPicMsg>();
    QueryIvsbAlarmPicMsg* r = req.Get<QueryIvsbAlarmPicMsg>();
    if (!r)
        return -1;
    r->nOperType = nOperType;
    CopyText(r->szId, szId);
    CopyText(r->szRemoteName, szRemoteName);
    CopyText(r->szLocalPath, szLocalPath);
    return req.Post(PAVO_MDL_FTP);
}

template <class T>
T* PavoAlarm::Face(PavoFuncRequest& req, const char* szChannelId) const
{
    T* r = req.Get<T>();
    if (r)
        CopyText(r->szChannelId, szChannelId);
    return r;
}

template <class T>
int PavoAlarm::QueryPage(int cmd, const char* szChannelId, int nQuerySequence, int nBeginNum, int nNeedCount)
{
    PavoFuncRequest req = Request(cmd);
    T* r = Face<T>(req, szChannelId);
    if (!r)
        return -1;
    r->nQuerySequence = nQuerySequence;
    r->nBeginNum = nBeginNum;
    r->nNeedCount = nNeedCount;
    return req.Post(SM);
}

template <class T>
int PavoAlarm::StopQuery(int cmd, const char* szChannelId, int nQuerySequence)
{
    PavoFuncRequest req = Request(cmd);
    T* r = Face<T>(req, szChannelId);
    if (!r)
        return -1;
    r->nQuerySequence = nQuerySequence;
    return req.Post(SM);
}

int PavoAlarm::ExtractFacePic(const char* szChannelId, int nParam, const char* pPic, int nPicLen, int nPicWidth,
                              int nPicHeight)
{
    PavoFuncRequest req = Request<ExtractFacePicMsg>();
    ExtractFacePicMsg* r = Face<ExtractFacePicMsg>(req, szChannelId);
    if (!r)
        return -1;
    r->nParam = nParam;
    SetCounted(r->pic, pPic, nPicLen);
    r->nPicWidth = nPicWidth;
    r->nPicHeight = nPicHeight;
    return req.Post(SM);
}

int PavoAlarm::QueryFaceCount(const char* szChannelId, int nParam, const char* pCondition, int nConditionLen)
{
    PavoFuncRequest req = Request<QueryFaceCountMsg>();
    QueryFaceCountMsg* r = Face<QueryFaceCountMsg>(req, szChannelId);
    if (!r)
        return -1;
    r->nParam = nParam;
    SetCounted(r->condition, pCondition, nConditionLen);
    return req.Post(SM);
}

int PavoAlarm::QueryFaceData(const char* szChannelId, int nQuerySequence, int nBeginNum, int nNeedCount)
{
    return QueryPage<QueryFaceDataMsg>(PAVO_CMD_QUERY_FACE_DATA, szChannelId, nQuerySequence, nBeginNum, nNeedCount);
}

int PavoAlarm::OperateFaceLib(const char* szChannelId, int nParam, int nOperType, const char* pData, int nDataLen)
{
    PavoFuncRequest req = Request<OperateFaceLibMsg>();
    OperateFaceLibMsg* r = Face<OperateFaceLibMsg>(req, szChannelId);
    if (!r)
        return -1;
    r->nParam = nParam;
    r->nOperType = nOperType;
    SetCounted(r->data, pData, nDataLen);
    return req.Post(SM);
}

int PavoAlarm::StopFaceQuery(const char* szChannelId, int nQuerySequence)
{
    return StopQuery<StopFaceQueryMsg>(PAVO_CMD_STOP_FACE_QUERY, szChannelId, nQuerySequence);
}

int PavoAlarm::QueryIvsfAlarmCount(const char* szChannelId, int nParam, int64_t nStartTime, int64_t nEndTime,
                                   const char* szAddress, int nAlarmType)
{
    PavoFuncRequest req = Request<QueryIvsfAlarmCountMsg>();
    QueryIvsfAlarmCountMsg* r = Face<QueryIvsfAlarmCountMsg>(req, szChannelId);
    if (!r)
        return -1;
    r->nParam = nParam;
    r->nStartTime = nStartTime;
    r->nEndTime = nEndTime;
    CopyText(r->szAddress, szAddress);
    r->nAlarmType = nAlarmType;
    return req.Post(SM);
}

int PavoAlarm::QueryIvsfAlarmData(const char* szChannelId, int nQuerySequence, int nBeginNum, int nNeedCount)
{
    return QueryPage<QueryIvsfAlarmDataMsg>(PAVO_CMD_QUERY_IVSF_ALARM_DATA, szChannelId, nQuerySequence, nBeginNum,
                                            nNeedCount);
}

int PavoAlarm::StopIvsfAlarmQuery(const char* szChannelId, int nQuerySequence)
{
    return StopQuery<StopIvsfAlarmQueryMsg>(PAVO_CMD_STOP_IVSF_ALARM_QUERY, szChannelId, nQuerySequence);
}

int PavoAlarm::GetIvsfAlarmPic(const char* szChannelId, int nParam, const char* pCondition, int nConditionLen)
{
    PavoFuncRequest req = Request<GetIvsfAlarmPicMsg>();
    GetIvsfAlarmPicMsg* r = Face<GetIvsfAlarmPicMsg>(req, szChannelId);
    if (!r)
        return -1;
    r->nParam = nParam;
    if (pCondition && nConditionLen > 0)
        r->condition.Set(pCondition, nConditionLen);
    return req.Post(SM);
}

int PavoAlarm::ClientAlarmToServer(const char* szChannelId, int nAlarmType, int nStatus, int nAlarmTime, int nParam,
                                   const char* szMessage)
{
    if (!FuncBase::ModuleLogined(m_entity, PAVO_MDL_CMS))
        return -1;
    PavoFuncRequest req = Request<ClientAlarmToServerMsg>();
    ClientAlarmToServerMsg* r = req.Get<ClientAlarmToServerMsg>();
    if (!r)
        return -1;
    CopyText(r->szChannelId, szChannelId);
    r->nAlarmType = nAlarmType;
    r->nStatus = nStatus;
    r->nAlarmTime = nAlarmTime;
    r->nParam = nParam;
    CopyText(r->szMessage, szMessage);
    return req.Post(SM);
}

int PavoAlarm::RequestAlarm(const RequestAlarmParam* pParam)
{
    if (!pParam || GateClosed())
        return -1;
    PavoFuncRequest req = Request<RequestAlarmMsg>();
    RequestAlarmMsg* r = req.Get<RequestAlarmMsg>();
    if (!r)
        return -1;
    static_cast<RequestAlarmParam&>(*r) = *pParam;
    qbx::DStr::strncpy_x(r->szIdCopy, sizeof r->szIdCopy, pParam->szId, sizeof pParam->szId);
    // Only the first 63 characters of the message go on.
    size_t kept = strnlen(pParam->szMessage, 63);
    std::memset(r->szMessage + kept, 0, sizeof r->szMessage - kept);
    return req.Post(SM, true);
}

int PavoAlarm::TransferAlarm(const ADSTransferAlarmMsg* pAlarm)
{
    if (!pAlarm)
        return PAVO_RET_SENDDATA_EMPTY;
    if (!FuncBase::ModuleLogined(m_entity, PAVO_MDL_CMS))
        return -1;
    PavoFuncRequest req = Request<ADSTransferAlarmMsg>();
    ADSTransferAlarmMsg* r = req.Get<ADSTransferAlarmMsg>();
    if (!r)
        return -1;
    using A = ADSTransferAlarmMsg;
    CopyMembers(*r, *pAlarm, &A::szSourceId, &A::szDeviceName, &A::szChannelName, &A::nAlarmType, &A::nChannelAlarmType,
                &A::nStatus, &A::nAlarmTime, &A::nDeviceType, &A::szCoding, &A::nLevel, &A::szMessage, &A::szAlarmId,
                &A::data, &A::picData, &A::nExtraSecond, &A::nExtraFirst, &A::nDstId, &A::szUserName, &A::nHandle,
                &A::szCheckMessage);
    // A block that could not be copied would go out without its data.
    if (r->data.Length() != pAlarm->data.Length() || r->picData.Length() != pAlarm->picData.Length())
        return PAVO_RET_ALARMREPORT_NEW_FAILED;
    return req.Post(SM, true);
}

int PavoAlarm::UpdateAlarmPicPath(const char* szAlarmId, const char* szPicPath)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<AlarmPicPathMsg>();
    AlarmPicPathMsg* r = req.Get<AlarmPicPathMsg>();
    if (!r)
        return -1;
    CopyText(r->szAlarmId, szAlarmId);
    CopyText(r->szPicPath, szPicPath);
    return req.Post(SM, true);
}

} // namespace Pavo
