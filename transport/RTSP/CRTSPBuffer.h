#pragma once
// Receive buffer of an RTSP connection; the unread part is always a terminated text.
#include <mutex>

class CRTSPBuffer {
public:
    static const int kSize = 512000;
    // Read this far in, the unread rest moves to the front at the next append.
    static const int kCompactAfter = 65536;

    CRTSPBuffer();
    virtual ~CRTSPBuffer();
    CRTSPBuffer(const CRTSPBuffer&) = delete;
    CRTSPBuffer& operator=(const CRTSPBuffer&) = delete;

    // 0, or -1 when the bytes cannot fit even after compacting: then everything is dropped.
    int Append(int length, const char* bytes);
    int Consume(int count);
    // Forgets every byte (a new connection starts from an empty buffer).
    void Reset();
    const char* ReadPointer() const { return m_data + m_read; }
    int Available() const { return m_write - m_read; }
    int ReadPosition() const { return m_read; }
    int WritePosition() const { return m_write; }

private:
    char* m_data;
    int m_read = 0;
    int m_write = 0;
    std::mutex m_lock;
};
