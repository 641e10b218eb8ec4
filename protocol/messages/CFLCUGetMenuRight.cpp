#include "protocol/messages/CFLCUGetMenuRight.h"

#include <cstring>
#include <list>
#include <string>

#include "protocol/XmlHelper.h"
#include "qbx/DPrintLog.h"

CFLCUGetMenuRightRequest::CFLCUGetMenuRightRequest() : CuUrlRequest(OP_getMenuRight, CuShortFails) {}

void CFLCUGetMenuRightRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
}

CFLCUGetMenuRightResponse::CFLCUGetMenuRightResponse()
{
    setOperation(OP_getMenuRight);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUGetMenuRightResponse::encode()
{
    XmlHelper x;
    for (int32_t t : types)
        x.setString("type", std::to_string(t));
    std::string text;
    x.writeToString(text);
    if (text.size() >= size_t(HTTPCommon::kBodySize)) {
        QBX_ERROR("messages", "getMenuRight answer of %u bytes does not fit the body", unsigned(text.size()));
        return -1;
    }
    char* b = bodyBuffer();
    memset(b, 0, HTTPCommon::kBodySize);
    memcpy(b, text.data(), text.size());
    CuFamily::setBody(*this, HTTP_CT_TEXT_XML, int(text.size()));
    return encodeResponse();
}

int CFLCUGetMenuRightResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    types.clear();
    XmlHelper x;
    x.parse(body(), size_t(bodyLength()));
    std::list<int> codes;
    x.getTypeList(codes);
    types.assign(codes.begin(), codes.end());
    return rc;
}
