#pragma once
#include "sdk/Src/IPavoExtra_A.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoExtra_A : public PavoFuncBaseImp<IPavoExtra_A> {
public:
    explicit PavoExtra_A(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoExtra_A>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_EXTRA_A; }
};

} // namespace Pavo
