#include "qbx/DSecretEnv.h"

#include <cstdlib>
#include <cstring>

namespace qbx {

std::string TakeSecretEnv(const char* name)
{
    char* value = name ? std::getenv(name) : nullptr;
    if (!value)
        return std::string();
    std::string secret = value;
    std::memset(value, 0, secret.size());
    unsetenv(name);
    return secret;
}

} // namespace qbx
