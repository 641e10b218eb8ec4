#pragma once
// Text field of the organisation nodes: 16 bytes, up to 15 bytes kept inline
// and longer texts on the heap. The store keeps tens of thousands of nodes
// with dozens of mostly short or empty texts each.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "model/ZqoSlab.h"
#include "qbx/DStr.h"

namespace Zqo {

class ZqoText {
public:
    ZqoText() { SetInline(0); }
    ZqoText(const char* s)
    {
        SetInline(0);
        Assign(s, s ? strlen(s) : 0);
    }
    explicit ZqoText(std::string_view s)
    {
        SetInline(0);
        Assign(s.data(), s.size());
    }
    ZqoText(const ZqoText& o)
    {
        SetInline(0);
        Assign(o.data(), o.size());
    }
    ZqoText(ZqoText&& o) noexcept
    {
        memcpy(m_b, o.m_b, sizeof(m_b));
        o.SetInline(0);
    }
    ~ZqoText() { FreeHeap(); }

    ZqoText& operator=(const ZqoText& o)
    {
        if (this != &o)
            Assign(o.data(), o.size());
        return *this;
    }
    ZqoText& operator=(ZqoText&& o) noexcept
    {
        if (this != &o) {
            FreeHeap();
            memcpy(m_b, o.m_b, sizeof(m_b));
            o.SetInline(0);
        }
        return *this;
    }
    ZqoText& operator=(const char* s)
    {
        // Most texts of a document are empty or short: those are copied
        // inline, without a length scan first.
        if (!s || !*s) {
            clear();
        } else if (IsHeap()) {
            Assign(s, strlen(s));
        } else {
            size_t n = 0;
            for (; n < 15 && s[n]; ++n)
                m_b[n] = s[n];
            if (n < 15 || !s[15])
                SetInline(n);
            else
                Assign(s, 15 + strlen(s + 15));
        }
        return *this;
    }
    ZqoText& operator=(const std::string& s)
    {
        Assign(s.data(), s.size());
        return *this;
    }
    ZqoText& operator=(std::string_view s)
    {
        Assign(s.data(), s.size());
        return *this;
    }
    ZqoText& operator=(const qbx::DStr& s)
    {
        Assign(s.c_str(), s.length());
        return *this;
    }

    void Assign(const char* p, size_t n)
    {
        char* old = IsHeap() ? HeapPtr() : nullptr;
        if (n < sizeof(m_b)) {
            CopyShort(p, n);
            SetInline(n);
        } else {
            char* q = static_cast<char*>(SlabAlloc(n + 1));
            memcpy(q, p, n);
            q[n] = '\0';
            uint32_t len = static_cast<uint32_t>(n);
            memcpy(m_b, &q, sizeof(q));
            memcpy(m_b + 8, &len, sizeof(len));
            m_b[15] = static_cast<char>(0xFF);
        }
        if (old)
            SlabFree(old);
    }
    // Assign where 16 bytes can be read at p whatever n is: a short text is
    // copied as two words, without a branch on its length.
    __attribute__((always_inline)) void AssignPadded(const char* p, size_t n)
    {
        if (n < sizeof(m_b) && !IsHeap()) {
            uint64_t a, b;
            memcpy(&a, p, 8);
            memcpy(&b, p + 8, 8);
            memcpy(m_b, &a, 8);
            memcpy(m_b + 8, &b, 8);
            SetInline(n);
        } else {
            Assign(p, n);
        }
    }
    void clear()
    {
        FreeHeap();
        SetInline(0);
    }

    const char* c_str() const { return IsHeap() ? HeapPtr() : m_b; }
    const char* data() const { return c_str(); }
    size_t size() const
    {
        if (IsHeap()) {
            uint32_t len;
            memcpy(&len, m_b + 8, sizeof(len));
            return len;
        }
        return 15 - static_cast<unsigned char>(m_b[15]);
    }
    bool empty() const { return size() == 0; }
    std::string str() const { return std::string(data(), size()); }
    operator std::string_view() const { return std::string_view(data(), size()); }
    operator qbx::DStr() const { return qbx::DStr(data(), size()); }
    bool operator==(std::string_view s) const { return std::string_view(*this) == s; }
    bool operator!=(std::string_view s) const { return !(*this == s); }

private:
    bool IsHeap() const { return static_cast<unsigned char>(m_b[15]) == 0xFF; }
    char* HeapPtr() const
    {
        char* p;
        memcpy(&p, m_b, sizeof(p));
        return p;
    }
    void FreeHeap()
    {
        if (IsHeap())
            SlabFree(HeapPtr());
    }
    // The n < 16 bytes at p to the start of m_b, which p may overlap: every
    // byte is read before any is written, in at most two loads each way.
    void CopyShort(const char* p, size_t n)
    {
        if (n >= 8) {
            uint64_t a, b;
            memcpy(&a, p, 8);
            memcpy(&b, p + n - 8, 8);
            memcpy(m_b, &a, 8);
            memcpy(m_b + n - 8, &b, 8);
        } else if (n >= 4) {
            uint32_t a, b;
            memcpy(&a, p, 4);
            memcpy(&b, p + n - 4, 4);
            memcpy(m_b, &a, 4);
            memcpy(m_b + n - 4, &b, 4);
        } else if (n) {
            const char a = p[0], b = p[n / 2], c = p[n - 1];
            m_b[0] = a;
            m_b[n / 2] = b;
            m_b[n - 1] = c;
        }
    }
    // Inline: the text, its terminator, and 15 - length in the last byte
    // (which is then the terminator itself for a 15-byte text).
    void SetInline(size_t n)
    {
        m_b[n] = '\0';
        m_b[15] = static_cast<char>(15 - n);
    }

    char m_b[16];
};

} // namespace Zqo
