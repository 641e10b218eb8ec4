// Gives the hub the alarm centre.
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/AlarmManage/QAlarmManageCtrl.h"

namespace {
QObject* CreateAlarmManageCtrl(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    auto* centre = new Wyn::QAlarmManageCtrl(parent);
    centre->SetComponents(hub.get<Wyn::IDeviceInfoComponent>(Wyn::HUB_DEVICE_INFO),
                          hub.get<Wyn::IAlarmAnalyseComponent>(Wyn::HUB_ALARM_ANALYSE));
    centre->SetQueryComponents(hub.entity, hub.get<Wyn::ITreeDataMgrComponent>(Wyn::HUB_TREE_DATA),
                               hub.get<Wyn::IOprLogHandleComponent>(Wyn::HUB_OPR_LOG),
                               Wyn::TreeMsgTransferComponent::WorkerOf(hub));
    return centre;
}
} // namespace

void TolvaRegisterAlarmManageModule()
{
    Wyn::RegisterHubModule(Wyn::MOD_ALARM_CENTRE, &CreateAlarmManageCtrl);
}
