#include "protocol/messages/CFLFUNBatchSurvey.h"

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
    CuFieldSet fs;
    bind(fs);
    return writeTailBody(fs);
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
    readTailBody(text, n, 5, fs);
    return 0;
}

CFLFUNBatchSurveyResponse::CFLFUNBatchSurveyResponse() : CuEmptyAnswer(OP_funBatchSurvey, true) {}
