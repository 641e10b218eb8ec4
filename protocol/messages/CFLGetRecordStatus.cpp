#include "protocol/messages/CFLGetRecordStatus.h"

CFLGetRecordStatusRequest::CFLGetRecordStatusRequest() : CuKvRequest(OP_getRecordStatus, 2048, 2048) {}

int CFLGetRecordStatusRequest::encode()
{
    m_encoding = true;
    int rc = CuKvRequest::encode();
    m_encoding = false;
    return rc;
}

void CFLGetRecordStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("type", type);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    bindAccess(fs);
    if (m_encoding)
        bindUseless(fs);
    fs.add("_streamIds", _streamIds);
}

CFLGetRecordStatusResponse::CFLGetRecordStatusResponse() : CuXmlResponse(OP_getRecordStatus) {}

void CFLGetRecordStatusResponse::bind(CuFieldSet& fs)
{
    fs.add("day", day);
}
