// Every operation of the table decodes into a class of its own, except the
// listed ones, each with the reason it stays on the generic object.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLOperationTable.h"

namespace {

const char kAnswerOnly[] = "no answer class is described: the answer travels as the generic message";
const char kNone[] = "no class is described for this operation";
const char kNotAnswered[] = "the request is a report that is never answered: no answer is described";

// "<operation> request" or "<operation> answer" -> why no class of its own carries it.
const std::map<std::string, std::string> kLeftGeneric = {
    {"AllDeviceStatus answer", kNotAnswered},
    {"BatchSetDevProp request", kNone},
    {"BatchSetDevProp answer", kNone},
    {"BatchSurveyBinary request", kNone},
    {"BatchSurveyBinary answer", kNone},
    {"CarWIFIState request", kNone},
    {"CarWIFIState answer", kNone},
    {"CFL_CU_TRAFFICMSG answer", kAnswerOnly},
    {"cfl_matrixplaypack answer", kAnswerOnly},
    {"cfl_queryRecordStatus request", kNone},
    {"cfl_queryRecordStatus answer", kNone},
    {"CU_AddSign request", kNone},
    {"CU_AddSign answer", kNone},
    {"CU_AlarmUpdateConfirm answer", kAnswerOnly},
    {"CU_AllInterrogationInfo request", kNone},
    {"CU_AllInterrogationInfo answer", kNone},
    {"CU_ChnAlarmTypeQuery answer", kAnswerOnly},
    {"CU_ClientAlarm answer", kAnswerOnly},
    {"CU_CMSDirSearch request", kNone},
    {"CU_CMSDirSearch answer", kNone},
    {"CU_ControlAlarmHost answer", kAnswerOnly},
    {"CU_ControlDevBurner answer", kAnswerOnly},
    {"CU_ControlDevState request", kNone},
    {"CU_ControlDevState answer", kNone},
    {"CU_ControlDisk request", kNone},
    {"CU_ControlDisk answer", kNone},
    {"CU_DiskRecordParam answer", kAnswerOnly},
    {"CU_DownLoadNote answer", kAnswerOnly},
    {"CU_FaceRecognitionAlarm answer", kNotAnswered},
    {"CU_GetDiskInfo request", kNone},
    {"CU_GetDiskInfo answer", kNone},
    {"CU_GetInterrogateLabelInfo answer", kAnswerOnly},
    {"CU_GetInterrogationUserGroups answer", kAnswerOnly},
    {"CU_GetPicInPic request", kNone},
    {"CU_GetPicInPic answer", kNone},
    {"CU_GetPicInPicCap request", kNone},
    {"CU_GetPicInPicCap answer", kNone},
    {"CU_GetSingleCaseInfo answer", kAnswerOnly},
    {"CU_GetUserInfo request", kNone},
    {"CU_GetUserInfo answer", kNone},
    {"CU_NotifyDomainStatus answer", kAnswerOnly},
    {"CU_OSD_Changed request", kNone},
    {"CU_OSD_Changed answer", kNone},
    {"CU_OSD_Operation answer", kAnswerOnly},
    {"CU_P_OperateRecordTag answer", kAnswerOnly},
    {"CU_PartInterrogationInfo request", kNone},
    {"CU_PartInterrogationInfo answer", kNone},
    {"CU_Query_SMS answer", kAnswerOnly},
    {"CU_QueryContact answer", kAnswerOnly},
    {"CU_QueryCustomer answer", kAnswerOnly},
    {"CU_QueryDefendCustomer answer", kAnswerOnly},
    {"CU_QueryInterrogationPersonInfo answer", kAnswerOnly},
    {"CU_QueryOnlineCustomer answer", kAnswerOnly},
    {"CU_QueryVideoAlarmDevice answer", kAnswerOnly},
    {"CU_ReportAlarmHostStatus answer", kAnswerOnly},
    {"CU_SaveSMS answer", kAnswerOnly},
    {"CU_SET_BurnRecordFormat answer", kAnswerOnly},
    {"CU_SetDevBurnerInfo answer", kAnswerOnly},
    {"CU_SetEncodePlan answer", kAnswerOnly},
    {"CU_SetPicInPic request", kNone},
    {"CU_SetPicInPic answer", kNone},
    {"CU_StopFindFace answer", kAnswerOnly},
    {"CU_StopFindIvsfAlarm answer", kAnswerOnly},
    {"CU_UserPwdUpdate answer", kAnswerOnly},
    {"CU_VideoLock answer", kAnswerOnly},
    {"CU_VideoLockNotify answer", kAnswerOnly},
    {"CU_VqdsAlarm request", kNone},
    {"CU_VqdsAlarm answer", kNone},
    {"cuCheckUdisk request", kNone},
    {"cuCheckUdisk answer", kNone},
    {"cuDeleteRecord answer", kAnswerOnly},
    {"cuDevInterrogationCaseInfo request", kNone},
    {"cuDevInterrogationCaseInfo answer", kNone},
    {"CUFaceRecongnitionReg answer", kAnswerOnly},
    {"CUGetAllDomainInfo answer", kAnswerOnly},
    {"cuGetDynRelChn request", kNone},
    {"cuGetDynRelChn answer", kNone},
    {"cuGetMeterStatus request", kNone},
    {"cuGetMeterStatus answer", kNone},
    {"cuPhoneSubscribe request", kNone},
    {"cuPhoneSubscribe answer", kNone},
    {"cuQueryBackupRecord request", kNone},
    {"cuQueryBackupRecord answer", kNone},
    {"cuQueryLogPoints answer", kAnswerOnly},
    {"cuReportPeopleCount answer", kAnswerOnly},
    {"cuSetPtzCfg answer", kAnswerOnly},
    {"cuSignStatus request", kNone},
    {"cuSignStatus answer", kNone},
    {"cuStartGetMeterStatus request", kNone},
    {"cuStartGetMeterStatus answer", kNone},
    {"cuStopGetChnDiagResult answer", kAnswerOnly},
    {"cuStopGetDiagReport answer", kAnswerOnly},
    {"cuStopGetMeterStatus request", kNone},
    {"cuStopGetMeterStatus answer", kNone},
    {"cuTransferAlarm answer", kAnswerOnly},
    {"cuVideoWallRecord answer", kAnswerOnly},
    {"cuWriteBackupRecord request", kNone},
    {"cuWriteBackupRecord answer", kNone},
    {"devSelfCheckNotify request", kNone},
    {"devSelfCheckNotify answer", kNone},
    {"devTrafficFlow answer", kAnswerOnly},
    {"dmsReportMeterStatus request", kNone},
    {"dmsReportMeterStatus answer", kNone},
    {"DownLoadLogoPic request", kNone},
    {"DownLoadLogoPic answer", kNone},
    {"FiveUnionListAbandon request", kNone},
    {"FiveUnionListAbandon answer", kNone},
    {"FiveUnionListIn request", kNone},
    {"FiveUnionListIn answer", kNone},
    {"FlowState request", kNone},
    {"FlowState answer", kNone},
    {"focuseControl answer", kAnswerOnly},
    {"funUpdateThreshold request", kNone},
    {"funUpdateThreshold answer", kNone},
    {"GetFiveUnionInfo request", kNone},
    {"GetFiveUnionInfo answer", kNone},
    {"GetLabelByFormCode request", kNone},
    {"GetLabelByFormCode answer", kNone},
    {"GetPowerControlerInfo request", kNone},
    {"GetPowerControlerInfo answer", kNone},
    {"GetScanBeamBandInfo request", kNone},
    {"GetScanBeamBandInfo answer", kNone},
    {"GetWasteLabel request", kNone},
    {"GetWasteLabel answer", kNone},
    {"LoginWithVersion request", kNone},
    {"LoginWithVersion answer", kNone},
    {"mcdDevControl answer", kAnswerOnly},
    {"mcdReportDevData answer", kNotAnswered},
    {"mcdReportDevList request", kNone},
    {"mcdReportDevList answer", kNone},
    {"NotifyBurnerDataCheckStatus request", kNone},
    {"NotifyBurnerDataCheckStatus answer", kNone},
    {"NotifyScanBeamChange request", kNone},
    {"NotifyScanBeamChange answer", kNone},
    {"NotifyUploadFileBurnedStatus request", kNone},
    {"NotifyUploadFileBurnedStatus answer", kNone},
    {"PCaseGeneral request", kNone},
    {"PCaseGeneral answer", kNone},
    {"pcsAddAllOrganization request", kNone},
    {"pcsAddAllOrganization answer", kNone},
    {"pcsAddDevice request", kNone},
    {"pcsAddDevice answer", kNone},
    {"pcsAddOrganization request", kNone},
    {"pcsAddOrganization answer", kNone},
    {"pcsDeleteDevice request", kNone},
    {"pcsDeleteDevice answer", kNone},
    {"pcsDeleteOrganization request", kNone},
    {"pcsDeleteOrganization answer", kNone},
    {"pcsModifyDevice request", kNone},
    {"pcsModifyDevice answer", kNone},
    {"pcsModifyOrganization request", kNone},
    {"pcsModifyOrganization answer", kNone},
    {"pElecNoteTemplate request", kNone},
    {"pElecNoteTemplate answer", kNone},
    {"PESGetChnlId request", kNone},
    {"PESGetChnlId answer", kNone},
    {"reportSpanTestInfo answer", kAnswerOnly},
    {"SetBurnerFullConfig request", kNone},
    {"SetBurnerFullConfig answer", kNone},
    {"TolvaTSubscribeTrafficFlow answer", kAnswerOnly},
    {"TolvaTTrafficFlow answer", kAnswerOnly},
    {"TrafficConfig request", kNone},
    {"TrafficConfig answer", kNone},
    {"TrafficMsg answer", kAnswerOnly},
    {"TransportJsonStream request", kNone},
    {"TransportJsonStream answer", kNone},
    {"UploadFileBurned request", kNone},
    {"UploadFileBurned answer", kNone},
    {"UserNotifyMsg request", kNone},
    {"UserNotifyMsg answer", kNone},
    {"vmsReportError request", kNone},
    {"vmsReportError answer", kNone},
    {"VQDSTask request", kNone},
    {"VQDSTask answer", kNone},
    {"Web_AddAllUserChn request", kNone},
    {"Web_AddAllUserChn answer", kNone},
    {"Web_AddUserChn request", kNone},
    {"Web_AddUserChn answer", kNone},
    {"Web_DeleteUserChn request", kNone},
    {"Web_DeleteUserChn answer", kNone},
    {"Web_ModifyUserChn request", kNone},
    {"Web_ModifyUserChn answer", kNone},
};

} // namespace

TEST(GenericLeft, OnlyTheListedOperationsKeepTheGenericObject)
{
    int count = 0;
    const CFLOperationEntry* table = CFLGetOperationTable(count);
    std::string unexpected, stale;
    for (int i = 1; i < count; ++i) {
        CFLMessageRequest* q = CFLCreateRequest(table[i].code);
        CFLMessageResponse* r = CFLCreateResponse(table[i].code);
        ASSERT_TRUE(q && r) << table[i].name;
        for (int side = 0; side < 2; ++side) {
            bool generic = side == 0 ? dynamic_cast<CFLGenericRequest*>(q) != nullptr
                                     : dynamic_cast<CFLGenericResponse*>(r) != nullptr;
            std::string key = std::string(table[i].name) + (side == 0 ? " request" : " answer");
            bool listed = kLeftGeneric.count(key) != 0;
            if (generic && !listed)
                unexpected += key + "\n";
            if (!generic && listed)
                stale += key + "\n";
        }
        q->release();
        r->release();
    }
    EXPECT_EQ("", unexpected) << "operations left on the generic object";
    EXPECT_EQ("", stale) << "listed operations that have classes";
}
