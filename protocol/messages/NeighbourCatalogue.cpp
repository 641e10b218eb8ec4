// Registers the requests that the server modules send or receive for disc
// burners, encode plans, client alarms, alarm hosts, PTZ configuration,
// focus, meters, faces and intelligent-video alarms, with the answers that
// have a class of their own.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUControlAlarmHost.h"
#include "protocol/messages/CFLCUControlDevBurner.h"
#include "protocol/messages/CFLCUDoFindFace.h"
#include "protocol/messages/CFLCUDoFindIvsfAlarm.h"
#include "protocol/messages/CFLCUFocuseControl.h"
#include "protocol/messages/CFLCUGetDevBurnerCDState.h"
#include "protocol/messages/CFLCUGetDevBurnerInfo.h"
#include "protocol/messages/CFLCUGetEncodePlan.h"
#include "protocol/messages/CFLCUGetFocuseControlValue.h"
#include "protocol/messages/CFLCUGetPtzCfg.h"
#include "protocol/messages/CFLCUSetPtzCfg.h"
#include "protocol/messages/CFLCUReportAlarmHostStatus.h"
#include "protocol/messages/CFLCUSetBurnRecordFormat.h"
#include "protocol/messages/CFLCUSetEncodePlan.h"
#include "protocol/messages/CFLCUStartFindIvsfAlarm.h"
#include "protocol/messages/CFLCUStopFindFace.h"
#include "protocol/messages/CFLCUStopFindIvsfAlarm.h"
#include "protocol/messages/CFLClientAlarm.h"
#include "protocol/messages/CFLMCDDevControl.h"
#include "protocol/messages/CFLMCDReportDevData.h"

void RegisterNeighbourMessages()
{
    RegisterRequestClass<CFLCUControlAlarmHostRequest>();
    RegisterRequestClass<CFLCUControlDevBurnerRequest>();
    RegisterMessageClasses<CFLCUDoFindFaceRequest, CFLCUDoFindFaceResponse>();
    RegisterMessageClasses<CFLCUDoFindIvsfAlarmRequest, CFLCUDoFindIvsfAlarmResponse>();
    RegisterRequestClass<CFLCUFocuseControlRequest>();
    RegisterMessageClasses<CFLCUGetDevBurnerCDStateRequest, CFLCUGetDevBurnerCDStateResponse>();
    RegisterMessageClasses<CFLCUGetDevBurnerInfoRequest, CFLCUGetDevBurnerInfoResponse>();
    RegisterMessageClasses<CFLCUGetEncodePlanRequest, CFLCUGetEncodePlanResponse>();
    RegisterMessageClasses<CFLCUGetFocuseControlValueRequest, CFLCUGetFocuseControlValueResponse>();
    RegisterMessageClasses<CFLCUGetPtzCfgRequset, CFLCUGetPtzCfgResponse>();
    RegisterRequestClass<CFLCUSetPtzCfgRequest>();
    RegisterRequestClass<CFLCUReportAlarmHostStatusRequest>();
    RegisterRequestClass<CFLCUSetBurnRecordFormatRequest>();
    RegisterRequestClass<CFLCUSetEncodePlanRequest>();
    RegisterMessageClasses<CFLCUStartFindIvsfAlarmRequest, CFLCUStartFindIvsfAlarmResponse>();
    RegisterRequestClass<CFLCUStopFindFaceRequest>();
    RegisterRequestClass<CFLCUStopFindIvsfAlarmRequest>();
    RegisterRequestClass<CFLClientAlarmRequest>();
    RegisterRequestClass<CFLMCDDevControlRequest>();
    RegisterRequestClass<CFLMCDReportDevDataRequest>();
}
