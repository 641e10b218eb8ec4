#pragma once
// Runs the event loop (the windows' drawing) until done holds, waking every 20 ms.
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>

namespace benchsim {

inline void Serve(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    tick.start(20);
    if (!done())
        loop.exec();
}

} // namespace benchsim
