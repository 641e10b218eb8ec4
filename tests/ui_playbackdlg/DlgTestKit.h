#pragma once
// Helpers of the playback dialog tests: waiting for a predicate, answering
// the modal windows that open, and where screenshots go.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace dlgtest {

// Polls the predicate, running events, until it holds or timeoutMs pass.
inline bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// While alive, hands every modal window of type T that becomes the active
// modal widget, once, to the callback (which answers it).
template <class T>
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(T*)> answer) : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            T* w = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible() || w == m_last)
                return;
            m_last = w;
            ++m_count;
            m_answer(w);
        });
        m_timer.start(10);
    }
    int Count() const { return m_count; }

private:
    std::function<void(T*)> m_answer;
    QTimer m_timer;
    QPointer<T> m_last;
    int m_count = 0;
};

// <build>/tests/ui_playbackdlg/screens/, made when missing.
QString ScreensDir();

} // namespace dlgtest
