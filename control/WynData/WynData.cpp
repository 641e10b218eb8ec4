#include "control/WynData/WynData.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "ProgressPanel/ProgressPanel.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "control/WynData/CLogin.h"
#include "components/Login/IClientInitComponent.h"
#include "hub/IComponentSwitches.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/IModuleComponent.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QDeviceInfoListener.h"
#include "ui/common/QLocalIni.h"
#include "qbx/DCharsetConv.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "ui/RealMonitor/IAlarmSendCtrl.h"
#include "ui/RealMonitor/ILiveView.h"
#include "ui/RealMonitor/INkbCommunicate.h"
#include "ui/localconfig/LocalConfigSection.h"
#include "ui/VideoWnd/ISnapPic.h"
#include "ui/playback/ILocalPlayback.h"

using namespace Wyn;

namespace {

// Teardown orders of the components.
const int kDetachOrder[] = {HUB_LOGIN,        HUB_LIVE_STREAM,  HUB_RENDER,        HUB_TREE_DATA,    HUB_DEVICE_INFO,
                            HUB_PIC_TRANSFER, HUB_RECORD_QUERY, HUB_PTZ,           HUB_LOCAL_RECORD, HUB_PLAYBACK,
                            HUB_TASK,         HUB_TALK,         HUB_ALARM_ANALYSE, HUB_PLATE,        HUB_DOWNLOAD,
                            HUB_OPR_LOG,      HUB_TVWALL_TASK,  HUB_PIC_ACCESS};
const int kDeleteOrder[] = {HUB_LOGIN,        HUB_LIVE_STREAM,  HUB_RENDER,   HUB_TREE_DATA,     HUB_DEVICE_INFO,
                            HUB_PIC_TRANSFER, HUB_RECORD_QUERY, HUB_PTZ,      HUB_PLAYBACK,      HUB_PIC_ACCESS,
                            HUB_LOCAL_RECORD, HUB_TASK,         HUB_TALK,     HUB_ALARM_ANALYSE, HUB_PLATE,
                            HUB_DOWNLOAD,     HUB_OPR_LOG,      HUB_IVS_DRAW, HUB_TVWALL_TASK};
// Module uninitialisation and deletion orders.
const int kUninitOrder[] = {MOD_DEVICE_TREE, MOD_MAP,          MOD_ALARM_LINK,   MOD_TIME_PLAYBACK, MOD_LOCAL_PLAYBACK,
                            MOD_LIVE_VIEW,   MOD_TVWALL,       MOD_ALARM_SCHEME, MOD_ALARM_CENTRE,  MOD_LOCAL_RES,
                            MOD_IVSF,        MOD_IVSB,         MOD_ISD,          MOD_PEOPLE_COUNT,  MOD_SNAP_PIC,
                            MOD_TALK,        MOD_TASK_MANAGER, MOD_PLATE,        MOD_ALARM_SEND};
const int kModuleDeleteOrder[] = {
    MOD_ALARM_LINK,   MOD_TIME_PLAYBACK, MOD_LOCAL_PLAYBACK, MOD_LIVE_VIEW, MOD_LOCAL_CONFIG, MOD_PLATE,
    MOD_TASK_MANAGER, MOD_ALARM_SCHEME,  MOD_ALARM_CENTRE,   MOD_IVSF,      MOD_IVSB,         MOD_ISD,
    MOD_PEOPLE_COUNT, MOD_ALARM_SEND,    MOD_LOCAL_RES,      MOD_TVWALL,    MOD_MAP,          MOD_TALK,
    MOD_SNAP_PIC,     MOD_NOTICE,        MOD_DEVICE_TREE};

} // namespace

WynData::WynData(QObject* parent) : QObject(parent)
{
    m_login = new CLogin(this);
    connect(m_login, &CLogin::sgnInitStatus, this, &WynData::OnLoginStatus);
    connect(m_login, &CLogin::sgnCmsDisconnected, this, &WynData::OnCmsDisconnected);

    StartAlarmTimer();

    // Status texts of the login step machine; OnLoginStatus translates the received text.
    static const char* const kStatusTexts[] = {QT_TR_NOOP("Login Fail - Unknow"),
                                               QT_TR_NOOP("Login Fail - Net Close"),
                                               QT_TR_NOOP("Login Fail - Invalid Username"),
                                               QT_TR_NOOP("Login Fail - Invalid Password"),
                                               QT_TR_NOOP("Login Fail - User Locked"),
                                               QT_TR_NOOP("Login Fail - User Exist"),
                                               QT_TR_NOOP("Login Fail - Not within validity"),
                                               QT_TR_NOOP("Login Fail - Invalid MAC address"),
                                               QT_TR_NOOP("Timeout"),
                                               QT_TR_NOOP("Init DeviceInfo OK"),
                                               QT_TR_NOOP("Init DeviceInfo Fail - Unknow"),
                                               QT_TR_NOOP("Initing DeviceInfo"),
                                               QT_TR_NOOP("Get Fav XML OK"),
                                               QT_TR_NOOP("Get Fav XML Fail - Unknow"),
                                               QT_TR_NOOP("Init AlarmCtrl OK"),
                                               QT_TR_NOOP("Init AlarmCtrl Fail - Unknow"),
                                               QT_TR_NOOP("Init PrePoint OK"),
                                               QT_TR_NOOP("Init PrePoint Fail - Unknow"),
                                               QT_TR_NOOP("Client Init OK"),
                                               QT_TR_NOOP("Login Fail - Update Client Version")};
    (void)kStatusTexts;
}

WynData::~WynData()
{
    UnInitProgress();
    CloseAllVideoWindows();
    // The keyboard outlives every logout; it goes with the hub.
    delete m_modules[MOD_KEYBOARD].data();
    m_miniPlates.clear();
    m_entrances.clear();
}

QObject* WynData::Module(int kind) const
{
    const auto it = m_modules.find(kind);
    return it != m_modules.end() ? it->second.data() : nullptr;
}

QWidget* WynData::Control() const
{
    return qobject_cast<QWidget*>(parent());
}

void WynData::FailStep(const QString& what)
{
    const QString text = tr("Login Fail - %1").arg(what);
    QBX_ERROR("WynData::Init", "%s", text.toUtf8().constData());
    m_progressShown = ShowProgress();
    SetProValue(0, text.toUtf8().constData(), 1);
}

void WynData::ReportLoginRefused(const QString& text)
{
    m_progressShown = ShowProgress();
    SetProValue(0, tr(text.toUtf8().constData()).toUtf8().constData(), 1);
}

bool WynData::ReadNetTimeAdjust()
{
    return LocalConfigSection::ReadSectionOf(CFG_NET_TIME_ADJUST).FirstSwitch(CFG_NET_TIME_ADJUST, false);
}

bool WynData::InitEntity()
{
    if (!m_hub.entity) {
        m_hub.entity = Pavo::PavoFactory::CreateSDKEntity(1);
        if (!m_hub.entity) {
            FailStep(tr("SDK entity could not be created"));
            return false;
        }
        m_hub.entity->Init();
    }
    m_hub.entity->SetInitOptions(1, 0, 0, 0);
    QLocalIni ini(QDir::current().filePath(QStringLiteral("Localcfg.ini")));
    m_hub.entity->SetDevInfoCompress(
        ini.ReadInt(QStringLiteral("DevinfoCompress"), QStringLiteral("compress"), 1) > 0 ? 1 : 0);
    // A server that refuses the digest login gets no clear-text password unless allowed here.
    const bool plain = ini.ReadInt(QStringLiteral("Login"), QStringLiteral("AllowPlainPassword"), 0) > 0;
    if (plain)
        QBX_INFO("WynData::Init",
                 "warning: Login/AllowPlainPassword is on: a server may ask for the password in clear text");
    m_hub.entity->SetPlainLoginAllowed(plain);
    m_plainLoginAllowed = plain;
    OnSetSyncNetTime(ReadNetTimeAdjust());
    return true;
}

bool WynData::InitComponent(int kind)
{
    IHubComponent*& slot = m_hub.item[kind];
    // These steps fail when their component is there already (a second Init without UnInit).
    const bool failsWhenPresent = kind == HUB_RENDER || kind == HUB_LIVE_STREAM || kind == HUB_DEVICE_INFO ||
                                  kind == HUB_TREE_DATA || kind == HUB_PIC_TRANSFER;
    if (slot) {
        if (failsWhenPresent) {
            QBX_ERROR("WynData::Init", "component %s exists already", HubComponentName(kind));
            return false;
        }
    } else {
        HubComponentCreator creator = FindHubComponent(kind);
        HubHolderCreator holderCreator = FindHubComponentHolder(kind);
        if (!creator && !holderCreator) {
            // The login cannot go on without these three; any other kind left out of the build only
            // turns its features off.
            const bool required = kind == HUB_LOGIN || kind == HUB_DEVICE_INFO || kind == HUB_TREE_DATA;
            if (required) {
                FailStep(tr("component %1 not available").arg(QLatin1String(HubComponentName(kind))));
                return false;
            }
            QBX_INFO("WynData::Init", "component %s is not part of this build: its features are off",
                     HubComponentName(kind));
            return true;
        }
        IHubComponentHolder* holder = holderCreator ? holderCreator() : nullptr;
        IHubComponent* created = holder ? holder->GetHubComponent() : creator ? creator() : nullptr;
        if (!created || created->Attach(m_hub) != 0) {
            if (holder)
                delete holder;
            else
                delete created;
            FailStep(tr("component %1 could not be started").arg(QLatin1String(HubComponentName(kind))));
            return false;
        }
        slot = created;
        m_holders[kind] = holder;
    }

    auto* login = m_hub.get<IClientInitComponent>(HUB_LOGIN);
    switch (kind) {
    case HUB_DEVICE_INFO: {
        auto* dev = m_hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO);
        if (!dev) {
            FailStep(tr("component %1 not available").arg(QLatin1String(HubComponentName(kind))));
            return false;
        }
        if (login)
            login->SetIDeviceInfoComponent(dev);
        if (!m_deviceBridge) {
            m_deviceBridge = new QDeviceInfoListener(this);
            const Qt::ConnectionType queued = Qt::QueuedConnection;
            connect(m_deviceBridge, &QDeviceInfoListener::SgnDevStatusChange, this, &WynData::OnDevStatusChange,
                    queued);
            connect(m_deviceBridge, &QDeviceInfoListener::sgnStatusChangeFromPCS, this,
                    &WynData::OnSgStatusChangeFromPCS, queued);
            connect(m_deviceBridge, &QDeviceInfoListener::SgnGroupChange, this, &WynData::OnGroupChange, queued);
            connect(m_deviceBridge, &QDeviceInfoListener::SgnDeviceChange, this, &WynData::OnDeviceChange, queued);
            connect(m_deviceBridge, &QDeviceInfoListener::SgnDeviceDeleteBatch, this, &WynData::OnDeviceDeleteBatch,
                    queued);
            connect(m_deviceBridge, &QDeviceInfoListener::SgnGrantChange, this, &WynData::OnGrantChange, queued);
            connect(m_deviceBridge, &QDeviceInfoListener::sgnUserDelete, this, &WynData::OnUserDelete, queued);
            connect(m_deviceBridge, &QDeviceInfoListener::sgnBayBatDevStatusNotify, this,
                    &WynData::OnSgBayBatDevStatusNotify, queued);
        }
        if (!m_deviceListening.Through(dev))
            m_deviceListening = Listen(dev, m_deviceBridge);
        break;
    }
    case HUB_PTZ:
        if (login)
            login->SetIPtzComponent(slot);
        break;
    case HUB_TASK: {
        auto* task = m_hub.get<ITaskComponent>(HUB_TASK);
        if (!task) {
            FailStep(tr("component %1 not available").arg(QLatin1String(HubComponentName(kind))));
            return false;
        }
        task->SetMaxWndNum(64);
        task->SetListener(this);
        connect(this, &WynData::sgnOnTaskNotify, this, &WynData::OnVideoTaskNotify,
                Qt::ConnectionType(Qt::UniqueConnection | Qt::QueuedConnection));
        break;
    }
    case HUB_ALARM_ANALYSE:
        if (login)
            login->SetAlarmAnalyse(m_hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE));
        break;
    case HUB_IVS_DRAW:
        if (auto* draw = m_hub.get<IIvsDrawComponent>(HUB_IVS_DRAW)) {
            char in[256] = {}, out[256] = {};
            qbx::DCharsetConv toLocal(qbx::DCharsetConv::CP_UTF8, qbx::DCharsetConv::CP_LOCAL);
            toLocal.Conv(tr("people in").toUtf8().constData(), -1, in, sizeof in);
            toLocal.Conv(tr("people out").toUtf8().constData(), -1, out, sizeof out);
            draw->SetPeopleCountLabels(in, out);
        }
        break;
    default: break;
    }
    return true;
}

bool WynData::InitKeyboard()
{
    if (!m_modules[MOD_KEYBOARD]) {
        HubModuleCreator creator = FindHubModule(MOD_KEYBOARD);
        if (!creator) {
            QBX_INFO("WynData::Init", "component %s is not part of this build: its features are off",
                     HubModuleName(MOD_KEYBOARD));
            return true;
        }
        QObject* keyboard = creator(nullptr, m_hub, ModuleArgs());
        if (!keyboard || !AcceptModule(MOD_KEYBOARD, keyboard)) {
            FailStep(tr("component %1 not available").arg(QLatin1String(HubModuleName(MOD_KEYBOARD))));
            return false;
        }
        m_modules[MOD_KEYBOARD] = keyboard;
    }
    if (auto* keyboard = ModuleAs<INkbCommunicate>(MOD_KEYBOARD)) {
        keyboard->SetEnable(m_keyboardEnabled);
        keyboard->SetComPort(m_keyboardPort);
    }
    return true;
}

void WynData::StartAlarmTimer()
{
    if (m_alarmTimer)
        return;
    m_alarmTimer = new QTimer(this);
    m_alarmTimer->start(2000);
    connect(m_alarmTimer, &QTimer::timeout, this, &WynData::OnAlarmTimer);
}

bool WynData::Init(const char* serverAddress)
{
    m_initialised = true;
    // Made again after a logout, so that alarms of the next login still reach the page.
    StartAlarmTimer();
    memset(m_hub.serverAddress, 0, sizeof(m_hub.serverAddress));
    if (serverAddress)
        strncpy(m_hub.serverAddress, serverAddress, sizeof(m_hub.serverAddress) - 1);

    if (!InitEntity())
        return false;
    for (int kind = 0; kind < HUB_COMPONENT_COUNT; ++kind) {
        if (!InitComponent(kind))
            return false;
    }
    if (!InitKeyboard())
        return false;
    auto* login = m_hub.get<IClientInitComponent>(HUB_LOGIN);
    if (login && m_hub.item[HUB_TREE_DATA])
        login->SetITreeDataMgrComponent(m_hub.item[HUB_TREE_DATA]);
    return true;
}

bool WynData::UnInit()
{
    if (!m_initialised)
        return true;
    m_initialised = false;
    // A failed login's progress window goes with it, so that the page can log in again.
    if (m_progressShown) {
        UnInitProgress();
        m_progressShown = false;
    }
    {
        QWriteLocker lock(&m_moduleLock);
        m_moduleList.clear();
    }
    if (m_hub.entity)
        m_hub.entity->UnInit();
    if (auto* alarm = m_hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE))
        alarm->SetAnalyseEnable(false);
    CloseAllPlaybackPopups();
    // The page's live pop-ups use the components: they go before them.
    CloseAllVideoWindows();
    // So do the map's plate pop-ups, which listen to the plate monitor.
    OnCloseAllAnprMonitor();

    for (int kind : kUninitOrder) {
        QObject* m = m_modules[kind];
        if (!m)
            continue;
        if (kind == MOD_LOCAL_PLAYBACK) {
            if (auto* local = ModuleAs<ILocalPlayback>(kind))
                local->StopAllPlay();
        } else if (kind == MOD_SNAP_PIC) {
            if (auto* snap = ModuleAs<ISnapPic>(kind))
                snap->Release();
        } else if (kind == MOD_ALARM_SEND) {
            if (auto* send = ModuleAs<IAlarmSendCtrl>(kind))
                send->Release();
        } else if (IModuleComponent* mc = ModuleComponent(kind))
            mc->UnInitModule();
    }
    // Kinds described beyond the hub's own, after them.
    for (auto& entry : m_modules) {
        if (entry.first < MOD_KIND_COUNT)
            continue;
        if (IModuleComponent* mc = ModuleComponent(entry.first))
            mc->UnInitModule();
    }

    for (int kind : kDetachOrder) {
        IHubComponent* c = m_hub.item[kind];
        if (!c)
            continue;
        if (kind == HUB_DEVICE_INFO)
            m_deviceListening.Reset();
        c->Detach();
    }
    if (IHubComponent* transfer = m_hub.item[HUB_TREE_TRANSFER]) {
        transfer->Detach();
        delete transfer;
        m_hub.item[HUB_TREE_TRANSFER] = nullptr;
    }
    delete m_deviceBridge;
    m_deviceBridge = nullptr;
    for (int kind : kDeleteOrder) {
        if (m_holders[kind])
            delete m_holders[kind];
        else
            delete m_hub.item[kind];
        m_holders[kind] = nullptr;
        m_hub.item[kind] = nullptr;
    }

    for (int kind : kModuleDeleteOrder) {
        delete m_modules[kind].data();
        m_modules[kind] = nullptr;
    }
    for (auto& entry : m_modules) {
        if (entry.first >= MOD_KIND_COUNT) {
            delete entry.second.data();
            entry.second = nullptr;
        }
    }
    m_miniPlates.clear();
    m_entrances.clear();

    delete m_alarmTimer;
    m_alarmTimer = nullptr;
    {
        qbx::DMutexGuard guard(m_alarmLock);
        m_alarmCount = 0;
        m_alarmChanged = false;
        m_alarmSound = false;
        m_alarmSilence = false;
    }
    if (m_hub.entity) {
        Pavo::PavoFactory::ReleaseSDKEntity(m_hub.entity);
        m_hub.entity = nullptr;
    }
    return true;
}

void WynData::SaveFavourite()
{
    auto* live = ModuleAs<ILiveView>(MOD_LIVE_VIEW);
    if (!live || !live->IsFavouriteChanged())
        return;
    // The live view may go while the question is open.
    QPointer<QObject> alive = Module(MOD_LIVE_VIEW);
    if (QCommon::ShowMessageBox(Control(), tr("favorite have changed, save it"), QCommon::MsgOkCancel) ==
            QCommon::AnswerOk &&
        alive)
        live->SaveFavourite();
}
