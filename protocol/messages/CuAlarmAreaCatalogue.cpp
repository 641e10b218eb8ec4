#include "protocol/messages/CuAlarmAreaCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUAlarm.h"
#include "protocol/messages/CFLCUAlarmTypeQuery.h"
#include "protocol/messages/CFLCUAlarmUpdate.h"
#include "protocol/messages/CFLCUCancelGrant.h"
#include "protocol/messages/CFLCUControlOut.h"
#include "protocol/messages/CFLCUDatetimeTemplateQuery.h"
#include "protocol/messages/CFLCUDelDoorAuth.h"
#include "protocol/messages/CFLCUDeleteAreaInfo.h"
#include "protocol/messages/CFLCUDeviceGrant.h"
#include "protocol/messages/CFLCUDeviceStatus.h"
#include "protocol/messages/CFLCUDeviceStatusVolume.h"
#include "protocol/messages/CFLCUDoorProgram.h"
#include "protocol/messages/CFLCUDownLoadPicFile.h"
#include "protocol/messages/CFLCUEnvQuery.h"
#include "protocol/messages/CFLCUEnvReport.h"
#include "protocol/messages/CFLCUGetAreaInfo.h"
#include "protocol/messages/CFLCUGetAreaPoints.h"
#include "protocol/messages/CFLCUGetBusInfo.h"
#include "protocol/messages/CFLCUGetDeviceArea.h"
#include "protocol/messages/CFLCUGetDeviceInfo.h"
#include "protocol/messages/CFLCUGetDeviceStatus.h"
#include "protocol/messages/CFLCUGetDoorAuth.h"
#include "protocol/messages/CFLCUGetIVSRule.h"
#include "protocol/messages/CFLCUGetPicInfo.h"
#include "protocol/messages/CFLCULoadData.h"
#include "protocol/messages/CFLCUModifyDevAreaRelation.h"
#include "protocol/messages/CFLCUModifyPathPlan.h"
#include "protocol/messages/CFLCUOSDAlarm.h"
#include "protocol/messages/CFLCUOperateLog.h"
#include "protocol/messages/CFLCUQueryACCState.h"
#include "protocol/messages/CFLCUQueryAlarm.h"
#include "protocol/messages/CFLCUQueryAlarmCount.h"
#include "protocol/messages/CFLCUQueryAlarmEx.h"
#include "protocol/messages/CFLCUQueryCarInfo.h"
#include "protocol/messages/CFLCUQueryDiagnosisCount.h"
#include "protocol/messages/CFLCUQueryDiagnosisId.h"
#include "protocol/messages/CFLCUQueryDiagnosisInfo.h"
#include "protocol/messages/CFLCUQueryDoorCamera.h"
#include "protocol/messages/CFLCUQueryPersonCount.h"
#include "protocol/messages/CFLCUQueryPersons.h"
#include "protocol/messages/CFLCURealVideoDiagnosisAlarm.h"
#include "protocol/messages/CFLCUSaveAreaInfo.h"
#include "protocol/messages/CFLCUSaveCarInfo.h"
#include "protocol/messages/CFLCUSaveConfig.h"
#include "protocol/messages/CFLCUSaveData.h"
#include "protocol/messages/CFLCUSaveDevAreaRelation.h"
#include "protocol/messages/CFLCUSetAlarmHost.h"
#include "protocol/messages/CFLCUSetDoorAuth.h"
#include "protocol/messages/CFLCUSetElectricNet.h"
#include "protocol/messages/CFLCUStartQueryPersonCount.h"
#include "protocol/messages/CFLCUStopQueryDiagnosisInfo.h"
#include "protocol/messages/CFLCUStopQueryPersonCount.h"
#include "protocol/messages/CFLCUSystemAlarm.h"
#include "protocol/messages/CFLGetIvsAlarmPic.h"
#include "protocol/messages/CFLIvsAlarm.h"
#include "protocol/messages/CFLIvsAlarmPic.h"

void RegisterCuAlarmAreaDeviceMessages()
{
    RegisterMessageFactory(62, &CFLNewRequest<CFLCUAlarmRequest>, &CFLNewResponse<CFLCUAlarmResponse>);
    RegisterMessageFactory(63, &CFLNewRequest<CFLCUGetDeviceStatusRequest>, &CFLNewResponse<CFLCUGetDeviceStatusResponse>);
    RegisterMessageFactory(64, &CFLNewRequest<CFLCUDeviceStatusRequest>, &CFLNewResponse<CFLCUDeviceStatusResponse>);
    RegisterMessageFactory(67, &CFLNewRequest<CFLCUDeviceGrantRequest>, &CFLNewResponse<CFLCUDeviceGrantResponse>);
    RegisterMessageFactory(86, &CFLNewRequest<CFLCUSaveDataRequest>, &CFLNewResponse<CFLCUSaveDataResponse>);
    RegisterMessageFactory(87, &CFLNewRequest<CFLCULoadDataRequest>, &CFLNewResponse<CFLCULoadDataResponse>);
    RegisterMessageFactory(88, &CFLNewRequest<CFLCUCancelGrantRequest>, &CFLNewResponse<CFLCUCancelGrantResponse>);
    RegisterMessageFactory(108, &CFLNewRequest<CFLCUAlarmUpdateRequest>, &CFLNewResponse<CFLCUAlarmUpdateResponse>);
    RegisterMessageFactory(109, &CFLNewRequest<CFLCUQueryAlarmRequest>, &CFLNewResponse<CFLCUQueryAlarmResponse>);
    RegisterMessageFactory(115, &CFLNewRequest<CFLCUControlOutRequest>, &CFLNewResponse<CFLCUControlOutResponse>);
    RegisterMessageFactory(132, &CFLNewRequest<CFLCUEnvReportRequest>, &CFLNewResponse<CFLCUEnvReportResponse>);
    RegisterMessageFactory(133, &CFLNewRequest<CFLCUEnvQueryRequest>, &CFLNewResponse<CFLCUEnvQueryResponse>);
    RegisterMessageFactory(134, &CFLNewRequest<CFLCUSetAlarmHostRequest>, &CFLNewResponse<CFLCUSetAlarmHostResponse>);
    RegisterMessageFactory(135, &CFLNewRequest<CFLCUDoorProgramRequest>, &CFLNewResponse<CFLCUDoorProgramResponse>);
    RegisterMessageFactory(145, &CFLNewRequest<CFLCUSystemAlarmRequest>, &CFLNewResponse<CFLCUSystemAlarmResponse>);
    RegisterMessageFactory(148, &CFLNewRequest<CFLCUGetIVSRuleRequest>, &CFLNewResponse<CFLCUGetIVSRuleResponse>);
    RegisterMessageFactory(149, &CFLNewRequest<CFLIvsAlarmRequest>, &CFLNewResponse<CFLIvsAlarmResponse>);
    RegisterMessageFactory(151, &CFLNewRequest<CFLIvsAlarmPicRequest>, &CFLNewResponse<CFLIvsAlarmPicResponse>);
    RegisterMessageFactory(152, &CFLNewRequest<CFLGetIvsAlarmPicRequest>, &CFLNewResponse<CFLGetIvsAlarmPicResponse>);
    RegisterMessageFactory(155, &CFLNewRequest<CFLCUQueryPersonsRequest>, &CFLNewResponse<CFLCUQueryPersonsResponse>);
    RegisterMessageFactory(160, &CFLNewRequest<CFLCUQueryDoorCameraRequest>, &CFLNewResponse<CFLCUQueryDoorCameraResponse>);
    RegisterMessageFactory(161, &CFLNewRequest<CFLCUQueryCarInfoRequest>, &CFLNewResponse<CFLCUQueryCarInfoResponse>);
    RegisterMessageFactory(162, &CFLNewRequest<CFLCUSaveCarInfoRequest>, &CFLNewResponse<CFLCUSaveCarInfoResponse>);
    RegisterMessageFactory(164, &CFLNewRequest<CFLCUSetDoorAuthRequest>, &CFLNewResponse<CFLCUSetDoorAuthResponse>);
    RegisterMessageFactory(165, &CFLNewRequest<CFLCUGetDoorAuthRequest>, &CFLNewResponse<CFLCUGetDoorAuthResponse>);
    RegisterMessageFactory(166, &CFLNewRequest<CFLCUDelDoorAuthRequest>, &CFLNewResponse<CFLCUDelDoorAuthResponse>);
    RegisterMessageFactory(168, &CFLNewRequest<CFLCUAlarmTypeQueryRequest>, &CFLNewResponse<CFLCUAlarmTypeQueryResponse>);
    RegisterMessageFactory(169, &CFLNewRequest<CFLCUDatetimeTemplateQueryRequest>, &CFLNewResponse<CFLCUDatetimeTemplateQueryResponse>);
    RegisterMessageFactory(171, &CFLNewRequest<CFLCUQueryAlarmCountRequest>, &CFLNewResponse<CFLCUQueryAlarmCountResponse>);
    RegisterMessageFactory(325, &CFLNewRequest<CFLCUQueryDiagnosisIdRequest>, &CFLNewResponse<CFLCUQueryDiagnosisIdResponse>);
    RegisterMessageFactory(326, &CFLNewRequest<CFLCUQueryDiagnosisCountRequest>, &CFLNewResponse<CFLCUQueryDiagnosisCountResponse>);
    RegisterMessageFactory(327, &CFLNewRequest<CFLCUQueryDiagnosisInfoRequest>, &CFLNewResponse<CFLCUQueryDiagnosisInfoResponse>);
    RegisterMessageFactory(328, &CFLNewRequest<CFLCUStopQueryDiagnosisInfoRequest>, &CFLNewResponse<CFLCUStopQueryDiagnosisInfoResponse>);
    RegisterMessageFactory(329, &CFLNewRequest<CFLCUStartQueryPersonCountRequest>, &CFLNewResponse<CFLCUStartQueryPersonCountResponse>);
    RegisterMessageFactory(330, &CFLNewRequest<CFLCUQueryPersonCountRequest>, &CFLNewResponse<CFLCUQueryPersonCountResponse>);
    RegisterMessageFactory(331, &CFLNewRequest<CFLCUStopQueryPersonCountRequest>, &CFLNewResponse<CFLCUStopQueryPersonCountResponse>);
    RegisterMessageFactory(332, &CFLNewRequest<CFLCURealVideoDiagnosisAlarmRequest>, &CFLNewResponse<CFLCURealVideoDiagnosisAlarmResponse>);
    RegisterMessageFactory(333, &CFLNewRequest<CFLCUOperateLogRequest>, &CFLNewResponse<CFLCUOperateLogResponse>);
    RegisterMessageFactory(1004, &CFLNewRequest<CFLCUSaveConfigRequest>, &CFLNewResponse<CFLCUSaveConfigResponse>);
    RegisterMessageFactory(1005, &CFLNewRequest<CFLCUOSDAlarmRequest>, &CFLNewResponse<CFLCUOSDAlarmResponse>);
    RegisterMessageFactory(1007, &CFLNewRequest<CFLCUModifyPathPlanRequest>, &CFLNewResponse<CFLCUModifyPathPlanResponse>);
    RegisterMessageFactory(1009, &CFLNewRequest<CFLCUDeviceStatusVolumeRequest>, &CFLNewResponse<CFLCUDeviceStatusVolumeResponse>);
    RegisterMessageFactory(1010, &CFLNewRequest<CFLCUGetAreaInfoRequest>, &CFLNewResponse<CFLCUGetAreaInfoResponse>);
    RegisterMessageFactory(1011, &CFLNewRequest<CFLCUSaveAreaInfoRequest>, &CFLNewResponse<CFLCUSaveAreaInfoResponse>);
    RegisterMessageFactory(1012, &CFLNewRequest<CFLCUDeleteAreaInfoRequest>, &CFLNewResponse<CFLCUDeleteAreaInfoResponse>);
    RegisterMessageFactory(1013, &CFLNewRequest<CFLCUGetDeviceAreaRequest>, &CFLNewResponse<CFLCUGetDeviceAreaResponse>);
    RegisterMessageFactory(1014, &CFLNewRequest<CFLCUSaveDevAreaRelationRequest>, &CFLNewResponse<CFLCUSaveDevAreaRelationResponse>);
    RegisterMessageFactory(1015, &CFLNewRequest<CFLCUModifyDevAreaRelationRequest>, &CFLNewResponse<CFLCUModifyDevAreaRelationResponse>);
    RegisterMessageFactory(1016, &CFLNewRequest<CFLCUGetAreaPointsRequest>, &CFLNewResponse<CFLCUGetAreaPointsResponse>);
    RegisterMessageFactory(1020, &CFLNewRequest<CFLCUGetBusInfoRequest>, &CFLNewResponse<CFLCUGetBusInfoResponse>);
    RegisterMessageFactory(1022, &CFLNewRequest<CFLCUGetPicInfoRequest>, &CFLNewResponse<CFLCUGetPicInfoResponse>);
    RegisterMessageFactory(1023, &CFLNewRequest<CFLCUDownLoadPicFileRequest>, &CFLNewResponse<CFLCUDownLoadPicFileResponse>);
    RegisterMessageFactory(1025, &CFLNewRequest<CFLCUGetDeviceInfoRequest>, &CFLNewResponse<CFLCUGetDeviceInfoResponse>);
    RegisterMessageFactory(2192, &CFLNewRequest<CFLCUQueryAlarmExRequest>, &CFLNewResponse<CFLCUQueryAlarmExResponse>);
    RegisterMessageFactory(2210, &CFLNewRequest<CFLCUSetElectricNetRequest>, &CFLNewResponse<CFLCUSetElectricNetResponse>);
    RegisterMessageFactory(2227, &CFLNewRequest<CFLCUQueryACCStateRequest>, &CFLNewResponse<CFLCUQueryACCStateResponse>);
}
