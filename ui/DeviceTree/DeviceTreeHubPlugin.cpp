// Gives the hub the device tree module.
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/QDeviceTreeModule.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"

namespace {
Wyn::QDeviceTreeModule* NewDeviceTree(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    auto* manager = dynamic_cast<Wyn::ITreeDataMgrComponent*>(hub.item[Wyn::HUB_TREE_DATA]);
    auto* module = new Wyn::QDeviceTreeModule(parent, manager, Wyn::TreeMsgTransferComponent::WorkerOf(hub));
    module->LoadTree();
    return module;
}
} // namespace

void TolvaRegisterDeviceTreeModule()
{
    Wyn::RegisterTreeMsgTransferComponent();
    Wyn::HubModuleDescriptor d = Wyn::DescribeHubModule<&NewDeviceTree, Wyn::IModuleComponent, Wyn::IDeviceTree>(
        Wyn::MOD_DEVICE_TREE, "QDeviceTreeModule");
    Wyn::RegisterHubModule(d);
}
