#include "player/PicturePool.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>

namespace Lumo {

namespace {

// Room before the pixels for the block's byte size; keeps them 64-byte aligned.
const size_t kHeader = 64;

struct Kept {
    std::mutex mutex;
    std::multimap<size_t, void*> blocks; // pixel bytes, block
    size_t bytes = 0;
};

Kept& Pool()
{
    static Kept* pool = new Kept; // left alive for pictures let go at exit
    return *pool;
}

void GiveBack(void* block)
{
    const size_t bytes = *static_cast<size_t*>(block);
    Kept& pool = Pool();
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        if (pool.bytes + bytes <= PicturePool::kKeepBytes) {
            pool.blocks.emplace(bytes, block);
            pool.bytes += bytes;
            return;
        }
    }
    std::free(block);
}

} // namespace

QImage PicturePool::Take(const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0 || size.width() > (1 << 15) || size.height() > (1 << 15))
        return QImage();
    const int stride = RowBytes(size.width());
    const size_t bytes = size_t(stride) * size_t(size.height());
    void* block = nullptr;
    {
        Kept& pool = Pool();
        std::lock_guard<std::mutex> lock(pool.mutex);
        auto it = pool.blocks.find(bytes);
        if (it != pool.blocks.end()) {
            block = it->second;
            pool.blocks.erase(it);
            pool.bytes -= bytes;
        }
    }
    if (!block) {
        block = std::aligned_alloc(kHeader, kHeader + (bytes + kHeader - 1) / kHeader * kHeader);
        if (!block)
            return QImage();
        *static_cast<size_t*>(block) = bytes;
    }
    QImage image(static_cast<uchar*>(block) + kHeader, size.width(), size.height(), stride, QImage::Format_RGB32,
                 &GiveBack, block);
    if (image.isNull())
        GiveBack(block);
    return image;
}

size_t PicturePool::KeptBytes()
{
    Kept& pool = Pool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    return pool.bytes;
}

} // namespace Lumo
