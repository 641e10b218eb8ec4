#pragma once
// Meta-object helpers of the server: the members a class exposes (its own
// public slots and signals), calls by name, and conversion of arguments.
#include <QMetaMethod>
#include <QString>
#include <QVariant>
#include <QVector>

namespace QAxMeta {

// Own public slots (methods) or own signals (events) of a class, in
// meta-object order, cloned forms (default arguments) left out.
QVector<QMetaMethod> members(const QMetaObject* mo, QMetaMethod::MethodType type);
// Number of trailing parameters that have default values.
int defaultedCount(const QMetaObject* mo, const QMetaMethod& full);
// Calls an own public slot by name; AxResult code.
int invoke(QObject* object, const QString& name, const QVariantList& args, QVariant* result);
// The interface description text of a class.
QString idlType(int metaType);

} // namespace QAxMeta
