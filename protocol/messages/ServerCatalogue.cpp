#include "protocol/messages/ServerCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLAddDMSClient.h"
#include "protocol/messages/CFLAddCamera.h"
#include "protocol/messages/CFLAddClient.h"
#include "protocol/messages/CFLAddDvr.h"
#include "protocol/messages/CFLAddDvrVolume.h"
#include "protocol/messages/CFLAddISCSIRecordNotify.h"
#include "protocol/messages/CFLAddRecordPlan.h"
#include "protocol/messages/CFLAlarm.h"
#include "protocol/messages/CFLDdnsConfigNotify.h"
#include "protocol/messages/CFLDecoderPrint.h"
#include "protocol/messages/CFLDeleteCamera.h"
#include "protocol/messages/CFLDeleteClient.h"
#include "protocol/messages/CFLDeleteDvr.h"
#include "protocol/messages/CFLDeletePlanStorage.h"
#include "protocol/messages/CFLDeleteRecord.h"
#include "protocol/messages/CFLFunDeletePicInfo.h"
#include "protocol/messages/CFLCUConIntelliTracler.h"
#include "protocol/messages/CFLCancelGrant.h"
#include "protocol/messages/CFLCheckDactylogram.h"
#include "protocol/messages/CFLCheckGrant.h"
#include "protocol/messages/CFLDeleteDMSClient.h"
#include "protocol/messages/CFLDevDMSCFGNotify.h"
#include "protocol/messages/CFLDeviceRecordStatus.h"
#include "protocol/messages/CFLDeviceStatus.h"
#include "protocol/messages/CFLDomainPlay.h"
#include "protocol/messages/CFLGetDevState.h"
#include "protocol/messages/CFLGetDeviceAreaInfos.h"
#include "protocol/messages/CFLGetRecordStatus.h"
#include "protocol/messages/CFLLockRecord.h"
#include "protocol/messages/CFLUnLockRecord.h"
#include "protocol/messages/CFLEASHeartBeat.h"
#include "protocol/messages/CFLGetDevMdsCfg.h"
#include "protocol/messages/CFLGetIscsiStorePlan.h"
#include "protocol/messages/CFLGrantClient.h"
#include "protocol/messages/CFLIscsiStorePlanNotify.h"
#include "protocol/messages/CFLLoginPts.h"
#include "protocol/messages/CFLNotifyPtsList.h"
#include "protocol/messages/CFLNotifyPtsPictureInfo.h"
#include "protocol/messages/CFLPeccancyAlarm.h"
#include "protocol/messages/CFLDelISCSIRecordNotify.h"
#include "protocol/messages/CFLDevStreamInfoNotify.h"
#include "protocol/messages/CFLEssInfoNotify.h"
#include "protocol/messages/CFLGetBlockInfo.h"
#include "protocol/messages/CFLGetDevStreamInfo.h"
#include "protocol/messages/CFLGetEssInfo.h"
#include "protocol/messages/CFLGetMdsInfo.h"
#include "protocol/messages/CFLLoginFunServer.h"
#include "protocol/messages/CFLLogoutFunServer.h"
#include "protocol/messages/CFLMessageSubscribe.h"
#include "protocol/messages/CFLMessageNotify.h"
#include "protocol/messages/CFLPtz.h"
#include "protocol/messages/CFLPoint.h"
#include "protocol/messages/CFLCUPoint.h"
#include "protocol/messages/CFLMatrixStop.h"
#include "protocol/messages/CFLMatrixStart.h"
#include "protocol/messages/CFLMatrixClose.h"
#include "protocol/messages/CFLQueryRecord.h"
#include "protocol/messages/CFLPlanStorage.h"
#include "protocol/messages/CFLQueryIscsiRunningRecord.h"
#include "protocol/messages/CFLNotifyDevFrameType.h"
#include "protocol/messages/CFLModifyPathPlan.h"
#include "protocol/messages/CFLNotifyAreas.h"
#include "protocol/messages/CFLFunRecordFileNotify.h"
#include "protocol/messages/CFLFunSavePicInfo.h"
#include "protocol/messages/CFLSnap.h"
#include "protocol/messages/CFLFUNStartAlarmRecord.h"
#include "protocol/messages/CFLStartRecord.h"
#include "protocol/messages/CFLStartSnapTask.h"
#include "protocol/messages/CFLStartPlayback.h"
#include "protocol/messages/CFLStartTalk.h"
#include "protocol/messages/CFLStopIscsiPlayback.h"
#include "protocol/messages/CFLStopPlayback.h"
#include "protocol/messages/CFLReportRunningStat.h"
#include "protocol/messages/CFLStopRecord.h"
#include "protocol/messages/CFLStopRecordPlan.h"
#include "protocol/messages/CFLStopTalk.h"
#include "protocol/messages/CFLFUNSystemAlarm.h"
#include "protocol/messages/CFLUpdatePlanStorage.h"
#include "protocol/messages/CFLIscsiPlaybackByTime.h"
#include "protocol/messages/CFLTimePlay.h"
#include "protocol/messages/CFLTimeSync.h"
#include "protocol/messages/CFLTimingDvr.h"
#include "protocol/messages/CFLUnregisterFromBls.h"
#include "protocol/messages/CFLGetDactylogram.h"

void RegisterServerMessages()
{
    // DMS clients, grants and tracking.
    RegisterMessageClasses<CFLDeleteDMSClientRequest, CFLDeleteDMSClientResponse>();
    RegisterMessageClasses<CFLAddDMSClientRequest, CFLAddDMSClientResponse>();
    RegisterMessageClasses<CFLCancelGrantRequest, CFLCancelGrantResponse>();
    RegisterMessageClasses<CFLGrantClientRequest, CFLGrantClientResponse>();
    RegisterMessageClasses<CFLCheckGrantRequest, CFLCheckGrantResponse>();
    RegisterMessageClasses<CFLCUConIntelliTraclerRequest, CFLCUConIntelliTraclerResponse>();
    // MDS configuration and iSCSI store plans.
    RegisterMessageClasses<CFLGetDevMdsCfgRequest, CFLGetDevMdsCfgResponse>();
    RegisterMessageClasses<CFLDevDMSCFGNotifyRequest, CFLDevDMSCFGNotifyResponse>();
    RegisterMessageClasses<CFLGetIscsiStorePlanRequest, CFLGetIscsiStorePlanResponse>();
    RegisterMessageClasses<CFLIscsiStorePlanNotifyRequest, CFLIscsiStorePlanNotifyResponse>();
    // PTS, EAS, peccancy alarm, dactylogram.
    RegisterMessageClasses<CFLLoginPtsRequest, CFLLoginPtsResponse>();
    RegisterMessageClasses<CFLNotifyPtsListRequest, CFLNotifyPtsListResponse>();
    RegisterMessageClasses<CFLNotifyPtsPictureInfoRequest, CFLNotifyPtsPictureInfoResponse>();
    RegisterMessageClasses<CFLEASHeartBeatRequest, CFLEASHeartBeatResponse>();
    RegisterMessageClasses<CFLPeccancyAlarmRequest, CFLPeccancyAlarmResponse>();
    RegisterMessageClasses<CFLCheckDactylogramRequest, CFLCheckDactylogramResponse>();
    // Cameras, clients and devices.
    RegisterMessageClasses<CFLAddCameraRequest, CFLAddCameraResponse>();
    RegisterMessageClasses<CFLDeleteCameraRequest, CFLDeleteCameraResponse>();
    RegisterMessageClasses<CFLAddClientRequest, CFLAddClientResponse>();
    RegisterMessageClasses<CFLDeleteClientRequest, CFLDeleteClientResponse>();
    RegisterMessageClasses<CFLAddDvrRequest, CFLAddDvrResponse>();
    RegisterMessageClasses<CFLDeleteDvrRequest, CFLDeleteDvrResponse>();
    RegisterMessageClasses<CFLAddDvrVolumeRequest, CFLAddDvrVolumeResponse>();
    // Records, storage plans, alarms and notices.
    RegisterMessageClasses<CFLDeleteRecordRequest, CFLDeleteRecordResponse>();
    RegisterMessageClasses<CFLAlarmRequest, CFLAlarmResponse>();
    RegisterMessageClasses<CFLDdnsConfigNotifyRequest, CFLDdnsConfigNotifyResponse>();
    RegisterMessageClasses<CFLAddRecordPlanRequest, CFLAddRecordPlanResponse>();
    RegisterMessageClasses<CFLDecoderPrintRequest, CFLDecoderPrintResponse>();
    RegisterMessageClasses<CFLDeletePlanStorageRequest, CFLDeletePlanStorageResponse>();
    RegisterMessageClasses<CFLAddISCSIRecordNotifyRequest, CFLAddISCSIRecordNotifyResponse>();
    RegisterMessageClasses<CFLFunDeletePicInfoRequest, CFLFunDeletePicInfoResponse>();
    // Device status and record operations ("heartbeat" is the peer catalogue's).
    RegisterMessageClasses<CFLDeviceStatusRequest, CFLDeviceStatusResponse>();
    RegisterMessageClasses<CFLDomainPlayRequest, CFLDomainPlayResponse>();
    RegisterMessageClasses<CFLDeviceRecordStatusRequest, CFLDeviceRecordStatusResponse>();
    RegisterMessageClasses<CFLLockRecordRequest, CFLLockRecordResponse>();
    RegisterMessageClasses<CFLUnLockRecordRequest, CFLUnLockRecordResponse>();
    RegisterMessageClasses<CFLGetRecordStatusRequest, CFLGetRecordStatusResponse>();
    RegisterMessageClasses<CFLGetDevStateRequest, CFLGetDevStateResponse>();
    RegisterMessageClasses<CFLGetDeviceAreaInfosRequest, CFLGetDeviceAreaInfosResponse>();
    // Storage servers, streams and blocks.
    RegisterMessageClasses<CFLDelISCSIRecordNotifyRequest, CFLDelISCSIRecordNotifyResponse>();
    RegisterMessageClasses<CFLGetEssInfoRequest, CFLGetEssInfoResponse>();
    RegisterMessageClasses<CFLEssInfoNotifyRequest, CFLEssInfoNotifyResponse>();
    RegisterMessageClasses<CFLGetBlockInfoRequest, CFLGetBlockInfoResponse>();
    RegisterMessageClasses<CFLGetDevStreamInfoRequest, CFLGetDevStreamInfoResponse>();
    RegisterMessageClasses<CFLDevStreamInfoNotifyRequest, CFLDevStreamInfoNotifyResponse>();
    RegisterMessageClasses<CFLGetMdsInfoRequest, CFLGetMdsInfoResponse>();
    // Server login, subscription, notification, PTZ and preset points.
    RegisterMessageClasses<CFLLoginFunServerRequest, CFLLoginFunServerResponse>();
    RegisterMessageClasses<CFLLogoutFunServerRequest, CFLLogoutFunServerResponse>();
    RegisterMessageClasses<CFLMessageSubscribeRequest, CFLMessageSubscribeResponse>();
    RegisterMessageClasses<CFLMessageNotifyRequest, CFLMessageNotifyResponse>();
    RegisterMessageClasses<CFLPtzRequest, CFLPtzResponse>();
    // The answer class of "prePoint" is the client unit's point answer.
    RegisterMessageFactory(OP_prePoint, &CFLNewRequest<CFLPointRequest>, &CFLNewResponse<CFLCUPointResponse>);
    // Matrices ("controlMatrix" is the peer catalogue's).
    RegisterMessageClasses<CFLMatrixStopRequest, CFLMatrixStopResponse>();
    RegisterMessageClasses<CFLMatrixStartRequest, CFLMatrixStartResponse>();
    RegisterMessageClasses<CFLMatrixCloseRequest, CFLMatrixCloseResponse>();
    // Plans, areas, frame types and record queries.
    RegisterMessageClasses<CFLQueryRecordRequest, CFLQueryRecordResponse>();
    RegisterMessageClasses<CFLPlanStorageRequest, CFLPlanStorageResponse>();
    RegisterMessageClasses<CFLQueryIscsiRunningRecordRequest, CFLQueryIscsiRunningRecordResponse>();
    RegisterMessageClasses<CFLNotifyDevFrameTypeRequest, CFLotifyDevFrameTypeResponse>();
    RegisterMessageClasses<CFLModifyPathPlanRequest, CFLModifyPathPlanResponse>();
    RegisterMessageClasses<CFLNotifyAreasRequest, CFLNotifyAreasReponse>();
    // Recordings, snapshots and alarm recordings.
    RegisterMessageClasses<CFLFunRecordFileNotifyRequest, CFLFunRecordFileNotifyResponse>();
    RegisterMessageClasses<CFLFunSavePicInfoRequest, CFLFunSavePicInfoResponse>();
    RegisterMessageClasses<CFLSnapRequest, CFLSnapResponse>();
    RegisterMessageClasses<CFLFUNStartAlarmRecordRequest, CFLFUNStartAlarmRecordResponse>();
    RegisterMessageClasses<CFLStartRecordRequest, CFLStartRecordResponse>();
    RegisterMessageClasses<CFLStartSnapTaskRequest, CFLStartSnapTaskResponse>();
    // Unit running state, playback and talk ("register" is the peer catalogue's).
    RegisterMessageClasses<CFLStartPlaybackRequest, CFLStartPlaybackResponse>();
    RegisterMessageClasses<CFLStartTalkRequest, CFLStartTalkResponse>();
    RegisterMessageClasses<CFLStopIscsiPlaybackRequest, CFLStopIscsiPlaybackResponse>();
    RegisterMessageClasses<CFLStopPlaybackRequest, CFLStopPlaybackResponse>();
    RegisterMessageClasses<CFLReportRunningStatRequest, CFLReportRunningStatResponse>();
    // Record stops, plans, storage, system alarms and timed playback.
    RegisterMessageClasses<CFLStopRecordRequest, CFLStopRecordResponse>();
    RegisterMessageClasses<CFLStopRecordPlanRequest, CFLStopRecordPlanResponse>();
    RegisterMessageClasses<CFLStopTalkRequest, CFLStopTalkResponse>();
    RegisterMessageClasses<CFLFUNSystemAlarmRequest, CFLFUNSystemAlarmResponse>();
    RegisterMessageClasses<CFLUpdatePlanStorageRequest, CFLUpdatePlanStorageResponse>();
    RegisterMessageClasses<CFLIscsiPlaybackByTimeRequest, CFLIscsiPlaybackByTimeResponse>();
    RegisterMessageClasses<CFLTimePlayRequest, CFLTimePlayResponse>();
    // Time, deregistration and fingerprints ("syncTime" is the central client's).
    RegisterMessageClasses<CFLTimeSyncRequest, CFLTimeSyncResponse>();
    RegisterMessageClasses<CFLTimingDvrRequest, CFLTimingDvrResponse>();
    RegisterMessageClasses<CFLUnregisterFromBlsRequest, CFLUnregisterFromBlsResponse>();
    RegisterMessageClasses<CFLGetDactylogramRequest, CFLGetDactylogramResponse>();
}
