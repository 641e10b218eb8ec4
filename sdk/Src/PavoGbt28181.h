#pragma once
#include "sdk/Src/IPavoGbt28181.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoGbt28181 : public PavoFuncBaseImp<IPavoGbt28181> {
public:
    explicit PavoGbt28181(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoGbt28181>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_GBT28181; }
};

} // namespace Pavo
