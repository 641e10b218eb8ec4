#pragma once
// Walks the key=value pairs of a separate body in place: each of the first
// maxPairs-1 pairs ends before the next '&' (overwritten with a zero); the
// last allowed pair, a pair with no '&' behind it, or a rest that begins with
// '&' runs to the end of the text. Each pair is split at its first '='; the
// key is trimmed, the value is not. Pairs without '=' are skipped.
#include <cstddef>
#include <functional>

namespace CuPairWalk {

using Visit = std::function<void(const char* key, const char* value, size_t valueLength)>;
void walk(char* text, size_t length, int maxPairs, const Visit& visit);

// As walk, but a pair beginning "<sizedKey>=" whose value length sizeOf()
// gives (negative: not known) takes that many bytes, '&' and '=' included,
// when they lie within the text and the end or a '&' follows them.
using SizeOf = std::function<long long()>;
void walkSized(char* text, size_t length, int maxPairs, const char* sizedKey, const SizeOf& sizeOf, const Visit& visit);

// Whether a text may travel as a value of such a body (no '&').
bool plainValue(const char* text);

} // namespace CuPairWalk
