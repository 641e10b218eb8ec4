#pragma once
// Codec of a channel's "cmsXmlExt": Base64 whose 63rd digit is '-', '=' fill.
#include <string>
#include <string_view>

namespace Zqo {

std::string ExtEncode(std::string_view data);
// Empty when the length is not a multiple of four or a character is not a digit.
std::string ExtDecode(std::string_view text);

} // namespace Zqo
