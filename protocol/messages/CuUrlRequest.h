#pragma once
// Requests whose key=value body is written and read through UrlHelper (the
// trailing '&' dropped, content type 5), from the fields of bind().
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CuUrlRequest : public CFLMessageRequest {
public:
    // -1 when a value would change the body ('&', '=', CR, LF).
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    // shortResult: CuShortWait gives -2 while a body under 8192 bytes is
    // incomplete, CuShortFails -1 for any incomplete body.
    explicit CuUrlRequest(uint32_t op, CuShortBody shortResult = CuShortWait);
    virtual void bind(CuFieldSet& fs) = 0;

private:
    CuShortBody m_shortResult;
};
