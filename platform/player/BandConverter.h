#pragma once
// Converts decoded pictures to the window's size while the decoder writes
// them: libavcodec hands over each band of finished rows on its own thread,
// and the rows are converted at once, still in the cache, instead of when
// the picture is shown (some tens of milliseconds later, read back from
// memory). Only pictures PictureScaler averages in one pass are done so,
// and only while a target size is set; the player takes the image when the
// picture comes out of the decoder, and gets none unless every row of that
// very picture was converted from its final pixels.
#include <QImage>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

extern "C" {
struct AVFrame;
}

namespace Lumo {

class BandConverter {
public:
    BandConverter() = default;
    ~BandConverter();
    BandConverter(const BandConverter&) = delete;
    BandConverter& operator=(const BandConverter&) = delete;

    // Any thread: the size pictures started from now on are converted to;
    // an empty size stops it.
    void setTarget(const QSize& size);
    QSize target() const;
    // Any thread: pictures of packets numbered up to this one (the decoder's
    // pts) are not converted: they are decoded, never shown.
    void skipThrough(int64_t pts) { m_skipThrough = pts; }

    // The decoder's threads: lines [y, y + height) of picture (of width x
    // lines shown) are final. type is libavcodec's picture structure (3 for a
    // whole frame). Pictures are told apart by their pts: those without one
    // are not converted.
    void band(const AVFrame* picture, int y, int height, int width, int lines, int type);

    // The picture as the decoder hands it out: its image converted to size,
    // or a null image when not all of it was, or not to this size.
    QImage take(const AVFrame* picture, const QSize& size);
    // Drops every picture under way (after the decoder is flushed).
    void clear();

private:
    struct Entry;
    std::shared_ptr<Entry> entryFor(const AVFrame* picture, bool start);
    // The entry of the picture's memory, under m_mutex; end when none.
    std::vector<std::shared_ptr<Entry>>::iterator findLocked(const AVFrame* picture);

    std::atomic<int> m_width{0}, m_height{0};
    std::atomic<int64_t> m_skipThrough{-1};
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Entry>> m_entries; // under m_mutex
    uint64_t m_uses = 0;                           // under m_mutex
};

} // namespace Lumo
