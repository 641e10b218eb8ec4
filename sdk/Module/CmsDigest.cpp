#include "sdk/Module/CmsDigest.h"

#include <string>

#include "qbx/DMD5.h"

namespace Pavo {

void DigestHex3(const char* user, const char* realm, const char* password, char out[33])
{
    const std::string text = std::string(user) + ":" + realm + ":" + password;
    qbx::DMD5::HexDigest(text.data(), text.size(), out, 33);
}

void DigestHex2(const char* first, const char* second, char out[33])
{
    const std::string text = std::string(first) + ":" + second;
    qbx::DMD5::HexDigest(text.data(), text.size(), out, 33);
}

} // namespace Pavo
