#pragma once
// File abstraction that the file parsers read through, the shared holder of
// file objects and the factory that picks a local or a remote file by path.
#include <cstdint>
#include <string>

class IFileManipulate {
public:
    virtual ~IFileManipulate() = default;
    virtual bool Open(const char* path, int mode) = 0;
    virtual bool Close() = 0;
    virtual int Write(const void* buffer, int count) = 0;
    virtual int Read(void* buffer, int count) = 0;
    virtual int64_t GetLength() = 0;
    // origin 0 from the start, 1 from the current position, 2 from the end
    virtual bool Seek(int64_t offset, int origin) = 0;
    virtual std::string GetName() = 0;
};

// Stands in for a file that could not be opened: reads nothing, length 1.
class CNullFileManip : public IFileManipulate {
public:
    bool Open(const char*, int) override { return false; }
    bool Close() override { return false; }
    int Write(const void*, int) override { return 0; }
    int Read(void*, int) override { return 0; }
    int64_t GetLength() override { return 1; }
    bool Seek(int64_t, int) override { return false; }
    std::string GetName() override { return "Null"; }
};

// Holder whose reference counts live in one process-wide table keyed by address.
template <class T>
class CSPSmartPtr {
public:
    explicit CSPSmartPtr(T* p = nullptr) : m_p(p) { AddReference(m_p); }
    CSPSmartPtr(const CSPSmartPtr& other) : m_p(other.m_p) { AddReference(m_p); }
    CSPSmartPtr& operator=(const CSPSmartPtr& other)
    {
        if (this != &other && m_p != other.m_p) {
            T* old = m_p;
            AddReference(other.m_p);
            m_p = other.m_p;
            ReleaseReference(old);
        }
        return *this;
    }
    ~CSPSmartPtr() { ReleaseReference(m_p); }
    bool IsNull() const { return m_p == nullptr; }
    T* operator->() const { return m_p; }
    T* get() const { return m_p; }

private:
    static void AddReference(T* p) { SPRefTableAdd(p); }
    static void ReleaseReference(T* p)
    {
        if (SPRefTableRelease(p) && p)
            delete p;
    }
    T* m_p;
};

// Process-wide reference table: Add counts the address; Release returns true
// when the last reference went (the caller then destroys the object).
void SPRefTableAdd(const void* p);
bool SPRefTableRelease(const void* p);
int SPRefTableCount(const void* p);

using CSPFilePtr = CSPSmartPtr<IFileManipulate>;

// A local CSPFile, or for "qfs://" with mode 0 a remote file; a file that
// does not open becomes a CNullFileManip. Empty only when memory runs out.
CSPFilePtr CreateFileManipulate(const char* path, int mode);

// Reader with its own position over a shared file.
struct CSPFileReader {
    CSPFilePtr file;
    uint64_t position;

    CSPFileReader(const CSPFilePtr& f, uint64_t start) : file(f), position(start) {}
    int Read(void* buffer, int count);
    uint32_t ReadWord();
    bool Seek(uint64_t pos);
};
