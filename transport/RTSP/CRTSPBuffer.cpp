#include "transport/RTSP/CRTSPBuffer.h"

#include <cstdio>
#include <cstring>
#include <new>

CRTSPBuffer::CRTSPBuffer() : m_data(new char[kFirstRoom]), m_capacity(kFirstRoom)
{
    m_data[0] = 0;
}

CRTSPBuffer::~CRTSPBuffer()
{
    delete[] m_data;
}

int CRTSPBuffer::Append(int length, const char* bytes)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (length < 0 || (length > 0 && !bytes))
        return -1;
    // The unread bytes go back to the front once the read point is far in (or
    // all was read), so a stream read as it comes keeps to the buffer's first
    // pages instead of running through all of it.
    if (m_read == m_write) {
        m_read = m_write = 0;
    } else if (m_read >= kCompactAfter && m_write - m_read <= m_read) {
        memmove(m_data, m_data + m_read, static_cast<size_t>(m_write - m_read));
        m_write -= m_read;
        m_read = 0;
    }
    if (m_write + length > kSize - 1) {
        int unread = m_write - m_read;
        if (unread + length > kSize - 1) {
            printf("warning: drop rtsp data, due to length-exceed. \n");
            m_read = m_write = 0;
            m_data[0] = 0;
            return -1;
        }
        memmove(m_data, m_data + m_read, static_cast<size_t>(unread));
        m_read = 0;
        m_write = unread;
    }
    if (!Room(m_write + length + 1))
        return -1;
    memcpy(m_data + m_write, bytes, static_cast<size_t>(length));
    m_write += length;
    m_data[m_write] = 0;
    return 0;
}

bool CRTSPBuffer::Room(int n)
{
    if (n <= m_capacity)
        return true;
    int next = m_capacity;
    while (next < n)
        next = next > kSize / 2 ? kSize : next * 2;
    char* p = new (std::nothrow) char[next];
    if (!p)
        return false;
    const int unread = m_write - m_read;
    memcpy(p, m_data + m_read, static_cast<size_t>(unread) + 1);
    delete[] m_data;
    m_data = p;
    m_capacity = next;
    m_read = 0;
    m_write = unread;
    return true;
}

int CRTSPBuffer::Consume(int count)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (count < 0 || m_read + count >= kSize || m_read + count > m_write)
        return -1;
    m_read += count;
    return 0;
}

void CRTSPBuffer::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_read = m_write = 0;
    m_data[0] = 0;
}
