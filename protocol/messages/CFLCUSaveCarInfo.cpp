#include "protocol/messages/CFLCUSaveCarInfo.h"

CFLCUSaveCarInfoRequest::CFLCUSaveCarInfoRequest() : CuKvRequest(OP_cuSaveCarInfo, 2176, 2560) {}

void CFLCUSaveCarInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("doorID", doorID);
    fs.add("doorName", doorName);
    fs.add("orgCode", orgCode);
    fs.add("orgName", orgName);
    fs.add("cardID", cardID);
    fs.add("swipeName", swipeName);
    fs.add("time", m_time32);
    fs.add("username", username);
    fs.add("open", open);
    fs.add("operation", m_operation32);
    fs.add("url", url);
    fs.add("url2", url2);
    fs.add("url3", url3);
    fs.add("url4", url4);
    fs.add("type", type);
    fs.add("tfzId", tfzId);
    fs.add("carNum", carNum);
    fs.add("carColor", carColor);
    fs.add("state", state);
    fs.add("remark", remark);
}

int CFLCUSaveCarInfoRequest::encode()
{
    m_time32 = (uint32_t)time;
    m_operation32 = (uint32_t)operation;
    return CuKvRequest::encode();
}

int CFLCUSaveCarInfoRequest::decode(const char* text, int length)
{
    m_time32 = (uint32_t)time;
    m_operation32 = (uint32_t)operation;
    int rc = CuKvRequest::decode(text, length);
    time = m_time32;
    operation = m_operation32;
    return rc;
}
