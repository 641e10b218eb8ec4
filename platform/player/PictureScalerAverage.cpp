// Pictures of whole blocks of an even size each way averaged and converted in one pass.
#include "player/PictureScaler.h"

#include "player/PictureRows.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
}

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

// Rows averaged and converted in registers where the processor has AVX2.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define FUSED_AVX2 1
#endif

namespace Lumo {

namespace {

#ifdef FUSED_AVX2

// Sums of 8 groups of H neighbouring bytes over rows lines of stride (ROWS
// when fixed, unrolled then), one 32-bit sum a group, in order.
template <int H, int ROWS>
__attribute__((target("avx2"))) inline __m256i GroupSums(const uint8_t* p, ptrdiff_t stride, int rows)
{
    const int n = ROWS > 0 ? ROWS : rows;
    if (H == 1) {
        __m256i sum = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
        for (int k = 1; k < n; ++k)
            sum = _mm256_add_epi32(
                sum, _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + k * stride))));
        return sum;
    }
    // Column sums in 16 bits (at most 255 * 4 * 16), then neighbours paired.
    __m256i columns;
    if (H == 2) {
        columns = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        for (int k = 1; k < n; ++k)
            columns = _mm256_add_epi16(
                columns, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k * stride))));
    } else {
        const __m256i ones = _mm256_set1_epi8(1);
        columns = _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), ones);
        for (int k = 1; k < n; ++k)
            columns = _mm256_add_epi16(
                columns,
                _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + k * stride)), ones));
    }
    return _mm256_madd_epi16(columns, _mm256_set1_epi16(1));
}

constexpr int Log2(int n)
{
    return n > 1 ? 1 + Log2(n / 2) : 0;
}

// (sum * inv + 32768) >> 16 a lane, as ReduceRow rounds a block's sum of n
// samples; a shift when n is a fixed power of two, which gives the same.
template <int N>
__attribute__((target("avx2"))) inline __m256i Average(__m256i sum, __m256i inv)
{
    if (N > 0 && (N & (N - 1)) == 0)
        return _mm256_srli_epi32(_mm256_add_epi32(sum, _mm256_set1_epi32(N / 2)), Log2(N));
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(sum, inv), _mm256_set1_epi32(32768)), 16);
}

// Two 16-bit values a 32-bit lane: low's low half, high's low half above it.
__attribute__((target("avx2"))) inline __m256i Pairs(__m256i low, __m256i high)
{
    return _mm256_blend_epi16(low, _mm256_slli_epi32(high, 16), 0xaa);
}

// Whether the matrix's factors fit the 16-bit products of FusedRow and SquareRow.
inline bool PairFactors(const Matrix& m)
{
    return m.bu % 2 == 0 && std::max({m.y, m.rv, m.gu, m.gv, m.bu / 2}) <= 32767;
}

// The planes of a row of blocks starting at picture line line.
struct BlockRow {
    BlockRow(const AVFrame* picture, int line)
        : ys(picture->linesize[0]), cs(picture->linesize[1]), vs(picture->linesize[2]),
          y(picture->data[0] + ptrdiff_t(line) * ys), u(picture->data[1] + ptrdiff_t(line / 2) * cs),
          v(picture->data[2] + ptrdiff_t(line / 2) * vs)
    {
    }
    const ptrdiff_t ys, cs, vs;
    const uint8_t *const y, *const u, *const v;
};

// Each colour's sum of two 16-bit products a 32-bit lane: Y with V for red,
// Y with U for green and for blue (its factor halved, to fit 16 bits), and V
// alone for green's second; and the shuffle that makes a 128-bit lane's
// r0..r3 g0..g3 b0..b3 a0..a3 a b g r a pixel.
struct PairedFactors {
    __m256i red, green, greenV, blue, order;
};

__attribute__((target("avx2"))) inline PairedFactors PairedFactorsOf(const Matrix& m)
{
    return {_mm256_set1_epi32(int(uint32_t(uint16_t(m.y)) | uint32_t(m.rv) << 16)),
            _mm256_set1_epi32(int(uint32_t(uint16_t(m.y)) | uint32_t(uint16_t(-m.gu)) << 16)),
            _mm256_set1_epi32(int(uint32_t(uint16_t(-m.gv)) << 16)),
            _mm256_set1_epi32(int(uint32_t(uint16_t(m.y)) | uint32_t(m.bu / 2) << 16)),
            _mm256_setr_epi8(8, 4, 0, 12, 9, 5, 1, 13, 10, 6, 2, 14, 11, 7, 3, 15, 8, 4, 0, 12, 9, 5, 1, 13, 10, 6, 2,
                             14, 11, 7, 3, 15)};
}

// A row of blocks of fx = 2 * HC by fy (even; FY when fixed) averaged and
// converted to RGB32 from pixel from on, 8 pixels at a time: the same
// arithmetic as ReduceRow and ConvertRow, without going through memory
// between them. Returns the pixels done; the rest of the row (under 8) is
// left to the caller.
template <int HC, int FY>
__attribute__((target("avx2"))) int FusedRow(const AVFrame* picture, int line, int rows, const Matrix& m, uint32_t* out,
                                             int width, int from = 0)
{
    const int fx = 2 * HC, fy = FY > 0 ? FY : rows;
    const BlockRow at(picture, line);
    const __m256i invY = _mm256_set1_epi32(int(Inverse(fx, fy)));
    const __m256i invC = _mm256_set1_epi32(int(Inverse(HC, fy / 2)));
    const __m256i offset = _mm256_set1_epi32(m.offset), c128 = _mm256_set1_epi32(128);
    const __m256i round = _mm256_set1_epi32(8192);
    const PairedFactors f = PairedFactorsOf(m);
    const __m256i alpha = _mm256_set1_epi32(255);
    int x = from;
    for (; x + 8 <= width; x += 8) {
        const __m256i yv = Average<fx * FY>(GroupSums<2 * HC, FY>(at.y + x * fx, at.ys, fy), invY);
        const __m256i d =
            _mm256_sub_epi32(Average<HC * FY / 2>(GroupSums<HC, FY / 2>(at.u + x * HC, at.cs, fy / 2), invC), c128);
        const __m256i e =
            _mm256_sub_epi32(Average<HC * FY / 2>(GroupSums<HC, FY / 2>(at.v + x * HC, at.vs, fy / 2), invC), c128);
        const __m256i luma = _mm256_sub_epi32(yv, offset);
        const __m256i withV = Pairs(luma, e), withU = Pairs(luma, d);
        const __m256i r = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(withV, f.red), round), 14);
        const __m256i g = _mm256_srai_epi32(
            _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(withU, f.green), _mm256_madd_epi16(withV, f.greenV)),
                             round),
            14);
        // U doubled for blue's halved factor.
        const __m256i b = _mm256_srai_epi32(
            _mm256_add_epi32(_mm256_madd_epi16(Pairs(luma, _mm256_add_epi32(d, d)), f.blue), round), 14);
        // Saturating packs clamp to 0..255.
        const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(r, g), _mm256_packus_epi32(b, alpha));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_shuffle_epi8(bytes, f.order));
    }
    return x;
}

// Averages of 16 blocks of 2 x 2 colour samples from q on, in 16-bit lanes
// in the order [0-3, 8-11 | 4-7, 12-15].
__attribute__((target("avx2"))) inline __m256i ColourAverages(const uint8_t* q, ptrdiff_t stride)
{
    const __m256i ones = _mm256_set1_epi8(1);
    const __m256i sum =
        _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(q)), ones),
                         _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + stride)), ones));
    return _mm256_permute4x64_epi64(_mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(2)), 2), 0xd8);
}

// A row of square blocks of 2 * HC averaged and converted to RGB32 as
// FusedRow does, 16 pixels at a time: the block sums stay in 16-bit lanes
// (at most 255 * 16), the colour offsets are folded into the rounding, and
// blue's doubled U is a second product. Returns the pixels done.
template <int HC>
__attribute__((target("avx2"))) int SquareRow(const AVFrame* picture, int line, const Matrix& m, uint32_t* out,
                                              int width)
{
    const int fx = 2 * HC, fy = fx;
    const BlockRow at(picture, line);
    const __m256i ones = _mm256_set1_epi8(1);
    const PairedFactors f = PairedFactorsOf(m);
    // Blue's halved U factor a second time, for U taken once.
    const __m256i blueU = _mm256_set1_epi32(int(uint32_t(m.bu / 2) << 16));
    // 8192 rounds; Y - offset, U - 128 and V - 128 taken out in one sum.
    const __m256i roundR = _mm256_set1_epi32(8192 - m.offset * m.y - 128 * m.rv);
    const __m256i roundG = _mm256_set1_epi32(8192 - m.offset * m.y + 128 * (m.gu + m.gv));
    const __m256i roundB = _mm256_set1_epi32(8192 - m.offset * m.y - 128 * m.bu);
    const __m256i alpha = _mm256_set1_epi32(255);
    // A row of aligned pixels is written past the caches: the image is read
    // again only when painted, some time later, and its old bytes are not
    // fetched for nothing first. Fenced before the row is handed on.
    const bool stream = (reinterpret_cast<uintptr_t>(out) & 31) == 0;
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        // The block averages of pixels 0-3, 8-11 | 4-7, 12-15 of the 16.
        __m256i yv, uv, vv;
        if (HC == 2) {
            const uint8_t* p = at.y + x * 4;
            __m256i low = _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), ones);
            __m256i high = _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)), ones);
            for (int k = 1; k < fy; ++k) {
                const uint8_t* row = p + k * at.ys;
                low = _mm256_add_epi16(
                    low, _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row)), ones));
                high = _mm256_add_epi16(
                    high, _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 32)), ones));
            }
            yv = _mm256_srli_epi16(_mm256_add_epi16(_mm256_hadd_epi16(low, high), _mm256_set1_epi16(8)), 4);
            uv = ColourAverages(at.u + x * 2, at.cs);
            vv = ColourAverages(at.v + x * 2, at.vs);
        } else {
            const uint8_t* p = at.y + x * 2;
            const __m256i sum = _mm256_add_epi16(
                _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), ones),
                _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + at.ys)), ones));
            yv = _mm256_permute4x64_epi64(_mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(2)), 2), 0xd8);
            uv = _mm256_permute4x64_epi64(
                _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at.u + x))), 0xd8);
            vv = _mm256_permute4x64_epi64(
                _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at.v + x))), 0xd8);
        }
        // In that order the low pairs of each lane are pixels 0-7, the high ones 8-15.
        for (int half = 0; half < 2; ++half) {
            const __m256i withV = half ? _mm256_unpackhi_epi16(yv, vv) : _mm256_unpacklo_epi16(yv, vv);
            const __m256i withU = half ? _mm256_unpackhi_epi16(yv, uv) : _mm256_unpacklo_epi16(yv, uv);
            const __m256i r = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(withV, f.red), roundR), 14);
            const __m256i g = _mm256_srai_epi32(
                _mm256_add_epi32(
                    _mm256_add_epi32(_mm256_madd_epi16(withU, f.green), _mm256_madd_epi16(withV, f.greenV)), roundG),
                14);
            const __m256i b = _mm256_srai_epi32(
                _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(withU, f.blue), _mm256_madd_epi16(withU, blueU)),
                                 roundB),
                14);
            const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(r, g), _mm256_packus_epi32(b, alpha));
            if (stream)
                _mm256_stream_si256(reinterpret_cast<__m256i*>(out + x + 8 * half),
                                    _mm256_shuffle_epi8(bytes, f.order));
            else
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x + 8 * half),
                                    _mm256_shuffle_epi8(bytes, f.order));
        }
    }
    if (stream)
        _mm_sfence();
    return x;
}
#endif

} // namespace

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
    const bool fused = HasAvx2() && (fx == 2 || fx == 4) && fy <= kMaxBlock && PairFactors(matrix);
#endif
    for (int y = from; y < to; ++y) {
        uint32_t* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        int done = 0;
#ifdef FUSED_AVX2
        // Square blocks, the usual tiles, 16 pixels at a time, the rest of
        // their row by FusedRow unrolled.
        if (fused && fx == fy)
            done = fx == 2 ? FusedRow<1, 2>(picture, y * fy, fy, matrix, out, width,
                                            SquareRow<1>(picture, y * fy, matrix, out, width))
                           : FusedRow<2, 4>(picture, y * fy, fy, matrix, out, width,
                                            SquareRow<2>(picture, y * fy, matrix, out, width));
        else if (fused)
            done = fx == 2 ? FusedRow<1, 0>(picture, y * fy, fy, matrix, out, width)
                           : FusedRow<2, 0>(picture, y * fy, fy, matrix, out, width);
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

} // namespace Lumo
