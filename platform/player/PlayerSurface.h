#pragma once
// The drawing surface a player puts over its window: a child widget that
// fills the window and paints the latest picture scaled to its size, then
// calls the player's drawing hook with its painter. The decoder side talks
// only to the shared PictureSlot, so the window may go away at any time.
#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QWaitCondition>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "player/PictureScaler.h"

extern "C" {
struct AVFrame;
}

namespace Lumo {

class PlayerSurface;

struct PictureSlot : std::enable_shared_from_this<PictureSlot> {
    PictureSlot() = default;
    ~PictureSlot();
    PictureSlot(const PictureSlot&) = delete;
    PictureSlot& operator=(const PictureSlot&) = delete;

    // The player's thread: the next decoded picture to show, converted here
    // to the surface's size, unless a picture converted before still waits
    // for the surface's paint: then it is only kept, the newest one, for the
    // first conversion after that paint (a newer picture's, or its own when
    // none came within a refresh of the screen), so pictures coming faster
    // than the screen are not converted for nothing. A first picture (after
    // opening or a seek) is converted at once, with threads threads.
    // converted, when not null, is the picture already converted (to the
    // size it has): it is shown instead while the surface keeps that size.
    // shown, when not null, counts the picture once the surface has it, before
    // a paint may show it. False when the picture cannot be converted.
    bool showFrame(const AVFrame* picture, bool first = false, int threads = 1, const QImage& converted = QImage(),
                   std::atomic<unsigned long long>* shown = nullptr);
    // Any thread: the next picture to show; schedules a repaint, at most one
    // a refresh of the screen: pictures coming faster are shown as the next
    // refresh finds them. A first picture (after opening or a seek) is
    // painted without waiting for the refresh.
    // Returns the picture it replaces.
    QImage setPicture(const QImage& picture, bool first = false);
    // Any thread: the shown picture, to be written over in place, when it
    // has this size and nothing else holds it; a null image otherwise.
    // Paints wait until setPicture (or giveBack) returns it.
    QImage takeForWriting(const QSize& size);
    // Returns a picture taken for writing and left as it was.
    void giveBack(const QImage& picture);
    // The shown picture; a picture kept by showFrame is converted first.
    QImage picture();
    // Size pictures should be converted to (the widget's size).
    QSize targetSize() const { return QSize(width.load(), height.load()); }

    mutable QMutex mutex;
    mutable QWaitCondition written;
    QImage image;
    bool writing = false; // the picture is out, being written over
    std::function<void(QPainter*, int, int)> hook;
    QPointer<PlayerSurface> surface;
    std::atomic<int> width{0}, height{0};
    std::atomic<bool> updateQueued{false};
    std::atomic<unsigned long long> paints{0};
    std::atomic<unsigned long long> conversions{0}; // pictures showFrame converted
    std::atomic<unsigned long long> keeps{0};       // pictures showFrame kept for after a paint
    // Microseconds between refreshes of the surface's screen.
    std::atomic<int> refreshUs{1000000 / 60};

private:
    friend class PlayerSurface;
    // Converts picture (number serial of showFrame's) and shows it, unless a
    // later one was shown already.
    bool convert(const AVFrame* picture, uint64_t serial, bool first, int threads, const QImage& converted,
                 std::atomic<unsigned long long>* shown = nullptr);
    QImage place(const QImage& picture, bool first, uint64_t serial);
    // GUI thread, a refresh after a paint: the kept picture, when no newer
    // came, is converted on a pool thread.
    void convertKept();
    // The kept picture, its number and its converted image, under mutex;
    // null when none.
    AVFrame* takeKept(uint64_t* serial, QImage* converted);

    // GUI thread: the repaint now, or when the refresh after the last paint
    // is due (due: it is); a first picture's paint is done before it returns.
    void repaint(const QPointer<PlayerSurface>& target, bool first, bool due = false);

    QElapsedTimer lastPaint; // GUI thread

    // Under mutex.
    AVFrame* kept = nullptr; // the newest picture not converted yet
    QImage keptImage;        // kept's converted image, when it came with one
    uint64_t keptSerial = 0;
    uint64_t serial = 0;      // pictures handed over
    uint64_t shownSerial = 0; // the shown picture's
    bool painted = true;      // the shown picture was painted
    bool keptQueued = false;  // convertKept is due

    std::mutex converting; // one conversion at a time, of the members below
    std::unique_ptr<PictureScaler> firstScaler;
};

class PlayerSurface : public QWidget {
    Q_OBJECT
public:
    PlayerSurface(QWidget* window, std::shared_ptr<PictureSlot> slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    std::shared_ptr<PictureSlot> m_slot;
};

} // namespace Lumo
