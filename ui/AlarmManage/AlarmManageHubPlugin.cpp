// Gives the hub the alarm centre.
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/Download/IDownloadComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/Query/IQueryComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/AlarmManage/QAlarmManageAlarmOutListDlg.h"
#include "ui/AlarmManage/QAlarmManageCtrl.h"
#include "ui/VideoWnd/AlarmOutListOpener.h"
#include "ui/VideoWnd/ISnapPic.h"

namespace {
Wyn::QAlarmManageCtrl* CreateAlarmManageCtrl(QWidget* parent, const Wyn::HubComponents& hub,
                                             const Wyn::ModuleArgs& args)
{
    using namespace Wyn;
    auto* centre = new QAlarmManageCtrl(parent);
    centre->SetComponents(hub.entity, hub.get<IQueryComponent>(HUB_RECORD_QUERY),
                          hub.get<IRealStreamComponent>(HUB_LIVE_STREAM), hub.get<IRenderComponent>(HUB_RENDER),
                          hub.get<IPlaybackComponent>(HUB_PLAYBACK), hub.get<IDownloadComponent>(HUB_DOWNLOAD),
                          hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO),
                          hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE), hub.get<ITalkStreamComponent>(HUB_TALK),
                          hub.get<IRecordAccessComponent>(HUB_LOCAL_RECORD), hub.get<IPtzComponent>(HUB_PTZ),
                          dynamic_cast<ISnapPic*>(args.snapPic), hub.get<IOprLogHandleComponent>(HUB_OPR_LOG),
                          TreeMsgTransferComponent::WorkerOf(hub), hub.get<IIvsDrawComponent>(HUB_IVS_DRAW));
    centre->SetLoginComponent(hub.get<IClientInitComponent>(HUB_LOGIN));
    return centre;
}

void OpenAlarmOutList(QWidget* parent, Pavo::IPavoEntity* sdk, Wyn::IPtzComponent* ptz,
                      Wyn::IDeviceInfoComponent* deviceInfo, const QString& deviceId)
{
    Wyn::QAlarmManageAlarmOutListDlg outputs(parent);
    outputs.Init(sdk, ptz, deviceInfo, deviceId);
    outputs.exec();
}
} // namespace

void TolvaRegisterAlarmManageModule()
{
    Wyn::HubModuleDescriptor d =
        Wyn::DescribeHubModule<&CreateAlarmManageCtrl, Wyn::IModuleComponent, Wyn::IAlarmManageCtrl>(
            Wyn::MOD_ALARM_CENTRE, "QAlarmManageCtrl");
    d.callType = 6;
    d.paged = d.listed = true;
    Wyn::RegisterHubModule(d);
    Wyn::SetAlarmOutListOpener(&OpenAlarmOutList);
}
