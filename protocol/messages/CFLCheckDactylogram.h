#pragma once
// "CheckDactylogram" (2001): checks a fingerprint text of an environment.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

// Each pair is written within 383 characters (a longer one is cut).
class CFLCheckDactylogramRequest : public CuKvRequest<CFLCheckDactylogramRequest> {
public:
    CFLCheckDactylogramRequest();
    void bind(CuFieldSet& fs);

    std::string envID;
    std::string str;
};

// "state" optional; -2 while a body under 8192 bytes is incomplete.
class CFLCheckDactylogramResponse : public CuXmlResponse<CFLCheckDactylogramResponse> {
public:
    CFLCheckDactylogramResponse();
    void bind(CuFieldSet& fs);

    uint32_t state = 0;
};
