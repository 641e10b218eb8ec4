// Gives the hub the plate monitor module, created with the hub's components.
#include "components/ANPRMonitor/IANPRMonitorComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "components/picaccess/IPicAccessComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/plate/QANPRForEntrance.h"
#include "ui/plate/QANPRMonitorCtrl.h"
#include "ui/plate/QMiniAnprMonitorWnd.h"

namespace {
Wyn::QANPRMonitorCtrl* CreateANPRMonitorCtrl(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    using namespace Wyn;
    auto* module = new QANPRMonitorCtrl(parent, 0);
    module->SetTreeDataManager(hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA));
    module->Init(hub.get<IANPRMonitorComponent>(HUB_PLATE), hub.entity, hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO),
                 nullptr, nullptr, nullptr, 0, nullptr, TreeMsgTransferComponent::WorkerOf(hub),
                 hub.get<IPicAccessComponent>(HUB_PIC_ACCESS));
    return module;
}

Wyn::QMiniAnprMonitorWnd* CreateMiniAnprMonitor(QWidget* parent, const Wyn::HubComponents& hub,
                                                const Wyn::ModuleArgs& args)
{
    using namespace Wyn;
    auto* window = new QMiniAnprMonitorWnd(parent, QPoint(args.x, args.y));
    window->Monitor()->SetTreeDataManager(hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA));
    window->Init(hub.get<IANPRMonitorComponent>(HUB_PLATE), hub.entity, hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO),
                 nullptr, nullptr, nullptr, 0, nullptr, TreeMsgTransferComponent::WorkerOf(hub),
                 hub.get<IPicAccessComponent>(HUB_PIC_ACCESS));
    return window;
}

Wyn::QANPRForEntrance* CreateEntrance(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs& args)
{
    using namespace Wyn;
    auto* window = new QANPRForEntrance(parent, QPoint(args.x, args.y));
    window->Init(hub.get<IANPRMonitorComponent>(HUB_PLATE), hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO));
    return window;
}
} // namespace

void TolvaRegisterPlateModule()
{
    {
        Wyn::HubModuleDescriptor d =
            Wyn::DescribeHubModule<&CreateANPRMonitorCtrl, Wyn::IModuleComponent, Wyn::IPlateMonitor>(
                Wyn::MOD_PLATE, "QANPRMonitorCtrl");
        d.callType = 2;
        d.progressText = QT_TRANSLATE_NOOP("WynData", "Showing real bay monitor...");
        d.paged = d.listed = true;
        d.noWindowText = "-----Create QANPRMonitorCtrl faild!";
        Wyn::RegisterHubModule(d);
    }
    {
        Wyn::HubModuleDescriptor d =
            Wyn::DescribeHubModule<&CreateMiniAnprMonitor, Wyn::IModuleComponent, Wyn::IMiniPlatePopup>(
                Wyn::MOD_MINI_PLATE_POPUP, "QMiniAnprMonitorWnd");
        Wyn::RegisterHubModule(d);
    }
    {
        Wyn::HubModuleDescriptor d =
            Wyn::DescribeHubModule<&CreateEntrance, Wyn::IEntrancePopup>(Wyn::MOD_ENTRANCE_POPUP, "QANPRForEntrance");
        Wyn::RegisterHubModule(d);
    }
}
