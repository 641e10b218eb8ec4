// Registers the timed-preset, car-park, traffic, OSD, short-message,
// picture-record, video-diagnosis, people-count and energy-data classes with
// the factory.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUPeData.h"
#include "protocol/messages/CFLCUPeopleCount.h"
#include "protocol/messages/CFLCUQueryPointTime.h"
#include "protocol/messages/CFLCuQueryLotPoints.h"
#include "protocol/messages/CFLCUSmsOsd.h"
#include "protocol/messages/CFLCUVqdDiagnosis.h"
#include "protocol/messages/CFLTrafficMsg.h"
#include "protocol/messages/CFLUploadPicture.h"

void RegisterPtzDiagnosisMessages()
{
    RegisterMessageClasses<CFLCUQueryPointTimeRequest, CFLCUQueryPointTimeResponse>();
    RegisterRequestClass<CFLCuQueryLotPointsRequest>();
    RegisterMessageClasses<CFLUploadPictureRequest, CFLUploadPictureResponse>();
    RegisterRequestClass<CFLTrafficMsgRequest>();
    RegisterRequestClass<CFLCUTrafficMessageRequest>();
    RegisterRequestClass<CFLCUOSDOperationRequest>();
    RegisterRequestClass<CFLCUQuerySMSRequest>();
    RegisterRequestClass<CFLCUSaveSMSRequest>();
    RegisterMessageClasses<CFLCUGetVqdChnListRequest, CFLCUGetVqdChnListResponse>();
    RegisterMessageClasses<CFLCUGetDiagReportCountRequest, CFLCUGetDiagReportCountResponse>();
    RegisterMessageClasses<CFLCUGetDiagReportDataRequest, CFLCUGetDiagReportDataResponse>();
    RegisterRequestClass<CFLCUStopGetDiagReportRequest>();
    RegisterMessageClasses<CFLCUGetChnDiagResultCountRequest, CFLCUGetChnDiagResultCountResponse>();
    RegisterMessageClasses<CFLCUGetChnDiagResultDataRequest, CFLCUGetChnDiagResultDataResponse>();
    RegisterRequestClass<CFLCUStopGetChnDiagResultRequest>();
    RegisterMessageClasses<CFLCUGetPeopleCountRequest, CFLCUGetPeopleCountResponse>();
    RegisterRequestClass<CFLCUReportPeopleCountRequest>();
    RegisterMessageClasses<CFLCUGetPeDataRequest, CFLCUGetPeDataResponse>();
    RegisterMessageClasses<CFLCUGetPeDataCountRequest, CFLCUGetPeDataCountResponse>();
}
