#include "protocol/messages/OptionCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLOption.h"

void RegisterOptionMessages()
{
    RegisterMessageFactory(2023, &CFLNewRequest<CFLOptionRequest>, &CFLNewResponse<CFLOptionResponse>);
}
