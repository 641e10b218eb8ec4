#pragma once
// Alarm-business function module (type 17): alarm hosts, customers, video
// alarms, cases, short messages and users on duty.
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include <string>

namespace Pavo {

class IPavoAlarmBusiness : public IPavoFuncBase {
public:
    virtual int ChnAlarmTypeQuery() = 0;
    virtual int ControlAlarmHost(const std::string& deviceId, int channel, int controlType) = 0;
    virtual int CustomerInfoEx(std::string customerCode, int value) = 0;
    virtual int VideoAlarmHost(std::string deviceId, int value) = 0;
    virtual int TodayVideoAlarm() = 0;
    virtual int QueryVideoAlarm(const VideoAlarmQueryFields* query) = 0;
    virtual int QueryVideoAlarmEx(const VideoAlarmQueryFields* query) = 0;
    virtual int VideoAlarmCount(const VideoAlarmQueryFields* query) = 0;
    virtual int DefendCustomerInfo(const CustomerQueryFields* query) = 0;
    virtual int OnlineCustomerInfo(const CustomerQueryFields* query) = 0;
    virtual int GetAlarmReDealTime() = 0;
    virtual int SmSSendMessage(const char* message) = 0;
    virtual int OnlineUsersByRole() = 0;
    virtual int WriteCaseInfo(const char* caseObject, int caseLevel, int caseType, const char* caseTime,
                              const char* caseName, const char* caseDesc, uint8_t caseClosed) = 0;
    virtual int Get110OnlineUserRole() = 0;
    virtual int GetAllUsers() = 0;
};

} // namespace Pavo
