// Client-to-client messages, the talk log, talk recordings and the RTSP-address share.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUTalkRecord.h"
#include "protocol/messages/CFLCUToCU.h"
#include "protocol/messages/CFLCU_TalkLog.h"
#include "protocol/messages/CFLShareRtspUrl.h"

void RegisterShareMessages()
{
    RegisterMessageClasses<CFLCUToCURequest, CFLCUToCUResponse>();
    RegisterMessageClasses<CFLCU_TalkLogRequest, CFLCU_TalkLogResponse>();
    RegisterMessageClasses<CFLCUSaveTalkRecordRequest, CFLCUSaveTalkRecordResponse>();
    RegisterMessageClasses<CFLCUQueryTalkRecordRequest, CFLCUQueryTalkRecordResponse>();
    RegisterMessageClasses<CFLShareRtspUrlRequest, CFLShareRtspUrlResponse>();
}
