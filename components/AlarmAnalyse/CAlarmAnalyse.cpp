#include "components/AlarmAnalyse/CAlarmAnalyse.h"

#include <algorithm>

#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/IPavoAlarm.h"
#include "sdk/Src/IPavoEntity.h"

namespace Wyn {

CAlarmAnalyse::~CAlarmAnalyse()
{
    Unregister();
}

int CAlarmAnalyse::Attach(const HubComponents&)
{
    return 0;
}

void CAlarmAnalyse::Detach()
{
    Unregister();
}

void CAlarmAnalyse::Unregister()
{
    qbx::DMutexGuard guard(m_lock);
    if (m_alarmModule)
        m_alarmModule->DelCallbackInfo(&CAlarmAnalyse::PavoCallback, this);
    m_alarmModule = nullptr;
    m_deviceInfo = nullptr;
    m_initCallback = nullptr;
}

int CAlarmAnalyse::SetProcessing(int on)
{
    qbx::DMutexGuard guard(m_lock);
    m_processing = on != 0;
    return 0;
}

bool CAlarmAnalyse::IsProcessing()
{
    qbx::DMutexGuard guard(m_lock);
    return m_processing;
}

int CAlarmAnalyse::Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo)
{
    Pavo::IPavoFuncBase* alarm = entity ? entity->GetFuncModule(Pavo::PAVO_FUNC_ALARM) : nullptr;
    if (!alarm) {
        QBX_ERROR("CAlarmAnalyse", "Init failed: %s", entity ? "no alarm module" : "entity is NULL");
        return -1;
    }
    qbx::DMutexGuard guard(m_lock);
    if (m_alarmModule != alarm) {
        if (m_alarmModule)
            m_alarmModule->DelCallbackInfo(&CAlarmAnalyse::PavoCallback, this);
        alarm->AddCallbackInfo(&CAlarmAnalyse::PavoCallback, this);
        m_alarmModule = alarm;
    }
    m_deviceInfo = deviceInfo;
    return 0;
}

int CAlarmAnalyse::SetInitCallback(IInitCallback* callback)
{
    qbx::DMutexGuard guard(m_lock);
    m_initCallback = callback;
    return 0;
}

int CAlarmAnalyse::InitAlarmScheme()
{
    Pavo::IPavoAlarm* alarm;
    {
        qbx::DMutexGuard guard(m_lock);
        alarm = dynamic_cast<Pavo::IPavoAlarm*>(m_alarmModule);
    }
    if (!alarm)
        return -1;
    // The scheme download starts with every time template (0); the answers
    // reach PavoCallback.
    const int seq = alarm->GetTimeTemplate(0);
    if (seq < 0) {
        QBX_ERROR("CAlarmAnalyse", "InitAlarmScheme: time template request failed: %d", seq);
        return -1;
    }
    return 0;
}

int CAlarmAnalyse::AddListen(IAlarmListener* listener)
{
    if (!listener)
        return -1;
    qbx::DMutexGuard guard(m_lock);
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
    return 0;
}

int CAlarmAnalyse::DeleteListen(IAlarmListener* listener)
{
    if (!listener)
        return -1;
    qbx::DMutexGuard guard(m_lock);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    return 0;
}

int CAlarmAnalyse::PavoCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    auto* self = static_cast<CAlarmAnalyse*>(user);
    if (!msg || !self)
        return -1;
    if (msg->nCmd == Pavo::PAVO_CMD_ADS_REPORT_ALARM)
        self->DealWithReportAlarm(msg);
    return 0;
}

void CAlarmAnalyse::DealWithReportAlarm(const Pavo::PavoCBMessage* msg)
{
    const auto* r = dynamic_cast<const Pavo::ADSReportAlarmMsg*>(msg);
    if (!r || r->nResult != 0 || r->nKind != Pavo::PAVO_KIND_NOTIFY)
        return;
    if (r->nAlarmType < 301 || r->nAlarmType > 999)
        return;
    // The message and its blocks are the SDK's during the call only; listeners copy what they keep.
    qbx::DMutexGuard guard(m_lock);
    if (!m_processing)
        return;
    for (IAlarmListener* l : m_listeners)
        l->OnAlarmIvsNotify(r->szSourceId, r->nAlarmType, r->nStatus, r->szChannelName, r->szDeviceName, r->nAlarmTime,
                            r->szMessage, r->data.Data(), r->data.Length(), r->picData.Data(), r->picData.Length());
}

} // namespace Wyn
