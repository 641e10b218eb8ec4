#pragma once
// The application of the tree tests, and waiting for the event loop.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "ui/DeviceTree/NodeTypeMask.h"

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

// Every node kind: a tree that shows whatever its document holds.
inline Wyn::NodeTypeMask EveryKind()
{
    Wyn::NodeTypeMask m;
    for (int b = 0; b < 96; ++b)
        m.Set(b);
    return m;
}

// The spelling file shipped with the control.
QString ShippedSpellingFile();

} // namespace treetest
