#include "sip/SipDigest.h"
#include "qbx/DMD5.h"
#include <osipparser2/osip_parser.h>
#include <algorithm>
#include <cctype>

namespace Pavo {

namespace {

std::string Unquoted(const char* s)
{
    if (!s)
        return "";
    char* copy = osip_strdup(s);
    if (!copy)
        return "";
    if (copy[0] == '"')
        osip_dequote(copy);
    std::string out = copy;
    osip_free(copy);
    return out;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool HasToken(const std::string& list, const std::string& token)
{
    size_t pos = 0;
    while (pos <= list.size()) {
        size_t end = list.find(',', pos);
        if (end == std::string::npos)
            end = list.size();
        std::string item = list.substr(pos, end - pos);
        item.erase(0, item.find_first_not_of(" \t"));
        item.erase(item.find_last_not_of(" \t") + 1);
        if (Lower(item) == token)
            return true;
        pos = end + 1;
    }
    return false;
}

bool KnownAlgorithm(const std::string& a)
{
    std::string l = Lower(a);
    return l.empty() || l == "md5" || l == "md5-sess";
}

// osip stores quoted strings with their quotes.
char* Quoted(const std::string& s)
{
    return osip_enquote(s.c_str());
}

} // namespace

bool SipDigest::ParseChallenge(const std::string& value, SipChallenge* out)
{
    if (!out || value.find_first_of("\r\n") != std::string::npos)
        return false;
    osip_www_authenticate_t* h = nullptr;
    if (osip_www_authenticate_init(&h) != 0)
        return false;
    bool ok = osip_www_authenticate_parse(h, value.c_str()) == 0 && h->auth_type && Lower(h->auth_type) == "digest" &&
              h->realm && h->nonce;
    if (ok) {
        SipChallenge c;
        c.realm = Unquoted(h->realm);
        c.nonce = Unquoted(h->nonce);
        c.opaque = Unquoted(h->opaque);
        c.algorithm = Unquoted(h->algorithm);
        c.stale = h->stale && Lower(Unquoted(h->stale)) == "true";
        std::string qop = Unquoted(h->qop_options);
        if (HasToken(qop, "auth"))
            c.qop = "auth";
        ok = KnownAlgorithm(c.algorithm) && (qop.empty() || !c.qop.empty());
        if (ok)
            *out = c;
    }
    osip_www_authenticate_free(h);
    return ok;
}

std::string SipDigest::Response(const std::string& user, const std::string& realm, const std::string& password,
                                const std::string& nonce, const std::string& method, const std::string& uri,
                                const std::string& qop, const std::string& nc, const std::string& cnonce,
                                const std::string& algorithm)
{
    std::string ha1 = qbx::DMD5::HexDigest(user + ":" + realm + ":" + password);
    if (Lower(algorithm) == "md5-sess")
        ha1 = qbx::DMD5::HexDigest(ha1 + ":" + nonce + ":" + cnonce);
    std::string ha2 = qbx::DMD5::HexDigest(method + ":" + uri);
    if (qop.empty())
        return qbx::DMD5::HexDigest(ha1 + ":" + nonce + ":" + ha2);
    return qbx::DMD5::HexDigest(ha1 + ":" + nonce + ":" + nc + ":" + cnonce + ":" + qop + ":" + ha2);
}

std::string SipDigest::Credentials(const SipChallenge& c, const std::string& user, const std::string& password,
                                   const std::string& method, const std::string& uri, const std::string& cnonce,
                                   const std::string& nc)
{
    osip_authorization_t* a = nullptr;
    if (osip_authorization_init(&a) != 0)
        return "";
    std::string response = Response(user, c.realm, password, c.nonce, method, uri, c.qop, nc, cnonce, c.algorithm);
    osip_authorization_set_auth_type(a, osip_strdup("Digest"));
    osip_authorization_set_username(a, Quoted(user));
    osip_authorization_set_realm(a, Quoted(c.realm));
    osip_authorization_set_nonce(a, Quoted(c.nonce));
    osip_authorization_set_uri(a, Quoted(uri));
    osip_authorization_set_response(a, Quoted(response));
    osip_authorization_set_algorithm(a, osip_strdup(c.algorithm.empty() ? "MD5" : c.algorithm.c_str()));
    if (!c.opaque.empty())
        osip_authorization_set_opaque(a, Quoted(c.opaque));
    if (!c.qop.empty()) {
        osip_authorization_set_message_qop(a, osip_strdup(c.qop.c_str()));
        osip_authorization_set_nonce_count(a, osip_strdup(nc.c_str()));
        osip_authorization_set_cnonce(a, Quoted(cnonce));
    }
    char* text = nullptr;
    std::string out;
    if (osip_authorization_to_str(a, &text) == 0 && text)
        out = text;
    osip_free(text);
    osip_authorization_free(a);
    return out;
}

bool SipDigest::Verify(const std::string& authorization, const std::string& method, const std::string& realm,
                       const std::string& user, const std::string& password, std::string* nonce)
{
    if (authorization.empty() || authorization.find_first_of("\r\n") != std::string::npos)
        return false;
    osip_authorization_t* a = nullptr;
    if (osip_authorization_init(&a) != 0)
        return false;
    bool ok = osip_authorization_parse(a, authorization.c_str()) == 0 && a->auth_type &&
              Lower(a->auth_type) == "digest" && a->username && a->realm && a->nonce && a->uri && a->response;
    if (ok) {
        std::string n = Unquoted(a->nonce);
        std::string algorithm = Unquoted(a->algorithm);
        std::string qop = Unquoted(a->message_qop);
        std::string expected = Response(user, realm, password, n, method, Unquoted(a->uri), qop,
                                        Unquoted(a->nonce_count), Unquoted(a->cnonce), algorithm);
        ok = Unquoted(a->username) == user && Unquoted(a->realm) == realm && KnownAlgorithm(algorithm) &&
             (qop.empty() || qop == "auth") && Lower(Unquoted(a->response)) == expected;
        if (nonce)
            *nonce = n;
    }
    osip_authorization_free(a);
    return ok;
}

} // namespace Pavo
