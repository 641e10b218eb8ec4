#pragma once
// HTTP digest authentication of SIP requests (RFC 2617, MD5 and MD5-sess,
// qop "auth" or none): reading a challenge, answering it, and checking an
// answer on the serving side.
#include <string>

namespace Pavo {

struct SipChallenge {
    std::string realm;
    std::string nonce;
    std::string opaque;
    std::string algorithm; // as the challenge wrote it, "" when absent
    std::string qop;       // "auth" when offered, else ""
    bool stale = false;
};

class SipDigest {
public:
    // A WWW-Authenticate or Proxy-Authenticate value; false when it is not a
    // digest challenge this side can answer (other algorithm, only auth-int).
    static bool ParseChallenge(const std::string& value, SipChallenge* out);
    // The request-digest as 32 lower-case hexadecimal digits.
    static std::string Response(const std::string& user, const std::string& realm, const std::string& password,
                                const std::string& nonce, const std::string& method, const std::string& uri,
                                const std::string& qop, const std::string& nc, const std::string& cnonce,
                                const std::string& algorithm);
    // The Authorization (or Proxy-Authorization) value answering c; "" when a
    // value could not be written.
    static std::string Credentials(const SipChallenge& c, const std::string& user, const std::string& password,
                                   const std::string& method, const std::string& uri, const std::string& cnonce,
                                   const std::string& nc = "00000001");
    // Serving side: true when authorization answers for user and password
    // with a correct digest in realm; its nonce goes to *nonce.
    static bool Verify(const std::string& authorization, const std::string& method, const std::string& realm,
                       const std::string& user, const std::string& password, std::string* nonce);
};

} // namespace Pavo
