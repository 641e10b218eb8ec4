#include "protocol/messages/MessageCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CuAlarmAreaCatalogue.h"
#include "protocol/messages/CuCatalogue.h"
#include "protocol/messages/TvWallTaskCatalogue.h"
#include "protocol/messages/AlarmSchemeCatalogue.h"
#include "protocol/messages/RecordTagCatalogue.h"
#include "protocol/messages/OptionCatalogue.h"
#include "protocol/messages/ServerStatusCatalogue.h"
#include "protocol/messages/InterrogationCatalogue.h"
#include "protocol/messages/ExtraCatalogue.h"

void RegisterCatalogueMessages()
{
    RegisterCuSessionMediaPtzMessages();
    RegisterTvWallTaskMessages();
    RegisterAlarmSchemeMessages();
    RegisterRecordTagMessages();
    RegisterOptionMessages();
    RegisterServerStatusMessages();
    RegisterInterrogationMessages();
    RegisterExtraMessages();
    RegisterCuAlarmAreaDeviceMessages();
}
