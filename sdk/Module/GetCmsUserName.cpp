#include "sdk/Module/GetCmsUserName.h"

#include "sdk/Module/CMSClientMdl.h"

namespace Pavo {

std::string GetCmsUserName(const CMSClientMdl* cms)
{
    return cms ? cms->CopyUserName() : std::string();
}

} // namespace Pavo
