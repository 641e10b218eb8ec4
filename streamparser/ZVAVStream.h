#pragma once
// Parser of the ZVAV frame format: header, extension items, body, trailer.
#include "streamparser/StreamParseBase.h"

class CZVAVStream : public CStreamParseBase {
public:
    CZVAVStream();
    int GetType() override { return SP_STREAM_ZVAV; }

protected:
    bool IsFrameStart(uint32_t code) override;
    bool ParseFrameHeader(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    void CheckFrame(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    bool IsFrameBoundary(uint32_t code) override;
    void SetFrameLengthAt(int start, uint32_t code, int position, SP_FRAME_INFO* info) override;
    bool FindFrameEnd(CLogicData*, int, SP_FRAME_INFO*) override { return true; }

private:
    void WalkExtensions(const uint8_t* area, int length, SP_FRAME_INFO* info);

    int m_lastVideoSeq = -1;
    SP_FRAME_INFO m_lastI;
    bool m_has88 = false, m_has89 = false, m_has94 = false;
    uint8_t m_item88[8] = {};
};
