#include "player/ScalerPool.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

#include "player/PictureScaler.h"

namespace Lumo {

namespace {

// What a scaler's contexts were set up for.
struct Sizes {
    int width = 0, height = 0, format = -1;
    QSize image;
    bool operator==(const Sizes& o) const
    {
        return width == o.width && height == o.height && format == o.format && image == o.image;
    }
};

struct Kept {
    Sizes sizes;
    std::unique_ptr<PictureScaler> scaler;
};

struct Shelf {
    std::mutex mutex;
    std::vector<Kept> kept; // oldest first
};

Shelf& TheShelf()
{
    static Shelf* shelf = new Shelf; // left alive for conversions at exit
    return *shelf;
}

std::unique_ptr<PictureScaler> Lend(const Sizes& sizes)
{
    Shelf& shelf = TheShelf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    for (auto it = shelf.kept.rbegin(); it != shelf.kept.rend(); ++it)
        if (it->sizes == sizes) {
            std::unique_ptr<PictureScaler> s = std::move(it->scaler);
            shelf.kept.erase(std::next(it).base());
            return s;
        }
    return nullptr;
}

void PutBack(const Sizes& sizes, std::unique_ptr<PictureScaler> scaler)
{
    std::unique_ptr<PictureScaler> dropped;
    Shelf& shelf = TheShelf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    if (shelf.kept.size() >= ScalerPool::kKeep) {
        dropped = std::move(shelf.kept.front().scaler);
        shelf.kept.erase(shelf.kept.begin());
    }
    shelf.kept.push_back(Kept{sizes, std::move(scaler)});
}

} // namespace

bool ScalerPool::Scale(const AVFrame* picture, QImage& image)
{
    if (!picture)
        return false;
    const Sizes sizes{picture->width, picture->height, picture->format, image.size()};
    std::unique_ptr<PictureScaler> scaler = Lend(sizes);
    if (!scaler)
        scaler.reset(new PictureScaler(1));
    const bool done = scaler->scale(picture, image);
    PutBack(sizes, std::move(scaler));
    return done;
}

size_t ScalerPool::Kept()
{
    Shelf& shelf = TheShelf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    return shelf.kept.size();
}

} // namespace Lumo
