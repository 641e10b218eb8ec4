#include "streamparser/h264.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#include "qbx/DPrintLog.h"

namespace {

// The unescaped-unit array's first size.
const int kFirstWork = 4096;

// Exp-Golomb values reach an int's limits: sums and products with them are
// reckoned in 64 bits and held to an int, so damaged values stay out of range.
int Clamped(int64_t v) { return int(std::min<int64_t>(std::max<int64_t>(v, INT_MIN), INT_MAX)); }

struct Vui {
    int aspectRatioInfoPresent, aspectRatioIdc, sarWidth, sarHeight;
    int timingInfoPresent;
    uint32_t numUnitsInTick, timeScale;
    int fixedFrameRate, bitstreamRestriction, maxNumReorderFrames;
};

struct Sps {
    int valid;
    int profileIdc, constraint[4], reserved4, levelIdc, id;
    int chromaFormatIdc, separateColourPlane, bitDepthLuma, bitDepthChroma, qpprimeBypass;
    int scalingMatrixPresent;
    uint8_t scaling4x4[12][16], scaling8x8[6][64];
    int log2MaxFrameNum, pocType, log2MaxPocLsb, deltaPicOrderAlwaysZero;
    int offsetForNonRefPic, offsetForTopToBottom, numRefFramesInPocCycle;
    int8_t offsetForRefFrame[256];
    int maxNumRefFrames, gapsAllowed;
    int widthMbs, heightMapUnits, frameMbsOnly, mbAdaptiveFrameField, direct8x8;
    int frameCropping, cropLeft, cropRight, cropTop, cropBottom;
    int vuiPresent;
    Vui vui;
    int endPosition;
};

struct Pps {
    int valid;
    int spsId, entropyCodingMode, bottomFieldPicOrderPresent, numSliceGroupsMinus1, sliceGroupMapType;
    int numRefIdxL0Default, numRefIdxL1Default, weightedPred, weightedBipredIdc;
    int picInitQp, picInitQs, chromaQpIndexOffset, deblockingControlPresent;
    int constrainedIntraPred, redundantPicCntPresent, transform8x8Mode, picScalingMatrixPresent;
    int secondChromaQpIndexOffset, id;
};

struct BitReader {
    const uint8_t* p = nullptr;
    const uint8_t* end = nullptr;
    int64_t pos = 0;   // bit position
    int64_t bits = 0;  // payload bits before the stop bit
    bool over = false;

    int Bit()
    {
        if (pos >= int64_t(end - p) * 8) {
            over = true;
            ++pos;
            return 0;
        }
        int b = (p[pos >> 3] >> (7 - (pos & 7))) & 1;
        ++pos;
        return b;
    }
    uint32_t Bits(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 1 | uint32_t(Bit());
        return v;
    }
    uint32_t Ue()
    {
        int zeros = 0;
        while (Bit() == 0) {
            if (over || ++zeros > 31) {
                over = true;
                return 0;
            }
        }
        if (zeros == 0)
            return 0;
        return ((1u << zeros) - 1) + Bits(zeros);
    }
    int32_t Se()
    {
        uint32_t k = Ue();
        if (k & 1)
            return int32_t((k + 1) / 2);
        return -int32_t(k / 2);
    }
    bool MoreRbsp() const { return pos < bits; }
};

}  // namespace

struct H264Context {
    int aux[4];
    uint8_t* work;
    int workSize;
    BitReader br;
    int nalRefIdc, nalType;
    Sps sps[32];
    Pps pps[256];
    Sps activeSps;
    Pps activePps;
    int activePpsId;
    int sliceCount, spsInUnit, spsEver, idrInUnit;
    int lastSliceType, prevFrameNum, pictureStructure, qp, disableDeblocking, alpha, beta;
    int16_t widthMbs, heightMbs, croppedWidth, croppedHeight;
    uint32_t frameRate;
    // Messages already written for this stream (by their format text), so a
    // damaged stream logs each kind of fault once, not once per picture.
    const char* reported[48];
    int reportedCount;
};

namespace {
void Report(H264Context* c, const char* format, ...) __attribute__((format(printf, 2, 3)));

void Report(H264Context* c, const char* format, ...)
{
    if (!qbx::DPrintLog::instance()->IsEnabled(qbx::LOG_TRACE))
        return;
    if (c) {
        for (int i = 0; i < c->reportedCount; ++i)
            if (c->reported[i] == format)
                return;
        if (c->reportedCount < int(sizeof c->reported / sizeof c->reported[0]))
            c->reported[c->reportedCount++] = format;
    }
    char text[256];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    size_t n = strlen(text);
    while (n > 0 && text[n - 1] == '\n')
        text[--n] = 0;
    QBX_TRACE("streamparser", "h264: %s", text);
}
}  // namespace

#define H264_NULL_MSG() Report(nullptr, "%s:%d: Error: NULL Pointer\n", "h264.cpp", __LINE__)

H264Context* H264_Stream_Open()
{
    // Fresh zero pages of their own: of the parameter-set tables only the
    // sets a stream sends are ever touched, so the rest costs no memory.
    void* pages = mmap(nullptr, sizeof(H264Context), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    H264Context* c = pages == MAP_FAILED ? nullptr : static_cast<H264Context*>(pages);
    if (!c) {
        Report(nullptr, "H264_Stream_Open: malloc fail\n");
        return nullptr;
    }
    c->activePpsId = -1;
    return c;
}

int H264_Stream_Close(H264Context* c)
{
    if (!c) {
        H264_NULL_MSG();
        return 0;
    }
    free(c->work);
    munmap(c, sizeof(H264Context));
    return 0;
}

namespace {

void ScalingList(BitReader& br, uint8_t* list, int size)
{
    int last = 8, next = 8;
    for (int j = 0; j < size; ++j) {
        if (next != 0) {
            int delta = br.Se();
            next = (last + delta + 256) % 256;
        }
        list[j] = uint8_t(next == 0 ? last : next);
        last = list[j];
        if (br.over)
            return;
    }
}

void SkipHrd(BitReader& br)
{
    uint32_t cnt = br.Ue();
    br.Bits(8);
    for (uint32_t i = 0; i <= cnt && i < 32 && !br.over; ++i) {
        br.Ue();
        br.Ue();
        br.Bit();
    }
    br.Bits(20);
}

int ParseVui(H264Context* c, Vui& v)
{
    BitReader& br = c->br;
    v.aspectRatioInfoPresent = br.Bit();
    if (v.aspectRatioInfoPresent) {
        v.aspectRatioIdc = int(br.Bits(8));
        if (v.aspectRatioIdc == 255) {
            v.sarWidth = int(br.Bits(16));
            v.sarHeight = int(br.Bits(16));
        }
    }
    if (br.Bit())
        br.Bit();    // overscan
    if (br.Bit()) {  // video signal type
        br.Bits(4);
        if (br.Bit())
            br.Bits(24);
    }
    if (br.Bit()) {  // chroma location
        br.Ue();
        br.Ue();
    }
    v.timingInfoPresent = br.Bit();
    if (v.timingInfoPresent) {
        v.numUnitsInTick = br.Bits(32);
        v.timeScale = br.Bits(32);
        v.fixedFrameRate = br.Bit();
        if (v.numUnitsInTick == 0) {
            Report(c, "sps->num_units_in_tick: %d\n", 0);
            return -11;
        }
        c->frameRate = uint32_t(uint64_t(v.timeScale) / (2ull * v.numUnitsInTick));
    }
    int nal = br.Bit();
    if (nal)
        SkipHrd(br);
    int vcl = br.Bit();
    if (vcl)
        SkipHrd(br);
    if (nal || vcl)
        br.Bit();
    br.Bit();  // pic_struct_present_flag
    v.bitstreamRestriction = br.Bit();
    if (v.bitstreamRestriction) {
        br.Bit();
        br.Ue();
        br.Ue();
        br.Ue();
        br.Ue();
        v.maxNumReorderFrames = int(br.Ue());
        br.Ue();
    }
    return 0;
}

bool CheckSps(H264Context* c, const Sps& s)
{
    switch (s.profileIdc) {
    case 44:
    case 66:
    case 77:
    case 88:
    case 100:
    case 110:
    case 122:
    case 244: break;
    default: Report(c, "Invalid profile: %d\n", s.profileIdc); return false;
    }
    if (s.profileIdc >= 100 &&
        !(s.chromaFormatIdc < 2 && s.bitDepthLuma == 8 && s.bitDepthChroma == 8 && s.qpprimeBypass != 1)) {
        Report(c, "Only support 8-bit 4:2:0 format\n");
        return false;
    }
    if (s.pocType > 2) {
        Report(c, "Invalid poc type(%d)\n", s.pocType);
        return false;
    }
    if (s.widthMbs < 1 || s.widthMbs > 511 || s.heightMapUnits < 1 || s.heightMapUnits > 511) {
        Report(c, "Invalid Dimension(%dx%d)\n", s.widthMbs, s.heightMapUnits);
        return false;
    }
    if (s.profileIdc == 66 && !s.frameMbsOnly) {
        Report(c, "Interlace is not support for BASELINE\n");
        return false;
    }
    return true;
}

// 0 and *out the SPS id, or a negative code.
int ParseSps(H264Context* c, int endPosition, int* outId, bool* valid)
{
    BitReader& br = c->br;
    Sps s;
    memset(&s, 0, sizeof s);
    s.profileIdc = int(br.Bits(8));
    for (int i = 0; i < 4; ++i)
        s.constraint[i] = br.Bit();
    s.reserved4 = int(br.Bits(4));
    s.levelIdc = int(br.Bits(8));
    uint32_t id = br.Ue();
    if (id >= 32) {
        Report(c, "Invalid sps id: %d\n", int(id));
        return -12;
    }
    Sps& entry = c->sps[id];
    // Values not coded for lower profiles stay as the entry held them; the
    // chroma format is inferred as 4:2:0 and the bit depths as 8.
    s.chromaFormatIdc = entry.valid ? entry.chromaFormatIdc : 1;
    s.bitDepthLuma = entry.valid ? entry.bitDepthLuma : 8;
    s.bitDepthChroma = entry.valid ? entry.bitDepthChroma : 8;
    s.id = int(id);
    if (s.profileIdc >= 100) {
        s.chromaFormatIdc = int(br.Ue());
        if (s.chromaFormatIdc == 3)
            s.separateColourPlane = br.Bit();
        s.bitDepthLuma = int(br.Ue()) + 8;
        s.bitDepthChroma = int(br.Ue()) + 8;
        s.qpprimeBypass = br.Bit();
        s.scalingMatrixPresent = br.Bit();
        if (s.scalingMatrixPresent) {
            int n = s.chromaFormatIdc != 3 ? 8 : 12;
            for (int i = 0; i < n && !br.over; ++i) {
                if (br.Bit()) {
                    if (i < 6)
                        ScalingList(br, s.scaling4x4[i], 16);
                    else
                        ScalingList(br, s.scaling8x8[i - 6], 64);
                }
            }
        }
    }
    s.log2MaxFrameNum = int(br.Ue()) + 4;
    s.pocType = int(br.Ue());
    if (s.pocType == 0) {
        s.log2MaxPocLsb = int(br.Ue()) + 4;
    } else if (s.pocType == 1) {
        s.deltaPicOrderAlwaysZero = br.Bit();
        s.offsetForNonRefPic = br.Se();
        s.offsetForTopToBottom = br.Se();
        s.numRefFramesInPocCycle = int(br.Ue());
        for (int i = 0; i < s.numRefFramesInPocCycle && i < 256 && !br.over; ++i)
            s.offsetForRefFrame[i] = int8_t(br.Se());
    }
    s.maxNumRefFrames = int(br.Ue());
    s.gapsAllowed = br.Bit();
    s.widthMbs = int(uint16_t(br.Ue() + 1));
    s.heightMapUnits = int(uint16_t(br.Ue() + 1));
    s.frameMbsOnly = br.Bit();
    if (!s.frameMbsOnly)
        s.mbAdaptiveFrameField = br.Bit();
    s.direct8x8 = br.Bit();
    s.frameCropping = br.Bit();
    if (s.frameCropping) {
        s.cropLeft = int(br.Ue());
        s.cropRight = int(br.Ue());
        s.cropTop = int(br.Ue());
        s.cropBottom = int(br.Ue());
    }
    s.vuiPresent = br.Bit();
    if (s.vuiPresent) {
        int rc = ParseVui(c, s.vui);
        if (rc < 0) {
            Report(c, "decode_vui_parameters fail\n");
            return rc;
        }
    }
    s.endPosition = endPosition;
    *outId = int(id);
    *valid = !br.over && s.log2MaxFrameNum <= 16 && s.log2MaxPocLsb <= 16 && CheckSps(c, s);
    if (*valid) {
        s.valid = 1;
        entry = s;
        c->activeSps = s;
    } else {
        memset(&entry, 0, sizeof entry);
    }
    return 0;
}

bool CheckPps(H264Context* c, const Pps& p, int profile)
{
    if (p.numRefIdxL0Default > 32 || p.numRefIdxL1Default > 32) {
        Report(c, "Invalid reference count(%d, %d)\n", p.numRefIdxL0Default, p.numRefIdxL1Default);
        return false;
    }
    bool highSyntax = p.transform8x8Mode == 1 || p.secondChromaQpIndexOffset != 0 || p.picScalingMatrixPresent == 1;
    if (profile == 66) {
        if (p.entropyCodingMode) {
            Report(c, "CABAC is not valid for BASELINE\n");
            return false;
        }
        if (p.weightedPred || p.weightedBipredIdc) {
            Report(c, "Weighted predition is invalid for BASELINE\n");
            return false;
        }
        if (highSyntax) {
            Report(c, "Invalid syntax for BASELINE\n");
            return false;
        }
    } else if (profile == 77) {
        if (p.numSliceGroupsMinus1 != 0) {
            Report(c, "Invalid num_slice_groups_minus1(%d) for MAIN\n", p.numSliceGroupsMinus1);
            return false;
        }
        if (p.redundantPicCntPresent != 0) {
            Report(c, "Invalid redundant_pic_cnt_present(%d) for MAIN\n", p.redundantPicCntPresent);
            return false;
        }
        if (highSyntax) {
            Report(c, "Invalid syntax for MAIN\n");
            return false;
        }
    } else if (profile == 100) {
        if (p.numSliceGroupsMinus1 != 0) {
            Report(c, "Invalid num_slice_groups_minus1(%d) for HP\n", p.numSliceGroupsMinus1);
            return false;
        }
        if (p.redundantPicCntPresent != 0) {
            Report(c, "Invalid redundant_pic_cnt_present(%d) for HP\n", p.redundantPicCntPresent);
            return false;
        }
    }
    return true;
}

int ParsePps(H264Context* c)
{
    BitReader& br = c->br;
    Pps p;
    memset(&p, 0, sizeof p);
    uint32_t id = br.Ue();
    if (id > 255) {
        Report(c, "INvalid pps_id\n");
        return -9;
    }
    uint32_t spsId = br.Ue();
    if (spsId > 31) {
        Report(c, "Invalid sps_id(%d) referenced in pps\n", int(spsId));
        return -12;
    }
    const Sps& s = c->sps[spsId];
    if (!s.valid) {
        Report(c, "Sps referenced in pps is invalid\n");
        return -8;
    }
    p.id = int(id);
    p.spsId = int(spsId);
    p.entropyCodingMode = br.Bit();
    p.bottomFieldPicOrderPresent = br.Bit();
    p.numSliceGroupsMinus1 = int(br.Ue());
    if (p.numSliceGroupsMinus1 > 0) {
        p.sliceGroupMapType = int(br.Ue());
        int groups = p.numSliceGroupsMinus1 + 1;
        if (groups > 8)
            groups = 8;
        if (p.sliceGroupMapType == 0) {
            for (int i = 0; i < groups && !br.over; ++i)
                br.Ue();
        } else if (p.sliceGroupMapType == 2) {
            for (int i = 0; i < groups - 1 && !br.over; ++i) {
                br.Ue();
                br.Ue();
            }
        } else if (p.sliceGroupMapType >= 3 && p.sliceGroupMapType <= 5) {
            br.Bit();
            br.Ue();
        } else if (p.sliceGroupMapType == 6) {
            uint32_t n = br.Ue();
            for (uint32_t i = 0; i <= n && !br.over; ++i)
                br.Ue();
        }
    }
    p.numRefIdxL0Default = int(uint8_t(br.Ue() + 1));
    p.numRefIdxL1Default = int(uint8_t(br.Ue() + 1));
    p.weightedPred = br.Bit();
    p.weightedBipredIdc = int(br.Bits(2));
    p.picInitQp = Clamped(int64_t(br.Se()) + 26);
    p.picInitQs = Clamped(int64_t(br.Se()) + 26);
    p.chromaQpIndexOffset = br.Se();
    p.deblockingControlPresent = br.Bit();
    p.constrainedIntraPred = br.Bit();
    p.redundantPicCntPresent = br.Bit();
    if (br.MoreRbsp()) {
        p.transform8x8Mode = br.Bit();
        p.picScalingMatrixPresent = br.Bit();
        if (p.picScalingMatrixPresent) {
            int n = 6 + (s.chromaFormatIdc != 3 ? 2 : 6) * p.transform8x8Mode;
            uint8_t tmp[64];
            for (int i = 0; i < n && !br.over; ++i)
                if (br.Bit())
                    ScalingList(br, tmp, i < 6 ? 16 : 64);
        }
        p.secondChromaQpIndexOffset = br.Se();
    } else {
        p.transform8x8Mode = -1;
    }
    if (!br.over && CheckPps(c, p, s.profileIdc)) {
        p.valid = 1;
        c->pps[id] = p;
    } else {
        memset(&c->pps[id], 0, sizeof(Pps));
    }
    c->activePpsId = -1;
    return 0;
}

void SkipRefListModification(BitReader& br)
{
    if (!br.Bit())
        return;
    for (int n = 0; n < 100 && !br.over; ++n) {
        uint32_t idc = br.Ue();
        if (idc == 3)
            return;
        br.Ue();
    }
}

void SkipPredWeightTable(BitReader& br, int chromaArrayType, int l0, int l1, bool isB)
{
    br.Ue();
    if (chromaArrayType != 0)
        br.Ue();
    for (int list = 0; list < (isB ? 2 : 1); ++list) {
        int n = list == 0 ? l0 : l1;
        for (int i = 0; i < n && !br.over; ++i) {
            if (br.Bit()) {
                br.Se();
                br.Se();
            }
            if (chromaArrayType != 0 && br.Bit())
                for (int j = 0; j < 4; ++j)
                    br.Se();
        }
    }
}

int ParseSlice(H264Context* c)
{
    BitReader& br = c->br;
    br.Ue();  // first_mb_in_slice
    uint32_t sliceType = br.Ue();
    if (sliceType > 9) {
        Report(c, "slice type too large\n");
        return -6;
    }
    static const int kMap[5] = {2, 3, 1, 6, 5};
    int type = kMap[sliceType % 5];
    if (c->nalType == 5 && type != 1) {
        Report(c, "IDR Nal containing Non-IDR slice\n");
        return -5;
    }
    if (type == 5 || type == 6) {
        Report(c, "slice_type(%d) not supported\n", type);
        return -4;
    }
    uint32_t ppsId = br.Ue();
    if (ppsId > 255) {
        Report(c, "pps_id out of range");
        return -9;
    }
    if (!c->pps[ppsId].valid) {
        Report(c, "PPS referenced in slice header is invalid\n");
        return -3;
    }
    const Sps& before = c->activeSps;
    c->widthMbs = int16_t(before.widthMbs);
    c->heightMbs = int16_t((2 - before.frameMbsOnly) * before.heightMapUnits);
    // In 64 bits: damaged crops may be near the limits of an int.
    c->croppedWidth = int16_t(16 * c->widthMbs - 2 * (int64_t(before.cropLeft) + before.cropRight));
    int cropUnitY = before.frameMbsOnly ? 2 : 4;
    c->croppedHeight = int16_t(16 * c->heightMbs - cropUnitY * (int64_t(before.cropTop) + before.cropBottom));

    c->activePps = c->pps[ppsId];
    c->activePpsId = int(ppsId);
    int spsId = c->activePps.spsId;
    if (spsId < 0 || spsId > 31)
        return -12;
    if (!c->sps[spsId].valid) {
        Report(c, "non existing SPS referenced\n\n");
        return -8;
    }
    c->activeSps = c->sps[spsId];
    const Sps& s = c->activeSps;
    const Pps& p = c->activePps;
    if (s.separateColourPlane)
        br.Bits(2);
    int frameNum = int(br.Bits(s.log2MaxFrameNum));
    int fieldPic = 0;
    int structure = 3;
    if (!s.frameMbsOnly) {
        fieldPic = br.Bit();
        if (fieldPic)
            structure = br.Bit() + 1;
    }
    c->pictureStructure = structure;
    if (structure == 3 && !s.gapsAllowed) {
        int maxFrameNum = 1 << s.log2MaxFrameNum;
        int prev = c->prevFrameNum;
        bool bad;
        // After MaxFrameNum - 1 comes 0; a repeated value (another slice of the
        // same picture, or a non-reference picture) is no gap either.
        if (prev == maxFrameNum - 1)
            bad = frameNum != 0 && frameNum != prev;
        else
            bad = frameNum > prev + 1 || (frameNum < prev && frameNum != 0);
        if (bad) {
            Report(c, "ERROR: frame_num start from %d, prev_frame_num(%d)\n", frameNum, prev);
            return -1;
        }
    }
    c->prevFrameNum = frameNum;
    if (c->nalType == 5)
        br.Ue();
    if (s.pocType == 0) {
        br.Bits(s.log2MaxPocLsb);
        if (p.bottomFieldPicOrderPresent && !fieldPic)
            br.Se();
    }
    if (s.pocType == 1 && !s.deltaPicOrderAlwaysZero) {
        br.Se();
        if (p.bottomFieldPicOrderPresent && !fieldPic)
            br.Se();
    }
    if (p.redundantPicCntPresent)
        br.Ue();
    bool isB = type == 3, isP = type == 2;
    if (isB)
        br.Bit();
    int l0 = p.numRefIdxL0Default, l1 = p.numRefIdxL1Default;
    if (isP || isB) {
        if (br.Bit()) {
            l0 = int(br.Ue()) + 1;
            if (isB)
                l1 = int(br.Ue()) + 1;
        }
    }
    if (l0 > 32 || l1 > 32)
        return -1;
    if (type != 1) {
        SkipRefListModification(br);
        if (isB)
            SkipRefListModification(br);
    }
    if ((p.weightedPred && isP) || (p.weightedBipredIdc == 1 && isB))
        SkipPredWeightTable(br, s.separateColourPlane ? 0 : s.chromaFormatIdc, l0, l1, isB);
    if (c->nalRefIdc != 0) {
        if (c->nalType == 5) {
            br.Bit();
            br.Bit();
        } else if (br.Bit()) {
            for (int n = 0; n < 100 && !br.over; ++n) {
                uint32_t op = br.Ue();
                if (op == 0)
                    break;
                if (op == 1 || op == 3)
                    br.Ue();
                if (op == 2)
                    br.Ue();
                if (op == 3 || op == 6)
                    br.Ue();
                if (op == 4)
                    br.Ue();
            }
        }
    }
    if (p.entropyCodingMode && type != 1)
        br.Ue();
    int qp = Clamped(int64_t(p.picInitQp) + br.Se());
    if (qp < 0 || qp > 51) {
        Report(c, "QP out of range\n");
        return -2;
    }
    c->qp = qp;
    if (p.deblockingControlPresent) {
        c->disableDeblocking = int(br.Ue());
        if (c->disableDeblocking != 1) {
            c->alpha = Clamped(int64_t(br.Se()) * 2);
            c->beta = Clamped(int64_t(br.Se()) * 2);
            if (c->alpha < -12 || c->alpha > 12 || c->beta < -12 || c->beta > 12) {
                Report(c, "Invalid slice_alpha_c0_offset(%d), slice_beta_offset(%d)\n", c->alpha, c->beta);
                return -1;
            }
        }
    }
    c->lastSliceType = type;
    ++c->sliceCount;
    return type;
}

const int kSliceHeaderBytes = 4096;

// End of the unit whose payload starts at i: the next 00 00 00, 00 00 01 or
// 00 00 02, or the end of the input.
int UnitEnd(const uint8_t* d, int len, int i)
{
    while (i + 2 < len) {
        const void* z = memchr(d + i, 0, size_t(len - 2 - i));
        if (!z)
            return len;
        int e = int(static_cast<const uint8_t*>(z) - d);
        if (d[e + 1] == 0 && d[e + 2] <= 2)
            return e;
        i = e + 1;
    }
    return len;
}

// Room for n unescaped bytes in the work array, which grows with the units
// that need one; false without memory (the array then stays as it was).
bool GrowWork(H264Context* c, int n)
{
    if (n <= c->workSize)
        return true;
    const int size = n > kFirstWork ? n : kFirstWork;
    uint8_t* w = static_cast<uint8_t*>(realloc(c->work, size_t(size)));
    if (!w)
        return false;
    c->work = w;
    c->workSize = size;
    return true;
}

// Start of the next 00 00 01 at or after i, or -1.
int FindStart(const uint8_t* d, int len, int i)
{
    for (; i + 3 < len; ++i) {
        if (d[i + 2] > 1) {
            i += 2;
            continue;
        }
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1)
            return i;
    }
    return -1;
}

}  // namespace

int H264_Stream_ParseFrame(H264Context* c, const H264Input* in, H264FrameResult* out)
{
    if (!c || !in || !out || !in->data || in->length < 0) {
        H264_NULL_MSG();
        return -7;
    }
    const uint8_t* d = in->data;
    const int len = in->length;
    c->sliceCount = 0;
    c->spsInUnit = 0;
    c->idrInUnit = 0;
    int i = 0;
    for (;;) {
        int sc = FindStart(d, len, i);
        if (sc < 0)
            break;
        int h = sc + 3;
        if (h >= len)
            break;
        // Empty unit directly followed by another start code.
        if (h + 2 < len && d[h] == 0 && d[h + 1] == 0 && d[h + 2] <= 1) {
            i = h;
            continue;
        }
        int type = d[h] & 0x1F;
        int refIdc = d[h] >> 5;
        bool isSlice = type == 1 || type == 2 || type == 5;
        if (isSlice && c->sliceCount > 0 && h + 1 < len && (d[h + 1] & 0x80) && c->pictureStructure == 3) {
            Report(c, "Unexpected more data in current frame\n");
            return -15;
        }
        if ((type == 7 || type == 8 || type == 9) && c->sliceCount > 0) {
            Report(c, "nal_unit_type (%d) should precede the VCL NAL\n", type);
            return -16;
        }
        bool forbidden = (d[h] & 0x80) != 0;
        if ((forbidden && (type == 0 || (type >= 2 && type <= 4) || (type >= 14 && type <= 18) || type >= 20)) ||
            (type == 5 && refIdc == 0)) {
            if (type == 5 && refIdc == 0)
                Report(c, "IDR nal with nal_ref_idc(0)\n");
            else
                Report(c, "forbidden_zero_bit (0) and  nal_unit_type(%d)\n\n", type);
            Report(c, "Parse Nal fail\n");
            return -14;
        }
        c->nalRefIdc = refIdc;
        c->nalType = type;
        // Unit end: next 00 00 00 / 00 00 01 / 00 00 02, or end of input.
        int e = UnitEnd(d, len, h + 1);
        const uint8_t* payload = d + h + 1;
        int plen = e - (h + 1);
        // A slice header lies in the first bytes of its unit; only those are read.
        if ((type == 1 || type == 5) && plen > kSliceHeaderBytes)
            plen = kSliceHeaderBytes;
        bool escaped = false;
        for (int k = 0; k + 2 < plen; ++k) {
            if (payload[k + 1] != 0) {
                ++k;
                continue;
            }
            if (payload[k] == 0 && payload[k + 2] == 3) {
                escaped = true;
                break;
            }
        }
        if (type == 1 || type == 5 || type == 7 || type == 8) {
            if (escaped) {
                if (!GrowWork(c, plen)) {
                    Report(c, "%s:%d: realloc fail\n", "h264.cpp", __LINE__);
                    Report(c, "Parse Nal fail\n");
                    return -14;
                }
                int n = 0;
                for (int k = 0; k < plen; ++k) {
                    if (k + 2 < plen && payload[k] == 0 && payload[k + 1] == 0 && payload[k + 2] == 3) {
                        c->work[n++] = 0;
                        c->work[n++] = 0;
                        k += 2;
                        continue;
                    }
                    c->work[n++] = payload[k];
                }
                payload = c->work;
                plen = n;
            }
            if (type == 1 && c->idrInUnit && c->pictureStructure == 3) {
                Report(c, "Frame containing both idr and non-idr\n");
                return -13;
            }
            while (plen > 0 && payload[plen - 1] == 0)
                --plen;
            BitReader& br = c->br;
            br = BitReader();
            br.p = payload;
            br.end = payload + plen;
            br.bits = 0;
            if (plen > 0) {
                int stop = 1;
                while (stop <= 8 && !((payload[plen - 1] >> (stop - 1)) & 1))
                    ++stop;
                br.bits = int64_t(plen) * 8 - stop;
            }
            if (type == 1 || type == 5) {
                if (!c->spsEver)
                    return -7;
                int rc = ParseSlice(c);
                if (rc < 0) {
                    Report(c, "Parse slice header fail\n");
                    return rc;
                }
                if (type == 5)
                    c->idrInUnit = 1;
            } else if (type == 7) {
                int id = 0;
                bool valid = false;
                int rc = ParseSps(c, e, &id, &valid);
                if (rc < 0) {
                    Report(c, "Parse sps fail\n");
                    return rc;
                }
                if (!valid && !c->activeSps.valid) {
                    Report(c, "Parse sps fail\n");
                    return 0;
                }
                c->spsInUnit = 1;
                c->spsEver = 1;
            } else {
                int rc = ParsePps(c);
                if (rc < 0) {
                    Report(c, "Parse pps fail\n");
                    return rc;
                }
            }
        }
        i = e;
        if (i >= len)
            break;
    }
    out->width = c->croppedWidth;
    out->height = c->croppedHeight;
    out->noSps = c->spsInUnit ? 0 : 1;
    out->consumed = len > 3 ? len - 3 : len;
    out->frameRate = int32_t(c->frameRate);
    out->maxNumRefFrames = c->activeSps.maxNumRefFrames;
    out->pictureStructure = c->pictureStructure;
    out->codedWidth = 16 * c->widthMbs;
    out->codedHeight = 16 * c->heightMbs;
    return 0;
}
