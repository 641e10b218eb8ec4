#include "components/RealStream/CRealStreamEngine.h"

#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoReal.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsBase.h"
#include "sdk/Src/PavoRecordsMedia.h"

#include <cstring>
#include <string>

namespace Wyn {

CRealStreamEngine::CRealStreamEngine(Pavo::IPavoReal* real) : m_real(real), m_run("live stream", &OnSdk, this) {}

CRealStreamEngine::~CRealStreamEngine()
{
    Stop();
}

int CRealStreamEngine::Start()
{
    return m_run.Start({m_real});
}

void CRealStreamEngine::Stop()
{
    m_run.Stop([this] {
        std::map<int, Session> open;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            open.swap(m_sessions);
        }
        m_listeners.Clear();
        // Every stream this component started ends with it.
        for (auto& s : open)
            m_real->CloseVideo(s.first);
    });
}

int CRealStreamEngine::AddListen(IRealStreamListener* listener)
{
    return m_listeners.Add(listener) ? 0 : COMP_BAD_ARGUMENT;
}

int CRealStreamEngine::DeleteListen(IRealStreamListener* listener)
{
    if (!m_listeners.Remove(listener))
        return COMP_BAD_ARGUMENT;
    // No call reaches the listener after this returns.
    m_listeners.WaitDeliveries();
    return 0;
}

int CRealStreamEngine::GetStream(const char* channelId, int streamType, Pavo::fPavoMediaDataCallBack callback,
                                 void* user, int callbackState, const Transport& how)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const int session =
        how.transType == kMulticast
            ? m_real->OpenMulticastVideo(channelId, streamType, how.mediaType, callback, user, how.trackId)
            : m_real->OpenVideo(channelId, streamType, how.mediaType, how.transType, callback, user, 0, nullptr);
    if (session < 0) {
        QBX_ERROR("live stream", "GetStream: open of %s (transport %d) failed (%d)", channelId, how.transType, session);
        return session;
    }
    Session& s = m_sessions[session];
    s.channel = channelId;
    s.callbackState = callbackState;
    QBX_INFO("live stream", "GetStream: %s stream %d transport %d session %d", channelId, streamType, how.transType,
             session);
    return session;
}

int CRealStreamEngine::CloseStream(int sessionId)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_sessions.erase(sessionId))
            return COMP_BAD_ARGUMENT;
    }
    const int rc = m_real->CloseVideo(sessionId);
    return rc < 0 ? rc : 0;
}

int CRealStreamEngine::PauseStream(int sessionId)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_sessions.count(sessionId))
            return COMP_BAD_ARGUMENT;
    }
    const int rc = m_real->PauseVideo(sessionId);
    return rc < 0 ? rc : 0;
}

int CRealStreamEngine::ResumeStream(int sessionId)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_sessions.count(sessionId))
            return COMP_BAD_ARGUMENT;
    }
    const int rc = m_real->ResumeVideo(sessionId);
    return rc < 0 ? rc : 0;
}

size_t CRealStreamEngine::OpenCount()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_sessions.size();
}

int CRealStreamEngine::OnSdk(int, Pavo::PavoCBMessage* msg, void* user)
{
    CRealStreamEngine* self = static_cast<CRealStreamEngine*>(user);
    if (!msg)
        return 0;
    switch (msg->nCmd) {
    case Pavo::PAVO_CMD_OPEN_VIDEO_EX:
        if (msg->nKind == Pavo::PAVO_KIND_RESPONSE)
            self->Report(msg->nResult, msg->nCmd, msg->nSequence);
        break;
    case Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA:
    case Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT:
        if (auto* note = dynamic_cast<Pavo::SessionNotfiyMsg*>(msg))
            self->Report(msg->nResult, msg->nCmd, note->nSessionId);
        break;
    case Pavo::PAVO_CMD_LOCK_VIDEO:
        if (auto* r = dynamic_cast<Pavo::LockVideoMsg*>(msg); r && msg->nKind == Pavo::PAVO_KIND_RESPONSE)
            self->ReportLock(msg->nResult, msg->nCmd, r->szCameraId);
        break;
    case Pavo::PAVO_CMD_LOCK_VIDEO_NOTIFY:
        if (auto* r = dynamic_cast<Pavo::LockVideoNotifyMsg*>(msg))
            self->ReportLock(0, msg->nCmd, r->szCameraId);
        break;
    default: break;
    }
    return 0;
}

void CRealStreamEngine::Report(int result, int cmd, int session)
{
    m_run.Thread().Post([this, result, cmd, session] {
        int state = 0;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = m_sessions.find(session);
            // Reports of streams closed already, or of other components, are not ours.
            if (it == m_sessions.end())
                return;
            state = it->second.callbackState;
            // A failed open or a lost connection ends the session.
            if ((cmd == Pavo::PAVO_CMD_OPEN_VIDEO_EX && result != 0) || cmd == Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT)
                m_sessions.erase(it);
        }
        m_listeners.Deliver([&](IRealStreamListener* l) { l->OnStreamRunState(result, cmd, session, state, l); });
    });
}

void CRealStreamEngine::ReportLock(int result, int cmd, const char* cameraId)
{
    std::string camera(cameraId, strnlen(cameraId, sizeof(Pavo::LockVideoMsg::szCameraId)));
    m_run.Thread().Post([this, result, cmd, camera] {
        m_listeners.Deliver([&](IRealStreamListener* l) { l->OnVideoLock(result, cmd, camera.c_str()); });
    });
}

} // namespace Wyn
