#pragma once
#include "sdk/Src/IPavoIvspcStat.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoIvspcStat : public PavoFuncBaseImp<IPavoIvspcStat> {
public:
    explicit PavoIvspcStat(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoIvspcStat>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_IVSPC_STAT; }
};

} // namespace Pavo
