#include "protocol/messages/CFLCUFaceRecognitionAlarm.h"

#include <algorithm>

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CuTailPairs.h"

namespace {
const int kPairs = 7;
}

CFLCUFaceRecognitionAlarmRequest::CFLCUFaceRecognitionAlarmRequest() : CuSeparateRequest(OP_CU_FaceRecognitionAlarm) {}

int CFLCUFaceRecognitionAlarmRequest::encode()
{
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return CuSeparateRequest::encode();
}

void CFLCUFaceRecognitionAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("ptsIp", ptsIp);
    fs.add("ptsIpy", ptsIpy);
    fs.add("picPort", picPort);
    fs.add("picPorty", picPorty);
    fs.add("jsonLen", jsonLen);
}

void CFLCUFaceRecognitionAlarmRequest::setJson(const std::string& json)
{
    m_json = json;
    jsonLen = uint32_t(json.size());
}

int CFLCUFaceRecognitionAlarmRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    CuOwnedText data;
    data.set(m_json.data(), m_json.size());
    if (CuTailPairs::write(m_body, fs, "jsonData", uint32_t(m_json.size()), data) < 0)
        return -1;
    m_bodyLength = uint32_t(m_body.textLength());
    return 0;
}

int CFLCUFaceRecognitionAlarmRequest::parseBody(const char* text, int length)
{
    if (!text || length <= 0)
        return -1;
    id[0] = 0;
    jsonLen = 0;
    CuFieldSet fs;
    bind(fs);
    std::string data;
    CuTailPairs::read(text, size_t(length), kPairs, "jsonData", fs, data);
    if (!id[0])
        return -1;
    m_json = data.substr(0, std::min<size_t>(data.size(), jsonLen));
    jsonLen = uint32_t(m_json.size());
    return 0;
}
