#include "player/PlayerSurface.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include "player/PicturePool.h"
#include "player/ScalerPool.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace Lumo {

PictureSlot::~PictureSlot()
{
    av_frame_free(&kept);
}

QImage PictureSlot::setPicture(const QImage& picture, bool first)
{
    uint64_t number;
    {
        QMutexLocker lock(&mutex);
        number = ++serial;
        if (kept)
            av_frame_unref(kept); // older than this one
        keptImage = QImage();
    }
    return place(picture, first, number);
}

QImage PictureSlot::place(const QImage& picture, bool first, uint64_t number)
{
    QPointer<PlayerSurface> target;
    QImage replaced = picture;
    {
        QMutexLocker lock(&mutex);
        image.swap(replaced);
        writing = false;
        shownSerial = number;
        painted = false;
        target = surface;
    }
    written.wakeAll();
    if (!target.isNull() && !updateQueued.exchange(true) && QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self = shared_from_this(), target, first] { self->repaint(target, first); },
            Qt::QueuedConnection);
    return replaced;
}

bool PictureSlot::showFrame(const AVFrame* picture, bool first, int threads, const QImage& converted,
                            std::atomic<unsigned long long>* shown)
{
    if (!picture)
        return false;
    uint64_t number;
    {
        QMutexLocker lock(&mutex);
        number = ++serial;
        if (kept)
            av_frame_unref(kept);
        keptImage = QImage();
        // The converted picture before this one is still to be painted.
        if (!first && !painted && !image.isNull() && !surface.isNull()) {
            if (!kept)
                kept = av_frame_alloc();
            if (kept && av_frame_ref(kept, picture) >= 0) {
                keptSerial = number;
                keptImage = converted;
                ++keeps;
                if (shown)
                    ++*shown;
                return true;
            }
            // No memory to keep it: it is converted now.
        }
    }
    return convert(picture, number, first, threads, converted, shown);
}

AVFrame* PictureSlot::takeKept(uint64_t* number, QImage* converted)
{
    if (!kept || !kept->buf[0])
        return nullptr;
    AVFrame* taken = av_frame_clone(kept);
    av_frame_unref(kept);
    *number = keptSerial;
    *converted = std::exchange(keptImage, QImage());
    return taken;
}

bool PictureSlot::convert(const AVFrame* picture, uint64_t number, bool first, int threads, const QImage& converted,
                          std::atomic<unsigned long long>* shown)
{
    std::lock_guard<std::mutex> guard(converting);
    const auto count = [shown] {
        if (shown)
            ++*shown;
    };
    {
        QMutexLocker lock(&mutex);
        if (number < shownSerial) {
            count(); // a later picture is shown already
            return true;
        }
    }
    QSize size = targetSize();
    if (size.width() <= 0 || size.height() <= 0)
        size = QSize(picture->width, picture->height);
    if (!converted.isNull() && converted.size() == size) {
        ++conversions;
        count();
        place(converted, first, number);
        return true;
    }
    // The window's own size, so painting is a plain copy. The shown picture
    // is written over in place unless a paint holds it: its memory is the one
    // most likely still in the cache. Else the picture is written into
    // memory of the shared pool, where the held one goes when the paint lets
    // it go: a window keeps one picture, not two.
    QImage target = takeForWriting(size);
    const bool taken = !target.isNull();
    if (!taken) {
        target = PicturePool::Take(size);
        if (target.isNull())
            return false;
    }
    // A first picture of several threads has a scaler of its own; the rest
    // take one of the scalers every window shares.
    if (first && threads > 1 && !firstScaler)
        firstScaler.reset(new PictureScaler(threads));
    if (!(first && threads > 1 ? firstScaler->scale(picture, target) : ScalerPool::Scale(picture, target))) {
        if (taken)
            giveBack(target);
        return false;
    }
    ++conversions;
    count();
    place(target, first, number);
    return true;
}

void PictureSlot::convertKept()
{
    AVFrame* picture = nullptr;
    uint64_t number = 0;
    QImage converted;
    {
        QMutexLocker lock(&mutex);
        keptQueued = false;
        // Else a newer picture waits for its paint, which queues this again.
        if (painted)
            picture = takeKept(&number, &converted);
    }
    if (!picture)
        return;
    QThreadPool::globalInstance()->start([self = shared_from_this(), picture, number, converted]() mutable {
        self->convert(picture, number, false, 1, converted);
        av_frame_free(&picture);
    });
}

QImage PictureSlot::takeForWriting(const QSize& size)
{
    QMutexLocker lock(&mutex);
    if (writing || image.size() != size || !image.isDetached())
        return QImage();
    writing = true;
    QImage taken;
    taken.swap(image);
    return taken;
}

void PictureSlot::giveBack(const QImage& picture)
{
    {
        QMutexLocker lock(&mutex);
        image = picture;
        writing = false;
    }
    written.wakeAll();
}

void PictureSlot::repaint(const QPointer<PlayerSurface>& target, bool first, bool due)
{
    const qint64 waitUs = lastPaint.isValid() && !first && !due ? refreshUs - lastPaint.nsecsElapsed() / 1000 : 0;
    if (waitUs > 0) {
        QTimer::singleShot(int((waitUs + 999) / 1000), QCoreApplication::instance(),
                           [self = shared_from_this(), target] { self->repaint(target, false, true); });
        return;
    }
    updateQueued = false;
    if (!target)
        return;
    // A first picture is painted now, not at the event loop's next turn.
    if (first)
        target->repaint();
    else
        target->update();
}

QImage PictureSlot::picture()
{
    AVFrame* picture;
    uint64_t number = 0;
    QImage converted;
    {
        QMutexLocker lock(&mutex);
        picture = takeKept(&number, &converted);
    }
    if (picture) {
        convert(picture, number, false, 1, converted);
        av_frame_free(&picture);
    }
    QMutexLocker lock(&mutex);
    while (writing)
        written.wait(&mutex);
    return image;
}

PlayerSurface::PlayerSurface(QWidget* window, std::shared_ptr<PictureSlot> slot)
    : QWidget(window), m_slot(std::move(slot))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(window->rect());
    const QScreen* shown = window->screen();
    if (shown && shown->refreshRate() >= 1.0)
        m_slot->refreshUs = int(1e6 / shown->refreshRate());
    m_slot->width = width();
    m_slot->height = height();
    {
        QMutexLocker lock(&m_slot->mutex);
        m_slot->surface = this;
    }
    window->installEventFilter(this);
    show();
}

bool PlayerSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PlayerSurface::resizeEvent(QResizeEvent*)
{
    m_slot->width = width();
    m_slot->height = height();
}

void PlayerSurface::paintEvent(QPaintEvent* event)
{
    QImage picture;
    uint64_t number;
    std::function<void(QPainter*, int, int)> hook;
    {
        QMutexLocker lock(&m_slot->mutex);
        while (m_slot->writing)
            m_slot->written.wait(&m_slot->mutex);
        picture = m_slot->image;
        number = m_slot->shownSerial;
        hook = m_slot->hook;
    }
    QPainter painter(this);
    if (picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else if (picture.size() == size())
        painter.drawImage(event->rect().topLeft(), picture, event->rect()); // a plain copy of what is exposed
    else
        painter.drawImage(rect(), picture);
    if (hook)
        hook(&painter, width(), height());
    m_slot->lastPaint.start();
    ++m_slot->paints;
    bool convertKept = false;
    {
        QMutexLocker lock(&m_slot->mutex);
        if (m_slot->shownSerial == number)
            m_slot->painted = true;
        convertKept = m_slot->painted && m_slot->kept && m_slot->kept->buf[0] && !m_slot->keptQueued;
        m_slot->keptQueued = m_slot->keptQueued || convertKept;
    }
    // A newer picture that came while this one waited is converted by the
    // player when its next picture comes; when none comes within a refresh,
    // on a pool thread.
    if (convertKept)
        QTimer::singleShot(std::max(1, (m_slot->refreshUs + 999) / 1000), QCoreApplication::instance(),
                           [slot = m_slot] { slot->convertKept(); });
}

} // namespace Lumo
