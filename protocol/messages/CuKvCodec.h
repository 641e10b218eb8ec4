#pragma once
// The key=value body of the client-unit messages, written and read from a
// CuFieldSet. Pairs stand in the set's order, joined by '&', never a '&' at
// the end. Each pair is formatted into a scratch of the class's pair width;
// each received pair is read into a scratch of the class's reading width.
#include <cstddef>
#include <string>

#include "protocol/messages/CuFieldSet.h"

namespace CuKvCodec {

// Clears body (size bytes) and writes the pairs. A pair longer than the pair
// width is cut within it, keeping its '&'; the body is cut at its end.
// Returns the body length, or -1 (body left empty) when a text value holds
// '&', which would change the pairs; '=', CR and LF go as they stand.
int write(const CuFieldSet& fs, size_t pairWidth, char* body, size_t size);

enum class Numbers { Lenient, Whole };

// Appends the pairs to out without a bound, each followed by '&'. False
// (out then holds the pairs before it) for a value holding '&'.
bool append(const CuFieldSet& fs, std::string& out);

// Exact-key reading of len bytes: whole, case-sensitive keys, trimmed keys
// and values (a text cut to its field trimmed again), a later pair wins,
// unknown keys and pairs without '=' ignored.
// Numbers: Lenient as CuFieldSet::assign, Whole as CuFieldSet::assignWhole.
// True when a CuTailText field took the rest of the body.
bool read(const char* body, size_t len, size_t readWidth, const CuFieldSet& fs, Numbers numbers = Numbers::Lenient);

// One received value (trimmed in place) into f, as read() takes it.
void assignValue(const CuField& f, char* value, Numbers numbers = Numbers::Lenient);

// Key-search reading of one field: when the key text occurs anywhere in the
// body, the field takes the text after the body's first '=' (at most 63
// characters, trimmed, and trimmed again when cut to its field).
void search(const char* body, size_t len, const CuField& f);

// Trims space, tab, CR, LF, backspace and form feed at both ends, in place.
char* trim(char* s);

} // namespace CuKvCodec
