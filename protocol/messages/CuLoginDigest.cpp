#include "protocol/messages/CuLoginDigest.h"

#include "qbx/DMD5.h"

const char* const kCuDefaultRealm = "tolva";

std::string cuDigestHa1(const std::string& user, const std::string& realm, const std::string& password)
{
    return qbx::DMD5::HexDigest(user + ":" + realm + ":" + password);
}

std::string cuDigestResponse(const std::string& user, const std::string& realm, const std::string& password,
                             const std::string& nonce)
{
    return qbx::DMD5::HexDigest(cuDigestHa1(user, realm, password) + ":" + nonce);
}
