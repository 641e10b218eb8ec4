#include "protocol/messages/MessageCatalogue.h"

#include "protocol/CFLMessageFactory.h"

void RegisterCatalogueMessages()
{
}
