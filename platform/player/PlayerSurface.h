#pragma once
// The drawing surface a player puts over its window: a child widget that
// fills the window and paints the latest picture scaled to its size, then
// calls the player's drawing hook with its painter. The decoder side talks
// only to the shared PictureSlot, so the window may go away at any time.
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

namespace Lumo {

class PlayerSurface;

struct PictureSlot : std::enable_shared_from_this<PictureSlot> {
    // Any thread: the next picture to show; schedules a repaint.
    void setPicture(const QImage& picture);
    QImage picture() const;
    // Size pictures should be converted to (the widget's size).
    QSize targetSize() const { return QSize(width.load(), height.load()); }

    mutable QMutex mutex;
    QImage image;
    std::function<void(QPainter*, int, int)> hook;
    QPointer<PlayerSurface> surface;
    std::atomic<int> width{0}, height{0};
    std::atomic<bool> updateQueued{false};
    std::atomic<unsigned long long> paints{0};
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
