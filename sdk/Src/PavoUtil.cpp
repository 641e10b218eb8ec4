#include "sdk/Src/PavoUtil.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Pavo {

namespace {

const size_t kMaxHost = 46;
const size_t kMaxPortText = 10;

// Port text between pos (after the ':') and the next '/' of rest.
int ReadPort(const std::string& rest, size_t pos, int* port)
{
    size_t slash = rest.find('/', pos);
    if (slash == std::string::npos || slash - pos > kMaxPortText)
        return -3;
    if (port)
        *port = std::atoi(rest.substr(pos, slash - pos).c_str());
    return 0;
}

void CopyOut(char* dst, size_t size, const std::string& s)
{
    if (dst && size)
        qbx::DStr::strcpy_x(dst, size, s.c_str());
}

std::string Trimmed(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && std::isspace((unsigned char)s[b]))
        ++b;
    while (e > b && std::isspace((unsigned char)s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Value of a transport parameter: after the '=' that follows the name, up to
// ';' or the end, cut to 127 characters and trimmed. -1 no name, -2 no '='.
int ParamValue(const char* text, const char* name, std::string& value)
{
    const char* at = std::strstr(text, name);
    if (!at)
        return -1;
    const char* eq = std::strchr(at + std::strlen(name), '=');
    if (!eq)
        return -2;
    const char* end = std::strchr(eq + 1, ';');
    size_t len = end ? size_t(end - (eq + 1)) : std::strlen(eq + 1);
    value = Trimmed(std::string(eq + 1, std::min<size_t>(len, 127)));
    return 0;
}

void PortPair(const std::string& value, int* first, int* second)
{
    size_t dash = value.find('-');
    int a = std::atoi(value.substr(0, dash).c_str());
    int b = dash == std::string::npos ? 0 : std::atoi(value.substr(dash + 1).c_str());
    if (first)
        *first = a;
    if (second)
        *second = b;
}

} // namespace

int ParseUrlHostPort(const char* url, char* host, size_t hostSize, int* port)
{
    if (!url)
        return -1;
    std::string text(url);
    size_t dslash = text.find("//");
    if (dslash == std::string::npos)
        return -1;
    std::string rest = text.substr(dslash + 2);
    std::string auth = rest.substr(0, rest.find('/'));
    bool ipv6 = text.find("::") != std::string::npos || std::count(auth.begin(), auth.end(), ':') >= 3;
    size_t colon = ipv6 ? auth.rfind(':') : auth.find(':');
    if (colon == std::string::npos)
        return ipv6 ? -1 : -2;
    if (colon > kMaxHost)
        return -2;
    int r = ReadPort(rest, colon + 1, port);
    if (r != 0)
        return r;
    CopyOut(host, hostSize, auth.substr(0, colon));
    return ipv6 ? 1 : 0;
}

int CompareDottedIp(const char* a, const char* b)
{
    if (!a || !b)
        return -1;
    auto parts = [](const char* s, int out[4]) {
        std::string text(s, std::min<size_t>(std::strlen(s), 63));
        size_t pos = 0;
        for (int i = 0; i < 3; ++i) {
            size_t dot = text.find('.', pos);
            if (dot == std::string::npos)
                return false;
            out[i] = std::atoi(text.substr(pos, dot - pos).c_str());
            pos = dot + 1;
        }
        out[3] = std::atoi(text.substr(pos).c_str());
        return true;
    };
    int pa[4], pb[4];
    if (!parts(a, pa) || !parts(b, pb))
        return -1;
    int mask = 0;
    for (int i = 0; i < 4; ++i)
        if (pa[i] != pb[i])
            mask |= 8 >> i;
    return mask;
}

int SplitBarFields(const char* text, char* field1, char* field2, char* field3, char* field4, size_t fieldSize)
{
    if (!text || fieldSize == 0)
        return -1;
    char* fields[4] = {field1, field2, field3, field4};
    const char* start = text;
    for (int i = 0; i < 4; ++i) {
        const char* bar = std::strchr(start, '|');
        size_t len = bar ? size_t(bar - start) : std::strlen(start);
        if (fields[i])
            qbx::DStr::strncpy_x(fields[i], fieldSize, start, len);
        if (!bar)
            break;
        start = bar + 1;
    }
    return 0;
}

void SplitText(const qbx::DStr& text, const qbx::DStr& delimiter, std::vector<qbx::DStr>& pieces)
{
    pieces.clear();
    const std::string& s = text.str();
    const std::string& d = delimiter.str();
    if (d.empty()) {
        for (char c : s)
            pieces.push_back(qbx::DStr(std::string(1, c)));
        return;
    }
    size_t pos = 0;
    while (pos <= s.size()) {
        size_t at = s.find(d, pos);
        size_t end = at == std::string::npos ? s.size() : at;
        if (end > pos)
            pieces.push_back(qbx::DStr(s.substr(pos, end - pos)));
        if (at == std::string::npos)
            break;
        pos = at + d.size();
    }
}

qbx::DStr TrimText(const qbx::DStr& text)
{
    qbx::DStr out(text);
    out.trim();
    return out;
}

int FindText(int start, const qbx::DStr& text, const qbx::DStr& pattern)
{
    int len = int(text.length());
    if (start < 0)
        start = std::max(0, len + start);
    if (pattern.empty())
        return start;
    if (start + int(pattern.length()) > len)
        return -1;
    size_t at = text.str().find(pattern.str(), size_t(start));
    return at == std::string::npos ? -1 : int(at);
}

qbx::DStr SubText(int length, int start, const qbx::DStr& text)
{
    int len = int(text.length());
    if (start < 0) {
        if (length >= 0)
            length = std::max(0, length + start);
        start = 0;
    }
    if (start >= len)
        return qbx::DStr();
    if (length < 0 || start + length > len)
        length = len - start;
    return qbx::DStr(text.str().substr(size_t(start), size_t(length)));
}

int ParseServerPort(int* rtpPort, int* rtcpPort, const char* text)
{
    if (!text)
        return -1;
    std::string value;
    int r = ParamValue(text, "server_port", value);
    if (r != 0)
        return r;
    PortPair(value, rtpPort, rtcpPort);
    return 0;
}

int ParseServerPortSsrc(int* rtcpPort, char* ssrc, size_t ssrcSize, const char* text, int* rtpPort, char* source,
                        size_t sourceSize)
{
    int r = ParseServerPort(rtpPort, rtcpPort, text);
    if (r != 0)
        return r;
    std::string value;
    if (ParamValue(text, "ssrc", value) == 0)
        CopyOut(ssrc, ssrcSize, value);
    if (ParamValue(text, "source", value) == 0)
        CopyOut(source, sourceSize, value);
    return 0;
}

int ParseDestinationPort(int* firstPort, int* secondPort, const char* text, char* destination, size_t destSize)
{
    if (!text)
        return -1;
    std::string value;
    int r = ParamValue(text, "destination", value);
    if (r != 0)
        return r;
    CopyOut(destination, destSize, value);
    if (ParamValue(text, "port", value) != 0)
        return -3;
    PortPair(value, firstPort, secondPort);
    return 0;
}

int GetDevIdFromChnlId(const char* channelId, char* deviceId, size_t deviceIdSize)
{
    if (!channelId || !deviceId || deviceIdSize == 0)
        return -1;
    std::string id(channelId);
    size_t cut = std::string::npos;
    size_t pos = id.size();
    for (int i = 0; i < 3; ++i) {
        size_t at = pos == 0 ? std::string::npos : id.rfind('$', pos - 1);
        if (at == std::string::npos) {
            cut = std::string::npos;
            break;
        }
        cut = pos = at;
    }
    if (cut == std::string::npos || cut > 47) {
        qbx::DStr::strcpy_x(deviceId, deviceIdSize, channelId);
        return -1;
    }
    qbx::DStr::strncpy_x(deviceId, deviceIdSize, channelId, cut);
    return 0;
}

int GetChnlIndexFromChnlId(const char* channelId)
{
    if (!channelId)
        return -1;
    const char* last = std::strrchr(channelId, '$');
    if (!last || !std::isdigit((unsigned char)last[1]))
        return -1;
    int value = 0;
    if (!qbx::DStr::asInt(last + 1, value))
        return std::atoi(last + 1);
    return value;
}

} // namespace Pavo
