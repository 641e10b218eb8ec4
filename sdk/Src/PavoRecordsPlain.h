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

PAVO_PLAIN_RECORD(PicDpAlarmMsg, PavoCBMessage, 707)
PAVO_PLAIN_RECORD(PicWantedAlarmMsg, PavoCBMessage, 708)
PAVO_PLAIN_RECORD(PoliceSurveyMsg, PavoCBMessage, 709)
PAVO_PLAIN_RECORD(ParkingStatusQueryMsg, PavoCBMessage, 710)
PAVO_PLAIN_RECORD(ParkingStatusNotifyMsg, PavoCBMessage, 711)
PAVO_PLAIN_RECORD(ReportTrafficFlowMsg, PavoCBMessage, 713)
PAVO_PLAIN_RECORD(ReportDevTrafficFlowMsg, PavoCBMessage, 714)
PAVO_PLAIN_RECORD(WriteTrafficViolationMsg, PavoCBMessage, 716)
PAVO_PLAIN_RECORD(QueryTrafficViolationMsg, PavoCBMessage, 717)
PAVO_PLAIN_RECORD(ReportSpanTestMsg, PavoCBMessage, 718)
PAVO_PLAIN_RECORD(GbtDeviceAlarmNotifyMsg, PavoCBMessage, 1111)
PAVO_PLAIN_RECORD(PowerEnergyDataReportMsg, PavoCBMessage, 2001)
#undef PAVO_PLAIN_RECORD

} // namespace Pavo
