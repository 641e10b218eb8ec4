#pragma once
#include "sdk/Src/IPavoPrison.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoPrison : public PavoFuncBaseImp<IPavoPrison> {
public:
    explicit PavoPrison(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoPrison>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_PRISON; }
};

} // namespace Pavo
