#pragma once
// The one account of the simulator, kept as its digest HA1 only, and the
// nonces it has handed out for the digest login.
#include <cstdint>
#include <deque>
#include <string>

namespace tolvasim {

class SimCredentials {
public:
    SimCredentials(const std::string& user, const std::string& realm, const std::string& password);

    const std::string& user() const { return m_user; }
    const std::string& realm() const { return m_realm; }

    bool checkPlain(const std::string& user, const std::string& password) const;
    // The nonce must be one handed out and not used yet; it is used up on success.
    bool checkDigest(const std::string& user, const std::string& nonce, const std::string& response);
    // Password in clear or as its HA1, as the change-password request carries it.
    bool checkPassword(const std::string& given, bool asDigest) const;
    void setPassword(const std::string& given, bool asDigest);

    std::string newNonce();

private:
    static const size_t kNonceMax = 4096;

    std::string m_user;
    std::string m_realm;
    std::string m_ha1;
    std::deque<std::string> m_nonces;
    uint64_t m_counter = 0;
};

} // namespace tolvasim
