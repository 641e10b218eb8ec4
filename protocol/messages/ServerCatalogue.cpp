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

namespace {

template <class Q, class R>
void pair(uint32_t code)
{
    RegisterMessageFactory(code, &CFLNewRequest<Q>, &CFLNewResponse<R>);
}

} // namespace

void RegisterServerMessages()
{
    // DMS clients, grants and tracking.
    pair<CFLDeleteDMSClientRequest, CFLDeleteDMSClientResponse>(58);
    pair<CFLAddDMSClientRequest, CFLAddDMSClientResponse>(59);
    pair<CFLCancelGrantRequest, CFLCancelGrantResponse>(60);
    pair<CFLGrantClientRequest, CFLGrantClientResponse>(61);
    pair<CFLCheckGrantRequest, CFLCheckGrantResponse>(175);
    pair<CFLCUConIntelliTraclerRequest, CFLCUConIntelliTraclerResponse>(176);
    // MDS configuration and iSCSI store plans.
    pair<CFLGetDevMdsCfgRequest, CFLGetDevMdsCfgResponse>(334);
    pair<CFLDevDMSCFGNotifyRequest, CFLDevDMSCFGNotifyResponse>(335);
    pair<CFLGetIscsiStorePlanRequest, CFLGetIscsiStorePlanResponse>(350);
    pair<CFLIscsiStorePlanNotifyRequest, CFLIscsiStorePlanNotifyResponse>(351);
    // PTS, EAS, peccancy alarm, dactylogram.
    pair<CFLLoginPtsRequest, CFLLoginPtsResponse>(250);
    pair<CFLNotifyPtsListRequest, CFLNotifyPtsListResponse>(251);
    pair<CFLNotifyPtsPictureInfoRequest, CFLNotifyPtsPictureInfoResponse>(252);
    pair<CFLEASHeartBeatRequest, CFLEASHeartBeatResponse>(308);
    pair<CFLPeccancyAlarmRequest, CFLPeccancyAlarmResponse>(1019);
    pair<CFLCheckDactylogramRequest, CFLCheckDactylogramResponse>(2001);
    // Cameras, clients and devices.
    pair<CFLAddCameraRequest, CFLAddCameraResponse>(4);
    pair<CFLDeleteCameraRequest, CFLDeleteCameraResponse>(5);
    pair<CFLAddClientRequest, CFLAddClientResponse>(8);
    pair<CFLDeleteClientRequest, CFLDeleteClientResponse>(9);
    pair<CFLAddDvrRequest, CFLAddDvrResponse>(54);
    pair<CFLDeleteDvrRequest, CFLDeleteDvrResponse>(55);
    pair<CFLAddDvrVolumeRequest, CFLAddDvrVolumeResponse>(1008);
    // Records, storage plans, alarms and notices.
    pair<CFLDeleteRecordRequest, CFLDeleteRecordResponse>(21);
    pair<CFLAlarmRequest, CFLAlarmResponse>(68);
    pair<CFLDdnsConfigNotifyRequest, CFLDdnsConfigNotifyResponse>(93);
    pair<CFLAddRecordPlanRequest, CFLAddRecordPlanResponse>(105);
    pair<CFLDecoderPrintRequest, CFLDecoderPrintResponse>(150);
    pair<CFLDeletePlanStorageRequest, CFLDeletePlanStorageResponse>(215);
    pair<CFLAddISCSIRecordNotifyRequest, CFLAddISCSIRecordNotifyResponse>(337);
    pair<CFLFunDeletePicInfoRequest, CFLFunDeletePicInfoResponse>(1024);
    // Device status and record operations ("heartbeat" is the peer catalogue's).
    pair<CFLDeviceStatusRequest, CFLDeviceStatusResponse>(69);
    pair<CFLDomainPlayRequest, CFLDomainPlayResponse>(110);
    pair<CFLDeviceRecordStatusRequest, CFLDeviceRecordStatusResponse>(112);
    pair<CFLLockRecordRequest, CFLLockRecordResponse>(153);
    pair<CFLUnLockRecordRequest, CFLUnLockRecordResponse>(154);
    pair<CFLGetRecordStatusRequest, CFLGetRecordStatusResponse>(158);
    pair<CFLGetDevStateRequest, CFLGetDevStateResponse>(322);
    pair<CFLGetDeviceAreaInfosRequest, CFLGetDeviceAreaInfosResponse>(1017);
    // Storage servers, streams and blocks.
    pair<CFLDelISCSIRecordNotifyRequest, CFLDelISCSIRecordNotifyResponse>(336);
    pair<CFLGetEssInfoRequest, CFLGetEssInfoResponse>(338);
    pair<CFLEssInfoNotifyRequest, CFLEssInfoNotifyResponse>(339);
    pair<CFLGetBlockInfoRequest, CFLGetBlockInfoResponse>(344);
    pair<CFLGetDevStreamInfoRequest, CFLGetDevStreamInfoResponse>(345);
    pair<CFLDevStreamInfoNotifyRequest, CFLDevStreamInfoNotifyResponse>(346);
    pair<CFLGetMdsInfoRequest, CFLGetMdsInfoResponse>(347);
    // Server login, subscription, notification, PTZ and preset points.
    pair<CFLLoginFunServerRequest, CFLLoginFunServerResponse>(1);
    pair<CFLLogoutFunServerRequest, CFLLogoutFunServerResponse>(2);
    pair<CFLMessageSubscribeRequest, CFLMessageSubscribeResponse>(29);
    pair<CFLMessageNotifyRequest, CFLMessageNotifyResponse>(30);
    pair<CFLPtzRequest, CFLPtzResponse>(70);
    pair<CFLPointRequest, CFLCUPointResponse>(79);
    // Matrices ("controlMatrix" is the peer catalogue's).
    pair<CFLMatrixStopRequest, CFLMatrixStopResponse>(91);
    pair<CFLMatrixStartRequest, CFLMatrixStartResponse>(92);
    pair<CFLMatrixCloseRequest, CFLMatrixCloseResponse>(96);
    // Plans, areas, frame types and record queries.
    pair<CFLQueryRecordRequest, CFLQueryRecordResponse>(72);
    pair<CFLPlanStorageRequest, CFLPlanStorageResponse>(212);
    pair<CFLQueryIscsiRunningRecordRequest, CFLQueryIscsiRunningRecordResponse>(343);
    pair<CFLNotifyDevFrameTypeRequest, CFLotifyDevFrameTypeResponse>(354);
    pair<CFLModifyPathPlanRequest, CFLModifyPathPlanResponse>(1006);
    pair<CFLNotifyAreasRequest, CFLNotifyAreasReponse>(1018);
    // Recordings, snapshots and alarm recordings.
    pair<CFLFunRecordFileNotifyRequest, CFLFunRecordFileNotifyResponse>(111);
    pair<CFLFunSavePicInfoRequest, CFLFunSavePicInfoResponse>(1021);
    pair<CFLSnapRequest, CFLSnapResponse>(102);
    pair<CFLFUNStartAlarmRecordRequest, CFLFUNStartAlarmRecordResponse>(172);
    pair<CFLStartRecordRequest, CFLStartRecordResponse>(14);
    pair<CFLStartSnapTaskRequest, CFLStartSnapTaskResponse>(103);
    // Unit running state, playback and talk ("register" is the peer catalogue's).
    pair<CFLStartPlaybackRequest, CFLStartPlaybackResponse>(20);
    pair<CFLStartTalkRequest, CFLStartTalkResponse>(100);
    pair<CFLStopIscsiPlaybackRequest, CFLStopIscsiPlaybackResponse>(349);
    pair<CFLStopPlaybackRequest, CFLStopPlaybackResponse>(71);
    pair<CFLReportRunningStatRequest, CFLReportRunningStatResponse>(126);
    // Record stops, plans, storage, system alarms and timed playback.
    pair<CFLStopRecordRequest, CFLStopRecordResponse>(17);
    pair<CFLStopRecordPlanRequest, CFLStopRecordPlanResponse>(117);
    pair<CFLStopTalkRequest, CFLStopTalkResponse>(101);
    pair<CFLFUNSystemAlarmRequest, CFLFUNSystemAlarmResponse>(144);
    pair<CFLUpdatePlanStorageRequest, CFLUpdatePlanStorageResponse>(214);
    pair<CFLIscsiPlaybackByTimeRequest, CFLIscsiPlaybackByTimeResponse>(341);
    pair<CFLTimePlayRequest, CFLTimePlayResponse>(85);
    // Time, deregistration and fingerprints ("syncTime" is the central client's).
    pair<CFLTimeSyncRequest, CFLTimeSyncResponse>(28);
    pair<CFLTimingDvrRequest, CFLTimingDvrResponse>(163);
    pair<CFLUnregisterFromBlsRequest, CFLUnregisterFromBlsResponse>(39);
    pair<CFLGetDactylogramRequest, CFLGetDactylogramResponse>(2000);
}
