#include "protocol/messages/CuXmlHelperResponse.h"

#include <cstring>
#include <string>

#include "protocol/CFLOperationTable.h"
#include "protocol/XmlHelper.h"
#include "protocol/messages/CuHelperCodec.h"
#include "qbx/DPrintLog.h"

CuXmlHelperResponse::CuXmlHelperResponse(uint32_t op)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int CuXmlHelperResponse::encode()
{
    XmlHelper x;
    CuFieldSet fs;
    bind(fs);
    CuHelperCodec::write(fs, x);
    std::string text;
    x.writeToString(text);
    if (text.size() >= (size_t)HTTPCommon::kBodySize) {
        QBX_ERROR("messages", "%s answer of %u bytes does not fit the body", CFLOperationNameOf(operation()),
                  (unsigned)text.size());
        return -1;
    }
    char* b = bodyBuffer();
    memset(b, 0, HTTPCommon::kBodySize);
    memcpy(b, text.data(), text.size());
    CuFamily::setBody(*this, HTTP_CT_TEXT_XML, (int)text.size());
    return encodeResponse();
}

int CuXmlHelperResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    XmlHelper x;
    x.parse(body(), (size_t)bodyLength());
    CuFieldSet fs;
    bind(fs);
    CuHelperCodec::read(x, fs);
    return rc;
}
