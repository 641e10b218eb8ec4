#pragma once
#include "sdk/Src/IPavoAlarmBusiness.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoAlarmBusiness : public PavoFuncBaseImp<IPavoAlarmBusiness> {
public:
    explicit PavoAlarmBusiness(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoAlarmBusiness>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_ALARM_BUSINESS; }
};

} // namespace Pavo
