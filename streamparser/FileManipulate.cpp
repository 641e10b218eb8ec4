#include "streamparser/FileManipulate.h"

#include <cstring>
#include <map>
#include <mutex>
#include <new>

#include "streamparser/QfsFile.h"
#include "streamparser/SPFile.h"

namespace {
struct RefTable {
    std::mutex mutex;
    std::map<const void*, int> counts;
};
RefTable& Table()
{
    static RefTable* table = new RefTable;  // lives until the process ends
    return *table;
}
}  // namespace

void SPRefTableAdd(const void* p)
{
    RefTable& t = Table();
    std::lock_guard<std::mutex> lock(t.mutex);
    ++t.counts[p];
}

bool SPRefTableRelease(const void* p)
{
    RefTable& t = Table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.counts.find(p);
    if (it == t.counts.end())
        return false;
    if (--it->second > 0)
        return false;
    t.counts.erase(it);
    return true;
}

int SPRefTableCount(const void* p)
{
    RefTable& t = Table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.counts.find(p);
    return it == t.counts.end() ? 0 : it->second;
}

CSPFilePtr CreateFileManipulate(const char* path, int mode)
{
    const char* name = path ? path : "";
    const bool remote = std::strncmp(name, "qfs://", 6) == 0;
    if (!remote) {
        CSPFile* f = new (std::nothrow) CSPFile;
        if (!f)
            return CSPFilePtr();
        CSPFilePtr holder(f);
        if (f->Open(name, mode))
            return holder;
    } else if (mode == 0) {
        std::string host, user, password, part;
        int port = 0;
        ParseRemoteFileUrl(name, host, port, user, password, part);
        QfsSession::Instance().EnsureOpen(host, port, user, password);
        CQfsFile* f = new (std::nothrow) CQfsFile(QfsSession::Instance().Handle());
        if (!f)
            return CSPFilePtr();
        CSPFilePtr holder(f);
        if (f->Open(name, 0))
            return holder;
    }
    IFileManipulate* null = new (std::nothrow) CNullFileManip;
    return CSPFilePtr(null);
}

int CSPFileReader::Read(void* buffer, int count)
{
    if (file.IsNull())
        return 0;
    int n = file->Read(buffer, count);
    if (n > 0)
        position += static_cast<uint64_t>(n);
    return n > 0 ? n : 0;
}

uint32_t CSPFileReader::ReadWord()
{
    uint32_t v = 0;
    if (file.IsNull())
        return 0;
    int n = file->Read(&v, 4);
    if (n > 0)
        position += static_cast<uint64_t>(n);
    return v;
}

bool CSPFileReader::Seek(uint64_t pos)
{
    if (file.IsNull())
        return false;
    position = pos;
    return file->Seek(static_cast<int64_t>(pos), 0);
}
