// Registers the later client-unit classes: checkpoint vehicles and alarms,
// traffic devices and surveys, organisation and device cascade, lookups,
// patrol, and the other operations of the same family.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLAddTFZDevice.h"
#include "protocol/messages/CFLAllCardInfo.h"
#include "protocol/messages/CFLAllUserExtInfo.h"
#include "protocol/messages/CFLCUCarInfo.h"
#include "protocol/messages/CFLCUDpAlarm.h"
#include "protocol/messages/CFLCUGetRecordStatusPlus.h"
#include "protocol/messages/CFLCUMfAlarm.h"
#include "protocol/messages/CFLCUPatrolAddress.h"
#include "protocol/messages/CFLCUPatrolAddressGroups.h"
#include "protocol/messages/CFLCUPatrolCallRecord.h"
#include "protocol/messages/CFLCUPatrolEvent.h"
#include "protocol/messages/CFLCUPatrolLine.h"
#include "protocol/messages/CFLCUPatrolLinePlan.h"
#include "protocol/messages/CFLCUPatrolMapGroups.h"
#include "protocol/messages/CFLCUPatrolPerson.h"
#include "protocol/messages/CFLCUPatrolRecord.h"
#include "protocol/messages/CFLCUPatrolStick.h"
#include "protocol/messages/CFLCUStopCarInfo.h"
#include "protocol/messages/CFLCUUserStat.h"
#include "protocol/messages/CFLCUWantedAlarm.h"
#include "protocol/messages/CFLCU_VideoShare.h"
#include "protocol/messages/CFLDeleteTfzDevice.h"
#include "protocol/messages/CFLFUNBatchSurvey.h"
#include "protocol/messages/CFLFUNPtsWorkNotify.h"
#include "protocol/messages/CFLFUNRegDevComplete.h"
#include "protocol/messages/CFLFUNSingleSurAdd.h"
#include "protocol/messages/CFLFUNSingleSurMod.h"
#include "protocol/messages/CFLFUNSurveyComplete.h"
#include "protocol/messages/CFLFunGetRecordStatusPlus.h"
#include "protocol/messages/CFLOilFieldInfo.h"
#include "protocol/messages/CFLSafeLogin.h"
#include "protocol/messages/CFLSaveDomainFile.h"
#include "protocol/messages/CFLWebAddALLOrganization.h"
#include "protocol/messages/CFLWebAddAllDevice.h"
#include "protocol/messages/CFLWebAddAllLinkedDevice.h"
#include "protocol/messages/CFLWebAddDevice.h"
#include "protocol/messages/CFLWebAddLinkedDevice.h"
#include "protocol/messages/CFLWebAddOrganization.h"
#include "protocol/messages/CFLWebChangeChnOwer.h"
#include "protocol/messages/CFLWebDeleteDevice.h"
#include "protocol/messages/CFLWebDeleteLinkedDevice.h"
#include "protocol/messages/CFLWebDeleteOrganization.h"
#include "protocol/messages/CFLWebLinkedResource.h"
#include "protocol/messages/CFLWebModifyDevice.h"
#include "protocol/messages/CFLWebModifyLinkedDevice.h"
#include "protocol/messages/CFLWebModifyOrganization.h"
#include "protocol/messages/CFLWebPatrolMsgUpdate.h"
#include "protocol/messages/CFL_FUN_Way.h"
#include "protocol/messages/CFL_NotifyPoliceSurvery.h"
#include "protocol/messages/CPtsRtpToPts.h"
#include "protocol/messages/CFLCUOperationReport.h"
#include "protocol/messages/CFLCUOrgMessage.h"
#include "protocol/messages/CFLGetChnRight.h"
#include "protocol/messages/CFLCUBatchGetStatus.h"
#include "protocol/messages/CFLFunGetTVWallConfig.h"
#include "protocol/messages/CFLFunGetServerList.h"
#include "protocol/messages/CFLAlarmRecordExtend.h"
#include "protocol/messages/CFLFunGetTVWallTaskInfo.h"
#include "protocol/messages/CFLRedirect.h"
#include "protocol/messages/CFLDoorOvertimeRule.h"
#include "protocol/messages/CFLCUGetMenuRight.h"
#include "protocol/messages/CFLCUResetDevice.h"
#include "protocol/messages/CFLCUGetDeviceByChannelID.h"
#include "protocol/messages/CFLCUGetManuFacByID.h"
#include "protocol/messages/CFLIvsAlarmWithPic.h"
#include "protocol/messages/CFLCUGetOrgByID.h"
#include "protocol/messages/CFLCUDeviceModifyMessage.h"

void RegisterCascadeMessages()
{
    // Checkpoint vehicles and alarms.
    RegisterMessageClasses<CFLCUCarInfoRequest, CFLCUCarInfoResponse>();
    RegisterMessageClasses<CFLCUStopCarInfoRequest, CFLCUStopCarInfoResponse>();
    RegisterMessageClasses<CFLCUDpAlarmRequest, CFLCUDpAlarmResponse>();
    RegisterMessageClasses<CFLCUWantedAlarmRequest, CFLCUWantedAlarmResponse>();
    RegisterMessageClasses<CFLCUMfAlarmRequest, CFLCUMfAlarmResponse>();
    // Traffic devices and surveys.
    RegisterMessageClasses<CFLAddTFZDeviceRequset, CFLAddTFZDeviceResponse>();
    RegisterMessageClasses<CFLDeleteTfzDeviceRequest, CFLDeleteTfzDeviceResponse>();
    RegisterMessageClasses<CFLFUNPtsWorkNotifyRequest, CFLFUNPtsWorkNotifyResponse>();
    RegisterMessageClasses<CFLFUNBatchSurveyRequest, CFLFUNBatchSurveyResponse>();
    RegisterMessageClasses<CFLFUNSurveyCompleteRequest, CFLFUNSurveyCompleteResponse>();
    RegisterMessageClasses<CFLFUNSingleSurAddRequest, CFLFUNSingleSurAddResponse>();
    RegisterMessageClasses<CFLFUNSingleSurModRequest, CFLFUNSingleSurModResponse>();
    RegisterMessageClasses<CPtsRtpToPtsReq, CPtsRtpToPtsRes>();
    RegisterMessageClasses<CFL_FUN_WayRequest, CFL_FUN_WayResponse>();
    RegisterMessageClasses<CFLFUNRegDevCompleteRequest, CFLFUNRegDevCompleteResponse>();
    RegisterMessageClasses<CFLSaveDomainFileRequest, CFLSaveDomainFileResponse>();
    RegisterMessageClasses<CFL_NotifyPoliceSurveryRequest, CFL_NotifyPoliceSurveryResponse>();
    // Patrol items.
    RegisterMessageClasses<CFLCUPatrolPersonRequest, CFLCUPatrolPersonResponse>();
    RegisterMessageClasses<CFLCUPatrolAddressRequest, CFLCUPatrolAddressResponse>();
    RegisterMessageClasses<CFLCUPatrolEventRequest, CFLCUPatrolEventResponse>();
    RegisterMessageClasses<CFLCUPatrolStickRequest, CFLCUPatrolStickResponse>();
    RegisterMessageClasses<CFLCUPatrolAddressGroupsRequest, CFLCUPatrolAddressGroupsResponse>();
    RegisterMessageClasses<CFLCUPatrolMapGroupsRequest, CFLCUPatrolMapGroupsResponse>();
    RegisterMessageClasses<CFLCUPatrolLinePlanRequest, CFLCUPatrolLinePlanResponse>();
    RegisterMessageClasses<CFLCUPatrolRecordRequest, CFLCUPatrolRecordResponse>();
    RegisterMessageClasses<CFLCUPatrolLineRequest, CFLCUPatrolLineResponse>();
    RegisterMessageClasses<CFLCUPatrolCallRecordRequest, CFLCUPatrolCallRecordResponse>();
    // Cards, users, safe login and record status of camera lists.
    RegisterMessageClasses<CFLAllCardInfoRequest, CFLAllCardInfoResponse>();
    RegisterMessageClasses<CFLAllUserExtInfoRequest, CFLAllUserExtInfoResponse>();
    RegisterMessageClasses<CFLSafeLoginRequest, CFLSafeLoginResponse>();
    RegisterMessageClasses<CFLCUGetRecordStatusPlusRequest, CFLCUGetRecordStatusPlusResponse>();
    RegisterMessageClasses<CFLFunGetRecordStatusPlusRequest, CFLFunGetRecordStatusPlusResponse>();
    // User status, video sharing and oil fields.
    RegisterMessageClasses<CFLCUUserStatRequest, CFLCUUserStatResponse>();
    RegisterMessageClasses<CFLCU_VideoShareRequest, CFLCU_VideoShareResponse>();
    RegisterMessageClasses<CFLOilFieldInfoRequest, CFLOilFieldInfoResponse>();
    // Web cascade and the patrol refresh.
    RegisterMessageClasses<CFLWebAddALLOrganizationRequest, CFLWebAddALLOrganizationResponse>();
    RegisterMessageClasses<CFLWebAddOrganizationRequest, CFLWebAddOrganizationResponse>();
    RegisterMessageClasses<CFLWebAddAllDeviceRequest, CFLWebAddAllDeviceResponse>();
    RegisterMessageClasses<CFLWebAddDeviceRequest, CFLWebAddDeviceResponse>();
    RegisterMessageClasses<CFLWebModifyOrganizationRequest, CFLWebModifyOrganizationResponse>();
    RegisterMessageClasses<CFLWebDeleteOrganizationRequest, CFLWebDeleteOrganizationResponse>();
    RegisterMessageClasses<CFLWebModifyDeviceRequest, CFLWebModifyDeviceResponse>();
    RegisterMessageClasses<CFLWebDeleteDeviceRequest, CFLWebDeleteDeviceResponse>();
    RegisterMessageClasses<CFLWebChangeChnOwerRequest, CFLWebChangeChnOwerResponse>();
    RegisterMessageClasses<CFLWebLinkedResourceRequest, CFLWebLinkedResourceResponse>();
    RegisterMessageClasses<CFLWebAddAllLinkedDeviceRequest, CFLWebAddAllLinkedDeviceResponse>();
    RegisterMessageClasses<CFLWebAddLinkedDeviceRequest, CFLWebAddLinkedDeviceResponse>();
    RegisterMessageClasses<CFLWebModifyLinkedDeviceRequest, CFLWebModifyLinkedDeviceResponse>();
    RegisterMessageClasses<CFLWebDeleteLinkedDeviceRequest, CFLWebDeleteLinkedDeviceResponse>();
    RegisterMessageClasses<CFLWebPatrolMsgUpdateRequest, CFLWebPatrolMsgUpdateResponse>();
    // Operation reports and organisation changes.
    RegisterMessageClasses<CFLCUOperationReportRequest, CFLCUOperationReportResponse>();
    RegisterMessageClasses<CFLCUOrgMessageRequest, CFLCUOrgMessageResponse>();
    // Channel rights, batch device status and TV-wall configuration.
    RegisterMessageClasses<CFLGetChnRightRequest, CFLGetChnRightResponse>();
    RegisterMessageClasses<CFLCUBatchGetStatusRequest, CFLCUBatchGetStatusResponse>();
    RegisterMessageClasses<CFLFunGetTVWallConfigRequest, CFLFunGetTVWallConfigResponse>();
    // Redirect server lists and alarm-record extensions.
    RegisterMessageClasses<CFLFunGetServerListRequest, CFLFunGetServerListResponse>();
    RegisterMessageClasses<CFLAlarmRecordExtendRequest, CFLAlarmRecordExtendResponse>();
    // TV-wall tasks by the central server, redirects, door rules, menu rights and device resets.
    RegisterMessageClasses<CFLFunGetTVWallTaskInfoRequest, CFLFunGetTVWallTaskInfoResponse>();
    RegisterMessageClasses<CFLRedirectRequest, CFLRedirectResponse>();
    RegisterMessageClasses<CFLDoorOvertimeRuleRequest, CFLDoorOvertimeRuleResponse>();
    RegisterMessageClasses<CFLCUGetMenuRightRequest, CFLCUGetMenuRightResponse>();
    RegisterMessageClasses<CFLCUResetDeviceRequest, CFLCUResetDeviceResponse>();
    // Device lookups.
    RegisterMessageClasses<CFLCUGetDeviceByChannelIDRequest, CFLCUGetDeviceByChannelIDResponse>();
    RegisterMessageClasses<CFLCUGetManuFacByIDRequest, CFLCUGetManuFacByIDResponse>();
    // Intelligent-video alarms with pictures.
    RegisterMessageClasses<CFLIvsAlarmWithPicRequest, CFLIvsAlarmWithPicResponse>();
    // Departments by code.
    RegisterMessageClasses<CFLCUGetOrgByIDRequest, CFLCUGetOrgByIDResponse>();
    // Device changes.
    RegisterMessageClasses<CFLCUDeviceModifyMessageRequest, CFLCUDeviceModifyMessageResponse>();
}
