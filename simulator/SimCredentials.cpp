#include "simulator/SimCredentials.h"
#include "simulator/SimMapServer.h"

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

SimCredentials::SimCredentials(const std::string& user, uint32_t userId, const std::string& realm,
                               const std::string& password,
                               const std::vector<std::pair<std::string, uint32_t>>& colleagues)
    : m_realm(realm)
{
    m_accounts.push_back({user, userId, cuDigestHa1(user, realm, password), SimMapServer::Digest(user, password)});
    // A name or id given twice keeps its first account.
    for (const auto& c : colleagues) {
        bool taken = find(c.first) != nullptr;
        for (const Account& a : m_accounts)
            taken = taken || a.id == c.second;
        if (!taken)
            m_accounts.push_back(
                {c.first, c.second, cuDigestHa1(c.first, realm, password), SimMapServer::Digest(c.first, password)});
    }
}

const SimCredentials::Account* SimCredentials::find(const std::string& user) const
{
    for (const Account& a : m_accounts)
        if (a.name == user)
            return &a;
    return nullptr;
}

uint32_t SimCredentials::idOf(const std::string& user) const
{
    const Account* a = find(user);
    return a ? a->id : 0;
}

std::string SimCredentials::nameOf(uint32_t id) const
{
    for (const Account& a : m_accounts)
        if (a.id == id)
            return a.name;
    return std::string();
}

bool SimCredentials::checkPlain(const std::string& user, const std::string& password) const
{
    const Account* a = find(user);
    return a && sameText(cuDigestHa1(user, m_realm, password), a->ha1);
}

bool SimCredentials::checkDigest(const std::string& user, const std::string& nonce, const std::string& response)
{
    const Account* a = find(user);
    if (!a || nonce.empty())
        return false;
    auto it = std::find(m_nonces.begin(), m_nonces.end(), nonce);
    if (it == m_nonces.end())
        return false;
    std::string expected = qbx::DMD5::HexDigest(a->ha1 + ":" + nonce);
    if (!sameText(expected, response))
        return false;
    m_nonces.erase(it);
    return true;
}

bool SimCredentials::checkPassword(const std::string& user, const std::string& given, bool asDigest) const
{
    const Account* a = find(user);
    return a && sameText(asDigest ? given : cuDigestHa1(user, m_realm, given), a->ha1);
}

void SimCredentials::setPassword(const std::string& user, const std::string& given, bool asDigest)
{
    for (Account& a : m_accounts)
        if (a.name == user)
            a.ha1 = asDigest ? given : cuDigestHa1(user, m_realm, given);
}

std::string SimCredentials::newNonce()
{
    static std::random_device rd;
    char text[64];
    qbx::DStr::sprintf_x(text, sizeof text, "%08x%08x%016llx", rd(), rd(),
                         static_cast<unsigned long long>(++m_counter));
    m_nonces.push_back(text);
    if (m_nonces.size() > kNonceMax)
        m_nonces.pop_front();
    return text;
}

} // namespace tolvasim
