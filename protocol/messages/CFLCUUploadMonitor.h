#pragma once
// "cuUploadMonitorPlay" (49): a separate body "id=<n>&xml=<XML text>" that the
// class builds and reads itself; the XML text may hold '&' and '='.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUUploadMonitorRequest : public CuSeparateRequest {
public:
    CFLCUUploadMonitorRequest();

    // An owned copy of length bytes of text; null or 0 leaves none.
    void setXml(const char* text, uint32_t length);
    // 0, or -1 when an XML length is set without text (the body stays).
    int buildBody();
    // Reads "id" and "xml" (the rest of the text after the first '&'); -1 for null.
    int parseBody(const char* text, uint32_t length);

    const char* getXml() const { return m_xml.get(); }
    uint32_t getXmlLength() const { return xmlLength; }
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

    uint32_t id = 0;

private:
    uint32_t xmlLength = 0;
    CuOwnedText m_xml;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};

using CFLCUUploadMonitorResponse = CuEmptyResponseOf<OP_cuUploadMonitorPlay, false>;
