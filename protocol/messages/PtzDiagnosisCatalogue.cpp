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
    RegisterMessageFactory(2155, &CFLNewRequest<CFLCUQueryPointTimeRequest>,
                           &CFLNewResponse<CFLCUQueryPointTimeResponse>);
    RegisterMessageFactory(2154, &CFLNewRequest<CFLCuQueryLotPointsRequest>, nullptr);
    RegisterMessageFactory(2065, &CFLNewRequest<CFLUploadPictureRequest>, &CFLNewResponse<CFLUploadPictureResponse>);
    RegisterMessageFactory(2119, &CFLNewRequest<CFLTrafficMsgRequest>, nullptr);
    RegisterMessageFactory(2193, &CFLNewRequest<CFLCUTrafficMessageRequest>, nullptr);
    RegisterMessageFactory(2179, &CFLNewRequest<CFLCUOSDOperationRequest>, nullptr);
    RegisterMessageFactory(2181, &CFLNewRequest<CFLCUQuerySMSRequest>, nullptr);
    RegisterMessageFactory(2191, &CFLNewRequest<CFLCUSaveSMSRequest>, nullptr);
    RegisterMessageFactory(2167, &CFLNewRequest<CFLCUGetVqdChnListRequest>,
                           &CFLNewResponse<CFLCUGetVqdChnListResponse>);
    RegisterMessageFactory(2168, &CFLNewRequest<CFLCUGetDiagReportCountRequest>,
                           &CFLNewResponse<CFLCUGetDiagReportCountResponse>);
    RegisterMessageFactory(2169, &CFLNewRequest<CFLCUGetDiagReportDataRequest>,
                           &CFLNewResponse<CFLCUGetDiagReportDataResponse>);
    RegisterMessageFactory(2170, &CFLNewRequest<CFLCUStopGetDiagReportRequest>, nullptr);
    RegisterMessageFactory(2171, &CFLNewRequest<CFLCUGetChnDiagResultCountRequest>,
                           &CFLNewResponse<CFLCUGetChnDiagResultCountResponse>);
    RegisterMessageFactory(2172, &CFLNewRequest<CFLCUGetChnDiagResultDataRequest>,
                           &CFLNewResponse<CFLCUGetChnDiagResultDataResponse>);
    RegisterMessageFactory(2173, &CFLNewRequest<CFLCUStopGetChnDiagResultRequest>, nullptr);
    RegisterMessageFactory(2205, &CFLNewRequest<CFLCUGetPeopleCountRequest>,
                           &CFLNewResponse<CFLCUGetPeopleCountResponse>);
    RegisterMessageFactory(2206, &CFLNewRequest<CFLCUReportPeopleCountRequest>, nullptr);
    RegisterMessageFactory(2224, &CFLNewRequest<CFLCUGetPeDataRequest>, &CFLNewResponse<CFLCUGetPeDataResponse>);
    RegisterMessageFactory(2225, &CFLNewRequest<CFLCUGetPeDataCountRequest>,
                           &CFLNewResponse<CFLCUGetPeDataCountResponse>);
}
