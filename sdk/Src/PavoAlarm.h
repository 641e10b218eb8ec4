#pragma once
#include "sdk/Src/IPavoAlarm.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoAlarm : public PavoFuncBaseImp<IPavoAlarm> {
public:
    explicit PavoAlarm(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoAlarm>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_ALARM; }
};

} // namespace Pavo
