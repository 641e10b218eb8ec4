#include "transport/RTP/CRTPServerBase.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <sys/epoll.h>
#include <unistd.h>

#include "transport/AX_API/AX_Time.h"
#include "transport/AX_API/ITPObject.h"
#include "transport/RTP/CRTPSession.h"

CRTPServerBase::CRTPServerBase(CNewMutex* mutex, bool tcp)
    : m_mutex(mutex ? mutex : new CNullMutex), m_epoll(tcp ? -1 : epoll_create1(EPOLL_CLOEXEC)),
      m_ready(kMaxSessions, 0), m_gathered(kMaxSessions, 0), m_tcp(tcp)
{
    m_mutex->addRef();
}

CRTPServerBase::~CRTPServerBase()
{
    if (m_epoll >= 0)
        ::close(m_epoll);
    m_mutex->release();
}

int CRTPServerBase::AddSession(CRTPSession* session)
{
    if (!session)
        return -1;
    CNewMutexGuard g(m_mutex);
    for (int i = 0; i < kMaxSessions; ++i) {
        if (m_sessions[i])
            continue;
        m_sessions[i] = session;
        ++m_count;
        if (i > m_highest)
            m_highest = i;
        Rebuild();
        return i;
    }
    return -1;
}

int CRTPServerBase::RemoveSession(int index)
{
    CNewMutexGuard g(m_mutex);
    if (index < 0 || index >= kMaxSessions || !m_sessions[index])
        return -1;
    m_sessions[index] = nullptr;
    --m_count;
    Rebuild();
    return 0;
}

int CRTPServerBase::Rebuild()
{
    CNewMutexGuard g(m_mutex);
    if (m_tcp)
        return RebuildTcp();
    for (const auto& w : m_watched)
        epoll_ctl(m_epoll, EPOLL_CTL_DEL, w.first, nullptr);
    m_watched.clear();
    std::fill(m_gathered.begin(), m_gathered.end(), 0);
    m_gather = false;
    for (int i = 0; i < kMaxSessions; ++i) {
        CRTPSession* s = m_sessions[i];
        if (!s)
            continue;
        ITPObject* order[4] = {s->RtpClient(), s->RtcpServer(), s->RtcpClient(), s->RtpServer()};
        for (int k = 0; k < 4; ++k) {
            if (!order[k] || order[k]->GetSocket() < 0 || m_watched.count(order[k]->GetSocket()))
                continue;
            epoll_event ev{};
            ev.events = EPOLLIN;
            ev.data.fd = order[k]->GetSocket();
            if (epoll_ctl(m_epoll, EPOLL_CTL_ADD, ev.data.fd, &ev) == 0)
                m_watched[ev.data.fd] = Watch{i, k};
        }
    }
    return 0;
}

int CRTPServerBase::SetTimeout(int seconds, int microseconds)
{
    m_timeoutSec = seconds;
    m_timeoutUsec = microseconds;
    return 0;
}

int CRTPServerBase::RebuildTcp()
{
    m_maxSocket = 0;
    m_readSet.Clear();
    m_writeSet.Clear();
    for (int i = 0; i <= m_highest; ++i) {
        CRTPSession* s = m_sessions[i];
        if (!s)
            continue;
        CNewMutexGuard sg(s->Mutex());
        for (ITPObject* o : {s->RtpServer(), s->RtcpServer(), s->RtpClient(), s->RtcpClient()})
            if (o)
                o->FillFdSets(&m_maxSocket, &m_readSet, &m_writeSet);
    }
    return 0;
}

int CRTPServerBase::ProcessTcp()
{
    CNewMutexGuard g(m_mutex);
    if (m_maxSocket == 0)
        return 1;
    TPFdSet read = m_readSet;
    TPFdSet write = m_writeSet;
    const int64_t timeoutUs = static_cast<int64_t>(m_timeoutSec) * 1000000 + m_timeoutUsec;
    int ready = AX_Select(&read, &write, static_cast<int>(timeoutUs / 1000));
    if (ready <= 0)
        return 1;
    const int64_t now = AX_NowMs();
    int work = 0;
    int changed = 0;
    for (int i = 0; i <= m_highest && ready > 0; ++i) {
        CRTPSession* s = m_sessions[i];
        if (!s || s->TransportKind() != RTP_TRANSPORT_TCP)
            continue;
        CNewMutexGuard sg(s->Mutex());
        work += s->SendBatchTcp(now);
        for (ITPObject* o : {s->RtpServer(), s->RtcpServer(), s->RtpClient(), s->RtcpClient()})
            if (o)
                work += o->ProcessFdSets(&ready, &read, &write, &changed);
    }
    if (changed)
        RebuildTcp();
    return work > 0 ? 0 : 1;
}

int CRTPServerBase::Process()
{
    if (m_tcp)
        return ProcessTcp();
    bool gather;
    {
        CNewMutexGuard g(m_mutex);
        if (m_watched.empty())
            return 1;
        gather = m_gather;
    }
    // Wait unlocked, so that adding and removing sessions never queue behind the poll.
    const int64_t timeoutUs = static_cast<int64_t>(m_timeoutSec) * 1000000 + m_timeoutUsec;
    int waitMs = static_cast<int>(timeoutUs / 1000);
    bool poll = true;
    if (gather) {
        std::this_thread::sleep_for(std::chrono::microseconds(std::min<int64_t>(kGatherWaitUs, timeoutUs)));
        waitMs = 0;
        poll = AX_NowUs() - m_polledAtUs >= kPollAtLeastEveryUs;
    }
    epoll_event events[256];
    int n = 0;
    if (poll) {
        n = epoll_wait(m_epoll, events, 256, waitMs);
        m_polledAtUs = AX_NowUs();
    }
    CNewMutexGuard g(m_mutex);
    // A session added or removed meanwhile cleared what was gathered.
    if (!poll && m_gather)
        for (int i = 0; i <= m_highest; ++i)
            m_ready[i] |= m_gathered[i];
    m_gather = false;
    int64_t now = AX_NowMs();
    bool work = false;
    for (int i = 0; i < n; ++i) {
        auto it = m_watched.find(events[i].data.fd);
        if (it != m_watched.end())
            m_ready[it->second.slot] |= 1 << it->second.which;
    }
    for (int i = 0; i <= m_highest; ++i) {
        CRTPSession* s = m_sessions[i];
        int ready = m_ready[i];
        m_ready[i] = 0;
        m_gathered[i] = 0;
        if (!s)
            continue;
        CNewMutexGuard sg(s->Mutex());
        if (s->SendPaced(now))
            work = true;
        if ((ready & 8) && s->ReceiveRtp(s->RtpServer(), RTP_CHANNEL_SERVER, true))
            m_gathered[i] |= 8;
        if ((ready & 1) && s->ReceiveRtp(s->RtpClient(), RTP_CHANNEL_CLIENT, true))
            m_gathered[i] |= 1;
        if (m_gathered[i])
            m_gather = true;
        if (ready & 2)
            work = s->ReceiveRtcp(s->RtcpServer(), RTCP_CHANNEL_SERVER) || work;
        if (ready & 4)
            work = s->ReceiveRtcp(s->RtcpClient(), RTCP_CHANNEL_CLIENT) || work;
        s->ReportIfDue(now);
    }
    return work || m_gather ? 0 : 1;
}
