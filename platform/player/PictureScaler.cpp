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

namespace Lumo {

namespace {

// Bands start on even lines, so subsampled colour rows pair as in one band.
const int kBandGrain = 16;
// Bands a thread: one that starts late finds fewer left to take.
const int kBandsPerThread = 4;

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

bool PictureScaler::scale(const AVFrame* picture, QImage& image)
{
    if (!picture || picture->width <= 0 || picture->height <= 0 || !picture->data[0] || image.isNull() ||
        image.format() != QImage::Format_RGB32 || !prepare(picture, image.size()))
        return false;
    if (image.bytesPerLine() < PicturePool::RowBytes(image.width())) {
        // No room for the converter's writes past the rows: a picture with it.
        QImage roomy = PicturePool::Take(image.size());
        if (roomy.isNull())
            return false;
        image = roomy;
    }
    uchar* bits = image.bits();
    if (m_sws.size() == 1) {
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
