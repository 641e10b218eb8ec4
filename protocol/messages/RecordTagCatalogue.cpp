#include "protocol/messages/RecordTagCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUOperateRecordTag.h"
#include "protocol/messages/CFLCUQueryRecordByAlarmInfo.h"
#include "protocol/messages/CFLCUQueryRecordTag.h"

void RegisterRecordTagMessages()
{
    RegisterMessageClasses<CFLCUQueryRecordByAlarmInfoRequest, CFLCUQueryRecordByAlarmInfoResponse>();
    RegisterMessageClasses<CFLCUQueryRecordTagRequest, CFLCUQueryRecordTagResponse>();
    RegisterMessageClasses<CFLCUOperateRecordTagRequest, CFLCUOperateRecordTagResponse>();
}
