#pragma once
// Alarm-business records beyond those of PavoRecordsDevice.h (1603, 1608,
// 1614) and the power-and-energy records (2003..2008).
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

class ControlAlarmHostMsg : public AlarmBusinessBaseMsg {
public:
    ControlAlarmHostMsg() : AlarmBusinessBaseMsg(PAVO_CMD_CONTROL_ALARM_HOST) {}
    char deviceId[64] = {};
    int32_t channel = -1;
    int32_t controlType = 0;
    int32_t value = -1;
};

class ReportAlarmHostStatusMsg : public PavoCBMessage {
public:
    ReportAlarmHostStatusMsg() : PavoCBMessage(PAVO_CMD_REPORT_ALARM_HOST_STATUS, PAVO_KIND_NOTIFY) {}
    char deviceId[64] = {};
    int32_t state = -1;
    int32_t value1 = 0;
    int32_t value2 = 0;
    void* pData = nullptr;
};

class SmSSendMessageMsg : public PavoCBMessage {
public:
    SmSSendMessageMsg() : PavoCBMessage(PAVO_CMD_SMS_SEND_MESSAGE) {}
    char message[2048] = {};
};

// One measurement of a device data report.
struct PowerEnergyDataItem {
    char text1[64] = {};
    char text2[64] = {};
    int64_t value = 0;
    int32_t number1 = 0;
    int32_t number2 = 0;
    char data[1024] = {};
    char text3[64] = {};
};

class PowerEnergyDataReportMsg : public PavoCBMessage {
public:
    PowerEnergyDataReportMsg() : PavoCBMessage(PAVO_CMD_POWER_ENERGY_DATA_REPORT, PAVO_KIND_NOTIFY) {}
    std::vector<PowerEnergyDataItem> items;
    std::string reportText;
    int32_t reportNumber = 0;
};

class PowerEnergyCtrlMsg : public PowerEnergyPEScmdBaseMsg {
public:
    PowerEnergyCtrlMsg() : PowerEnergyPEScmdBaseMsg(PAVO_CMD_POWER_ENERGY_CTRL) {}
    char _ctrID[64] = {}; // the controlled channel, also the routing id
    char id[64] = {};
    int32_t op = 0; // 1 on, 0 off
    int32_t label = 1;
};

class PowerEnergyGetStatusMsg : public PowerEnergyPEScmdBaseMsg {
public:
    PowerEnergyGetStatusMsg() : PowerEnergyPEScmdBaseMsg(PAVO_CMD_POWER_ENERGY_GET_STATUS) {}
    char chnId[64] = {};
    char deviceId[64] = {};
    int32_t label = 1;
    // The answer.
    int32_t res = 0;
    int32_t devType = 0;
    char time[64] = {};
    char var[256] = {};
    char des[256] = {};
};

class QueryPEPicMsg : public PavoCBMessage {
public:
    QueryPEPicMsg() : PavoCBMessage(PAVO_CMD_QUERY_PE_PIC) {}
    int32_t ftpOperation = 0;
    char text[64] = {};
    char remoteName[1024] = {};
    char localPath[1024] = {};
};

// Selection of recorded measurements (2007, 2008).
struct PEDataQueryFields {
    char _devCode[64] = {};
    int32_t _channelSeq = 0;
    int64_t _beginDate = 0;
    int64_t _endDate = 0;
    int32_t _type = -1;
};

class QueryPEDataCountMsg : public PavoCBMessage, public PEDataQueryFields {
public:
    QueryPEDataCountMsg() : PavoCBMessage(PAVO_CMD_QUERY_PE_DATA_COUNT) {}
    int32_t count = 0;
};

// One measurement of an energy data page.
struct PEDataEntry {
    char devCode[64] = {};
    int32_t channelSeq = 0;
    int32_t type = 0;
    double value = 0;
    char picUrl[1024] = {};
    int32_t dataStatus = 0;
    int64_t date = 0;
};

class QueryPEDataMsg : public PavoCBMessage, public PEDataQueryFields {
public:
    QueryPEDataMsg() : PavoCBMessage(PAVO_CMD_QUERY_PE_DATA) {}
    int32_t _startIndex = 0;
    int32_t _count = 0;
    std::vector<PEDataEntry> measurements; // pages append in order
};

} // namespace Pavo
