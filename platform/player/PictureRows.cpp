#include "player/PictureRows.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ROWS_AVX2 1
#endif

// The loops below also get an AVX2 form where the processor has it, picked
// when the program loads (not under ThreadSanitizer, whose instrumented
// picker would run before its runtime is up).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_VECTORS
#endif

namespace Lumo {

namespace {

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

#ifdef ROWS_AVX2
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

} // namespace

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

WIDE_VECTORS void FilterRow(const uint8_t* src, const int* first, const int16_t* weights, int size, int width,
                            uint16_t* out)
{
    for (int x = 0; x < width; ++x) {
        const uint8_t* s = src + first[x];
        const int16_t* w = weights + x * size;
        int sum = 0;
        for (int k = 0; k < size; ++k)
            sum += s[k] * w[k];
        out[x] = uint16_t(std::min(sum >> 7, 32767));
    }
}

void ConvertPairs(const uint8_t* ys, const uint8_t* us, const uint8_t* vs, int width, const Matrix& m, uint32_t* out)
{
#ifdef ROWS_AVX2
    if (HasAvx2())
        return ConvertPairsAvx2(ys, us, vs, width, m, out);
#endif
    ConvertPairsPlain(ys, us, vs, 0, width, m, out);
}

} // namespace Lumo
