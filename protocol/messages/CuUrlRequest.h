#pragma once
// Requests whose key=value body is written and read through UrlHelper (the
// trailing '&' dropped, content type 5).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class UrlHelper;

class CuUrlRequest : public CFLMessageRequest {
public:
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    // shortResult: CuShortWait gives -2 while a body under 8192 bytes is
    // incomplete, CuShortFails -1 for any incomplete body.
    explicit CuUrlRequest(uint32_t op, CuShortBody shortResult = CuShortWait);
    // -1 when a value would change the body ('&', '=', CR, LF).
    virtual int write(UrlHelper& url) = 0;
    virtual void read(UrlHelper& url) = 0;

private:
    CuShortBody m_shortResult;
};

