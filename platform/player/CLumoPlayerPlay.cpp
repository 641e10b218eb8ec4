// Play started and stopped: the window's surface, the video work, the reader and the sound thread.
#include "player/CLumoPlayer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <memory>
#include <mutex>

#include "player/AudioOut.h"
#include "player/CLumoPlayerImpl.h"
#include "player/DecodePool.h"
#include "player/FrameQueue.h"
#include "player/PlayerSurface.h"

namespace {

// Runs fn on the application's thread and waits for it.
template <class Fn>
void OnGuiThread(Fn fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        fn();
    else
        QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
}

// Runs fn on the application's thread; from another thread without waiting
// for it, as the application's thread may be waiting for this one (a stream
// closed there joins the thread that delivers its data and drops the player).
template <class Fn>
void LaterOnGuiThread(Fn fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        fn();
    else
        QMetaObject::invokeMethod(app, fn, Qt::QueuedConnection);
}

} // namespace

void CLumoPlayer::startThreads()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (d->running)
            return;
        d->running = true;
        d->stopping = false;
    }
    d->video->reopen();
    d->audio->reopen();
    d->work.reset(new VideoWork);
    d->decodeHere = !m_isFile;
    {
        std::lock_guard<std::mutex> lock(d->jobMutex);
        d->job = Lumo::DecodePool::Shared().add([this] { return videoSlice(); });
    }
    wakeVideo();
    if (m_isFile)
        d->reader = Lumo::LoopThread([this] { readerLoop(); });
    if (d->audio->size() > 0)
        startAudioThread();
}

int CLumoPlayer::play(QWidget* window)
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->open)
            return LUMO_ERR_STATE;
    }
    if (window && !d->slot) {
        d->slot = std::make_shared<Lumo::PictureSlot>();
        {
            std::lock_guard<std::mutex> lock(d->callbackMutex);
            if (d->drawCb) {
                LumoDrawCallback cb = d->drawCb;
                void* user = d->drawUser;
                const long port = d->drawPort;
                d->slot->hook = [cb, user, port](QPainter* p, int, int) { cb(port, p, user); };
            }
        }
        std::shared_ptr<Lumo::PictureSlot> slot = d->slot;
        QPointer<QWidget> target(window);
        QPointer<QWidget>* surface = &d->surface;
        OnGuiThread([slot, target, surface] {
            if (target)
                *surface = new Lumo::PlayerSurface(target, slot);
        });
    }
    m_paused = false;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->changed.notify_all();
        wakeVideo();
    }
    startThreads();
    return LUMO_OK;
}

int CLumoPlayer::stop()
{
    stopThreads();
    if (d->video) {
        d->video->clear();
        d->audio->clear();
    }
    if (d->audioOut)
        d->audioOut->stop();
    QPointer<QWidget> surface = d->surface;
    d->surface = nullptr;
    d->slot.reset();
    LaterOnGuiThread([surface] { delete surface.data(); });
    return LUMO_OK;
}
