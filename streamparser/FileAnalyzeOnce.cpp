#include "streamparser/FileAnalyzeOnce.h"

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unistd.h>

#include "streamparser/FileAnalyzer.h"

namespace {
struct PassEnd {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    static int OnIndex(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int, intptr_t user)
    {
        if (!frame && !index) {
            PassEnd* p = reinterpret_cast<PassEnd*>(user);
            std::lock_guard<std::mutex> lock(p->mutex);
            p->done = true;
            p->cv.notify_all();
        }
        return 0;
    }
};
}  // namespace

int AnalyzeFileOnce(const char* path, int* entries)
{
    if (entries)
        *entries = 0;
    PassEnd end;
    CFileAnalyzer analyzer;
    const int opened = analyzer.Open(path, &PassEnd::OnIndex, reinterpret_cast<intptr_t>(&end));
    if (opened != 0)
        return opened;
    {
        std::unique_lock<std::mutex> lock(end.mutex);
        end.cv.wait(lock, [&] { return end.done; });
    }
    int count = 0;
    analyzer.GetIndexCount(-1, &count);
    for (int i = 0; i < count; ++i) {
        SP_INDEX_INFO record;
        SP_FRAME_INFO info;
        if (analyzer.GetIndexInfo(i, &record, &info) == 0)
            analyzer.GetFrameByIndex(&record, &info);
    }
    if (entries)
        *entries = count;
    return analyzer.GetLastError();
}

int AnalyzeBufferOnce(const uint8_t* data, size_t size, int* entries)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolva-analyse-XXXXXX";
    const int fd = ::mkstemp(&name[0]);
    if (fd < 0)
        return SP_ERR_FILE_OPEN;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    const int r = done == size ? AnalyzeFileOnce(name.c_str(), entries) : 11;
    ::unlink(name.c_str());
    return r;
}
