#pragma once
// "GetDactylogram" (2000): fetches a fingerprint record; texts of any length.
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLGetDactylogramRequest : public CuKvRequest<CFLGetDactylogramRequest> {
public:
    CFLGetDactylogramRequest();
    void bind(CuFieldSet& fs);

    std::string rid;
    std::string did;
};

// "str" optional; -2 while a body under 8192 bytes is incomplete.
class CFLGetDactylogramResponse : public CuXmlResponse<CFLGetDactylogramResponse> {
public:
    CFLGetDactylogramResponse();
    void bind(CuFieldSet& fs);

    std::string str;
};
