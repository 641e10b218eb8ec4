#include "axserver/QAxMeta.h"

#include <QMetaObject>
#include <QThread>

#include "axserver/QAxFactory.h"

namespace QAxMeta {

QVector<QMetaMethod> members(const QMetaObject* mo, QMetaMethod::MethodType type)
{
    QVector<QMetaMethod> out;
    if (!mo)
        return out;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        QMetaMethod m = mo->method(i);
        if (m.methodType() != type || (m.attributes() & QMetaMethod::Cloned))
            continue;
        if (type == QMetaMethod::Slot && m.access() != QMetaMethod::Public)
            continue;
        out.append(m);
    }
    return out;
}

int defaultedCount(const QMetaObject* mo, const QMetaMethod& full)
{
    // moc emits a cloned method for each defaulted argument right after the full one.
    int n = 0;
    for (int i = full.methodIndex() + 1; i < mo->methodCount(); ++i) {
        QMetaMethod m = mo->method(i);
        if (!(m.attributes() & QMetaMethod::Cloned) || m.name() != full.name())
            break;
        ++n;
    }
    return n;
}

int invoke(QObject* object, const QString& name, const QVariantList& args, QVariant* result)
{
    if (!object)
        return AX_E_INVALIDARG;
    if (object->thread() != QThread::currentThread())
        return AX_E_WRONGTHREAD;
    const QMetaObject* mo = object->metaObject();
    const QByteArray wanted = name.toLatin1();
    bool known = false;
    int index = -1;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Public || m.name() != wanted)
            continue;
        known = true;
        if (m.parameterCount() == args.size()) {
            index = i;
            break;
        }
    }
    if (!known)
        return AX_E_UNKNOWNNAME;
    if (index < 0)
        return AX_E_BADPARAMCOUNT;

    QMetaMethod m = mo->method(index);
    QVector<QVariant> values(args.size());
    void* argv[11] = {nullptr};
    if (args.size() > 10)
        return AX_E_BADPARAMCOUNT;
    for (int i = 0; i < args.size(); ++i) {
        const int type = m.parameterType(i);
        QVariant v = args.at(i);
        if (v.userType() != type) {
            // A text that is not wholly a number never becomes one.
            if (!v.canConvert(type) || !v.convert(type))
                return AX_E_TYPEMISMATCH;
        }
        values[i] = v;
        argv[i + 1] = values[i].data();
    }
    QVariant ret;
    if (m.returnType() != QMetaType::Void && m.returnType() != QMetaType::UnknownType) {
        ret = QVariant(m.returnType(), nullptr);
        argv[0] = ret.data();
    }
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, index, argv);
    if (result)
        *result = ret;
    return AX_OK;
}

QString idlType(int metaType)
{
    switch (metaType) {
    case QMetaType::Void: return QStringLiteral("void");
    case QMetaType::QString: return QStringLiteral("BSTR");
    case QMetaType::Int: return QStringLiteral("int");
    case QMetaType::UInt: return QStringLiteral("unsigned int");
    case QMetaType::Bool: return QStringLiteral("VARIANT_BOOL");
    case QMetaType::Double: return QStringLiteral("double");
    case QMetaType::LongLong: return QStringLiteral("hyper");
    case QMetaType::ULongLong: return QStringLiteral("unsigned hyper");
    default: return QStringLiteral("VARIANT");
    }
}

} // namespace QAxMeta
