// Gives the hub the time playback module, created with the components in the hub's order.
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Download/IDownloadComponent.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/Query/IQueryComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/Task/ITVMatrixTaskComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "components/picaccess/IPicAccessComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "hub/ModuleRegistry.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/playback/QTimePlayBackCtrl.h"

namespace {
Wyn::QTimePlayBackCtrl* CreateTimePlayBackCtrl(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    using namespace Wyn;
    auto* module = new QTimePlayBackCtrl(parent);
    TimePlaybackComponents c;
    c.entity = hub.entity;
    c.playback = hub.get<IPlaybackComponent>(HUB_PLAYBACK);
    c.render = hub.get<IRenderComponent>(HUB_RENDER);
    c.query = hub.get<IQueryComponent>(HUB_RECORD_QUERY);
    c.treeWorker = TreeMsgTransferComponent::WorkerOf(hub);
    c.treeData = hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA);
    c.download = hub.get<IDownloadComponent>(HUB_DOWNLOAD);
    c.deviceInfo = hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO);
    c.ivsDraw = hub.get<IIvsDrawComponent>(HUB_IVS_DRAW);
    c.clientInit = hub.get<IClientInitComponent>(HUB_LOGIN);
    c.picAccess = hub.get<IPicAccessComponent>(HUB_PIC_ACCESS);
    c.recordAccess = hub.get<IRecordAccessComponent>(HUB_LOCAL_RECORD);
    c.oprLog = hub.get<IOprLogHandleComponent>(HUB_OPR_LOG);
    c.tvWall = hub.get<ITVMatrixTaskComponent>(HUB_TVWALL_TASK);
    if (module->SetComponents(c) != 0)
        QBX_INFO("QTimePlayBackCtrl", "time playback module without some of its components");
    module->InitCtrl();
    return module;
}
} // namespace

void TolvaRegisterTimePlaybackModule()
{
    Wyn::HubModuleDescriptor d =
        Wyn::DescribeHubModule<&CreateTimePlayBackCtrl, Wyn::IModuleComponent, Wyn::ITimePlayback>(
            Wyn::MOD_TIME_PLAYBACK, "QTimePlayBackCtrl");
    d.callType = 1;
    d.progressText = QT_TRANSLATE_NOOP("WynData", "Showing play back...");
    d.paged = d.listed = true;
    d.noWindowText = "-----Create QTimePlayBackCtrl faild!";
    Wyn::RegisterHubModule(d);
}
