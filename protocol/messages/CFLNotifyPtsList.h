#pragma once
// "funNotifyPtsList" (251): a PTS server's list as an XML text. The request
// sends its fixed body as the sender filled it; the heap body
// "size=<n>&xml=<text>" is built and read apart from it.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLNotifyPtsListRequest : public CFLMessageRequest {
public:
    CFLNotifyPtsListRequest();
    int encode() override;
    int decode(const char* text, int length) override;

    // Keeps a copy of length bytes of text (size = length); none for a null
    // text or a length of 0.
    void setXml(uint32_t length, const char* text);
    const char* getXml() const { return m_xml.get(); }
    uint32_t getXmlLength() const { return size; }
    // 0, or -1 when a size is set without a text.
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }
    // Reads "size" and "xml" (up to the next '&', at most capacity - 1
    // characters) from text; -1 for a null text or no capacity.
    int parseBody(const char* text, uint32_t capacity);

    uint32_t size = 0;

private:
    CuOwnedText m_xml;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};

class CFLNotifyPtsListResponse : public CuXmlResponse<CFLNotifyPtsListResponse> {
public:
    CFLNotifyPtsListResponse();
    void bind(CuFieldSet& fs);

    uint32_t result = 0;
};
