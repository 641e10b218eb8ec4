// Client-to-client messages, the talk log, talk recordings and the RTSP-address share.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUTalkRecord.h"
#include "protocol/messages/CFLCUToCU.h"
#include "protocol/messages/CFLCU_TalkLog.h"
#include "protocol/messages/CFLShareRtspUrl.h"

void RegisterShareMessages()
{
    RegisterMessageFactory(2053, &CFLNewRequest<CFLCUToCURequest>, &CFLNewResponse<CFLCUToCUResponse>);
    RegisterMessageFactory(2054, &CFLNewRequest<CFLCU_TalkLogRequest>, &CFLNewResponse<CFLCU_TalkLogResponse>);
    RegisterMessageFactory(2217, &CFLNewRequest<CFLCUSaveTalkRecordRequest>,
                           &CFLNewResponse<CFLCUSaveTalkRecordResponse>);
    RegisterMessageFactory(2218, &CFLNewRequest<CFLCUQueryTalkRecordRequest>,
                           &CFLNewResponse<CFLCUQueryTalkRecordResponse>);
    RegisterMessageFactory(2060, &CFLNewRequest<CFLShareRtspUrlRequest>, &CFLNewResponse<CFLShareRtspUrlResponse>);
}
