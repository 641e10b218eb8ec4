// Registers the burner header and burn-status requests, the face recognition
// alarm and the peripheral server's device status list; of their answers
// only the burn status one has a class of its own.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLAllDeviceStatus.h"
#include "protocol/messages/CFLCUFaceRecognitionAlarm.h"
#include "protocol/messages/CFLCUSetBurnRecordStatus.h"
#include "protocol/messages/CFLCUSetDevBurnerInfo.h"

void RegisterBurnerReportMessages()
{
    RegisterRequestClass<CFLAllDeviceStatusRequest>();
    RegisterRequestClass<CFLCUFaceRecognitionAlarmRequest>();
    RegisterMessageClasses<CFLCUSetBurnRecordStatusRequest, CFLCUSetBurnRecordStatusResponse>();
    RegisterRequestClass<CFLCUSetDevBurnerInfoRequest>();
}
