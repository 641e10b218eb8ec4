// Registers the timed-preset, video-diagnosis, people-count and energy-data
// classes with the factory.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUPeData.h"
#include "protocol/messages/CFLCUPeopleCount.h"
#include "protocol/messages/CFLCUQueryPointTime.h"
#include "protocol/messages/CFLCUVqdDiagnosis.h"

void RegisterPtzDiagnosisMessages()
{
    RegisterMessageFactory(2155, &CFLNewRequest<CFLCUQueryPointTimeRequest>,
                           &CFLNewResponse<CFLCUQueryPointTimeResponse>);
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
