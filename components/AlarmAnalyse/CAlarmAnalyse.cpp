#include "components/AlarmAnalyse/CAlarmAnalyse.h"

#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"

namespace Wyn {

CAlarmAnalyse::~CAlarmAnalyse()
{
    Unregister();
}

int CAlarmAnalyse::Attach(const HubComponents&) { return 0; }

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
    IInitCallback* callback;
    {
        qbx::DMutexGuard guard(m_lock);
        if (!m_alarmModule)
            return -1;
        callback = m_initCallback;
    }
    // The alarm schemes themselves come with the alarm centre; the step is done.
    if (callback)
        callback->OnInitCallback(MODULE_INIT_TYPE_ALARMCTRL, 0);
    return 0;
}

int CAlarmAnalyse::PavoCallback(int, Pavo::PavoCBMessage*, void*)
{
    return 0;
}

} // namespace Wyn
