#include "player/PictureScaler.h"

#include "player/PicturePool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

// The loops below also get an AVX2 form where the processor has it, picked
// when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#define FUSED_AVX2 1
#include <immintrin.h>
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

// One plane of width x height averaged over blocks of fx x fy into one of
// ceil(width / fx) x ceil(height / fy).
void ReducePlane(const uint8_t* src, int stride, int width, int height, uint8_t* dst, int dstStride, int fx, int fy,
                 uint16_t* sums)
{
    const int outWidth = (width + fx - 1) / fx, outHeight = (height + fy - 1) / fy;
    for (int y = 0; y < outHeight; ++y)
        ReduceRow(src, stride, width, height, y * fy, fx, fy, sums, dst + ptrdiff_t(y) * dstStride, outWidth);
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

#ifdef FUSED_AVX2

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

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
    const __m256i order =
        _mm256_setr_epi8(8, 4, 0, 12, 9, 5, 1, 13, 10, 6, 2, 14, 11, 7, 3, 15, 8, 4, 0, 12, 9, 5, 1, 13, 10, 6, 2, 14,
                         11, 7, 3, 15);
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

SwsContext* MakeContext(const AVFrame* picture, const QSize& size)
{
    if (!sws_isSupportedInput(AVPixelFormat(picture->format)))
        return nullptr;
    SwsContext* sws = sws_alloc_context();
    if (!sws)
        return nullptr;
    const struct {
        const char* name;
        int64_t value;
    } options[] = {{"srcw", picture->width},   {"srch", picture->height}, {"src_format", picture->format},
                   {"dstw", size.width()},     {"dsth", size.height()},   {"dst_format", AV_PIX_FMT_BGRA},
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
}

QSize PictureScaler::BlockOf(const QSize& picture, const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QSize(1, 1);
    return QSize(std::clamp(picture.width() / size.width(), 1, kMaxBlock),
                 std::clamp(picture.height() / size.height(), 1, kMaxBlock));
}

const AVFrame* PictureScaler::reduced(const AVFrame* picture, const QSize& size)
{
    const QSize block = BlockOf(QSize(picture->width, picture->height), size);
    if (block == QSize(1, 1) || !Reducible(picture->format) || !picture->data[1] || !picture->data[2])
        return picture;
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

bool PictureScaler::Averaged(const AVFrame* picture, const QSize& size)
{
    const QSize block = BlockOf(QSize(picture->width, picture->height), size);
    return Reducible(picture->format) && picture->data[1] && picture->data[2] && block.width() % 2 == 0 &&
           block.height() % 2 == 0 && picture->width == block.width() * size.width() &&
           picture->height == block.height() * size.height();
}

void PictureScaler::convertAveraged(const AVFrame* picture, QImage& image)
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
    for (int y = 0; y < image.height(); ++y) {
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

bool PictureScaler::prepare(const AVFrame* picture, const QSize& size)
{
    if (m_format == picture->format && m_width == picture->width && m_height == picture->height && m_to == size)
        return true;
    release();
    for (SwsContext*& sws : m_sws)
        if (!(sws = MakeContext(picture, size))) {
            release();
            return false;
        }
    m_width = picture->width;
    m_height = picture->height;
    m_format = picture->format;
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
        convertAveraged(original, image);
        return true;
    }
    const AVFrame* picture = reduced(original, image.size());
    if (!picture || !prepare(picture, image.size()))
        return false;
    if (image.bytesPerLine() < PicturePool::RowBytes(image.width())) {
        // No room for the converter's writes past the rows: a picture with it.
        QImage roomy = PicturePool::Take(image.size());
        if (roomy.isNull())
            return false;
        image = roomy;
    }
    uchar* bits = image.bits();
    if (m_sws.size() == 1 || image.width() * image.height() < kBandedPixels) {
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
