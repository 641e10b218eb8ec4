#pragma once
#include "sdk/Src/IPavoBay.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoBay : public PavoFuncBaseImp<IPavoBay> {
public:
    explicit PavoBay(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoBay>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_BAY; }
};

} // namespace Pavo
