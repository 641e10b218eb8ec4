#include "protocol/messages/CuTailPairs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "protocol/ProtocolText.h"
#include "protocol/messages/CuKvCodec.h"

namespace CuTailPairs {

int start(CuOwnedText& body, const CuFieldSet& fs, uint32_t dataLength, const CuOwnedText& data)
{
    if (dataLength != 0 && !data.held())
        return -1;
    char pairs[1024];
    if (CuKvCodec::write(fs, sizeof pairs, pairs, sizeof pairs) < 0)
        return -1;
    body.reset(size_t(dataLength) + 1024);
    body.append(pairs);
    return 0;
}

int write(CuOwnedText& body, const CuFieldSet& fs, const char* dataKey, uint32_t dataLength, const CuOwnedText& data)
{
    std::vector<char> pairs(fs.size() * 1024 + 1);
    if (CuKvCodec::write(fs, 1024, pairs.data(), pairs.size()) < 0)
        return -1;
    body.reset(size_t(dataLength) + pairs.size() + 1024);
    body.append(pairs.data());
    if (pairs[0] != '\0')
        body.append("&");
    body.append(dataKey);
    body.append("=");
    if (data.held())
        body.append(data.get());
    return 0;
}

void read(const char* text, size_t length, int count, const char* dataKey, const CuFieldSet& fs, std::string& data)
{
    const char* p = text;
    const char* end = text + strnlen(text, length);
    for (int piece = 0; piece < count && p < end; ++piece) {
        const char* amp = piece < count - 1 ? protocol_text::findByte(p, end, '&') : nullptr;
        const char* stop = amp ? amp : end;
        const char* eq = protocol_text::findByte(p, stop, '=');
        if (eq) {
            const char* kb = p;
            const char* ke = eq;
            protocol_text::trimRange(kb, ke);
            std::string key(kb, size_t(ke - kb));
            std::string value(eq + 1, size_t(stop - eq - 1));
            if (key == dataKey)
                data = value;
            else if (const CuField* f = fs.find(key.c_str()))
                CuFieldSet::assign(*f, value.c_str());
        }
        if (!amp || amp + 1 >= end || amp[1] == '&')
            break;
        p = amp + 1;
    }
}

void keep(CuOwnedText& out, const std::string& data, size_t length)
{
    out.reset(length + 1);
    if (length > 0)
        out.appendBytes(data.data(), std::min(data.size(), length - 1));
}

} // namespace CuTailPairs
