#pragma once
// Key=value bodies whose last pair is a data block that may hold '&': the
// pairs written ahead of the data, a fixed number of pairs read, the last
// running to the end of the text, and the received data kept in a buffer of
// the body's length.
#include <cstddef>
#include <cstdint>
#include <string>

#include "protocol/messages/CuFieldSet.h"
#include "protocol/messages/CuOwnedText.h"

namespace CuTailPairs {

// Starts body with the pairs of fs, room kept for 1024 more bytes past a data
// block of dataLength bytes; -1 (body untouched) when dataLength is set
// without data or a value holds '&'.
int start(CuOwnedText& body, const CuFieldSet& fs, uint32_t dataLength, const CuOwnedText& data);

// The whole body: the pairs of fs (each cut to 1024 bytes), '&' when there
// are any, then "<dataKey>=" and the data (dataLength bytes held, or none);
// -1 (body untouched) when a value holds '&'.
int write(CuOwnedText& body, const CuFieldSet& fs, const char* dataKey, uint32_t dataLength, const CuOwnedText& data);

// Reads at most count pairs of the text (length bytes, up to a first zero
// byte): each pair but the last ends at '&', the last runs to the end. Keys
// are trimmed, values kept as they stand; the value of dataKey goes to data,
// the others to the fields of fs (unknown keys and pairs without '='
// ignored). An empty pair or a '&' ending the text ends the reading.
void read(const char* text, size_t length, int count, const char* dataKey, const CuFieldSet& fs, std::string& data);

// Replaces out by a zero-filled buffer of length + 1 bytes holding data, cut
// to length - 1 bytes.
void keep(CuOwnedText& out, const std::string& data, size_t length);

} // namespace CuTailPairs
