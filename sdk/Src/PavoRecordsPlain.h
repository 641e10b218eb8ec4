#pragma once
// Records whose own fields are those of their feature blocks; each sets its
// command id and family.
#include "sdk/Src/PavoRecordsBase.h"

namespace Pavo {

#define PAVO_PLAIN_RECORD(Name, Base, Id)          \
    class Name : public Base {                     \
    public:                                        \
        Name() : Base(Id) {}                       \
    };

PAVO_PLAIN_RECORD(PicRtpCloseMsg, PavoCBMessage, 706)
PAVO_PLAIN_RECORD(PicDpAlarmMsg, PavoCBMessage, 707)
PAVO_PLAIN_RECORD(PicWantedAlarmMsg, PavoCBMessage, 708)
PAVO_PLAIN_RECORD(PoliceSurveyMsg, PavoCBMessage, 709)
PAVO_PLAIN_RECORD(ParkingStatusQueryMsg, PavoCBMessage, 710)
PAVO_PLAIN_RECORD(ParkingStatusNotifyMsg, PavoCBMessage, 711)
PAVO_PLAIN_RECORD(SubscribeTrafficFlowMsg, PavoCBMessage, 712)
PAVO_PLAIN_RECORD(ReportTrafficFlowMsg, PavoCBMessage, 713)
PAVO_PLAIN_RECORD(ReportDevTrafficFlowMsg, PavoCBMessage, 714)
PAVO_PLAIN_RECORD(SubscribeAreaSpeedDetectMsg, PavoCBMessage, 715)
PAVO_PLAIN_RECORD(WriteTrafficViolationMsg, PavoCBMessage, 716)
PAVO_PLAIN_RECORD(QueryTrafficViolationMsg, PavoCBMessage, 717)
PAVO_PLAIN_RECORD(ReportSpanTestMsg, PavoCBMessage, 718)
PAVO_PLAIN_RECORD(BayCarInfoNotifyMsg, PavoCBMessage, 719)
PAVO_PLAIN_RECORD(QueryAllWindingMsg, PavoCBMessage, 720)
PAVO_PLAIN_RECORD(MfAlarmMsg, PavoCBMessage, 721)
PAVO_PLAIN_RECORD(PicAbnormalNotifyMsg, PavoCBMessage, 722)
PAVO_PLAIN_RECORD(FaceAlarmMsg, PavoCBMessage, 723)
PAVO_PLAIN_RECORD(FaceDataOptMsg, PavoCBMessage, 724)
PAVO_PLAIN_RECORD(BayGeneralJsonNotifyMsg, PavoCBMessage, 725)
PAVO_PLAIN_RECORD(GbtDeviceAlarmNotifyMsg, PavoCBMessage, 1111)
PAVO_PLAIN_RECORD(PowerEnergyDataReportMsg, PavoCBMessage, 2001)
#undef PAVO_PLAIN_RECORD

} // namespace Pavo
