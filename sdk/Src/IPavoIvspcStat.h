#pragma once
// People-count statistics function module (type 19).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoIvspcStat : public IPavoFuncBase {
public:
    virtual int ReportPeopleCount(const char* beginTime, const char* endTime, const char* depCode, const char* memo,
                                  int countIn, int countOut) = 0;
    virtual int GetPeopleCount(const char* beginTime, const char* endTime) = 0;
};

} // namespace Pavo
