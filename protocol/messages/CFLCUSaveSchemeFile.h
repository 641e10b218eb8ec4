#pragma once
// "saveSchemeFile" (1034): stores an alarm scheme with its scheme file. The
// request's body is key=value pairs ending with "count" and "data" (the file
// verbatim); the session sends it after the header.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUSaveSchemeFileRequest : public CuSeparateRequest {
public:
    CFLCUSaveSchemeFileRequest();
    // Keeps a terminated copy of length bytes; null data or length 0 leaves none.
    void setData(uint32_t length, const char* data);
    // Owned body from the fields and data: 0, or -1 when a length is set
    // without data or a text holds '&' (body left as it was).
    int buildBody();
    // Fields from a received body: 0, or -1 for null text. The first seven
    // pairs end at '&'; the eighth ("data") runs to the end of the text.
    int parseBody(const char* text, int length);

    const char* getData() const { return m_data.get(); }
    uint32_t getDataLength() const { return dataLength; }
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.length()); }

    uint32_t id = 0;
    char schemename[256] = {0};
    uint32_t templateid = 0;
    char desc[512] = {0};
    uint32_t status = 0;
    uint32_t Param = 0;
    uint32_t dataLength = 0;

private:
    void bind(CuFieldSet& fs);

    CuOwnedText m_data;
    CuOwnedText m_body;
};

// "id" under "body", required: the id the server stored the scheme under.
class CFLCUSaveSchemeFileResponse : public CuXmlResponse<CFLCUSaveSchemeFileResponse> {
public:
    CFLCUSaveSchemeFileResponse();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
};
