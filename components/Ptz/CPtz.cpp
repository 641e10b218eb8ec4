#include "components/Ptz/CPtz.h"

#include <new>

#include "components/Ptz/CallbackInfoPtz.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGbt28181.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoPtz.h"
#include "sdk/Src/PavoCmdIds.h"

namespace Wyn {

CPtz::CPtz(IPtzTimeSource* time) : qbx::DMessageQueueTpl<CPtz>(1, kQueueLimit), m_time(time)
{
    if (!m_time) {
        m_ownTime.reset(new CPtzSystemTime());
        m_time = m_ownTime.get();
    }
    SetThreadName("ptz");
    for (int cmd : {Pavo::PAVO_CMD_PTZ_DIRECTION, Pavo::PAVO_CMD_PTZ_CAMERA_OPERATION, Pavo::PAVO_CMD_PTZ_SIT,
                    Pavo::PAVO_CMD_PTZ_OPEN_OPER})
        RegisterHandler(cmd, &CPtz::OnLockBusy);
    RegisterHandler(Pavo::PAVO_CMD_PTZ_CTRL_OUT, &CPtz::OnCtrlOutAnswer);
    RegisterHandler(Pavo::PAVO_CMD_PTZ_POINT_QUERY, &CPtz::OnQueryPrepointAck);
    RegisterHandler(Pavo::PAVO_CMD_PTZ_CRUISE_QUERY, &CPtz::OnQueryCruiseAck);
    RegisterHandler(Pavo::PAVO_CMD_PTZ_SAVE_CRUISE, &CPtz::OnPTZCruiseOperResult);
    RegisterHandler(Pavo::PAVO_CMD_PTZ_SAVE_CRUISE_MODE, &CPtz::OnPTZCruiseOperResult);
    RegisterHandler(Pavo::PAVO_CMD_PTZ_LOCK_CAMERA, &CPtz::OnLockAnswer);
    RegisterHandler(Pavo::PAVO_CMD_PTZ_PRE_POINT_OPER, &CPtz::OnPTZPrepointOperResult);
    RegisterHandler(Pavo::PAVO_CMD_QUERY_PTZ_SIT_INFO, &CPtz::OnQueryPTZSitResult);
    RegisterHandler(Pavo::PAVO_CMD_QUERY_FOCUS_CONTROL_STATUE, &CPtz::OnQueryFocusStatueResult);
    RegisterHandler(Pavo::PAVO_CMD_ALARM_IN_ENABLE, &CPtz::OnAlarmInEnable);
    RegisterHandler(Pavo::PAVO_CMD_ALARM_IN_REPORT, &CPtz::OnAlarmInReport);
    RegisterHandler(Pavo::PAVO_CMD_FISH_EYE_SET_INFO, &CPtz::OnFishEyeAnswer);
    RegisterHandler(Pavo::PAVO_CMD_FISH_EYE_CONTROL, &CPtz::OnFishEyeAnswer);
    RegisterHandler(Pavo::PAVO_CMD_PTZ_NOTIFY, &CPtz::OnNotifyRightGrabed);
    RegisterHandler(Pavo::PAVO_CMD_USER_DATE_CHANGE, &CPtz::OnUserDataChange);
    for (int cmd : {Pavo::PAVO_CMD_GET_DEVICE_STATUS_INFO_EX, Pavo::PAVO_CMD_GET_DEVICE_INFO_EX,
                    Pavo::PAVO_CMD_START_MANUAL_RECORD, Pavo::PAVO_CMD_STOP_MANUAL_RECORD,
                    Pavo::PAVO_CMD_DEVICE_RECOVERY, Pavo::PAVO_CMD_STOP_RECOVERY, Pavo::PAVO_CMD_DEVICE_ALARM_RESET,
                    Pavo::PAVO_CMD_DEVICE_REBOOT, Pavo::PAVO_CMD_GBT_DEVICE_ALARM_NOTIFY})
        RegisterHandler(cmd, &CPtz::OnDeviceAnswer);
    RegisterHandler(kRefreshUserMsg, &CPtz::OnRefreshUser);
}

CPtz::~CPtz()
{
    Stop();
    if (m_timerId >= 0)
        m_time->DestroyTimer(m_timerId);
}

int CPtz::Init(Pavo::IPavoEntity* entity)
{
    if (!entity)
        return -1;
    m_general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
    if (m_general)
        m_general->AddCallbackInfo(&CPtz::OnGeneralCallback, this);
    Pavo::IPavoPtz* ptz = dynamic_cast<Pavo::IPavoPtz*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_PTZ));
    if (!ptz) {
        QBX_ERROR("", "CPtz::Init: no PTZ module");
        return -2;
    }
    m_ptz = ptz;
    m_ptz->AddCallbackInfo(&CPtz::OnPtzCallback, this);
    Pavo::IPavoGbt28181* gbt = dynamic_cast<Pavo::IPavoGbt28181*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GBT28181));
    if (!gbt) {
        QBX_ERROR("", "CPtz::Init: no GB/T 28181 module");
        return -2;
    }
    m_gbt = gbt;
    m_gbt->AddCallbackInfo(&CPtz::OnPtzCallback, this);
    if (!IsRunning())
        Start();
    std::lock_guard<std::mutex> guard(m_timerMutex);
    if (m_timerId < 0)
        m_timerId = m_time->CreateTimer(this);
    return 0;
}

int CPtz::UnInit()
{
    if (m_ptz)
        m_ptz->DelCallbackInfo(&CPtz::OnPtzCallback, this);
    if (m_general)
        m_general->DelCallbackInfo(&CPtz::OnGeneralCallback, this);
    if (m_gbt)
        m_gbt->DelCallbackInfo(&CPtz::OnPtzCallback, this);
    // The timer and the queue thread read the modules: both end before they go.
    int timer;
    {
        std::lock_guard<std::mutex> guard(m_timerMutex);
        timer = m_timerId;
    }
    if (timer >= 0)
        m_time->DestroyTimer(timer);
    {
        std::lock_guard<std::mutex> guard(m_timerMutex);
        m_timerId = -1;
        m_timerStarted = false;
    }
    Stop();
    m_ptz = nullptr;
    m_general = nullptr;
    m_gbt = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_deviceInfoMutex);
        m_deviceInfo = nullptr;
    }
    m_facade = nullptr;
    std::lock_guard<std::mutex> guard(m_listenerMutex);
    m_listeners.clear();
    return 0;
}

int CPtz::SetDeviceInfo(IDeviceInfoComponent* deviceInfo)
{
    if (!deviceInfo)
        return -1;
    std::lock_guard<std::mutex> guard(m_deviceInfoMutex);
    m_deviceInfo = deviceInfo;
    return 0;
}

int CPtz::AddListener(IPtzListener* listener, int* id)
{
    std::lock_guard<std::mutex> guard(m_listenerMutex);
    if (m_listeners.count(listener))
        return -1;
    m_listeners[listener] = ++m_listenerIds;
    if (id)
        *id = m_listenerIds;
    return 0;
}

int CPtz::DelListener(int id)
{
    std::lock_guard<std::mutex> guard(m_listenerMutex);
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
        if (it->second == id) {
            m_listeners.erase(it);
            return 0;
        }
    return -1;
}

int CPtz::RefreshUserInfo()
{
    qbx::DRef<CallbackInfoPtz> msg =
        qbx::DRef<CallbackInfoPtz>::adopt(new (std::nothrow) CallbackInfoPtz(kRefreshUserMsg, nullptr));
    if (msg.get())
        PushMsg(msg.get());
    return 0;
}

void CPtz::OnRefreshUser(qbx::DMessage*) {}

int CPtz::Push(int type, Pavo::PavoCBMessage* record)
{
    qbx::DRef<CallbackInfoPtz> msg =
        qbx::DRef<CallbackInfoPtz>::adopt(new (std::nothrow) CallbackInfoPtz(type, record));
    if (!msg.get() || PushMsg(msg.get()) != 0) {
        QBX_ERROR("", "CPtz: answer %d dropped, the queue is full or stopped", type);
        return -1;
    }
    return 0;
}

int CPtz::OnGeneralCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    CPtz* self = static_cast<CPtz*>(user);
    if (!self || !msg)
        return -1;
    if (msg->nCmd == Pavo::PAVO_CMD_USER_DATE_CHANGE) {
        self->Push(msg->nCmd, msg);
        return 0;
    }
    if (msg->nCmd == Pavo::PAVO_CMD_GET_GROUP)
        return msg->nResult == 0 && msg->nKind == Pavo::PAVO_KIND_RESPONSE ? 0 : -1;
    return -1;
}

int CPtz::OnPtzCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    CPtz* self = static_cast<CPtz*>(user);
    if (!self || !msg)
        return -1;
    self->Push(msg->nCmd, msg);
    return 0;
}

void CPtz::StartTimer()
{
    std::lock_guard<std::mutex> guard(m_timerMutex);
    if (m_timerId < 0 || m_timerStarted)
        return;
    if (m_time->StartTimer(m_timerId, 1000) == 0)
        m_timerStarted = true;
}

void CPtz::OnTimer(int timerId)
{
    if (timerId < 0 || timerId != m_timerId)
        return;
    ReleaseIdleLock();
    StepCruises();
}

} // namespace Wyn
