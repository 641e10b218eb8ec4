#pragma once
// Flat reassembly buffer of the platform's TCP framing; compacted only when
// an append would run past its end.
#include <mutex>

class CFIFOBuffer {
public:
    static const int kSize = 262144;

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

    char* m_data;
    int m_readPos = 0;
    int m_writePos = 0;
    std::mutex m_lock;
};
