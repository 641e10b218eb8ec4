// Gives the hub the intelligent-video live views (behaviour analysis,
// speed dome) and the people-count module, created in the hub's order.
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "control/WynData/IClientInitComponent.h"
#include "control/WynData/IComponentSwitches.h"
#include "control/WynData/ModuleRegistry.h"
#include "ui/RealMonitor/QIvsPcCtrl.h"
#include "ui/RealMonitor/QRealMonitorISD.h"
#include "ui/RealMonitor/QRealMonitorIVSB.h"

namespace {

using namespace Wyn;

template <class Module>
void SetUp(Module* m, const HubComponents& hub)
{
    m->InitVideoWnd(hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA), 1, nullptr, 0);
    m->InitIvsLayout();
    m->SetPavoEntity(hub.entity);
    m->SetStreamComponents(hub.get<IRealStreamComponent>(HUB_LIVE_STREAM), hub.get<IRenderComponent>(HUB_RENDER),
                           hub.get<IOprLogHandleComponent>(HUB_OPR_LOG));
    m->SetTaskComponent(hub.get<ITaskComponent>(HUB_TASK));
    m->SetClientInitComponent(hub.get<IClientInitComponent>(HUB_LOGIN));
    m->SetDeviceInfoComponent(hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO));
    m->SetAlarmAnalyseComponent(hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE));
    m->SetPtzComponent(hub.get<IPtzComponent>(HUB_PTZ), hub.get<IOprLogHandleComponent>(HUB_OPR_LOG));
}

template <class Variant>
QObject* NewVariant(QWidget* parent, const HubComponents& hub, const ModuleArgs&)
{
    auto* m = new Variant(parent);
    SetUp(m, hub);
    m->InitTrees();
    m->InitBarTask();
    return m;
}

QObject* NewPeopleCount(QWidget* parent, const HubComponents& hub, const ModuleArgs&)
{
    auto* m = new QIvsPcCtrl(parent);
    SetUp(m, hub);
    m->SetStatComponents(hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO), hub.entity,
                         hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA));
    m->InitTrees();
    m->InitBarTask();
    return m;
}

} // namespace

void TolvaRegisterIvsLiveModules()
{
    RegisterHubModule(MOD_IVSB, &NewVariant<QRealMonitorIVSB>);
    RegisterHubModule(MOD_ISD, &NewVariant<QRealMonitorISD>);
    RegisterHubModule(MOD_PEOPLE_COUNT, &NewPeopleCount);
}
