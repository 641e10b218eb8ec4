// Registers the general JSON transports.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLDMSGeneralJson.h"
#include "protocol/messages/CFLGeneralJsonTransport.h"

void RegisterJsonTransportMessages()
{
    RegisterMessageClasses<CFLGeneralJsonTransportRequest, CFLGeneralJsonTransportResponse>();
    RegisterMessageClasses<CFLGeneralJsonWithBinaryRequest, CFLGeneralJsonWithBinaryResponse>();
    RegisterMessageClasses<CFLDMSGeneralJsonRequest, CFLDMSGeneralJsonResponse>();
}
