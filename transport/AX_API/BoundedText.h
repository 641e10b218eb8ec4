#pragma once
// Helpers over zero-terminated byte texts in fixed-size buffers. A capacity
// counts the whole buffer with its terminator; bytes 0x80-0xFF are never
// letters, digits or blanks.
#include <cstdarg>
#include <cstddef>
#include <cstdint>

int IndexOfChar(const char* text, char c);
// n counts from 1; -1 when there are fewer matches or n < 1.
int IndexOfNthChar(const char* text, char c, int n);
int IndexOfString(const char* text, const char* pattern);
// n-th non-overlapping occurrence; -3 when the pattern is longer than the
// text; minus the pattern's length for n < 1.
int IndexOfNthString(const char* text, int n, const char* pattern);
int ToUpperAscii(char* text);
int ToLowerAscii(char* text);
// Digits weighted by position with no check of the bytes (32-bit, wrapping).
int32_t ParseDecimal(const char* text);
// Strips space, TAB, LF, FF, CR and backspace at both ends, in place.
char* TrimSpace(char* text);
// The text up to the separator or the first CR LF, whichever comes first.
int CopyUntilCharOrCrlf(char separator, size_t capacity, const char* text, char* destination);
// The n-th field (from 1) between separators, ended by a separator or CR LF.
int CopyNthField(char separator, const char* text, int n, char* destination, size_t capacity);
// Everything after the first c; the destination is untouched when there is none.
int CopyAfterChar(char c, const char* text, char* destination, size_t capacity);
// The text before the first ':' into 128 bytes; untouched when there is none.
int CopyUntilColon(const char* text, char* destination);
// The header block with its empty line; -1 when the text has none (or starts with it).
int CopyHeaderBlock(const char* text, char* destination, size_t capacity);
char* CopyPrefixTo(size_t count, const char* text, size_t capacity, char* destination);
// Bytes appended after the destination's text; 0 and a cut destination when
// it has no terminator within the capacity.
size_t BoundedAppend(size_t capacity, char* destination, const char* text);
size_t BoundedCopy(size_t capacity, const char* text, char* destination);
size_t BoundedCopyN(size_t count, size_t capacity, const char* text, char* destination);
// Length written, size - 1 when cut, -1 for size 0 or less.
int BoundedFormat(char* destination, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
