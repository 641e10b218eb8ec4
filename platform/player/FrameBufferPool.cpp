#include "player/FrameBufferPool.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Lumo {

namespace {

using Clock = std::chrono::steady_clock;

struct Block {
    uint8_t* data = nullptr;
    size_t capacity = 0;
    uint64_t owner = 0;
    uint64_t stack = 0;      // owner and plane it last served (see Kept::byOwner)
    size_t exposed = 0;      // leading bytes owner may have seen
    Clock::time_point since; // kept since
    std::multimap<size_t, Block*>::iterator bySize;
    std::list<Block*>::iterator byAge;
};

struct Kept {
    std::mutex mutex;
    std::multimap<size_t, Block*> bySize; // capacity, block; newest first among equals
    std::list<Block*> byAge;              // oldest first
    // Each owner's blocks of each plane, newest last: an owner takes its own
    // back in the order libavcodec's own allocator would (a stack a plane),
    // so its pictures are those it would give, damaged ones too.
    std::unordered_map<uint64_t, std::vector<Block*>> byOwner;
    size_t bytes = 0;
};

Kept& Pool()
{
    static Kept* pool = new Kept; // left alive for pictures let go at exit
    return *pool;
}

void Free(Block* block)
{
    std::free(block->data);
    delete block;
}

// Takes block out of the kept ones; under the lock.
void Unkeep(Kept& pool, Block* block)
{
    pool.bySize.erase(block->bySize);
    pool.byAge.erase(block->byAge);
    auto own = pool.byOwner.find(block->stack);
    own->second.erase(std::find(own->second.begin(), own->second.end(), block));
    if (own->second.empty())
        pool.byOwner.erase(own);
    pool.bytes -= block->capacity;
}

bool Fits(size_t capacity, size_t bytes)
{
    return capacity >= bytes && capacity - bytes <= bytes / 2;
}

// Takes out what was kept too long; under the lock.
void DropStale(Kept& pool, Clock::time_point now, std::vector<Block*>& dropped)
{
    const auto limit = now - std::chrono::seconds(FrameBufferPool::kKeepSeconds);
    while (!pool.byAge.empty() && pool.byAge.front()->since < limit) {
        Block* old = pool.byAge.front();
        Unkeep(pool, old);
        dropped.push_back(old);
    }
}

void GiveBack(void* opaque, uint8_t*)
{
    Block* block = static_cast<Block*>(opaque);
    std::vector<Block*> dropped;
    if (block->capacity > FrameBufferPool::kKeepBytes) {
        dropped.push_back(block);
    } else {
        Kept& pool = Pool();
        const Clock::time_point now = Clock::now();
        std::lock_guard<std::mutex> lock(pool.mutex);
        DropStale(pool, now, dropped);
        while (pool.bytes + block->capacity > FrameBufferPool::kKeepBytes) {
            Block* old = pool.byAge.front();
            Unkeep(pool, old);
            dropped.push_back(old);
        }
        block->since = now;
        block->bySize = pool.bySize.emplace_hint(pool.bySize.lower_bound(block->capacity), block->capacity, block);
        block->byAge = pool.byAge.insert(pool.byAge.end(), block);
        pool.byOwner[block->stack].push_back(block);
        pool.bytes += block->capacity;
    }
    for (Block* b : dropped)
        Free(b);
}

uint64_t Stack(uint64_t owner, int plane)
{
    return owner << 2 | uint64_t(plane);
}

// A kept block of at least bytes and not much more, the newest of owner's
// plane first; null when none.
Block* Reuse(size_t bytes, uint64_t owner, int plane)
{
    Kept& pool = Pool();
    std::vector<Block*> dropped;
    Block* block = nullptr;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        DropStale(pool, Clock::now(), dropped);
        auto own = pool.byOwner.find(Stack(owner, plane));
        if (own != pool.byOwner.end()) {
            auto it = std::find_if(own->second.rbegin(), own->second.rend(),
                                   [bytes](const Block* b) { return Fits(b->capacity, bytes); });
            if (it != own->second.rend())
                block = *it;
        }
        if (!block) {
            auto it = pool.bySize.lower_bound(bytes);
            if (it != pool.bySize.end() && Fits(it->first, bytes))
                block = it->second;
        }
        if (block)
            Unkeep(pool, block);
    }
    for (Block* b : dropped)
        Free(b);
    return block;
}

Block* Fresh(size_t bytes)
{
    const size_t capacity = (bytes + FrameBufferPool::kAlign - 1) / FrameBufferPool::kAlign * FrameBufferPool::kAlign;
    void* data = std::aligned_alloc(FrameBufferPool::kAlign, capacity);
    if (!data)
        return nullptr;
    Block* block = new Block;
    block->data = static_cast<uint8_t*>(data);
    block->capacity = capacity;
    return block;
}

} // namespace

uint64_t FrameBufferPool::NewOwner()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

namespace {

AVBufferRef* TakePlane(size_t bytes, uint64_t owner, int plane)
{
    if (bytes == 0 || bytes > size_t(INT32_MAX))
        return nullptr;
    Block* block = Reuse(bytes, owner, plane);
    if (!block && !(block = Fresh(bytes)))
        return nullptr;
    // Another's pixels go; of owner's own only what it never saw.
    if (block->owner != owner) {
        block->owner = owner;
        block->exposed = 0;
    }
    if (bytes > block->exposed) {
        std::memset(block->data + block->exposed, 0, bytes - block->exposed);
        block->exposed = bytes;
    }
    block->stack = Stack(owner, plane);
    AVBufferRef* ref = av_buffer_create(block->data, bytes, &GiveBack, block, 0);
    if (!ref)
        GiveBack(block, block->data);
    return ref;
}

} // namespace

AVBufferRef* FrameBufferPool::Take(size_t bytes, uint64_t owner)
{
    return TakePlane(bytes, owner, 0);
}

int FrameBufferPool::GetBuffer(AVCodecContext* ctx, AVFrame* frame, int flags, uint64_t owner)
{
    const AVPixelFormat format = AVPixelFormat(frame->format);
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    if (ctx->codec_type != AVMEDIA_TYPE_VIDEO || !(ctx->codec->capabilities & AV_CODEC_CAP_DR1) || !desc ||
        (desc->flags & AV_PIX_FMT_FLAG_HWACCEL) || frame->width <= 0 || frame->height <= 0)
        return avcodec_default_get_buffer2(ctx, frame, flags);
    // Line sizes as libavcodec's own allocator finds them: the aligned width,
    // widened until every plane's line is aligned.
    int w = frame->width, h = frame->height;
    int align[AV_NUM_DATA_POINTERS];
    avcodec_align_dimensions2(ctx, &w, &h, align);
    int linesize[4];
    for (;;) {
        if (av_image_fill_linesizes(linesize, format, w) < 0)
            return AVERROR(EINVAL);
        bool aligned = true;
        for (int i = 0; i < 4; ++i)
            aligned = aligned && (align[i] <= 0 || linesize[i] % align[i] == 0);
        if (aligned)
            break;
        w += w & ~(w - 1);
    }
    const ptrdiff_t lines[4] = {linesize[0], linesize[1], linesize[2], linesize[3]};
    size_t sizes[4];
    if (av_image_fill_plane_sizes(sizes, format, h, lines) < 0)
        return AVERROR(EINVAL);
    for (int i = 0; i < AV_NUM_DATA_POINTERS; ++i) {
        frame->data[i] = nullptr;
        frame->linesize[i] = 0;
    }
    frame->extended_data = frame->data;
    // Room past the last line for the decoders' wide reads and writes.
    const size_t tail = 16 + kAlign - 1;
    for (int i = 0; i < 4 && sizes[i] > 0; ++i) {
        frame->buf[i] = sizes[i] > size_t(INT32_MAX) - tail ? nullptr : TakePlane(sizes[i] + tail, owner, i);
        if (!frame->buf[i]) {
            av_frame_unref(frame);
            return AVERROR(ENOMEM);
        }
        frame->data[i] = frame->buf[i]->data;
        frame->linesize[i] = linesize[i];
    }
    return 0;
}

size_t FrameBufferPool::KeptBytes()
{
    Kept& pool = Pool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    return pool.bytes;
}

} // namespace Lumo
