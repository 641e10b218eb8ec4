// Module widgets of the hub: creation, UiMainCall dispatch and plate pop-ups.
#include <QDir>
#include <string>
#include <QWidget>

#include "ProgressPanel/ProgressPanel.h"
#include "components/Ptz/IPtzComponent.h"
#include "control/WynData/ControlVersion.h"
#include "components/Login/IClientInitComponent.h"
#include "components/ANPRMonitor/IANPRMonitorComponent.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "hub/IComponentSwitches.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/IModuleComponent.h"
#include "ui/RealMonitor/IRealMonitorCtrl.h"
#include "control/WynData/WynData.h"
#include "qbx/DPrintLog.h"
#include "ui/AlarmLink/IAlarmLinkCtrl.h"
#include "ui/AlarmManage/IAlarmManageCtrl.h"
#include "ui/AlarmScheme/IAlarmSchemeCtrl.h"
#include "ui/DeviceTree/TreeMsgTransferComponent.h"
#include "ui/emap/IEmapCtrl.h"
#include "ui/RealMonitor/IAlarmSendCtrl.h"
#include "ui/RealMonitor/ILiveView.h"
#include "ui/RealMonitor/INkbCommunicate.h"
#include "ui/localconfig/ILocalConfig.h"
#include "ui/localres/ILocalResCtrl.h"
#include "ui/VideoWnd/ISnapPic.h"
#include "ui/plate/IEntrancePopup.h"
#include "ui/plate/IMiniPlatePopup.h"
#include "ui/plate/IPlateMonitor.h"
#include "ui/playback/ITimePlayback.h"

using namespace Wyn;

bool WynData::AcceptModule(int kind, QObject* module)
{
    const HubModuleDescriptor d = DescribedHubModule(kind);
    const char* missing = d.missingInterface ? d.missingInterface(module) : nullptr;
    if (!missing)
        return true;
    QBX_ERROR("WynData", "module %s does not implement %s: not used", HubModuleName(kind), missing);
    delete module;
    return false;
}

IModuleComponent* WynData::ModuleComponent(int kind) const
{
    return dynamic_cast<IModuleComponent*>(Module(kind));
}

QList<IRealMonitorCtrl*> WynData::LiveViews() const
{
    QList<IRealMonitorCtrl*> views;
    for (int kind : {MOD_LIVE_VIEW, MOD_ISD, MOD_IVSB, MOD_PEOPLE_COUNT}) {
        if (auto* v = dynamic_cast<IRealMonitorCtrl*>(Module(kind)))
            views << v;
    }
    return views;
}

bool WynData::CreateModule(int kind)
{
    return CreateModule(kind, Control(), ModuleArgs());
}

bool WynData::CreateModule(int kind, QWidget* parent, const ModuleArgs& args)
{
    if (kind == MOD_LIVE_VIEW) {
        if (auto* task = m_hub.get<ITaskComponent>(HUB_TASK))
            task->Init(m_hub.get<IClientInitComponent>(HUB_LOGIN), m_hub.get<IPtzComponent>(HUB_PTZ), m_hub.entity);
    }
    if (m_modules[kind])
        return true;
    HubModuleCreator creator = FindHubModule(kind);
    if (!creator) {
        QBX_ERROR("WynData::CreateModule", "module %s not available", HubModuleName(kind));
        return false;
    }
    QObject* module = creator(parent, m_hub, args);
    if (!module) {
        QBX_ERROR("WynData::CreateModule", "module %s could not be created", HubModuleName(kind));
        return false;
    }
    if (!AcceptModule(kind, module))
        return false;
    auto* widget = qobject_cast<QWidget*>(module);
    const HubModuleDescriptor d = DescribedHubModule(kind);
    if (d.noWindowText && widget && widget->winId() == 0) {
        // Logged under the creator's name: QRealMonitorCtrl -> WynData::CreateRealMonitorCtrl.
        const std::string creator = std::string("WynData::Create") + (d.name[0] == 'Q' ? d.name + 1 : d.name);
        QBX_INFO(creator.c_str(), "%s", d.noWindowText);
    }
    m_modules[kind] = module;
    WireModule(kind, module);
    if (widget && Control() && d.paged)
        widget->setGeometry(Control()->rect());
    if (kind == MOD_LOCAL_CONFIG)
        ApplyAllConfig();
    if (d.listed) {
        if (IModuleComponent* mc = dynamic_cast<IModuleComponent*>(module)) {
            QWriteLocker lock(&m_moduleLock);
            m_moduleList.append(mc);
        }
    }
    return true;
}

void WynData::WireModule(int kind, QObject* m)
{
    auto* send = ModuleAs<IAlarmSendCtrl>(MOD_ALARM_SEND);
    QObject* sendObject = Module(MOD_ALARM_SEND);
    auto* map = ModuleAs<IEmapCtrl>(MOD_MAP);
    auto* config = ModuleAs<ILocalConfig>(MOD_LOCAL_CONFIG);
    switch (kind) {
    case MOD_LIVE_VIEW: {
        auto* live = dynamic_cast<ILiveView*>(m);
        if (!live)
            break;
        if (auto* keyboard = ModuleAs<INkbCommunicate>(MOD_KEYBOARD)) {
            keyboard->ConnectMsgSplitOrSelWnd(
                m, [live](int value, bool split) { live->OnSplitOrSelWnd(value, split); }, Qt::QueuedConnection);
            keyboard->ConnectMsgPtzOpr(
                m, [live](int command, int p1, int p2) { live->OnNKBPtzOpr(command, p1, p2); }, Qt::QueuedConnection);
        }
        live->ConnectRealSwitchShowCtrl(
            this, [this](int moduleId, QWidget* w) { OnSwitchShowCtrl(moduleId, w); }, Qt::AutoConnection);
        if (send)
            send->SetLiveView(qobject_cast<QWidget*>(m));
        break;
    }
    case MOD_IVSB:
    case MOD_ISD:
    case MOD_PEOPLE_COUNT:
    case MOD_IVSF:
        // The variants' windows take their snapshots through the manager, as the live view's do.
        if (auto* live = dynamic_cast<ILiveView*>(m)) {
            if (auto* snap = ModuleAs<ISnapPic>(MOD_SNAP_PIC))
                live->SetSnapPic(snap);
            if (send)
                live->ConnectOpenUserNotifyDlg(
                    sendObject,
                    [send](QWidget* from, Pavo::ShareVideoInfo* info, int n) {
                        send->OnOpenUserNotifyDlg(from, info, n);
                    },
                    Qt::QueuedConnection);
        }
        break;
    case MOD_PLATE: {
        auto* plate = dynamic_cast<IPlateMonitor*>(m);
        if (!plate)
            break;
        if (send) {
            plate->ConnectSendANPRUserNotify(
                sendObject, [send](QStringList info) { send->OnOpenANPRUserNotifyDlg(info); }, Qt::AutoConnection);
            send->ConnectOpenANPRPicVideo(
                m, [plate](QStringList info) { plate->OnOpenOpenAnprMonitor(info); }, Qt::AutoConnection);
        }
        plate->ConnectANPRSwitchShowCtrl(
            this, [this](int moduleId, QWidget* w) { OnSwitchShowCtrl(moduleId, w); }, Qt::AutoConnection);
        if (map) {
            map->ConnectEmapVisible(
                this, [this](bool visible) { OnEmapVisible(visible); }, Qt::AutoConnection);
            plate->SetMapWidget(qobject_cast<QWidget*>(Module(MOD_MAP)));
        }
        if (config) {
            const QString folder = config->GetStrConfigInfo(CFG_PIC_FOLDER);
            if (!folder.isEmpty())
                plate->SetPicFolder(folder);
            plate->SetWindowCount(config->GetIntConfigInfo(CFG_SPLIT_NUM));
        }
        break;
    }
    case MOD_TIME_PLAYBACK:
        if (auto* playback = dynamic_cast<ITimePlayback*>(m))
            playback->SetSnapPic(ModuleAs<ISnapPic>(MOD_SNAP_PIC));
        break;
    case MOD_MAP:
        if (auto* plate = ModuleAs<IPlateMonitor>(MOD_PLATE))
            plate->SetMapWidget(qobject_cast<QWidget*>(m));
        if (auto* emap = dynamic_cast<IEmapCtrl*>(m)) {
            emap->SetSnapPic(ModuleAs<ISnapPic>(MOD_SNAP_PIC));
            // The hub owns the floating plate windows: the map opens them whether or not the plate module exists.
            emap->ConnectOpenPicture(
                this, [this](void* records, int num) { OnOpenAnprMonitor(records, num); }, Qt::AutoConnection);
            emap->ConnectCloseAllPicture(
                this, [this] { OnCloseAllAnprMonitor(); }, Qt::AutoConnection);
        }
        break;
    case MOD_LOCAL_RES:
        if (auto* res = dynamic_cast<ILocalResCtrl*>(m))
            res->SetThumbFolder(QDir::currentPath() + QStringLiteral("/DefaultThumb/"));
        break;
    case MOD_LOCAL_CONFIG: {
        auto* settings = dynamic_cast<ILocalConfig*>(m);
        if (!settings)
            break;
        settings->ConnectSetInitInfo(
            this, [this](int key) { OnSetInitConfigInfo(key); }, Qt::AutoConnection);
        settings->ConnectConfigChange(
            this, [this](int key) { OnConfigChange(key); }, Qt::AutoConnection);
        settings->LoadConfig(QDir::currentPath() + QStringLiteral("/Config.xml"));
        settings->HideOptionalParts();
        settings->SetAboutInfo(ControlVersion(), QStringLiteral("2015-12-18"));
        break;
    }
    case MOD_ALARM_LINK:
        if (auto* link = dynamic_cast<IAlarmLinkCtrl*>(m))
            link->ConnectShowAlarmMgr(
                this, [this] { OnShowAlarmManage(); }, Qt::AutoConnection);
        break;
    case MOD_ALARM_CENTRE:
        if (auto* centre = dynamic_cast<IAlarmManageCtrl*>(m))
            centre->SetNetFlag(m_netFlag == 1 ? 0 : 1);
        break;
    case MOD_SNAP_PIC:
        if (auto* snap = dynamic_cast<ISnapPic*>(m))
            snap->ConnectUploadPicInfo(
                this, [this](QString info) { emit sgnUploadInfo(info); }, Qt::AutoConnection);
        break;
    default: break;
    }
}

bool WynData::CreateSnapPic()
{
    if (Module(MOD_SNAP_PIC))
        return true;
    if (!CreateModule(MOD_SNAP_PIC))
        return false;
    return m_hub.item[HUB_RENDER] && m_hub.item[HUB_LOGIN] && m_hub.item[HUB_PIC_ACCESS];
}

bool WynData::CreateAlarmSendCtrl()
{
    if (Module(MOD_ALARM_SEND))
        return true;
    if (!CreateModule(MOD_ALARM_SEND))
        return false;
    auto* send = ModuleAs<IAlarmSendCtrl>(MOD_ALARM_SEND);
    if (QObject* live = Module(MOD_LIVE_VIEW)) {
        if (send)
            send->SetLiveView(qobject_cast<QWidget*>(live));
    }
    return true;
}

bool WynData::CreateTaskCtrlManager(QWidget* parent)
{
    QObject* live = Module(MOD_LIVE_VIEW);
    if (Module(MOD_TASK_MANAGER) || !live)
        return true;
    ModuleArgs args;
    args.liveView = live;
    return CreateModule(MOD_TASK_MANAGER, parent, args);
}

bool WynData::CreateAlarmManageCtrl()
{
    return CreateModule(MOD_ALARM_CENTRE);
}

bool WynData::CreateAlarmSchemeCtrl(QWidget* parent)
{
    if (Module(MOD_ALARM_SCHEME))
        return true;
    if (!CreateModule(MOD_ALARM_SCHEME, parent, ModuleArgs()))
        return false;
    if (auto* scheme = ModuleAs<IAlarmSchemeCtrl>(MOD_ALARM_SCHEME))
        scheme->Init(m_hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO),
                     m_hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE), m_hub.get<IClientInitComponent>(HUB_LOGIN),
                     m_hub.get<IPtzComponent>(HUB_PTZ), TreeMsgTransferComponent::WorkerOf(m_hub));
    return true;
}

bool WynData::CreateAlarmLinkCtrl(QWidget* widget)
{
    if (Module(MOD_ALARM_LINK))
        return true;
    if (!CreateModule(MOD_ALARM_LINK, nullptr, ModuleArgs()))
        return false;
    auto* window = qobject_cast<QWidget*>(Module(MOD_ALARM_LINK));
    if (window && widget)
        window->move(widget->mapToGlobal(QPoint(100, 100)));
    return true;
}

void WynData::CreateAlarmModules()
{
    for (int kind : {MOD_ALARM_CENTRE, MOD_ALARM_LINK}) {
        if (!FindHubModule(kind)) {
            QBX_INFO("WynData::CreateAlarmModules", "module %s is not part of this build", HubModuleName(kind));
            continue;
        }
        if (kind == MOD_ALARM_CENTRE) {
            CreateAlarmManageCtrl();
            if (auto* w = qobject_cast<QWidget*>(Module(kind)))
                w->hide();
        } else {
            CreateAlarmLinkCtrl(Control());
        }
    }
}

bool WynData::CreatePageModule(int kind)
{
    switch (kind) {
    case MOD_TASK_MANAGER:
        CreateModule(MOD_LIVE_VIEW);
        if (auto* w = qobject_cast<QWidget*>(Module(MOD_LIVE_VIEW)))
            w->hide();
        return CreateTaskCtrlManager(Control());
    case MOD_ALARM_CENTRE: return CreateAlarmManageCtrl();
    case MOD_ALARM_SCHEME: return CreateAlarmSchemeCtrl(Control());
    default: return CreateModule(kind);
    }
}

bool WynData::CanShow(int nCallType)
{
    const int kind = HubModuleOfCall(nCallType);
    if (kind < 0 || !FindHubModule(kind))
        return false;
    return kind != MOD_TASK_MANAGER || FindHubModule(MOD_LIVE_VIEW);
}

void WynData::LoadModuleStep(int step)
{
    const char* text = "";
    switch (step) {
    case 0:
        CreateSnapPic();
        CreateModule(MOD_LIVE_VIEW);
        // The live windows take their snapshots through the manager.
        if (auto* live = ModuleAs<ILiveView>(MOD_LIVE_VIEW))
            if (auto* snap = ModuleAs<ISnapPic>(MOD_SNAP_PIC))
                live->SetSnapPic(snap);
        if (auto* w = qobject_cast<QWidget*>(Module(MOD_LIVE_VIEW)))
            w->hide();
        text = QT_TR_NOOP("Loading real monitor");
        break;
    case 1: text = QT_TR_NOOP("Loading Play Back"); break;
    case 2: text = QT_TR_NOOP("Loading Bay Real Monitor"); break;
    case 3:
        if (auto* w = qobject_cast<QWidget*>(Module(MOD_MAP)))
            w->hide();
        text = QT_TR_NOOP("Loading Electric Map");
        break;
    case 7: text = QT_TR_NOOP("Loading TVMatrixTaskCtrl"); break;
    case 8:
        CreateModule(MOD_TALK);
        if (auto* w = qobject_cast<QWidget*>(Module(MOD_TALK)))
            w->hide();
        text = QT_TR_NOOP("Loading TalkMonitorCtrl");
        break;
    case 16:
        CreateModule(MOD_LOCAL_CONFIG);
        if (auto* w = qobject_cast<QWidget*>(Module(MOD_LOCAL_CONFIG)))
            w->hide();
        break;
    case 18: text = QT_TR_NOOP("Client Init OK"); break;
    default: break;
    }
    SetProValue(step, *text ? tr(text).toUtf8().constData() : "", 0);
}

void WynData::ApplyAllConfig()
{
    if (!Module(MOD_LOCAL_CONFIG))
        return;
    for (int key = 1; key <= 49; ++key)
        OnConfigChange(key);
}

void WynData::MainCall(int nCallType, QString)
{
    if (!m_loginComplete) {
        QBX_INFO("WynData::MainCall", "UiMainCall %d before login completed: dropped", nCallType);
        return;
    }
    HideAllModules();
    if (auto* plate = m_hub.get<IANPRMonitorComponent>(HUB_PLATE))
        plate->SetFlushState(1);

    const HubModuleDescriptor entry = DescribedHubModule(HubModuleOfCall(nCallType));
    if (entry.kind < 0) {
        QBX_INFO("WynData::MainCall", "UiMainCall %d: no module for this type", nCallType);
        return;
    }
    if (entry.kind == MOD_PLATE && !Module(MOD_MAP))
        CreateModule(MOD_MAP);
    if (!Module(entry.kind)) {
        if (entry.progressText) {
            InitProgress();
            if (entry.kind == MOD_PLATE)
                StartWork(tr(entry.progressText).toLocal8Bit().constData());
            else
                SetProgressText(tr(entry.progressText));
        }
        CreatePageModule(entry.kind);
        if (entry.kind == MOD_TIME_PLAYBACK)
            CreateModule(MOD_LOCAL_PLAYBACK);
        if (entry.progressText)
            UnInitProgress();
    }
    QObject* module = Module(entry.kind);
    if (!module) {
        QBX_ERROR("WynData::MainCall", "UiMainCall %d: module %s not available", nCallType, HubModuleName(entry.kind));
        return;
    }
    if (auto* w = qobject_cast<QWidget*>(module)) {
        w->show();
        w->raise();
    }
    if (entry.kind == MOD_PLATE) {
        auto* monitor = dynamic_cast<IPlateMonitor*>(module);
        const bool paused = monitor && monitor->IsRefreshPaused();
        if (auto* plate = m_hub.get<IANPRMonitorComponent>(HUB_PLATE))
            plate->SetFlushState(paused ? 1 : 0);
    }
    if (entry.kind == MOD_MAP && !m_mapChannelId.isEmpty()) {
        if (auto* map = dynamic_cast<IEmapCtrl*>(module))
            map->SetDevToMapCenter(m_mapChannelId);
    }
}

void WynData::CloseCtrl(int nCloseType)
{
    switch (nCloseType) {
    case 0: CloseVideo<ILiveView>(MOD_LIVE_VIEW); break;
    case 1: CloseVideo<ITimePlayback>(MOD_TIME_PLAYBACK); break;
    case 2: CloseVideo<IPlateMonitor>(MOD_PLATE); break;
    case 9: CloseVideo<ILiveView>(MOD_IVSB); break;
    case 11: CloseVideo<ILiveView>(MOD_ISD); break;
    case 12: CloseVideo<ILiveView>(MOD_PEOPLE_COUNT); break;
    case 10: CloseVideo<ILiveView>(MOD_IVSF); break;
    default: break;
    }
}

void WynData::HideAllModules()
{
    for (const HubModuleDescriptor& d : DescribedHubModules()) {
        if (!d.paged)
            continue;
        const int kind = d.kind;
        if (auto* w = qobject_cast<QWidget*>(Module(kind)))
            w->hide();
        if (kind == MOD_PLATE) {
            if (auto* plate = ModuleAs<IPlateMonitor>(kind))
                plate->SetHidden(1);
        }
    }
}

void WynData::LayoutModules()
{
    QWidget* control = Control();
    if (!control)
        return;
    for (const HubModuleDescriptor& d : DescribedHubModules()) {
        auto* w = d.paged ? qobject_cast<QWidget*>(Module(d.kind)) : nullptr;
        if (w)
            w->setGeometry(control->rect());
    }
    // The linkage window (a window of its own) keeps its size; it stands 150 pixels
    // into the control from its left and its top, over the control and not beside it.
    if (auto* link = qobject_cast<QWidget*>(Module(MOD_ALARM_LINK)))
        link->move(control->mapToGlobal(QPoint(150, 150)));
}

void WynData::OpenAnprMonitor(QString strCameraId, QPoint point, QWidget* pParent, int)
{
    auto* dev = m_hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO);
    const std::string camera = strCameraId.toUtf8().toStdString();
    bool entrance = false;
    if (dev) {
        std::string devId;
        DeviceInfo info;
        entrance = dev->GetDevIdOfChnl(camera, &devId) == 0 && dev->GetDeviceInfo(devId.c_str(), &info) == 0 &&
                   info.nType == 508;
    }
    auto& popups = entrance ? m_entrances : m_miniPlates;
    auto it = popups.find(camera);
    if (it != popups.end() && it->second) {
        if (auto* w = qobject_cast<QWidget*>(it->second.data())) {
            w->show();
            w->raise();
        }
        return;
    }
    const int kind = entrance ? MOD_ENTRANCE_POPUP : MOD_MINI_PLATE_POPUP;
    HubModuleCreator creator = FindHubModule(kind);
    if (!creator) {
        QBX_ERROR("WynData::OpenAnprMonitor", "module %s not available", HubModuleName(kind));
        return;
    }
    ModuleArgs args;
    args.x = point.x();
    args.y = point.y();
    QObject* popup = creator(pParent, m_hub, args);
    if (!popup || !AcceptModule(kind, popup))
        return;
    if (entrance) {
        auto* door = dynamic_cast<IEntrancePopup*>(popup);
        door->SetCamera(strCameraId);
        door->ConnectWndClose(
            this, [this, popup] { OnAnprClose(popup); }, Qt::AutoConnection);
        if (auto* map = ModuleAs<IEmapCtrl>(MOD_MAP)) {
            door->ConnectNotifyCarDetailInfo(
                Module(MOD_MAP),
                [map](QString plate, int kind, QString cam, int direction, QString time, QString picture) {
                    map->onNotifyCarDetailInfo(plate, kind, cam, direction, time, picture);
                },
                Qt::AutoConnection);
        }
    } else {
        auto* mini = dynamic_cast<IMiniPlatePopup*>(popup);
        if (auto* config = ModuleAs<ILocalConfig>(MOD_LOCAL_CONFIG)) {
            const QString folder = config->GetStrConfigInfo(CFG_PIC_FOLDER);
            if (!folder.isEmpty())
                mini->SetPicFolder(folder);
        }
        mini->SetCamera(strCameraId);
        mini->ConnectWndClose(
            this, [this, popup] { OnAnprClose(popup); }, Qt::AutoConnection);
    }
    popups[camera] = popup;
    if (auto* w = qobject_cast<QWidget*>(popup))
        w->show();
}

void WynData::OnOpenAnprMonitor(void* eMapOpenAnprVideo, int num)
{
    QBX_INFO("WynData::OnOpenAnprMonitor", "OnOpenAnprMonitor");
    if (!eMapOpenAnprVideo || num < 1)
        return;
    const auto* records = static_cast<const EMapOpenAnprVideo*>(eMapOpenAnprVideo);
    auto* mapWidget = qobject_cast<QWidget*>(Module(MOD_MAP));
    for (int i = 0; i < num; ++i) {
        const EMapOpenAnprVideo& r = records[i];
        const QString camera = QString::fromUtf8(r.channelId, int(strnlen(r.channelId, sizeof(r.channelId))));
        OpenAnprMonitor(camera, QPoint(r.screenX, r.screenY), mapWidget, r.windowID);
        if (num > 1) {
            for (auto* popups : {&m_miniPlates, &m_entrances}) {
                auto it = popups->find(camera.toUtf8().toStdString());
                if (it == popups->end())
                    continue;
                if (auto* w = qobject_cast<QWidget*>(it->second.data())) {
                    w->move(GetPopupPos(i + 1, w->rect()));
                    w->show();
                }
            }
        }
    }
}

void WynData::CloseAnprPopup(QObject* popup)
{
    if (!popup)
        return;
    if (auto* m = dynamic_cast<IModuleComponent*>(popup))
        m->UnInitModule();
    if (auto* door = dynamic_cast<IEntrancePopup*>(popup))
        door->RemoveCallback();
    if (auto* w = qobject_cast<QWidget*>(popup))
        w->hide();
    popup->deleteLater();
}

void WynData::OnAnprClose(QObject* popup)
{
    for (auto* popups : {&m_miniPlates, &m_entrances}) {
        for (auto it = popups->begin(); it != popups->end(); ++it) {
            if (it->second == popup) {
                CloseAnprPopup(popup);
                popups->erase(it);
                return;
            }
        }
    }
}

void WynData::OnCloseAllAnprMonitor()
{
    for (auto* popups : {&m_miniPlates, &m_entrances}) {
        for (auto& entry : *popups)
            CloseAnprPopup(entry.second);
        popups->clear();
    }
}
