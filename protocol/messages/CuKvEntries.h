#pragma once
// Key=value bodies carrying a list: the head pairs, then the pairs of each
// entry n (from 1) under the keys "<key><separator><n>". An entry lists its
// fields in bind(CuFieldSet&, CuEntryKeys&), naming each key through the
// keys object, which holds the texts while the set is in use.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "protocol/HTTPCommon.h"
#include "protocol/messages/CuFieldSet.h"
#include "protocol/messages/CuKvCodec.h"

class CuEntryKeys {
public:
    CuEntryKeys(const char* separator, size_t n) : m_suffix(std::string(separator) + std::to_string(n)) {}
    const char* operator()(const char* key)
    {
        m_keys.push_back(key + m_suffix);
        return m_keys.back().c_str();
    }

private:
    std::string m_suffix;
    std::deque<std::string> m_keys;
};

namespace CuKvEntries {

// Whether the body holds a pair of exactly this (trimmed) key.
bool has(const char* body, size_t len, const char* key);

// The text as the whole body with the content type (HTTP_CT_NONE: none); -1
// when it does not fit the body buffer (a list is never cut).
int setBody(HTTPCommon& h, const std::string& text, int contentType);

// The head pairs, then every entry's, joined by '&' into out; false when a
// value holds a character the writer refuses.
template <class E>
bool append(const CuFieldSet& head, std::vector<E>& entries, const char* separator, std::string& out)
{
    out.clear();
    if (!CuKvCodec::append(head, out))
        return false;
    for (size_t i = 0; i < entries.size(); ++i) {
        CuEntryKeys keys(separator, i + 1);
        CuFieldSet fs;
        entries[i].bind(fs, keys);
        if (!CuKvCodec::append(fs, out))
            return false;
    }
    if (!out.empty() && out.back() == '&')
        out.pop_back();
    return true;
}

// Reads count entries (at most max) of len bytes, each pair read into a
// scratch of width bytes. False when an entry lacks the pair of its first
// field (the entries read stay).
template <class E>
bool read(const char* body, size_t len, size_t width, uint32_t count, size_t max, const char* separator,
          std::vector<E>& entries, CuKvCodec::Numbers numbers = CuKvCodec::Numbers::Lenient)
{
    entries.assign(std::min<size_t>(count, max), E());
    for (size_t i = 0; i < entries.size(); ++i) {
        CuEntryKeys keys(separator, i + 1);
        CuFieldSet fs;
        entries[i].bind(fs, keys);
        if (fs.size() && !has(body, len, fs[0].key)) {
            entries.resize(i);
            return false;
        }
        CuKvCodec::read(body, len, width, fs, numbers);
    }
    return true;
}

} // namespace CuKvEntries
