#pragma once
#include "sdk/Src/IPavoAlarm.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoAlarm : public PavoFuncBaseImp<IPavoAlarm> {
public:
    explicit PavoAlarm(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoAlarm>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_ALARM; }

    int GetSchemeList(int bParam) override;
    int GetSchemeFile(int nSchemeId) override;
    int DelSchemeFile(int nSchemeId, int bParam) override;
    int SaveSchemeFile(int nDBId, const char* szSchemeName, int nStatus, int nTemplateId, const char* szDesc,
                       const char* pData, int nDataLen, int bParam) override;
    int GetTimeTemplate(int nTemplateId) override;
    int GetShowLevelAlarmType() override;
    int GetCustomAlarmType() override;
    int SetAlarmEnable(const char* pData, int nDataLen) override;
    int SetAlarmAcceptCapacity(int nCount) override;
    int QueryAlarmCount(const AlarmQueryParam* pCondition, int nType, const char* szPlanName) override;
    int QueryAlarm(const AlarmQueryParam* pCondition, int nFirstNo, int nCount, const char* szPlanName) override;
    int QueryZhAlarm(const AlarmQueryParam* pCondition, int nAlarmType, int nDbsn, int nFirstNum,
                     int nQueryCount) override;
    int QueryDoorInAndOut(const char* szDepId, int64_t nTimeBegin, int64_t nTimeEnd) override;
    int NotifySchemeInvalidate(int64_t nSchemeId, int nNotifyType) override;
    int ConfirmAlarm(const ConfirmAlarmParam* pParam) override;
    int QueryIvsbAlarmPic(int nOperType, const char* szId, const char* szRemoteName, const char* szLocalPath) override;
    int ExtractFacePic(const char* szChannelId, int nParam, const char* pPic, int nPicLen, int nPicWidth,
                       int nPicHeight) override;
    int QueryFaceCount(const char* szChannelId, int nParam, const char* pCondition, int nConditionLen) override;
    int QueryFaceData(const char* szChannelId, int nQuerySequence, int nBeginNum, int nNeedCount) override;
    int OperateFaceLib(const char* szChannelId, int nParam, int nOperType, const char* pData, int nDataLen) override;
    int StopFaceQuery(const char* szChannelId, int nQuerySequence) override;
    int QueryIvsfAlarmCount(const char* szChannelId, int nParam, int64_t nStartTime, int64_t nEndTime,
                            const char* szAddress, int nAlarmType) override;
    int QueryIvsfAlarmData(const char* szChannelId, int nQuerySequence, int nBeginNum, int nNeedCount) override;
    int StopIvsfAlarmQuery(const char* szChannelId, int nQuerySequence) override;
    int GetIvsfAlarmPic(const char* szChannelId, int nParam, const char* pCondition, int nConditionLen) override;
    int ClientAlarmToServer(const char* szChannelId, int nAlarmType, int nStatus, int nAlarmTime, int nParam,
                            const char* szMessage) override;
    int RequestAlarm(const RequestAlarmParam* pParam) override;
    int TransferAlarm(const ADSTransferAlarmMsg* pAlarm) override;
    int UpdateAlarmPicPath(const char* szAlarmId, const char* szPicPath) override;

private:
    template <class T>
    T* Face(PavoFuncRequest& req, const char* szChannelId) const;
    // One page of a face or alarm query of a channel.
    template <class T>
    int QueryPage(int cmd, const char* szChannelId, int nQuerySequence, int nBeginNum, int nNeedCount);
    // The end of a face or alarm query of a channel.
    template <class T>
    int StopQuery(int cmd, const char* szChannelId, int nQuerySequence);
};

} // namespace Pavo
