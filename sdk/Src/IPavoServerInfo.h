#pragma once
// Server-information function module (type 13).
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>

namespace Pavo {

class IPavoServerInfo : public IPavoFuncBase {
public:
    virtual int QueryServerList(const char* domainId, int level) = 0;
    virtual int QueryServerInfo(ServerInfoQuery query) = 0;
    virtual int RestartServer(const char* domainId, const char* serverCode, int serverType) = 0;
};

} // namespace Pavo
