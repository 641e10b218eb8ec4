#include "HevcParser.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

struct Bits {
    const uint8_t* p;
    size_t n; // bytes
    size_t pos = 0;
    bool over = false;
    Bits(const uint8_t* d, size_t len) : p(d), n(len) {}
    int Bit()
    {
        if (pos >= n * 8) {
            over = true;
            return 0;
        }
        int b = (p[pos >> 3] >> (7 - (pos & 7))) & 1;
        ++pos;
        return b;
    }
    uint32_t Read(int k)
    {
        uint32_t v = 0;
        for (int i = 0; i < k; ++i)
            v = v << 1 | uint32_t(Bit());
        return v;
    }
    void Skip(int k)
    {
        for (int i = 0; i < k && !over; ++i)
            Bit();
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
        return zeros ? ((1u << zeros) - 1) + Read(zeros) : 0;
    }
    int32_t Se()
    {
        uint32_t k = Ue();
        return (k & 1) ? int32_t((k + 1) / 2) : -int32_t(k / 2);
    }
};

struct Sps {
    bool valid = false;
    int width = 0, height = 0;
    int log2MinCb = 0, log2Ctb = 0;
    int widthLuma = 0, heightLuma = 0;
    uint32_t frameRate = 0;
};

struct Pps {
    bool valid = false;
    int spsId = 0;
    int dependentSlices = 0, outputFlag = 0, extraBits = 0;
};

struct Parser {
    Sps sps[16];
    Pps pps[64];
    uint32_t vpsRate = 0;
    std::vector<uint8_t> rbsp;
};

void ProfileTierLevel(Bits& b, int maxSub)
{
    b.Skip(96);
    int prof[8] = {}, lev[8] = {};
    for (int i = 0; i < maxSub; ++i) {
        prof[i] = b.Bit();
        lev[i] = b.Bit();
    }
    if (maxSub > 0)
        for (int i = maxSub; i < 8; ++i)
            b.Skip(2);
    for (int i = 0; i < maxSub; ++i) {
        if (prof[i])
            b.Skip(88);
        if (lev[i])
            b.Skip(8);
    }
}

void ScalingListData(Bits& b)
{
    for (int size = 0; size < 4; ++size)
        for (int m = 0; m < 6; m += (size == 3) ? 3 : 1) {
            if (!b.Bit()) {
                b.Ue();
            } else {
                int coefs = 1 << (4 + (size << 1));
                if (coefs > 64)
                    coefs = 64;
                if (size > 1)
                    b.Se();
                for (int i = 0; i < coefs && !b.over; ++i)
                    b.Se();
            }
        }
}

// Short-term reference picture sets; returns false on a malformed set.
bool StRefPicSets(Bits& b, int count)
{
    std::vector<int> numDelta(count, 0);
    for (int idx = 0; idx < count; ++idx) {
        int inter = idx != 0 ? b.Bit() : 0;
        if (inter) {
            b.Bit();
            b.Ue();
            int ref = idx - 1;
            int n = 0;
            for (int j = 0; j <= numDelta[ref]; ++j) {
                int used = b.Bit();
                int useDelta = used ? 1 : b.Bit();
                if (used || useDelta)
                    ++n;
            }
            numDelta[idx] = n;
        } else {
            uint32_t neg = b.Ue(), pos = b.Ue();
            if (neg > 16 || pos > 16)
                return false;
            for (uint32_t i = 0; i < neg + pos; ++i) {
                b.Ue();
                b.Bit();
            }
            numDelta[idx] = int(neg + pos);
        }
        if (b.over)
            return false;
    }
    return true;
}

int ParseSps(Parser* ps, Bits& b)
{
    b.Read(4);
    int maxSub = int(b.Read(3));
    b.Bit();
    ProfileTierLevel(b, maxSub);
    uint32_t id = b.Ue();
    if (id > 15)
        return -1;
    Sps s;
    uint32_t chroma = b.Ue();
    if (chroma == 3)
        b.Bit();
    s.widthLuma = int(b.Ue());
    s.heightLuma = int(b.Ue());
    int subW = (chroma == 1 || chroma == 2) ? 2 : 1, subH = chroma == 1 ? 2 : 1;
    int l = 0, r = 0, t = 0, bo = 0;
    if (b.Bit()) {
        l = int(b.Ue());
        r = int(b.Ue());
        t = int(b.Ue());
        bo = int(b.Ue());
    }
    s.width = s.widthLuma - subW * (l + r);
    s.height = s.heightLuma - subH * (t + bo);
    b.Ue();
    b.Ue();
    int log2PocLsb = int(b.Ue()) + 4;
    int subOrder = b.Bit();
    for (int i = subOrder ? 0 : maxSub; i <= maxSub; ++i) {
        b.Ue();
        b.Ue();
        b.Ue();
    }
    s.log2MinCb = int(b.Ue()) + 3;
    s.log2Ctb = s.log2MinCb + int(b.Ue());
    b.Ue();
    b.Ue();
    b.Ue();
    b.Ue();
    if (b.Bit() && b.Bit())
        ScalingListData(b);
    b.Bit();
    b.Bit();
    if (b.Bit()) {
        b.Skip(8);
        b.Ue();
        b.Ue();
        b.Bit();
    }
    uint32_t numSets = b.Ue();
    if (numSets > 64 || !StRefPicSets(b, int(numSets)))
        return -1;
    if (b.Bit()) {
        uint32_t n = b.Ue();
        if (n > 32)
            return -1;
        for (uint32_t i = 0; i < n; ++i) {
            b.Skip(log2PocLsb);
            b.Bit();
        }
    }
    b.Bit();
    b.Bit();
    if (b.Bit()) { // VUI
        if (b.Bit()) {
            if (b.Read(8) == 255)
                b.Skip(32);
        }
        if (b.Bit())
            b.Bit();
        if (b.Bit()) {
            b.Skip(4);
            if (b.Bit())
                b.Skip(24);
        }
        if (b.Bit()) {
            b.Ue();
            b.Ue();
        }
        b.Skip(3);
        if (b.Bit()) {
            b.Ue();
            b.Ue();
            b.Ue();
            b.Ue();
        }
        if (b.Bit()) {
            uint32_t units = b.Read(32), scale = b.Read(32);
            if (units != 0 && !b.over)
                s.frameRate = scale / units;
        }
    }
    if (b.over && s.widthLuma == 0)
        return -1;
    if (s.log2Ctb < 4 || s.log2Ctb > 6 || s.widthLuma <= 0 || s.heightLuma <= 0)
        return -1;
    s.valid = true;
    ps->sps[id] = s;
    return 0;
}

int ParseVps(Parser* ps, Bits& b)
{
    b.Read(4);
    b.Skip(2);
    int maxSub = int(b.Read(3));
    b.Bit();
    b.Skip(16);
    ProfileTierLevel(b, maxSub);
    int subOrder = b.Bit();
    for (int i = subOrder ? 0 : maxSub; i <= maxSub; ++i) {
        b.Ue();
        b.Ue();
        b.Ue();
    }
    int maxLayerId = int(b.Read(6));
    uint32_t numSets = b.Ue();
    if (numSets > 1024)
        return -1;
    for (uint32_t i = 1; i <= numSets && !b.over; ++i)
        b.Skip(maxLayerId + 1);
    if (b.Bit()) {
        uint32_t units = b.Read(32), scale = b.Read(32);
        if (units != 0 && !b.over)
            ps->vpsRate = scale / units;
    }
    return 0;
}

int ParsePps(Parser* ps, Bits& b)
{
    uint32_t id = b.Ue();
    uint32_t spsId = b.Ue();
    if (id > 63 || spsId > 15)
        return -1;
    Pps p;
    p.spsId = int(spsId);
    p.dependentSlices = b.Bit();
    p.outputFlag = b.Bit();
    p.extraBits = int(b.Read(3));
    if (b.over)
        return -1;
    p.valid = true;
    ps->pps[id] = p;
    return 0;
}

// Slice type (0 B, 1 P, 2 I) of a slice segment, or -1.
int ParseSlice(Parser* ps, Bits& b, int nalType, int* spsOut)
{
    int first = b.Bit();
    if (nalType >= 16 && nalType <= 23)
        b.Bit();
    uint32_t ppsId = b.Ue();
    if (ppsId > 63 || !ps->pps[ppsId].valid)
        return -1;
    const Pps& p = ps->pps[ppsId];
    const Sps& s = ps->sps[p.spsId];
    if (!s.valid)
        return -1;
    *spsOut = p.spsId;
    int dependent = 0;
    if (!first) {
        if (p.dependentSlices)
            dependent = b.Bit();
        int ctb = 1 << s.log2Ctb;
        long long w = (s.widthLuma + ctb - 1) / ctb, h = (s.heightLuma + ctb - 1) / ctb;
        long long size = w * h;
        int bits = 0;
        while ((1LL << bits) < size)
            ++bits;
        b.Skip(bits);
    }
    if (dependent)
        return -1;
    b.Skip(p.extraBits);
    uint32_t type = b.Ue();
    if (b.over || type > 2)
        return -1;
    return int(type);
}

} // namespace

void* HevcParserOpen()
{
    return new (std::nothrow) Parser;
}

void HevcParserClose(void* handle)
{
    delete static_cast<Parser*>(handle);
}

int HevcParserOneFrame(void* handle, const HevcParserInput* in, HevcParserOutput* out)
{
    Parser* ps = static_cast<Parser*>(handle);
    if (!ps || !in || !out || !in->data || in->length < 0)
        return -1;
    const uint8_t* d = in->data;
    const int len = in->length;
    int picType = -1, spsId = -1;
    int i = 0;
    while (i + 3 < len) {
        if (!(d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1)) {
            ++i;
            continue;
        }
        int h = i + 3;
        int e = h;
        while (e + 2 < len && !(d[e] == 0 && d[e + 1] == 0 && d[e + 2] <= 1))
            ++e;
        if (e + 2 >= len)
            e = len;
        i = e;
        if (e - h < 3)
            continue;
        int type = (d[h] >> 1) & 0x3F;
        bool wanted = type == 32 || type == 33 || type == 34 || (type <= 21 && picType < 0);
        if (!wanted)
            continue;
        ps->rbsp.clear();
        for (int k = h + 2; k < e; ++k) {
            if (k + 2 < e && d[k] == 0 && d[k + 1] == 0 && d[k + 2] == 3) {
                ps->rbsp.push_back(0);
                ps->rbsp.push_back(0);
                k += 2;
                continue;
            }
            ps->rbsp.push_back(d[k]);
        }
        Bits b(ps->rbsp.data(), ps->rbsp.size());
        if (type == 32)
            ParseVps(ps, b);
        else if (type == 33)
            ParseSps(ps, b);
        else if (type == 34)
            ParsePps(ps, b);
        else if ((type <= 9 || (type >= 16 && type <= 21)) && (ps->rbsp.empty() ? false : true)) {
            int t = ParseSlice(ps, b, type, &spsId);
            if (t >= 0)
                picType = t;
        }
    }
    std::memset(out, 0, sizeof *out);
    out->pictureType = picType;
    if (spsId >= 0 && ps->sps[spsId].valid) {
        out->width = ps->sps[spsId].width;
        out->height = ps->sps[spsId].height;
        out->frameRate = int32_t(ps->sps[spsId].frameRate ? ps->sps[spsId].frameRate : ps->vpsRate);
    }
    return picType >= 0 ? 0 : -1;
}
