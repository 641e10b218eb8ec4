#pragma once
// Elementary-stream parsers: key-frame test, picture size and frame rate.
#include <cstdint>

#include "streamparser/SPFrameInfo.h"

struct H264Context;

class CESParser {
public:
    virtual ~CESParser() = default;
    // Fills nFrameRate, nWidth, nHeight (H.264 also nPictureStructure, H.265 also
    // nSubType); 0 or a negative code when the size is not known.
    virtual int ParseFrameInfo(const uint8_t* data, int length, SP_FRAME_INFO* info) = 0;
    // 0 key frame, 1 other frame, -1 unknown.
    virtual int GetFrameType(const uint8_t* data, int length) = 0;
    virtual int GetEncodeType() = 0;
};

class CMPEG4ESParser : public CESParser {
public:
    int ParseFrameInfo(const uint8_t* data, int length, SP_FRAME_INFO* info) override;
    int GetFrameType(const uint8_t* data, int length) override;
    int GetEncodeType() override { return SP_ENC_MPEG4; }
};

class CH264ESParser : public CESParser {
public:
    CH264ESParser();
    ~CH264ESParser() override;
    int ParseFrameInfo(const uint8_t* data, int length, SP_FRAME_INFO* info) override;
    int GetFrameType(const uint8_t* data, int length) override;
    int GetEncodeType() override { return SP_ENC_H264; }

private:
    H264Context* m_ctx = nullptr;
};

class CH265ESParser : public CESParser {
public:
    CH265ESParser();
    ~CH265ESParser() override;
    int ParseFrameInfo(const uint8_t* data, int length, SP_FRAME_INFO* info) override;
    int GetFrameType(const uint8_t*, int) override { return m_lastType; }
    int GetEncodeType() override { return SP_ENC_H265; }

private:
    void* m_handle;
    int m_width = 0;
    int m_height = 0;
    int m_lastType = -1;
};

// 0 MPEG-4 Part 2, 1 H.264, 2 H.265, -1 none.
int ProbeElementaryCodec(const uint8_t* data, int length);
class CLogicData;
// The same probe over the whole contents of an input window.
int ProbeElementaryCodec(CLogicData* window);
// An ES parser for a container's codec code (1, 4, 12), or null.
CESParser* CreateESParserByEncodeType(int encodeType);
