#include "sip/SipText.h"
#include "qbx/DStr.h"
#include <osipparser2/osip_parser.h>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

namespace Pavo::SipText {

void InitParser()
{
    static std::once_flag once;
    std::call_once(once, [] { parser_init(); });
}

std::string Token()
{
    static std::mutex mutex;
    static std::mt19937_64 gen{std::random_device{}()};
    std::lock_guard<std::mutex> guard(mutex);
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(gen()));
    return text;
}

std::string Str(const char* s)
{
    return s ? s : "";
}

std::string Param(osip_from_t* from, const char* name)
{
    osip_generic_param_t* p = nullptr;
    if (from && osip_from_param_get_byname(from, const_cast<char*>(name), &p) == 0 && p && p->gvalue)
        return p->gvalue;
    return "";
}

std::string TopBranch(osip_message_t* msg)
{
    osip_via_t* via = nullptr;
    osip_generic_param_t* b = nullptr;
    if (osip_message_get_via(msg, 0, &via) >= 0 && via &&
        osip_via_param_get_byname(via, const_cast<char*>("branch"), &b) == 0 && b && b->gvalue)
        return b->gvalue;
    return "";
}

std::string Header(osip_message_t* msg, const char* name)
{
    osip_header_t* h = nullptr;
    if (osip_message_header_get_byname(msg, name, 0, &h) >= 0 && h && h->hvalue)
        return h->hvalue;
    return "";
}

std::string UriText(const char* user, const char* hostPort)
{
    osip_uri_t* uri = nullptr;
    if (osip_uri_init(&uri) != 0)
        return "";
    osip_uri_set_scheme(uri, osip_strdup("sip"));
    if (user && *user)
        osip_uri_set_username(uri, osip_strdup(user));
    std::string hp = Str(hostPort);
    size_t colon = hp.rfind(':');
    if (colon != std::string::npos && hp.find(':') == colon) {
        osip_uri_set_host(uri, osip_strdup(hp.substr(0, colon).c_str()));
        osip_uri_set_port(uri, osip_strdup(hp.substr(colon + 1).c_str()));
    } else {
        osip_uri_set_host(uri, osip_strdup(hp.c_str()));
    }
    char* text = nullptr;
    std::string out;
    if (osip_uri_to_str(uri, &text) == 0 && text)
        out = text;
    osip_free(text);
    osip_uri_free(uri);
    return out;
}

std::string HostPort(osip_uri_t* url)
{
    if (!url || !url->host)
        return "";
    std::string out = url->host;
    if (url->port && *url->port)
        out += std::string(":") + url->port;
    return out;
}

std::string Unescaped(const char* user)
{
    if (!user)
        return "";
    std::vector<char> copy(user, user + std::strlen(user) + 1);
    __osip_uri_unescape(copy.data());
    return copy.data();
}

void FromTo(osip_from_t* addr, char* user, size_t userSize, char* host, size_t hostSize)
{
    if (!addr || !addr->url)
        return;
    qbx::DStr::strcpy_x(user, userSize, Unescaped(addr->url->username).c_str());
    qbx::DStr::strcpy_x(host, hostSize, HostPort(addr->url).c_str());
}

std::string ToText(osip_message_t* msg)
{
    char* text = nullptr;
    size_t length = 0;
    std::string out;
    osip_message_force_update(msg);
    if (osip_message_to_str(msg, &text, &length) == 0 && text)
        out.assign(text, length);
    osip_free(text);
    return out;
}

void SetBody(osip_message_t* msg, CSIPPacket* packet)
{
    if (packet->GetBody() && packet->GetCapacity() > 0) {
        osip_message_set_body(msg, packet->GetBody(), size_t(packet->GetCapacity()));
        if (packet->m_contentType[0])
            osip_message_set_content_type(msg, packet->m_contentType);
    }
}

osip_message_t* NewRequest(const char* method, const std::string& requestUri, const std::string& from,
                           const std::string& to, const std::string& callId, int cseq)
{
    osip_message_t* msg = nullptr;
    if (osip_message_init(&msg) != 0)
        return nullptr;
    osip_message_set_method(msg, osip_strdup(method));
    osip_message_set_version(msg, osip_strdup("SIP/2.0"));
    osip_uri_t* uri = nullptr;
    bool ok = osip_uri_init(&uri) == 0 && osip_uri_parse(uri, requestUri.c_str()) == 0;
    if (ok)
        osip_message_set_uri(msg, uri);
    else if (uri)
        osip_uri_free(uri);
    ok = ok && osip_message_set_from(msg, from.c_str()) == 0 && osip_message_set_to(msg, to.c_str()) == 0 &&
         osip_message_set_call_id(msg, callId.c_str()) == 0;
    std::string cs = std::to_string(cseq) + " " + method;
    ok = ok && osip_message_set_cseq(msg, cs.c_str()) == 0;
    if (!ok) {
        osip_message_free(msg);
        return nullptr;
    }
    return msg;
}

int BodyLength(osip_message_t* msg)
{
    osip_body_t* body = nullptr;
    if (osip_message_get_body(msg, 0, &body) >= 0 && body && body->body)
        return int(body->length);
    return 0;
}

} // namespace Pavo::SipText
