// Registers the burner header and burn-status requests and the face
// recognition alarm; none of them is answered with a body of its own.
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
