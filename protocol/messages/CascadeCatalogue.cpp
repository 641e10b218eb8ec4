// Registers the later client-unit classes: checkpoint vehicles and alarms,
// traffic devices and surveys, organisation and device cascade, lookups,
// patrol, and the other operations of the same family.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUCarInfo.h"
#include "protocol/messages/CFLCUStopCarInfo.h"
#include "protocol/messages/CFLCUDpAlarm.h"
#include "protocol/messages/CFLCUWantedAlarm.h"
#include "protocol/messages/CFLCUMfAlarm.h"
#include "protocol/messages/CFLAddTFZDevice.h"
#include "protocol/messages/CFLDeleteTfzDevice.h"
#include "protocol/messages/CFLFUNPtsWorkNotify.h"
#include "protocol/messages/CFLFUNBatchSurvey.h"
#include "protocol/messages/CFLFUNSurveyComplete.h"
#include "protocol/messages/CFLFUNSingleSurAdd.h"
#include "protocol/messages/CFLFUNSingleSurMod.h"
#include "protocol/messages/CPtsRtpToPts.h"
#include "protocol/messages/CFL_FUN_Way.h"
#include "protocol/messages/CFLFUNRegDevComplete.h"
#include "protocol/messages/CFLSaveDomainFile.h"
#include "protocol/messages/CFL_NotifyPoliceSurvery.h"
#include "protocol/messages/CFLCUPatrolPerson.h"
#include "protocol/messages/CFLCUPatrolAddress.h"
#include "protocol/messages/CFLCUPatrolEvent.h"
#include "protocol/messages/CFLCUPatrolStick.h"
#include "protocol/messages/CFLCUPatrolAddressGroups.h"
#include "protocol/messages/CFLCUPatrolMapGroups.h"
#include "protocol/messages/CFLCUPatrolLinePlan.h"
#include "protocol/messages/CFLCUPatrolRecord.h"
#include "protocol/messages/CFLCUPatrolLine.h"
#include "protocol/messages/CFLCUPatrolCallRecord.h"

namespace {

template <class Q, class R>
void pair(uint32_t code)
{
    RegisterMessageFactory(code, &CFLNewRequest<Q>, &CFLNewResponse<R>);
}

} // namespace

void RegisterCascadeMessages()
{
    // Checkpoint vehicles and alarms.
    pair<CFLCUCarInfoRequest, CFLCUCarInfoResponse>(200);
    pair<CFLCUStopCarInfoRequest, CFLCUStopCarInfoResponse>(201);
    pair<CFLCUDpAlarmRequest, CFLCUDpAlarmResponse>(202);
    pair<CFLCUWantedAlarmRequest, CFLCUWantedAlarmResponse>(203);
    pair<CFLCUMfAlarmRequest, CFLCUMfAlarmResponse>(218);
    // Traffic devices and surveys.
    pair<CFLAddTFZDeviceRequset, CFLAddTFZDeviceResponse>(204);
    pair<CFLDeleteTfzDeviceRequest, CFLDeleteTfzDeviceResponse>(205);
    pair<CFLFUNPtsWorkNotifyRequest, CFLFUNPtsWorkNotifyResponse>(206);
    pair<CFLFUNBatchSurveyRequest, CFLFUNBatchSurveyResponse>(207);
    pair<CFLFUNSurveyCompleteRequest, CFLFUNSurveyCompleteResponse>(208);
    pair<CFLFUNSingleSurAddRequest, CFLFUNSingleSurAddResponse>(209);
    pair<CFLFUNSingleSurModRequest, CFLFUNSingleSurModResponse>(210);
    pair<CPtsRtpToPtsReq, CPtsRtpToPtsRes>(211);
    pair<CFL_FUN_WayRequest, CFL_FUN_WayResponse>(213);
    pair<CFLFUNRegDevCompleteRequest, CFLFUNRegDevCompleteResponse>(216);
    pair<CFLSaveDomainFileRequest, CFLSaveDomainFileResponse>(217);
    pair<CFL_NotifyPoliceSurveryRequest, CFL_NotifyPoliceSurveryResponse>(2122);
    // Patrol items.
    pair<CFLCUPatrolPersonRequest, CFLCUPatrolPersonResponse>(2030);
    pair<CFLCUPatrolAddressRequest, CFLCUPatrolAddressResponse>(2031);
    pair<CFLCUPatrolEventRequest, CFLCUPatrolEventResponse>(2032);
    pair<CFLCUPatrolStickRequest, CFLCUPatrolStickResponse>(2033);
    pair<CFLCUPatrolAddressGroupsRequest, CFLCUPatrolAddressGroupsResponse>(2034);
    pair<CFLCUPatrolMapGroupsRequest, CFLCUPatrolMapGroupsResponse>(2035);
    pair<CFLCUPatrolLinePlanRequest, CFLCUPatrolLinePlanResponse>(2036);
    pair<CFLCUPatrolRecordRequest, CFLCUPatrolRecordResponse>(2037);
    pair<CFLCUPatrolLineRequest, CFLCUPatrolLineResponse>(2038);
    pair<CFLCUPatrolCallRecordRequest, CFLCUPatrolCallRecordResponse>(2039);
}
