// Client-to-client messages, the talk log and the RTSP-address share.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUToCU.h"
#include "protocol/messages/CFLCU_TalkLog.h"
#include "protocol/messages/CFLShareRtspUrl.h"

void RegisterShareMessages()
{
    RegisterMessageFactory(2053, &CFLNewRequest<CFLCUToCURequest>, &CFLNewResponse<CFLCUToCUResponse>);
    RegisterMessageFactory(2054, &CFLNewRequest<CFLCU_TalkLogRequest>, &CFLNewResponse<CFLCU_TalkLogResponse>);
    RegisterMessageFactory(2060, &CFLNewRequest<CFLShareRtspUrlRequest>, &CFLNewResponse<CFLShareRtspUrlResponse>);
}
