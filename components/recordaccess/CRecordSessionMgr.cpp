#include "components/recordaccess/CRecordSessionMgr.h"

#include <new>

#include "components/recordaccess/CRecordSession.h"
#include "qbx/DPrintLog.h"
#include "qbx/DTime.h"

namespace Wyn {

CRecordSessionMgr::CRecordSessionMgr()
{
    m_timerMgr.Start();
}

CRecordSessionMgr::~CRecordSessionMgr()
{
    ClearSession();
    m_timerMgr.Stop();
}

int CRecordSessionMgr::CreateSession(int playId, FILE* file, int listenerKey, int fileKind, bool raw)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int id = m_nNextId++;
    CRecordSession* session = nullptr;
    if (!m_pool.empty()) {
        session = m_pool.front();
        m_pool.pop_front();
    } else {
        session = new (std::nothrow) CRecordSession(m_pListener);
        if (!session) {
            QBX_ERROR("RecordSessionMgr", "CreateSession:: new CRecordSession failed");
            return 0;
        }
    }
    session->InitSessionInfo(file, id, playId, listenerKey, fileKind, raw, qbx::DTime::GetTick());
    m_sessions[id] = session;
    QBX_INFO("RecordSessionMgr", "CreateSession:: sessionId = %d, playId = %d, file = %p, session count = %d", id,
             playId, static_cast<void*>(file), int(m_sessions.size()));
    return id;
}

int CRecordSessionMgr::StartRecordSession(int sessionId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(sessionId);
    if (it == m_sessions.end()) {
        QBX_ERROR("RecordSessionMgr", "StartRecordSession:: not find recordsession by nSessionId = %d", sessionId);
        return -1;
    }
    if (it->second->IsRunning()) {
        QBX_INFO("RecordSessionMgr", "StartRecordSession:: Record session of nSessionId = %d is running", sessionId);
        return 0;
    }
    if (m_nTimer < 0) {
        m_nTimer = m_timerMgr.CreateTimer(this);
        m_timerMgr.StartTimer(m_nTimer, kTickMs);
        QBX_INFO("RecordSessionMgr", "StartRecordSession:: Start timer: timerId = %d, time = %d ms", m_nTimer,
                 int(kTickMs));
    }
    it->second->StartRecord();
    return 0;
}

int CRecordSessionMgr::DeleteSession(int sessionId)
{
    int timer = -1;
    int count;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_sessions.find(sessionId);
        if (it == m_sessions.end())
            return -1;
        CRecordSession* session = it->second;
        m_sessions.erase(it);
        if (session->Stop(false) && m_pool.size() < size_t(kPoolSize))
            m_pool.push_back(session);
        else
            delete session;
        count = int(m_sessions.size());
        if (m_sessions.empty() && m_nTimer >= 0) {
            timer = m_nTimer;
            m_nTimer = -1;
        }
    }
    QBX_INFO("RecordSessionMgr", "DeleteSession:: delete session by sessionId = %d, record session count = %d",
             sessionId, count);
    // Destroyed outside the lock: a running tick waits for it.
    if (timer >= 0) {
        m_timerMgr.DestroyTimer(timer);
        QBX_INFO("RecordSessionMgr", "DeleteSession:: Stop timer: timer = %d", timer);
    }
    return 0;
}

int CRecordSessionMgr::SetSessionCallbackFlag(int sessionId, bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(sessionId);
    if (it == m_sessions.end()) {
        QBX_ERROR("RecordSessionMgr", "SetSessionCallbackFlag:: not find session by sessionId = %d", sessionId);
        return -1;
    }
    it->second->SetStatusFlag(on);
    QBX_INFO("RecordSessionMgr",
             on ? "SetSessionCallbackFlag:: record status callback start: nSession = %d"
                : "SetSessionCallbackFlag:: record status callback stop: nSession = %d",
             sessionId);
    return 0;
}

int CRecordSessionMgr::GetRecordSession(int sessionId, Record_Status_t* status)
{
    if (!status) {
        QBX_ERROR("RecordSessionMgr", "GetRecordSession:: pRecordStatus is NULL");
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(sessionId);
    if (it == m_sessions.end()) {
        QBX_ERROR("RecordSessionMgr", "GetRecordSession:: not find session by sessionId = %d", sessionId);
        return -1;
    }
    it->second->Status(status);
    return 0;
}

int CRecordSessionMgr::GetStreamFormat(int sessionId, int* format)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(sessionId);
    if (it == m_sessions.end() || !format)
        return -1;
    *format = it->second->FormatCode();
    return 0;
}

int CRecordSessionMgr::DispatchData(int playId, const uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_sessions) {
        if (entry.second->PlayId() != playId)
            continue;
        if (entry.second->IsActive() && length > 0)
            entry.second->OnHandleNetData(data, length);
        break;
    }
    return 0;
}

void CRecordSessionMgr::SetMaxRecordTime(int seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nMaxSeconds = seconds;
}

void CRecordSessionMgr::OnTimer(int timerId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (timerId != m_nTimer)
        return;
    const uint32_t tick = qbx::DTime::GetTick();
    for (auto& entry : m_sessions)
        entry.second->OnTick(tick, m_nMaxSeconds);
}

void CRecordSessionMgr::ClearSession()
{
    int timer = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& entry : m_sessions) {
            entry.second->Stop(true);
            delete entry.second;
        }
        m_sessions.clear();
        for (CRecordSession* s : m_pool)
            delete s;
        m_pool.clear();
        timer = m_nTimer;
        m_nTimer = -1;
    }
    if (timer >= 0) {
        m_timerMgr.DestroyTimer(timer);
        QBX_INFO("RecordSessionMgr", "ClearSession:: Stop timer: timer = %d", timer);
    }
}

size_t CRecordSessionMgr::SessionCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.size();
}

size_t CRecordSessionMgr::PoolCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pool.size();
}

bool CRecordSessionMgr::HasTimer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nTimer >= 0;
}

} // namespace Wyn
