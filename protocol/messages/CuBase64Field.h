#pragma once
// A data block travelling as Base64 text in a key=value body, its announced
// length being the text's length.
#include <cstdint>
#include <string>

namespace CuBase64Field {
// The Base64 text of the bytes; empty for none.
std::string textOf(const char* bytes, uint32_t length);
// The bytes of a text announced with a non-zero length (empty for 0); false
// when the text is shorter than announced or is not Base64.
bool bytesOf(const std::string& text, uint32_t announced, std::string& out);
} // namespace CuBase64Field
