#include "protocol/messages/MessageCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CuAlarmAreaCatalogue.h"
#include "protocol/messages/CuCatalogue.h"

void RegisterCatalogueMessages()
{
    RegisterCuSessionMediaPtzMessages();
    RegisterCuAlarmAreaDeviceMessages();
}
