#include "protocol/messages/CFLEmptyXmlResponse.h"

#include "protocol/messages/CuXmlCodec.h"

#include <cstdio>
#include <cstring>

#include <tinyxml.h>

#include "protocol/XmlPrinter.h"
#include "protocol/XmlText.h"

int CFLWriteXmlBody(HTTPCommon& http, const TiXmlDocument& doc)
{
    std::string text;
    if (!XmlPrintDocument(doc, text, HTTPCommon::kBodySize - 1))
        return -1;
    http.setBody(text.data(), static_cast<int>(text.size()));
    http.setContentTypeCode(HTTP_CT_TEXT_XML);
    http.setContentLength(static_cast<int>(text.size()));
    return 0;
}

int CFLReadXmlBody(const HTTPCommon& http, TiXmlDocument& doc)
{
    if (http.bodyLength() < http.contentLength())
        return 1; // a large body follows on the large path
    if (!ParseXmlText(doc, http.body(), size_t(http.bodyLength() > 0 ? http.bodyLength() : 0),
                      TIXML_ENCODING_UNKNOWN)) {
        printf("Error in %s: %s\n", doc.Value(), doc.ErrorDesc());
        return -1;
    }
    return 0;
}

CFLEmptyXmlResponse::CFLEmptyXmlResponse(uint32_t operation, CFLBodyCheck check) : m_check(check)
{
    setOperation(operation);
}

// Printed in the alarm server's own layout ("<useless></useless>", two-space
// indent) and read only once a large body is whole: not the codec's XML form.
int CFLEmptyXmlResponse::encode()
{
    TiXmlDocument doc;
    TiXmlElement* root = CuXmlCodec::startDocument(doc, "body");
    TiXmlElement* u = new TiXmlElement("useless");
    root->LinkEndChild(u);
    u->LinkEndChild(new TiXmlText(useless()));
    if (CFLWriteXmlBody(*this, doc) != 0)
        return -1;
    return encodeResponse();
}

int CFLEmptyXmlResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, m_check, m_check == CFL_CHECK_FULL ? -1 : -2);
    if (rc < 0)
        return rc;
    TiXmlDocument doc;
    int read = CFLReadXmlBody(*this, doc);
    if (read != 0)
        return read > 0 ? rc : -1;
    TiXmlElement* root = doc.FirstChildElement("body");
    TiXmlElement* u = root ? root->FirstChildElement("useless") : nullptr;
    if (!u)
        return -1;
    if (const TiXmlNode* c = u->FirstChild())
        setUseless(c->Value());
    return rc;
}
