#pragma once
#include "sdk/Src/IPavoIntelligent.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoIntelligent : public PavoFuncBaseImp<IPavoIntelligent> {
public:
    explicit PavoIntelligent(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoIntelligent>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_INTELLIGENT; }
};

} // namespace Pavo
