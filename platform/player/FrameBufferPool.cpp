#include "player/FrameBufferPool.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Lumo {

namespace {

using Clock = std::chrono::steady_clock;

struct Block {
    void* raw = nullptr; // as allocated
    uint8_t* data = nullptr;
    size_t capacity = 0;
    uint64_t owner = 0;
    int plane = 0;           // of the picture it last served
    size_t exposed = 0;      // leading bytes owner may have seen
    Clock::time_point since; // kept since
    Block* older = nullptr;  // neighbours among the kept ones
    Block* newer = nullptr;
};

// The kept blocks, oldest first, linked through the blocks themselves: keeping
// and taking one allocates nothing, so memory comes and goes only with the
// blocks (once full, a block kept lets an older one go).
struct Kept {
    std::mutex mutex;
    Block* oldest = nullptr;
    Block* newest = nullptr;
    size_t count = 0;
    size_t bytes = 0;
};

Kept& Pool()
{
    static Kept* pool = new Kept; // left alive for pictures let go at exit
    return *pool;
}

void Free(Block* block)
{
    std::free(block->raw);
    delete block;
}

// Takes block out of the kept ones; under the lock.
void Unkeep(Kept& pool, Block* block)
{
    (block->older ? block->older->newer : pool.oldest) = block->newer;
    (block->newer ? block->newer->older : pool.newest) = block->older;
    block->older = block->newer = nullptr;
    --pool.count;
    pool.bytes -= block->capacity;
}

bool Fits(size_t capacity, size_t bytes)
{
    return capacity >= bytes && capacity - bytes <= bytes / 2;
}

// Takes out what was kept too long; under the lock. The blocks dropped are
// chained through older, for freeing outside the lock.
Block* DropStale(Kept& pool, Clock::time_point now, Block* dropped)
{
    const auto limit = now - std::chrono::seconds(FrameBufferPool::kKeepSeconds);
    while (pool.oldest && pool.oldest->since < limit) {
        Block* old = pool.oldest;
        Unkeep(pool, old);
        old->older = dropped;
        dropped = old;
    }
    return dropped;
}

void FreeChain(Block* dropped)
{
    while (dropped) {
        Block* next = dropped->older;
        Free(dropped);
        dropped = next;
    }
}

void GiveBack(void* opaque, uint8_t*)
{
    Block* block = static_cast<Block*>(opaque);
    if (block->capacity > FrameBufferPool::kKeepBytes) {
        Free(block);
        return;
    }
    Kept& pool = Pool();
    const Clock::time_point now = Clock::now();
    Block* dropped = nullptr;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        dropped = DropStale(pool, now, nullptr);
        while (pool.count >= FrameBufferPool::kKeepBlocks ||
               pool.bytes + block->capacity > FrameBufferPool::kKeepBytes) {
            Block* old = pool.oldest;
            Unkeep(pool, old);
            old->older = dropped;
            dropped = old;
        }
        block->since = now;
        block->older = pool.newest;
        (pool.newest ? pool.newest->newer : pool.oldest) = block;
        pool.newest = block;
        ++pool.count;
        pool.bytes += block->capacity;
    }
    FreeChain(dropped);
}

// A kept block of at least bytes and not much more: the newest owner let go
// from the same plane, so that an owner takes its own back in the order
// libavcodec's own allocator would (a stack a plane) and its pictures are
// those it would give, damaged ones too; else the newest that fits; null
// when none.
Block* Reuse(size_t bytes, uint64_t owner, int plane)
{
    Kept& pool = Pool();
    Block* block = nullptr;
    Block* dropped = nullptr;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        dropped = DropStale(pool, Clock::now(), nullptr);
        Block* other = nullptr;
        for (Block* b = pool.newest; b && !block; b = b->older) {
            if (!Fits(b->capacity, bytes))
                continue;
            if (b->owner == owner && b->plane == plane)
                block = b;
            else if (!other)
                other = b;
        }
        if (!block)
            block = other;
        if (block)
            Unkeep(pool, block);
    }
    FreeChain(dropped);
    return block;
}

// Zeroed by calloc, which leaves fresh pages untouched: a picture's pages
// nobody writes (padding, planes a stream does not use) stay off the resident set.
Block* Fresh(size_t bytes, uint64_t owner)
{
    const size_t align = FrameBufferPool::kAlign;
    const size_t capacity = (bytes + align - 1) / align * align;
    void* raw = std::calloc(1, capacity + align);
    if (!raw)
        return nullptr;
    Block* block = new Block;
    block->raw = raw;
    block->data = static_cast<uint8_t*>(raw) + (align - reinterpret_cast<uintptr_t>(raw) % align) % align;
    block->capacity = capacity;
    block->owner = owner;
    block->exposed = capacity;
    return block;
}

AVBufferRef* TakePlane(size_t bytes, uint64_t owner, int plane)
{
    if (bytes == 0 || bytes > size_t(INT32_MAX))
        return nullptr;
    Block* block = Reuse(bytes, owner, plane);
    if (!block && !(block = Fresh(bytes, owner)))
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
    block->plane = plane;
    AVBufferRef* ref = av_buffer_create(block->data, bytes, &GiveBack, block, 0);
    if (!ref)
        GiveBack(block, block->data);
    return ref;
}

} // namespace

uint64_t FrameBufferPool::NewOwner()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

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
