#pragma once
#include "sdk/Src/IPavoPowerEnergy.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoPowerEnergy : public PavoFuncBaseImp<IPavoPowerEnergy> {
public:
    explicit PavoPowerEnergy(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoPowerEnergy>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_POWER_ENERGY; }
};

} // namespace Pavo
