#include "protocol/messages/MessageCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CuAlarmAreaCatalogue.h"
#include "protocol/messages/CuCatalogue.h"
#include "protocol/messages/TvWallTaskCatalogue.h"

void RegisterCatalogueMessages()
{
    RegisterCuSessionMediaPtzMessages();
    RegisterTvWallTaskMessages();
    RegisterCuAlarmAreaDeviceMessages();
}
