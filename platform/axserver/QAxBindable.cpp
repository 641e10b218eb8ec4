#include "axserver/QAxBindable.h"

#include "axserver/QAxServerState.h"
#include "axserver/QAxSignalRelay.h"

#include <atomic>

namespace {
std::atomic<int> g_liveObjects{0};
}

void QAxServerState::objectCreated()
{
    ++g_liveObjects;
}
void QAxServerState::objectDestroyed()
{
    --g_liveObjects;
}
int QAxServerState::liveObjects()
{
    return g_liveObjects.load();
}

QAxBindable::QAxBindable()
{
    QAxServerState::objectCreated();
}

QAxBindable::~QAxBindable()
{
    delete m_relay;
    QAxServerState::objectDestroyed();
}

int QAxBindable::adviseSink(QObject* self, IAxEventSink* sink)
{
    if (!self || !sink)
        return AX_E_INVALIDARG;
    if (!m_relay)
        m_relay = new QAxSignalRelay(self, this);
    const int cookie = m_nextCookie++;
    m_sinks.append(qMakePair(cookie, sink));
    return cookie;
}

bool QAxBindable::unadviseSink(int cookie)
{
    for (int i = 0; i < m_sinks.size(); ++i) {
        if (m_sinks[i].first == cookie) {
            m_sinks.removeAt(i);
            return true;
        }
    }
    return false;
}

void QAxBindable::fireEvent(const QString& name, const QVariantList& args)
{
    // A sink may unadvise itself from inside its callback.
    const auto sinks = m_sinks;
    for (const auto& s : sinks) {
        bool still = false;
        for (const auto& t : m_sinks)
            still = still || t.first == s.first;
        if (still)
            s.second->OnEvent(name, args);
    }
}
