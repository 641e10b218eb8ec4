// Gives the hub the task and project module, which runs its tasks in the live view's grid.
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/Task/ITaskComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/RealMonitor/ILiveView.h"
#include "ui/task/QTaskCtrlManager.h"
#include "ui/task/QTaskSetDlg.h"

namespace {
Wyn::QTaskCtrlManager* NewTaskCtrlManager(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs& args)
{
    using namespace Wyn;
    auto* module = new QTaskCtrlManager(parent);
    std::vector<ITaskListener*> windows;
    if (auto* live = dynamic_cast<ILiveView*>(args.liveView))
        if (ITaskListener* grid = live->GetTaskListener())
            windows.push_back(grid);
    module->Editor()->SetTreeDataManager(hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA));
    module->Init(hub.get<ITaskComponent>(HUB_TASK), hub.get<IPtzComponent>(HUB_PTZ),
                 hub.get<IRealStreamComponent>(HUB_LIVE_STREAM), hub.get<IRenderComponent>(HUB_RENDER),
                 hub.get<IClientInitComponent>(HUB_LOGIN), hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO),
                 hub.get<IOprLogHandleComponent>(HUB_OPR_LOG), TreeMsgTransferComponent::WorkerOf(hub), windows);
    if (parent)
        module->setGeometry(parent->rect());
    return module;
}
} // namespace

void TolvaRegisterTaskModule()
{
    Wyn::HubModuleDescriptor d =
        Wyn::DescribeHubModule<&NewTaskCtrlManager, Wyn::IModuleComponent>(Wyn::MOD_TASK_MANAGER, "QTaskCtrlManager");
    d.callType = 4;
    d.paged = d.listed = true;
    Wyn::RegisterHubModule(d);
}
