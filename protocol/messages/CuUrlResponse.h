#pragma once
// Answers whose key=value body is written and read through UrlHelper (the
// trailing '&' dropped, content type 5, a short body fails), from the fields
// of bind().
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CuUrlResponse : public CFLMessageResponse {
public:
    // -1 when a value would change the body ('&', '=', CR, LF).
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    explicit CuUrlResponse(uint32_t op);
    virtual void bind(CuFieldSet& fs) = 0;
};
