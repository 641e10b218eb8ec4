// The command catalogue: every id with a record builds the record class of
// its row, in its feature block; every other id builds none.
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecords.h"
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

using namespace Pavo;

namespace {

struct Row {
    int id;
    const char* cls;
};

// The catalogue's rows, id and record class.
const Row kRows[] = {
    {2, "GeneralJsonTransportMsg"},
    {3, "LoginMsg"},
    {4, "LoginMsg"},
    {5, "LoginMsg"},
    {6, "LogoutMsg"},
    {7, "GetGroupMsg"},
    {8, "OrgChangeMsg"},
    {9, "ParkingLotChangeMsg"},
    {10, "CmsCloseMsg"},
    {11, "GetOwnerFileMsg"},
    {12, "SaveOwnerFileMsg"},
    {13, "GetConfigInfoMsg"},
    {14, "SetSyncTimeMsg"},
    {15, "SaveOptLogMsg"},
    {16, "GetMenuRightMsg"},
    {17, "GetFunRightMsg"},
    {18, "LoadMCaliInfoMsg"},
    {19, "SaveMCaliInfoMsg"},
    {20, "MCaliInfoChangeMsg"},
    {21, "OperatorFtpFileMsg"},
    {22, "UserOrgInfoMsg"},
    {23, "ShareVideoMsg"},
    {24, "ShareVideoNotifyMsg"},
    {25, "UserStateNotifyMsg"},
    {26, "SaveUploadPictureInfoMsg"},
    {27, "UserDateChangeMsg"},
    {28, "UserPswChangeMsg"},
    {29, "AskForUserAuthorityMsg"},
    {30, "AskForSystemTimeMsg"},
    {31, "UserClientChangePswMsg"},
    {32, "ChangeUserPswMsg"},
    {33, "HDDevInfoMsg"},
    {34, "HDDevStatusMsg"},
    {35, "HDPlatformFlowMsg"},
    {36, "SetMaxPlayWndNumMsg"},
    {37, "UpdataSleepMsg"},
    {38, "SleepMsg"},
    {39, "SaveSleepMsg"},
    {40, "GetMemberBelogToLeaderMsg"},
    {41, "NoifyModifyLeaderMsg"},
    {42, "DirSearchMsg"},
    {44, "GetGroupByTypeMsg"},
    {45, "GetServerInfoMsg"},
    {46, "TolvaTGroupChangedMsg"},
    {47, "IssueInfoMsg"},
    {48, "QueryRequFtpPicMsg"},
    {49, "QueryRespFtpPicMsg"},
    {50, "GetDeviceListMsg"},
    {51, "GetDevicesInfoMsg"},
    {52, "SocialAlarmMsg"},
    {53, "SetPoliceStatusMsg"},
    {54, "GetServerSPMConfigMsg"},
    {55, "IMRefChangeNotifyMsg"},
    {56, "UserOrgChangedNotifyMsg"},
    {57, "SaveRoutingFileMsg"},
    {58, "ChangeUserPwdMsg"},
    {59, "SaveUploadFileInfoMsg"},
    {60, "OperatorRemoteFileMsg"},
    {61, "SyncTimeToCmsMsg"},
    {63, "CustomCaseNotifyMsg"},
    {65, "ReportPeopleNumMsg"},
    {66, "GetSPMServerListMsg"},
    {67, "GetEmapCarIconTypeMSg"},
    {82, "VideoReceiveFirstDataMsg"},
    {83, "VideoRtspDisconnectMsg"},
    {102, "OpenVideoExMsg"},
    {103, "CloseVideoExMsg"},
    {104, "PauseVideoMsg"},
    {105, "ResumeVideoMsg"},
    {106, "VideoExpctionMsg"},
    {107, "LockVideoMsg"},
    {108, "LockVideoNotifyMsg"},
    {109, "VideoRecordMsg"},
    {150, "OpenVideoExMsgEx"},
    {151, "GetStreamUrlMsg"},
    {152, "CloseStreamUrlMsg"},
    {153, "OpenVideoExMgw"},
    {154, "GetExternalStreamUrlMsg"},
    {203, "PtzDirectionMsg"},
    {204, "PtzPointQueryMsg"},
    {205, "TimePtzPointQueryMsg"},
    {206, "PtzTimeTaskSetMsg"},
    {207, "PtzTimeTaskQueryMsg"},
    {208, "PtzCruiseQueryMsg"},
    {209, "PtzSaveCruiseMsg"},
    {210, "PtzSaveCruiseMsg"},
    {211, "PtzCameraOperationMsg"},
    {212, "PtzSitMsg"},
    {213, "PtzLockCameraMsg"},
    {214, "PtzOpenOperMsg"},
    {215, "PtzPrePointOperMsg"},
    {216, "PtzTimePrePointOperMsg"},
    {217, "SetPrePointTimeMsg"},
    {218, "PtzCtrlOutMsg"},
    {219, "QueryAlarmOutMsg"},
    {220, "QueryAlarmInMsg"},
    {221, "AlarmInEnableMsg"},
    {222, "AlarmInReportMsg"},
    {223, "QueryPtzSitInfoMsg"},
    {224, "AlarmOutReportMsg"},
    {225, "FocuseControlMsg"},
    {226, "QueryFocusControlStatue"},
    {227, "PtzSitAlarmInfoMsg"},
    {228, "PtzStatusQueryMsg"},
    {229, "SubPtzSitInfoMsg"},
    {230, "PtzCtrlOutResultMsg"},
    {231, "QueryDeviceClusterStatusMsg"},
    {232, "FishEyeSetInfoMsg"},
    {233, "FishEyeControlMsg"},
    {235, "DisConnectToDmsMsg"},
    {236, "ConnectToDmsMsg"},
    {237, "PtzNotifyMsg"},
    {238, "DevStatusNotifyMsg"},
    {239, "QueryNVRChnlStatusInfoMsg"},
    {240, "ChnlStatusNotifyMsg"},
    {241, "QueryNVRChnlStatusInfoMsg"},
    {242, "QueryDeviceViewInfoMsg"},
    {243, "QueryChannelViewInfoMsg"},
    {244, "SetChannelViewInfoMsg"},
    {245, "ChannelViewInfoReport"},
    {246, "LotPointsQueryMsg"},
    {302, "QueryRecordMsg"},
    {303, "QueryDateHasRecordMsg"},
    {304, "StartPbByFileExMsg"},
    {305, "StartPbByTimeExMsg"},
    {306, "StopPlaybackExMsg"},
    {307, "SeekPlaybackMsg"},
    {308, "PausePlaybackMsg"},
    {309, "ResumePlaybackMsg"},
    {310, "SetSpeedPlaybackMsg"},
    {311, "DataOverMsg"},
    {312, "QueryAlarmRecordMsg"},
    {313, "QueryTagInfoMsg"},
    {314, "OperatorTagInfoMsg"},
    {315, "OperatorTagImageMsg"},
    {316, "SSExpctionMsg"},
    {317, "OptionPlaybackMsg"},
    {318, "FirstRecordMsg"},
    {319, "DeleteRecordMsg"},
    {320, "GetPbByTimeUrlMsg"},
    {321, "ClosePbByTimeUrlMsg"},
    {350, "StartPbByFileExMsgEx"},
    {351, "StartPbByTimeExMsgEx"},
    {402, "StartTalkExMsg"},
    {403, "StopTalkExMsg"},
    {404, "PauseTalkMsg"},
    {405, "ResumeTalkMsg"},
    {406, "TalkExpctionMsg"},
    {407, "OperTalkFileMsg"},
    {408, "SaveTalkFileInfoMsg"},
    {409, "QueryTalkFileInfoMsg"},
    {452, "GetSchemeListMsg"},
    {453, "GetSchemeFileMsg"},
    {454, "SaveSchemeFileMsg"},
    {455, "DelSchemeFileMsg"},
    {456, "TimeTemplateMsg"},
    {457, "ADSLoginMsg"},
    {458, "ADSCommStatusMsg"},
    {459, "ADSReportAlarmMsg"},
    {460, "SetAlarmEnableMsg"},
    {461, "QueryAlarmCountMsg"},
    {462, "QueryAlarmMsg"},
    {463, "NotifySchemeInvalidateMsg"},
    {464, "ConfirmAlarmMsg"},
    {465, "CMSAlarmNotifyMsg"},
    {466, "QueryIvsbAlarmPicMsg"},
    {467, "ADSPeccancyAlarmMsg"},
    {468, "RequestAlarmMsg"},
    {469, "QueryDoorInAndOutMsg"},
    {470, "ADSTransferAlarmMsg"},
    {471, "ClientAlarmToServerMsg"},
    {472, "QueryZhAlarmMsg"},
    {473, "AlarmPicPathMsg"},
    {474, "SetAlarmAcceptCapacityMsg"},
    {475, "ShowLevelAlarmTypeMsg"},
    {476, "CustomAlarmTypeMsg"},
    {502, "GetIvsRuleMsg"},
    {503, "QueryPersonCountMsg"},
    {504, "QueryPersonCountByPageMsg"},
    {505, "StopQueryPersonCountMsg"},
    {506, "IntelligentManualTrackMsg"},
    {507, "IntelligentMasterSlaveTrackMsg"},
    {508, "IntelligentFixedPointTrackMsg"},
    {553, "SetDoorCmdMsg"},
    {554, "SetAHostMsg"},
    {555, "QueryAHostAbilityMsg"},
    {556, "QueryDefInfoMsg"},
    {557, "QueryDoorInfoMsg"},
    {558, "PowerGridControlMsg"},
    {559, "PowerGridReportMsg"},
    {561, "SaveDoorInfoMsg"},
    {562, "QueryCardInfoMsg"},
    {563, "PecDevStatusNotifyMsg"},
    {564, "AHostReportMsg"},
    {565, "DCtrlReportMsg"},
    {566, "SavePicUrlMsg"},
    {567, "GetLinkResourceMsg"},
    {568, "LinkResNotifyMsg"},
    {569, "GetLinkChangeResourceMsg"},
    {570, "SaveRoadGateInfoMsg"},
    {571, "QueryCarInfoMsg"},
    {572, "SetRoadGateCmdMsg"},
    {573, "SCSDataReportMsg"},
    {602, "GetTvWallListMsg"},
    {603, "GetTvWallInfoMsg"},
    {604, "MapToTvWallMsg"},
    {605, "DecoderConfigMsg"},
    {606, "TvWallSchemeConfigMsg"},
    {607, "TvWallGetRunTaskMsg"},
    {608, "TvWallPowerControlMsg"},
    {609, "TvWallSignalAdjustMsg"},
    {610, "TvWallSignalAdjustMsg"},
    {611, "TvWallNotifyMsg"},
    {612, "GetTvWallSchemeListMsg"},
    {613, "GetTvWallSchemeInfoMsg"},
    {614, "DelTvWallTaskMsg"},
    {615, "ModifySchemeBaseInfoMsg"},
    {616, "TvWallLayoutCfgMsg"},
    {617, "TvWallSNVDPlayPortMsg"},
    {618, "PIPMapToTvWallMsg"},
    {619, "TvWallLockMsg"},
    {620, "NotifyLockTvwallMsg"},
    {621, "TvWallProjRunInfoMsg"},
    {622, "TvWallRunInfoNotify"},
    {623, "TvWallScreenAddFrameMsg"},
    {624, "TvWallCurrentTaskMsg"},
    {701, "PcsLoginMsg"},
    {702, "PcsLoginOutMsg"},
    {703, "PcsCloseMsg"},
    {704, "StartPicMonitorExMsg"},
    {705, "StopPicMonitorExMsg"},
    {706, "PicRtpCloseMsg"},
    {707, "PicDpAlarmMsg"},
    {708, "PicWantedAlarmMsg"},
    {709, "PoliceSurveyMsg"},
    {710, "ParkingStatusQueryMsg"},
    {711, "ParkingStatusNotifyMsg"},
    {712, "SubscribeTrafficFlowMsg"},
    {713, "ReportTrafficFlowMsg"},
    {714, "ReportDevTrafficFlowMsg"},
    {715, "SubscribeAreaSpeedDetectMsg"},
    {716, "WriteTrafficViolationMsg"},
    {717, "QueryTrafficViolationMsg"},
    {718, "ReportSpanTestMsg"},
    {719, "BayCarInfoNotifyMsg"},
    {720, "QueryAllWindingMsg"},
    {721, "MfAlarmMsg"},
    {722, "PicAbnormalNotifyMsg"},
    {723, "FaceAlarmMsg"},
    {724, "FaceDataOptMsg"},
    {725, "BayGeneralJsonNotifyMsg"},
    {1002, "AskForAreaInfoMsg"},
    {1003, "AskForDevAreaRelationMsg"},
    {1004, "AskForAreaPointsMsg"},
    {1005, "AskForAreaRightsMsg"},
    {1006, "AskForLastGpsStatusMsg"},
    {1007, "AskForLastDevStatusMsg"},
    {1008, "AskForLastGasStatusMsg"},
    {1009, "AddAreaMsg"},
    {1010, "DelAreaMsg"},
    {1011, "ModAreaMsg"},
    {1012, "UploadRelationMsg"},
    {1013, "AddAreaInDevMsg"},
    {1014, "DelAreaInDevMsg"},
    {1015, "NotifyAreaChangeMsg"},
    {1016, "NotifyRelationChangeMsg"},
    {1017, "SetDeviceOsdInfoMsg"},
    {1018, "StartRecordMsg"},
    {1019, "StopRecordMsg"},
    {1020, "SetDeviceCfgInfoMsg"},
    {1021, "RemoteDeviceSnapMsg"},
    {1022, "DeviceSnapNotifyMsg"},
    {1023, "DeviceRecord2PlatformMsg"},
    {1024, "SetDeviceOsdInfoMsgEx"},
    {1025, "DeviceGps2CmsMsg"},
    {1026, "DevConfigInfoMsg"},
    {1027, "DevVersionInfoMsg"},
    {1028, "DevHardDiskInfoMsg"},
    {1029, "DevStreamConfigInfoMsg"},
    {1030, "DevSnapPicConfigInfoMsg"},
    {1031, "SaveDevAllConfigInfoMsg"},
    {1035, "ClearDevAlarmMsg"},
    {1036, "GetAllDevThirdStreamMsg"},
    {1037, "Dev3GFlowInfoMsg"},
    {1038, "GetDevInfoByRegDevIdMsg"},
    {1039, "GetUserInfoListMsg"},
    {1040, "GetClassChangeInfoMsg"},
    {1041, "NotifyUserInfoChange"},
    {1042, "SaveClassChangeMsg"},
    {1043, "DeviceRecordUploadResultMsg"},
    {1044, "OperateOSDTemplatMsg"},
    {1045, "GetOSDTemplatMsg"},
    {1046, "GetHistoryOSDInfoMsg"},
    {1047, "SendSMSMsg"},
    {1048, "AreaTimeRangeMsg"},
    {1049, "SetAreaTimeRangeMsg"},
    {1050, "GetDataBaseTypeMsg"},
    {1051, "DevAutoCheckInfoMsg"},
    {1052, "DevRecordTimeRangeMsg"},
    {1054, "GetOwnLineInfoMsg"},
    {1055, "GetBusScheduleMsg"},
    {1056, "GetLastStationsMsg"},
    {1057, "NotifyScheduleChangeMsg"},
    {1058, "NotifyScheduleStateChangeMsg"},
    {1102, "AdjustTimeMsg"},
    {1103, "GetDeviceStatusInfoExMsg"},
    {1104, "GetDeviceInfoExMsg"},
    {1105, "StartManualRecordMsg"},
    {1106, "StopManualRecordMsg"},
    {1107, "DeviceRecoveryMsg"},
    {1108, "StopRecoveryMsg"},
    {1109, "DeviceAlarmResetMsg"},
    {1110, "DeviceRebootMsg"},
    {1111, "GbtDeviceAlarmNotifyMsg"},
    {1112, "GetDecorderDeviceStatusInfoExMsg"},
    {1113, "GetDecorderDeviceInfoExMsg"},
    {1114, "DecorderDeviceRebootMsg"},
    {1202, "QueryServerListMsg"},
    {1203, "QueryCMSInfoMsg"},
    {1204, "QueryDMSInfoMsg"},
    {1205, "QueryADSInfoMsg"},
    {1206, "QueryMTSInfoMsg"},
    {1207, "QuerySSInfoMsg"},
    {1208, "QueryVMSInfoMsg"},
    {1209, "QueryPTSInfoMsg"},
    {1210, "QueryPCSInfoMsg"},
    {1211, "RestartServerMsg"},
    {1212, "ServerStatusNotifyMsg"},
    {1302, "RegisterToCmsMsg"},
    {1303, "SnvdCmsCloseMsg"},
    {1304, "MatrixControlMsg"},
    {1305, "MatrixPlaybackControlMsg"},
    {1402, "SyncTimeMsg"},
    {1403, "InterrogationPersonInfoMsg"},
    {1404, "InterrogationCaseInfoMsg"},
    {1405, "SaveInterrogationPersonInfoMsg"},
    {1406, "SaveInterrogationInfoMsg"},
    {1407, "SaveInterrogationCaseInfoMsg"},
    {1408, "DownLoadNoteMsg"},
    {1409, "GeneralMessageMsg"},
    {1410, "GetInterrogateLabelInfoMsg"},
    {1411, "GetInterrogationUserGroupsMsg"},
    {1412, "GetSingleCaseInfoMsg"},
    {1413, "InterrogationSeqMsg"},
    {1414, "NoteTemplateMsg"},
    {1415, "CommonSentenceMsg"},
    {1416, "NotifyAllMsg"},
    {1417, "LoginInterrogationMsg"},
    {1418, "GetTemplateListMsg"},
    {1419, "QueryTagMsg"},
    {1420, "AddTrialTagMsg"},
    {1421, "FtpSxMsg"},
    {1422, "GetDevBurnerInfoMsg"},
    {1423, "SetDevBurnerHeaderMsg"},
    {1424, "ControlDevBurnerMsg"},
    {1425, "GetDevBurnerCDStateMsg"},
    {1426, "GetEncodePlanMsg"},
    {1427, "SetEncodePlanMsg"},
    {1428, "SetBurnRecordFormatMsg"},
    {1429, "GetBurnStatusNotifyMsg"},
    {1430, "SaveBurnParamMsg"},
    {1431, "QueryBurnParamMsg"},
    {1432, "VoiceImpelMsg"},
    {1433, "DVDControlMsg"},
    {1434, "SetCombinedScreenMsg"},
    {1435, "GetCombinedScreenMsg"},
    {1436, "ManageBroadcastNotifyMsg"},
    {1502, "GetOrgTreeMsg"},
    {1503, "NotifyOrgTreeMsg"},
    {1504, "GetAllDomainInfoMsg"},
    {1505, "NotifyAllDomainInfoMsg"},
    {1506, "NotifyDomainStatusMsg"},
    {1507, "GetUserCameraIdMsg"},
    {1508, "NotifyRelationMsg"},
    {1509, "ToCUMsg"},
    {1510, "TalkLogMsg"},
    {1511, "ShareRtspUrlMsg"},
    {1512, "NotifyRtspUrlMsg"},
    {1513, "PlayRtspUrlMsg"},
    {1514, "TeardownRtspUrlMsg"},
    {1515, "GetMenuToolMsg"},
    {1516, "GetNewsMsg"},
    {1517, "NotifyNewsMsg"},
    {1518, "NotifyModNavigation"},
    {1602, "ChnAlarmTypeQueryMsg"},
    {1603, "ControlAlarmHostMsg"},
    {1604, "CustomerInfoMsgEx"},
    {1605, "CustomerInfoNotifyMsg"},
    {1606, "VideoAlarmHostMsg"},
    {1607, "TodayVideoAlarmMsg"},
    {1608, "ReportAlarmHostStatusMsg"},
    {1609, "DefendCustomerInfoMsg"},
    {1610, "OnlineCustomerInfoMsg"},
    {1611, "ServiceTimeOutNotifyMsg"},
    {1612, "VideoAlarmCountMsg"},
    {1613, "GetAlarmReDealTimeMsg"},
    {1614, "SmSSendMessageMsg"},
    {1615, "OnlineUsersByRoleMsg"},
    {1616, "WriteCaseInfoMsg"},
    {1617, "Get110OnlineUserRole"},
    {1618, "GetAllUsers"},
    {1702, "ExtractFacePicMsg"},
    {1703, "OperateFaceLibMsg"},
    {1704, "QueryFaceCountMsg"},
    {1705, "QueryFaceDataMsg"},
    {1706, "StopFaceQueryMsg"},
    {1707, "QueryIvsfAlarmCountMsg"},
    {1708, "QueryIvsfAlarmDataMsg"},
    {1709, "StopIvsfAlarmQueryMsg"},
    {1710, "GetIvsfAlarmPicMsg"},
    {1802, "QueryDiagnoseCountMsg"},
    {1803, "GetDiagnoseDateMsg"},
    {1804, "StopDiagnoseMsg"},
    {1805, "QueryChnListDiagnoseDateMsg"},
    {1806, "QueryChnDiagnoseCountMsg"},
    {1807, "GetChnDiagnoseDateMsg"},
    {1808, "StopChnDiagnoseMsg"},
    {1902, "ReportPeopleCountMsg"},
    {1903, "GetPeopleCountMsg"},
    {2001, "PowerEnergyDataReportMsg"},
    {2003, "PowerEnergyCtrlMsg"},
    {2004, "PowerEnergyGetStatusMsg"},
    {2006, "QueryPEPicMsg"},
    {2007, "QueryPEDataCountMsg"},
    {2008, "QueryPEDataMsg"},
    {3002, "ScsLoginMsg"},
    {3003, "StartCallMsg"},
    {3004, "StopCallMsg"},
    {3006, "InviteCallMsg"},
    {3007, "ByeCallMsg"},
    {3008, "ModifyCallStatusMsg"},
    {3010, "CallInviteNotifyMsg"},
    {3012, "SCSMessageNotifyMsg"},
    {5101, "NetPduMsg"},
    {5102, "RtstMsg"},
    {5103, "CheckNetMsg"},
    {5104, "CheckHBMsg"},
    {5105, "ReconServerMsg"},
    {5106, "NetSessionOnPduMsg"},
    {5107, "GetServerListMsg"},
    {5108, "QueryDevServerMsg"},
    {5109, "SeverChangeNotifyMsg"},
    {5110, "ServerDisConnectMsg"},
    {5111, "FtpServerInfoMsg"},
    {5112, "CleanupMsg"},
    {5113, "ServerLoginMsg"},
    {5114, "CheckConnMsg"},
    {5115, "NotifyMediaTalkMsg"},
    {5116, "NetCloseMsg"},
    {5125, "NetSipPduMsg"},
};

std::string ClassName(const PavoCBMessage* record)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*record).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*record).name();
    std::free(name);
    return out;
}

// Ids whose record reads another id than the one it was built for.
int ExpectedCmd(int id)
{
    switch (id) {
    case 3:
    case 5: return 4;
    case 210: return 209;
    case 241: return 239;
    default: return id;
    }
}

} // namespace

TEST(Catalogue, EveryRowBuildsItsRecord)
{
    ASSERT_EQ(sizeof(kRows) / sizeof(kRows[0]), 450u);
    std::set<std::string> classes;
    for (const Row& row : kRows) {
        PavoMessagePtr msg = PavoMessage::Create(row.id);
        PavoCBMessage* record = msg->GetInnerMsg();
        ASSERT_NE(record, nullptr) << row.id;
        EXPECT_EQ(ClassName(record), std::string("Pavo::") + row.cls) << row.id;
        EXPECT_EQ(record->nCmd, ExpectedCmd(row.id)) << row.id;
        EXPECT_EQ(record->nSequence, 0) << row.id;
        EXPECT_EQ(record->nResult, 0) << row.id;
        EXPECT_GE(record->nKind, 0) << row.id;
        EXPECT_LE(record->nKind, 2) << row.id;
        classes.insert(row.cls);
    }
    EXPECT_EQ(classes.size(), 445u);
}

TEST(Catalogue, IdsOutsideTheRowsBuildNothing)
{
    std::set<int> listed;
    for (const Row& row : kRows)
        listed.insert(row.id);
    for (int id = -2; id <= 5300; ++id) {
        if (listed.count(id))
            continue;
        PavoMessagePtr msg = PavoMessage::Create(id);
        ASSERT_EQ(msg->GetInnerMsg(), nullptr) << id;
        EXPECT_FALSE(IsCatalogued(id)) << id;
    }
}

TEST(Catalogue, BlockCounts)
{
    struct Block {
        int lo, hi;
        size_t count;
    };
    const Block blocks[] = {
        {2, 80, 63},      {81, 100, 2},     {101, 199, 13},  {201, 299, 43},   {301, 399, 22},   {401, 449, 8},
        {451, 499, 25},   {501, 549, 7},    {551, 599, 20},  {601, 699, 23},   {701, 799, 25},   {1001, 1099, 53},
        {1101, 1199, 13}, {1201, 1299, 11}, {1301, 1399, 4}, {1401, 1499, 35}, {1501, 1599, 17}, {1601, 1699, 17},
        {1701, 1799, 9},  {1801, 1899, 7},  {1901, 1999, 2}, {2001, 2099, 6},  {3001, 3099, 8},  {5100, 5200, 17},
    };
    for (const Block& b : blocks) {
        size_t n = 0;
        for (int id = b.lo; id <= b.hi; ++id)
            n += PavoMessage::Create(id)->GetInnerMsg() ? 1 : 0;
        EXPECT_EQ(n, b.count) << b.lo << "-" << b.hi;
    }
}

TEST(Catalogue, FamilyBases)
{
    auto is = [](int id, auto* probe) {
        PavoMessagePtr msg = PavoMessage::Create(id);
        using T = std::remove_pointer_t<decltype(probe)>;
        return dynamic_cast<T*>(msg->GetInnerMsg()) != nullptr;
    };
    const int json[] = {2, 624, 1054, 1055, 1056, 1615, 1616, 1617, 1618, 206, 209, 218, 245, 203, 215};
    for (int id : json)
        EXPECT_TRUE(is(id, (GeneralJsonTransportMsg*)nullptr)) << id;
    const int server[] = {206, 207, 209, 210, 216, 217, 218, 219, 220, 221, 223, 225, 226, 228, 229,
                          231, 232, 233, 239, 241, 243, 244, 245, 203, 211, 212, 213, 214, 215};
    for (int id : server)
        EXPECT_TRUE(is(id, (ServerBaseMsg*)nullptr)) << id;
    for (int id : {203, 211, 212, 213, 214, 215})
        EXPECT_TRUE(is(id, (PtzLockUserInfoMsg*)nullptr)) << id;
    EXPECT_FALSE(is(218, (PtzLockUserInfoMsg*)nullptr));
    for (int id : {82, 83})
        EXPECT_TRUE(is(id, (SessionNotfiyMsg*)nullptr)) << id;
    for (int id : {102, 150, 153})
        EXPECT_TRUE(is(id, (OpenVideoMsg*)nullptr)) << id;
    EXPECT_TRUE(is(153, (OpenVideoExMsg*)nullptr));
    EXPECT_TRUE(is(103, (CloseVideoMsg*)nullptr));
    for (int id : {304, 350})
        EXPECT_TRUE(is(id, (StartPbByFileMsg*)nullptr)) << id;
    for (int id : {305, 351})
        EXPECT_TRUE(is(id, (StartPbByTimeMsg*)nullptr)) << id;
    EXPECT_TRUE(is(306, (StopPlaybackMsg*)nullptr));
    EXPECT_TRUE(is(402, (StartTalkMsg*)nullptr));
    EXPECT_TRUE(is(403, (StopTalkMsg*)nullptr));
    EXPECT_TRUE(is(470, (ADSReportAlarmMsg*)nullptr));
    for (int id = 502; id <= 508; ++id)
        EXPECT_TRUE(is(id, (IntelligentBaseMsg*)nullptr)) << id;
    for (int id : {553, 554, 555, 556, 557, 558, 572})
        EXPECT_TRUE(is(id, (PesBaseMsg*)nullptr)) << id;
    EXPECT_TRUE(is(704, (StartPicMonitorMsg*)nullptr));
    EXPECT_TRUE(is(705, (StopPicMonitorMsg*)nullptr));
    for (int id : {1017, 1020, 1021, 1022, 1024, 1026, 1031, 1035, 1036, 1047, 1052})
        EXPECT_TRUE(is(id, (MServerBaseMsg*)nullptr)) << id;
    EXPECT_TRUE(is(1043, (DeviceRecord2PlatformMsg*)nullptr));
    for (int id : {1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 1112, 1113, 1114})
        EXPECT_TRUE(is(id, (GBTBaseMsg*)nullptr)) << id;
    for (int id : {1103, 1112})
        EXPECT_TRUE(is(id, (GetDeviceStatusInfoMsg*)nullptr)) << id;
    for (int id : {1104, 1113})
        EXPECT_TRUE(is(id, (GetDeviceInfoMsg*)nullptr)) << id;
    for (int id = 1203; id <= 1210; ++id)
        EXPECT_TRUE(is(id, (QueryServerInfoBaseMsg*)nullptr)) << id;
    for (int id : {1422, 1423, 1424, 1425, 1426, 1427, 1428, 1429, 1432, 1433, 1434, 1435, 1436})
        EXPECT_TRUE(is(id, (PrisonBaseMsg*)nullptr)) << id;
    EXPECT_TRUE(is(1603, (AlarmBusinessBaseMsg*)nullptr));
    EXPECT_TRUE(is(1604, (CustomerInfoMsg*)nullptr));
    for (int id = 1702; id <= 1710; ++id)
        EXPECT_TRUE(is(id, (FaceBaseMsg*)nullptr)) << id;
    for (int id : {2003, 2004})
        EXPECT_TRUE(is(id, (PowerEnergyPEScmdBaseMsg*)nullptr)) << id;
    for (int id : {33, 34})
        EXPECT_TRUE(is(id, (HDServerBaseMsg*)nullptr)) << id;
}
