#pragma once
// The application of the tree tests, and waiting for the event loop.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace treetest {

// Runs the event loop until pred holds; false after timeoutMs.
inline bool WaitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The spelling file shipped with the control.
QString ShippedSpellingFile();

} // namespace treetest
