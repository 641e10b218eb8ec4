// Gives the hub the electronic-map module.
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/Query/IQueryComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "components/Task/ITVMatrixTaskComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/emap/EmapPopupFactory.h"
#include "ui/emap/QEmapCtrl.h"
#include "ui/emap/QMultiPlaybackCommonctrl.h"
#include "ui/emap/QRealPlayWnd.h"
#include "ui/VideoWnd/ISnapPic.h"

namespace {
Wyn::QEmapCtrl* CreateEmapCtrl(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    using namespace Wyn;
    auto* module = new QEmapCtrl(parent);
    module->SetTvWallTask(hub.get<ITVMatrixTaskComponent>(HUB_TVWALL_TASK));
    module->SetTvWallComponents(hub.get<IRealStreamComponent>(HUB_LIVE_STREAM), hub.get<IRenderComponent>(HUB_RENDER),
                                hub.get<IOprLogHandleComponent>(HUB_OPR_LOG),
                                hub.get<ITreeDataMgrComponent>(HUB_TREE_DATA));
    module->SetQueryComponent(hub.get<IQueryComponent>(HUB_RECORD_QUERY));
    module->SetTreeMsgWorker(TreeMsgTransferComponent::WorkerOf(hub));
    // Init makes the TV-wall window of the components given above.
    module->Init(hub.entity, hub.get<IClientInitComponent>(HUB_LOGIN), hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO),
                 hub.get<IPtzComponent>(HUB_PTZ), hub.get<IPlaybackComponent>(HUB_PLAYBACK),
                 hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE));
    module->SetUrlPath(QStringLiteral("/emap?userId="));
    // The maker lives as long as the module.
    auto* factory = new EmapPopupFactory(hub);
    module->SetPopupFactory(factory);
    QObject::connect(module, &QObject::destroyed, [factory] { delete factory; });
    return module;
}
Wyn::QRealPlayWnd* CreateRealPlayPopup(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs& args)
{
    return Wyn::EmapPopupFactory::NewLivePopup(hub, args.id, QPoint(args.x, args.y), parent,
                                               dynamic_cast<Wyn::ISnapPic*>(args.snapPic));
}
Wyn::QMultiPlaybackCommonctrl* CreatePlaybackPopup(QWidget* parent, const Wyn::HubComponents& hub,
                                                   const Wyn::ModuleArgs& args)
{
    using namespace Wyn;
    auto* popup = new QMultiPlaybackCommonctrl(args.id, parent);
    if (popup->Init(hub.entity, hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO),
                    hub.get<IPlaybackComponent>(HUB_PLAYBACK), hub.get<IRenderComponent>(HUB_RENDER),
                    hub.get<IQueryComponent>(HUB_RECORD_QUERY), hub.get<IClientInitComponent>(HUB_LOGIN),
                    dynamic_cast<ISnapPic*>(args.snapPic), hub.get<IOprLogHandleComponent>(HUB_OPR_LOG)) != 0) {
        delete popup;
        return nullptr;
    }
    return popup;
}
} // namespace

void TolvaRegisterEmapModule()
{
    {
        Wyn::HubModuleDescriptor d =
            Wyn::DescribeHubModule<&CreateEmapCtrl, Wyn::IModuleComponent, Wyn::IEmapCtrl>(Wyn::MOD_MAP, "QEmapCtrl");
        d.callType = 3;
        d.progressText = QT_TRANSLATE_NOOP("WynData", "Showing electric map...");
        d.paged = d.listed = true;
        Wyn::RegisterHubModule(d);
    }
    {
        Wyn::HubModuleDescriptor d =
            Wyn::DescribeHubModule<&CreateRealPlayPopup, Wyn::IRealPlayPopup>(Wyn::MOD_REAL_PLAY_POPUP, "QRealPlayWnd");
        Wyn::RegisterHubModule(d);
    }
    {
        Wyn::HubModuleDescriptor d = Wyn::DescribeHubModule<&CreatePlaybackPopup, Wyn::IPlaybackPopup>(
            Wyn::MOD_PLAYBACK_POPUP, "QMultiPlaybackCommonctrl");
        Wyn::RegisterHubModule(d);
    }
}
