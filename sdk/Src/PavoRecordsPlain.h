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

PAVO_PLAIN_RECORD(GetOwnerFileMsg, PavoCBMessage, 11)
PAVO_PLAIN_RECORD(SaveOwnerFileMsg, PavoCBMessage, 12)
PAVO_PLAIN_RECORD(GetConfigInfoMsg, PavoCBMessage, 13)
PAVO_PLAIN_RECORD(SetSyncTimeMsg, PavoCBMessage, 14)
PAVO_PLAIN_RECORD(SaveOptLogMsg, PavoCBMessage, 15)
PAVO_PLAIN_RECORD(GetMenuRightMsg, PavoCBMessage, 16)
PAVO_PLAIN_RECORD(GetFunRightMsg, PavoCBMessage, 17)
PAVO_PLAIN_RECORD(LoadMCaliInfoMsg, PavoCBMessage, 18)
PAVO_PLAIN_RECORD(SaveMCaliInfoMsg, PavoCBMessage, 19)
PAVO_PLAIN_RECORD(MCaliInfoChangeMsg, PavoCBMessage, 20)
PAVO_PLAIN_RECORD(OperatorFtpFileMsg, PavoCBMessage, 21)
PAVO_PLAIN_RECORD(ShareVideoMsg, PavoCBMessage, 23)
PAVO_PLAIN_RECORD(ShareVideoNotifyMsg, PavoCBMessage, 24)
PAVO_PLAIN_RECORD(UserStateNotifyMsg, PavoCBMessage, 25)
PAVO_PLAIN_RECORD(SaveUploadPictureInfoMsg, PavoCBMessage, 26)
PAVO_PLAIN_RECORD(UserDateChangeMsg, PavoCBMessage, 27)
PAVO_PLAIN_RECORD(UserPswChangeMsg, PavoCBMessage, 28)
PAVO_PLAIN_RECORD(AskForUserAuthorityMsg, PavoCBMessage, 29)
PAVO_PLAIN_RECORD(AskForSystemTimeMsg, PavoCBMessage, 30)
PAVO_PLAIN_RECORD(UserClientChangePswMsg, PavoCBMessage, 31)
PAVO_PLAIN_RECORD(ChangeUserPswMsg, PavoCBMessage, 32)
PAVO_PLAIN_RECORD(SetMaxPlayWndNumMsg, PavoCBMessage, 36)
PAVO_PLAIN_RECORD(UpdataSleepMsg, PavoCBMessage, 37)
PAVO_PLAIN_RECORD(SleepMsg, PavoCBMessage, 38)
PAVO_PLAIN_RECORD(SaveSleepMsg, PavoCBMessage, 39)
PAVO_PLAIN_RECORD(GetMemberBelogToLeaderMsg, PavoCBMessage, 40)
PAVO_PLAIN_RECORD(NoifyModifyLeaderMsg, PavoCBMessage, 41)
PAVO_PLAIN_RECORD(DirSearchMsg, PavoCBMessage, 42)
PAVO_PLAIN_RECORD(IssueInfoMsg, PavoCBMessage, 47)
PAVO_PLAIN_RECORD(QueryRequFtpPicMsg, PavoCBMessage, 48)
PAVO_PLAIN_RECORD(QueryRespFtpPicMsg, PavoCBMessage, 49)
PAVO_PLAIN_RECORD(SocialAlarmMsg, PavoCBMessage, 52)
PAVO_PLAIN_RECORD(SetPoliceStatusMsg, PavoCBMessage, 53)
PAVO_PLAIN_RECORD(SaveRoutingFileMsg, PavoCBMessage, 57)
PAVO_PLAIN_RECORD(ChangeUserPwdMsg, PavoCBMessage, 58)
PAVO_PLAIN_RECORD(SaveUploadFileInfoMsg, PavoCBMessage, 59)
PAVO_PLAIN_RECORD(OperatorRemoteFileMsg, PavoCBMessage, 60)
PAVO_PLAIN_RECORD(CustomCaseNotifyMsg, PavoCBMessage, 63)
PAVO_PLAIN_RECORD(ReportPeopleNumMsg, PavoCBMessage, 65)
PAVO_PLAIN_RECORD(NotifyLockTvwallMsg, PavoCBMessage, 620)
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
