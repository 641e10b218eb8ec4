#include "transport/RTP/CFIFOBuffer.h"

#include <cstring>

#include "transport/AX_API/TransportLog.h"

// Pages are only touched as bytes come: only [read, write) is ever read.
CFIFOBuffer::CFIFOBuffer() : m_data(new char[kSize]) {}

CFIFOBuffer::~CFIFOBuffer()
{
    delete[] m_data;
}

// The unread bytes go back to the front once all was read or the read point
// is far in, so a stream read as it comes keeps to the first pages.
void CFIFOBuffer::Reuse()
{
    if (m_readPos == m_writePos)
        m_readPos = m_writePos = 0;
    else if (m_readPos >= kCompactAfter && m_writePos - m_readPos <= m_readPos)
        Compact();
}

void CFIFOBuffer::Compact()
{
    int n = m_writePos - m_readPos;
    memmove(m_data, m_data + m_readPos, static_cast<size_t>(n));
    m_readPos = 0;
    m_writePos = n;
}

int CFIFOBuffer::AddData(const char* data, int n)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (n < 0 || (n > 0 && !data))
        return -1;
    Reuse();
    if (m_writePos + n > kSize - 1) {
        if (m_writePos - m_readPos + n > kSize - 1) {
            TRANSPORT_LOG(1, "fifo buffer overflow, len %d, _readPos %d, _writePos %d", n, m_readPos, m_writePos);
            m_readPos = m_writePos = 0;
            return -1;
        }
        Compact();
    }
    memcpy(m_data + m_writePos, data, static_cast<size_t>(n));
    m_writePos += n;
    m_data[m_writePos] = 0;
    return 0;
}

int CFIFOBuffer::AddSome(const char* data, int n)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (n <= 0 || !data)
        return 0;
    Reuse();
    if (m_writePos + n > kSize)
        Compact();
    if (m_writePos + n > kSize)
        n = kSize - m_writePos;
    memcpy(m_data + m_writePos, data, static_cast<size_t>(n));
    m_writePos += n;
    return n;
}

int CFIFOBuffer::Consume(int n)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (n < 0 || m_readPos + n >= kSize || m_readPos + n > m_writePos)
        return -1;
    m_readPos += n;
    return 0;
}
