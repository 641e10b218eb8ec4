#pragma once
// AVI byte stream: header list once, then movie chunks ("##db", "##dc", "##wb").
#include "streamparser/ESParser.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/StreamParseBase.h"

// Per-stream header information of an AVI header list.
struct AviStreamInfo {
    uint8_t mainHeader[56];
    uint8_t videoHeader[56];  // strh of the video stream
    uint8_t videoFormat[40];  // BITMAPINFOHEADER
    uint8_t audioHeader[56];
    uint8_t audioFormat[16];  // start of WAVEFORMATEX
    bool hasVideo;
    bool hasAudio;
};

// Walks the stream lists of an hdrl list: 0 at the end of the data, -1 at a
// chunk that is not a stream list.
int ReadAviStreamLists(const uint8_t* data, int length, AviStreamInfo* info);
// 1 MPEG-4 family, 2 H.264 family, 3 MJPG, 0 other.
int AviVideoClass(const uint8_t* fourcc, int length);
int AviAudioEncodeType(const uint8_t* fourcc, int length);

class CAVIStream : public CStreamParseBase {
public:
    CAVIStream();
    ~CAVIStream() override { delete m_es; }
    int Parse(CLogicData* window, IFrameCallBack* sink) override;
    int GetType() override { return SP_STREAM_AVI; }

protected:
    bool IsFrameStart(uint32_t code) override;
    bool ParseFrameHeader(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    void CheckFrame(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    bool IsFrameBoundary(uint32_t code) override;
    void DeliverFrame(SP_FRAME_INFO* info) override;

private:
    bool FindHeader(CLogicData* window);
    void ReadHeaderList(const uint8_t* list, int length);
    int ChunkKind(uint32_t code) const;
    // The video parser and the key-frame memory over a delivered chunk's body.
    void ReadVideoBody(const uint8_t* body, int size, SP_FRAME_INFO* info);

    bool m_headerDone = false;
    // Where the search for the header goes on in the kept bytes: the bytes
    // before it were searched already, so each byte is read about once.
    int m_headerScan = 0;
    bool m_hasInfo = false;
    bool m_stop = false;
    int m_kind = 0;
    // Body size of the video chunk whose header was read last, -1 when the
    // frame is not one to read (audio, or its bytes were not at hand).
    int m_videoBody = -1;
    AviStreamInfo m_info;
    int m_videoCodec = 0;
    int m_audioEncode = 0;
    int m_videoSeq = 1, m_audioSeq = 1;
    CESParser* m_es = nullptr;
    KeyFrameInfo m_keyFrame;
};
