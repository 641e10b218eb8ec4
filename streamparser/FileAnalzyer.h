#pragma once
// Interfaces of the file half: a file parser and the sink of its index entries.
#include <cstdint>

#include "streamparser/FileManipulate.h"
#include "streamparser/SPFrameInfo.h"

class IIndexCallBack {
public:
    virtual ~IIndexCallBack() = default;
    virtual int OnIndex(SP_INDEX_INFO* record, SP_FRAME_INFO* info) = 0;
};

class IFileAnalzyer {
public:
    virtual ~IFileAnalzyer() = default;
    virtual int ParseFile(CSPFilePtr file, IIndexCallBack* sink) = 0;
    virtual int ParseRange(CSPFilePtr file, IIndexCallBack* sink, int64_t start, int64_t length) = 0;
    virtual int GetProgress(int* percent) = 0;
    virtual int GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info) = 0;
    virtual void Stop() = 0;
};
