// C entry points of the stream side and the handle-kind-neutral calls.
#include <new>

#include "streamparser/HandleMgr.h"
#include "streamparser/StreamAnalyzer.h"
#include "streamparser/StreamParser.h"

namespace {

int CreateStream(int type, int bufferSize)
{
    CStreamAnalyzer* a = new (std::nothrow) CStreamAnalyzer(bufferSize);
    if (!a)
        return 0;
    a->SetStreamType(type);
    if (a->InitWindow() != 0) {
        delete a;
        return 0;
    }
    int h = CHandleMgr::Instance().AddHandle(a, CHandleMgr::kKindStream);
    if (h < 0) {
        delete a;
        return 0;
    }
    return h;
}

}  // namespace

SP_API int SP_CreateStream(int bufferSize) { return CreateStream(0, bufferSize); }

SP_API int SP_CreateStreamEx(int streamType, int bufferSize) { return CreateStream(streamType, bufferSize); }

#define SP_WITH_STREAM(handle, var)                                                                                    \
    CHandleRef ref_(handle, CHandleMgr::Instance().LookupStream(handle));                                              \
    CStreamAnalyzer* var = static_cast<CStreamAnalyzer*>(ref_.get());                                                  \
    if (!var)                                                                                                          \
    return SP_ERR_HANDLE

SP_API int SP_InputData(int handle, const uint8_t* data, int length)
{
    SP_WITH_STREAM(handle, a);
    return a->InputData(data, length);
}

SP_API int SP_GetOneFrame(int handle, SP_FRAME_INFO* frame)
{
    SP_WITH_STREAM(handle, a);
    return a->GetOneFrame(frame);
}

SP_API int SP_GetRemainData(int handle, uint8_t** data, int* length)
{
    SP_WITH_STREAM(handle, a);
    const uint8_t* p = nullptr;
    int rc = a->GetRemainData(data ? &p : nullptr, length);
    if (rc == 0)
        *data = const_cast<uint8_t*>(p);
    return rc;
}

SP_API int SP_PeekPendingVideo(int handle, int* encodeType, const uint8_t** data, int* length)
{
    SP_WITH_STREAM(handle, a);
    return a->PeekPendingVideo(encodeType, data, length);
}

SP_API int SP_FlushStream(int handle)
{
    SP_WITH_STREAM(handle, a);
    return a->Flush();
}

SP_API int SP_ResetStream(int handle)
{
    SP_WITH_STREAM(handle, a);
    return a->Reset();
}

SP_API int SP_Close(int handle)
{
    CHandleMgr& mgr = CHandleMgr::Instance();
    if (!mgr.LookupAny(handle))
        return SP_ERR_HANDLE;
    // One release for the look-up, one for the creation reference.
    mgr.ReleaseHandle(handle);
    return mgr.ReleaseHandle(handle) ? 0 : SP_ERR_HANDLE;
}

SP_API int SP_GetLastError(int handle) { return CHandleMgr::Instance().GetLastError(handle); }

SP_API int SP_ErrorText(int code, const char** text)
{
    static const char* const kTexts[18] = {"Success!",
                                           "Invalid handle!",
                                           "File type no supported!",
                                           "Stream type no supported!",
                                           "Create thread failed!",
                                           "Close thread failed!",
                                           "Null parameters",
                                           "Index out of range",
                                           "File size is 0",
                                           "File bad formatted!",
                                           "File read error!",
                                           "File open error!",
                                           "Buffer inside dll is overflow!",
                                           "System is out of memory!",
                                           "list is empty",
                                           "IVS version is wrong!",
                                           "IVS object count out of range!",
                                           "IVS parse type is not supported!"};
    if (!text)
        return SP_ERR_NULL_PARAM;
    *text = unsigned(code) < 18u ? kTexts[code] : "Unknown error!";
    return 0;
}
