#include "protocol/messages/CuCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUCameraOperation.h"
#include "protocol/messages/CFLCUChangePassword.h"
#include "protocol/messages/CFLCUConnectToDMS.h"
#include "protocol/messages/CFLCUDeviceSet.h"
#include "protocol/messages/CFLCUGetDevDms.h"
#include "protocol/messages/CFLCUGetDeviceStreamType.h"
#include "protocol/messages/CFLCUGetDomainADSById.h"
#include "protocol/messages/CFLCUGetDomainInfo.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "protocol/messages/CFLCUGetGroup.h"
#include "protocol/messages/CFLCUGetRecordStatus.h"
#include "protocol/messages/CFLCUGetServerList.h"
#include "protocol/messages/CFLCUGetUsergroup.h"
#include "protocol/messages/CFLCUHeartBeat.h"
#include "protocol/messages/CFLCUIscsiPlaybackByTime.h"
#include "protocol/messages/CFLCULoadCruise.h"
#include "protocol/messages/CFLCULogin.h"
#include "protocol/messages/CFLCULogout.h"
#include "protocol/messages/CFLCUMatrixClose.h"
#include "protocol/messages/CFLCUMatrixControl.h"
#include "protocol/messages/CFLCUMatrixStart.h"
#include "protocol/messages/CFLCUMatrixStop.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLCUPoint.h"
#include "protocol/messages/CFLCUPtz.h"
#include "protocol/messages/CFLCUPtzArrange.h"
#include "protocol/messages/CFLCUPtzNotify.h"
#include "protocol/messages/CFLCUQueryDeviceSetting.h"
#include "protocol/messages/CFLCUQueryFile.h"
#include "protocol/messages/CFLCUQueryIscsiRecord.h"
#include "protocol/messages/CFLCUQueryPoint.h"
#include "protocol/messages/CFLCUQueryPointEx.h"
#include "protocol/messages/CFLCUQueryRecord.h"
#include "protocol/messages/CFLCUQueryRecordByAlarm.h"
#include "protocol/messages/CFLCUQueryVideoTag.h"
#include "protocol/messages/CFLCUQueryVideoTagType.h"
#include "protocol/messages/CFLCUSaveCruise.h"
#include "protocol/messages/CFLCUSaveVideoTag.h"
#include "protocol/messages/CFLCUSit.h"
#include "protocol/messages/CFLCUSnap.h"
#include "protocol/messages/CFLCUSnapBak.h"
#include "protocol/messages/CFLCUStartPlayBack.h"
#include "protocol/messages/CFLCUStartRecord.h"
#include "protocol/messages/CFLCUStartTalk.h"
#include "protocol/messages/CFLCUStopIscsiPlayBack.h"
#include "protocol/messages/CFLCUStopPlayBack.h"
#include "protocol/messages/CFLCUStopRecord.h"
#include "protocol/messages/CFLCUStopTalk.h"
#include "protocol/messages/CFLCUStopVideo.h"
#include "protocol/messages/CFLCUTimePlay.h"
#include "protocol/messages/CFLCUUploadMonitor.h"
#include "protocol/messages/CFLCUVideo.h"

void RegisterCuSessionMediaPtzMessages()
{
    RegisterMessageFactory(41, &CFLNewRequest<CFLCULoginRequest>, &CFLNewResponse<CFLCULoginResponse>);
    RegisterMessageFactory(42, &CFLNewRequest<CFLCULogoutRequest>, &CFLNewResponse<CFLCULogoutResponse>);
    RegisterMessageFactory(43, &CFLNewRequest<CFLCUHeartBeatRequest>, &CFLNewResponse<CFLCUHeartBeatResponse>);
    RegisterMessageFactory(44, &CFLNewRequest<CFLCUGetFileRequest>, &CFLNewResponse<CFLCUGetFileResponse>);
    RegisterMessageFactory(45, &CFLNewRequest<CFLCUVideoRequest>, &CFLNewResponse<CFLCUVideoResponse>);
    RegisterMessageFactory(46, &CFLNewRequest<CFLCUChangePasswordRequest>, &CFLNewResponse<CFLCUChangePasswordResponse>);
    RegisterMessageFactory(47, &CFLNewRequest<CFLCUMessageRequest>, &CFLNewResponse<CFLCUMessageResponse>);
    RegisterMessageFactory(48, &CFLNewRequest<CFLCUGetUsergroupRequest>, &CFLNewResponse<CFLCUGetUsergroupResponse>);
    RegisterMessageFactory(49, &CFLNewRequest<CFLCUUploadMonitorRequest>, &CFLNewResponse<CFLCUUploadMonitorResponse>);
    RegisterMessageFactory(50, &CFLNewRequest<CFLCUStopVideoRequest>, &CFLNewResponse<CFLCUStopVideoResponse>);
    RegisterMessageFactory(51, &CFLNewRequest<CFLCUQueryRecordRequest>, &CFLNewResponse<CFLCUQueryRecordResponse>);
    RegisterMessageFactory(52, &CFLNewRequest<CFLCUStartPlayBackRequest>, &CFLNewResponse<CFLCUStartPlayBackResponse>);
    RegisterMessageFactory(53, &CFLNewRequest<CFLCUStopPlayBackRequest>, &CFLNewResponse<CFLCUStopPlayBackResponse>);
    RegisterMessageFactory(65, &CFLNewRequest<CFLCUPtzRequest>, &CFLNewResponse<CFLCUPtzResponse>);
    RegisterMessageFactory(66, &CFLNewRequest<CFLCUConnectToDMSRequest>, &CFLNewResponse<CFLCUConnectToDMSResponse>);
    RegisterMessageFactory(74, &CFLNewRequest<CFLCUQueryPointRequest>, &CFLNewResponse<CFLCUQueryPointResponse>);
    RegisterMessageFactory(75, &CFLNewRequest<CFLCUCameraOperationRequest>, &CFLNewResponse<CFLCUCameraOperationResponse>);
    RegisterMessageFactory(76, &CFLNewRequest<CFLCULoadCruiseRequest>, &CFLNewResponse<CFLCULoadCruiseResponse>);
    RegisterMessageFactory(77, &CFLNewRequest<CFLCUSaveCruiseRequest>, &CFLNewResponse<CFLCUSaveCruiseResponse>);
    RegisterMessageFactory(78, &CFLNewRequest<CFLCUPointRequest>, &CFLNewResponse<CFLCUPointResponse>);
    // "prePoint": its request belongs to the server-to-server catalogue.
    RegisterMessageFactory(79, nullptr, &CFLNewResponse<CFLCUPointResponse>);
    RegisterMessageFactory(80, &CFLNewRequest<CFLCUDeviceSetRequest>, &CFLNewResponse<CFLCUDeviceSetResponse>);
    RegisterMessageFactory(81, &CFLNewRequest<CFLCUQueryDeviceSettingRequest>, &CFLNewResponse<CFLCUQueryDeviceSettingResponse>);
    RegisterMessageFactory(84, &CFLNewRequest<CFLCUTimePlayRequest>, &CFLNewResponse<CFLCUTimePlayResponse>);
    RegisterMessageFactory(89, &CFLNewRequest<CFLCUMatrixStopRequest>, &CFLNewResponse<CFLCUMatrixStopResponse>);
    RegisterMessageFactory(90, &CFLNewRequest<CFLCUMatrixStartRequest>, &CFLNewResponse<CFLCUMatrixStartResponse>);
    RegisterMessageFactory(94, &CFLNewRequest<CFLCUSitRequest>, &CFLNewResponse<CFLCUSitResponse>);
    // The answer of "cuCloseMatrix" is read by the answer class of "cuStopMatrix".
    RegisterMessageFactory(95, &CFLNewRequest<CFLCUMatrixCloseRequest>, &CFLNewResponse<CFLCUMatrixStopResponse>);
    RegisterMessageFactory(97, &CFLNewRequest<CFLCUQueryFileRequest>, &CFLNewResponse<CFLCUQueryFileResponse>);
    RegisterMessageFactory(98, &CFLNewRequest<CFLCUStartTalkRequest>, &CFLNewResponse<CFLCUStartTalkResponse>);
    RegisterMessageFactory(99, &CFLNewRequest<CFLCUStopTalkRequest>, &CFLNewResponse<CFLCUStopTalkResponse>);
    RegisterMessageFactory(106, &CFLNewRequest<CFLCUPtzArrangeRequest>, &CFLNewResponse<CFLCUPtzArrangeResponse>);
    RegisterMessageFactory(107, &CFLNewRequest<CFLCUPtzNotifyRequest>, &CFLNewResponse<CFLCUPtzNotifyResponse>);
    RegisterMessageFactory(114, &CFLNewRequest<CFLCUQueryRecordByAlarmRequest>, &CFLNewResponse<CFLCUQueryRecordByAlarmResponse>);
    RegisterMessageFactory(138, &CFLNewRequest<CFLCUSaveVideoTagRequest>, &CFLNewResponse<CFLCUSaveVideoTagResponse>);
    RegisterMessageFactory(139, &CFLNewRequest<CFLCUQueryVideoTagRequest>, &CFLNewResponse<CFLCUQueryVideoTagResponse>);
    RegisterMessageFactory(140, &CFLNewRequest<CFLCUQueryVideoTagTypeRequest>, &CFLNewResponse<CFLCUQueryVideoTagTypeResponse>);
    RegisterMessageFactory(147, &CFLNewRequest<CFLCUMatrixControlRequest>, &CFLNewResponse<CFLCUMatrixControlResponse>);
    RegisterMessageFactory(156, &CFLNewRequest<CFLCUGetServerListRequest>, &CFLNewResponse<CFLCUGetServerListResponse>);
    RegisterMessageFactory(157, &CFLNewRequest<CFLCUGetRecordStatusRequest>, &CFLNewResponse<CFLCUGetRecordStatusResponse>);
    RegisterMessageFactory(173, &CFLNewRequest<CFLCUGetGroupRequest>, &CFLNewResponse<CFLCUGetGroupResponse>);
    RegisterMessageFactory(174, &CFLNewRequest<CFLCUGetDevDmsRequest>, &CFLNewResponse<CFLCUGetDevDmsResponse>);
    RegisterMessageFactory(323, &CFLNewRequest<CFLCUGetDomainInfoRequest>, &CFLNewResponse<CFLCUGetDomainInfoResponse>);
    RegisterMessageFactory(324, &CFLNewRequest<CFLCUGetDomainADSByIdRequest>, &CFLNewResponse<CFLCUGetDomainADSByIdResponse>);
    RegisterMessageFactory(340, &CFLNewRequest<CFLCUIscsiPlaybackByTimeRequest>, &CFLNewResponse<CFLCUIscsiPlaybackByTimeResponse>);
    RegisterMessageFactory(342, &CFLNewRequest<CFLCUQueryIscsiRecordRequest>, &CFLNewResponse<CFLCUQueryIscsiRecordResponse>);
    RegisterMessageFactory(348, &CFLNewRequest<CFLCUStopIscsiPlayBackRequest>, &CFLNewResponse<CFLCUStopIscsiPlayBackResponse>);
    RegisterMessageFactory(353, &CFLNewRequest<CFLCUGetDeviceStreamTypeRequest>, &CFLNewResponse<CFLCUGetDeviceStreamTypeResponse>);
    RegisterMessageFactory(1000, &CFLNewRequest<CFLCUSnapRequest>, &CFLNewResponse<CFLCUSnapResponse>);
    RegisterMessageFactory(1001, &CFLNewRequest<CFLCUSnapBakRequest>, &CFLNewResponse<CFLCUSnapBakResponse>);
    RegisterMessageFactory(1002, &CFLNewRequest<CFLCUStartRecordRequest>, &CFLNewResponse<CFLCUStartRecordResponse>);
    RegisterMessageFactory(1003, &CFLNewRequest<CFLCUStopRecordRequest>, &CFLNewResponse<CFLCUStopRecordResponse>);
    RegisterMessageFactory(2262, &CFLNewRequest<CFLCUQueryPointExRequest>, &CFLNewResponse<CFLCUQueryPointExResponse>);
}
