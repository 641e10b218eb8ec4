#pragma once
// Bounded text copies of the TV-wall records: a text that does not fit is cut
// on a UTF-8 character boundary.
#include <cstddef>
#include <string>

namespace Wyn {

// The longest prefix of text of at most maxBytes bytes that ends on a character boundary.
std::string TVWallCutText(const std::string& text, size_t maxBytes);
// The same cut made on the text itself.
void TVWallCutInPlace(std::string& text, size_t maxBytes);
// Copies src (none: empty) into a field of size bytes, cut as above and terminated.
void TVWallCopyField(char* dst, size_t size, const char* src);
// The same for the length bytes at src, which hold no zero byte.
void TVWallCopyField(char* dst, size_t size, const char* src, size_t length);

} // namespace Wyn
