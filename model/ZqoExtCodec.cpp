#include "model/ZqoExtCodec.h"

#include <algorithm>

#include "qbx/DBase64.h"

namespace Zqo {

std::string ExtEncode(std::string_view data)
{
    std::string out = qbx::DBase64::Encode(data.data(), data.size());
    std::replace(out.begin(), out.end(), '/', '-');
    return out;
}

std::string ExtDecode(std::string_view text)
{
    if (text.size() % 4 != 0 || text.find('/') != std::string_view::npos)
        return std::string();
    std::string standard(text);
    std::replace(standard.begin(), standard.end(), '-', '/');
    std::string out;
    if (!qbx::DBase64::Decode(standard.data(), standard.size(), out))
        return std::string();
    return out;
}

} // namespace Zqo
