// Gives the hub the talk module, created with the components in the hub's order.
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/talk/QTalkMonitorCtrl.h"

namespace {
Wyn::QTalkMonitorCtrl* CreateTalkMonitorCtrl(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    using namespace Wyn;
    auto* module = new QTalkMonitorCtrl(parent);
    module->SetComponents(hub.entity, hub.get<ITalkStreamComponent>(HUB_TALK),
                          hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO), hub.get<IRenderComponent>(HUB_RENDER),
                          hub.get<IRealStreamComponent>(HUB_LIVE_STREAM), hub.get<IOprLogHandleComponent>(HUB_OPR_LOG),
                          TreeMsgTransferComponent::WorkerOf(hub));
    module->SetTreeDataManager(hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA));
    module->InitTreesAndWindows();
    return module;
}
} // namespace

void TolvaRegisterTalkModule()
{
    Wyn::HubModuleDescriptor d = Wyn::DescribeHubModule<&CreateTalkMonitorCtrl, Wyn::IModuleComponent, Wyn::ITalkCtrl>(
        Wyn::MOD_TALK, "QTalkMonitorCtrl");
    d.callType = 8;
    d.progressText = QT_TRANSLATE_NOOP("WynData", "Show talk monitor...");
    d.paged = d.listed = true;
    Wyn::RegisterHubModule(d);
}
