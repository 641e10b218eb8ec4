#include "protocol/messages/CFLCUSmsOsd.h"

CFLCUOSDOperationRequest::CFLCUOSDOperationRequest() : CuKvRequest(OP_CU_OSD_Operation, 4096, 4096) {}

void CFLCUOSDOperationRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("tgID", tgID);
    fs.add("name", name);
    fs.add("msgtype", msgtype);
    fs.add("content", content);
    fs.add("memo", memo);
}

CFLCUQuerySMSRequest::CFLCUQuerySMSRequest() : CuKvRequest(OP_CU_Query_SMS, 128, 128) {}

void CFLCUQuerySMSRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("deviceCode", deviceCode);
}

CFLCUSaveSMSRequest::CFLCUSaveSMSRequest() : CuKvRequest(OP_CU_SaveSMS, 4096, 4096) {}

void CFLCUSaveSMSRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("userId", userId);
    fs.add("msgtype", msgtype);
    fs.add("content", content);
    fs.add("deviceCode", deviceCode);
    fs.add("devName", devName);
    fs.add("phone", phone);
    fs.add("time", time);
    fs.add("IsSucceed", IsSucceed);
    fs.add("IsDelivery", IsDelivery);
}
