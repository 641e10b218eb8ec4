#include "player/SequenceHeader.h"

#include "player/RbspBits.h"

extern "C" {
#include <libavcodec/codec_id.h>
}

#include <climits>

namespace Lumo {

namespace {

// The coded size less the cropping; cropping that leaves nothing counts as
// none. Sizes past libavcodec's bound for any picture
// are no size.
bool Displayed(uint64_t codedW, uint64_t codedH, uint64_t cropW, uint64_t cropH, int* width, int* height)
{
    const uint64_t bound = INT_MAX / 8;
    if (codedW == 0 || codedH == 0 || codedW >= bound || codedH >= bound || (codedW + 128) * (codedH + 128) >= bound)
        return false;
    *width = int(cropW < codedW ? codedW - cropW : codedW);
    *height = int(cropH < codedH ? codedH - cropH : codedH);
    return true;
}

// Crop units: the chroma subsampling, none for 4:0:0 or separate planes.
uint64_t SubWidth(uint32_t chromaArrayType)
{
    return chromaArrayType == 1 || chromaArrayType == 2 ? 2 : 1;
}

uint64_t SubHeight(uint32_t chromaArrayType)
{
    return chromaArrayType == 1 ? 2 : 1;
}

// Profiles whose SPS carries the chroma format, bit depths and scaling lists.
bool H264HighProfile(uint32_t profile)
{
    switch (profile) {
    case 44:
    case 83:
    case 86:
    case 100:
    case 110:
    case 118:
    case 122:
    case 128:
    case 134:
    case 135:
    case 138:
    case 139:
    case 244: return true;
    default: return false;
    }
}

void SkipScalingList(RbspBits& b, int size)
{
    int64_t last = 8;
    for (int j = 0; j < size && b.ok(); ++j) {
        const int64_t next = ((last + b.se()) % 256 + 256) % 256;
        if (next == 0)
            return;
        last = next;
    }
}

bool H264Size(RbspBits& b, int* width, int* height)
{
    const uint32_t profile = b.bits(8);
    b.skip(16); // constraint flags, level_idc
    if (b.ue() > 31)
        return false;
    uint32_t chroma = 1;
    bool separatePlanes = false;
    if (H264HighProfile(profile)) {
        chroma = b.ue();
        if (chroma > 3)
            return false;
        if (chroma == 3)
            separatePlanes = b.bit();
        if (b.ue() > 6 || b.ue() > 6) // bit depths of luma and chroma, less 8
            return false;
        b.bit(); // qpprime_y_zero_transform_bypass_flag
        if (b.bit())
            for (int i = 0; i < (chroma != 3 ? 8 : 12); ++i)
                if (b.bit())
                    SkipScalingList(b, i < 6 ? 16 : 64);
    }
    if (b.ue() > 12) // log2_max_frame_num_minus4
        return false;
    const uint32_t pocType = b.ue();
    if (pocType == 0) {
        if (b.ue() > 12)
            return false;
    } else if (pocType == 1) {
        b.bit();
        b.se();
        b.se();
        const uint32_t cycle = b.ue();
        if (cycle > 255)
            return false;
        for (uint32_t i = 0; i < cycle && b.ok(); ++i)
            b.se();
    } else if (pocType != 2) {
        return false;
    }
    if (b.ue() > 16) // max_num_ref_frames
        return false;
    b.bit(); // gaps_in_frame_num_value_allowed_flag
    const uint64_t mbs = uint64_t(b.ue()) + 1, mapUnits = uint64_t(b.ue()) + 1;
    const uint64_t frameMbsOnly = b.bit();
    if (!frameMbsOnly)
        b.bit(); // mb_adaptive_frame_field_flag
    b.bit();     // direct_8x8_inference_flag
    uint64_t crop[4] = {};
    if (b.bit())
        for (uint64_t& c : crop)
            c = b.ue();
    if (!b.ok())
        return false;
    const uint32_t arrayType = separatePlanes ? 0 : chroma;
    const uint64_t fields = 2 - frameMbsOnly;
    return Displayed(16 * mbs, 16 * mapUnits * fields, SubWidth(arrayType) * (crop[0] + crop[1]),
                     SubHeight(arrayType) * fields * (crop[2] + crop[3]), width, height);
}

bool H265Size(RbspBits& b, int* width, int* height)
{
    b.skip(4); // sps_video_parameter_set_id
    const uint32_t subLayers = b.bits(3);
    if (subLayers > 6)
        return false;
    b.bit(); // sps_temporal_id_nesting_flag
    // profile_tier_level: the general profile and level, then each sub-layer's.
    b.skip(88 + 8);
    bool profile[8] = {}, level[8] = {};
    for (uint32_t i = 0; i < subLayers; ++i) {
        profile[i] = b.bit();
        level[i] = b.bit();
    }
    if (subLayers > 0)
        b.skip(2 * int(8 - subLayers));
    for (uint32_t i = 0; i < subLayers; ++i) {
        if (profile[i])
            b.skip(88);
        if (level[i])
            b.skip(8);
    }
    if (b.ue() > 15)
        return false;
    const uint32_t chroma = b.ue();
    if (chroma > 3)
        return false;
    const bool separatePlanes = chroma == 3 && b.bit();
    const uint64_t lumaW = b.ue(), lumaH = b.ue();
    uint64_t window[4] = {};
    if (b.bit())
        for (uint64_t& w : window)
            w = b.ue();
    if (!b.ok())
        return false;
    const uint32_t arrayType = separatePlanes ? 0 : chroma;
    return Displayed(lumaW, lumaH, SubWidth(arrayType) * (window[0] + window[1]),
                     SubHeight(arrayType) * (window[2] + window[3]), width, height);
}

} // namespace

bool SequenceHeaderSize(int codecId, const uint8_t* data, int length, int* width, int* height)
{
    const bool h264 = codecId == AV_CODEC_ID_H264;
    if ((!h264 && codecId != AV_CODEC_ID_HEVC) || !data || length <= 0 || !width || !height)
        return false;
    const uint8_t* end = data + length;
    const int header = h264 ? 1 : 2;
    for (const uint8_t* p = data; end - p >= 3 + header; ++p) {
        if (p[0] != 0 || p[1] != 0 || p[2] != 1)
            continue;
        const uint8_t* unit = p + 3;
        // H.265: base layer units only.
        const bool sps =
            (unit[0] & 0x80) == 0 && (h264 ? (unit[0] & 0x1f) == 7 : unit[0] >> 1 == 33 && (unit[1] & 0xf8) == 0);
        p += 2;
        if (!sps)
            continue;
        // The unit ends at the next 00 00 01 or 00 00 00.
        const uint8_t* stop = unit + header;
        while (end - stop >= 3 && !(stop[0] == 0 && stop[1] == 0 && stop[2] <= 1))
            ++stop;
        if (end - stop < 3)
            stop = end;
        RbspBits bits(unit + header, stop);
        if (h264 ? H264Size(bits, width, height) : H265Size(bits, width, height))
            return true;
    }
    return false;
}

} // namespace Lumo
