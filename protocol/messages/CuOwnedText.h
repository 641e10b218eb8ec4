#pragma once
// An owned text or byte buffer of a message (an XML text, a task text, a
// built body): always terminated, freed with the message.
#include <cstddef>
#include <cstdint>
#include <memory>

class CuOwnedText {
public:
    // Replaces the text by a copy of n bytes of t plus a terminator; a null
    // text or n == 0 leaves none.
    void set(const char* t, size_t n);
    // set(), returning the bytes now held: n, or 0 when none.
    uint32_t keep(const char* t, size_t n)
    {
        set(t, n);
        return held() ? uint32_t(n) : 0;
    }
    // Replaces the text by an all-zero buffer of cap bytes (cap >= 1).
    void reset(size_t cap);
    void clear();
    // Appends a text, bounded by the capacity (always terminated).
    void append(const char* t);
    // Appends n bytes, bounded by the capacity.
    void appendBytes(const char* t, size_t n);

    bool held() const { return m_data != nullptr; }
    const char* get() const { return m_data.get(); }
    char* data() { return m_data.get(); }
    size_t capacity() const { return m_cap; }
    // Bytes set by set() or appended; the text length up to a first zero byte
    // is textLength().
    size_t length() const { return m_len; }
    size_t textLength() const;

private:
    std::unique_ptr<char[]> m_data;
    size_t m_cap = 0;
    size_t m_len = 0;
};
