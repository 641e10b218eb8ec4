#pragma once
// Digests of the central server's login and password change: MD5 of the
// texts joined by ':', as 32 lower-case hexadecimal digits and a zero.

namespace Pavo {

// MD5 of "user:realm:password" into out (33 bytes).
void DigestHex3(const char* user, const char* realm, const char* password, char out[33]);
// MD5 of "first:second" into out (33 bytes).
void DigestHex2(const char* first, const char* second, char out[33]);

} // namespace Pavo
