#pragma once
// Digest login of the central server: HA1 = MD5(user ":" realm ":" password)
// and the answer MD5(HA1 ":" nonce), both as 32 lower-case hexadecimal digits.
// A session opened with the digest login sends passwords as their HA1.
#include <string>

// Realm used when the server sent no challenge.
extern const char* const kCuDefaultRealm;

std::string cuDigestHa1(const std::string& user, const std::string& realm, const std::string& password);
std::string cuDigestResponse(const std::string& user, const std::string& realm, const std::string& password,
                             const std::string& nonce);
