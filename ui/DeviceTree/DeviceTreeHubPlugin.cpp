// Gives the hub the device tree module.
#include "components/Login/IClientInitComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/QDeviceTreeModule.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"

namespace {
Wyn::QDeviceTreeModule* NewDeviceTree(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    auto* module = new Wyn::QDeviceTreeModule(parent, Wyn::TreeMsgTransferComponent::WorkerOf(hub),
                                              hub.get<Wyn::IClientInitComponent>(Wyn::HUB_LOGIN));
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
