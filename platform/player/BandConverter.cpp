#include "player/BandConverter.h"

#include <algorithm>

#include "player/PicturePool.h"
#include "player/PictureScaler.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace Lumo {

namespace {

// Pictures under way at once: the decoder's threads and the pictures it holds.
const size_t kMaxEntries = 8;
// libavcodec's picture structure of a whole frame.
const int kWholeFrame = 3;

} // namespace

// One picture being converted; touched by the thread decoding it, handed to
// take() through m_mutex once done.
struct BandConverter::Entry {
    const uint8_t* key = nullptr; // the picture's first plane
    int64_t pts = 0;              // the picture's, from its first band
    uint64_t use = 0;
    bool live = false;       // being converted; false once a band could not be
    bool done = false;       // every row converted
    AVFrame* view = nullptr; // the picture's planes and shown size, borrowed
    QImage image;
    int lines = 0; // lines final from the top
    int rows = 0;  // image rows converted
    PictureScaler scaler;

    ~Entry() { av_frame_free(&view); }
};

BandConverter::~BandConverter() = default;

void BandConverter::setTarget(const QSize& size)
{
    m_width = size.isValid() ? size.width() : 0;
    m_height = size.isValid() ? size.height() : 0;
}

QSize BandConverter::target() const
{
    return QSize(m_width.load(), m_height.load());
}

std::vector<std::shared_ptr<BandConverter::Entry>>::iterator BandConverter::findLocked(const AVFrame* picture)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const std::shared_ptr<Entry>& e) { return e->key == picture->data[0]; });
}

std::shared_ptr<BandConverter::Entry> BandConverter::entryFor(const AVFrame* picture, bool start)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = findLocked(picture);
    if (it != m_entries.end()) {
        if (start) {
            (*it)->use = ++m_uses;
            (*it)->done = false;
        }
        return *it;
    }
    if (!start)
        return nullptr;
    auto e = std::make_shared<Entry>();
    if (m_entries.size() < kMaxEntries) {
        m_entries.push_back(e);
    } else {
        // In place of the one least lately started: a picture the decoder dropped.
        *std::min_element(
            m_entries.begin(), m_entries.end(),
            [](const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) { return a->use < b->use; }) = e;
    }
    e->key = picture->data[0];
    e->use = ++m_uses;
    return e;
}

void BandConverter::band(const AVFrame* picture, int y, int height, int width, int lines, int type)
{
    if (!picture || !picture->data[0])
        return;
    const bool start = y == 0;
    std::shared_ptr<Entry> e = entryFor(picture, start);
    if (!e)
        return;
    Entry& p = *e;
    if (start) {
        const QSize size = target();
        p.live = false;
        p.lines = p.rows = 0;
        p.pts = picture->pts;
        p.image = QImage();
        if (size.isEmpty() || type != kWholeFrame || picture->pts <= m_skipThrough)
            return;
        if (!p.view && !(p.view = av_frame_alloc()))
            return;
        for (int i = 0; i < 3; ++i) {
            p.view->data[i] = picture->data[i];
            p.view->linesize[i] = picture->linesize[i];
        }
        p.view->width = width;
        p.view->height = lines;
        p.view->format = picture->format;
        if (!PictureScaler::Averaged(p.view, size))
            return;
        p.image = PicturePool::Take(size);
        p.live = !p.image.isNull();
    }
    if (!p.live)
        return;
    // A band of another form, or one past lines not handed over: the rest
    // is converted when the picture is shown.
    if (type != kWholeFrame || y > p.lines || picture->data[1] != p.view->data[1] ||
        picture->data[2] != p.view->data[2]) {
        p.live = false;
        p.image = QImage();
        return;
    }
    p.lines = std::max(p.lines, y + height);
    const int ready = PictureScaler::RowsFromLines(p.view, p.image.size(), p.lines);
    if (ready > p.rows) {
        if (!p.scaler.scaleRows(p.view, p.image, p.rows, ready)) {
            p.live = false;
            p.image = QImage();
            return;
        }
        p.rows = ready;
    }
    if (p.rows == p.image.height()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        p.done = true;
    }
}

QImage BandConverter::take(const AVFrame* picture, const QSize& size)
{
    if (!picture || !picture->data[0])
        return QImage();
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = findLocked(picture);
    if (it == m_entries.end())
        return QImage();
    Entry& p = **it;
    QImage image;
    // Concealed or damaged pictures may have been written over after their bands.
    const bool whole = !(picture->flags & AV_FRAME_FLAG_CORRUPT) && picture->decode_error_flags == 0;
    if (p.done && p.live && whole && p.pts == picture->pts && p.image.size() == size &&
        p.view->width == picture->width && p.view->height == picture->height && p.view->format == picture->format &&
        std::equal(p.view->data, p.view->data + 3, picture->data) &&
        std::equal(p.view->linesize, p.view->linesize + 3, picture->linesize))
        image.swap(p.image);
    p.image = QImage();
    p.live = p.done = false;
    return image;
}

void BandConverter::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

} // namespace Lumo
