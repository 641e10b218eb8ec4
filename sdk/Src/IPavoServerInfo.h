#pragma once
// Server-information function module (type 13).
#include "sdk/Src/IPavoFuncBase.h"
#include <cstdint>

namespace Pavo {

// Which server's details are asked for.
struct ServerInfoQuery {
    char domainId[64] = {};
    char serverCode[64] = {};
    int32_t serverType = 0;
};

class IPavoServerInfo : public IPavoFuncBase {
public:
    virtual int QueryServerList(const char* domainId, int level) = 0;
    virtual int QueryServerInfo(ServerInfoQuery query) = 0;
    virtual int RestartServer(const char* domainId, const char* serverCode, int serverType) = 0;
};

} // namespace Pavo
