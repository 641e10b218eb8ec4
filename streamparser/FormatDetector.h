#pragma once
// Recognises a stream or file format from its leading magic or start codes.
#include <cstdint>

#include "streamparser/SPInterfaces.h"

class CLogicData;

// Formats the detection table knows.
enum SPFormat {
    SP_FMT_NONE = 0,
    SP_FMT_HB,
    SP_FMT_ZVPT,
    SP_FMT_AVI,
    SP_FMT_WAVE,
    SP_FMT_PS,
    SP_FMT_TS,
    SP_FMT_MP4,
    SP_FMT_MKV,
    SP_FMT_ZVAV,
    SP_FMT_NEW,
    SP_FMT_MPEG4,
    SP_FMT_OLD,
    SP_FMT_ASF,
    SP_FMT_FLV,
    // A transport-stream candidate whose confirming bytes have not arrived yet.
    SP_FMT_MORE = -1
};

// The stream parser of a format (null for file-only formats or no memory).
IStreamAnalzyer* CreateStreamParserByFormat(int format, int bufferSize);

class CFormatDetector {
public:
    enum { kModeStream = 1, kModeFile = 2 };
    CFormatDetector(int mode, int bufferSize);

    // Where a stream-mode scan of a growing window goes on: the position of
    // the next byte, the code before it and the two occurrence counters.
    struct ScanState {
        int next = 0;
        uint32_t code = 0xFFFFFFFFu;
        int mpeg4Count = 0;
        int oldCount = 0;
    };

    // Stream mode over the whole window; parser may stay null for a file-only format.
    bool ScanWindow(CLogicData* window, IStreamAnalzyer** parser);
    // Stream mode over the bytes of the window from state.next on, so that a
    // window kept whole between inputs is scanned once. A transport-stream
    // candidate whose confirming bytes lie beyond the window ends the scan
    // there, so the result does not depend on how the stream was cut.
    bool ScanWindow(CLogicData* window, IStreamAnalzyer** parser, ScanState& state);
    // File mode over a plain buffer: the recognised format (the file half
    // creates its own parser for it).
    bool ScanBuffer(const uint8_t* data, int length, int* format);
    // Stream parser of one code without any confirmation.
    bool CreateByCode(uint32_t code, IStreamAnalzyer** parser);

    // Format of one code at position, or SP_FMT_NONE when it is not
    // recognised; SP_FMT_MORE in stream mode for a transport-stream candidate
    // that needs bytes beyond length.
    int Probe(uint32_t code, int position, CLogicData* window, const uint8_t* buffer, int length);

private:
    int m_mode;
    int m_bufferSize;
    int m_mpeg4Count = 0;
    int m_oldCount = 0;
};
