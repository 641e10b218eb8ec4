#pragma once
// "GetRedirectServerList" (2028): the redirect servers of a type; the
// answer's document is read with parseBody.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"

class CFLFunGetServerListRequest : public CuKvRequest<CFLFunGetServerListRequest> {
public:
    CFLFunGetServerListRequest();
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
};

struct RedirectAddress {
    char host[64] = {0};
    int32_t port = 0;
};

class CFLFunGetServerListResponse : public CuSeparateResponse {
public:
    CFLFunGetServerListResponse();
    // Reads the "<NAME>List" document of a server type into servers: 0; -1
    // for no text or an unknown type; -2 without the list or its entries.
    int parseBody(const char* text, int length, uint32_t serverType);

    std::map<std::string, std::vector<RedirectAddress>> servers;
};
