// File-handle entry points of the stream parser.
#include <new>

#include "streamparser/FileAnalyzer.h"
#include "streamparser/HandleMgr.h"
#include "streamparser/StreamParser.h"

namespace {

int OpenAnalyzer(const char* fileName, SP_INDEX_CALLBACK callback, intptr_t user, bool ranged, int64_t start,
                 int64_t length)
{
    CFileAnalyzer* analyzer = new (std::nothrow) CFileAnalyzer;
    if (!analyzer)
        return 0;
    CHandleMgr& table = CHandleMgr::Instance();
    const int handle = table.AddHandle(analyzer, CHandleMgr::kKindFile);
    if (handle <= 0) {
        delete analyzer;
        return 0;
    }
    if (ranged)
        analyzer->SetRange(start, length);
    if (analyzer->Open(fileName, callback, user) != 0) {
        table.ReleaseHandle(handle);
        return 0;
    }
    return handle;
}

// The analyser of a file handle, with one reference held for the scope.
struct FileRef {
    explicit FileRef(int handle)
        : ref(handle, CHandleMgr::Instance().LookupFile(handle)), analyzer(static_cast<CFileAnalyzer*>(ref.get()))
    {
    }
    CHandleRef ref;
    CFileAnalyzer* analyzer;
};

int64_t Join64(uint32_t low, int32_t high)
{
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32 | low);
}

}  // namespace

SP_API int SP_OpenFile(const char* fileName, SP_INDEX_CALLBACK callback, intptr_t user)
{
    return OpenAnalyzer(fileName, callback, user, false, 0, 0);
}

SP_API int SP_OpenFileEx(const char* fileName, SP_INDEX_CALLBACK callback, intptr_t user, uint32_t startLow,
                         int32_t startHigh, uint32_t lengthLow, int32_t lengthHigh)
{
    const bool ranged = startHigh >= 0 && lengthHigh >= 0;
    return OpenAnalyzer(fileName, callback, user, ranged, Join64(startLow, startHigh), Join64(lengthLow, lengthHigh));
}

SP_API int SP_GetFileProgress(int handle, int* percent)
{
    FileRef f(handle);
    return f.analyzer ? f.analyzer->GetProgress(percent) : 1;
}

SP_API int SP_GetIndexInfo(int handle, int index, SP_INDEX_INFO* entry, SP_FRAME_INFO* frame)
{
    FileRef f(handle);
    return f.analyzer ? f.analyzer->GetIndexInfo(index, entry, frame) : 1;
}

SP_API int SP_GetIndexCount(int handle, int filter, int* count)
{
    FileRef f(handle);
    return f.analyzer ? f.analyzer->GetIndexCount(filter, count) : 1;
}

SP_API int SP_GetIndexList(int handle, int filter, SP_INDEX_INFO* entries, SP_FRAME_INFO* frames, int maximum,
                           int* count)
{
    FileRef f(handle);
    return f.analyzer ? f.analyzer->GetIndexList(filter, entries, frames, maximum, count) : 1;
}

SP_API int SP_GetFrameByIndex(int handle, SP_INDEX_INFO* entry, SP_FRAME_INFO* frame)
{
    FileRef f(handle);
    return f.analyzer ? f.analyzer->GetFrameByIndex(entry, frame) : 1;
}
