#include "axserver/QAxSignalRelay.h"

#include <QVariant>

#include "axserver/QAxBindable.h"
#include "axserver/QAxMeta.h"

QAxSignalRelay::QAxSignalRelay(QObject* source, QAxBindable* owner)
    : m_owner(owner), m_base(QObject::staticMetaObject.methodCount())
{
    const QMetaObject* mo = source->metaObject();
    m_signals = QAxMeta::members(mo, QMetaMethod::Signal);
    for (int k = 0; k < m_signals.size(); ++k)
        QMetaObject::connect(source, m_signals[k].methodIndex(), this, m_base + k, Qt::DirectConnection);
}

int QAxSignalRelay::qt_metacall(QMetaObject::Call call, int id, void** argv)
{
    if (call != QMetaObject::InvokeMetaMethod || id < m_base)
        return QObject::qt_metacall(call, id, argv);
    const int k = id - m_base;
    if (k < m_signals.size()) {
        const QMetaMethod& m = m_signals[k];
        QVariantList args;
        for (int i = 0; i < m.parameterCount(); ++i)
            args.append(QVariant(m.parameterType(i), argv[i + 1]));
        m_owner->fireEvent(QString::fromLatin1(m.name()), args);
    }
    return -1;
}
