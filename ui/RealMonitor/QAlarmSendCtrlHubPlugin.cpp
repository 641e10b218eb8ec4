// Gives the hub the alarm-sending and video-sharing controller.
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/RealMonitor/QAlarmSendCtrl.h"

namespace {
QObject* NewAlarmSend(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    auto* send = new Wyn::QAlarmSendCtrl(parent);
    send->CreateDialogs();
    send->SetPavoEntity(hub.entity);
    send->SetDeviceInfoComponent(hub.get<Wyn::IDeviceInfoComponent>(Wyn::HUB_DEVICE_INFO));
    send->SetSkipPictureShares(true);
    return send;
}
} // namespace

void TolvaRegisterAlarmSendModule()
{
    Wyn::RegisterHubModule(Wyn::MOD_ALARM_SEND, &NewAlarmSend);
}
