#include "control/WynData/ModuleCall.h"

#include <QMetaMethod>

#include "qbx/DPrintLog.h"

namespace Wyn {
namespace {

bool hasMethod(QObject* module, const char* method, const QGenericArgument* args, int n)
{
    QByteArray sig(method);
    sig += '(';
    for (int i = 0; i < n && args[i].name(); ++i) {
        if (i)
            sig += ',';
        sig += args[i].name();
    }
    sig += ')';
    const QByteArray norm = QMetaObject::normalizedSignature(sig.constData());
    if (module->metaObject()->indexOfMethod(norm.constData()) >= 0)
        return true;
    QBX_TRACE("WynData", "%s has no operation %s", module->metaObject()->className(), norm.constData());
    return false;
}

} // namespace

bool ModuleCall(QObject* module, const char* method, QGenericArgument a0, QGenericArgument a1, QGenericArgument a2)
{
    if (!module)
        return false;
    const QGenericArgument args[] = {a0, a1, a2};
    if (!hasMethod(module, method, args, 3))
        return false;
    return QMetaObject::invokeMethod(module, method, Qt::DirectConnection, a0, a1, a2);
}

bool ModuleCall(QObject* module, const char* method, QGenericReturnArgument ret, QGenericArgument a0,
                QGenericArgument a1)
{
    if (!module)
        return false;
    const QGenericArgument args[] = {a0, a1};
    if (!hasMethod(module, method, args, 2))
        return false;
    return QMetaObject::invokeMethod(module, method, Qt::DirectConnection, ret, a0, a1);
}

bool ModuleConnect(QObject* sender, const char* signal, QObject* receiver, const char* slot,
                   Qt::ConnectionType type, bool disconnectFirst)
{
    if (!sender || !receiver)
        return false;
    // SIGNAL()/SLOT() texts carry a one-character code in front.
    const QByteArray sig = QMetaObject::normalizedSignature(signal + 1);
    const QByteArray sl = QMetaObject::normalizedSignature(slot + 1);
    if (sender->metaObject()->indexOfSignal(sig.constData()) < 0 ||
        receiver->metaObject()->indexOfMethod(sl.constData()) < 0) {
        QBX_TRACE("WynData", "no connection %s::%s -> %s::%s", sender->metaObject()->className(), sig.constData(),
                  receiver->metaObject()->className(), sl.constData());
        return false;
    }
    if (disconnectFirst)
        QObject::disconnect(sender, signal, receiver, slot);
    return QObject::connect(sender, signal, receiver, slot, type);
}

} // namespace Wyn
