#include "simulator/SimCredentials.h"

#include <algorithm>
#include <random>

#include "protocol/messages/CuLoginDigest.h"
#include "qbx/DMD5.h"
#include "qbx/DStr.h"

namespace tolvasim {

namespace {

// Equal texts, compared without an early exit.
bool sameText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

SimCredentials::SimCredentials(const std::string& user, const std::string& realm, const std::string& password)
    : m_user(user), m_realm(realm), m_ha1(cuDigestHa1(user, realm, password))
{
}

bool SimCredentials::checkPlain(const std::string& user, const std::string& password) const
{
    return user == m_user && sameText(cuDigestHa1(user, m_realm, password), m_ha1);
}

bool SimCredentials::checkDigest(const std::string& user, const std::string& nonce, const std::string& response)
{
    if (user != m_user || nonce.empty())
        return false;
    auto it = std::find(m_nonces.begin(), m_nonces.end(), nonce);
    if (it == m_nonces.end())
        return false;
    std::string expected = qbx::DMD5::HexDigest(m_ha1 + ":" + nonce);
    if (!sameText(expected, response))
        return false;
    m_nonces.erase(it);
    return true;
}

bool SimCredentials::checkPassword(const std::string& given, bool asDigest) const
{
    return sameText(asDigest ? given : cuDigestHa1(m_user, m_realm, given), m_ha1);
}

void SimCredentials::setPassword(const std::string& given, bool asDigest)
{
    m_ha1 = asDigest ? given : cuDigestHa1(m_user, m_realm, given);
}

std::string SimCredentials::newNonce()
{
    static std::random_device rd;
    char text[64];
    qbx::DStr::sprintf_x(text, sizeof text, "%08x%08x%016llx", rd(), rd(), static_cast<unsigned long long>(++m_counter));
    m_nonces.push_back(text);
    if (m_nonces.size() > kNonceMax)
        m_nonces.pop_front();
    return text;
}

} // namespace tolvasim
