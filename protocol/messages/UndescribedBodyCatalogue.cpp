// Registers the classes of the operations whose body no catalogue describes.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CuOpaque.h"

void RegisterUndescribedBodyMessages()
{
    RegisterMessageClasses<CFLFunVQDSDiagReport, CFLFunVQDSDiagReportResponse>();
    RegisterMessageClasses<CFLDMSStartCatchPicRequest, CFLDMSStartCatchPicResponse>();
    RegisterMessageClasses<CFLCUSaveAllInterrogationInfoRequestEx, CFLCUSaveAllInterrogationInfoResponseEx>();
    RegisterMessageClasses<CFLCUQueryInterrogationPersonInfoRequestEx, CFLCUQueryInterrogationPersonInfoResponseEx>();
    RegisterMessageClasses<CFLTyreAlarmRequest, CFLTyreAlarmResponse>();
    RegisterMessageClasses<CFLCUSetFiberNetRequest, CFLCUSetFiberNetResponse>();
    RegisterMessageClasses<CFLAddTFZDeviceExRequset, CFLAddTFZDeviceExResponse>();
}
