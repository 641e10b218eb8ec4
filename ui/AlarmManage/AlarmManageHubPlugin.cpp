// Gives the hub the alarm centre.
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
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
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/AlarmManage/QAlarmManageAlarmOutListDlg.h"
#include "ui/AlarmManage/QAlarmManageCtrl.h"
#include "ui/VideoWnd/AlarmOutListOpener.h"

namespace {
Wyn::QAlarmManageCtrl* CreateAlarmManageCtrl(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    auto* centre = new Wyn::QAlarmManageCtrl(parent);
    centre->SetComponents(hub.get<Wyn::IDeviceInfoComponent>(Wyn::HUB_DEVICE_INFO),
                          hub.get<Wyn::IAlarmAnalyseComponent>(Wyn::HUB_ALARM_ANALYSE));
    centre->SetQueryComponents(hub.entity, hub.get<Wyn::ITreeDataMgrComponent>(Wyn::HUB_TREE_DATA),
                               hub.get<Wyn::IOprLogHandleComponent>(Wyn::HUB_OPR_LOG),
                               hub.get<Wyn::IPtzComponent>(Wyn::HUB_PTZ), Wyn::TreeMsgTransferComponent::WorkerOf(hub));
    Wyn::AlarmDetailComponents detail;
    detail.live = hub.get<Wyn::IRealStreamComponent>(Wyn::HUB_LIVE_STREAM);
    detail.render = hub.get<Wyn::IRenderComponent>(Wyn::HUB_RENDER);
    detail.deviceInfo = hub.get<Wyn::IDeviceInfoComponent>(Wyn::HUB_DEVICE_INFO);
    detail.playback = hub.get<Wyn::IPlaybackComponent>(Wyn::HUB_PLAYBACK);
    detail.talk = hub.get<Wyn::ITalkStreamComponent>(Wyn::HUB_TALK);
    detail.record = hub.get<Wyn::IRecordAccessComponent>(Wyn::HUB_LOCAL_RECORD);
    detail.ptz = hub.get<Wyn::IPtzComponent>(Wyn::HUB_PTZ);
    detail.oprLog = hub.get<Wyn::IOprLogHandleComponent>(Wyn::HUB_OPR_LOG);
    detail.ivsDraw = hub.get<Wyn::IIvsDrawComponent>(Wyn::HUB_IVS_DRAW);
    centre->SetDetailComponents(detail, hub.get<Wyn::IQueryComponent>(Wyn::HUB_RECORD_QUERY));
    centre->SetLoginComponent(hub.get<Wyn::IClientInitComponent>(Wyn::HUB_LOGIN));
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
