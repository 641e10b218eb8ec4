// Registers the requests of the alarm business, video lock, cascade domains,
// password update, wall recording, alarm queries and confirmation, door counts,
// power-channel state, traffic-flow subscription and alarm transfer; the answers without a
// class here travel as the generic message.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUAlarmUpdateConfirm.h"
#include "protocol/messages/CFLCUChnAlarmTypeQuery.h"
#include "protocol/messages/CFLCUCustomerQuery.h"
#include "protocol/messages/CFLCUDomainStatus.h"
#include "protocol/messages/CFLCUGetSCSChnState.h"
#include "protocol/messages/CFLCUQueryAllAlarm.h"
#include "protocol/messages/CFLCUQueryDoorInAndOut.h"
#include "protocol/messages/CFLCUUserPwdUpdate.h"
#include "protocol/messages/CFLCUVideoLock.h"
#include "protocol/messages/CFLCUVideoWallRecord.h"
#include "protocol/messages/CFLSubscribeTrafficFlow.h"
#include "protocol/messages/CFLTransferAlarm.h"

void RegisterAlarmBusinessMessages()
{
    RegisterRequestClass<CFLCUChnAlarmTypeQueryRequest>();
    RegisterRequestClass<CFLCUQueryCustomerRequest>();
    RegisterRequestClass<CFLCUQueryContactRequest>();
    RegisterRequestClass<CFLCUQueryVideoAlarmDeviceRequest>();
    RegisterRequestClass<CFLCUQueryDefendCustomerRequest>();
    RegisterRequestClass<CFLCUQueryOnlineCustomerRequest>();
    RegisterRequestClass<CFLCU_VideoLockRequest>();
    RegisterRequestClass<CFLVideoLockNotifyRequest>();
    RegisterRequestClass<CFLCUGetAllDomainInfoRequest>();
    RegisterRequestClass<CFLCU_NotifyDomainStatusRequest>();
    RegisterRequestClass<CFLCUUserPwdUpdateRequest>();
    RegisterRequestClass<CFLCUVideoWallRecordRequest>();
    RegisterMessageClasses<CFLCUQueryAllAlarmRequest, CFLCUQueryAllAlarmResponse>();
    RegisterMessageClasses<CFLCUQueryAllAlarmCountRequest, CFLCUQueryAllAlarmCountResponse>();
    RegisterRequestClass<CFLCUAlarmUpdateConfirmRequest>();
    RegisterMessageClasses<CFLCUQueryDoorInAndOutRequest, CFLCUQueryDoorInAndOutResponse>();
    RegisterMessageClasses<CFLCUGetSCSChnStateRequest, CFLCUGetSCSChnStateResponse>();
    RegisterRequestClass<CFLSubscribeTrafficFlowRequest>();
    RegisterRequestClass<CFLTransferAlarmRequest>();
}
