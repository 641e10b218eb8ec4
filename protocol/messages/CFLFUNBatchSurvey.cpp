#include "protocol/messages/CFLFUNBatchSurvey.h"

#include <string>

#include "protocol/messages/CuTailPairs.h"

CFLFUNBatchSurveyRequest::CFLFUNBatchSurveyRequest() : CuDataRequest(OP_funBatchSurvey) {}

int CFLFUNBatchSurveyRequest::encode()
{
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return encodeRequest();
}

void CFLFUNBatchSurveyRequest::bind(CuFieldSet& fs)
{
    fs.add("optSurvet", optSurvet);
    fs.add("surComplete", surComplete);
    fs.add("surNum", surNum);
    fs.add("count", count);
}

int CFLFUNBatchSurveyRequest::buildBody()
{
    if (count != 0 && !m_data.held())
        return -1;
    CuFieldSet fs;
    bind(fs);
    if (CuTailPairs::write(m_body, fs, "data", count, m_data) < 0)
        return -1;
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CFLFUNBatchSurveyRequest::parseBody(const char* text, int length)
{
    if (!text)
        return -1;
    size_t n = length > 0 ? (size_t)length : 0;
    m_body.set(text, n);
    m_bodyLength = (uint32_t)n;
    CuFieldSet fs;
    bind(fs);
    std::string data;
    CuTailPairs::read(text, n, 5, "data", fs, data);
    CuTailPairs::keep(m_data, data, n);
    return 0;
}

CFLFUNBatchSurveyResponse::CFLFUNBatchSurveyResponse() : CuEmptyAnswer(OP_funBatchSurvey, true) {}
