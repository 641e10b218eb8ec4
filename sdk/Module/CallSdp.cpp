#include "sdk/Module/CallSdp.h"

#include <cstdlib>
#include <cstring>

namespace Pavo {
namespace CallSdp {

Lines::Lines(const char* body, int length)
{
    if (!body || length <= 0)
        return;
    std::string text(body, static_cast<size_t>(length));
    const size_t end = text.find('\0');
    if (end != std::string::npos)
        text.resize(end);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find("\r\n", pos);
        if (eol == std::string::npos)
            eol = text.size();
        lines.push_back(text.substr(pos, eol - pos));
        pos = eol + 2;
    }
}

bool Lines::Find(const char* prefix, std::string& value) const
{
    const size_t n = std::strlen(prefix);
    for (const std::string& l : lines)
        if (l.compare(0, n, prefix) == 0) {
            value = l.substr(n);
            return true;
        }
    return false;
}

bool ParseChannel(const Lines& sdp, const char* prefix, Channel& out)
{
    std::string v;
    if (!sdp.Find(prefix, v))
        return false;
    const size_t a = v.find(' ');
    const size_t b = a == std::string::npos ? a : v.find(' ', a + 1);
    if (b == std::string::npos)
        return false;
    out.id = v.substr(0, a);
    out.address = v.substr(a + 1, b - a - 1);
    out.port = std::atoi(v.c_str() + b + 1);
    return true;
}

} // namespace CallSdp
} // namespace Pavo
