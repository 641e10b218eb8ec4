#include "protocol/messages/CFLCUOperateRecordTag.h"

CFLCUOperateRecordTagRequest::CFLCUOperateRecordTagRequest() : CuKvRequest(OP_operateRecordTag, 2176, 2048) {}

void CFLCUOperateRecordTagRequest::bind(CuFieldSet& fs)
{
    fs.add("operationType", operationType);
    fs.add("id", id);
    fs.add("cameraid", cameraid);
    fs.add("source", source);
    fs.add("time", time);
    fs.add("endtime", endtime);
    fs.add("subject", subject);
    fs.add("content", content);
    fs.add("owner", owner);
    fs.add("ownerTime", ownerTime);
    fs.add("url", url);
}

int CFLCUOperateRecordTagRequest::decode(const char* text, int length)
{
    operationType = 0;
    source = 0;
    return CuKvRequest::decode(text, length);
}

CFLCUOperateRecordTagResponse::CFLCUOperateRecordTagResponse() : CuXmlResponse(OP_operateRecordTag) {}

void CFLCUOperateRecordTagResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
    fs.add("operationType", operationType, CuRequired);
    fs.add("result", result, CuRequired);
}

void CFLCUOperateRecordTagResponse::bindRead(CuFieldSet& fs)
{
    m_readType = operationType;
    fs.add("id", id, CuRequired);
    fs.add("operationType", m_readType, CuRequired);
    fs.add("result", result, CuRequired);
}

int CFLCUOperateRecordTagResponse::readMore(const TiXmlElement*)
{
    operationType = m_readType;
    return 0;
}
