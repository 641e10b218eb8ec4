#pragma once
// Reading and writing the parts of SIP messages held by libosip2: URIs,
// tags, headers, whole texts and the random tokens of tags and branches.
#include "sip/CSIPPacket.h"
#include <osipparser2/osip_message.h>
#include <cstddef>
#include <string>

namespace Pavo::SipText {

// The library's parser tables, set up once per process.
void InitParser();
// 16 random hex digits.
std::string Token();
std::string Str(const char* s);
// The value of a parameter of a From or To header, "" when absent.
std::string Param(osip_from_t* from, const char* name);
// The branch of the top Via.
std::string TopBranch(osip_message_t* msg);
std::string Header(osip_message_t* msg, const char* name);
// "sip:user@host[:port]" with the user escaped by the library; no user part when empty.
std::string UriText(const char* user, const char* hostPort);
// "host[:port]" of the URI.
std::string HostPort(osip_uri_t* url);
std::string Unescaped(const char* user);
// The unescaped user and the host:port of a From or To into the two buffers.
void FromTo(osip_from_t* addr, char* user, size_t userSize, char* host, size_t hostSize);
std::string ToText(osip_message_t* msg);
// The packet's body and content type, when it has a body.
void SetBody(osip_message_t* msg, CSIPPacket* packet);
// A request with its request URI, From, To, Call-ID and CSeq; null when one does not parse.
osip_message_t* NewRequest(const char* method, const std::string& requestUri, const std::string& from,
                           const std::string& to, const std::string& callId, int cseq);
int BodyLength(osip_message_t* msg);

} // namespace Pavo::SipText
