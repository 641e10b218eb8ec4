#pragma once
// Flat reassembly buffer of the platform's TCP framing; an append first
// moves the unread bytes to the front when all was read or the read point is
// kCompactAfter in, and compacts when it would run past the end.
#include <mutex>

class CFIFOBuffer {
public:
    static const int kSize = 262144;
    static const int kCompactAfter = 65536;

    CFIFOBuffer();
    virtual ~CFIFOBuffer();
    CFIFOBuffer(const CFIFOBuffer&) = delete;
    CFIFOBuffer& operator=(const CFIFOBuffer&) = delete;

    // 0, or -1 on overflow, which drops every buffered byte.
    int AddData(const char* data, int n);
    // Appends as much as fits; the count taken.
    int AddSome(const char* data, int n);
    int Consume(int n);
    const char* GetData() const { return m_data + m_readPos; }
    int GetDataLength() const { return m_writePos - m_readPos; }
    int ReadPos() const { return m_readPos; }
    int WritePos() const { return m_writePos; }

private:
    void Compact();
    void Reuse();

    char* m_data;
    int m_readPos = 0;
    int m_writePos = 0;
    std::mutex m_lock;
};
