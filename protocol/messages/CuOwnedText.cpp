#include "protocol/messages/CuOwnedText.h"

#include <cstring>

void CuOwnedText::set(const char* t, size_t n)
{
    clear();
    if (!t || n == 0)
        return;
    reset(n + 1);
    memcpy(m_data.get(), t, n);
    m_len = n;
}

void CuOwnedText::reset(size_t cap)
{
    if (cap == 0)
        cap = 1;
    m_data.reset(new char[cap]());
    m_cap = cap;
    m_len = 0;
}

void CuOwnedText::clear()
{
    m_data.reset();
    m_cap = 0;
    m_len = 0;
}

void CuOwnedText::append(const char* t)
{
    if (t)
        appendBytes(t, strlen(t));
}

void CuOwnedText::appendBytes(const char* t, size_t n)
{
    if (!m_data || !t || m_len + 1 >= m_cap)
        return;
    size_t room = m_cap - 1 - m_len;
    if (n > room)
        n = room;
    memcpy(m_data.get() + m_len, t, n);
    m_len += n;
    m_data[m_len] = 0;
}

size_t CuOwnedText::textLength() const
{
    return m_data ? strnlen(m_data.get(), m_cap) : 0;
}
