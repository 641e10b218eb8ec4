// Gives the hub the alarm-sending and video-sharing controller.
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/RealMonitor/QAlarmSendCtrl.h"

namespace {
Wyn::QAlarmSendCtrl* NewAlarmSend(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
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
    Wyn::HubModuleDescriptor d =
        Wyn::DescribeHubModule<&NewAlarmSend, Wyn::IAlarmSendCtrl>(Wyn::MOD_ALARM_SEND, "QAlarmSendCtrl");
    Wyn::RegisterHubModule(d);
}
