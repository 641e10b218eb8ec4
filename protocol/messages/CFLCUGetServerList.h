#pragma once
// "cuGetServerList" (156): the servers of one type with their listen addresses.
#include <cstdint>
#include <map>
#include <string>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuServerAddr.h"

class CFLCUGetServerListRequest : public CuKvRequest<CFLCUGetServerListRequest> {
public:
    CFLCUGetServerListRequest();
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
};

// Separate body: "<X>List" holding one "<X>" element per server with the
// attributes "Id", "TcpListenInfo" and optionally "OrgCode" (X by server type).
class CFLCUGetServerListResponse : public CuSeparateResponse {
public:
    CFLCUGetServerListResponse();
    // 0; -1 for null data, a negative length, an unknown server type, text
    // that is not XML or a server element without "Id" or "TcpListenInfo";
    // -2 without the list (a list without servers gives 0 and no entry). Maps
    // keep what was stored.
    int parseBody(const char* data, int length, uint32_t serverType);

    CuServerAddrMap servers;
    std::map<std::string, std::string> orgCodes;
};
