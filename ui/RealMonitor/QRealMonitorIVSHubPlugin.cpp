// Gives the hub the intelligent-video live views (behaviour analysis, face
// detection, speed dome) and the people-count module, created in the hub's order.
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "hub/IComponentSwitches.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/RealMonitor/QInstantPlaybackDlg.h"
#include "ui/RealMonitor/LiveInstantPlayback.h"
#include "ui/RealMonitor/QIvsPcCtrl.h"
#include "ui/RealMonitor/QRealMonitorISD.h"
#include "ui/RealMonitor/QRealMonitorIVSB.h"
#include "ui/RealMonitor/QRealMonitorIVSF.h"

namespace {

using namespace Wyn;

template <class Module>
void SetUp(Module* m, const HubComponents& hub)
{
    m->InitVideoWnd(hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA), 1, nullptr, 0);
    m->InitIvsLayout();
    m->SetPavoEntity(hub.entity);
    m->SetIvsDrawComponent(hub.get<IIvsDrawComponent>(HUB_IVS_DRAW));
    m->SetStreamComponents(hub.get<IRealStreamComponent>(HUB_LIVE_STREAM), hub.get<IRenderComponent>(HUB_RENDER),
                           hub.get<IOprLogHandleComponent>(HUB_OPR_LOG));
    m->SetTalkStreamComponent(hub.get<ITalkStreamComponent>(HUB_TALK));
    m->SetTaskComponent(hub.get<ITaskComponent>(HUB_TASK));
    m->SetClientInitComponent(hub.get<IClientInitComponent>(HUB_LOGIN));
    m->SetDeviceInfoComponent(hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO));
    m->SetAlarmAnalyseComponent(hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE));
}

// The grid's instant playback and its download.
void GiveInstantPlayback(QRealMonitorCtrl* m, const HubComponents& hub)
{
    if (LiveInstantPlayback* instant = LiveInstantPlayback::Of(m))
        instant->SetComponents(hub.get<IPlaybackComponent>(HUB_PLAYBACK), QInstantPlaybackDlg::HubDownload(hub));
}
void GiveInstantPlayback(QIvsPcCtrl* m, const HubComponents& hub)
{
    m->SetPlaybackComponents(hub.get<IPlaybackComponent>(HUB_PLAYBACK), QInstantPlaybackDlg::HubDownload(hub));
}

// After the trees and the bar: the PTZ component, then the grid's instant playback and its download.
template <class Module>
void SetUpLast(Module* m, const HubComponents& hub)
{
    m->SetPtzComponent(hub.get<IPtzComponent>(HUB_PTZ), hub.get<IOprLogHandleComponent>(HUB_OPR_LOG));
    GiveInstantPlayback(m, hub);
}

template <class Variant>
Variant* NewVariant(QWidget* parent, const HubComponents& hub, const ModuleArgs&)
{
    auto* m = new Variant(parent);
    SetUp(m, hub);
    m->SetRecordComponent(hub.get<IRecordAccessComponent>(HUB_LOCAL_RECORD));
    m->SetTreeMsgWorker(TreeMsgTransferComponent::WorkerOf(hub));
    m->InitTrees();
    m->InitBarTask();
    SetUpLast(m, hub);
    return m;
}

Wyn::QRealMonitorIVSB* CreateRealMonitorIVSB(QWidget* parent, const HubComponents& hub, const ModuleArgs& args)
{
    return NewVariant<QRealMonitorIVSB>(parent, hub, args);
}

Wyn::QRealMonitorISD* CreateRealMonitorISD(QWidget* parent, const HubComponents& hub, const ModuleArgs& args)
{
    return NewVariant<QRealMonitorISD>(parent, hub, args);
}

Wyn::QIvsPcCtrl* CreateIvsPcCtrl(QWidget* parent, const HubComponents& hub, const ModuleArgs&)
{
    auto* m = new QIvsPcCtrl(parent);
    SetUp(m, hub);
    m->SetRecordComponent(hub.get<IRecordAccessComponent>(HUB_LOCAL_RECORD));
    m->SetStatComponents(hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO), hub.entity,
                         TreeMsgTransferComponent::WorkerOf(hub));
    m->SetTreeMsgWorker(TreeMsgTransferComponent::WorkerOf(hub));
    m->InitTrees();
    m->InitBarTask();
    SetUpLast(m, hub);
    return m;
}

} // namespace

void TolvaRegisterIvsLiveModules()
{
    {
        Wyn::HubModuleDescriptor d =
            Wyn::DescribeHubModule<&CreateRealMonitorIVSB, Wyn::IModuleComponent, Wyn::IRealMonitorCtrl,
                                   Wyn::ILiveView>(Wyn::MOD_IVSB, "QRealMonitorIVSB");
        d.callType = 9;
        d.progressText = QT_TRANSLATE_NOOP("WynData", "Showing ivsb...");
        d.paged = d.listed = true;
        Wyn::RegisterHubModule(d);
    }
    {
        Wyn::HubModuleDescriptor d =
            Wyn::DescribeHubModule<&NewVariant<QRealMonitorIVSF>, Wyn::IModuleComponent, Wyn::IRealMonitorCtrl,
                                   Wyn::ILiveView>(Wyn::MOD_IVSF, "QRealMonitorIVSF");
        d.callType = 10;
        d.paged = d.listed = true;
        Wyn::RegisterHubModule(d);
    }
    {
        Wyn::HubModuleDescriptor d =
            Wyn::DescribeHubModule<&CreateRealMonitorISD, Wyn::IModuleComponent, Wyn::IRealMonitorCtrl, Wyn::ILiveView>(
                Wyn::MOD_ISD, "QRealMonitorISD");
        d.callType = 11;
        d.progressText = QT_TRANSLATE_NOOP("WynData", "Showing isd...");
        d.paged = d.listed = true;
        Wyn::RegisterHubModule(d);
    }
    {
        Wyn::HubModuleDescriptor d =
            Wyn::DescribeHubModule<&CreateIvsPcCtrl, Wyn::IModuleComponent, Wyn::IRealMonitorCtrl, Wyn::ILiveView>(
                Wyn::MOD_PEOPLE_COUNT, "QIvsPcCtrl");
        d.callType = 12;
        d.progressText = QT_TRANSLATE_NOOP("WynData", "Showing IVSPC...");
        d.paged = d.listed = true;
        Wyn::RegisterHubModule(d);
    }
}
