#include "streamparser/SPFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CSPFile::~CSPFile() { Close(); }

bool CSPFile::Open(const char* path, int mode)
{
    m_path = path ? path : "";
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    int flags;
    switch (mode) {
    case 0: flags = O_RDONLY; break;
    case 1: flags = O_WRONLY | O_CREAT | O_TRUNC; break;
    case 2: flags = O_RDWR; break;
    case 3: flags = O_RDWR | O_CREAT; break;
    case 4: flags = O_WRONLY | O_CREAT | O_APPEND; break;
    default: return false;
    }
    if (!path)
        return false;
    m_fd = ::open(path, flags | O_CLOEXEC, 0644);
    return m_fd >= 0;
}

bool CSPFile::Close()
{
    m_path.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fd < 0)
        return false;
    ::close(m_fd);
    m_fd = -1;
    return true;
}

int CSPFile::Write(const void* buffer, int count)
{
    if (m_fd < 0 || !buffer || count <= 0)
        return 0;
    ssize_t n;
    do
        n = ::write(m_fd, buffer, static_cast<size_t>(count));
    while (n < 0 && errno == EINTR);
    return n > 0 ? static_cast<int>(n) : 0;
}

int CSPFile::Read(void* buffer, int count)
{
    if (m_fd < 0 || !buffer || count <= 0)
        return 0;
    int got = 0;
    while (got < count) {
        ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + got, static_cast<size_t>(count - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<int>(n);
    }
    return got;
}

int64_t CSPFile::GetLength()
{
    if (m_fd < 0)
        return 0;
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        return 0;
    return static_cast<int64_t>(st.st_size);
}

bool CSPFile::Seek(int64_t offset, int origin)
{
    if (m_fd < 0)
        return false;
    int whence;
    switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return true;
    }
    return ::lseek(m_fd, static_cast<off_t>(offset), whence) >= 0;
}
