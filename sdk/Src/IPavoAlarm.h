#pragma once
// Alarm function module (type 7): alarm schemes, time templates, alarm-type
// catalogues, queries, acknowledgements, face libraries and face alarms.
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include <cstdint>

namespace Pavo {

class IPavoAlarm : public IPavoFuncBase {
public:
    virtual int GetSchemeList(int bParam) = 0;
    virtual int GetSchemeFile(int nSchemeId) = 0;
    virtual int DelSchemeFile(int nSchemeId, int bParam) = 0;
    virtual int SaveSchemeFile(int nDBId, const char* szSchemeName, int nStatus, int nTemplateId, const char* szDesc,
                               const char* pData, int nDataLen, int bParam) = 0;
    virtual int GetTimeTemplate(int nTemplateId) = 0;
    virtual int GetShowLevelAlarmType() = 0;
    virtual int GetCustomAlarmType() = 0;
    virtual int SetAlarmEnable(const char* pData, int nDataLen) = 0;
    virtual int SetAlarmAcceptCapacity(int nCount) = 0;
    virtual int QueryAlarmCount(const AlarmQueryParam* pCondition, int nType, const char* szPlanName) = 0;
    virtual int QueryAlarm(const AlarmQueryParam* pCondition, int nFirstNo, int nCount, const char* szPlanName) = 0;
    virtual int QueryZhAlarm(const AlarmQueryParam* pCondition, int nAlarmType, int nDbsn, int nFirstNum,
                             int nQueryCount) = 0;
    virtual int QueryDoorInAndOut(const char* szDepId, int64_t nTimeBegin, int64_t nTimeEnd) = 0;
    virtual int NotifySchemeInvalidate(int64_t nSchemeId, int nNotifyType) = 0;
    virtual int ConfirmAlarm(const ConfirmAlarmParam* pParam) = 0;
    virtual int QueryIvsbAlarmPic(int nOperType, const char* szId, const char* szRemoteName,
                                  const char* szLocalPath) = 0;
    virtual int ExtractFacePic(const char* szChannelId, int nParam, const char* pPic, int nPicLen, int nPicWidth,
                               int nPicHeight) = 0;
    virtual int QueryFaceCount(const char* szChannelId, int nParam, const char* pCondition, int nConditionLen) = 0;
    virtual int QueryFaceData(const char* szChannelId, int nQuerySequence, int nBeginNum, int nNeedCount) = 0;
    virtual int OperateFaceLib(const char* szChannelId, int nParam, int nOperType, const char* pData, int nDataLen) = 0;
    virtual int StopFaceQuery(const char* szChannelId, int nQuerySequence) = 0;
    virtual int QueryIvsfAlarmCount(const char* szChannelId, int nParam, int64_t nStartTime, int64_t nEndTime,
                                    const char* szAddress, int nAlarmType) = 0;
    virtual int QueryIvsfAlarmData(const char* szChannelId, int nQuerySequence, int nBeginNum, int nNeedCount) = 0;
    virtual int StopIvsfAlarmQuery(const char* szChannelId, int nQuerySequence) = 0;
    virtual int GetIvsfAlarmPic(const char* szChannelId, int nParam, const char* pCondition, int nConditionLen) = 0;
    virtual int ClientAlarmToServer(const char* szChannelId, int nAlarmType, int nStatus, int nAlarmTime, int nParam,
                                    const char* szMessage) = 0;
    virtual int RequestAlarm(const RequestAlarmParam* pParam) = 0;
    virtual int TransferAlarm(const ADSTransferAlarmMsg* pAlarm) = 0;
    virtual int UpdateAlarmPicPath(const char* szAlarmId, const char* szPicPath) = 0;
};

} // namespace Pavo
