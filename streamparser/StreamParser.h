#pragma once
// C entry points of the stream parser. Results are the codes of SPFrameInfo.h.
#include <cstdint>

#include "streamparser/SPFrameInfo.h"

#define SP_API extern "C" __attribute__((visibility("default")))

// Index callback of the file half: (analyser, frame record, index record,
// progress percent, user value).
typedef int (*SP_INDEX_CALLBACK)(void* analyser, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int percent,
                                 intptr_t user);

// Stream handles.
SP_API int SP_CreateStream(int bufferSize);
SP_API int SP_CreateStreamEx(int streamType, int bufferSize);
SP_API int SP_InputData(int handle, const uint8_t* data, int length);
SP_API int SP_GetOneFrame(int handle, SP_FRAME_INFO* frame);
SP_API int SP_GetRemainData(int handle, uint8_t** data, int* length);
// The video frame the stream is gathering, before it is whole (transport
// streams): its bytes so far, valid until the next call on the handle, and
// its encode type; SP_ERR_LIST_EMPTY when none is being gathered.
SP_API int SP_PeekPendingVideo(int handle, int* encodeType, const uint8_t** data, int* length);
SP_API int SP_FlushStream(int handle);
SP_API int SP_ResetStream(int handle);

// Either kind of handle.
SP_API int SP_Close(int handle);
SP_API int SP_GetLastError(int handle);
SP_API int SP_ErrorText(int code, const char** text);

// File handles.
SP_API int SP_OpenFile(const char* fileName, SP_INDEX_CALLBACK callback, intptr_t user);
SP_API int SP_OpenFileEx(const char* fileName, SP_INDEX_CALLBACK callback, intptr_t user, uint32_t startLow,
                         int32_t startHigh, uint32_t lengthLow, int32_t lengthHigh);
SP_API int SP_GetFileProgress(int handle, int* percent);
SP_API int SP_GetIndexInfo(int handle, int index, SP_INDEX_INFO* entry, SP_FRAME_INFO* frame);
SP_API int SP_GetIndexCount(int handle, int filter, int* count);
SP_API int SP_GetIndexList(int handle, int filter, SP_INDEX_INFO* entries, SP_FRAME_INFO* frames, int maximum,
                           int* count);
SP_API int SP_GetFrameByIndex(int handle, SP_INDEX_INFO* entry, SP_FRAME_INFO* frame);
SP_API int SP_CloseQfsSession();
