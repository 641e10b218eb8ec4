#pragma once
#include "sdk/Src/IPavoCall.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoCall : public PavoFuncBaseImp<IPavoCall> {
public:
    explicit PavoCall(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoCall>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_CALL; }
};

} // namespace Pavo
