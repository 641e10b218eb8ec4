// Gives the hub the alarm-linkage window.
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "hub/ModuleRegistry.h"
#include "qbx/DPrintLog.h"
#include "ui/AlarmLink/QAlarmLinkCtrl.h"

namespace {

using namespace Wyn;

Wyn::QAlarmLinkCtrl* NewAlarmLink(QWidget* parent, const HubComponents& hub, const ModuleArgs&)
{
    auto* window = new QAlarmLinkCtrl(parent);
    if (window->Init(hub.entity, hub.get<IRealStreamComponent>(HUB_LIVE_STREAM), hub.get<IRenderComponent>(HUB_RENDER),
                     hub.get<ITalkStreamComponent>(HUB_TALK), hub.get<IPtzComponent>(HUB_PTZ),
                     hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE), hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO),
                     hub.get<IOprLogHandleComponent>(HUB_OPR_LOG), hub.get<IIvsDrawComponent>(HUB_IVS_DRAW)) != 0)
        QBX_INFO("QAlarmLinkCtrl", "alarm linkage window without its components: no alarm reaches it");
    return window;
}

} // namespace

void TolvaRegisterAlarmLinkModule()
{
    Wyn::HubModuleDescriptor d = Wyn::DescribeHubModule<&NewAlarmLink, Wyn::IModuleComponent, Wyn::IAlarmLinkCtrl>(
        Wyn::MOD_ALARM_LINK, "QAlarmLinkCtrl");
    d.listed = true;
    d.noWindowText = "-----Create QAlarmLinkCtrl faild!";
    Wyn::RegisterHubModule(d);
}
