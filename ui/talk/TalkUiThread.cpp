#include "ui/talk/TalkUiThread.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace Wyn {

bool TalkUiThread::IsCurrent(const QObject* owner)
{
    return owner && QThread::currentThread() == owner->thread();
}

void TalkUiThread::Run(QObject* owner, std::function<void()> f)
{
    if (!owner || !f)
        return;
    if (IsCurrent(owner))
        f();
    else
        QMetaObject::invokeMethod(owner, std::move(f), Qt::QueuedConnection);
}

} // namespace Wyn
