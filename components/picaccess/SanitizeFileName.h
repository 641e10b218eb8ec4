#pragma once
// Generated file names: the nine characters a file name may not hold become
// "_", and the result is cut to the file system's name limit.
#include <cstddef>
#include <string>

namespace Wyn {

// Longest file name in bytes.
enum { kFileNameMax = 255 };

// -1 for a null input (out untouched); else 0 with out holding the input,
// each of \ / : * ? " < > | replaced by "_", cut on a UTF-8 character
// boundary to at most kFileNameMax bytes and to outSize - 1, terminated.
int SanitizeFileName(const char* input, char* out, size_t outSize);
std::string SanitizeFileName(const std::string& input);

// text cut to at most maxBytes without splitting a UTF-8 character.
std::string CutUtf8(const std::string& text, size_t maxBytes);

} // namespace Wyn
