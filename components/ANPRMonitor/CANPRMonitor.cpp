#include "components/ANPRMonitor/CANPRMonitor.h"

#include <cstring>

#include "components/ANPRMonitor/CANPRRtpParser.h"
#include "components/ANPRMonitor/CCarPicInfo.h"
#include "components/ANPRMonitor/CPicPoolThread.h"
#include "components/ANPRMonitor/IANPRMonitorListener.h"
#include "components/ANPRMonitor/IBayNoticeListener.h"
#include "sdk/Src/IPavoBay.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoRecordsBay.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsLink.h"

namespace Wyn {

namespace {

// Copy of an SDK message as the engine thread needs it.
class ANPRCallbackInfo : public qbx::DMessage {
public:
    explicit ANPRCallbackInfo(int command) : qbx::DMessage(command) {}
    int m_command = 0;
    int m_result = 0;
    int m_sessionId = 0;
    int m_configType = 0;
    std::string m_text;
    int m_port = 0;

protected:
    ~ANPRCallbackInfo() override = default;
};

// One RTP payload of a session (message 5003).
class AnprMonitorMessage : public qbx::DMessage {
public:
    AnprMonitorMessage() : qbx::DMessage(CANPRMonitor::kPicData) {}
    int m_sessionId = 0;
    std::string m_channelId;
    std::string m_payload;
    int m_length = 0;
    int m_kind = 0;

protected:
    ~AnprMonitorMessage() override = default;
};

template <size_t N>
void CopyText(char (&to)[N], const char (&from)[N])
{
    std::memcpy(to, from, N);
    to[N - 1] = '\0';
}

// The listeners' copy of an entrance car notice.
qbx::DRef<Pavo::BayCarInfoNotifyMsg> CopyNotice(const Pavo::BayCarInfoNotifyMsg& from)
{
    auto copy = qbx::DRef<Pavo::BayCarInfoNotifyMsg>::adopt(new Pavo::BayCarInfoNotifyMsg);
    Pavo::BayCarInfoNotifyMsg* to = copy.get();
    to->nSequence = from.nSequence;
    to->nResult = from.nResult;
    CopyText(to->strChnlNo, from.strChnlNo);
    CopyText(to->strPlateNumber, from.strPlateNumber);
    to->nCarNoType = from.nCarNoType;
    to->nLicenType = from.nLicenType;
    to->nCarColor = from.nCarColor;
    to->nCarType = from.nCarType;
    to->nCarDirect = from.nCarDirect;
    to->nCarLogo = from.nCarLogo;
    to->nCapTime = from.nCapTime;
    to->nAlarmType = from.nAlarmType;
    CopyText(to->strOwnerName, from.strOwnerName);
    CopyText(to->strOwnerTel, from.strOwnerTel);
    CopyText(to->strCardID, from.strCardID);
    CopyText(to->strCarImgUrl, from.strCarImgUrl);
    CopyText(to->strCarImgUrl1, from.strCarImgUrl1);
    CopyText(to->strCarImgUrl2, from.strCarImgUrl2);
    CopyText(to->strPTSIP, from.strPTSIP);
    CopyText(to->strPTSIPY, from.strPTSIPY);
    to->nPicPort = from.nPicPort;
    to->nPicPortY = from.nPicPortY;
    return copy;
}

void Push(qbx::DMessageQueue* queue, qbx::DMessage* msg)
{
    queue->PushMsg(msg);
    msg->release();
}

} // namespace

CANPRMonitor::CANPRMonitor() : qbx::DMessageQueueTpl<CANPRMonitor>(1, 1024, 0), m_pool(new CCarPicInfoPool)
{
    SetThreadName("anpr-engine");
    memset(m_emapAddress, 0, sizeof(m_emapAddress));
    RegisterHandler(13, &CANPRMonitor::OnConfigInfo);
    for (int id = 701; id <= 706; ++id)
        RegisterHandler(id, &CANPRMonitor::OnSdkResult);
    RegisterHandler(5001, &CANPRMonitor::OnConnectInfo);
    RegisterHandler(kPicData, &CANPRMonitor::OnPicData);
}

CANPRMonitor::~CANPRMonitor()
{
    UnInit();
    qbx::DMutexGuard g(m_poolLock);
    m_pool.reset();
}

int CANPRMonitor::Init(Pavo::IPavoEntity* entity)
{
    Pavo::IPavoFuncBase* bay = entity ? entity->GetFuncMdl(Pavo::PAVO_FUNC_BAY) : nullptr;
    m_bay = dynamic_cast<Pavo::IPavoBay*>(bay);
    if (!m_bay)
        return -1;
    m_bay->AddCallbackInfo(&CANPRMonitor::SdkMsgCallBack, this);
    {
        qbx::DMutexGuard g(m_threadLock);
        if (!m_poolThread)
            m_poolThread = new CPicPoolThread;
    }
    m_general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
    if (!m_general)
        return -2;
    m_general->AddCallbackInfo(&CANPRMonitor::SdkMsgCallBack, this);
    m_general->GetConfigInfo(0);
    if (IsRunning())
        Stop();
    Start();
    return 0;
}

int CANPRMonitor::GetANPRMonitor(const char* channelId, const char* channelName)
{
    if (!m_bay)
        return -1;
    if (!channelId || !*channelId)
        return -2;
    // The session's answer and first pictures can come before the request
    // returns: the SDK callbacks queue them only after its connection entry,
    // once its parser exists.
    qbx::DMutexGuard open(m_openLock);
    int session = m_bay->StartPicMonitor(channelId, &CANPRMonitor::PicDataCallBack, this, 1);
    if (session < 0)
        return session;
    Push(this, new ANPRConnectInfo(session, channelId));
    {
        qbx::DMutexGuard g(m_flushLock);
        m_stopRefresh = 0;
    }
    qbx::DMutexGuard pool(m_poolLock);
    if (CreateRtpParser(session, channelName) != 0)
        return -3;
    return session;
}

int CANPRMonitor::CloseANPRMonitor(int sessionId)
{
    if (!m_bay)
        return -1;
    if (sessionId < 0)
        return -2;
    return m_bay->StopPicMonitor(sessionId);
}

void CANPRMonitor::StopPoolThread()
{
    CPicPoolThread* thread;
    {
        qbx::DMutexGuard g(m_threadLock);
        thread = m_poolThread;
        m_poolThread = nullptr;
    }
    if (thread) {
        thread->Stop();
        thread->release();
    }
}

int CANPRMonitor::UnInit()
{
    if (m_bay)
        m_bay->DelCallbackInfo(&CANPRMonitor::SdkMsgCallBack, this);
    if (m_general)
        m_general->DelCallbackInfo(&CANPRMonitor::SdkMsgCallBack, this);
    m_bay = nullptr;
    m_general = nullptr;
    Stop();
    StopPoolThread();
    m_connections.clear();
    {
        qbx::DMutexGuard g(m_listenerLock);
        m_listeners.clear();
    }
    m_bayListeners.Clear();
    ClearRtpParser();
    return 0;
}

int CANPRMonitor::AddListener(IANPRMonitorListener* listener, int filter)
{
    {
        qbx::DMutexGuard g(m_listenerLock);
        m_listeners.emplace(listener, filter);
    }
    qbx::DMutexGuard g(m_threadLock);
    if (!m_poolThread)
        m_poolThread = new CPicPoolThread;
    m_poolThread->AddListener(listener, filter);
    return 0;
}

int CANPRMonitor::DelListener(IANPRMonitorListener* listener)
{
    if (!listener)
        return -1;
    {
        qbx::DMutexGuard g(m_listenerLock);
        m_listeners.erase(listener);
    }
    qbx::DMutexGuard g(m_threadLock);
    if (m_poolThread)
        m_poolThread->DelListener(listener);
    return 0;
}

int CANPRMonitor::AddBayNoticeListener(IBayNoticeListener* listener)
{
    return m_bayListeners.Add(listener) ? 0 : -1;
}

int CANPRMonitor::DelBayNoticeListener(IBayNoticeListener* listener)
{
    if (!m_bayListeners.Remove(listener))
        return -1;
    m_bayListeners.WaitDeliveries();
    return 0;
}

int CANPRMonitor::SetFlushState(int state)
{
    qbx::DMutexGuard g(m_flushLock);
    m_stopRefresh = uint8_t(state & 0xFF);
    return 0;
}

int CANPRMonitor::GetEmapIpAddress(char* address, int* port)
{
    qbx::DMutexGuard g(m_listenerLock);
    if (address)
        memcpy(address, m_emapAddress, 99); // at most 99 bytes, zero padded
    if (port)
        *port = m_emapPort;
    return 0;
}

size_t CANPRMonitor::ConnectionCount()
{
    return m_connections.size();
}

size_t CANPRMonitor::ParserCount()
{
    qbx::DMutexGuard g(m_parserLock);
    return m_parsers.size();
}

int CANPRMonitor::SdkMsgCallBack(int, Pavo::PavoCBMessage* msg, void* user)
{
    CANPRMonitor* self = static_cast<CANPRMonitor*>(user);
    if (!msg || !self)
        return 0;
    if (msg->nCmd == Pavo::PAVO_CMD_BAY_CAR_INFO_NOTIFY) {
        // Handed on at once: a notice never waits behind picture data.
        if (const auto* notice = dynamic_cast<const Pavo::BayCarInfoNotifyMsg*>(msg)) {
            qbx::DRef<Pavo::BayCarInfoNotifyMsg> copy = CopyNotice(*notice);
            self->m_bayListeners.Deliver([&copy](IBayNoticeListener* l) { l->OnBayCarNotice(copy.get()); });
        }
        return 0;
    }
    ANPRCallbackInfo* info = new ANPRCallbackInfo(msg->nCmd);
    info->m_command = msg->nCmd;
    info->m_result = msg->nResult;
    if (auto* config = dynamic_cast<Pavo::GetConfigInfoMsg*>(msg)) {
        info->m_configType = config->configType;
        info->m_text.assign(config->configAddr, strnlen(config->configAddr, sizeof(config->configAddr)));
        info->m_port = config->configPort;
    } else if (auto* start = dynamic_cast<Pavo::StartPicMonitorMsg*>(msg)) {
        info->m_sessionId = start->nSessionId;
    } else if (auto* stop = dynamic_cast<Pavo::StopPicMonitorMsg*>(msg)) {
        info->m_sessionId = stop->nSessionId;
    } else if (auto* closed = dynamic_cast<Pavo::PicRtpCloseMsg*>(msg)) {
        info->m_sessionId = closed->nSessionId;
    }
    qbx::DMutexGuard open(self->m_openLock);
    Push(self, info);
    return 0;
}

void CANPRMonitor::PicDataCallBack(int32_t sessionId, int32_t, const char* channelId, int32_t kind,
                                   const unsigned char* data, int32_t length, void* user)
{
    CANPRMonitor* self = static_cast<CANPRMonitor*>(user);
    if (!self)
        return;
    AnprMonitorMessage* msg = new AnprMonitorMessage;
    msg->m_sessionId = sessionId;
    msg->m_channelId = channelId ? channelId : "";
    if (data && length > 0)
        msg->m_payload.assign(reinterpret_cast<const char*>(data), size_t(length));
    msg->m_length = length;
    msg->m_kind = kind;
    qbx::DMutexGuard open(self->m_openLock);
    Push(self, msg);
}

template <class F>
void CANPRMonitor::NotifyListeners(F call)
{
    qbx::DMutexGuard g(m_listenerLock);
    for (auto& l : m_listeners)
        if (l.second == -1)
            call(l.first);
}

void CANPRMonitor::OnConnectInfo(qbx::DMessage* msg)
{
    ANPRConnectInfo* info = static_cast<ANPRConnectInfo*>(msg);
    m_connections[info->m_sessionId] = qbx::DRef<ANPRConnectInfo>(info);
}

void CANPRMonitor::OnSdkResult(qbx::DMessage* msg)
{
    ANPRCallbackInfo* info = static_cast<ANPRCallbackInfo*>(msg);
    const int result = info->m_result;
    switch (info->m_command) {
    case 701: NotifyListeners([&](IANPRMonitorListener* l) { l->OnPCSLogin(result); }); return;
    case 703:
        m_connections.clear();
        NotifyListeners([&](IANPRMonitorListener* l) { l->OnPCSClose(result); });
        return;
    case 705: DeleteRtpParser(info->m_sessionId); break;
    case 704:
    case 706: break;
    default: return;
    }
    auto it = m_connections.find(info->m_sessionId);
    if (it == m_connections.end())
        return;
    const long session = it->second->m_sessionId;
    if (result != 0)
        m_connections.erase(it);
    NotifyListeners([&](IANPRMonitorListener* l) {
        if (info->m_command == 704)
            l->OnGetANPRMonitorResult(result, session, -1);
        else if (info->m_command == 705)
            l->OnCloseANPRMonitorResult(result, session, -1);
        else
            l->OnANPRMonitorRtpState(result, session, -1);
    });
}

void CANPRMonitor::OnConfigInfo(qbx::DMessage* msg)
{
    ANPRCallbackInfo* info = static_cast<ANPRCallbackInfo*>(msg);
    if (info->m_configType != 0)
        return;
    std::string text = info->m_text;
    NotifyListeners([&](IANPRMonitorListener* l) { l->OnGetEmapIpAddress(&text[0], info->m_port); });
    qbx::DMutexGuard g(m_listenerLock);
    memset(m_emapAddress, 0, sizeof(m_emapAddress));
    strncpy(m_emapAddress, info->m_text.c_str(), 99);
    m_emapPort = info->m_port;
}

void CANPRMonitor::OnPicData(qbx::DMessage* msg)
{
    AnprMonitorMessage* data = static_cast<AnprMonitorMessage*>(msg);
    {
        qbx::DMutexGuard g(m_flushLock);
        if (m_stopRefresh)
            return;
    }
    CCarPicInfo* record;
    {
        // Pool lock before parser lock, as everywhere.
        qbx::DMutexGuard pool(m_poolLock);
        qbx::DMutexGuard g(m_parserLock);
        CANPRRtpParser* parser = FindRtpParser(data->m_sessionId);
        if (!parser)
            return;
        const void* payload = data->m_length > 0 ? data->m_payload.data() : nullptr;
        if (parser->PutRtpPacket(data->m_length, data->m_channelId.c_str(), data->m_sessionId, payload, data->m_kind) !=
            0)
            return;
        record = parser->TakeRecord();
    }
    if (!record)
        return;
    // Pushed with the pool lock released: a listener on the pool thread gives
    // records back (taking the pool lock) under that thread's listener lock,
    // which AddListener takes holding m_threadLock.
    qbx::DMutexGuard t(m_threadLock);
    if (m_poolThread)
        Push(m_poolThread, new CPushPicDataMsg(data->m_sessionId, data->m_channelId.c_str(), record));
    else
        record->Release();
}

// Caller holds the pool lock; an existing parser of the session is kept.
int CANPRMonitor::CreateRtpParser(int sessionId, const char* channelName)
{
    qbx::DMutexGuard g(m_parserLock);
    if (m_parsers.count(sessionId))
        return 0;
    if (!m_pool || !channelName)
        return -1;
    m_parsers[sessionId].reset(new CANPRRtpParser(sessionId, m_pool.get(), channelName, &m_poolLock));
    return 0;
}

CANPRRtpParser* CANPRMonitor::FindRtpParser(int sessionId)
{
    auto it = m_parsers.find(sessionId);
    return it == m_parsers.end() ? nullptr : it->second.get();
}

void CANPRMonitor::DeleteRtpParser(int sessionId)
{
    qbx::DMutexGuard pool(m_poolLock);
    qbx::DMutexGuard g(m_parserLock);
    m_parsers.erase(sessionId);
}

void CANPRMonitor::ClearRtpParser()
{
    qbx::DMutexGuard pool(m_poolLock);
    qbx::DMutexGuard g(m_parserLock);
    m_parsers.clear();
}

} // namespace Wyn
