#pragma once
// Talk results arrive on the component's threads; the module's reactions run
// on the user-interface thread, the thread of the module's widget.
#include <functional>

class QObject;

namespace Wyn {

class TalkUiThread {
public:
    // True on the thread the object lives in.
    static bool IsCurrent(const QObject* owner);
    // f at once on that thread, else queued to it (dropped when the object goes first).
    static void Run(QObject* owner, std::function<void()> f);
};

} // namespace Wyn
