#include "ui/emap/QEmapCtrl.h"

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/Task/ITVMatrixTaskComponent.h"
#include "webmap/WebMapCtrl.h"
#include "components/Query/IQueryComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoRecords.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/emap/EmapAddress.h"
#include "ui/common/QDeviceInfoListener.h"
#include "ui/emap/IEmapLivePopup.h"
#include "ui/emap/IEmapPlaybackPopup.h"
#include "ui/localconfig/LocalConfigSection.h"
#include "ui/query/QQuerySubsscriber.h"
#include "ui/tvwall/ITvMatrixWindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QResizeEvent>

#include <list>

namespace Wyn {

namespace {
bool IsAlarmHost(int type)
{
    return type >= 600 && type <= 602;
}
bool IsDoor(int type)
{
    return type >= 700 && type <= 702;
}
} // namespace

QEmapCtrl::QEmapCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QEmapCtrl"));
    setWindowTitle(QCoreApplication::translate("QEmapCtrl", "QEmapCtrl"));
    resize(600, 400);
    m_map = new WebMapCtrl(this);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, -1);
    connect(this, &QEmapCtrl::SgnInitComplete, this, &QEmapCtrl::OnInitComplete);
    connect(this, &QEmapCtrl::SgnOpenVideo, this, &QEmapCtrl::OnOpenVideo);
    connect(this, &QEmapCtrl::SgnCloseAllVideo, this, &QEmapCtrl::OnCloseAllVideo);
    connect(this, &QEmapCtrl::SgnCloseAllPicture, this, &QEmapCtrl::OnCloseAllPicture);
    connect(this, &QEmapCtrl::SgnOpenRecord, this, &QEmapCtrl::OnOpenRecord);
    connect(this, &QEmapCtrl::SgnCloseAllRecord, this, &QEmapCtrl::OnCloseAllRecord);
    connect(this, &QEmapCtrl::SgnToScreen, this, &QEmapCtrl::OnToScreen);
    connect(this, &QEmapCtrl::SgnRunPreTask, this, &QEmapCtrl::OnRunPreTask);
    connect(this, &QEmapCtrl::SgnCloseVideo, this, &QEmapCtrl::OnCloseVideo);
    connect(this, &QEmapCtrl::SgnOperatorDoorCtrl, this, &QEmapCtrl::OnOperatorDoorCtrl);
    connect(this, &QEmapCtrl::SgnOperatorAlarmHost, this, &QEmapCtrl::OnOperatorAlarmHost);
    connect(this, &QEmapCtrl::sgnOpenLinkVideo, this, &QEmapCtrl::OnOpenLinkVideo);
    connect(this, &QEmapCtrl::sgnOperatingLockRecord, this, &QEmapCtrl::OnOperatingLockRecord);
    connect(this, &QEmapCtrl::sgnTVWallListNotify, this, &QEmapCtrl::OnTVWallListNotify);
    connect(this, &QEmapCtrl::sgnAlarmhostChannelStatus, this, &QEmapCtrl::SendAlarmhostChannelStatus);
    connect(this, &QEmapCtrl::sgnDoorChannelStatus, this, &QEmapCtrl::SendDoorChannelStatus);
    connect(this, &QEmapCtrl::sgnNVRChannelStatus, this, &QEmapCtrl::SendNVRChannelStatus);
    connect(this, &QEmapCtrl::sgnStatusChanged, this, &QEmapCtrl::ChangeDevStatus, Qt::QueuedConnection);
    connect(this, &QEmapCtrl::sgnAlarmNotify, this, &QEmapCtrl::OnEmapAlarmNotify, Qt::QueuedConnection);
    m_notice = new QNotifyDlg(this);
    m_notice->hide();
    connect(this, &QEmapCtrl::sgnConfigInfo, this, &QEmapCtrl::OnConfigInfo, Qt::QueuedConnection);
    m_message = [this](const QString& text) { return QCommon::ShowMessageBox(this, text, QCommon::MsgOk); };
    qstrncpy(m_recordFolder, (QDir::currentPath() + QStringLiteral("/Record/")).toUtf8().constData(),
             sizeof m_recordFolder);
    connect(
        this, &QEmapCtrl::sgnOrgChange, this, [this] { SendDevInfoChange(2, std::string(), std::string()); },
        Qt::QueuedConnection);
    // The live pop-ups' PTZ buttons follow the local settings file; without it they stay shown.
    const LocalConfigSection base = LocalConfigSection::ReadSectionOf(CFG_PTZ_BTN_SHOW);
    if (base.Has(CFG_PTZ_BTN_SHOW))
        SetPtzBtnShow(base.FirstSwitch(CFG_PTZ_BTN_SHOW, true));
}

QEmapCtrl::~QEmapCtrl()
{
    UnInitModule();
    delete m_tvMatrix;
}

void QEmapCtrl::SetTvWallComponents(IRealStreamComponent* liveStream, IRenderComponent* render,
                                    IOprLogHandleComponent* oprLog, ITreeDataMgrComponent* transfer)
{
    m_liveStream = liveStream;
    m_render = render;
    m_oprLog = oprLog;
    m_transfer = transfer;
}

int QEmapCtrl::Init(Pavo::IPavoEntity* entity, IClientInitComponent* login, IDeviceInfoComponent* deviceInfo,
                    IPtzComponent* ptz, IPlaybackComponent* playback, IAlarmAnalyseComponent* alarm)
{
    if (!entity || !login || !deviceInfo || !ptz || !playback || !alarm)
        return -1;
    m_entity = entity;
    m_login = login;
    m_deviceInfo = deviceInfo;
    m_ptz = ptz;
    m_playback = playback;
    m_alarm = alarm;
    if (!m_playbackBridge) {
        QPlayBackListener::RegisterMetaTypes();
        m_playbackBridge = new QPlayBackListener(this);
        connect(m_playbackBridge, &QPlayBackListener::SgnGeneralJsonNotify, this, &QEmapCtrl::OnGeneralJsonTransNotify,
                Qt::QueuedConnection);
    }
    if (!m_playbackListening.Through(m_playback))
        m_playbackListening = ListenWithFlag(m_playback, m_playbackBridge, 0);
    if (!m_alarmBridge) {
        m_alarmBridge = new QAlarmListener(this);
        connect(m_alarmBridge, &QAlarmListener::sgnADSReportAlarm, this, &QEmapCtrl::OnADSReportAlarmNotify,
                Qt::QueuedConnection);
        connect(m_alarmBridge, &QAlarmListener::sgnGpsNotify, this, &QEmapCtrl::OnGpsAlarmNotify, Qt::QueuedConnection);
        connect(m_alarmBridge, &QAlarmListener::sgnAlarmIvsNotify, this,
                qOverload<QString, int, int, QString, QString, long long, QString, char*, int, char*, int>(
                    &QEmapCtrl::OnAlarmIvsNotify),
                Qt::QueuedConnection);
    }
    if (!m_alarmListening.Through(m_alarm)) {
        m_alarmBridgeListening = Listen(m_alarm, m_alarmBridge);
        m_alarmListening = Listen(m_alarm, static_cast<IAlarmListener*>(this));
    }
    if (!m_querySubscriber) {
        m_querySubscriber = new QQuerySubsscriber(this);
        connect(m_querySubscriber, &QQuerySubsscriber::SgnQueryInfoNotify, this,
                [this](QueryRecFileSetPtr set) { OnQueryInfoNotify(set.get()); });
    }
    if (!m_deviceBridge) {
        m_deviceBridge = new QDeviceInfoListener(this);
        connect(
            m_deviceBridge, &QDeviceInfoListener::SgnDevStatusChange, this,
            [this](QString id, int nodeType, int status) { OnStatusChange(id, nodeType, status); },
            Qt::QueuedConnection);
        connect(
            m_deviceBridge, &QDeviceInfoListener::SgnDeviceChange, this,
            [this](int type, QString depCode, QString devId, QString devName, QString channels) {
                OnDeviceChange(type, depCode, devId, devName, channels);
            },
            Qt::QueuedConnection);
        connect(
            m_deviceBridge, &QDeviceInfoListener::SgnGrantChange, this, [this] { OnGrantChangeNotify(); },
            Qt::QueuedConnection);
    }
    if (!m_deviceListening.Through(m_deviceInfo))
        m_deviceListening = Listen(m_deviceInfo, static_cast<IDeviceInfoListener*>(m_deviceBridge));
    // The TV-wall window waits hidden and offline for "setChannelBindTV".
    CreateTVMatrixWnd();
    m_general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
    if (!m_general)
        return -3;
    m_general->AddCallbackInfo(&QEmapCtrl::PavoCallback, this);
    m_general->GetConfigInfo(0);
    return 0;
}

int QEmapCtrl::PavoCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    auto* self = static_cast<QEmapCtrl*>(user);
    if (!self || !msg)
        return 0;
    if (auto* config = dynamic_cast<Pavo::GetConfigInfoMsg*>(msg)) {
        const QString address =
            QString::fromUtf8(config->configAddr, int(strnlen(config->configAddr, sizeof config->configAddr - 1)));
        emit self->sgnConfigInfo(config->configType, address, config->configPort);
    } else if (auto* org = dynamic_cast<Pavo::OrgChangeMsg*>(msg)) {
        if (org->changeKind == 9)
            emit self->sgnOrgChange();
    }
    return 0;
}

void QEmapCtrl::OnConfigInfo(int type, const QString& address, int port)
{
    if (type != 0)
        return;
    m_serverAddress = address;
    m_serverPort = port;
    m_configReceived = true;
    if (m_firstResize)
        SetEmapUrl(m_serverAddress, m_serverPort);
}

int QEmapCtrl::SetEmapUrl(const QString& address, int port)
{
    if (!m_login)
        return -1;
    QString page;
    const QString test = QDir::current().filePath(QStringLiteral("test.html"));
    if (qEnvironmentVariableIntValue("TOLVA_EMAP_TEST_PAGE") == 1 && QFile::exists(test)) {
        page = QUrl::fromLocalFile(test).toString();
        QBX_INFO("QEmapCtrl", "%s", page.toUtf8().constData());
    } else {
        ClientInfo client;
        if (m_login->GetClientInfo(&client) != 0)
            return -2;
        const EmapPageAddress built =
            EmapAddress::Build(client, address, port, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch());
        if (built.loginForm) {
            m_loginForm = true;
            m_loginName = built.loginName;
            m_loginDigest = built.digest;
        }
        page = built.address;
        QBX_INFO("QEmapCtrl", "%s", built.logText.toUtf8().constData());
    }
    m_map->AddLinster(this);
    m_map->init(page, 0, QString(), QString());
    m_map->show();
    return 0;
}

void QEmapCtrl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!m_map)
        return;
    if (!m_firstResize && winId()) {
        m_firstResize = true;
        if (m_configReceived)
            SetEmapUrl(m_serverAddress, m_serverPort);
    }
    m_map->setGeometry(0, 0, e->size().width(), e->size().height());
}

void QEmapCtrl::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    for (auto& p : m_livePopups)
        if (QWidget* w = p.second->Widget())
            w->setVisible(visible);
    for (auto& p : m_playbackPopups)
        if (QWidget* w = p.second->Widget())
            w->setVisible(visible);
    // The TV-wall window leaves with the map and comes back with it.
    if (m_tvMatrix && !visible && m_tvMatrix->IsShown()) {
        m_bTvMatrixHidden = true;
        m_tvMatrix->Hide();
    } else if (m_tvMatrix && visible && m_bTvMatrixHidden) {
        m_bTvMatrixHidden = false;
        m_tvMatrix->ShowOnTop();
    }
    emit sgnEmapVisible(visible);
}

void QEmapCtrl::SetPtzBtnShow(bool show)
{
    m_ptzBtnShow = show;
    for (auto& p : m_livePopups)
        p.second->SetPtzBtnShow(show);
}

bool QEmapCtrl::CreateTVMatrixWnd()
{
    if (!m_tvWallTask || !m_login || !m_deviceInfo || !m_entity || !m_liveStream || !m_render || !m_oprLog ||
        !m_transfer)
        return false;
    if (!m_tvMatrix) {
        m_tvMatrix = NewTvMatrixWindow(this);
        m_tvMatrix->SetTreeMsgTransfer(m_treeWorker);
        m_tvMatrix->Init(m_tvWallTask, m_login, m_deviceInfo, m_entity, m_liveStream, m_render, m_oprLog, m_transfer,
                         m_ptz, 0);
        // The multicast setting told before the window existed.
        if (m_multicastKnown)
            m_tvMatrix->ChangeConfigInfo(m_multicast);
    }
    return true;
}

void QEmapCtrl::ShowTVMatrixWnd()
{
    if (!CreateTVMatrixWnd())
        return;
    m_tvMatrix->ShowOnTop();
    QBX_INFO("QEmapCtrl", "%s", "TV-wall window shown");
}

void QEmapCtrl::BindTv(const EMapBindTv& bind)
{
    if (!m_tvMatrix || !m_tvMatrix->IsShown())
        ShowTVMatrixWnd();
    if (bind.operateType == 1 && m_tvMatrix) {
        std::vector<std::string> channels = bind.channels;
        m_tvMatrix->SetChannels(channels);
    }
}

int QEmapCtrl::Send(const std::string& script)
{
    if (script.empty() || !m_map)
        return -1;
    m_sent.push_back(script);
    if (m_sent.size() > 4096)
        m_sent.erase(m_sent.begin(), m_sent.begin() + 2048);
    m_map->CallJavaScritp(QString::fromStdString(script));
    return 0;
}

int QEmapCtrl::OnWebCall(const char* method, const char* params)
{
    MainCall(QString::fromUtf8(method ? method : ""), QString::fromUtf8(params ? params : ""));
    return 0;
}

int QEmapCtrl::MainCall(const QString& szCallOperate, const QString& szExternData)
{
    const std::string cmd = szCallOperate.toStdString();
    const std::string arg = szExternData.toStdString();
    if (cmd == "initComplete") {
        emit SgnInitComplete();
    } else if (cmd == "getDeviceState") {
        std::vector<EMapDevState> states;
        if (EmapCommands::ReadDevStates(arg, &states))
            for (const EMapDevState& s : states)
                emit sgnStatusChanged(s.type, QString::fromStdString(s.devId));
    } else if (cmd == "openPicture") {
        std::vector<EMapOpenVideo> entries;
        if (EmapCommands::ReadOpenVideo(arg, &entries)) {
            std::vector<EMapOpenAnprVideo> table(entries.size());
            for (size_t i = 0; i < entries.size(); ++i) {
                qstrncpy(table[i].channelId, entries[i].channelId.c_str(), sizeof table[i].channelId);
                table[i].windowID = entries[i].windowID;
                table[i].screenX = entries[i].screenX;
                table[i].screenY = entries[i].screenY;
            }
            emit SgnOpenPicture(table.data(), int(table.size()));
        }
    } else if (cmd == "closeAllPicture") {
        emit SgnCloseAllPicture();
    } else if (cmd == "runPreTask") {
        std::vector<EMapRunPreTask> tasks;
        if (EmapCommands::ReadRunPreTask(arg, &tasks))
            emit SgnRunPreTask(tasks.data(), int(tasks.size()));
    } else if (cmd == "changeDoorState") {
        std::vector<DoorCtrlMsg> doors;
        if (EmapCommands::ReadDoorCtrl(arg, &doors))
            emit SgnOperatorDoorCtrl(doors.data(), int(doors.size()));
    } else if (cmd == "changeAHostState") {
        std::vector<AlarmHostMsg> hosts;
        if (EmapCommands::ReadAlarmHost(arg, &hosts))
            emit SgnOperatorAlarmHost(hosts.data(), int(hosts.size()));
    } else if (cmd == "lockPtz" || cmd == "unlockPtz") {
        const bool lock = cmd == "lockPtz";
        if (m_ptz)
            m_ptz->SetLock("all", lock ? 4 : 3, 2);
        QBX_INFO("QEmapCtrl", "%s", lock ? "Lock All Camera" : "Unlock All Camera");
    } else if (cmd == "lockLinePtz" || cmd == "unlockLinePtz") {
        std::vector<std::string> channels;
        if (EmapCommands::ReadChannelList(arg, &channels) && m_ptz)
            for (const std::string& c : channels)
                m_ptz->SetLock(c.c_str(), cmd == "lockLinePtz" ? 1 : 2, 2);
    } else if (cmd == "OperatingRecordLock") {
        EMapOperatorLockRecord record;
        int count = 0;
        if (EmapCommands::ReadLockRecord(arg, &record, &count))
            emit sgnOperatingLockRecord(&record, count);
    } else if (cmd == "openVedio" || cmd == "OnOpenLinkVideo") {
        std::vector<EMapOpenVideo> entries;
        if (EmapCommands::ReadOpenVideo(arg, &entries)) {
            if (cmd == "openVedio")
                emit SgnOpenVideo(entries.data(), int(entries.size()));
            else
                emit sgnOpenLinkVideo(entries.data(), int(entries.size()));
        }
    } else if (cmd == "closeAllVedio") {
        emit SgnCloseAllVideo();
    } else if (cmd == "openRecord") {
        std::vector<EMapOpenRecord> entries;
        if (EmapCommands::ReadOpenRecord(arg, &entries))
            emit SgnOpenRecord(entries.data(), int(entries.size()));
    } else if (cmd == "closeAllRecord") {
        emit SgnCloseAllRecord();
    } else if (cmd == "closeVedio") {
        std::vector<EMapCloseVideo> entries;
        if (EmapCommands::ReadCloseVideo(arg, &entries))
            emit SgnCloseVideo(entries.data(), int(entries.size()));
    } else if (cmd == "setChannelBindTV") {
        EMapBindTv bind;
        if (EmapCommands::ReadBindTv(arg, &bind))
            BindTv(bind);
    } else if (cmd == "toScreen") {
        emit SgnToScreen();
    }
    return -1;
}

int QEmapCtrl::OnInitComplete()
{
    QBX_INFO("QEmapCtrl", "%s", "map page reports initComplete");
    m_pageReady = true;
    DepInfo root;
    if (m_deviceInfo && m_deviceInfo->GetRootDepInfo(&root) == 0)
        SendStatesOfDepartment(root.strCoding);
    emit sgnTVWallListNotify();
    return 0;
}

int QEmapCtrl::OnRunPreTask(EMapRunPreTask* eMapRunPreTask, int num)
{
    for (const EMapRunPreTask& t : EmapCommands::Entries(eMapRunPreTask, num))
        m_presetTasks[t.channelId] = t;
    return 0;
}

int QEmapCtrl::OnTaskNotify(int nOperator, int nResult)
{
    Q_UNUSED(nResult);
    if (nOperator == 602)
        emit sgnTVWallListNotify();
    return 0;
}

int QEmapCtrl::OnNotifyTVWallInfo(int nOptType, uint32_t tvWallId)
{
    Q_UNUSED(nOptType);
    Q_UNUSED(tvWallId);
    emit sgnTVWallListNotify();
    return 0;
}

void QEmapCtrl::OnTVWallListNotify()
{
    if (!m_pageReady || !m_tvWallTask)
        return;
    std::vector<EmapTvWall> walls;
    {
        std::lock_guard<std::mutex> lock(m_tvWallMutex);
        m_tvWalls.clear();
        std::vector<std::pair<int, std::string>> list;
        m_tvWallTask->GetValidTVWallList(list);
        for (const auto& w : list)
            m_tvWalls.push_back({w.first, w.second});
        walls = m_tvWalls;
    }
    Send(EmapScript::TvMatrixNotify(walls));
}

void QEmapCtrl::SendStatesOfDepartment(const std::string& depCode, int depth)
{
    if (!m_deviceInfo || depth > 256)
        return;
    const int devices = m_deviceInfo->GetDepChildCount(depCode.c_str(), 1);
    for (int i = 0; i < devices; ++i) {
        std::string devId;
        DeviceInfo dev;
        if (m_deviceInfo->GetDepChildId(depCode.c_str(), i, 0, &devId) != 0 ||
            m_deviceInfo->GetDeviceInfo(devId.c_str(), &dev) != 0)
            continue;
        if (IsAlarmHost(dev.nType) || IsDoor(dev.nType) || dev.nType == 6)
            emit sgnStatusChanged(1, QString::fromStdString(devId));
    }
    const int subs = m_deviceInfo->GetDepChildCount(depCode.c_str(), 0);
    for (int i = 0; i < subs; ++i) {
        DepInfo sub;
        if (m_deviceInfo->GetSubDepInfo(depCode.c_str(), i, &sub) == 0)
            SendStatesOfDepartment(sub.strCoding, depth + 1);
    }
}

int QEmapCtrl::ChangeDevStatus(int nodeType, const QString& qid)
{
    if (!m_deviceInfo)
        return -1;
    const std::string id = qid.toStdString();
    if (nodeType == 1) {
        DeviceInfo dev;
        int status = 0;
        if (m_deviceInfo->GetDeviceInfo(id.c_str(), &dev) != 0 ||
            m_deviceInfo->GetDeviceStatus(id.c_str(), &status) != 0)
            return -1;
        if (IsAlarmHost(dev.nType))
            emit sgnAlarmhostChannelStatus(id, status);
        else if (IsDoor(dev.nType))
            emit sgnDoorChannelStatus(id, status);
        else if (dev.nType == 6)
            emit sgnNVRChannelStatus(id, status);
        if (IsAlarmHost(dev.nType) || IsDoor(dev.nType) || dev.nType == 6)
            return 0;
        return Send(EmapScript::StateChange("devStateChange('", {{id, status, 1}}));
    }
    if (nodeType == 2) {
        DeviceInfo dev;
        int status = 0;
        if (m_deviceInfo->GetChnlDeviceInfo(id.c_str(), &dev) != 0 ||
            m_deviceInfo->GetDeviceStatus(dev.strDeviceId.c_str(), &status) != 0)
            return -1;
        int flags = 0;
        if (m_deviceInfo->GetChnlStatus(id.c_str(), &flags) != 0) {
            ChannelInfo channel;
            if (m_deviceInfo->GetChnlBaseInfo(id.c_str(), &channel) != 0)
                return -1;
            flags = channel.nStatus;
        }
        const int state = EmapScript::MapChannelState(dev.nType, status, flags);
        return Send(
            EmapScript::StateChange(dev.nType == 6 ? "NVRstateChange('" : "devStateChange('", {{id, state, 2}}));
    }
    // The page knows kinds 1 and 2 only; another kind goes with the node's status, 0 when unknown.
    if (id.empty())
        return -1;
    int status = 0;
    if (m_deviceInfo->GetDeviceStatus(id.c_str(), &status) != 0)
        status = 0;
    return Send(EmapScript::StateChange("devStateChange('", {{id, status, nodeType}}));
}

int QEmapCtrl::SendAlarmhostChannelStatus(std::string devId, dev_status_e status)
{
    return SendChannelStatus(devId, 3, 601, status);
}

int QEmapCtrl::SendDoorChannelStatus(std::string devId, dev_status_e status)
{
    return SendChannelStatus(devId, 7, 701, status);
}

int QEmapCtrl::SendNVRChannelStatus(std::string devId, dev_status_e status)
{
    return SendChannelStatus(devId, 1, 6, status);
}

int QEmapCtrl::SendChannelStatus(const std::string& devId, int unitType, int mapType, int status)
{
    const int count = m_deviceInfo ? m_deviceInfo->GetChnlCount(devId.c_str(), unitType, 0) : 0;
    std::vector<EmapStateEntry> entries;
    for (int i = 0; i < count; ++i) {
        ChannelInfo channel;
        if (m_deviceInfo->GetChnlInfoByIndex(devId.c_str(), unitType, 0, i, &channel, unitType) != 0 &&
            m_deviceInfo->GetChnlInfoByIndexEx(devId.c_str(), unitType, 0, i, &channel, unitType) != 0)
            continue;
        int flags = channel.nStatus;
        m_deviceInfo->GetChnlStatus(channel.strChannelId.c_str(), &flags);
        entries.push_back({channel.strChannelId, EmapScript::MapChannelState(mapType, status, flags), 2});
    }
    for (const std::string& call :
         EmapScript::BatchedStateChange(mapType == 6 ? "NVRstateChange('" : "devStateChange('", entries))
        Send(call);
    // The batch after the last full one is empty when the count is a multiple of twelve.
    return count % EmapScript::kBatch == 0 ? -1 : 0;
}

int QEmapCtrl::OnAlarmNotify(AlarmLinkInfo* info)
{
    if (!m_pageReady || !info)
        return -1;
    AlarmLinkInfo* copy = info->Copy();
    emit sgnAlarmNotify(AlarmLinkInfoPtr(copy, [](AlarmLinkInfo* p) { p->release(); }));
    return 0;
}

int QEmapCtrl::OnEmapAlarmNotify(AlarmLinkInfoPtr alarm)
{
    if (!alarm || !alarm->m_bAlarmAlwaysFlash)
        return -1;
    EmapAlarmEntry e;
    e.alarmId = alarm->m_strSourceId;
    e.alarmName = alarm->m_strSourceName;
    e.alarmType = alarm->m_nAlarmType;
    e.alarmState = alarm->m_nAlarmStatus;
    e.alarmTime = alarm->m_nAlarmTime;
    e.alarmLevel = alarm->m_nAlarmLevel;
    for (const auto& v : alarm->m_mapLinkVideo)
        e.linkCameras.push_back(v.first);
    for (const auto& a : alarm->m_mapLinkAction)
        e.linkAlarmOuts.push_back(a.first);
    return Send(EmapScript::AlarmMessage(e));
}

int QEmapCtrl::OnADSReportAlarmNotify(ADSReportAlarmInfoPtr report)
{
    if (!m_pageReady || !report)
        return -1;
    const int t = report->nAlarmType;
    if (t == 8)
        return OnGpsAlarmNotify(report) < 0 ? 0 : 0;
    const bool listed = t == 41 || t == 43 || t == 44 || t == 46 || t == 47 || (t >= 52 && t <= 55) ||
                        (t >= 59 && t <= 70) || (t >= 81 && t <= 85);
    if (!listed)
        return 0;
    EmapAlarmEntry e;
    e.alarmId = report->szSourceId;
    e.alarmName = report->szDeviceName;
    e.alarmType = t;
    e.alarmState = report->nStatus;
    e.alarmTime = report->nAlarmTime;
    e.alarmLevel = report->nLevel;
    if (m_alarm) {
        std::list<std::string> ids;
        m_alarm->GetLinkVideoIds(report->szSourceId, t, report->nAlarmTime, ids);
        e.linkCameras.assign(ids.begin(), ids.end());
    }
    return Send(EmapScript::AlarmMessage(e));
}

int QEmapCtrl::OnGpsAlarmNotify(ADSReportAlarmInfoPtr report)
{
    if (!m_pageReady || !m_deviceInfo || !report)
        return -1;
    DeviceInfo dev;
    if (m_deviceInfo->GetDeviceInfo(report->szSourceId, &dev) != 0 &&
        m_deviceInfo->GetChnlDeviceInfo(report->szSourceId, &dev) != 0)
        return -1;
    if (dev.nType != 5 && dev.nType != 9)
        return -1;
    EmapGpsEntry g;
    g.title = dev.strName;
    g.devId = dev.strDeviceId;
    g.devType = dev.nType;
    g.channelAmount = m_deviceInfo->GetChnlCount(dev.strDeviceId.c_str(), 1, 0);
    g.dateTime = report->nAlarmTime;
    if (!EmapScript::ParseGps(report->szMessage, &g))
        return 0;
    return Send(EmapScript::GpsInfo(g));
}

int QEmapCtrl::OnStatusChange(const QString& id, int nodeType, int)
{
    if (!m_pageReady || !m_deviceInfo)
        return -1;
    ChangeDevStatus(nodeType, id);
    const std::string devId = id.toStdString();
    DeviceInfo dev;
    if (nodeType != 1 || m_deviceInfo->GetDeviceInfo(devId.c_str(), &dev) != 0 ||
        (dev.nType >= 100 && dev.nType <= 206))
        return -1;
    for (auto& p : m_livePopups)
        p.second->OnDeviceStatusChange(devId, nodeType);
    for (auto& p : m_playbackPopups)
        p.second->OnDeviceStatusChange(devId, nodeType);
    return 0;
}

int QEmapCtrl::OnDeviceChange(int type, QString depCode, QString devId, QString, QString)
{
    if (!m_deviceInfo)
        return -1;
    const std::string id = devId.toStdString();
    SendDevInfoChange(type, depCode.toStdString(), id);
    for (auto& p : m_livePopups)
        p.second->OnDeviceChange(id, type);
    for (auto& p : m_playbackPopups)
        p.second->OnDeviceDelete(id, type);
    return 0;
}

int QEmapCtrl::SendDevInfoChange(int method, std::string, std::string devId)
{
    DeviceInfo dev;
    int devType = 1;
    if (m_deviceInfo && m_deviceInfo->GetDeviceInfo(devId.c_str(), &dev) == 0 &&
        (IsAlarmHost(dev.nType) || IsDoor(dev.nType)))
        devType = dev.nType;
    return Send(EmapScript::DevInfoChange(method, devType, devId));
}

int QEmapCtrl::SendDevRightChange()
{
    return Send(EmapScript::DevRightChange());
}

int QEmapCtrl::SendLocateAlarmDevInfo(const EmapAlarmEntry& alarm)
{
    if (alarm.alarmId.find('@') != std::string::npos)
        return 0;
    const std::string script = EmapScript::AlarmMessage(alarm);
    const int payload = int(script.size()) - int(strlen("alarmMessage('')"));
    if (payload > 2047) {
        QBX_ERROR("QEmapCtrl", "[UIQT] SendLocateAlarmDevInfo() packmsg size %d > %d.", payload, 2048);
        return 0;
    }
    QBX_INFO("QEmapCtrl", "%s", "[UIQT] SendLocateAlarmDevInfo()");
    Send(script);
    return 0;
}

int QEmapCtrl::OnGrantChangeNotify()
{
    if (!m_deviceInfo)
        return -1;
    SendDevRightChange();
    for (auto& p : m_livePopups)
        p.second->OnGrantChange();
    for (auto& p : m_playbackPopups)
        p.second->StopAllPlayback();
    return 0;
}

int QEmapCtrl::Logout()
{
    if (!m_loginForm)
        return -1;
    QBX_INFO("QEmapCtrl", "%s", EmapScript::LogoutForLog(m_loginName).c_str());
    return Send(EmapScript::Logout(m_loginName, m_loginDigest));
}

int QEmapCtrl::OnCmsDisconnected()
{
    for (auto& p : m_playbackPopups)
        p.second->OnCmsOffline();
    for (auto& p : m_livePopups)
        p.second->OnCmsOffline();
    return 0;
}

int QEmapCtrl::OnSendMessToMap(int key)
{
    Send(EmapScript::DownKey(key));
    return 0;
}

int QEmapCtrl::OnOperatorDoorCtrl(DoorCtrlMsg* OperateDoorCtrl, int nNum)
{
    for (const DoorCtrlMsg& d : EmapCommands::Entries(OperateDoorCtrl, nNum))
        emit sgnDoorOperate(QString::fromStdString(d.devId), d.cmdType, d.start, d.end);
    return 0;
}

int QEmapCtrl::OnOperatorAlarmHost(AlarmHostMsg* OperateAlarmHost, int nNum)
{
    for (const AlarmHostMsg& e : EmapCommands::Entries(OperateAlarmHost, nNum)) {
        DeviceInfo dev;
        if (!m_deviceInfo || (m_deviceInfo->GetDeviceInfo(e.devId.c_str(), &dev) != 0 &&
                              m_deviceInfo->GetChnlDeviceInfo(e.devId.c_str(), &dev) != 0))
            continue;
        if (IsAlarmHost(dev.nType)) {
            emit sgnAlarmHostOperate(QString::fromStdString(e.devId), e.type, e.cmdType, e.start, e.end);
        } else {
            EmapAlarmEntry a;
            a.alarmId = e.devId;
            a.alarmState = 2;
            if (Send(EmapScript::AlarmMessage(a)) != 0)
                return -1;
        }
    }
    return 0;
}

int QEmapCtrl::OnOperatingLockRecord(EMapOperatorLockRecord* eMapLockRecordInfo, int num)
{
    if (!eMapLockRecordInfo || !m_playback)
        return -1;
    ClientInfo client;
    const bool known = m_login && m_login->GetClientInfo(&client) == 0;
    if (known && client.nLevel != 1) {
        ShowNotice(QObject::tr("The lower level user can not operator to lock record!"));
        return -1;
    }
    for (const EMapOperatorLockRecord& record : EmapCommands::Entries(eMapLockRecordInfo, num))
        LockChannels(record, client);
    return 0;
}

void QEmapCtrl::LockChannels(const EMapOperatorLockRecord& record, const ClientInfo& client)
{
    if (record.channels.size() > 10)
        return;
    for (const std::string& channel : record.channels) {
        LockRecordParam p;
        p.files.push_back({std::string(), channel, record.beginTime, record.endTime});
        p.nRecordSource = record.nRecSrcType;
        p.nUserId = client.nUserId;
        qstrncpy(p.szClientIp, client.szLocalIp, sizeof p.szClientIp);
        qstrncpy(p.szReason, record.szReason.c_str(), sizeof p.szReason);
        p.strOperationTime =
            QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
        p.nOperationType = record.nOperatingType;
        const int seq = m_playback->OperatorLockRecord(p);
        if (seq >= 1)
            m_pendingLocks[seq] = p;
    }
}

QString QEmapCtrl::LockHead(const QString& deviceName, const QString& channelName)
{
    const QString device =
        deviceName.size() >= 15 ? deviceName.left(15) + QCoreApplication::translate("QEmapCtrl", "...") : deviceName;
    const QString channel =
        channelName.size() >= 12 ? channelName.left(12) + QCoreApplication::translate("QEmapCtrl", "...") : channelName;
    return QStringLiteral("%1:%2\n%3:%4 ")
        .arg(QObject::tr("Device Name"), device, QObject::tr("Channel Name"), channel);
}

QString QEmapCtrl::LockResult(int operation, int result)
{
    switch (operation) {
    case 1:
        return result == 0 ? QCoreApplication::translate("QEmapCtrl", "Success to Lock Record")
                           : QCoreApplication::translate("QEmapCtrl", "Failed to Lock Record");
    case 2:
        return result == 0 ? QCoreApplication::translate("QEmapCtrl", "Success to UnLock Record")
                           : QCoreApplication::translate("QEmapCtrl", "Failed to UnLock Record");
    case 3:
        return result == 0 ? QCoreApplication::translate("QEmapCtrl", "Success to ForceUnLock Record")
                           : QCoreApplication::translate("QEmapCtrl", "Failed to ForceUnLock Record");
    default: return QString();
    }
}

int QEmapCtrl::OnGeneralJsonTransNotify(int nResult, int nSequence, IPlaybackListener* pListener)
{
    if (!pListener || pListener != static_cast<IPlaybackListener*>(m_playbackBridge) || !m_deviceInfo)
        return -1;
    auto it = m_pendingLocks.find(nSequence);
    if (it == m_pendingLocks.end())
        return -1;
    const std::string channelId = it->second.files.empty() ? std::string() : it->second.files.front().strChannelId;
    std::string channelName, deviceName;
    if (m_deviceInfo->GetChnlAndDevName(channelId.c_str(), &channelName, &deviceName) != 0)
        channelName.clear(), deviceName.clear();
    ShowNotice(LockHead(QString::fromStdString(deviceName), QString::fromStdString(channelName)) +
                   LockResult(it->second.nOperationType, nResult),
               nResult == 0);
    m_pendingLocks.erase(it);
    return 0;
}

void QEmapCtrl::ShowNotice(const QString& text, bool success)
{
    if (!m_notice || text.isEmpty())
        return;
    m_lastNotice = text;
    QBX_INFO("QEmapCtrl", "notice: %s", text.toUtf8().constData());
    m_notice->ShowNotify(text, success ? QNotifyDlg::NoticeInformation : QNotifyDlg::NoticeWarning);
    m_notice->show();
}

int QEmapCtrl::UnInitModule()
{
    if (m_map)
        m_map->AddLinster(nullptr);
    if (m_query)
        m_query->CanncelQueryRequest();
    OnCloseAllRecord();
    OnCloseAllVideo();
    m_pendingLocks.clear();
    m_alarmBridgeListening.Reset();
    m_alarmListening.Reset();
    m_playbackListening.Reset();
    delete m_playbackBridge;
    m_playbackBridge = nullptr;
    m_deviceListening.Reset();
    if (m_general)
        m_general->DelCallbackInfo(&QEmapCtrl::PavoCallback, this);
    // The TV-wall task, tree transfer and alarm-analysis references stay.
    m_general = nullptr;
    m_entity = nullptr;
    m_login = nullptr;
    m_deviceInfo = nullptr;
    m_ptz = nullptr;
    m_playback = nullptr;
    m_query = nullptr;
    m_liveStream = nullptr;
    m_render = nullptr;
    m_oprLog = nullptr;
    if (m_tvMatrix)
        m_tvMatrix->UnInit();
    return 0;
}

int QEmapCtrl::OnLoginComplete()
{
    const int result = m_configReceived ? SetEmapUrl(m_serverAddress, m_serverPort) : 0;
    for (auto& p : m_livePopups)
        p.second->ReOpenVideo();
    return result;
}

int QEmapCtrl::ChangeConfigInfo(bool multicast)
{
    m_multicast = multicast;
    m_multicastKnown = true;
    if (!m_tvMatrix)
        return -1;
    return m_tvMatrix->ChangeConfigInfo(multicast);
}

void QEmapCtrl::SetDevToMapCenter(QString channelId)
{
    Send(EmapScript::SetDevToMapCenter(channelId.toStdString()));
}

QMetaObject::Connection QEmapCtrl::ConnectOpenPicture(QObject* receiver, std::function<void(void*, int)> slot,
                                                      Qt::ConnectionType type)
{
    return connect(this, &QEmapCtrl::SgnOpenPicture, receiver, std::move(slot), type);
}

QMetaObject::Connection QEmapCtrl::ConnectCloseAllPicture(QObject* receiver, std::function<void()> slot,
                                                          Qt::ConnectionType type)
{
    return connect(this, &QEmapCtrl::SgnCloseAllPicture, receiver, std::move(slot), type);
}

QMetaObject::Connection QEmapCtrl::ConnectEmapVisible(QObject* receiver, std::function<void(bool)> slot,
                                                      Qt::ConnectionType type)
{
    return connect(this, &QEmapCtrl::sgnEmapVisible, receiver, std::move(slot), type);
}

} // namespace Wyn
