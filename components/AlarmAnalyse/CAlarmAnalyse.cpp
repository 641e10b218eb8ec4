// The engine's life, its interface operations, its queue and its thread.
#include "components/AlarmAnalyse/CAlarmAnalyse.h"

#include <algorithm>
#include <chrono>
#include <new>

#include "components/AlarmAnalyse/XMLAlarmParser.h"
#include "qbx/DPrintLog.h"
#include "qbx/DThread.h"
#include "sdk/Src/IPavoAlarm.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRecordsTraffic.h"

namespace Wyn {

CAlarmAnalyse::CAlarmAnalyse() : m_thread("AlarmAnalyse")
{
    m_thread.SetIdleTask(std::chrono::milliseconds(kIndexIdleMs), [this] {
        if (!m_sourcesStale)
            return;
        qbx::DMutexGuard guard(m_mutex);
        Sources();
    });
}

CAlarmAnalyse::~CAlarmAnalyse()
{
    UnInit();
}

int CAlarmAnalyse::Attach(const HubComponents&)
{
    return 0;
}

void CAlarmAnalyse::Detach()
{
    UnInit();
}

int CAlarmAnalyse::Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo)
{
    Pavo::IPavoAlarm* alarm =
        entity ? dynamic_cast<Pavo::IPavoAlarm*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_ALARM)) : nullptr;
    if (!alarm) {
        QBX_ERROR("AlarmAnalyse", "Init failed: %s", entity ? "no alarm module" : "entity is NULL");
        return -1;
    }
    // Before the thread runs nothing else reads these: the mutex is taken
    // only when it runs already (a new login).
    m_entity = entity;
    if (m_thread.IsRunning()) {
        qbx::DMutexGuard guard(m_mutex);
        m_deviceInfo = deviceInfo;
        alarmModule = alarm;
    } else {
        m_deviceInfo = deviceInfo;
        alarmModule = alarm;
        FillInitAlarmClass();
    }
    alarm->DelCallbackInfo(&CAlarmAnalyse::OnPavoAlarmCallback, this);
    alarm->AddCallbackInfo(&CAlarmAnalyse::OnPavoAlarmCallback, this);
    // Checkpoint picture alarms reach the listeners of the bay module only.
    if (Pavo::IPavoFuncBase* bay = entity->GetFuncMdl(Pavo::PAVO_FUNC_BAY)) {
        bay->DelCallbackInfo(&CAlarmAnalyse::OnPavoAlarmCallback, this);
        bay->AddCallbackInfo(&CAlarmAnalyse::OnPavoAlarmCallback, this);
    }
    if (!m_thread.IsRunning()) {
        m_thread.Start();
        std::lock_guard<std::mutex> queue(m_queueLock);
        WakeLocked();
    }
    return 0;
}

int CAlarmAnalyse::UnInit()
{
    Pavo::IPavoAlarm* alarm;
    Pavo::IPavoEntity* entity;
    {
        qbx::DMutexGuard guard(m_mutex);
        alarm = alarmModule;
        entity = m_entity;
    }
    if (alarm)
        alarm->DelCallbackInfo(&CAlarmAnalyse::OnPavoAlarmCallback, this);
    if (Pavo::IPavoFuncBase* bay = entity ? entity->GetFuncMdl(Pavo::PAVO_FUNC_BAY) : nullptr)
        bay->DelCallbackInfo(&CAlarmAnalyse::OnPavoAlarmCallback, this);
    m_thread.Stop();
    {
        std::lock_guard<std::mutex> queue(m_queueLock);
        m_queue.clear();
        m_draining = false;
    }
    qbx::DMutexGuard guard(m_mutex);
    m_deviceInfo = nullptr;
    alarmModule = nullptr;
    m_entity = nullptr;
    m_listeners.clear();
    m_schemes.clear();
    schemeList.clear();
    m_timeTemplates.clear();
    m_configs.clear();
    alarmClass.clear();
    m_sources = SourceIndex();
    return 0;
}

int CAlarmAnalyse::UnInitComponent()
{
    UnInit();
    return 0;
}

int CAlarmAnalyse::SetInitCallback(IInitCallback* callback)
{
    // Null is refused, and also forgets the stored callback: the login
    // component passes null when it goes, and must not be called afterwards.
    initCallback = callback;
    return callback ? 0 : -1;
}

int CAlarmAnalyse::SetAnalyseEnable(bool on)
{
    analyseEnabled = on;
    return 0;
}

int CAlarmAnalyse::AddListen(IAlarmListener* listener)
{
    if (!listener)
        return -1;
    qbx::DMutexGuard guard(m_mutex);
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
    return 0;
}

int CAlarmAnalyse::DeleteListen(IAlarmListener* listener)
{
    if (!listener)
        return -1;
    qbx::DMutexGuard guard(m_mutex);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    return 0;
}

int CAlarmAnalyse::InitAlarmScheme()
{
    Pavo::IPavoAlarm* alarm = Module();
    if (!alarm)
        return -1;
    // The thread empties the templates before it handles the answer (the
    // caller holds the login component's lock, which the thread may need).
    m_templatesStale = true;
    alarm->GetTimeTemplate(0);
    return 0;
}

int CAlarmAnalyse::GetTimeTemplateList(TimeTemplateMap& out)
{
    qbx::DMutexGuard guard(m_mutex);
    for (const auto& t : m_timeTemplates)
        out[t.first] = t.second;
    return m_timeTemplates.empty() ? -1 : 0;
}

int CAlarmAnalyse::GetAlarmSchemeList(SchemeInfoMap& out)
{
    qbx::DMutexGuard guard(m_mutex);
    for (const auto& s : schemeList)
        out[s.first] = s.second;
    return schemeList.empty() ? -1 : 0;
}

int CAlarmAnalyse::GetAlarmSchemeById(int32_t dbId, AlarmSchemeData* out)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!out)
        return -1;
    if (std::find(retryDbIds.begin(), retryDbIds.end(), dbId) != retryDbIds.end()) {
        QBX_ERROR("AlarmAnalyse", "failed to get scheme, regeting now, DBId is:%d", dbId);
        if (alarmModule)
            Module()->GetSchemeFile(dbId);
        return 1;
    }
    for (const auto& r : schemeRequests) {
        if (r.second.dbId != dbId)
            continue;
        auto it = m_schemes.find(r.first);
        if (it == m_schemes.end())
            return -1;
        return it->second->CopyTo(out);
    }
    return -1;
}

int CAlarmAnalyse::GetAlarmConfigBySchemeName(const char* schemeName, AlarmConfig* out)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!out || !schemeName)
        return -1;
    for (const auto& s : m_schemes) {
        std::string name;
        if (!FirstName(*s.second, name) || name != schemeName)
            continue;
        auto c = m_configs.find(s.first);
        return c == m_configs.end() ? -1 : out->CopyFrom(*c->second);
    }
    return -1;
}

int CAlarmAnalyse::SaveAlarmScheme(const char* schemeName, int32_t templateId, int32_t status, const char* description,
                                   uint64_t schemeId, AlarmSchemeData* document)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!schemeName || !document || !alarmModule)
        return -1;
    std::string text;
    if (!XMLAlarmParser::Print(document, ALARM_SECTION_ALL, text))
        return -1;
    int32_t dbId = 0;
    if (m_schemes.count(schemeId)) {
        auto r = schemeRequests.find(schemeId);
        if (r != schemeRequests.end())
            dbId = r->second.dbId;
    }
    int seq = Module()->SaveSchemeFile(dbId, schemeName, status, templateId, description ? description : "",
                                       text.c_str(), int(text.size()), 0);
    QBX_INFO("AlarmAnalyse",
             "SaveAlarmScheme,nSequence = %d,nDBid = %d,nTemplateId = %d ,status = %d ,szSchemeName = %s", seq, dbId,
             templateId, status, schemeName);
    if (seq <= 0)
        return -1;
    schemeRequests[schemeId] = SchemeRequest{seq, dbId};
    return 0;
}

int CAlarmAnalyse::DelAlarmScheme(int32_t dbId)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!alarmModule)
        return -1;
    bool listed = false;
    for (const auto& s : schemeList)
        listed = listed || s.second.nDBId == dbId;
    if (!listed)
        return -1;
    int seq = Module()->DelSchemeFile(dbId, 0);
    return seq > 0 ? seq : -1;
}

int CAlarmAnalyse::QueryIvsbAlarmPic(int32_t kind, const char* channelId, const char* remotePath, const char* localPath)
{
    Pavo::IPavoAlarm* alarm = alarmModule;
    return alarm ? alarm->QueryIvsbAlarmPic(kind, channelId, remotePath, localPath) : -1;
}

int CAlarmAnalyse::QueryAlarm(const Pavo::AlarmQueryCond* condition, int32_t first, int32_t count, const char* text)
{
    Pavo::IPavoAlarm* alarm = alarmModule;
    return alarm ? alarm->QueryAlarm(condition, first, count, text) : -1;
}

int CAlarmAnalyse::ConfirmAlarm(const Pavo::ConfirmAlarmParam* record)
{
    Pavo::IPavoAlarm* alarm = alarmModule;
    return alarm ? alarm->ConfirmAlarm(record) : -1;
}

int CAlarmAnalyse::OnPavoAlarmCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    auto* self = static_cast<CAlarmAnalyse*>(user);
    if (!msg || !self)
        return -1;
    switch (msg->nCmd) {
    case Pavo::PAVO_CMD_GET_SCHEME_LIST:
    case Pavo::PAVO_CMD_GET_SCHEME_FILE:
    case Pavo::PAVO_CMD_SAVE_SCHEME_FILE:
    case Pavo::PAVO_CMD_DEL_SCHEME_FILE:
    case Pavo::PAVO_CMD_TIME_TEMPLATE:
    case Pavo::PAVO_CMD_ADS_COMM_STATUS:
    case Pavo::PAVO_CMD_ADS_REPORT_ALARM:
    case Pavo::PAVO_CMD_SET_ALARM_ENABLE:
    case Pavo::PAVO_CMD_QUERY_ALARM:
    case Pavo::PAVO_CMD_NOTIFY_SCHEME_INVALIDATE:
    case Pavo::PAVO_CMD_CONFIRM_ALARM:
    case Pavo::PAVO_CMD_CMS_ALARM_NOTIFY:
    case Pavo::PAVO_CMD_QUERY_IVSB_ALARM_PIC:
    case Pavo::PAVO_CMD_ADS_PECCANCY_ALARM:
    case Pavo::PAVO_CMD_PIC_DP_ALARM: break;
    default: return 0;
    }
    qbx::DRef<Pavo::PavoCBMessage> copy = CopyAlarmMessage(msg);
    if (!copy)
        return -1;
    self->PushPavoMsg(copy);
    return 0;
}

int CAlarmAnalyse::PushPavoMsg(qbx::DRef<Pavo::PavoCBMessage> msg)
{
    if (!msg)
        return -1;
    std::lock_guard<std::mutex> queue(m_queueLock);
    if (m_queue.size() < kQueueLimit) {
        m_queue.push_back(msg);
        WakeLocked();
    } else {
        QBX_ERROR("AlarmAnalyse", "m_listAlarmMsg.size(%d) too much and deleted new msg: %d", int(m_queue.size()),
                  msg->nCmd);
    }
    return 0;
}

size_t CAlarmAnalyse::QueuedCount()
{
    std::lock_guard<std::mutex> queue(m_queueLock);
    return m_queue.size();
}

void CAlarmAnalyse::WakeLocked()
{
    if (m_draining || m_queue.empty())
        return;
    // Before Init the messages wait in the queue.
    m_draining = m_thread.Post([this] { ProcessQueued(); }) == 0;
}

void CAlarmAnalyse::ProcessQueued()
{
    // A stopping thread ends after the message at hand.
    while (m_thread.IsRunning()) {
        {
            std::lock_guard<std::mutex> queue(m_queueLock);
            if (m_queue.empty()) {
                m_draining = false;
                return;
            }
        }
        ProcessOneMessage();
    }
}

void CAlarmAnalyse::ProcessOneMessage()
{
    bool full;
    {
        std::lock_guard<std::mutex> queue(m_queueLock);
        if (m_queue.empty())
            return;
        full = m_queue.size() >= kQueueLimit;
    }
    // A full queue slows the thread down, holding no lock: the SDK's
    // callback thread must not wait for it.
    if (full)
        qbx::DThread::SleepMs(kFullQueuePauseMs);
    qbx::DRef<Pavo::PavoCBMessage> msg;
    {
        std::lock_guard<std::mutex> queue(m_queueLock);
        if (m_queue.empty())
            return;
        msg = m_queue.front();
        m_queue.pop_front();
    }
    std::vector<int> reports;
    {
        qbx::DMutexGuard guard(m_mutex);
        if (m_templatesStale.exchange(false))
            m_timeTemplates.clear();
        Dispatch(msg.get());
        msg.reset();
        RequestNextSchemeFile();
        reports.swap(m_initReports);
    }
    // The login component takes its own lock when told, and holds it when it
    // calls Init, which takes m_mutex: it is told with m_mutex released.
    if (IInitCallback* cb = initCallback.load())
        for (int result : reports)
            cb->OnInitCallback(MODULE_INIT_TYPE_ALARMCTRL, result);
}

void CAlarmAnalyse::Dispatch(Pavo::PavoCBMessage* m)
{
    switch (m->nCmd) {
    case Pavo::PAVO_CMD_ADS_REPORT_ALARM:
    case Pavo::PAVO_CMD_ADS_PECCANCY_ALARM:
    case Pavo::PAVO_CMD_PIC_DP_ALARM:
    case Pavo::PAVO_CMD_QUERY_ALARM:
    case Pavo::PAVO_CMD_CONFIRM_ALARM:
    case Pavo::PAVO_CMD_QUERY_IVSB_ALARM_PIC: break;
    default:
        m_sources = SourceIndex();
        m_sourcesStale = true;
        break;
    }
    switch (m->nCmd) {
    case Pavo::PAVO_CMD_GET_SCHEME_LIST: DealWithGetSchemeList(static_cast<Pavo::GetSchemeListMsg*>(m)); break;
    case Pavo::PAVO_CMD_GET_SCHEME_FILE: DealWithGetSchemeFile(static_cast<Pavo::GetSchemeFileMsg*>(m)); break;
    case Pavo::PAVO_CMD_SAVE_SCHEME_FILE: DealWithSaveScheme(static_cast<Pavo::SaveSchemeFileMsg*>(m)); break;
    case Pavo::PAVO_CMD_DEL_SCHEME_FILE: DealWithDelScheme(static_cast<Pavo::DelSchemeFileMsg*>(m)); break;
    case Pavo::PAVO_CMD_TIME_TEMPLATE: DealWithGetTimeTemp(static_cast<Pavo::TimeTemplateMsg*>(m)); break;
    case Pavo::PAVO_CMD_ADS_COMM_STATUS: DealWithADSCommStatus(static_cast<Pavo::ADSCommStatusMsg*>(m)); break;
    case Pavo::PAVO_CMD_ADS_REPORT_ALARM: DealWithReportAlarm(static_cast<Pavo::ADSReportAlarmMsg*>(m)); break;
    case Pavo::PAVO_CMD_QUERY_ALARM:
        if (alarmModule)
            ForListeners([m](IAlarmListener* l) { l->OnQueryAlarm(static_cast<Pavo::QueryAlarmMsg*>(m)); });
        break;
    case Pavo::PAVO_CMD_CONFIRM_ALARM:
        if (alarmModule)
            ForListeners([m](IAlarmListener* l) { l->OnConfirmAlarm(static_cast<Pavo::ConfirmAlarmMsg*>(m)); });
        break;
    case Pavo::PAVO_CMD_CMS_ALARM_NOTIFY: DealWithCMSAlarmNotify(static_cast<Pavo::CMSAlarmNotifyMsg*>(m)); break;
    case Pavo::PAVO_CMD_QUERY_IVSB_ALARM_PIC:
        if (alarmModule)
            ForListeners(
                [m](IAlarmListener* l) { l->OnQueryIvsbPicData(static_cast<Pavo::QueryIvsbAlarmPicMsg*>(m)); });
        break;
    case Pavo::PAVO_CMD_ADS_PECCANCY_ALARM: DealWithPeccancyAlarm(static_cast<Pavo::ADSPeccancyAlarmMsg*>(m)); break;
    case Pavo::PAVO_CMD_PIC_DP_ALARM: DealWithPicAlarm(static_cast<Pavo::PicDpAlarmMsg*>(m)); break;
    default: break;
    }
}

void CAlarmAnalyse::RequestNextSchemeFile()
{
    if (!schemeList.empty() && nextSchemeIndex >= 0 && size_t(nextSchemeIndex) < schemeList.size()) {
        auto it = schemeList.begin();
        std::advance(it, nextSchemeIndex);
        if (alarmModule)
            Module()->GetSchemeFile(it->second.nDBId);
        ++nextSchemeIndex;
    } else if (!retryDbIds.empty()) {
        if (alarmModule)
            Module()->GetSchemeFile(retryDbIds.front());
        retryDbIds.pop_front();
    }
}

void CAlarmAnalyse::ReportInit(int result)
{
    m_initReports.push_back(result);
}

void CAlarmAnalyse::FillInitAlarmClass()
{
    alarmClass.clear();
    struct Range {
        int from, to, cls;
    };
    static const Range kRanges[] = {{1, 4, 2},       {5, 12, 1},      {13, 13, 2},     {16, 16, 1},    {200, 216, 1},
                                    {40, 70, 4},     {81, 89, 4},     {300, 1000, 2},  {17, 25, 2},    {1800, 1835, 2},
                                    {1850, 1868, 2}, {1880, 1905, 2}, {1908, 1910, 2}, {2000, 2400, 2}};
    for (const Range& r : kRanges)
        for (int t = r.from; t <= r.to; ++t)
            alarmClass[t] = r.cls;
}

int CAlarmAnalyse::AlarmClassOf(int32_t alarmType) const
{
    auto it = alarmClass.find(alarmType);
    return it == alarmClass.end() ? 0 : it->second;
}

CAlarmAnalyseInstance::~CAlarmAnalyseInstance()
{
    ReleaseInstance();
}

IAlarmAnalyseComponent* CAlarmAnalyseInstance::GetInstance()
{
    if (!m_component)
        m_component = new (std::nothrow) CAlarmAnalyse();
    return m_component;
}

void CAlarmAnalyseInstance::ReleaseInstance()
{
    delete m_component;
    m_component = nullptr;
}

} // namespace Wyn
