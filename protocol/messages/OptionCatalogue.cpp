#include "protocol/messages/OptionCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLOption.h"

void RegisterOptionMessages()
{
    RegisterMessageClasses<CFLOptionRequest, CFLOptionResponse>();
}
