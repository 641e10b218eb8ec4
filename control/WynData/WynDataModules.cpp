// Module widgets of the hub: creation, UiMainCall dispatch and plate pop-ups.
#include <QDir>
#include <QWidget>

#include "ProgressPanel/ProgressPanel.h"
#include "control/TolvaOcxQt.h"
#include "control/WynData/EmapOpenAnprVideo.h"
#include "control/WynData/IClientInitComponent.h"
#include "control/WynData/IComponentSwitches.h"
#include "control/WynData/IDeviceInfoComponent.h"
#include "control/WynData/IModuleComponent.h"
#include "control/WynData/IRealMonitorCtrl.h"
#include "control/WynData/ModuleCall.h"
#include "control/WynData/WynData.h"
#include "qbx/DPrintLog.h"

using namespace Wyn;

namespace {

struct MainCallEntry {
    int callType;
    int module;
    const char* title;  // null: created without a progress window
};

const MainCallEntry kMainCalls[] = {
    {0, MOD_LIVE_VIEW, QT_TRANSLATE_NOOP("WynData", "Showing real monitor...")},
    {1, MOD_TIME_PLAYBACK, QT_TRANSLATE_NOOP("WynData", "Showing play back...")},
    {2, MOD_PLATE, QT_TRANSLATE_NOOP("WynData", "Showing real bay monitor...")},
    {3, MOD_MAP, QT_TRANSLATE_NOOP("WynData", "Showing electric map...")},
    {7, MOD_TVWALL, QT_TRANSLATE_NOOP("WynData", "Showing TV wall...")},
    {8, MOD_TALK, QT_TRANSLATE_NOOP("WynData", "Show talk monitor...")},
    {9, MOD_IVSB, QT_TRANSLATE_NOOP("WynData", "Showing ivsb...")},
    {11, MOD_ISD, QT_TRANSLATE_NOOP("WynData", "Showing isd...")},
    {12, MOD_PEOPLE_COUNT, QT_TRANSLATE_NOOP("WynData", "Showing IVSPC...")},
    {14, MOD_LOCAL_RES, QT_TRANSLATE_NOOP("WynData", "Showing local resource manage...")},
    {16, MOD_LOCAL_CONFIG, nullptr},
};

// Kinds that take part in the broadcasts through the module list.
bool listed(int kind)
{
    return kind <= MOD_LOCAL_CONFIG && kind != MOD_LOCAL_PLAYBACK;
}

const char* winIdFailure(int kind)
{
    switch (kind) {
    case MOD_TIME_PLAYBACK: return "-----Create QTimePlayBackCtrl faild!";
    case MOD_LOCAL_PLAYBACK: return "-----Create QLocalPlayBackCtrl faild!";
    case MOD_LIVE_VIEW: return "-----Create RealMonitorCtrl faild!";
    case MOD_PLATE: return "-----Create QANPRMonitorCtrl faild!";
    case MOD_LOCAL_CONFIG: return "-----Create QLocalConfigCtrl faild!";
    default: return nullptr;
    }
}

} // namespace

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
    if (kind == MOD_LIVE_VIEW) {
        if (auto* task = m_hub.get<ITaskComponent>(HUB_TASK))
            task->InitLinks(m_hub.get<IClientInitComponent>(HUB_LOGIN), m_hub.item[HUB_PTZ], m_hub.entity);
    }
    if (m_modules[kind])
        return true;
    HubModuleCreator creator = FindHubModule(kind);
    if (!creator) {
        QBX_ERROR("WynData::CreateModule", "module %s not available", HubModuleName(kind));
        return false;
    }
    QObject* module = creator(Control(), m_hub, ModuleArgs());
    if (!module) {
        QBX_ERROR("WynData::CreateModule", "module %s could not be created", HubModuleName(kind));
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(module);
    if (const char* failure = winIdFailure(kind)) {
        if (widget && widget->winId() == 0)
            QBX_INFO("WynData::CreateModule", "%s", failure);
    }
    m_modules[kind] = module;
    WireModule(kind, module);
    if (widget && Control() && kind <= MOD_LOCAL_CONFIG)
        widget->setGeometry(Control()->rect());
    if (kind == MOD_LOCAL_CONFIG)
        ApplyAllConfig();
    if (listed(kind)) {
        if (IModuleComponent* mc = dynamic_cast<IModuleComponent*>(module)) {
            QWriteLocker lock(&m_moduleLock);
            m_moduleList.append(mc);
        }
    }
    return true;
}

void WynData::WireModule(int kind, QObject* m)
{
    QObject* send = Module(MOD_ALARM_SEND);
    QObject* map = Module(MOD_MAP);
    QObject* config = Module(MOD_LOCAL_CONFIG);
    switch (kind) {
    case MOD_LIVE_VIEW:
        ModuleConnect(Module(MOD_KEYBOARD), SIGNAL(sgnMsgSplitOrSelWnd(int,bool)), m, SLOT(OnSplitOrSelWnd(int,bool)),
                      Qt::QueuedConnection);
        ModuleConnect(Module(MOD_KEYBOARD), SIGNAL(sgnMsgPtzOpr(int,int,int)), m, SLOT(OnNKBPtzOpr(int,int,int)),
                      Qt::QueuedConnection);
        ModuleConnect(m, SIGNAL(sgnRealSwitchShowCtrl(int,QWidget*)), this, SLOT(OnSwitchShowCtrl(int,QWidget*)));
        ModuleCall(send, "SetLiveView", Q_ARG(QWidget*, qobject_cast<QWidget*>(m)));
        break;
    case MOD_IVSB:
    case MOD_ISD:
    case MOD_PEOPLE_COUNT:
        ModuleConnect(m, SIGNAL(sgnOpenUserNotifyDlg(QWidget*,Pavo::ShareVideoInfo*,int)), send,
                      SLOT(OnOpenUserNotifyDlg(QWidget*,Pavo::ShareVideoInfo*,int)), Qt::QueuedConnection, true);
        break;
    case MOD_PLATE: {
        ModuleConnect(m, SIGNAL(sgnSendANPRUserNotify(QStringList)), send, SLOT(OnOpenANPRUserNotifyDlg(QStringList)));
        ModuleConnect(m, SIGNAL(sgnANPRSwitchShowCtrl(int,QWidget*)), this, SLOT(OnSwitchShowCtrl(int,QWidget*)));
        ModuleConnect(send, SIGNAL(sngOpenANPRPicVideo(QStringList)), m, SLOT(OnOpenOpenAnprMonitor(QStringList)));
        ModuleConnect(map, SIGNAL(SgnOpenPicture(void*,int)), this, SLOT(OnOpenAnprMonitor(void*,int)));
        ModuleConnect(map, SIGNAL(SgnCloseAllPicture()), this, SLOT(OnCloseAllAnprMonitor()));
        ModuleConnect(map, SIGNAL(sgnEmapVisible(bool)), this, SLOT(OnEmapVisible(bool)));
        if (map)
            ModuleCall(m, "SetMapWidget", Q_ARG(QWidget*, qobject_cast<QWidget*>(map)));
        if (config) {
            QString folder;
            ModuleCall(config, "GetStrConfigInfo", Q_RETURN_ARG(QString, folder), Q_ARG(int, 28));
            if (!folder.isEmpty())
                ModuleCall(m, "SetPicFolder", Q_ARG(QString, folder));
            int split = -1;
            ModuleCall(config, "GetIntConfigInfo", Q_RETURN_ARG(int, split), Q_ARG(int, 1));
            ModuleCall(m, "SetWindowCount", Q_ARG(int, split));
        }
        break;
    }
    case MOD_MAP:
        if (QObject* plate = Module(MOD_PLATE))
            ModuleCall(plate, "SetMapWidget", Q_ARG(QWidget*, qobject_cast<QWidget*>(m)));
        break;
    case MOD_LOCAL_RES:
        ModuleCall(m, "SetThumbFolder", Q_ARG(QString, QDir::currentPath() + QStringLiteral("/DefaultThumb/")));
        break;
    case MOD_LOCAL_CONFIG: {
        ModuleConnect(m, SIGNAL(sgnSetInitInfo(int)), this, SLOT(OnSetInitConfigInfo(int)));
        ModuleConnect(m, SIGNAL(sgnConfigChange(int)), this, SLOT(OnConfigChange(int)));
        int loaded = -1;
        ModuleCall(m, "LoadConfig", Q_RETURN_ARG(int, loaded), Q_ARG(QString, QDir::currentPath() + QStringLiteral("/Config.xml")));
        ModuleCall(m, "HideOptionalParts");
        QString version = QStringLiteral("%1%2").arg(QLatin1String("3.11.000."), QLatin1String("427277"));
        if (auto* control = qobject_cast<TolvaOcxQt*>(parent()))
            version = control->GetVersion();
        ModuleCall(m, "SetAboutInfo", Q_ARG(QString, version), Q_ARG(QString, QStringLiteral("2015-12-18")));
        break;
    }
    case MOD_SNAP_PIC:
        ModuleConnect(m, SIGNAL(sgnUploadPicInfo(QString)), this, SIGNAL(sgnUploadInfo(QString)));
        break;
    default:
        break;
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
    if (QObject* live = Module(MOD_LIVE_VIEW))
        ModuleCall(Module(MOD_ALARM_SEND), "SetLiveView", Q_ARG(QWidget*, qobject_cast<QWidget*>(live)));
    return true;
}

void WynData::LoadModuleStep(int step)
{
    const char* text = "";
    switch (step) {
    case 0:
        CreateSnapPic();
        CreateModule(MOD_LIVE_VIEW);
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
        plate->SetRefreshPause(1);

    const MainCallEntry* entry = nullptr;
    for (const MainCallEntry& e : kMainCalls) {
        if (unsigned(e.callType) == unsigned(nCallType))
            entry = &e;
    }
    if (!entry) {
        QBX_INFO("WynData::MainCall", "UiMainCall %d: no module for this type", nCallType);
        return;
    }
    if (entry->module == MOD_PLATE && !Module(MOD_MAP))
        CreateModule(MOD_MAP);
    if (!Module(entry->module)) {
        if (entry->title) {
            InitProgress();
            if (entry->module == MOD_PLATE)
                StartWork(tr(entry->title).toLocal8Bit().constData());
            else
                SetProgressText(tr(entry->title));
        }
        CreateModule(entry->module);
        if (entry->module == MOD_TIME_PLAYBACK)
            CreateModule(MOD_LOCAL_PLAYBACK);
        if (entry->title)
            UnInitProgress();
    }
    QObject* module = Module(entry->module);
    if (!module) {
        QBX_ERROR("WynData::MainCall", "UiMainCall %d: module %s not available", nCallType,
                  HubModuleName(entry->module));
        return;
    }
    if (auto* w = qobject_cast<QWidget*>(module)) {
        w->show();
        w->raise();
    }
    if (entry->module == MOD_PLATE) {
        bool paused = false;
        ModuleCall(module, "IsRefreshPaused", Q_RETURN_ARG(bool, paused));
        if (auto* plate = m_hub.get<IANPRMonitorComponent>(HUB_PLATE))
            plate->SetRefreshPause(paused ? 1 : 0);
    }
    if (entry->module == MOD_MAP && !m_mapChannelId.isEmpty())
        ModuleCall(module, "SetDevToMapCenter", Q_ARG(QString, m_mapChannelId));
}

void WynData::CloseCtrl(int nCloseType)
{
    int kind = -1;
    switch (nCloseType) {
    case 0: kind = MOD_LIVE_VIEW; break;
    case 1: kind = MOD_TIME_PLAYBACK; break;
    case 2: kind = MOD_PLATE; break;
    case 9: kind = MOD_IVSB; break;
    case 11: kind = MOD_ISD; break;
    case 12: kind = MOD_PEOPLE_COUNT; break;
    default: return;  // 10: the face live view is never created
    }
    ModuleCall(Module(kind), "CloseVideo");
}

void WynData::HideAllModules()
{
    for (int kind : {MOD_LIVE_VIEW, MOD_TIME_PLAYBACK, MOD_LOCAL_PLAYBACK, MOD_LOCAL_CONFIG, MOD_PLATE, MOD_IVSB,
                     MOD_ISD, MOD_PEOPLE_COUNT, MOD_LOCAL_RES, MOD_TVWALL, MOD_MAP, MOD_TALK}) {
        if (auto* w = qobject_cast<QWidget*>(Module(kind)))
            w->hide();
        if (kind == MOD_PLATE)
            ModuleCall(Module(kind), "SetHidden", Q_ARG(int, 1));
    }
}

void WynData::LayoutModules()
{
    QWidget* control = Control();
    if (!control)
        return;
    for (int kind : {MOD_TIME_PLAYBACK, MOD_LOCAL_PLAYBACK, MOD_LIVE_VIEW, MOD_LOCAL_CONFIG, MOD_PLATE, MOD_IVSB,
                     MOD_ISD, MOD_PEOPLE_COUNT, MOD_LOCAL_RES, MOD_TVWALL, MOD_MAP, MOD_TALK}) {
        if (auto* w = qobject_cast<QWidget*>(Module(kind)))
            w->setGeometry(control->rect());
    }
}

void WynData::OpenAnprMonitor(QString strCameraId, QPoint point, QWidget* pParent, int)
{
    auto* dev = m_hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO);
    const std::string camera = strCameraId.toUtf8().toStdString();
    bool entrance = false;
    if (dev) {
        std::string devId;
        DeviceInfo info;
        entrance = dev->GetDeviceIdOfChannel(camera, &devId) == 0 && dev->GetDeviceInfo(devId.c_str(), &info) == 0 &&
                   info.type == 508;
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
    if (!popup)
        return;
    if (!entrance) {
        if (QObject* config = Module(MOD_LOCAL_CONFIG)) {
            QString folder;
            ModuleCall(config, "GetStrConfigInfo", Q_RETURN_ARG(QString, folder), Q_ARG(int, 28));
            if (!folder.isEmpty())
                ModuleCall(popup, "SetPicFolder", Q_ARG(QString, folder));
        }
    }
    ModuleCall(popup, "SetCamera", Q_ARG(QString, strCameraId));
    popups[camera] = popup;
    ModuleConnect(popup, SIGNAL(sgnWndClose()), this, SLOT(OnAnprClose()));
    if (entrance)
        ModuleConnect(popup, SIGNAL(sgnNotifyCarDetailInfo(QString,int,QString,int,QString,QString)), Module(MOD_MAP),
                      SLOT(onNotifyCarDetailInfo(QString,int,QString,int,QString,QString)));
    if (auto* w = qobject_cast<QWidget*>(popup))
        w->show();
}

void WynData::OnOpenAnprMonitor(void* eMapOpenAnprVideo, int num)
{
    QBX_INFO("WynData::OnOpenAnprMonitor", "OnOpenAnprMonitor");
    if (!eMapOpenAnprVideo || num < 1)
        return;
    const auto* records = static_cast<const EmapOpenAnprVideo*>(eMapOpenAnprVideo);
    auto* mapWidget = qobject_cast<QWidget*>(Module(MOD_MAP));
    for (int i = 0; i < num; ++i) {
        const EmapOpenAnprVideo& r = records[i];
        const QString camera = QString::fromUtf8(r.cameraId, int(strnlen(r.cameraId, sizeof(r.cameraId))));
        OpenAnprMonitor(camera, QPoint(r.x, r.y), mapWidget, r.wndId);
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
    ModuleCall(popup, "UnInitModule");
    ModuleCall(popup, "RemoveCallback");
    if (auto* w = qobject_cast<QWidget*>(popup))
        w->hide();
    popup->deleteLater();
}

void WynData::OnAnprClose()
{
    QObject* popup = sender();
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
