#include "player/PictureEnlarger.h"

#include "player/PictureRows.h"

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
#include <libavutil/frame.h>
}

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace Lumo {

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

// An enlargement costs about half a nanosecond a pixel, a helper some
// microseconds to wake: larger ones are shared out, in bands of rows.
const int kBandedEnlargedPixels = 640 * 360;
const int kEnlargedBandsPerThread = 4;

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

PictureEnlarger::PictureEnlarger() : m_plan(new EnlargePlan) {}

PictureEnlarger::~PictureEnlarger() = default;

void PictureEnlarger::convert(const AVFrame* picture, QImage& image, int threads)
{
    if (m_plan->from != QSize(picture->width, picture->height) || m_plan->to != image.size())
        MakePlan(picture, image.size(), *m_plan);
    const int height = image.height();
    if (threads == 1 || image.width() * height < kBandedEnlargedPixels) {
        EnlargeRows rows;
        rows.convert(*m_plan, picture, image.bits(), image.bytesPerLine(), 0, height);
        return;
    }
    auto job = std::make_shared<EnlargeJob>();
    job->plan = m_plan.get();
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

} // namespace Lumo
