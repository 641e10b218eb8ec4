#pragma once
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoGeneral : public PavoFuncBaseImp<IPavoGeneral> {
public:
    explicit PavoGeneral(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoGeneral>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_GENERAL; }
};

} // namespace Pavo
