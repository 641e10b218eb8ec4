#pragma once
#include "sdk/Src/IPavoAlarmBusiness.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoAlarmBusiness : public PavoFuncBaseImp<IPavoAlarmBusiness> {
public:
    explicit PavoAlarmBusiness(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoAlarmBusiness>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_ALARM_BUSINESS; }

    int ChnAlarmTypeQuery() override;
    int ControlAlarmHost(const std::string& deviceId, int channel, int controlType) override;
    int CustomerInfoEx(std::string customerCode, int value) override;
    int VideoAlarmHost(std::string deviceId, int value) override;
    int TodayVideoAlarm() override;
    int QueryVideoAlarm(const VideoAlarmQueryFields* query) override;
    int QueryVideoAlarmEx(const VideoAlarmQueryFields* query) override;
    int VideoAlarmCount(const VideoAlarmQueryFields* query) override;
    int DefendCustomerInfo(const CustomerQueryFields* query) override;
    int OnlineCustomerInfo(const CustomerQueryFields* query) override;
    int GetAlarmReDealTime() override;
    int SmSSendMessage(const char* message) override;
    int OnlineUsersByRole() override;
    int WriteCaseInfo(const char* caseObject, int caseLevel, int caseType, const char* caseTime, const char* caseName,
                      const char* caseDesc, uint8_t caseClosed) override;
    int Get110OnlineUserRole() override;
    int GetAllUsers() override;

private:
    // Alarm query of cmd from the caller's record with the query flag.
    int SendVideoAlarm(int cmd, const VideoAlarmQueryFields* query, int queryFlag, bool setFlag);
};

} // namespace Pavo
