#pragma once
#include "sdk/Src/IPavoIvspcStat.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoIvspcStat : public PavoFuncBaseImp<IPavoIvspcStat> {
public:
    explicit PavoIvspcStat(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoIvspcStat>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_IVSPC_STAT; }

    int ReportPeopleCount(const char* beginTime, const char* endTime, const char* depCode, const char* memo,
                          int countIn, int countOut) override;
    int GetPeopleCount(const char* beginTime, const char* endTime) override;
};

} // namespace Pavo
