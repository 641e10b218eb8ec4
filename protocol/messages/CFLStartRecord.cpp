#include "protocol/messages/CFLStartRecord.h"

CFLStartRecordRequest::CFLStartRecordRequest() : CuKvRequest(OP_startRecord, 3072, 1152) {}

void CFLStartRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("token", token);
    fs.add("policy", policy);
    fs.add("policyValue", policyValue);
    fs.add("rectype", rectype);
    fs.add("recmode", recmode);
    fs.add("audioenable", audioenable);
    fs.add("protocol", protocol);
    fs.add("type", type);
    fs.add("cameraid", cameraid);
    fs.add("model", model);
    fs.add("provider", provider);
    fs.add("alarmTime", alarmTime);
    fs.add("preRecTime", preRecTime);
    fs.add("AlarmID", AlarmID);
    fs.add("streamid", streamid);
    fs.add("_repairBeginTime", _repairBeginTime);
    fs.add("_repairEndTime", _repairEndTime);
    fs.add("url", url);
    fs.add("quotaHour", quotaHour);
}

CFLStartRecordResponse::CFLStartRecordResponse() : CuXmlResponse(OP_startRecord) {}

void CFLStartRecordResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
    fs.add("type", type, CuRequired);
    fs.add("cameraid", cameraid, CuRequired);
    fs.add("alarmTime", alarmTime);
}
