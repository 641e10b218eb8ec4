#pragma once
#include "sdk/Src/IPavoPec.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoPec : public PavoFuncBaseImp<IPavoPec> {
public:
    explicit PavoPec(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoPec>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_PEC; }
};

} // namespace Pavo
