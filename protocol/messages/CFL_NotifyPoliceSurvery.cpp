#include "protocol/messages/CFL_NotifyPoliceSurvery.h"

#include <cstring>
#include <string>

#include "protocol/messages/CuTailPairs.h"

CFL_NotifyPoliceSurveryRequest::CFL_NotifyPoliceSurveryRequest() : CuDataRequest(OP_NotifyPoliceSurvery) {}

int CFL_NotifyPoliceSurveryRequest::encode()
{
    memset(bodyBuffer(), 0, HTTPCommon::kBodySize);
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return encodeRequest();
}

void CFL_NotifyPoliceSurveryRequest::bind(CuFieldSet& fs)
{
    fs.add("_opreateType", _opreateType);
}

int CFL_NotifyPoliceSurveryRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    return writeTailBody(fs);
}

int CFL_NotifyPoliceSurveryRequest::parseBody(const char* text, int length)
{
    if (!text)
        return -1;
    size_t n = length > 0 ? (size_t)length : 0;
    CuFieldSet fs;
    bind(fs);
    std::string data;
    fs.add("data", data);
    CuKvCodec::read(text, n, n + 1, fs);
    CuTailPairs::keep(m_data, data, n);
    return 0;
}
