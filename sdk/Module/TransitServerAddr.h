#pragma once
// Server candidates of a media URL text: up to four "rtsp://host:port/..."
// alternatives separated by "|".
#include <cstdlib>
#include <cstring>
#include <string>

#include "sdk/Src/PavoUtil.h"

namespace Pavo {
namespace transit {

const int kDefaultRtspPort = 554;

struct ServerAddr {
    char host[64] = {};
    int port = 0;
};

// Host and port of "rtsp://host:port/..." ("[v6]" for IPv6); 1 for IPv6, 0
// for IPv4, -1 without "//", -2 for a host that is too long.
inline int ParseUrlHost(const char* url, ServerAddr& out)
{
    const char* p = url ? strstr(url, "//") : nullptr;
    if (!p)
        return -1;
    p += 2;
    bool v6 = *p == '[';
    const char* end = v6 ? strchr(p, ']') : p + strcspn(p, ":/?");
    if (!end)
        return -1;
    const char* host = v6 ? p + 1 : p;
    size_t n = static_cast<size_t>(end - host);
    if (n > 46)
        return -2;
    memcpy(out.host, host, n);
    out.host[n] = 0;
    const char* after = v6 ? end + 1 : end;
    out.port = kDefaultRtspPort;
    if (*after == ':') {
        char* stop = nullptr;
        long v = strtol(after + 1, &stop, 10);
        if (stop != after + 1 && v > 0 && v < 65536)
            out.port = static_cast<int>(v);
    }
    return v6 ? 1 : 0;
}

// The four server candidates of a "|"-separated URL text; the result of the first.
inline int ServerCandidates(const std::string& url, ServerAddr (&out)[4])
{
    char parts[4][1024] = {};
    SplitBarFields(url.c_str(), parts[0], parts[1], parts[2], parts[3], sizeof parts[0]);
    int first = -1;
    for (int i = 0; i < 4; ++i) {
        int r = ParseUrlHost(parts[i], out[i]);
        if (i == 0)
            first = r;
    }
    return first;
}

} // namespace transit
} // namespace Pavo
