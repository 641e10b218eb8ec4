#include "player/PictureScaler.h"

#include "player/PicturePool.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

// The loops below also get an AVX2 form where the processor has it, picked
// when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#define FUSED_AVX2 1
#else
#define WIDE_VECTORS
#endif

namespace Lumo {

namespace {

// Bands start on even lines, so subsampled colour rows pair as in one band.
const int kBandGrain = 16;
// Bands a thread: one that starts late finds fewer left to take.
const int kBandsPerThread = 4;

// Images of fewer pixels are converted by the caller alone: starting
// helpers costs about what they would take off.
const int kBandedPixels = 1280 * 720;

// An enlargement costs about half a nanosecond a pixel, a helper some
// microseconds to wake: larger ones are shared out, in bands of rows.
const int kBandedEnlargedPixels = 640 * 360;
const int kEnlargedBandsPerThread = 4;

// Blocks wider or taller than this are not averaged further: the converter's
// own filter takes the rest.
const int kMaxBlock = 16;

// Sums of fx columns of a row of sums, scaled back to one pixel's value.
template <int FX>
void SumColumns(const uint16_t* sums, int fx, uint32_t inv, uint8_t* out, int width)
{
    const int n = FX > 0 ? FX : fx;
    for (int x = 0; x < width; ++x) {
        const uint16_t* s = sums + x * n;
        uint32_t total = 0;
        for (int k = 0; k < n; ++k)
            total += s[k];
        out[x] = uint8_t((total * inv + 32768) >> 16);
    }
}

// n sums of neighbouring pairs of in.
void AddPairs(const uint16_t* in, uint16_t* out, int n)
{
    for (int x = 0; x < n; ++x)
        out[x] = uint16_t(in[2 * x] + in[2 * x + 1]);
}

// 1 / (fx * fy) in 16-bit fixed point.
uint32_t Inverse(int fx, int fy)
{
    return (uint32_t(1 << 16) + uint32_t(fx * fy) / 2) / uint32_t(fx * fy);
}

// Row out (width pixels) of a plane of width x height averaged over blocks of
// fx x fy: the block row starting at line first. Blocks over the edges
// repeat the last column and row. sums holds two rows of whole blocks.
WIDE_VECTORS void ReduceRow(const uint8_t* src, ptrdiff_t stride, int width, int height, int first, int fx, int fy,
                            uint16_t* sums, uint8_t* out, int outWidth)
{
    const uint8_t* row = src + ptrdiff_t(first) * stride;
    for (int x = 0; x < width; ++x)
        sums[x] = row[x];
    for (int k = 1; k < fy; ++k) {
        const uint8_t* next = src + ptrdiff_t(std::min(first + k, height - 1)) * stride;
        for (int x = 0; x < width; ++x)
            sums[x] = uint16_t(sums[x] + next[x]);
    }
    for (int x = width; x < outWidth * fx; ++x)
        sums[x] = sums[width - 1];
    const uint32_t inv = Inverse(fx, fy);
    if (fx > 1 && (fx & (fx - 1)) == 0) {
        // Blocks of a power of two wide: neighbours added in pairs until one
        // sum is left a block, loops the compiler vectorises.
        uint16_t* from = sums;
        uint16_t* to = sums + outWidth * fx;
        for (int n = outWidth * fx / 2; n >= outWidth; n /= 2) {
            AddPairs(from, to, n);
            std::swap(from, to);
        }
        for (int x = 0; x < outWidth; ++x)
            out[x] = uint8_t((from[x] * inv + 32768) >> 16);
        return;
    }
    switch (fx) {
    case 1: SumColumns<1>(sums, fx, inv, out, outWidth); break;
    case 3: SumColumns<3>(sums, fx, inv, out, outWidth); break;
    case 6: SumColumns<6>(sums, fx, inv, out, outWidth); break;
    default: SumColumns<0>(sums, fx, inv, out, outWidth); break;
    }
}

// Rows [from, to) of one plane of width x height averaged over blocks of
// fx x fy into one of ceil(width / fx) x ceil(height / fy), row from written
// at dst.
void ReducePlaneRows(const uint8_t* src, int stride, int width, int height, uint8_t* dst, int dstStride, int fx, int fy,
                     uint16_t* sums, int from, int to)
{
    const int outWidth = (width + fx - 1) / fx;
    for (int y = from; y < to; ++y)
        ReduceRow(src, stride, width, height, y * fy, fx, fy, sums, dst + ptrdiff_t(y - from) * dstStride, outWidth);
}

void ReducePlane(const uint8_t* src, int stride, int width, int height, uint8_t* dst, int dstStride, int fx, int fy,
                 uint16_t* sums)
{
    ReducePlaneRows(src, stride, width, height, dst, dstStride, fx, fy, sums, 0, (height + fy - 1) / fy);
}

// Reduced rows a band when a picture is reduced band by band (even, so the
// colour rows of a band are whole).
const int kReducedBandRows = 16;

// Bytes a row of a band's plane takes: whole vectors, as the converter reads them.
int BandStride(int width)
{
    return (width + 63) / 64 * 64;
}

// BT.601 in 14-bit fixed point, as libswscale converts when no colour space
// is set: limited range, or full range for the JPEG forms.
struct Matrix {
    int y, offset, rv, gu, gv, bu;
};
const Matrix kLimited = {19077, 16, 26149, 6419, 13320, 33050};
const Matrix kFull = {16384, 0, 22970, 5638, 11700, 29032};

int Clamp8(int v)
{
    return std::min(std::max(v, 0), 255);
}

// One row of Y, U and V samples of the same width to Format_RGB32 pixels.
WIDE_VECTORS void ConvertRow(const uint8_t* ys, const uint8_t* us, const uint8_t* vs, int width, const Matrix& m,
                             uint32_t* out)
{
    for (int x = 0; x < width; ++x) {
        const int l = (int(ys[x]) - m.offset) * m.y + 8192;
        const int d = int(us[x]) - 128, e = int(vs[x]) - 128;
        const int r = Clamp8((l + m.rv * e) >> 14);
        const int g = Clamp8((l - m.gu * d - m.gv * e) >> 14);
        const int b = Clamp8((l + m.bu * d) >> 14);
        out[x] = 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }
}

// Bilinear positions of an enlargement of n samples to m, centred as
// libswscale places them: for each output sample the first source sample and
// the weight (of 256) of the one after it, which always lies inside.
void Positions(int n, int m, std::vector<int>& first, std::vector<uint16_t>& weight)
{
    first.resize(size_t(m));
    weight.resize(size_t(m));
    for (int x = 0; x < m; ++x) {
        // (x + 1/2) * n / m - 1/2, in 256ths of a source sample.
        const int64_t at = (int64_t(2 * x + 1) * n * 256 + m) / (2 * int64_t(m)) - 128;
        int i = at < 0 ? 0 : int(at >> 8);
        int w = at < 0 ? 0 : int(at & 255);
        if (i >= n - 1) {
            i = n - 2;
            w = 256;
        }
        first[size_t(x)] = i;
        weight[size_t(x)] = uint16_t(w);
    }
}

// Samples 8.8 of a source row widened to m: s[i] * (256 - w) + s[i + 1] * w.
void WidenRowPlain(const uint8_t* src, const int* first, const uint32_t* pairs, int from, int m, uint16_t* out)
{
    for (int x = from; x < m; ++x) {
        const uint8_t* s = src + first[x];
        out[x] = uint16_t(s[0] * (pairs[x] & 0xffff) + s[1] * (pairs[x] >> 16));
    }
}

// Two widened rows mixed into 8-bit samples: a by wa, b by 32768 - wa (of 32768).
void MixRowsPlain(const uint16_t* a, const uint16_t* b, unsigned wa, int from, int m, uint8_t* out)
{
    const unsigned wb = 32768 - wa;
    for (int x = from; x < m; ++x)
        out[x] = uint8_t(((a[x] * wa >> 16) + (b[x] * wb >> 16) + 64) >> 7);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define ENLARGE_AVX2 1
// The same sums, eight or thirty-two samples at a time. Eight samples
// widened come from at most sixteen bytes of the row in a row, picked by
// masks: pairs of offsets from the first.
__attribute__((target("avx2"))) void WidenRowAvx2(const uint8_t* src, int n, const int* first, const uint32_t* pairs,
                                                  const uint8_t* masks, int m, uint16_t* out)
{
    // out and pairs have room for whole eights; the last bytes of the row
    // are read from a copy.
    alignas(16) uint8_t end[32] = {};
    for (int x = 0; x < m; x += 8) {
        const uint8_t* from = src + first[x];
        if (first[x] + 16 > n) {
            memcpy(end, from, size_t(n - first[x]));
            from = end;
        }
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i both = _mm_shuffle_epi8(bytes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(masks + 2 * x)));
        const __m256i sums = _mm256_madd_epi16(_mm256_cvtepu8_epi16(both),
                                               _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pairs + x)));
        const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), packed);
    }
}

__attribute__((target("avx2"))) void MixRowsAvx2(const uint16_t* a, const uint16_t* b, unsigned wa, int m, uint8_t* out)
{
    const __m256i va = _mm256_set1_epi16(int16_t(uint16_t(wa))), vb = _mm256_set1_epi16(int16_t(32768 - wa));
    const __m256i half = _mm256_set1_epi16(64);
    // a, b and out have room for whole thirty-twos.
    for (int x = 0; x < m; x += 32) {
        __m256i mixed[2];
        for (int k = 0; k < 2; ++k) {
            const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x + 16 * k));
            const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x + 16 * k));
            const __m256i sum =
                _mm256_add_epi16(_mm256_add_epi16(_mm256_mulhi_epu16(p, va), _mm256_mulhi_epu16(q, vb)), half);
            mixed[k] = _mm256_srli_epi16(sum, 7);
        }
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(mixed[0], mixed[1]), 0xd8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), bytes);
    }
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

void WidenRow(const uint8_t* src, int n, const int* first, const uint32_t* pairs, const uint8_t* masks, int m,
              uint16_t* out)
{
#ifdef ENLARGE_AVX2
    if (HasAvx2())
        return WidenRowAvx2(src, n, first, pairs, masks, m, out);
#endif
    (void)n;
    (void)masks;
    WidenRowPlain(src, first, pairs, 0, m, out);
}

void MixRows(const uint16_t* a, const uint16_t* b, unsigned wa, int m, uint8_t* out)
{
#ifdef ENLARGE_AVX2
    if (HasAvx2())
        return MixRowsAvx2(a, b, wa, m, out);
#endif
    MixRowsPlain(a, b, wa, 0, m, out);
}

// BT.601 for 16-bit lanes: products rounded to 15 bits (the blue one of
// half the weight, doubled), sums in 64ths.
int Mulhrs(int a, int b)
{
    return (a * b + 16384) >> 15;
}

int Saturate16(int v)
{
    return std::min(std::max(v, -32768), 32767);
}

// Row of Y samples and colour samples each for two pixels across to
// Format_RGB32 pixels, from pixel from (even) on.
void ConvertPairsPlain(const uint8_t* ys, const uint8_t* us, const uint8_t* vs, int from, int width, const Matrix& m,
                       uint32_t* out)
{
    for (int x = from; x < width; ++x) {
        const int l = Mulhrs((int(ys[x]) - m.offset) * 128, m.y);
        const int d = (int(us[x / 2]) - 128) * 128, e = (int(vs[x / 2]) - 128) * 128;
        const int r = Clamp8(Saturate16(Saturate16(l + Mulhrs(e, m.rv)) + 32) >> 6);
        const int g = Clamp8(Saturate16(Saturate16(l - Mulhrs(d, m.gu) - Mulhrs(e, m.gv)) + 32) >> 6);
        const int b = Clamp8(Saturate16(Saturate16(l + 2 * Mulhrs(d, m.bu / 2)) + 32) >> 6);
        out[x] = 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }
}

#ifdef ENLARGE_AVX2
__attribute__((target("avx2"))) void ConvertPairsAvx2(const uint8_t* ys, const uint8_t* us, const uint8_t* vs,
                                                      int width, const Matrix& m, uint32_t* out)
{
    const __m256i offset = _mm256_set1_epi16(int16_t(m.offset)), middle = _mm256_set1_epi16(128);
    const __m256i ym = _mm256_set1_epi16(int16_t(m.y)), rv = _mm256_set1_epi16(int16_t(m.rv));
    const __m256i gu = _mm256_set1_epi16(int16_t(m.gu)), gv = _mm256_set1_epi16(int16_t(m.gv));
    const __m256i bu = _mm256_set1_epi16(int16_t(m.bu / 2)), half = _mm256_set1_epi16(32);
    const __m256i opaque = _mm256_set1_epi16(255);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m256i y = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ys + x)));
        const __m128i u8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(us + x / 2));
        const __m128i v8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(vs + x / 2));
        const __m256i u = _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(u8, u8));
        const __m256i v = _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(v8, v8));
        const __m256i l = _mm256_mulhrs_epi16(_mm256_slli_epi16(_mm256_sub_epi16(y, offset), 7), ym);
        const __m256i d = _mm256_slli_epi16(_mm256_sub_epi16(u, middle), 7);
        const __m256i e = _mm256_slli_epi16(_mm256_sub_epi16(v, middle), 7);
        const __m256i r =
            _mm256_srai_epi16(_mm256_adds_epi16(_mm256_adds_epi16(l, _mm256_mulhrs_epi16(e, rv)), half), 6);
        const __m256i g = _mm256_srai_epi16(
            _mm256_adds_epi16(_mm256_adds_epi16(_mm256_sub_epi16(l, _mm256_mulhrs_epi16(d, gu)),
                                                _mm256_sub_epi16(_mm256_setzero_si256(), _mm256_mulhrs_epi16(e, gv))),
                              half),
            6);
        const __m256i bt = _mm256_mulhrs_epi16(d, bu);
        const __m256i b = _mm256_srai_epi16(_mm256_adds_epi16(_mm256_adds_epi16(l, _mm256_add_epi16(bt, bt)), half), 6);
        const __m256i br = _mm256_packus_epi16(b, r), ga = _mm256_packus_epi16(g, opaque);
        const __m256i bg = _mm256_unpacklo_epi8(br, ga), ra = _mm256_unpackhi_epi8(br, ga);
        const __m256i first = _mm256_unpacklo_epi16(bg, ra), second = _mm256_unpackhi_epi16(bg, ra);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_permute2x128_si256(first, second, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x + 8), _mm256_permute2x128_si256(first, second, 0x31));
    }
    if (x < width) {
        // The samples have room for a whole sixteen, the image's row not.
        uint32_t last[16];
        ConvertPairsAvx2(ys + x, us + x / 2, vs + x / 2, 16, m, last);
        memcpy(out + x, last, size_t(width - x) * 4);
    }
}
#endif

void ConvertPairs(const uint8_t* ys, const uint8_t* us, const uint8_t* vs, int width, const Matrix& m, uint32_t* out)
{
#ifdef ENLARGE_AVX2
    if (HasAvx2())
        return ConvertPairsAvx2(ys, us, vs, width, m, out);
#endif
    ConvertPairsPlain(ys, us, vs, 0, width, m, out);
}

#ifdef FUSED_AVX2

// Sums of 8 groups of H neighbouring bytes over rows lines of stride, one
// 32-bit sum a group, in order.
template <int H>
__attribute__((target("avx2"))) inline __m256i GroupSums(const uint8_t* p, ptrdiff_t stride, int rows)
{
    if (H == 1) {
        __m256i sum = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
        for (int k = 1; k < rows; ++k)
            sum = _mm256_add_epi32(
                sum, _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + k * stride))));
        return sum;
    }
    // Column sums in 16 bits (at most 255 * 4 * 16), then neighbours paired.
    __m256i columns;
    if (H == 2) {
        columns = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        for (int k = 1; k < rows; ++k)
            columns = _mm256_add_epi16(
                columns, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k * stride))));
    } else {
        const __m256i ones = _mm256_set1_epi8(1);
        columns = _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), ones);
        for (int k = 1; k < rows; ++k)
            columns = _mm256_add_epi16(
                columns,
                _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + k * stride)), ones));
    }
    return _mm256_madd_epi16(columns, _mm256_set1_epi16(1));
}

// (sum * inv + 32768) >> 16 a lane, as ReduceRow rounds a block's sum.
__attribute__((target("avx2"))) inline __m256i Average(__m256i sum, __m256i inv, __m256i half)
{
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(sum, inv), half), 16);
}

// A row of blocks of fx = 2 * HC by fy (even) averaged and converted to
// RGB32, 8 pixels at a time: the same arithmetic as ReduceRow and
// ConvertRow, without going through memory between them. Returns the pixels
// done; the rest of the row (under 8) is left to the caller.
template <int HC>
__attribute__((target("avx2"))) int FusedRow(const AVFrame* picture, int line, int fy, const Matrix& m, uint32_t* out,
                                             int width)
{
    const int fx = 2 * HC;
    const ptrdiff_t ys = picture->linesize[0], cs = picture->linesize[1], vs = picture->linesize[2];
    const uint8_t* y0 = picture->data[0] + ptrdiff_t(line) * ys;
    const uint8_t* u0 = picture->data[1] + ptrdiff_t(line / 2) * cs;
    const uint8_t* v0 = picture->data[2] + ptrdiff_t(line / 2) * vs;
    const __m256i invY = _mm256_set1_epi32(int(Inverse(fx, fy)));
    const __m256i invC = _mm256_set1_epi32(int(Inverse(HC, fy / 2)));
    const __m256i half = _mm256_set1_epi32(32768);
    const __m256i offset = _mm256_set1_epi32(m.offset), c128 = _mm256_set1_epi32(128);
    const __m256i my = _mm256_set1_epi32(m.y), round = _mm256_set1_epi32(8192);
    const __m256i rv = _mm256_set1_epi32(m.rv), gu = _mm256_set1_epi32(m.gu), gv = _mm256_set1_epi32(m.gv),
                  bu = _mm256_set1_epi32(m.bu);
    const __m256i alpha = _mm256_set1_epi32(255);
    // Per 128-bit lane: r0..r3 g0..g3 b0..b3 a0..a3 to b g r a a pixel.
    const __m256i order = _mm256_setr_epi8(8, 4, 0, 12, 9, 5, 1, 13, 10, 6, 2, 14, 11, 7, 3, 15, 8, 4, 0, 12, 9, 5, 1,
                                           13, 10, 6, 2, 14, 11, 7, 3, 15);
    // The next row of blocks is fetched while this one is worked on.
    const bool ahead = line + fy < picture->height;
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        if (ahead && x % 16 == 0) {
            for (int k = 0; k < fy; ++k)
                _mm_prefetch(reinterpret_cast<const char*>(y0 + (fy + k) * ys + x * fx), _MM_HINT_T0);
            for (int k = 0; k < fy / 2; ++k) {
                _mm_prefetch(reinterpret_cast<const char*>(u0 + (fy / 2 + k) * cs + x * HC), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(v0 + (fy / 2 + k) * vs + x * HC), _MM_HINT_T0);
            }
        }
        const __m256i yv = Average(GroupSums<2 * HC>(y0 + x * fx, ys, fy), invY, half);
        const __m256i d = _mm256_sub_epi32(Average(GroupSums<HC>(u0 + x * HC, cs, fy / 2), invC, half), c128);
        const __m256i e = _mm256_sub_epi32(Average(GroupSums<HC>(v0 + x * HC, vs, fy / 2), invC, half), c128);
        const __m256i l = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(yv, offset), my), round);
        const __m256i r = _mm256_srai_epi32(_mm256_add_epi32(l, _mm256_mullo_epi32(rv, e)), 14);
        const __m256i g = _mm256_srai_epi32(
            _mm256_sub_epi32(_mm256_sub_epi32(l, _mm256_mullo_epi32(gu, d)), _mm256_mullo_epi32(gv, e)), 14);
        const __m256i b = _mm256_srai_epi32(_mm256_add_epi32(l, _mm256_mullo_epi32(bu, d)), 14);
        // Saturating packs clamp to 0..255.
        const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(r, g), _mm256_packus_epi32(b, alpha));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_shuffle_epi8(bytes, order));
    }
    return x;
}
#endif

bool Reducible(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

// The image's memory stays the image's: the frame only borrows it.
void Borrowed(void*, uint8_t*) {}

SwsContext* MakeContext(int width, int height, int format, const QSize& size)
{
    if (!sws_isSupportedInput(AVPixelFormat(format)))
        return nullptr;
    SwsContext* sws = sws_alloc_context();
    if (!sws)
        return nullptr;
    const struct {
        const char* name;
        int64_t value;
    } options[] = {{"srcw", width},
                   {"srch", height},
                   {"src_format", format},
                   {"dstw", size.width()},
                   {"dsth", size.height()},
                   {"dst_format", AV_PIX_FMT_BGRA},
                   {"sws_flags", SWS_BILINEAR}};
    bool set = true;
    for (const auto& o : options)
        set = set && av_opt_set_int(sws, o.name, o.value, 0) >= 0;
    if (!set || sws_init_context(sws, nullptr, nullptr) < 0) {
        sws_freeContext(sws);
        return nullptr;
    }
    return sws;
}

// One picture's bands, shared by the caller and its helpers. A helper that
// starts after every band was taken touches nothing but this: the caller
// does not wait for it, so a helper the system runs late costs no time.
struct BandJob {
    AVFrame* target;
    const AVFrame* picture;
    std::vector<SwsContext*> contexts; // one a thread, the caller's first
    int bands, perBand;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable idle;
    int working = 0; // threads that took a band and have not let go of their context
};

// Bands of target from the whole of picture, taken in turn until none is
// left; the first is taken before the context is touched.
void ScaleBands(SwsContext* sws, BandJob& job)
{
    {
        std::lock_guard<std::mutex> lock(job.mutex);
        ++job.working;
    }
    int band = job.next++;
    if (band < job.bands) {
        bool done = sws_frame_start(sws, job.target, job.picture) >= 0;
        done = done && sws_send_slice(sws, 0, unsigned(job.picture->height)) >= 0;
        for (; done && band < job.bands; band = job.next++) {
            const int first = band * job.perBand;
            done = sws_receive_slice(sws, unsigned(first),
                                     unsigned(std::min(job.perBand, job.target->height - first))) >= 0;
        }
        sws_frame_end(sws);
        if (!done)
            job.failed = true;
    }
    std::lock_guard<std::mutex> lock(job.mutex);
    if (--job.working == 0)
        job.idle.notify_all();
}

// Starts the helpers; none once every band is taken.
void StartHelpers(const std::shared_ptr<BandJob>& job)
{
    for (size_t i = 1; i < job->contexts.size() && int(i) < job->bands && job->next < job->bands; ++i) {
        try {
            SwsContext* sws = job->contexts[i];
            std::thread([job, sws] { ScaleBands(sws, *job); }).detach();
        } catch (const std::system_error&) {
            break; // no thread to spare: the others take its bands
        }
    }
}

} // namespace

PictureScaler::PictureScaler(int threads) : m_sws(size_t(threads < 1 ? 1 : threads), nullptr) {}

PictureScaler::~PictureScaler()
{
    release();
    av_frame_free(&m_target);
    av_frame_free(&m_reduced);
    av_free(m_band);
}

QSize PictureScaler::BlockOf(const QSize& picture, const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QSize(1, 1);
    return QSize(std::clamp(picture.width() / size.width(), 1, kMaxBlock),
                 std::clamp(picture.height() / size.height(), 1, kMaxBlock));
}

bool PictureScaler::Reduces(const AVFrame* picture, const QSize& size)
{
    return BlockOf(QSize(picture->width, picture->height), size) != QSize(1, 1) && Reducible(picture->format) &&
           picture->data[1] && picture->data[2];
}

const AVFrame* PictureScaler::reduced(const AVFrame* picture, const QSize& size)
{
    if (!Reduces(picture, size))
        return picture;
    const QSize block = BlockOf(QSize(picture->width, picture->height), size);
    const int fx = block.width(), fy = block.height();
    const int width = (picture->width + fx - 1) / fx, height = (picture->height + fy - 1) / fy;
    if (!m_reduced || m_reduced->width != width || m_reduced->height != height ||
        m_reduced->format != picture->format) {
        if (!m_reduced && !(m_reduced = av_frame_alloc()))
            return nullptr;
        av_frame_unref(m_reduced);
        m_reduced->width = width;
        m_reduced->height = height;
        m_reduced->format = picture->format;
        if (av_frame_get_buffer(m_reduced, 0) < 0) {
            av_frame_unref(m_reduced);
            return nullptr;
        }
    }
    m_reduced->color_range = picture->color_range;
    m_reduced->colorspace = picture->colorspace;
    const size_t sums = 2 * size_t(picture->width + fx) + 64;
    if (m_sums.size() < sums)
        m_sums.resize(sums);
    ReducePlane(picture->data[0], picture->linesize[0], picture->width, picture->height, m_reduced->data[0],
                m_reduced->linesize[0], fx, fy, m_sums.data());
    // The colour planes' blocks cover the same pixels as the reduced picture's.
    const int chromaWidth = (picture->width + 1) / 2, chromaHeight = (picture->height + 1) / 2;
    for (int p = 1; p <= 2; ++p)
        ReducePlane(picture->data[p], picture->linesize[p], chromaWidth, chromaHeight, m_reduced->data[p],
                    m_reduced->linesize[p], fx, fy, m_sums.data());
    return m_reduced;
}

bool PictureScaler::scaleReducedInBands(const AVFrame* picture, const QSize& size, uchar* bits, int stride)
{
    const QSize block = BlockOf(QSize(picture->width, picture->height), size);
    const int fx = block.width(), fy = block.height();
    const int width = (picture->width + fx - 1) / fx, height = (picture->height + fy - 1) / fy;
    const int chromaWidth = (picture->width + 1) / 2, chromaHeight = (picture->height + 1) / 2;
    const int reducedChromaWidth = (chromaWidth + fx - 1) / fx, reducedChromaHeight = (chromaHeight + fy - 1) / fy;
    const int lumaStride = BandStride(width), chromaStride = BandStride(reducedChromaWidth);
    const int chromaRows = kReducedBandRows / 2;
    const size_t lumaBytes = size_t(lumaStride) * kReducedBandRows, chromaBytes = size_t(chromaStride) * chromaRows;
    if (m_bandBytes < lumaBytes + 2 * chromaBytes) {
        av_free(m_band);
        m_bandBytes = 0;
        if (!(m_band = static_cast<uint8_t*>(av_malloc(lumaBytes + 2 * chromaBytes))))
            return false;
        m_bandBytes = lumaBytes + 2 * chromaBytes;
    }
    if (!prepare(width, height, picture->format, size))
        return false;
    const size_t sums = 2 * size_t(picture->width + fx) + 64;
    if (m_sums.size() < sums)
        m_sums.resize(sums);
    uint8_t* planes[3] = {m_band, m_band + lumaBytes, m_band + lumaBytes + chromaBytes};
    const int strides[3] = {lumaStride, chromaStride, chromaStride};
    uint8_t* dst[1] = {bits};
    const int dstStride[1] = {stride};
    int out = 0;
    for (int first = 0; first < height; first += kReducedBandRows) {
        const int last = std::min(first + kReducedBandRows, height);
        ReducePlaneRows(picture->data[0], picture->linesize[0], picture->width, picture->height, planes[0], strides[0],
                        fx, fy, m_sums.data(), first, last);
        const int chromaFirst = first / 2, chromaLast = std::min((last + 1) / 2, reducedChromaHeight);
        for (int p = 1; p <= 2; ++p)
            ReducePlaneRows(picture->data[p], picture->linesize[p], chromaWidth, chromaHeight, planes[p], strides[p],
                            fx, fy, m_sums.data(), chromaFirst, chromaLast);
        const int n = sws_scale(m_sws[0], planes, strides, first, last - first, dst, dstStride);
        if (n < 0)
            return false;
        out += n;
    }
    return out > 0;
}

bool PictureScaler::Averaged(const AVFrame* picture, const QSize& size)
{
    const QSize block = BlockOf(QSize(picture->width, picture->height), size);
    return Reducible(picture->format) && picture->data[1] && picture->data[2] && block.width() % 2 == 0 &&
           block.height() % 2 == 0 && picture->width == block.width() * size.width() &&
           picture->height == block.height() * size.height();
}

bool PictureScaler::Enlarged(const AVFrame* picture, const QSize& size)
{
    return Reducible(picture->format) && picture->data[1] && picture->data[2] && picture->width >= 4 &&
           picture->height >= 4 && size.width() >= picture->width && size.height() >= picture->height &&
           size != QSize(picture->width, picture->height);
}

// Where an enlargement takes its samples: across for each plane, down for
// luma and colour rows.
struct EnlargePlan {
    QSize from, to;
    int widths[3] = {};  // samples of a source row of each plane
    int widened[3] = {}; // samples of a widened row of each plane
    std::vector<int> first[3];
    std::vector<uint32_t> pairs[3];
    std::vector<uint8_t> masks[3];
    std::vector<int> rows[2]; // luma, colour
    std::vector<uint16_t> mix[2];
};

namespace {

// For each eight samples widened, the offsets of the sample and the next
// from the first eight's first (under 16: enlarging, they go up by one at most).
std::vector<uint8_t> Masks(const std::vector<int>& first)
{
    std::vector<uint8_t> masks(first.size() * 2 + 16);
    for (size_t x = 0; x < first.size(); x += 8)
        for (size_t k = 0; k < 8 && x + k < first.size(); ++k) {
            masks[2 * (x + k)] = uint8_t(first[x + k] - first[x]);
            masks[2 * (x + k) + 1] = uint8_t(first[x + k] - first[x] + 1);
        }
    return masks;
}

// Weights of 256 as pairs (256 - w) | w << 16.
std::vector<uint32_t> Pairs(const std::vector<uint16_t>& weight)
{
    std::vector<uint32_t> pairs(weight.size() + 8);
    for (size_t x = 0; x < weight.size(); ++x)
        pairs[x] = uint32_t(256 - weight[x]) | uint32_t(weight[x]) << 16;
    return pairs;
}

void MakePlan(const AVFrame* picture, const QSize& size, EnlargePlan& plan)
{
    const int chromaWidth = (picture->width + 1) / 2, chromaHeight = (picture->height + 1) / 2;
    // As libswscale draws RGB: one colour sample for each two pixels across.
    const int chromaOut = (size.width() + 1) / 2;
    plan.widths[0] = picture->width;
    plan.widths[1] = plan.widths[2] = chromaWidth;
    plan.widened[0] = size.width();
    plan.widened[1] = plan.widened[2] = chromaOut;
    std::vector<uint16_t> weight;
    for (int p = 0; p < 3; ++p) {
        Positions(plan.widths[p], plan.widened[p], plan.first[p], weight);
        plan.pairs[p] = Pairs(weight);
        plan.masks[p] = Masks(plan.first[p]);
    }
    Positions(picture->height, size.height(), plan.rows[0], plan.mix[0]);
    Positions(chromaHeight, size.height(), plan.rows[1], plan.mix[1]);
    plan.from = QSize(picture->width, picture->height);
    plan.to = size;
}

// The two source rows of a plane widened last, kept while the image rows
// still mix them.
struct Widened {
    std::vector<uint16_t> lines[2];
    int rows[2] = {-1, -1};
    const uint16_t* row(const EnlargePlan& plan, const AVFrame* picture, int p, int index)
    {
        for (int k = 0; k < 2; ++k)
            if (rows[k] == index)
                return lines[k].data();
        const int k = rows[0] < rows[1] ? 0 : 1;
        // Room for the vector loops' whole blocks.
        lines[k].resize(size_t(plan.widened[p] + 32));
        WidenRow(picture->data[p] + ptrdiff_t(index) * picture->linesize[p], plan.widths[p], plan.first[p].data(),
                 plan.pairs[p].data(), plan.masks[p].data(), plan.widened[p], lines[k].data());
        rows[k] = index;
        return lines[k].data();
    }
};

// A thread's rows of an enlargement: the widened rows it keeps and its
// samples of one image row, with room for the vector loops' whole blocks.
struct EnlargeRows {
    static constexpr int kRoom = 32;
    Widened planes[3];
    std::vector<uint8_t> samples;

    // Image rows [from, to).
    void convert(const EnlargePlan& plan, const AVFrame* picture, uchar* bits, ptrdiff_t stride, int from, int to)
    {
        const int width = plan.widened[0], chromaOut = plan.widened[1];
        samples.resize(size_t(width + chromaOut * 2 + 3 * kRoom));
        uint8_t *ys = samples.data(), *us = ys + width + kRoom, *vs = us + chromaOut + kRoom;
        uint8_t* out[3] = {ys, us, vs};
        for (Widened& w : planes)
            w.rows[0] = w.rows[1] = -1;
        const Matrix& matrix = picture->format == AV_PIX_FMT_YUVJ420P ? kFull : kLimited;
        for (int y = from; y < to; ++y) {
            for (int p = 0; p < 3; ++p) {
                const int down = p == 0 ? 0 : 1;
                const int row = plan.rows[down][size_t(y)];
                const uint16_t* a = planes[p].row(plan, picture, p, row);
                const uint16_t* b = planes[p].row(plan, picture, p, row + 1);
                MixRows(a, b, (256u - plan.mix[down][size_t(y)]) << 7, plan.widened[p], out[p]);
            }
            ConvertPairs(ys, us, vs, width, matrix, reinterpret_cast<uint32_t*>(bits + ptrdiff_t(y) * stride));
        }
    }
};

// Threads that take bands of enlargements, made once and kept: one made for
// a picture would first fault in its stack and memory, and the application's
// pool wakes its threads one call at a time.
class BandHelpers {
public:
    static BandHelpers& Shared()
    {
        // Never destroyed: scalers may outlive static destruction's order.
        static BandHelpers* helpers = new BandHelpers;
        return *helpers;
    }
    // Runs task on count helpers, as they come.
    void run(const std::function<void()>& task, int count)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        while (int(m_threads.size()) < std::min(count, kMaxHelpers)) {
            try {
                m_threads.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                break; // no thread to spare: the others take its bands
            }
        }
        for (int i = 0; i < count && i < int(m_threads.size()); ++i)
            m_tasks.push_back(task);
        m_ready.notify_all();
    }

private:
    static constexpr int kMaxHelpers = 8;
    void work()
    {
        pthread_setname_np(pthread_self(), "lumoBands");
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_ready.wait(lock, [&] { return !m_tasks.empty(); });
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
        }
    }
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_tasks;
    std::vector<std::thread> m_threads;
};

// One enlargement's bands, shared by the caller and its helpers. A helper
// that comes after every band was taken touches nothing but this.
struct EnlargeJob {
    const EnlargePlan* plan;
    const AVFrame* picture;
    uchar* bits;
    ptrdiff_t stride;
    int bands, perBand, height;
    std::atomic<int> next{0};
    std::atomic<int> done{0}; // bands written
    std::mutex mutex;
    std::condition_variable finished;
};

void EnlargeBands(EnlargeJob& job)
{
    int band = job.next++;
    if (band >= job.bands)
        return;
    EnlargeRows rows;
    for (; band < job.bands; band = job.next++) {
        const int from = band * job.perBand;
        rows.convert(*job.plan, job.picture, job.bits, job.stride, from, std::min(job.height, from + job.perBand));
        if (job.done.fetch_add(1, std::memory_order_acq_rel) + 1 == job.bands) {
            std::lock_guard<std::mutex> lock(job.mutex);
            job.finished.notify_all();
        }
    }
}

} // namespace

void PictureScaler::convertEnlarged(const AVFrame* picture, QImage& image)
{
    if (!m_enlarge)
        m_enlarge.reset(new EnlargePlan);
    if (m_enlarge->from != QSize(picture->width, picture->height) || m_enlarge->to != image.size())
        MakePlan(picture, image.size(), *m_enlarge);
    const int threads = int(m_sws.size()), height = image.height();
    if (threads == 1 || image.width() * height < kBandedEnlargedPixels) {
        EnlargeRows rows;
        rows.convert(*m_enlarge, picture, image.bits(), image.bytesPerLine(), 0, height);
        return;
    }
    auto job = std::make_shared<EnlargeJob>();
    job->plan = m_enlarge.get();
    job->picture = picture;
    job->bits = image.bits();
    job->stride = image.bytesPerLine();
    job->height = height;
    job->perBand = (height + threads * kEnlargedBandsPerThread - 1) / (threads * kEnlargedBandsPerThread);
    job->bands = (height + job->perBand - 1) / job->perBand;
    BandHelpers::Shared().run([job] { EnlargeBands(*job); }, std::min(threads, job->bands) - 1);
    EnlargeBands(*job);
    // Every band is taken: the last ones, a band's time at most, are waited
    // for awake, unless a helper was put off.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
    while (job->done.load(std::memory_order_acquire) < job->bands && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    std::unique_lock<std::mutex> lock(job->mutex);
    job->finished.wait(lock, [&] { return job->done.load(std::memory_order_acquire) == job->bands; });
}

bool PictureScaler::scaleRows(const AVFrame* picture, QImage& image, int from, int to)
{
    if (!picture || picture->width <= 0 || picture->height <= 0 || !picture->data[0] || image.isNull() ||
        image.format() != QImage::Format_RGB32 || !Averaged(picture, image.size()) || from < 0 || to > image.height() ||
        from > to)
        return false;
    convertAveraged(picture, image, from, to);
    return true;
}

int PictureScaler::RowsFromLines(const AVFrame* picture, const QSize& size, int lines)
{
    if (lines >= picture->height)
        return size.height();
    const int fy = BlockOf(QSize(picture->width, picture->height), size).height();
    return std::min(size.height(), std::max(lines, 0) / fy);
}

void PictureScaler::convertAveraged(const AVFrame* picture, QImage& image, int from, int to)
{
    const QSize block = BlockOf(QSize(picture->width, picture->height), image.size());
    const int fx = block.width(), fy = block.height(), width = image.width();
    const int chromaWidth = (picture->width + 1) / 2, chromaHeight = (picture->height + 1) / 2;
    const size_t sums = 2 * size_t(picture->width + fx) + 64;
    if (m_sums.size() < sums)
        m_sums.resize(sums);
    if (m_rows.size() < size_t(width) * 3)
        m_rows.resize(size_t(width) * 3);
    uint8_t *ys = m_rows.data(), *us = ys + width, *vs = us + width;
    const Matrix& matrix = picture->format == AV_PIX_FMT_YUVJ420P ? kFull : kLimited;
#ifdef FUSED_AVX2
    // Blocks 2 or 4 wide: averaged and converted in registers.
    const bool fused = HasAvx2() && (fx == 2 || fx == 4) && fy <= kMaxBlock;
#else
    const bool fused = false;
#endif
    for (int y = from; y < to; ++y) {
        uint32_t* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        int done = 0;
#ifdef FUSED_AVX2
        if (fused)
            done = fx == 2 ? FusedRow<1>(picture, y * fy, fy, matrix, out, width)
                           : FusedRow<2>(picture, y * fy, fy, matrix, out, width);
#endif
        if (done == width)
            continue;
        // The rest of the row, from column done on.
        const int rest = width - done, cx = done * fx / 2;
        ReduceRow(picture->data[0] + done * fx, picture->linesize[0], picture->width - done * fx, picture->height,
                  y * fy, fx, fy, m_sums.data(), ys, rest);
        // A block of the picture covers half as many colour samples each way.
        ReduceRow(picture->data[1] + cx, picture->linesize[1], chromaWidth - cx, chromaHeight, y * fy / 2, fx / 2,
                  fy / 2, m_sums.data(), us, rest);
        ReduceRow(picture->data[2] + cx, picture->linesize[2], chromaWidth - cx, chromaHeight, y * fy / 2, fx / 2,
                  fy / 2, m_sums.data(), vs, rest);
        ConvertRow(ys, us, vs, rest, matrix, out + done);
    }
}

void PictureScaler::release()
{
    for (SwsContext*& sws : m_sws) {
        sws_freeContext(sws);
        sws = nullptr;
    }
    m_format = -1;
}

bool PictureScaler::prepare(int width, int height, int format, const QSize& size)
{
    if (m_format == format && m_width == width && m_height == height && m_to == size)
        return true;
    release();
    for (SwsContext*& sws : m_sws)
        if (!(sws = MakeContext(width, height, format, size))) {
            release();
            return false;
        }
    m_width = width;
    m_height = height;
    m_format = format;
    m_to = size;
    return true;
}

bool PictureScaler::scale(const AVFrame* original, QImage& image)
{
    if (!original || original->width <= 0 || original->height <= 0 || !original->data[0] || image.isNull() ||
        image.format() != QImage::Format_RGB32)
        return false;
    if (Averaged(original, image.size())) {
        image.detach();
        if (image.isNull())
            return false;
        convertAveraged(original, image, 0, image.height());
        return true;
    }
    if (Enlarged(original, image.size())) {
        image.detach();
        if (image.isNull())
            return false;
        convertEnlarged(original, image);
        return true;
    }
    const bool oneThread = m_sws.size() == 1 || image.width() * image.height() < kBandedPixels;
    const bool inBands = oneThread && Reduces(original, image.size());
    const AVFrame* picture = inBands ? original : reduced(original, image.size());
    if (!picture || (!inBands && !prepare(picture->width, picture->height, picture->format, image.size())))
        return false;
    if (image.bytesPerLine() < PicturePool::RowBytes(image.width())) {
        // No room for the converter's writes past the rows: a picture with it.
        QImage roomy = PicturePool::Take(image.size());
        if (roomy.isNull())
            return false;
        image = roomy;
    }
    uchar* bits = image.bits();
    if (inBands)
        return scaleReducedInBands(picture, image.size(), bits, int(image.bytesPerLine()));
    if (oneThread) {
        uint8_t* dst[1] = {bits};
        int dstStride[1] = {int(image.bytesPerLine())};
        return sws_scale(m_sws[0], picture->data, picture->linesize, 0, picture->height, dst, dstStride) > 0;
    }
    if (!m_target && !(m_target = av_frame_alloc()))
        return false;
    m_target->buf[0] = av_buffer_create(bits, size_t(image.sizeInBytes()), &Borrowed, nullptr, 0);
    if (!m_target->buf[0])
        return false;
    m_target->data[0] = bits;
    m_target->linesize[0] = int(image.bytesPerLine());
    m_target->width = image.width();
    m_target->height = image.height();
    m_target->format = AV_PIX_FMT_BGRA;

    const int lines = image.height();
    const int grain = std::max(kBandGrain, int(sws_receive_slice_alignment(m_sws[0])));
    const int wanted = int(m_sws.size()) * kBandsPerThread;
    auto job = std::make_shared<BandJob>();
    job->target = m_target;
    job->picture = picture;
    job->perBand = ((lines + wanted - 1) / wanted + grain - 1) / grain * grain;
    job->bands = (lines + job->perBand - 1) / job->perBand;
    job->contexts = m_sws;
    StartHelpers(job);
    ScaleBands(m_sws[0], *job);
    {
        // Every band is taken: wait for those still being written.
        std::unique_lock<std::mutex> lock(job->mutex);
        job->idle.wait(lock, [&] { return job->working == 0; });
    }
    av_frame_unref(m_target);
    return !job->failed;
}

} // namespace Lumo
