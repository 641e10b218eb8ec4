// Gives the hub the TV-wall module, created in mode 0 with the hub's components.
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/Task/ITVMatrixTaskComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/tvwall/QTVMatrixTaskCtrl.h"

namespace {
Wyn::QTVMatrixTaskCtrl* CreateTVMatrixTaskCtrl(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    using namespace Wyn;
    auto* module = new QTVMatrixTaskCtrl(parent, 0);
    module->SetTreeMsgTransfer(TreeMsgTransferComponent::WorkerOf(hub));
    module->Init(hub.get<ITVMatrixTaskComponent>(HUB_TVWALL_TASK), hub.get<IClientInitComponent>(HUB_LOGIN),
                 hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO), hub.entity,
                 hub.get<IRealStreamComponent>(HUB_LIVE_STREAM), hub.get<IRenderComponent>(HUB_RENDER),
                 hub.get<IOprLogHandleComponent>(HUB_OPR_LOG), hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA),
                 hub.get<IPtzComponent>(HUB_PTZ), 0);
    return module;
}
} // namespace

void TolvaRegisterTvWallModule()
{
    Wyn::HubModuleDescriptor d =
        Wyn::DescribeHubModule<&CreateTVMatrixTaskCtrl, Wyn::IModuleComponent, Wyn::ITvWallCtrl>(Wyn::MOD_TVWALL,
                                                                                                 "QTVMatrixTaskCtrl");
    d.callType = 7;
    d.progressText = QT_TRANSLATE_NOOP("WynData", "Showing TV wall...");
    d.paged = d.listed = true;
    Wyn::RegisterHubModule(d);
}
