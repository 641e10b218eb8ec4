#pragma once
// The accounts of the simulator, each kept as its digest HA1 only, and the
// nonces it has handed out for the digest login. The main account and its
// colleagues start with the same password; each changes its own.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace tolvasim {

class SimCredentials {
public:
    struct Account {
        std::string name;
        uint32_t id = 0;
        std::string ha1;
        std::string mapDigest; // of the map page's login, with the map realm
    };

    SimCredentials(const std::string& user, uint32_t userId, const std::string& realm, const std::string& password,
                   const std::vector<std::pair<std::string, uint32_t>>& colleagues = {});

    const std::string& user() const { return m_accounts.front().name; }
    const std::string& realm() const { return m_realm; }
    // Every account, the main one first.
    const std::vector<Account>& accounts() const { return m_accounts; }
    // The id of an account name, 0 when there is none.
    uint32_t idOf(const std::string& user) const;
    // The account name of an id, empty when there is none.
    std::string nameOf(uint32_t id) const;

    bool checkPlain(const std::string& user, const std::string& password) const;
    // The nonce must be one handed out and not used yet; it is used up on success.
    bool checkDigest(const std::string& user, const std::string& nonce, const std::string& response);
    // Password of user in clear or as its HA1, as the change-password request carries it.
    bool checkPassword(const std::string& user, const std::string& given, bool asDigest) const;
    void setPassword(const std::string& user, const std::string& given, bool asDigest);

    std::string newNonce();

private:
    static const size_t kNonceMax = 4096;

    const Account* find(const std::string& user) const;

    std::string m_realm;
    std::vector<Account> m_accounts;
    std::deque<std::string> m_nonces;
    uint64_t m_counter = 0;
};

} // namespace tolvasim
