#include "components/TalkStream/CTalkEngine.h"

#include <ctime>

#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecords.h"

namespace Wyn {

CTalkEngine::CTalkEngine(Pavo::IPavoTalk* sdk, Pavo::IPavoExtra_A* log)
    : m_sdk(sdk), m_log(log), m_run("talk", &OnSdk, this)
{
}

CTalkEngine::~CTalkEngine()
{
    Stop();
}

int CTalkEngine::Start()
{
    return m_run.Start({m_sdk});
}

void CTalkEngine::Stop()
{
    m_run.Stop([this] {
        std::map<int, Session> open;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            open.swap(m_sessions);
            m_status = TALK_IDLE;
        }
        m_listeners.Clear();
        for (auto& s : open) {
            m_sdk->StopTalk(s.second.camera.c_str(), 0, s.first);
            LogTalk(s.second, 0);
        }
    });
}

int CTalkEngine::AddListen(ITalkStreamListener* listener)
{
    return m_listeners.Add(listener) ? 0 : COMP_BAD_ARGUMENT;
}

int CTalkEngine::DeleteListen(ITalkStreamListener* listener)
{
    if (!m_listeners.Remove(listener))
        return COMP_BAD_ARGUMENT;
    m_listeners.WaitDeliveries();
    return 0;
}

int CTalkEngine::RunStatus()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_status;
}

void CTalkEngine::TalkCamId(std::string& id)
{
    std::lock_guard<std::mutex> lock(m_lock);
    id = m_status == TALK_TALKING && m_sessions.size() == 1 ? m_sessions.begin()->second.camera : std::string();
}

void CTalkEngine::GetDefault(int* audioType, int* bits, int* rate)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (audioType)
        *audioType = m_audioType;
    if (bits)
        *bits = m_bits;
    if (rate)
        *rate = m_rate;
}

void CTalkEngine::SetDefault(int audioType, int bits, int rate)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_audioType = audioType;
    m_bits = bits;
    m_rate = rate;
}

int CTalkEngine::StartTalk(const char* cameraId, int talkType, Pavo::fPavoMediaDataCallBack callback, void* user,
                           int state, int runStatus)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (runStatus == TALK_TALKING && m_status != TALK_IDLE)
        return COMP_NOT_ALLOWED;
    const int session = m_sdk->StartTalk(cameraId, talkType, m_audioType, m_bits, m_rate, 1, callback, user, 0, 0);
    if (session < 0) {
        QBX_ERROR("talk", "StartTalk: %s refused by the SDK (%d)", cameraId, session);
        return session;
    }
    Session& s = m_sessions[session];
    s.camera = cameraId;
    s.session = session;
    s.state = state;
    s.talkType = talkType;
    m_status = runStatus;
    {
        std::lock_guard<std::mutex> audio(m_audioLock);
        m_amr.reset(m_audioType == TALK_AUDIO_AMR ? new CAmrEncoder : nullptr);
    }
    return session;
}

int CTalkEngine::StopTalk(const char* cameraId)
{
    int session = -1;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& s : m_sessions)
            if (s.second.camera == cameraId)
                session = s.first;
        if (session < 0)
            return COMP_NOT_ALLOWED;
    }
    if (m_sdk->StopTalk(cameraId, 0, session) < 0) {
        // The session is dropped all the same.
        DropSession(session, 0);
        return session;
    }
    return session;
}

void CTalkEngine::DropSession(int session, int result)
{
    Session ended;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_sessions.find(session);
        if (it == m_sessions.end())
            return;
        ended = it->second;
        m_sessions.erase(it);
        if (m_sessions.empty())
            m_status = TALK_IDLE;
    }
    LogTalk(ended, result);
}

void CTalkEngine::LogTalk(const Session& s, int result)
{
    if (!m_log || s.started == 0)
        return;
    const int64_t ended = int64_t(std::time(nullptr));
    const int32_t values[8] = {-1,
                               result,
                               s.talkType,
                               s.audioType,
                               int32_t(uint32_t(uint64_t(s.started))),
                               int32_t(uint32_t(uint64_t(s.started) >> 32)),
                               int32_t(uint32_t(uint64_t(ended))),
                               int32_t(uint32_t(uint64_t(ended) >> 32))};
    if (m_log->TalkLog(values, s.camera.c_str(), "") < 0)
        QBX_ERROR("talk", "TalkLog: the talk with %s was not logged", s.camera.c_str());
}

void CTalkEngine::ClearBroadcast()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_broadcast.clear();
}

void CTalkEngine::AddBroadcast(const char* cameraId, int talkType)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_broadcast.emplace_back(cameraId ? cameraId : "", talkType);
}

int CTalkEngine::StartBroadcast(Pavo::fPavoMediaDataCallBack callback, void* user, int state)
{
    std::vector<std::pair<std::string, int>> cams;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_status != TALK_IDLE)
            return COMP_NOT_ALLOWED;
        m_status = TALK_BROADCASTING;
        cams = m_broadcast;
    }
    for (auto& c : cams)
        if (!c.first.empty())
            StartTalk(c.first.c_str(), c.second, callback, user, state, TALK_BROADCASTING);
    return 0;
}

int CTalkEngine::StopBroadcast()
{
    std::map<int, Session> open;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_status != TALK_BROADCASTING)
            return COMP_NOT_ALLOWED;
        open.swap(m_sessions);
        m_status = TALK_IDLE;
    }
    for (auto& s : open) {
        m_sdk->StopTalk(s.second.camera.c_str(), 0, s.first);
        LogTalk(s.second, 0);
    }
    return 0;
}

void CTalkEngine::OnCapturedAudio(const char* data, int length, void* user)
{
    CTalkEngine* self = static_cast<CTalkEngine*>(user);
    if (!self || !data || length <= 0 || self->RunStatus() == TALK_IDLE)
        return;
    Pavo::fPavoSendAudio send = nullptr;
    void* context = nullptr;
    self->m_sdk->GetAudioSendFunction(&send, &context);
    if (!send)
        return;
    std::lock_guard<std::mutex> audio(self->m_audioLock);
    if (self->m_amr) {
        const std::vector<uint8_t> frames =
            self->m_amr->Encode(reinterpret_cast<const int16_t*>(data), length / int(sizeof(int16_t)));
        if (!frames.empty())
            send(reinterpret_cast<const char*>(frames.data()), int(frames.size()), context);
    } else {
        send(data, length, context);
    }
}

int CTalkEngine::OnSdk(int, Pavo::PavoCBMessage* msg, void* user)
{
    if (!msg)
        return 0;
    CTalkEngine* self = static_cast<CTalkEngine*>(user);
    qbx::DRef<Pavo::PavoCBMessage> keep(msg);
    const int cmd = msg->nCmd, kind = msg->nKind, result = msg->nResult, sequence = msg->nSequence;
    self->m_run.Thread().Post(
        [self, cmd, kind, result, sequence, keep] { self->Handle(cmd, kind, result, sequence, keep.get()); });
    return 0;
}

void CTalkEngine::Handle(int cmd, int kind, int result, int sequence, const Pavo::PavoCBMessage* msg)
{
    switch (cmd) {
    case Pavo::PAVO_CMD_START_TALK_EX: {
        if (kind != Pavo::PAVO_KIND_RESPONSE)
            return;
        Session s;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = m_sessions.find(sequence);
            if (it == m_sessions.end())
                return;
            s = it->second;
        }
        const auto* r = dynamic_cast<const Pavo::StartTalkMsg*>(msg);
        int type = r ? r->nAudioType : 0, bits = r ? r->nAudioBits : 0, rate = r ? r->nSampleRate : 0;
        if (r && result == TALK_RESULT_BAD_AUDIO) {
            type = r->nAnsAudioType;
            bits = r->nAnsAudioBits;
            rate = r->nAnsSampleRate;
        }
        if (result != 0) {
            DropSession(sequence, result);
        } else {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = m_sessions.find(sequence);
            if (it != m_sessions.end()) {
                it->second.started = int64_t(std::time(nullptr));
                it->second.audioType = type;
            }
        }
        m_listeners.Deliver([&](ITalkStreamListener* l) {
            l->OnStartTalkResult(result, s.camera.c_str(), sequence, type, bits, rate, s.state);
        });
        return;
    }
    case Pavo::PAVO_CMD_STOP_TALK_EX: {
        if (kind != Pavo::PAVO_KIND_RESPONSE)
            return;
        const auto* r = dynamic_cast<const Pavo::StopTalkMsg*>(msg);
        const int session = r ? r->nSessionId : -1;
        Session s;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = m_sessions.find(session);
            if (it == m_sessions.end())
                return;
            s = it->second;
        }
        DropSession(session, result);
        m_listeners.Deliver([&](ITalkStreamListener* l) { l->OnStopTalkResult(result, s.camera.c_str(), s.state); });
        return;
    }
    case Pavo::PAVO_CMD_TALK_EXPCTION: {
        const auto* r = dynamic_cast<const Pavo::TalkExpctionMsg*>(msg);
        if (!r)
            return;
        Session s;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = m_sessions.find(r->nSessionId);
            if (it == m_sessions.end())
                return;
            s = it->second;
        }
        DropSession(r->nSessionId, r->nExceptionType);
        const int session = r->nSessionId, type = r->nExceptionType;
        m_listeners.Deliver(
            [&](ITalkStreamListener* l) { l->OnTalkException(type, session, s.camera.c_str(), s.state); });
        return;
    }
    default: return;
    }
}

} // namespace Wyn
