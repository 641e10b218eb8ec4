#pragma once
// A separate-body answer whose owned body is a list document built with the
// XML cursor; its header carries content type "text/xml".
#include <cstdint>
#include <string>

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"
#include "qbx/DPrintLog.h"

class CuXmlListResponse : public CuSeparateResponse {
public:
    // Header with content type "text/xml"; the owned body travels apart.
    int encode() override
    {
        http().setContentTypeCode(HTTP_CT_TEXT_XML);
        return CuSeparateResponse::encode();
    }
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.length()); }

protected:
    explicit CuXmlListResponse(uint32_t op) : CuSeparateResponse(op) {}
    // A new document (version "1.0", encoding "UTF-8") filled by write(xml)
    // becomes the body: 0, or -1 with "<what> not written: <error>" logged.
    template <class W>
    int buildDocument(const char* what, W&& write)
    {
        try {
            XmlCursor xml;
            xml.createDocument("1.0", "UTF-8", "");
            write(xml);
            std::string text;
            xml.saveString(text);
            m_body.set(text.data(), text.size());
        } catch (const std::string& e) {
            QBX_ERROR("messages", "%s not written: %s", what, e.c_str());
            return -1;
        }
        return 0;
    }

private:
    CuOwnedText m_body;
};
