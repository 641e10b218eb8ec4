#pragma once
#include "sdk/Src/IPavoSnvd.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoSnvd : public PavoFuncBaseImp<IPavoSnvd> {
public:
    explicit PavoSnvd(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoSnvd>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_SNVD; }

    int RegisterToCms(const char* serverAddr, int serverPort, int peerId) override;
};

} // namespace Pavo
