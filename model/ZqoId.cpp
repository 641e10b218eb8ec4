#include "model/ZqoId.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Zqo {

int AtoiSlice(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    int64_t v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > static_cast<int64_t>(INT_MAX) + 1)
            v = static_cast<int64_t>(INT_MAX) + 1;
    }
    if (neg)
        v = -v;
    if (v > INT_MAX)
        v = INT_MAX;
    return static_cast<int>(v);
}

ChannelId::ChannelId(std::string_view id) : m_device(id)
{
    size_t cut[3];
    size_t end = id.size();
    for (size_t& c : cut) {
        c = end == 0 ? std::string_view::npos : id.rfind('$', end - 1);
        if (c == std::string_view::npos)
            return;
        end = c;
    }
    m_device = id.substr(0, cut[2]);
    m_unitType = AtoiSlice(id.substr(cut[2] + 1, cut[1] - cut[2] - 1));
    m_unitIndex = AtoiSlice(id.substr(cut[1] + 1, cut[0] - cut[1] - 1));
    m_channelIndex = AtoiSlice(id.substr(cut[0] + 1));
    m_valid = true;
}

bool GetChnlIdField(std::string_view id, int n, int& value)
{
    if (n < 1)
        return false;
    std::string_view rest = id;
    for (int k = 1;; ++k) {
        size_t d = rest.rfind('$');
        std::string_view field = d == std::string_view::npos ? rest : rest.substr(d + 1);
        if (k == n) {
            value = AtoiSlice(field);
            return true;
        }
        if (d == std::string_view::npos)
            return false;
        rest = rest.substr(0, d);
    }
}

bool GetChnlIdField(const char* id, int n, int& value)
{
    if (!id)
        return false;
    return GetChnlIdField(std::string_view(id), n, value);
}

bool SplitDevId(std::string_view chnlId, std::string_view& out)
{
    std::string_view rest = chnlId;
    int found = 0;
    for (int i = 0; i < 3; ++i) {
        size_t d = rest.rfind('$');
        if (d == std::string_view::npos)
            continue;
        if (i < 2)
            ++found;
        rest = rest.substr(0, d);
    }
    if (found < 2)
        return false;
    out = rest;
    return true;
}

bool SplitDevId(const char* chnlId, qbx::DStr& out)
{
    std::string_view dev;
    if (!chnlId || !SplitDevId(std::string_view(chnlId), dev))
        return false;
    out.assign(dev.data(), dev.size());
    return true;
}

bool DevIdOfChnlId(std::string_view chnlId, std::string_view& out)
{
    std::string_view dev;
    if (!SplitDevId(chnlId, dev) || dev.size() >= DEVID_BUF_SIZE)
        return false;
    out = dev;
    return true;
}

bool GetDevIdFromChnlId(char* buffer, int& size, const char* chnlId)
{
    std::string_view dev;
    if (!buffer || !chnlId || !SplitDevId(std::string_view(chnlId), dev))
        return false;
    if (size <= 0 || dev.size() >= static_cast<size_t>(size)) {
        size = static_cast<int>(dev.size());
        return false;
    }
    memcpy(buffer, dev.data(), dev.size());
    buffer[dev.size()] = '\0';
    return true;
}

std::string MakeChnlId(std::string_view devId, int unitType, int unitIndex, int channelIndex)
{
    char tail[48];
    snprintf(tail, sizeof(tail), "$%d$%d$%d", unitType, unitIndex, channelIndex);
    std::string id;
    id.reserve(devId.size() + strlen(tail));
    id.append(devId);
    id.append(tail);
    return id;
}

namespace {

struct TypeRow {
    int base;  // -1: no base
    int first; // accepted flat numbers first..last; first > last: none
    int last;
};

// Indexed by category; category 0 has no row.
const TypeRow kTypeRows[] = {
    {-1, 1, 0}, // 0
    {0, 0, 19},         {200, 200, 206},    {600, 600, 602},    {100, 100, 102},    {500, 500, 514},
    {300, 300, 303},    {400, 1, 0},        {700, 700, 702},    {800, 800, 804},    {900, 900, 903},
    {-1, 1, 0},         {1000, 1, 0},       {1100, 1100, 1102}, {1200, 1200, 1204}, {1300, 1300, 1302},
    {1400, 1400, 1402}, {1600, 1600, 1603}, {1500, 1500, 1502}, {1700, 1700, 1702}, {1800, 1800, 1802},
    {1900, 1900, 1904}, {2000, 2000, 2002}, {2100, 2100, 2103},
};
const int kTypeCategories = sizeof(kTypeRows) / sizeof(kTypeRows[0]);

// Leading-run characters of the node-id ordering.
struct RunTable {
    bool in[256] = {};
    RunTable()
    {
        for (const char* p = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-"; *p; ++p)
            in[static_cast<unsigned char>(*p)] = true;
    }
};
const RunTable kRun;

size_t RunLength(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && kRun.in[static_cast<unsigned char>(s[i])])
        ++i;
    return i;
}

// Bound of the '@' rounds: each id's values repeat with a period of its '@'
// count plus one, so this only cuts ids with thousands of '@'.
const int kMaxAtRounds = 4096;

} // namespace

int DevTypeToTypeCode(int devType)
{
    for (int c = 1; c < kTypeCategories; ++c) {
        const TypeRow& r = kTypeRows[c];
        if (r.first <= r.last && devType >= r.first && devType <= r.last)
            return c * 65536 + (devType - r.base);
    }
    return 0;
}

int TypeCodeToDevType(const char* typeCode)
{
    int code = typeCode ? AtoiSlice(typeCode) : 0;
    unsigned u = static_cast<unsigned>(code);
    unsigned category = u >> 16;
    int sub = static_cast<int>(u & 0xFFFF);
    if (category >= static_cast<unsigned>(kTypeCategories) || kTypeRows[category].base < 0)
        return 1;
    return kTypeRows[category].base + sub;
}

namespace {

// Value of the digits after position p (atoi rules), for the '$' and '@' steps.
inline int NumberAt(std::string_view s, size_t p)
{
    return AtoiSlice(s.substr(p));
}

// atoi rules from p on; p is left past the number's digits.
inline int ReadNumber(const char*& p, const char* end)
{
    if (p < end && *p >= '0' && *p <= '9') {
        int64_t v = 0;
        while (p < end && *p >= '0' && *p <= '9') {
            if (v <= INT_MAX)
                v = v * 10 + (*p - '0');
            ++p;
        }
        return v > INT_MAX ? INT_MAX : static_cast<int>(v);
    }
    return AtoiSlice(std::string_view(p, static_cast<size_t>(end - p)));
}

} // namespace

namespace {

inline bool HasAt(const char* p, const char* end)
{
    for (; p < end; ++p)
        if (*p == '@')
            return true;
    return false;
}

} // namespace

namespace {

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool IsPlain(char c)
{
    return IsDigit(c) || c == '$';
}

// The '$' field from p on (p at '$' or past it), atoi rules; p is left at the next '$' or the end.
inline int64_t PlainField(const char*& p, const char* end)
{
    int64_t v = 0;
    for (; p < end && *p != '$'; ++p)
        if (v <= INT_MAX)
            v = v * 10 + (*p - '0');
    return v > INT_MAX ? INT_MAX : v;
}

// The ordering for two ids of digits and '$' only (device and channel ids
// as the platform makes them): 1 when left comes first, 0 when not, -1 when
// an id has other characters. One walk over the common start: what lies
// before its last '$' is equal, so the numbers are compared from there.
inline int PlainIdLess(std::string_view left, std::string_view right)
{
    const char* l = left.data();
    const char* r = right.data();
    const size_t nL = left.size(), nR = right.size();
    const size_t common = nL < nR ? nL : nR;
    size_t i = 0, from = std::string_view::npos;
    for (; i < common && l[i] == r[i]; ++i) {
        if (l[i] == '$')
            from = i;
        else if (!IsDigit(l[i]))
            return -1;
    }
    // Past the common start: digits, then digits and '$' only.
    size_t runL = i, runR = i;
    while (runL < nL && IsDigit(l[runL]))
        ++runL;
    while (runR < nR && IsDigit(r[runR]))
        ++runR;
    for (size_t k = runL; k < nL; ++k)
        if (!IsPlain(l[k]))
            return -1;
    for (size_t k = runR; k < nR; ++k)
        if (!IsPlain(r[k]))
            return -1;
    if (from == std::string_view::npos) {
        // Still in the leading runs: the shorter run first, then the first
        // byte that differs; runs that end together go on with the numbers.
        if (runL != runR)
            return runL < runR;
        if (runL > i)
            return static_cast<unsigned char>(l[i]) < static_cast<unsigned char>(r[i]);
        from = i;
    }
    const char *pL = l + from, *lEnd = l + nL;
    const char *pR = r + from, *rEnd = r + nR;
    while (pL < lEnd && pR < rEnd) {
        ++pL; // past '$'
        ++pR;
        int64_t vL = PlainField(pL, lEnd), vR = PlainField(pR, rEnd);
        if (vL != vR)
            return vL < vR;
    }
    return 0;
}

// Bytes in the words below: one bit per byte, its high one.
const uint64_t kHigh = 0x8080808080808080ull, kOnes = 0x0101010101010101ull;

inline uint64_t Word8(const char* p)
{
    uint64_t v;
    memcpy(&v, p, 8);
    return v;
}

// The n <= 16 bytes at p as two words, zeros after them; kept in registers.
inline void Words(const char* p, size_t n, uint64_t& lo, uint64_t& hi)
{
    hi = 0;
    if (n >= 8) {
        lo = Word8(p);
        if (n > 8)
            hi = Word8(p + n - 8) >> (8 * (16 - n));
    } else if (n >= 4) {
        uint32_t a, b;
        memcpy(&a, p, 4);
        memcpy(&b, p + n - 4, 4);
        lo = a | (uint64_t(b) << (8 * (n - 4)));
    } else {
        lo = 0;
        for (size_t i = 0; i < n; ++i)
            lo |= uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    }
}

inline uint64_t DollarBytes(uint64_t x)
{
    const uint64_t z = x ^ (kOnes * '$');
    return ~(((z & ~kHigh) + ~kHigh) | z) & kHigh;
}

inline uint64_t DigitBytes(uint64_t x)
{
    return ((x | kHigh) - kOnes * '0') & ~((x | kHigh) - kOnes * ':') & ~x & kHigh;
}

// The high bits of the eight bytes as the low eight bits.
inline unsigned ByteMask(uint64_t bytes)
{
    return static_cast<unsigned>(((bytes >> 7) * 0x0102040810204080ull) >> 56);
}

// The order of the first byte that differs in x and y, from the low end: 1
// when x's is lower, 0 when higher, -1 when none differs.
inline int FirstByteLess(uint64_t x, uint64_t y)
{
    const uint64_t d = x ^ y;
    if (!d)
        return -1;
    const int shift = __builtin_ctzll(d) & ~7;
    return ((x >> shift) & 0xFF) < ((y >> shift) & 0xFF);
}

// The ordering of two plain ids of the same length (at most 16) whose '$'
// stand at the same places and whose fields after the first hold at most
// nine digits: the fields pair off at equal lengths and no number reaches
// the int range, so the bytes decide. 1 when left comes first, 0 when not,
// -1 for other ids.
inline int SameShapeLess(std::string_view left, std::string_view right)
{
    const size_t n = left.size();
    if (n != right.size() || n > 16)
        return -1;
    uint64_t l0, l1, r0, r1;
    Words(left.data(), n, l0, l1);
    Words(right.data(), n, r0, r1);
    const uint64_t d0 = DollarBytes(l0), d1 = DollarBytes(l1);
    if (d0 != DollarBytes(r0) || d1 != DollarBytes(r1))
        return -1;
    const uint64_t in0 = n >= 8 ? kHigh : kHigh & ((uint64_t(1) << (8 * n)) - 1);
    const uint64_t in1 = n <= 8 ? 0 : n == 16 ? kHigh : kHigh & ((uint64_t(1) << (8 * (n - 8))) - 1);
    if (((DigitBytes(l0) | d0) & in0) != in0 || ((DigitBytes(r0) | d0) & in0) != in0 ||
        ((DigitBytes(l1) | d1) & in1) != in1 || ((DigitBytes(r1) | d1) & in1) != in1)
        return -1;
    // Later fields of ten digits or more: a run of ten set bits.
    const unsigned all = (1u << n) - 1;
    const unsigned dollars = ByteMask(d0) | ByteMask(d1) << 8;
    const unsigned lead = dollars ? (1u << __builtin_ctz(dollars)) - 1 : all;
    unsigned run = all & ~dollars & ~lead;
    for (int k = 0; k < 9 && run; ++k)
        run &= run >> 1;
    if (run)
        return -1;
    const int low = FirstByteLess(l0, r0);
    if (low >= 0)
        return low;
    const int high = FirstByteLess(l1, r1);
    return high >= 0 ? high : 0;
}

} // namespace

bool NodeIdLess(std::string_view left, std::string_view right)
{
    // Most ids compared in a load are a device's channels, or devices, of one length.
    const int shaped = SameShapeLess(left, right);
    if (shaped >= 0)
        return shaped == 1;
    const int plain = PlainIdLess(left, right);
    if (plain >= 0)
        return plain == 1;
    // One walk over the common start of both leading runs: the first byte
    // that differs decides when both runs have the same length.
    const size_t common = left.size() < right.size() ? left.size() : right.size();
    size_t i = 0;
    while (i < common && left[i] == right[i] && kRun.in[static_cast<unsigned char>(left[i])])
        ++i;
    const bool inL = i < left.size() && kRun.in[static_cast<unsigned char>(left[i])];
    const bool inR = i < right.size() && kRun.in[static_cast<unsigned char>(right[i])];
    if (inL != inR)
        return inR; // the run that stops here is the shorter one
    if (inL) {
        size_t nL = i + 1 + RunLength(left.substr(i + 1)), nR = i + 1 + RunLength(right.substr(i + 1));
        if (nL != nR)
            return nL < nR;
        return static_cast<unsigned char>(left[i]) < static_cast<unsigned char>(right[i]);
    }
    const size_t nL = i, nR = i;

    // Past the runs the ids agree up to 'same': the fields that end before
    // the last '$' of that stretch hold equal numbers, so without any '@' the
    // '$' numbers are compared from that '$' on.
    size_t same = i, from = i;
    bool at = false;
    while (same < common && left[same] == right[same]) {
        if (left[same] == '@')
            at = true;
        else if (left[same] == '$')
            from = same;
        ++same;
    }
    at = at || HasAt(left.data() + same, left.data() + left.size()) ||
         HasAt(right.data() + same, right.data() + right.size());
    if (at) {
        from = nL;
        size_t pL = nL, pR = nR;
        for (int round = 0; round < kMaxAtRounds; ++round) {
            size_t aL = left.find('@', pL), aR = right.find('@', pR);
            if (aL == std::string_view::npos && aR == std::string_view::npos)
                break;
            int vL = 0, vR = 0;
            if (aL != std::string_view::npos) {
                vL = NumberAt(left, aL + 1);
                pL = aL + 1;
            } else {
                pL = 0;
            }
            if (aR != std::string_view::npos) {
                vR = NumberAt(right, aR + 1);
                pR = aR + 1;
            } else {
                pR = 0;
            }
            if (vL != vR)
                return vL < vR;
        }
    }

    // '$' numbers from the start of each id. The leading runs are equal and
    // hold no '$', so the search starts after them (or at 'from').
    const char* l = left.data() + from;
    const char* lEnd = left.data() + left.size();
    const char* r = right.data() + from;
    const char* rEnd = right.data() + right.size();
    for (;;) {
        while (l < lEnd && *l != '$')
            ++l;
        while (r < rEnd && *r != '$')
            ++r;
        if (l == lEnd || r == rEnd)
            return false;
        ++l;
        ++r;
        int vL = ReadNumber(l, lEnd);
        int vR = ReadNumber(r, rEnd);
        if (vL != vR)
            return vL < vR;
    }
}

} // namespace Zqo
