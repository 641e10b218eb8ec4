// Gives the hub the live-view module, created with the components in the hub's order.
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "components/Task/ITVMatrixTaskComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "hub/IComponentSwitches.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/RealMonitor/LiveInstantPlayback.h"
#include "ui/RealMonitor/QInstantPlaybackDlg.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"

namespace {
Wyn::QRealMonitorCtrl* CreateRealMonitorCtrl(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    using namespace Wyn;
    auto* module = new QRealMonitorCtrl(parent);
    module->InitVideoWnd(hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA), 1, nullptr, 0);
    module->SetPavoEntity(hub.entity);
    module->SetIvsDrawComponent(hub.get<IIvsDrawComponent>(HUB_IVS_DRAW));
    module->SetStreamComponents(hub.get<IRealStreamComponent>(HUB_LIVE_STREAM), hub.get<IRenderComponent>(HUB_RENDER),
                                hub.get<IOprLogHandleComponent>(HUB_OPR_LOG));
    module->SetTalkStreamComponent(hub.get<ITalkStreamComponent>(HUB_TALK));
    module->SetTaskComponent(hub.get<ITaskComponent>(HUB_TASK));
    module->SetRecordComponent(hub.get<IRecordAccessComponent>(HUB_LOCAL_RECORD));
    module->SetAlarmAnalyseComponent(hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE));
    module->SetClientInitComponent(hub.get<IClientInitComponent>(HUB_LOGIN));
    module->SetDeviceInfoComponent(hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO));
    module->SetPtzComponent(hub.get<IPtzComponent>(HUB_PTZ), hub.get<IOprLogHandleComponent>(HUB_OPR_LOG));
    module->SetTvWallTaskComponent(hub.get<ITVMatrixTaskComponent>(HUB_TVWALL_TASK));
    module->SetTreeMsgWorker(TreeMsgTransferComponent::WorkerOf(hub));
    module->InitTrees();
    module->InitBarTask();
    // The grid's instant playback and its download.
    if (LiveInstantPlayback* instant = LiveInstantPlayback::Of(module))
        instant->SetComponents(hub.get<IPlaybackComponent>(HUB_PLAYBACK), QInstantPlaybackDlg::HubDownload(hub));
    return module;
}
} // namespace

void TolvaRegisterRealMonitorModule()
{
    Wyn::HubModuleDescriptor d =
        Wyn::DescribeHubModule<&CreateRealMonitorCtrl, Wyn::IModuleComponent, Wyn::IRealMonitorCtrl, Wyn::ILiveView>(
            Wyn::MOD_LIVE_VIEW, "QRealMonitorCtrl");
    d.callType = 0;
    d.progressText = QT_TRANSLATE_NOOP("WynData", "Showing real monitor...");
    d.paged = d.listed = true;
    d.noWindowText = "-----Create RealMonitorCtrl faild!";
    Wyn::RegisterHubModule(d);
}
