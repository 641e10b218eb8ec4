#pragma once
#include "sdk/Src/IPavoServerInfo.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoServerInfo : public PavoFuncBaseImp<IPavoServerInfo> {
public:
    explicit PavoServerInfo(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoServerInfo>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_SERVER_INFO; }

    int QueryServerList(const char* domainId, int level) override;
    int QueryServerInfo(ServerInfoQuery query) override;
    int RestartServer(const char* domainId, const char* serverCode, int serverType) override;
};

} // namespace Pavo
