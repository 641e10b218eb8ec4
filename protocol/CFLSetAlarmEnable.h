#pragma once
#include <memory>

#include "protocol/CFLEmptyXmlResponse.h"
#include "protocol/CFLMessageRequest.h"

// "SetAlarmEnable" 312: body "size=<n>&xml=" followed by an alarm scheme XML of the caller.
class CFLSetAlarmEnableRequest : public CFLMessageRequest {
public:
    CFLSetAlarmEnableRequest();

    // Attaches the caller's XML (not copied) and builds the prefix; -1 when size is not 0 and text is null.
    int setXml(const char* text, uint32_t size);
    int parseBody(const char* text, int length);
    const char* xml() const { return m_xml; }
    uint32_t size() const { return m_size; }
    const char* prefix() const { return m_prefix.get(); }
    uint32_t prefixLength() const { return m_prefixLength; }

    // URI and content type 5; the sender puts prefix and XML behind the header.
    int encode() override;
    int decode(const char* text, int length) override { return decodeChecked(text, length, CFL_CHECK_SHORT, -2); }

private:
    const char* m_xml = nullptr;
    uint32_t m_size = 0;
    std::unique_ptr<char[]> m_prefix;
    uint32_t m_prefixLength = 0;
};

class CFLSetAlarmEnableResponse : public CFLEmptyXmlResponse {
public:
    CFLSetAlarmEnableResponse() : CFLEmptyXmlResponse(OP_SetAlarmEnable, CFL_CHECK_FULL) {}
};
