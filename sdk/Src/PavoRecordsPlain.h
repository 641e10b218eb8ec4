#pragma once
// Records that carry no fields of their own here (their feature blocks give
// them owned information blocks not modelled yet); each sets its command id.
#include "sdk/Src/PavoRecordsBase.h"

namespace Pavo {

#define PAVO_PLAIN_RECORD(Name, Base, Id)          \
    class Name : public Base {                     \
    public:                                        \
        Name() : Base(Id) {}                       \
    };

PAVO_PLAIN_RECORD(GbtDeviceAlarmNotifyMsg, PavoCBMessage, 1111)
PAVO_PLAIN_RECORD(PowerEnergyDataReportMsg, PavoCBMessage, 2001)
#undef PAVO_PLAIN_RECORD

} // namespace Pavo
