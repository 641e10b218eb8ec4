#include "protocol/messages/RecordTagCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUOperateRecordTag.h"
#include "protocol/messages/CFLCUQueryRecordByAlarmInfo.h"
#include "protocol/messages/CFLCUQueryRecordTag.h"

void RegisterRecordTagMessages()
{
    RegisterMessageFactory(359, &CFLNewRequest<CFLCUQueryRecordByAlarmInfoRequest>,
                           &CFLNewResponse<CFLCUQueryRecordByAlarmInfoResponse>);
    RegisterMessageFactory(369, &CFLNewRequest<CFLCUQueryRecordTagRequest>, &CFLNewResponse<CFLCUQueryRecordTagResponse>);
    RegisterMessageFactory(370, &CFLNewRequest<CFLCUOperateRecordTagRequest>,
                           &CFLNewResponse<CFLCUOperateRecordTagResponse>);
}
