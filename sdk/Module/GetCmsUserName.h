#pragma once
// The user name of the central server login, for the sessions of other
// servers that introduce themselves with it.
#include <string>

namespace Pavo {

class CMSClientMdl;

// A copy of the name the module kept from its login request, taken under the
// module's lock (any thread); empty without a module or before a login.
std::string GetCmsUserName(const CMSClientMdl* cms);

} // namespace Pavo
