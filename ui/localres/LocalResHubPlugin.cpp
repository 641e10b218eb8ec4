// Gives the hub the local resources module, created on its first page call
// with the components in the hub's order.
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "components/picaccess/IPicAccessComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/localres/QLocalResMgrCtrl.h"

namespace {
Wyn::QLocalResMgrCtrl* CreateLocalResMgrCtrl(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    using namespace Wyn;
    auto* module = new QLocalResMgrCtrl(parent, 0);
    module->SetTreeDataManager(hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA));
    module->Init(hub.entity, hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO), hub.get<IRenderComponent>(HUB_RENDER),
                 hub.get<IPicAccessComponent>(HUB_PIC_ACCESS), hub.get<IRecordAccessComponent>(HUB_LOCAL_RECORD),
                 hub.get<IOprLogHandleComponent>(HUB_OPR_LOG), TreeMsgTransferComponent::WorkerOf(hub),
                 hub.get<IIvsDrawComponent>(HUB_IVS_DRAW));
    return module;
}
} // namespace

void TolvaRegisterLocalResModule()
{
    Wyn::HubModuleDescriptor d =
        Wyn::DescribeHubModule<&CreateLocalResMgrCtrl, Wyn::IModuleComponent, Wyn::ILocalResCtrl>(Wyn::MOD_LOCAL_RES,
                                                                                                  "QLocalResMgrCtrl");
    d.callType = 14;
    d.progressText = QT_TRANSLATE_NOOP("WynData", "Showing local resource manage...");
    d.paged = d.listed = true;
    Wyn::RegisterHubModule(d);
}
