#pragma once
// FLV file parser: indexes through the FLV stream parser and turns an indexed
// tag back into a frame: H.264 as start-code NAL units, AAC as ADTS frames.
#include <cstdint>
#include <mutex>

#include "streamparser/FileParseBase.h"
#include "streamparser/FlvStream.h"
#include "streamparser/GrowBuffer.h"

class CFLVFile : public CFileParseBase {
public:
    CFLVFile();
    int GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info) override;

private:
    CFlvStream* Flv() const { return static_cast<CFlvStream*>(StreamParser()); }
    void ConvertNalUnits(int from, int end);

    GrowBuffer m_output;
    GrowBuffer m_tag;
    uint16_t m_aacConfig = 0;
    bool m_aacConfigRead = false;
    std::mutex m_mutex;
};
