#include "streamparser/FLVFile.h"

#include <algorithm>
#include <new>

CFLVFile::CFLVFile() : CFileParseBase(new (std::nothrow) CFlvStream) {}

void CFLVFile::ConvertNalUnits(int from, int end)
{
    static const uint8_t kStart[4] = {0, 0, 0, 1};
    int64_t at = from;
    while (at < end - 4) {
        const uint32_t n = RdBE32(m_tag.data + at);
        // A NAL length past the bytes read ends the conversion.
        if (static_cast<int64_t>(n) > end - at - 4)
            break;
        std::copy(kStart, kStart + 4, m_tag.data + at);
        if (m_output.AppendGrowing(m_tag.data + at, static_cast<int32_t>(4 + n)) != 0)
            break;
        at += 4 + static_cast<int64_t>(n);
    }
}

int CFLVFile::GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_output.Clear();
    if (!record || !info)
        return SP_ERR_NULL_PARAM;
    if (!HasStreamParser())
        return SP_ERR_NO_MEMORY;
    info->nLength = 0;
    if (OwnFile().IsNull())
        return 0;
    // The whole tag is read by its own data size: the record's length is that
    // of the converted frame, which can be shorter than the tag.
    uint8_t head[11];
    if (!OwnFile()->Seek(record->nFrameOffset, 0) || OwnFile()->Read(head, 11) != 11)
        return 0;
    const int dataSize = static_cast<int>(RdBE24(head + 1));
    const int want = 11 + dataSize;
    if (m_tag.Reserve(want) != 0)
        return SP_ERR_NO_MEMORY;
    std::copy(head, head + 11, m_tag.data);
    const int got = 11 + (dataSize > 0 ? OwnFile()->Read(m_tag.data + 11, dataSize) : 0);
    const uint8_t* t = m_tag.data;
    const int end = std::min(want, got);

    if (info->nType == 1) {
        if (info->nSubType == 0) {
            const GrowBuffer& sps = Flv()->Sps();
            const GrowBuffer& pps = Flv()->Pps();
            if (sps.length > 0)
                m_output.AppendGrowing(sps.data, sps.length);
            if (pps.length > 0)
                m_output.AppendGrowing(pps.data, pps.length);
        }
        if (info->nSubType == 0 || info->nSubType == 1)
            ConvertNalUnits(16, end);
    } else if (info->nType == 2) {
        const int enc = info->nEncodeType;
        if (enc == SP_ENC_PCM8 || enc == SP_ENC_PCM16) {
            if (end > 11)
                m_output.AppendGrowing(t + 11, end - 11);
        } else if (enc == SP_ENC_AAC) {
            if (!m_aacConfigRead) {
                m_aacConfig = Flv()->AacConfig();
                m_aacConfigRead = true;
            }
            if (end < 13)
                return 0;
            const uint8_t packetType = t[12];
            if (packetType == 0) {
                if (end >= 15) {
                    const uint8_t a = t[13], b = t[14];
                    m_aacConfig = uint16_t((a >> 3) | (((a & 7) << 1) | (b >> 7)) << 5 | ((b >> 3) & 0x0F) << 9 |
                                           ((b >> 2) & 1) << 13 | ((b >> 1) & 1) << 14 | (b & 1) << 15);
                }
                return 0;
            }
            if (packetType != 1)
                return 0;
            const int r = dataSize - 2;
            if (r < 0 || 13 + r > end)
                return 0;
            AdtsFields fields;
            CFlvStream::FillAdtsFields(m_aacConfig, r, &fields);
            CFlvStream::WriteAdts(fields, m_tag.data + 6);
            m_output.AppendGrowing(m_tag.data + 6, r + 7);
        } else {
            return 0;
        }
    }
    info->pHeader = info->pContent = m_output.data;
    info->nLength = info->nFrameLength = m_output.length;
    return 0;
}
