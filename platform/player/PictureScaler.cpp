#include "player/PictureScaler.h"

#include "player/PictureEnlarger.h"
#include "player/PicturePool.h"
#include "player/PictureResampler.h"
#include "player/PictureRows.h"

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
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Lumo {

namespace {

// Bands start on even lines, so subsampled colour rows pair as in one band.
const int kBandGrain = 16;
// Bands a thread: one that starts late finds fewer left to take.
const int kBandsPerThread = 4;

// Images of fewer pixels are converted by the caller alone: starting
// helpers costs about what they would take off.
const int kBandedPixels = 1280 * 720;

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

// The image's pixels its own to write (a shared one is copied first).
bool Writable(QImage& image)
{
    image.detach();
    return !image.isNull();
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

bool PictureScaler::Resampled(const AVFrame* picture, const QSize& size)
{
    return Reducible(picture->format) && picture->data[1] && picture->data[2] && size.width() > 0 &&
           size.height() > 0 && size.width() * size.height() < kBandedPixels && !Averaged(picture, size) &&
           !Enlarged(picture, size);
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
        if (!Writable(image))
            return false;
        convertAveraged(original, image, 0, image.height());
        return true;
    }
    if (Enlarged(original, image.size())) {
        if (!Writable(image))
            return false;
        if (!m_enlarge)
            m_enlarge.reset(new PictureEnlarger);
        m_enlarge->convert(original, image, int(m_sws.size()));
        return true;
    }
    if (Resampled(original, image.size())) {
        if (!Writable(image))
            return false;
        if (!m_resample)
            m_resample.reset(new PictureResampler);
        const QSize block = Reduces(original, image.size())
                                ? BlockOf(QSize(original->width, original->height), image.size())
                                : QSize(1, 1);
        m_resample->convert(original, block, image);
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
