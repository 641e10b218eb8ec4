#pragma once
// Second base of a server object: keeps the host's event sinks and passes
// every own signal of the object to them.
#include <QList>
#include <QObject>
#include <QPair>

#include "axserver/QAxFactory.h"

class QAxSignalRelay;

class QAxBindable {
public:
    QAxBindable();
    virtual ~QAxBindable();
    QAxBindable(const QAxBindable&) = delete;
    QAxBindable& operator=(const QAxBindable&) = delete;

    // Cookie above 0; the relay is built on the first call.
    int adviseSink(QObject* self, IAxEventSink* sink);
    bool unadviseSink(int cookie);
    int sinkCount() const { return m_sinks.size(); }

    // Called by the relay for each emitted own signal.
    void fireEvent(const QString& name, const QVariantList& args);

private:
    QList<QPair<int, IAxEventSink*>> m_sinks;
    int m_nextCookie = 1;
    QAxSignalRelay* m_relay = nullptr;
};
