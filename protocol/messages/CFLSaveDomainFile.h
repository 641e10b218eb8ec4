#pragma once
// "funSaveDomainFile" (217): a domain file as data in a body travelling apart.
#include <cstdint>

#include "protocol/messages/CuDataRequest.h"
#include "protocol/messages/CuMessage.h"

class CFLSaveDomainFileRequest : public CuDataRequest {
public:
    CFLSaveDomainFileRequest();
    // URI and content type 5; the body travels apart.
    int encode() override;

    void setData(const char* bytes, uint32_t length) { keepData(bytes, length); }
    uint32_t getDataLength() const { return count; }
    // 0; -1 when a data length is set without data or a text holds '&', '=',
    // CR or LF (the previous body stays).
    int buildBody();
    // Keeps a copy of the text; at most 7 pairs, then the data to the end
    // (it may hold '&' and '='). -1 for no text.
    int parseBody(const char* text, int length);

    uint32_t srcId = 0;
    uint32_t srcType = 0;
    uint32_t server = 0;
    uint32_t type = 0;
    char name[256] = {0};
    char authString[256] = {0};

private:
    void bind(CuFieldSet& fs);
};

class CFLSaveDomainFileResponse : public CuEmptyAnswer {
public:
    CFLSaveDomainFileResponse();
};
