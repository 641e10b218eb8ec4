// Registers the requests of the alarm business, video lock, cascade domains,
// password update and wall recording; their answers have no class of their own.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUChnAlarmTypeQuery.h"
#include "protocol/messages/CFLCUCustomerQuery.h"
#include "protocol/messages/CFLCUDomainStatus.h"
#include "protocol/messages/CFLCUUserPwdUpdate.h"
#include "protocol/messages/CFLCUVideoLock.h"
#include "protocol/messages/CFLCUVideoWallRecord.h"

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
}
