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
    fs.add("devip", devip);
    fs.add("devport", devport);
    fs.add("devtype", devtype);
    fs.add("username", username);
    fs.add("userpsw", userpsw);
    fs.add("streamtype", streamtype);
    fs.add("prot", prot);
    fs.add("keyframe", keyframe);
    fs.add("url", url);
    fs.add("token", token);
    if (m_encoding)
        bindUseless(fs);
    fs.add("_streamIds", _streamIds);
}

CFLGetRecordStatusResponse::CFLGetRecordStatusResponse() : CuXmlResponse(OP_getRecordStatus) {}

void CFLGetRecordStatusResponse::bind(CuFieldSet& fs)
{
    fs.add("day", day);
}
