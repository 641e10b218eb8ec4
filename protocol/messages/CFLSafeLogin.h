#pragma once
// "SafeLogin" (2041): a user name with its digest; the answer gives the
// user name, a random text, a version and an identifier.
#include <cstdint>

#include "protocol/messages/CuUrlRequest.h"
#include "protocol/messages/CuXmlHelperResponse.h"

class CFLSafeLoginRequest : public CuUrlRequest {
public:
    CFLSafeLoginRequest();
    void bind(CuFieldSet& fs) override;

    char username[128] = {0};
    char digest[128] = {0};
};

// A missing element reads 0 or empty.
class CFLSafeLoginResponse : public CuXmlHelperResponse {
public:
    CFLSafeLoginResponse();
    void bind(CuFieldSet& fs) override;

    char username[128] = {0};
    char random[64] = {0};
    char version[128] = {0};
    int32_t id = 0;
};
