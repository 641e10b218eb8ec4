#include "player/PlayerSurface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace Lumo {

QImage PictureSlot::setPicture(const QImage& picture, bool first)
{
    QPointer<PlayerSurface> target;
    QImage replaced = picture;
    {
        QMutexLocker lock(&mutex);
        image.swap(replaced);
        writing = false;
        target = surface;
    }
    written.wakeAll();
    if (!target.isNull() && !updateQueued.exchange(true) && QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self = shared_from_this(), target, first] { self->repaint(target, first); },
            Qt::QueuedConnection);
    return replaced;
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

void PictureSlot::repaint(const QPointer<PlayerSurface>& target, bool first)
{
    const qint64 waitUs = lastPaint.isValid() && !first ? refreshUs - lastPaint.nsecsElapsed() / 1000 : 0;
    if (waitUs > 0) {
        QTimer::singleShot(int((waitUs + 999) / 1000), QCoreApplication::instance(),
                           [self = shared_from_this(), target] { self->repaint(target, true); });
        return;
    }
    updateQueued = false;
    if (target)
        target->update();
}

QImage PictureSlot::picture() const
{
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

void PlayerSurface::paintEvent(QPaintEvent*)
{
    QImage picture;
    std::function<void(QPainter*, int, int)> hook;
    {
        QMutexLocker lock(&m_slot->mutex);
        while (m_slot->writing)
            m_slot->written.wait(&m_slot->mutex);
        picture = m_slot->image;
        hook = m_slot->hook;
    }
    QPainter painter(this);
    if (picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), picture);
    if (hook)
        hook(&painter, width(), height());
    m_slot->lastPaint.start();
    ++m_slot->paints;
}

} // namespace Lumo
