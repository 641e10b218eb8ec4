#pragma once
#include "sdk/Src/IPavoDiagnose.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoDiagnose : public PavoFuncBaseImp<IPavoDiagnose> {
public:
    explicit PavoDiagnose(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoDiagnose>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_DIAGNOSE; }
};

} // namespace Pavo
