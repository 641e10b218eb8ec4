// Registers the burner header and burn-status requests and the face
// recognition alarm (so that it decodes into its class before the picture
// server client registers it again); none has an answer class of its own.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUFaceRecognitionAlarm.h"
#include "protocol/messages/CFLCUSetBurnRecordStatus.h"
#include "protocol/messages/CFLCUSetDevBurnerInfo.h"

void RegisterBurnerReportMessages()
{
    RegisterRequestClass<CFLCUFaceRecognitionAlarmRequest>();
    RegisterRequestClass<CFLCUSetBurnRecordStatusRequest>();
    RegisterRequestClass<CFLCUSetDevBurnerInfoRequest>();
}
