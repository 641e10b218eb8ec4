#pragma once
// The alarm itself as "ReportAlarm" and "cuTransferAlarm" carry it.
#include <cstdint>
#include <string>

#include "protocol/messages/CuFieldSet.h"

struct CuAlarmReportFields {
    std::string AlarmID;
    std::string DeviceID;
    std::string DeviceName;
    uint32_t Channel = 0;
    std::string ChannelName;
    std::string Coding;
    uint32_t Type = 0;
    uint32_t channelAlarmType = 0;
    uint32_t Status = 0;
    int64_t Time = 0;
    uint32_t DeviceType = 0;
    uint32_t AlarmLevel = 0;
    std::string Message;

    // The pairs in their wire order, "AlarmID" to "Message".
    void bindAlarm(CuFieldSet& fs)
    {
        fs.add("AlarmID", AlarmID);
        fs.add("DeviceID", DeviceID);
        fs.add("DeviceName", DeviceName);
        fs.add("Channel", Channel);
        fs.add("ChannelName", ChannelName);
        fs.add("Coding", Coding);
        fs.add("Type", Type);
        fs.add("channelAlarmType", channelAlarmType);
        fs.add("Status", Status);
        fs.add("Time", Time);
        fs.add("DeviceType", DeviceType);
        fs.add("AlarmLevel", AlarmLevel);
        fs.add("Message", Message);
    }
};
