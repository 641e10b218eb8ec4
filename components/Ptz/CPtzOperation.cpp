#include "components/Ptz/CPtzOperation.h"

#include "components/Ptz/CPtz.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

CPtzOperation::CPtzOperation(IPtzTimeSource* time) : m_engine(new CPtz(time))
{
    m_engine->SetFacade(this);
}

CPtzOperation::~CPtzOperation()
{
    m_engine->UnInit();
    m_engine->release();
}

int CPtzOperation::Attach(const HubComponents& hub)
{
    Init(hub.entity);
    if (IDeviceInfoComponent* info = hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO))
        SetDeviceInfo(info);
    return 0;
}

void CPtzOperation::Detach()
{
    UnInit();
}

int CPtzOperation::Init(Pavo::IPavoEntity* entity)
{
    m_engine->SetFacade(this);
    return m_engine->Init(entity);
}

int CPtzOperation::SetDeviceInfo(IDeviceInfoComponent* deviceInfo)
{
    return m_engine->SetDeviceInfo(deviceInfo);
}

int CPtzOperation::AddListener(IPtzListener* listener, int* id)
{
    return m_engine->AddListener(listener, id);
}

int CPtzOperation::DelListener(int id)
{
    return m_engine->DelListener(id);
}

int CPtzOperation::HasPtzRight(const char* cameraId)
{
    return m_engine->HasPtzRight(cameraId);
}

int CPtzOperation::ControlDirection(const char* cameraId, int direction, bool stop)
{
    return m_engine->ControlDirection(cameraId, direction, stop);
}

int CPtzOperation::PtzSite(const char* cameraId, int x, int y, int zoom, int mode)
{
    return m_engine->PtzSite(cameraId, x, y, zoom, mode);
}

int CPtzOperation::QueryPtzSite(const char* cameraId)
{
    return m_engine->QueryPtzSite(cameraId);
}

int CPtzOperation::SetLock(const char* cameraId, int flag, int mode)
{
    return m_engine->SetLock(cameraId, flag, mode);
}

int CPtzOperation::SetStep(const char* cameraId, int step)
{
    return m_engine->SetStep(cameraId, step);
}

int CPtzOperation::EnableLight(const char* cameraId, bool on)
{
    return m_engine->EnableLight(cameraId, on);
}

int CPtzOperation::EnableRainBrush(const char* cameraId, bool on)
{
    return m_engine->EnableRainBrush(cameraId, on);
}

int CPtzOperation::EnableInfrared(const char* cameraId, bool on)
{
    return m_engine->EnableInfrared(cameraId, on);
}

int CPtzOperation::RefreshUserInfo()
{
    return m_engine->RefreshUserInfo();
}

int CPtzOperation::QueryAllPrePoint(const char* cameraId)
{
    return m_engine->QueryAllPrePoint(cameraId);
}

int CPtzOperation::SetPrePoint(const char* cameraId, int number, const char* name)
{
    return m_engine->SetPrePoint(cameraId, number, name);
}

int CPtzOperation::DelPrePoint(const char* cameraId, int number, const char* name)
{
    return m_engine->DelPrePoint(cameraId, number, name);
}

int CPtzOperation::GotoPrePoint(const char* cameraId, int number, const char* name)
{
    return m_engine->GotoPrePoint(cameraId, number, name);
}

int CPtzOperation::QueryAllCruise(const char* cameraId, bool flag)
{
    return m_engine->QueryAllCruise(cameraId, flag);
}

int CPtzOperation::DelCruise(const char* cameraId, int number, bool saveMode)
{
    return m_engine->DelCruise(cameraId, number, saveMode);
}

int CPtzOperation::EnableCruise(const char* cameraId, bool start, int number, bool onDevice)
{
    return m_engine->EnableCruise(cameraId, start, number, onDevice);
}

int CPtzOperation::SetCruise(const char* cameraId, const PtzCruise* cruise, bool saveMode)
{
    return m_engine->SetCruise(cameraId, cruise, saveMode);
}

int CPtzOperation::GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>* out)
{
    return m_engine->GetPrePointList(cameraId, out);
}

int CPtzOperation::GetCruiseList(const char* cameraId, std::vector<PtzCruise>* out)
{
    return m_engine->GetCruiseList(cameraId, out);
}

bool CPtzOperation::GetRunningCruise(const char* cameraId, int* number)
{
    return m_engine->GetRunningCruise(cameraId, number);
}

int CPtzOperation::RecTrack(const char* cameraId, bool record, int number)
{
    return m_engine->RecTrack(cameraId, record, number);
}

int CPtzOperation::DelTrack(const char* cameraId, int number)
{
    return m_engine->DelTrack(cameraId, number);
}

int CPtzOperation::EnableTrack(const char* cameraId, bool enable, int number)
{
    return m_engine->EnableTrack(cameraId, enable, number);
}

int CPtzOperation::EnablePtzMenu(const char* cameraId, bool open)
{
    return m_engine->EnablePtzMenu(cameraId, open);
}

int CPtzOperation::MovePtzMenu(const char* cameraId, int direction)
{
    return m_engine->MovePtzMenu(cameraId, direction);
}

int CPtzOperation::OpenPtzMenuItem(const char* cameraId)
{
    return m_engine->OpenPtzMenuItem(cameraId);
}

int CPtzOperation::CanclePtzMenu(const char* cameraId)
{
    return m_engine->CanclePtzMenu(cameraId);
}

int CPtzOperation::AutoRotate(const char* cameraId, bool enable)
{
    return m_engine->AutoRotate(cameraId, enable);
}

int CPtzOperation::ControlLineScan(const char* cameraId, bool start)
{
    return m_engine->ControlLineScan(cameraId, start);
}

int CPtzOperation::SetBorder(const char* cameraId, int border)
{
    return m_engine->SetBorder(cameraId, border);
}

int CPtzOperation::ControlAssisentPoint(const char* cameraId, bool open, int number)
{
    return m_engine->ControlAssisentPoint(cameraId, open, number);
}

int CPtzOperation::ChangeZoom(const char* cameraId, int direction, bool stop)
{
    return m_engine->ChangeZoom(cameraId, direction, stop);
}

int CPtzOperation::ChangeFocus(const char* cameraId, int direction, bool stop)
{
    return m_engine->ChangeFocus(cameraId, direction, stop);
}

int CPtzOperation::ChangeAperture(const char* cameraId, int direction, bool stop)
{
    return m_engine->ChangeAperture(cameraId, direction, stop);
}

int CPtzOperation::UnInit()
{
    return m_engine->UnInit();
}

bool CPtzOperation::IsPtzLocked(const char* cameraId)
{
    return m_engine->IsPtzLocked(cameraId);
}

int CPtzOperation::AdjustTime(const char* deviceId, const char* secondId)
{
    return m_engine->AdjustTime(deviceId, secondId);
}

int CPtzOperation::GetDeviceStatusInfo(const char* deviceId, const char* secondId)
{
    return m_engine->GetDeviceStatusInfo(deviceId, secondId);
}

int CPtzOperation::GetDeviceInfo(const char* deviceId, const char* secondId)
{
    return m_engine->GetDeviceInfo(deviceId, secondId);
}

int CPtzOperation::StartManualRecording(const char* deviceId, const char* secondId)
{
    return m_engine->StartManualRecording(deviceId, secondId);
}

int CPtzOperation::StopManualRecording(const char* deviceId, const char* secondId)
{
    return m_engine->StopManualRecording(deviceId, secondId);
}

int CPtzOperation::DeviceRecovery(const char* deviceId, const char* secondId)
{
    return m_engine->DeviceRecovery(deviceId, secondId);
}

int CPtzOperation::StopRecovery(const char* deviceId, const char* secondId)
{
    return m_engine->StopRecovery(deviceId, secondId);
}

int CPtzOperation::DeviceAlarmReset(const char* deviceId, const char* secondId)
{
    return m_engine->DeviceAlarmReset(deviceId, secondId);
}

int CPtzOperation::DeviceReboot(const char* deviceId, const char* secondId)
{
    return m_engine->DeviceReboot(deviceId, secondId);
}

int CPtzOperation::FocusControl(const char* cameraId, int mode, float zoom, float focus)
{
    return m_engine->FocusControl(cameraId, mode, zoom, focus);
}

int CPtzOperation::QueryFocusStatus(const char* cameraId)
{
    return m_engine->QueryFocusStatus(cameraId);
}

int CPtzOperation::SetAlarmInEnable(const char* cameraId, bool enable)
{
    return m_engine->SetAlarmInEnable(cameraId, enable);
}

int CPtzOperation::QueryAlarmInStatus(const char* cameraId)
{
    return m_engine->QueryAlarmInStatus(cameraId);
}

int CPtzOperation::PtzCtrlOut(const char* cameraId, bool open)
{
    return m_engine->PtzCtrlOut(cameraId, open);
}

int CPtzOperation::FishEyeSetInfo(const char* cameraId, int a, int b, int c)
{
    if (!cameraId)
        return -1;
    return m_engine->FishEyeSetInfo(cameraId, a, b, c);
}

int CPtzOperation::FishEyeControl(const char* cameraId, int a, int b, int c, int d)
{
    if (!cameraId)
        return -1;
    return m_engine->FishEyeControl(cameraId, a, b, c, d);
}

} // namespace Wyn
