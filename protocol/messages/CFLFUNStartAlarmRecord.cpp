#include "protocol/messages/CFLFUNStartAlarmRecord.h"

#include "protocol/XmlCursor.h"

CFLFUNStartAlarmRecordRequest::CFLFUNStartAlarmRecordRequest()
{
    setOperation(OP_StartAlarmRecord);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLFUNStartAlarmRecordRequest::writeParams(XmlCursor& c)
{
    c.addNode("RecList");
    for (const AlarmRecInfo& r : records) {
        c.addNode("RecInfo");
        c.setInt("PlanId", r.PlanId);
        c.setInt("PreRecord", r.PreRecord);
        c.setInt("RecTime", r.RecTime);
        c.setString("Device", r.Device);
        c.setInt("Channel", r.Channel);
        c.setInt("Stream", r.Stream);
        c.setUInt("StreamId", r.StreamId);
        c.outOfNode();
    }
    c.outOfNode();
    c.addNode("Msg");
    c.setString("Detail", Detail);
    c.setString("DeviceID", DeviceID.c_str());
    c.setUInt("Channel", Channel);
    c.setUInt("Type", Type);
    c.setUInt("Status", Status);
    c.setTime(Time);
    c.setUInt("DeviceType", DeviceType);
    c.setUInt("AlarmLevel", AlarmLevel);
    c.setString("Message", Message.c_str());
    c.setString("extend", extend);
    c.outOfNode();
    return 0;
}

int CFLFUNStartAlarmRecordRequest::readParams(XmlCursor& c)
{
    c.intoNode("RecList");
    c.intoNode("RecInfo");
    do {
        AlarmRecInfo r;
        r.PlanId = c.getInt("PlanId");
        r.PreRecord = c.getInt("PreRecord");
        r.RecTime = c.getInt("RecTime");
        c.getStringTo("Device", r.Device, sizeof r.Device);
        r.Channel = c.getInt("Channel");
        r.Stream = c.getInt("Stream");
        r.StreamId = c.getUInt("StreamId");
        records.push_back(r);
    } while (c.nextNode("RecInfo"));
    c.outOfNode();
    c.outOfNode();
    c.intoNode("Msg");
    c.getStringTo("Detail", Detail, sizeof Detail);
    DeviceID = c.getString("DeviceID");
    Channel = c.getUInt("Channel");
    Type = c.getUInt("Type");
    Status = c.getUInt("Status");
    Time = c.getTime();
    DeviceType = c.getUInt("DeviceType");
    AlarmLevel = c.getUInt("AlarmLevel");
    Message = c.getString("Message");
    if (c.hasNode("extend"))
        c.getStringTo("extend", extend, sizeof extend);
    c.outOfNode();
    return 0;
}
