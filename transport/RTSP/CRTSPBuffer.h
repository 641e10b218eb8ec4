#pragma once
// Receive buffer of an RTSP connection; the unread part is always a terminated
// text. The array grows with what the connection leaves unread, up to kSize.
#include <mutex>

class CRTSPBuffer {
public:
    static constexpr int kSize = 512000;
    // The array a new buffer starts with.
    static constexpr int kFirstRoom = 4096;
    // Read this far in, the unread rest moves to the front at the next append.
    static const int kCompactAfter = 65536;

    CRTSPBuffer();
    virtual ~CRTSPBuffer();
    CRTSPBuffer(const CRTSPBuffer&) = delete;
    CRTSPBuffer& operator=(const CRTSPBuffer&) = delete;

    // 0, or -1 when the bytes cannot fit in kSize even after compacting: then
    // everything is dropped (also -1, keeping the bytes, when no larger array
    // can be had).
    int Append(int length, const char* bytes);
    int Consume(int count);
    // Forgets every byte (a new connection starts from an empty buffer).
    void Reset();
    const char* ReadPointer() const { return m_data + m_read; }
    int Available() const { return m_write - m_read; }
    int ReadPosition() const { return m_read; }
    int WritePosition() const { return m_write; }
    int Capacity() const { return m_capacity; }

private:
    // Room for n bytes from the array's start (n <= kSize), the unread bytes
    // moved to the front when the array is replaced; false without memory.
    bool Room(int n);

    char* m_data;
    int m_capacity;
    int m_read = 0;
    int m_write = 0;
    std::mutex m_lock;
};
