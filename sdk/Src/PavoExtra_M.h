#pragma once
#include "sdk/Src/IPavoExtra_M.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoExtra_M : public PavoFuncBaseImp<IPavoExtra_M> {
public:
    explicit PavoExtra_M(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoExtra_M>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_EXTRA_M; }
};

} // namespace Pavo
