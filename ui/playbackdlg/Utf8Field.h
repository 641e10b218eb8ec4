#pragma once
// Texts for the fixed-size fields of the platform's records: UTF-8, cut so
// that no character is split, always terminated.
#include <QString>
#include <cstddef>

namespace Wyn {

// Copies text into field (size bytes, at most size - 1 of them text) and
// returns the number of bytes copied; nothing for a null field or size 0.
size_t CopyUtf8Field(char* field, size_t size, const QString& text);

template <size_t N>
size_t CopyUtf8Field(char (&field)[N], const QString& text)
{
    return CopyUtf8Field(field, N, text);
}

} // namespace Wyn
