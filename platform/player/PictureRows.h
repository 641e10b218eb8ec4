#pragma once
// Row kernels of the picture conversions: planes of 4:2:0 pictures averaged
// over blocks of pixels, and rows of Y, U and V samples converted to
// Format_RGB32 pixels as libswscale converts them.
#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace Lumo {

// Blocks wider or taller than this are not averaged further: the converter's
// own filter takes the rest.
const int kMaxBlock = 16;

// The 4:2:0 forms whose planes are averaged.
inline bool Reducible(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

// 1 / (fx * fy) in 16-bit fixed point.
inline uint32_t Inverse(int fx, int fy)
{
    return (uint32_t(1 << 16) + uint32_t(fx * fy) / 2) / uint32_t(fx * fy);
}

// Row out (width pixels) of a plane of width x height averaged over blocks of
// fx x fy: the block row starting at line first. Blocks over the edges
// repeat the last column and row. sums holds two rows of whole blocks.
void ReduceRow(const uint8_t* src, ptrdiff_t stride, int width, int height, int first, int fx, int fy, uint16_t* sums,
               uint8_t* out, int outWidth);

// Rows [from, to) of one plane of width x height averaged over blocks of
// fx x fy into one of ceil(width / fx) x ceil(height / fy), row from written
// at dst.
void ReducePlaneRows(const uint8_t* src, int stride, int width, int height, uint8_t* dst, int dstStride, int fx, int fy,
                     uint16_t* sums, int from, int to);
void ReducePlane(const uint8_t* src, int stride, int width, int height, uint8_t* dst, int dstStride, int fx, int fy,
                 uint16_t* sums);

// Reduced rows a band when a picture is reduced band by band (even, so the
// colour rows of a band are whole).
const int kReducedBandRows = 16;

// Bytes a row of a band's plane takes: whole vectors, as the converter reads them.
inline int BandStride(int width)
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

inline int Clamp8(int v)
{
    return std::min(std::max(v, 0), 255);
}

// One row of Y, U and V samples of the same width to Format_RGB32 pixels.
void ConvertRow(const uint8_t* ys, const uint8_t* us, const uint8_t* vs, int width, const Matrix& m, uint32_t* out);

// One row of Y samples and a colour sample of each plane for each two pixels
// across to width Format_RGB32 pixels, as libswscale's RGB output takes its
// colour. The samples have room for a whole sixteen past width.
void ConvertPairs(const uint8_t* ys, const uint8_t* us, const uint8_t* vs, int width, const Matrix& m, uint32_t* out);

// A row of 8-bit samples filtered across into width samples of 15 bits:
// sample x sums size samples from first[x] on, by weights (of 1 << 14) size
// to a sample, as libswscale's horizontal filter sums them.
void FilterRow(const uint8_t* src, const int* first, const int16_t* weights, int size, int width, uint16_t* out);

#if defined(__x86_64__) && defined(__GNUC__)
// Whether the processor has AVX2, for the loops written for it.
inline bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace Lumo
