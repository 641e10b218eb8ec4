#pragma once
// Local file of the file half.
#include <mutex>
#include <string>

#include "streamparser/FileManipulate.h"

class CSPFile : public IFileManipulate {
public:
    CSPFile() = default;
    ~CSPFile() override;
    // Mode 0 reads; 1 writes (create/truncate); 2 reads and writes;
    // 3 creates for reading and writing; 4 appends.
    bool Open(const char* path, int mode) override;
    bool Close() override;
    int Write(const void* buffer, int count) override;
    int Read(void* buffer, int count) override;
    int64_t GetLength() override;
    bool Seek(int64_t offset, int origin) override;
    std::string GetName() override { return m_path; }

private:
    std::string m_path;
    std::mutex m_mutex;
    int m_fd = -1;
};
