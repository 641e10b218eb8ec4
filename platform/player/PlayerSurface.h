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
#include <functional>
#include <memory>

namespace Lumo {

class PlayerSurface;

struct PictureSlot : std::enable_shared_from_this<PictureSlot> {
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
    QImage picture() const;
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
    // Microseconds between refreshes of the surface's screen.
    std::atomic<int> refreshUs{1000000 / 60};

private:
    friend class PlayerSurface;
    // GUI thread: the repaint now, or when the refresh after the last paint is due.
    void repaint(const QPointer<PlayerSurface>& target, bool first);

    QElapsedTimer lastPaint; // GUI thread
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
