#pragma once
// "SafeLogin" (2041): a user name with its digest; the answer gives the
// user name, a random text, a version and an identifier.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLSafeLoginRequest : public CuKvRequest<CFLSafeLoginRequest> {
public:
    CFLSafeLoginRequest();
    void bind(CuFieldSet& fs);

    char username[128] = {0};
    char digest[128] = {0};
};

// Every element optional.
class CFLSafeLoginResponse : public CuXmlResponse<CFLSafeLoginResponse> {
public:
    CFLSafeLoginResponse();
    void bind(CuFieldSet& fs);

    char username[128] = {0};
    char random[64] = {0};
    char version[128] = {0};
    int32_t id = 0;
};
