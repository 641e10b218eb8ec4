#include "protocol/messages/CuBase64Field.h"

#include "protocol/CFLBase64.h"

namespace CuBase64Field {

std::string textOf(const char* bytes, uint32_t length)
{
    return bytes && length ? base64Encode(bytes, length) : std::string();
}

bool bytesOf(const std::string& text, uint32_t announced, std::string& out)
{
    out.clear();
    if (announced == 0)
        return true;
    if (text.size() < announced)
        return false;
    out.assign(text.size(), '\0');
    int got = base64DecodeTo(text.data(), text.size(), &out[0], out.size());
    out.resize(got > 0 ? size_t(got) : 0);
    return got > 0;
}

} // namespace CuBase64Field
