#pragma once
// Receives every own signal of one object and hands it to its bindable.
#include <QMetaMethod>
#include <QObject>
#include <QVector>

class QAxBindable;

class QAxSignalRelay : public QObject {
public:
    QAxSignalRelay(QObject* source, QAxBindable* owner);
    int qt_metacall(QMetaObject::Call call, int id, void** argv) override;

private:
    QAxBindable* m_owner;
    QVector<QMetaMethod> m_signals;
    int m_base;
};
