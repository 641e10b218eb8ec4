#pragma once
// "NotifyPoliceSurvery" (2122): the picture server's survey entries (an
// XML "Survey" document) as data in a body travelling apart; no answer body.
#include <cstdint>

#include "protocol/messages/CuDataRequest.h"
#include "protocol/messages/CuMessage.h"

class CFL_NotifyPoliceSurveryRequest : public CuDataRequest {
public:
    CFL_NotifyPoliceSurveryRequest();
    // URI and content type 5; the body travels apart.
    int encode() override;

    void setData(const char* bytes, uint32_t length) { keepData(bytes, length); }
    uint32_t getDataLength() const { return count; }
    // 0; -1 when a data length is set without data or a text holds '&'
    // (the previous body stays).
    int buildBody();
    // Reads every pair; the data ends at its first '&'. -1 for no text.
    int parseBody(const char* text, int length);

    uint32_t _opreateType = 0;

private:
    void bind(CuFieldSet& fs);
};

using CFL_NotifyPoliceSurveryResponse = CuMessageOf<CuSeparateResponse, OP_NotifyPoliceSurvery>;
