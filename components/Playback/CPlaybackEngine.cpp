#include "components/Playback/CPlaybackEngine.h"

#include <algorithm>
#include <cstring>

#include "components/Playback/IPlaybackListener.h"
#include "components/Render/IRenderComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecords.h"

namespace Wyn {

static_assert(kPlaybackCmdServiceUnavailable == Pavo::PAVO_CMD_SS_EXPCTION, "listeners hear the SDK's command");

namespace {
template <size_t N>
void CopyText(char (&to)[N], const char* from)
{
    qbx::DStr::strcpy_x(to, N, from ? from : "");
}

// The "result" of a server's JSON answer; -1 when it is missing or not a number.
int AnswerResult(const Json::Value& answer)
{
    if (!answer.isObject() || !answer.isMember("result"))
        return -1;
    const Json::Value& result = answer["result"];
    return result.isConvertibleTo(Json::intValue) ? result.asInt() : -1;
}
} // namespace

CPlaybackEngine::CPlaybackEngine(Pavo::IPavoPlayback* sdk, Pavo::IPavoGeneral* general)
    : m_sdk(sdk), m_general(general), m_run("playback", &OnSdk, this)
{
}

CPlaybackEngine::~CPlaybackEngine()
{
    Stop();
}

int CPlaybackEngine::Start()
{
    return m_run.Start({m_sdk, m_general});
}

void CPlaybackEngine::Stop()
{
    m_run.Stop([this] {
        SetRender(nullptr);
        std::vector<int> sessions;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            for (auto& s : m_sessions)
                sessions.push_back(s.first);
            m_sessions.clear();
            m_streams.clear();
        }
        m_listeners.Clear();
        for (int s : sessions)
            m_sdk->StopPlayback(s);
    });
}

void CPlaybackEngine::SetRender(IRenderComponent* render)
{
    IRenderComponent* old;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        old = m_render;
        m_render = render;
    }
    if (old)
        old->DelNotifyCallback(&CPlaybackEngine::OnRender, this);
    if (render)
        render->AddNotifyCallback(&CPlaybackEngine::OnRender, this);
}

int CPlaybackEngine::OnRender(int, RenderMsg* msg, void* user)
{
    if (!msg || msg->nKind != RENDER_MSG_RTSP_CTRL)
        return 0;
    CPlaybackEngine* self = static_cast<CPlaybackEngine*>(user);
    const RTSPCtrlMsg* ctrl = static_cast<const RTSPCtrlMsg*>(msg);
    IRenderComponent* render;
    std::vector<std::pair<int, float>> sessions;
    {
        std::lock_guard<std::mutex> lock(self->m_lock);
        render = self->m_render;
        for (auto& s : self->m_sessions) {
            auto st = self->m_streams.find(s.second);
            // A stream its user paused stays paused when its port drains.
            if (st != self->m_streams.end() && !st->second.userPaused)
                sessions.emplace_back(s.first, st->second.speed);
        }
    }
    for (auto& s : sessions) {
        int port = 0;
        if (!render || render->GetPortBySession(s.first, &port) != 0 || port != ctrl->nPort)
            continue;
        if (ctrl->nPause)
            self->m_sdk->PausePlayback(s.first, 0);
        else
            self->m_sdk->ResumePlayback(s.first, s.second, 0);
    }
    return 0;
}

int CPlaybackEngine::AddListen(IPlaybackListener* listener, int flag)
{
    return m_listeners.Add({listener, flag}) ? 0 : COMP_BAD_ARGUMENT;
}

int CPlaybackEngine::DeleteListen(IPlaybackListener* listener)
{
    m_listeners.Remove({listener, 0});
    // No report reaches the listener after this returns.
    m_listeners.WaitDeliveries();
    return 0;
}

int CPlaybackEngine::OpenByTime(const char* channelId, int source, int64_t begin, int64_t end, int streamType,
                                Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener,
                                bool reverse)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const int session = m_sdk->StartPlaybackByTime(channelId, source, begin, end, 1, callback, user, 0, streamType,
                                                   nullptr, 1, reverse ? 1 : 0, 0);
    if (session < 0) {
        QBX_ERROR("playback", "GetStreamByTime: %s refused by the SDK (%d)", channelId, session);
        return session;
    }
    Stream s;
    s.playbackId = m_nextId++;
    s.session = session;
    s.source = source;
    s.channel = channelId;
    s.callback = callback;
    s.user = user;
    s.owner = listener;
    s.fileBegin = begin;
    s.end = end;
    s.reverse = reverse;
    m_streams[s.playbackId] = s;
    m_sessions[session] = s.playbackId;
    return s.playbackId;
}

int CPlaybackEngine::OpenByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                                Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const int session = m_sdk->StartPlaybackByFile(channelId, &param, callback, user, 0, 1, 0);
    if (session < 0) {
        QBX_ERROR("playback", "GetStreamByFile: %s refused by the SDK (%d)", channelId, session);
        return session;
    }
    Stream s;
    s.playbackId = m_nextId++;
    s.session = session;
    s.source = param.nSource;
    s.byFile = true;
    s.channel = channelId;
    s.callback = callback;
    s.user = user;
    s.owner = listener;
    s.fileBegin = param.nBeginTime;
    s.end = param.nEndTime;
    m_streams[s.playbackId] = s;
    m_sessions[session] = s.playbackId;
    return s.playbackId;
}

bool CPlaybackEngine::FindStream(int playbackId, Stream* out)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_streams.find(playbackId);
    if (it == m_streams.end())
        return false;
    *out = it->second;
    return true;
}

int CPlaybackEngine::SessionOf(int playbackId)
{
    Stream s;
    return FindStream(playbackId, &s) ? s.session : -1;
}

bool CPlaybackEngine::RangeOf(int playbackId, std::string* range)
{
    Stream s;
    if (!FindStream(playbackId, &s) || !s.rangeKnown)
        return false;
    *range = s.range;
    return true;
}

void CPlaybackEngine::QueryRange(int session)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_sessions.count(session))
        return;
    const int sequence = m_sdk->OptionPlayback(session);
    if (sequence >= 0)
        m_rangeQueries[sequence] = session;
}

int CPlaybackEngine::Pause(int playbackId)
{
    Stream s;
    if (!FindStream(playbackId, &s))
        return COMP_BAD_ARGUMENT;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_streams[playbackId].userPaused = true;
    }
    return m_sdk->PausePlayback(s.session, 0) < 0 ? -1 : 0;
}

int CPlaybackEngine::Continue(int playbackId, float speed)
{
    Stream s;
    if (!FindStream(playbackId, &s))
        return COMP_BAD_ARGUMENT;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_streams[playbackId].speed = speed;
        m_streams[playbackId].userPaused = false;
    }
    return m_sdk->ResumePlayback(s.session, speed, 0) < 0 ? -1 : 0;
}

int CPlaybackEngine::SetSpeed(int playbackId, float speed)
{
    if (!(speed >= 1.0f / 16 && speed <= 16.0f))
        return COMP_BAD_ARGUMENT;
    Stream s;
    if (!FindStream(playbackId, &s))
        return COMP_BAD_ARGUMENT;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_streams[playbackId].speed = speed;
    }
    return m_sdk->SetPlaybackSpeed(s.session, speed, 0) < 0 ? -1 : 0;
}

void CPlaybackEngine::FlushPort(int session, bool rebind)
{
    IRenderComponent* render;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        render = m_render;
    }
    if (!render)
        return;
    if (!rebind) {
        int port = 0;
        if (render->GetPortBySession(session, &port) != 0)
            return;
        // Data still arriving from before the seek find no port and are dropped.
        render->BindPortSession(port, -1);
        render->ResetPortBuffers(port);
        std::lock_guard<std::mutex> lock(m_lock);
        m_flushedPorts[session] = port;
        return;
    }
    int port = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_flushedPorts.find(session);
        if (it == m_flushedPorts.end())
            return;
        port = it->second;
        m_flushedPorts.erase(it);
    }
    render->BindPortSession(port, session);
}

int CPlaybackEngine::Seek(int playbackId, int64_t time)
{
    Stream s;
    if (!FindStream(playbackId, &s))
        return COMP_BAD_ARGUMENT;
    if (time < s.fileBegin || (s.end > s.fileBegin && time > s.end))
        return COMP_BAD_ARGUMENT;
    // A clock-range PLAY carries no Scale: a backward stream would turn forward.
    if (s.reverse)
        return COMP_BAD_ARGUMENT;
    FlushPort(s.session, false);
    int sequence;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        sequence = m_sdk->SeekPlayback(s.session, time, s.end);
        if (sequence >= 0)
            m_seeks[sequence] = s.session;
    }
    if (sequence < 0) {
        FlushPort(s.session, true);
        return -1;
    }
    return 0;
}

int CPlaybackEngine::Close(int playbackId)
{
    Stream s;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_streams.find(playbackId);
        if (it == m_streams.end())
            return COMP_BAD_ARGUMENT;
        s = it->second;
        m_streams.erase(it);
        m_sessions.erase(s.session);
        m_flushedPorts.erase(s.session);
    }
    return m_sdk->StopPlayback(s.session) < 0 ? -1 : 0;
}

int CPlaybackEngine::SetSeries(const QueryRecFileSet_t* set)
{
    if (!set)
        return COMP_BAD_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_lock);
    for (const RecordFileList& list : set->lists) {
        std::vector<RecordFileItem> files = list.items;
        std::sort(files.begin(), files.end(),
                  [](const RecordFileItem& a, const RecordFileItem& b) { return a.nBeginTime < b.nBeginTime; });
        m_series[list.szChannelId] = files;
    }
    return 0;
}

int CPlaybackEngine::ClearSeries()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_series.clear();
    return 0;
}

int CPlaybackEngine::OperatorTag(Pavo::RecordTagInfo tag, int operation)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const int sequence = m_sdk->OperatorTagInfo(tag, operation);
    if (sequence >= 0)
        m_tagOps[sequence] = operation;
    return sequence;
}

int CPlaybackEngine::OperatorLock(const LockRecordParam& param)
{
    if (!m_general)
        return COMP_BAD_ARGUMENT;
    Json::Value json(Json::objectValue);
    json["method"] = "record.lockOperation";
    Json::Value& p = json["params"];
    Json::Value& files = p["RecordFileList"];
    files = Json::Value(Json::arrayValue);
    for (const LockRecordParam::File& f : param.files) {
        Json::Value file(Json::objectValue);
        file["FileName"] = f.strFile;
        file["ChannelId"] = f.strChannelId;
        file["BeginTime"] = f.strBeginTime;
        file["EndTime"] = f.strEndTime;
        files.append(file);
    }
    p["RecordSource"] = param.nRecordSource;
    p["UserId"] = param.nUserId;
    p["ClientIp"] = std::string(param.szClientIp, strnlen(param.szClientIp, sizeof param.szClientIp));
    p["Reason"] = std::string(param.szReason, strnlen(param.szReason, sizeof param.szReason));
    p["OperationTime"] = param.strOperationTime;
    p["OperationType"] = param.nOperationType;
    std::lock_guard<std::mutex> lock(m_lock);
    // Module 1: the central server; mode 0: a request that is answered.
    const int sequence = m_general->GeneralJsonTransport(json, 1, 0);
    if (sequence > 0)
        m_lockOps[sequence] = param.nOperationType;
    return sequence;
}

void CPlaybackEngine::Deliver(const std::function<void(IPlaybackListener*)>& fn)
{
    m_listeners.Deliver([&](const Listener& l) { fn(l.listener); });
}

int CPlaybackEngine::OnSdk(int, Pavo::PavoCBMessage* msg, void* user)
{
    if (!msg)
        return 0;
    CPlaybackEngine* self = static_cast<CPlaybackEngine*>(user);
    int session = -1;
    if (auto* n = dynamic_cast<Pavo::SessionNotfiyMsg*>(msg))
        session = n->nSessionId;
    else if (auto* o = dynamic_cast<Pavo::DataOverMsg*>(msg))
        session = o->nSessionId;
    else if (auto* e = dynamic_cast<Pavo::SSExpctionMsg*>(msg))
        session = e->nSessionId;
    qbx::DRef<Pavo::PavoCBMessage> keep(msg);
    const int cmd = msg->nCmd, kind = msg->nKind, result = msg->nResult, sequence = msg->nSequence;
    self->m_run.Thread().Post([self, cmd, kind, result, sequence, session, keep] {
        self->HandleSdk(cmd, kind, result, sequence, session, keep.get());
    });
    return 0;
}

void CPlaybackEngine::HandleSdk(int cmd, int kind, int result, int sequence, int session,
                                const Pavo::PavoCBMessage* msg)
{
    switch (cmd) {
    case Pavo::PAVO_CMD_START_PB_BY_TIME_EX:
    case Pavo::PAVO_CMD_START_PB_BY_FILE_EX: {
        if (kind != Pavo::PAVO_KIND_RESPONSE)
            return;
        int playbackId = -1;
        IPlaybackListener* owner = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = m_sessions.find(sequence);
            if (it == m_sessions.end())
                return;
            playbackId = it->second;
            if (result != 0) {
                m_sessions.erase(it);
                auto s = m_streams.find(playbackId);
                // A failed next file of a series leaves the playback without a session;
                // its owner still hears of the failure.
                if (s != m_streams.end() && s->second.session == sequence) {
                    owner = s->second.owner;
                    m_streams.erase(s);
                }
            }
        }
        StreamState(result, cmd, playbackId, sequence, owner);
        if (result == 0)
            QueryRange(sequence);
        return;
    }
    case Pavo::PAVO_CMD_OPTION_PLAYBACK: {
        if (kind != Pavo::PAVO_KIND_RESPONSE)
            return;
        const auto* o = dynamic_cast<const Pavo::OptionPlaybackMsg*>(msg);
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_rangeQueries.find(sequence);
        if (it == m_rangeQueries.end())
            return;
        const int asked = it->second;
        m_rangeQueries.erase(it);
        auto p = m_sessions.find(asked);
        auto st = p != m_sessions.end() ? m_streams.find(p->second) : m_streams.end();
        if (result != 0 || !o || st == m_streams.end())
            return;
        st->second.range.assign(o->szRange, strnlen(o->szRange, sizeof o->szRange));
        st->second.rangeKnown = true;
        return;
    }
    case Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA:
    case Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT:
    case Pavo::PAVO_CMD_SS_EXPCTION: {
        int playbackId = -1;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = m_sessions.find(session);
            if (it == m_sessions.end())
                return;
            playbackId = it->second;
        }
        StreamState(result, cmd, playbackId, session);
        return;
    }
    case Pavo::PAVO_CMD_SEEK_PLAYBACK: {
        if (kind != Pavo::PAVO_KIND_RESPONSE)
            return;
        int seekSession = -1, playbackId = -1;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = m_seeks.find(sequence);
            if (it == m_seeks.end())
                return;
            seekSession = it->second;
            m_seeks.erase(it);
            auto s = m_sessions.find(seekSession);
            if (s != m_sessions.end())
                playbackId = s->second;
        }
        FlushPort(seekSession, true);
        if (playbackId >= 0)
            StreamState(result, cmd, playbackId, seekSession);
        return;
    }
    case Pavo::PAVO_CMD_DATA_OVER: DataOver(session); return;
    case Pavo::PAVO_CMD_GENERAL_JSON_TRANSPORT: {
        if (kind != Pavo::PAVO_KIND_RESPONSE)
            return;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_lockOps.erase(sequence))
                return;
        }
        const auto* r = dynamic_cast<const Pavo::GeneralJsonTransportMsg*>(msg);
        const int answered = result != 0 ? result : r ? AnswerResult(r->responseJson) : -1;
        Deliver([&](IPlaybackListener* l) { l->OnGeneralJsonNotify(answered, sequence, l); });
        return;
    }
    case Pavo::PAVO_CMD_OPERATOR_TAG_INFO: {
        if (kind != Pavo::PAVO_KIND_RESPONSE)
            return;
        int operation = 0;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = m_tagOps.find(sequence);
            if (it == m_tagOps.end())
                return;
            operation = it->second;
            m_tagOps.erase(it);
        }
        const auto* t = dynamic_cast<const Pavo::OperatorTagInfoMsg*>(msg);
        const int tagId = t ? t->tagInfo.nTagId : 0;
        const std::string subject = t ? t->tagInfo.szSubject : "";
        const std::string content = t ? t->tagInfo.szContent : "";
        Deliver([&](IPlaybackListener* l) {
            l->OnRecordTagNotify(result, operation, tagId, subject.c_str(), content.c_str(), sequence, l);
        });
        return;
    }
    default: return;
    }
}

void CPlaybackEngine::StreamState(int result, int cmd, int playbackId, int session, IPlaybackListener* owner)
{
    if (!owner) {
        std::lock_guard<std::mutex> lock(m_lock);
        auto s = m_streams.find(playbackId);
        if (s != m_streams.end())
            owner = s->second.owner;
    }
    m_listeners.DeliverIf([&](const Listener& l) { return l.flag == 1 || l.listener == owner; },
                          [&](const Listener& l) {
                              l.listener->OnStreamRunState(result, cmd, uint32_t(playbackId), uint32_t(session),
                                                           l.listener);
                          });
}

void CPlaybackEngine::DataOver(int session)
{
    Stream s;
    RecordFileItem next;
    bool hasNext = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_sessions.find(session);
        if (it == m_sessions.end())
            return;
        auto st = m_streams.find(it->second);
        if (st == m_streams.end())
            return;
        s = st->second;
        auto series = m_series.find(s.channel);
        if (s.byFile && series != m_series.end())
            for (const RecordFileItem& f : series->second)
                if (int64_t(f.nBeginTime) > s.fileBegin) {
                    next = f;
                    hasNext = true;
                    break;
                }
    }
    if (!hasNext) {
        Deliver([&](IPlaybackListener* l) {
            l->OnLastPlaybackOver(uint32_t(s.playbackId), uint32_t(session), s.source, l);
        });
        return;
    }
    Pavo::PlaybackQueryParam param;
    param.nSource = s.source;
    CopyText(param.szFileName, next.szFileName);
    param.nSsId = next.nSsId;
    CopyText(param.szDiskId, next.szDiskId);
    param.nFileHandle = next.nFileHandle;
    param.nBeginTime = next.nBeginTime;
    param.nEndTime = next.nEndTime;
    int newSession;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        newSession = m_sdk->StartPlaybackByFile(s.channel.c_str(), &param, s.callback, s.user, 0, 1, 0);
        if (newSession >= 0) {
            m_sessions.erase(session);
            m_sessions[newSession] = s.playbackId;
            Stream& live = m_streams[s.playbackId];
            live.session = newSession;
            live.fileBegin = next.nBeginTime;
            live.end = next.nEndTime;
        }
    }
    m_sdk->StopPlayback(session);
    if (newSession < 0) {
        QBX_ERROR("playback", "next file of playback %d cannot be started (%d)", s.playbackId, newSession);
        Deliver([&](IPlaybackListener* l) {
            l->OnLastPlaybackOver(uint32_t(s.playbackId), uint32_t(session), s.source, l);
        });
        return;
    }
    IPlaybackListener* owner = s.owner;
    Deliver([&](IPlaybackListener* l) {
        l->OnCenterNextFilePlay(uint32_t(s.playbackId), uint32_t(newSession), uint64_t(next.nBeginTime), owner);
    });
}

} // namespace Wyn
