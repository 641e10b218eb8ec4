#pragma once
// FLV tag stream: H.264 as start-code NAL units with parameter sets in front of
// key frames, AAC as ADTS frames, other audio as the tag's data.
#include "streamparser/ESParser.h"
#include "streamparser/GrowBuffer.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/StreamParseBase.h"

struct AdtsFields {
    int syncword, id, layer, protectionAbsent, profile, samplingFrequencyIndex, privateBit;
    int channelConfiguration, originalCopy, home, copyrightIdBit, copyrightIdStart;
    int frameLength, bufferFullness, rawDataBlocks;
};

class CFlvStream : public CStreamParseBase {
public:
    CFlvStream() = default;
    int Parse(CLogicData* window, IFrameCallBack* sink) override;
    int GetType() override { return SP_STREAM_FLV; }

    // State the file demuxer reads.
    const GrowBuffer& Sps() const { return m_sps; }
    const GrowBuffer& Pps() const { return m_pps; }
    uint16_t AacConfig() const { return m_aacConfig; }
    const AdtsFields& Adts() const { return m_adts; }
    static void FillAdtsFields(uint16_t config, int rawLength, AdtsFields* fields);
    // The 7 header bytes of the given fields.
    static void WriteAdts(const AdtsFields& f, uint8_t out[7]);
    static int AacSampleRate(int index);

protected:
    bool IsFrameStart(uint32_t code) override;
    bool ParseFrameHeader(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    void CheckFrame(CLogicData*, int, SP_FRAME_INFO*) override {}
    bool IsFrameBoundary(uint32_t code) override;

private:
    bool CheckStreamId(CLogicData* window, int start);
    void ParseVideoTag(const uint8_t* p, int d, SP_FRAME_INFO* info);
    void ParseAudioTag(const uint8_t* p, int d, SP_FRAME_INFO* info);

    int m_tagType = 0;
    int m_avcPacketType = 0;
    int m_videoSeq = 0, m_audioSeq = 0;
    KeyFrameInfo m_keyFrame;
    CH264ESParser m_h264;
    GrowBuffer m_sps, m_pps, m_frame;
    FrameCopyList m_copies;
    uint16_t m_aacConfig = 0;
    AdtsFields m_adts = {};
};
