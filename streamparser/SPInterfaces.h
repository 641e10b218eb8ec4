#pragma once
// Interfaces shared by the stream analyser, the format parsers and the file half.
#include "streamparser/SPFrameInfo.h"

class CLogicData;

// Frame sink of the format parsers.
class IFrameCallBack {
public:
    virtual ~IFrameCallBack() = default;
    virtual int OnFrame(SP_FRAME_INFO* info) = 0;
};

// Every object behind a handle: deleted through this base by the handle table.
class IGetError {
public:
    virtual ~IGetError() = default;
    virtual int GetLastError() = 0;
};

class CError {
public:
    int Get() const { return m_code; }
    void Set(int code) { m_code = code; }

private:
    int m_code = 0;
};

// A stream-format parser.
class IStreamAnalzyer {
public:
    virtual ~IStreamAnalzyer() = default;
    // Parse the window, deliver finished frames to the sink and keep the
    // unconsumed bytes in the window (exactly one KeepFrom per pass).
    virtual int Parse(CLogicData* window, IFrameCallBack* sink) = 0;
    virtual int GetType() = 0;
    virtual int Init() { return 0; }
    virtual int FlushPending(CLogicData* window, IFrameCallBack* sink)
    {
        (void)window;
        (void)sink;
        return 0;
    }
    // True when every record points into storage the parser keeps until its
    // next pass (never into the input window).
    virtual bool RecordsOwnTheirBytes() const { return false; }
    // The video frame being gathered, not whole yet: its bytes so far and
    // its encode type; false when the parser gathers none.
    virtual bool PendingVideo(const uint8_t** data, int* length, int* encodeType) const
    {
        (void)data;
        (void)length;
        (void)encodeType;
        return false;
    }
};
