#include "player/PictureRows.h"

// The loops below also get an AVX2 form where the processor has it, picked
// when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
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

} // namespace Lumo
