#include "HubFakes.h"

#include "components/Download/IDownloadComponent.h"

#include <cstring>

namespace fakes {

namespace {
std::mutex g_lock;
QStringList g_journal;
FakeLogin* g_lastLogin = nullptr;
FakeDeviceInfo* g_lastDevice = nullptr;
FakeTask* g_lastTask = nullptr;

// Components whose only business with the hub is attach and detach.
class FakePlain : public Wyn::IHubComponent {
public:
    explicit FakePlain(int kind) : m_kind(kind) {}
    ~FakePlain() override { Record(QStringLiteral("delete:") + QLatin1String(Wyn::HubComponentName(m_kind))); }
    int Attach(const Wyn::HubComponents&) override
    {
        Record(QStringLiteral("attach:") + QLatin1String(Wyn::HubComponentName(m_kind)));
        return 0;
    }
    void Detach() override { Record(QStringLiteral("detach:") + QLatin1String(Wyn::HubComponentName(m_kind))); }

private:
    int m_kind;
};

template <class Interface, int Kind>
class Switching : public Interface {
public:
    ~Switching() override { Record(QStringLiteral("delete:") + QLatin1String(Wyn::HubComponentName(Kind))); }
    int Attach(const Wyn::HubComponents&) override
    {
        Record(QStringLiteral("attach:") + QLatin1String(Wyn::HubComponentName(Kind)));
        return 0;
    }
    void Detach() override { Record(QStringLiteral("detach:") + QLatin1String(Wyn::HubComponentName(Kind))); }
};

class FakeAlarm : public Switching<Wyn::IAlarmAnalyseComponent, Wyn::HUB_ALARM_ANALYSE> {
public:
    int SetAnalyseEnable(bool on) override
    {
        Record(QStringLiteral("alarm.SetAnalyseEnable(%1)").arg(on ? 1 : 0));
        return 0;
    }
    int Init(Pavo::IPavoEntity*, Wyn::IDeviceInfoComponent*) override { return 0; }
    int UnInit() override { return 0; }
    int SetInitCallback(Wyn::IInitCallback*) override { return 0; }
    int AddListen(Wyn::IAlarmListener*) override { return 0; }
    int DeleteListen(Wyn::IAlarmListener*) override { return 0; }
    int InitAlarmScheme() override { return 0; }
    int GetTimeTemplateList(Wyn::TimeTemplateMap&) override { return -1; }
    int GetAlarmSchemeList(Wyn::SchemeInfoMap&) override { return -1; }
    int GetAlarmSchemeById(int32_t, AlarmSchemeData*) override { return -1; }
    int GetAlarmConfigBySchemeName(const char*, AlarmConfig*) override { return -1; }
    int SaveAlarmScheme(const char*, int32_t, int32_t, const char*, uint64_t, AlarmSchemeData*) override { return -1; }
    int DelAlarmScheme(int32_t) override { return -1; }
    int GetLinkVideoIds(const char*, int32_t, int64_t, std::list<std::string>&) override { return 0; }
    int QueryIvsbAlarmPic(int32_t, const char*, const char*, const char*) override { return -1; }
    int QueryAlarm(const Pavo::AlarmQueryCond*, int32_t, int32_t, const char*) override { return -1; }
    int ConfirmAlarm(const Pavo::ConfirmAlarmParam*) override { return -1; }
    int UnInitComponent() override { return 0; }
};
class FakeIvsDraw : public Switching<Wyn::IHubComponent, Wyn::HUB_IVS_DRAW>, public Wyn::IIvsDrawComponent {
public:
    int SetPeopleCountLabels(const char* in, const char* out) override
    {
        Record(QStringLiteral("ivs.SetPeopleCountLabels(%1,%2)").arg(QLatin1String(in), QLatin1String(out)));
        return 0;
    }
    Wyn::fRenderIvsCallback GetIvsDataCallback() override { return nullptr; }
    Wyn::fRenderDrawCallback GetDrawCallback() override { return nullptr; }
    Wyn::IvsPortContext* GetPortContext(int) override { return nullptr; }
    int AddPort(int, QWidget*, Wyn::PlayerAX*, int) override { return -1; }
    int RemovePort(int) override { return -1; }
    int InputRuleConfig(int, const char*, int) override { return -1; }
    int InputAlarmRule(int, int, const void*, int) override { return -1; }
    int SetIvsShowFlag(int, int, int) override { return -1; }
    int GetPeopleCount(int, int*, int*) override { return -1; }
    int GetObjectAtPoint(int, int, int) override { return -1; }
    int SetPortText(int, const wchar_t*) override { return -1; }
};
class FakeDownload : public Switching<Wyn::IHubComponent, Wyn::HUB_DOWNLOAD>, public Wyn::IDownloadComponent {
public:
    int SetRecMaxSize(int size) override
    {
        Record(QStringLiteral("download.SetRecMaxSize(%1)").arg(size));
        return 0;
    }
    int InitDownload(Wyn::IPlaybackComponent*) override { return -1; }
    void StopComponent() override {}
    int DownloadDeviceStreamByTime(const char*, int64_t, int64_t, const char*, uint64_t, int, Wyn::IDownloadListener*,
                                   int, int, const char*, const char*, int) override
    {
        return -1;
    }
    int DownloadCenterStreamByTime(const char*, int64_t, int64_t, const char*, uint64_t, int, Wyn::IDownloadListener*,
                                   int, int, const char*, const char*, int) override
    {
        return -1;
    }
    int DownloadDeviceStreamByFile(const char*, const Pavo::PlaybackQueryParam&, const char*, uint32_t, uint32_t, int,
                                   Wyn::IDownloadListener*, int, const char*, const char*, int) override
    {
        return -1;
    }
    int DownloadCenterStreamByFile(const char*, const Pavo::PlaybackQueryParam&, const char*, uint32_t, uint32_t, int,
                                   Wyn::IDownloadListener*, int, const char*, const char*, int) override
    {
        return -1;
    }
    int StopDownload(int, int) override { return -1; }
    int PauseDownload(int) override { return -1; }
    int ContinueDownload(int) override { return -1; }
    int StopAllDownloads() override { return 0; }
    int AddListen(Wyn::IDownloadListener*, int) override { return -1; }
    int DeleteListen(Wyn::IDownloadListener*) override { return -1; }
    Wyn::DownloadTaskTable& GetTaskTable() override { return m_tasks; }
    Wyn::DownloadTaskTable& GetFinishedTable() override { return m_tasks; }
    qbx::DMutex& GetTaskLock() override { return m_lock; }
    int GetSeriesId(int) override { return -1; }

private:
    Wyn::DownloadTaskTable m_tasks;
    qbx::DMutex m_lock;
};
class FakePlate : public Switching<Wyn::IANPRMonitorComponent, Wyn::HUB_PLATE> {
public:
    int SetFlushState(int state) override
    {
        Record(QStringLiteral("plate.SetFlushState(%1)").arg(state));
        return 0;
    }
    int Init(Pavo::IPavoEntity*) override { return 0; }
    int GetANPRMonitor(const char*, const char*) override { return -1; }
    int CloseANPRMonitor(int) override { return -1; }
    int UnInit() override { return 0; }
    int Close() override { return 0; }
    int AddListener(Wyn::IANPRMonitorListener*, int) override { return 0; }
    int DelListener(Wyn::IANPRMonitorListener*, int) override { return 0; }
    int GetEmapIpAddress(char*, int*) override { return 0; }
    int AddBayNoticeListener(Wyn::IBayNoticeListener*) override { return 0; }
    int DelBayNoticeListener(Wyn::IBayNoticeListener*) override { return 0; }
};
class FakeTransfer : public Switching<Wyn::ITreeMsgTransfer, Wyn::HUB_TREE_TRANSFER> {
public:
    int SetShowDepWithoutDev(bool show) override
    {
        Record(QStringLiteral("transfer.SetShowDepWithoutDev(%1)").arg(show));
        return 0;
    }
};

template <int Kind>
Wyn::IHubComponent* newPlain()
{
    return new FakePlain(Kind);
}

Wyn::IHubComponent* newLogin()
{
    return g_lastLogin = new FakeLogin();
}
Wyn::IHubComponent* newDevice()
{
    return g_lastDevice = new FakeDeviceInfo();
}
Wyn::IHubComponent* newTask()
{
    return g_lastTask = new FakeTask();
}
Wyn::IHubComponent* newAlarm()
{
    return new FakeAlarm();
}
Wyn::IHubComponent* newIvs()
{
    return new FakeIvsDraw();
}
Wyn::IHubComponent* newDownload()
{
    return new FakeDownload();
}
Wyn::IHubComponent* newPlate()
{
    return new FakePlate();
}
Wyn::IHubComponent* newTransfer()
{
    return new FakeTransfer();
}

template <int Kind>
QObject* newModule(QWidget* parent, const Wyn::HubComponents&, const Wyn::ModuleArgs& args)
{
    return new FakeModule(Kind, parent, args);
}

template <int... Kinds>
void registerModules(std::integer_sequence<int, Kinds...>)
{
    (Wyn::RegisterHubModule(Kinds, &newModule<Kinds>), ...);
}

QString text(const char* s)
{
    return QString::fromUtf8(s ? s : "");
}

} // namespace

std::vector<QPair<int, QByteArray>> g_loginScript;
DeviceData g_devices;
QMap<int, int> g_intSettings;
QMap<int, QString> g_strSettings;
bool g_favouritesChanged = false;

void Record(const QString& entry)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_journal << entry;
}

QStringList Journal()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_journal;
}

void ClearJournal()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_journal.clear();
}

QStringList JournalOf(const QString& prefix)
{
    QStringList out;
    for (const QString& e : Journal()) {
        if (e.startsWith(prefix))
            out << e;
    }
    return out;
}

FakeLogin* LastLogin()
{
    return g_lastLogin;
}
FakeDeviceInfo* LastDeviceInfo()
{
    return g_lastDevice;
}
FakeTask* LastTask()
{
    return g_lastTask;
}

FakeLogin::~FakeLogin()
{
    Join();
    Record(QStringLiteral("delete:login"));
    if (g_lastLogin == this)
        g_lastLogin = nullptr;
}

int FakeLogin::Attach(const Wyn::HubComponents& hub)
{
    Record(QStringLiteral("attach:login"));
    return hub.entity ? 0 : 1;
}

void FakeLogin::Detach()
{
    Join();
    Record(QStringLiteral("detach:login"));
}

int FakeLogin::SetIDeviceInfoComponent(Wyn::IDeviceInfoComponent* c)
{
    Record(QStringLiteral("login.SetIDeviceInfoComponent(%1)").arg(c != nullptr));
    return 0;
}
int FakeLogin::SetAlarmAnalyse(Wyn::IAlarmAnalyseComponent* c)
{
    Record(QStringLiteral("login.SetAlarmAnalyse(%1)").arg(c != nullptr));
    return 0;
}
int FakeLogin::SetITreeDataMgrComponent(Wyn::IHubComponent* c)
{
    Record(QStringLiteral("login.SetITreeDataMgrComponent(%1)").arg(c != nullptr));
    return 0;
}
int FakeLogin::SetIPtzComponent(Wyn::IHubComponent* c)
{
    Record(QStringLiteral("login.SetIPtzComponent(%1)").arg(c != nullptr));
    return 0;
}
int FakeLogin::SetListener(Wyn::IClientInitListener* l)
{
    m_listener = l;
    return 0;
}
int FakeLogin::SetLoginOnly(bool on)
{
    Record(QStringLiteral("login.SetLoginOnly(%1)").arg(on ? 1 : 0));
    return 0;
}

int FakeLogin::Login(const char* address, int port, const char*, const char*)
{
    Record(QStringLiteral("login.Login(%1,%2)").arg(text(address)).arg(port));
    const auto script = g_loginScript;
    Join();
    m_thread = std::thread([this, script] {
        for (const auto& step : script) {
            // The engine's text lives only during the call.
            QByteArray copy = step.second;
            m_listener->OnInitStatus(nullptr, step.first, copy.data(), 0);
            copy.fill('#');
        }
    });
    return 0;
}

int FakeLogin::GetClientInfo(Wyn::ClientInfo* out)
{
    out->userKind = userKind;
    return 0;
}

void FakeLogin::Report(int status, const QByteArray& text)
{
    Join();
    m_thread = std::thread([this, status, text] {
        QByteArray copy = text;
        m_listener->OnInitStatus(nullptr, status, copy.data(), 0);
    });
    Join();
}

void FakeLogin::CmsLost()
{
    Join();
    m_thread = std::thread([this] { m_listener->OnCmsDisconnect(); });
    Join();
}

void FakeLogin::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

FakeDeviceInfo::~FakeDeviceInfo()
{
    Record(QStringLiteral("delete:device information"));
    if (g_lastDevice == this)
        g_lastDevice = nullptr;
}

int FakeDeviceInfo::Attach(const Wyn::HubComponents&)
{
    Record(QStringLiteral("attach:device information"));
    return 0;
}
void FakeDeviceInfo::Detach()
{
    Record(QStringLiteral("detach:device information"));
}

int FakeDeviceInfo::AddListen(Wyn::IDeviceInfoListener* l)
{
    if (!l)
        return -7001;
    listener = l;
    Record(QStringLiteral("device.AddListen"));
    return 0;
}

int FakeDeviceInfo::DeleteListen(Wyn::IDeviceInfoListener* l)
{
    if (listener == l)
        listener = nullptr;
    Record(QStringLiteral("device.DeleteListen"));
    return 0;
}

int FakeDeviceInfo::GetDeviceInfo(const char* devId, Wyn::DeviceInfo* out)
{
    const QString id = text(devId);
    if (!g_devices.deviceNames.contains(id))
        return 1;
    out->strName = g_devices.deviceNames[id].toStdString();
    out->nType = g_devices.deviceTypes.value(id);
    return 0;
}

int FakeDeviceInfo::GetDeviceStatus(const char* devId, int* state)
{
    const QString id = text(devId);
    if (!g_devices.deviceState.contains(id))
        return 1;
    *state = g_devices.deviceState[id];
    return 0;
}

int FakeDeviceInfo::GetDevIdOfChnl(const std::string& channelId, std::string* devId)
{
    const QString id = QString::fromStdString(channelId);
    if (!g_devices.channelDevice.contains(id))
        return 1;
    *devId = g_devices.channelDevice[id].toStdString();
    return 0;
}

int FakeDeviceInfo::GetChnlInfo(const char* channelId, Wyn::ChannelInfo* out, int)
{
    const QString id = text(channelId);
    if (!g_devices.channelNames.contains(id))
        return 1;
    out->strName = g_devices.channelNames[id].toStdString();
    return 0;
}

int FakeDeviceInfo::GetBayChnlInfo(const char* channelId, Wyn::BayChannelInfo* out)
{
    const QString id = text(channelId);
    if (!g_devices.bays.contains(id))
        return 1;
    *out = g_devices.bays[id];
    return 0;
}

FakeTask::~FakeTask()
{
    Record(QStringLiteral("delete:tasks"));
    if (g_lastTask == this)
        g_lastTask = nullptr;
}

int FakeTask::Attach(const Wyn::HubComponents&)
{
    Record(QStringLiteral("attach:tasks"));
    return 0;
}
void FakeTask::Detach()
{
    Record(QStringLiteral("detach:tasks"));
}
int FakeTask::SetMaxWndNum(int count)
{
    Record(QStringLiteral("task.SetMaxWndNum(%1)").arg(count));
    return 0;
}
int FakeTask::SetListener(Wyn::ITaskListener* l)
{
    listener = l;
    return 0;
}
int FakeTask::Init(Wyn::IClientInitComponent* login, Wyn::IPtzComponent* ptz, Pavo::IPavoEntity* entity)
{
    Record(QStringLiteral("task.Init(%1,%2,%3)").arg(login != nullptr).arg(ptz != nullptr).arg(entity != nullptr));
    return 0;
}
int FakeTask::SaveTaskToServer()
{
    Record(QStringLiteral("task.SaveTaskToServer"));
    return 0;
}

FakeModule::FakeModule(int kind, QWidget* parent, const Wyn::ModuleArgs& a)
    : QWidget(parent), name(QLatin1String(Wyn::HubModuleName(kind))), args(a)
{
    Record(QStringLiteral("create:") + name);
}

FakeModule::~FakeModule()
{
    Record(QStringLiteral("destroy:") + name);
}

int FakeModule::UnInitModule()
{
    Record(name + QStringLiteral(".UnInitModule"));
    return 0;
}
int FakeModule::OnCmsDisconnected()
{
    Record(name + QStringLiteral(".OnCmsDisconnected"));
    return 0;
}
int FakeModule::OnLoginComplete()
{
    Record(name + QStringLiteral(".OnLoginComplete"));
    return 0;
}
int FakeModule::OnGrantChange()
{
    Record(name + QStringLiteral(".OnGrantChange"));
    return 0;
}
int FakeModule::OnDeviceChange(const char* devId, int type)
{
    Record(name + QStringLiteral(".OnDeviceChange(%1,%2)").arg(text(devId)).arg(type));
    return 0;
}
int FakeModule::OnDevStatusChange(const char* id, int nodeType, int status)
{
    Record(name + QStringLiteral(".OnDevStatusChange(%1,%2,%3)").arg(text(id)).arg(nodeType).arg(status));
    return 0;
}
int FakeModule::OnGroupChange(int type, QString depCode)
{
    Record(name + QStringLiteral(".OnGroupChange(%1,%2)").arg(type).arg(depCode));
    return 0;
}

int FakeModule::SetSplitNum(int n)
{
    Record(name + QStringLiteral(".SetSplitNum(%1)").arg(n));
    return 0;
}
int FakeModule::SetAutoAdapt(bool on)
{
    Record(name + QStringLiteral(".SetAutoAdapt(%1)").arg(on));
    return 0;
}
int FakeModule::SetStreamType(int t)
{
    Record(name + QStringLiteral(".SetStreamType(%1)").arg(t));
    return 0;
}
int FakeModule::SetPlayMode(int m)
{
    Record(name + QStringLiteral(".SetPlayMode(%1)").arg(m));
    return 0;
}
int FakeModule::SetConnectType(int t)
{
    Record(name + QStringLiteral(".SetConnectType(%1)").arg(t));
    return 0;
}
int FakeModule::SetDelayTime(int t)
{
    Record(name + QStringLiteral(".SetDelayTime(%1)").arg(t));
    return 0;
}
int FakeModule::SetPtzBtnShow(bool on)
{
    Record(name + QStringLiteral(".SetPtzBtnShow(%1)").arg(on));
    return 0;
}
int FakeModule::SetShowFps(bool on)
{
    Record(name + QStringLiteral(".SetShowFps(%1)").arg(on));
    return 0;
}
int FakeModule::SetShowErrorInfo(bool on)
{
    Record(name + QStringLiteral(".SetShowErrorInfo(%1)").arg(on));
    return 0;
}
int FakeModule::SetRecordMaxTime(int t)
{
    Record(name + QStringLiteral(".SetRecordMaxTime(%1)").arg(t));
    return 0;
}
int FakeModule::SetRecordPath(QString p)
{
    Record(name + QStringLiteral(".SetRecordPath(%1)").arg(p));
    return 0;
}
int FakeModule::SetMultiCast(bool on)
{
    Record(name + QStringLiteral(".SetMultiCast(%1)").arg(on));
    return 0;
}

void FakeModule::CloseVideo()
{
    Record(name + QStringLiteral(".CloseVideo"));
}
bool FakeModule::IsFavouriteChanged()
{
    return g_favouritesChanged;
}
void FakeModule::SaveFavourite()
{
    Record(name + QStringLiteral(".SaveFavourite"));
}
void FakeModule::ShowDeleteDevice(QString n)
{
    Record(name + QStringLiteral(".ShowDeleteDevice(%1)").arg(n));
}
void FakeModule::SetInstantPlayback(bool on)
{
    Record(name + QStringLiteral(".SetInstantPlayback(%1)").arg(on));
}
void FakeModule::SetPlaybackTime(int s)
{
    Record(name + QStringLiteral(".SetPlaybackTime(%1)").arg(s));
}
void FakeModule::SetDblClickMainStream(bool on)
{
    Record(name + QStringLiteral(".SetDblClickMainStream(%1)").arg(on));
}
void FakeModule::SetShowLastFrame(bool on)
{
    Record(name + QStringLiteral(".SetShowLastFrame(%1)").arg(on));
}
void FakeModule::OnSplitOrSelWnd(int v, bool split)
{
    Record(name + QStringLiteral(".OnSplitOrSelWnd(%1,%2)").arg(v).arg(split));
}
void FakeModule::OnNKBPtzOpr(int c, int p1, int p2)
{
    Record(name + QStringLiteral(".OnNKBPtzOpr(%1,%2,%3)").arg(c).arg(p1).arg(p2));
}
void FakeModule::OnOpenShareVideoByChannelID(QStringList c, QWidget*)
{
    Record(name + QStringLiteral(".OnOpenShareVideoByChannelID(%1)").arg(c.join(QLatin1Char(','))));
}

void FakeModule::SetSplitFromConfig(int n)
{
    Record(name + QStringLiteral(".SetSplitFromConfig(%1)").arg(n));
}
void FakeModule::SetPreviewEnabled(bool on)
{
    Record(name + QStringLiteral(".SetPreviewEnabled(%1)").arg(on));
}
void FakeModule::SetRecordDir(QString p)
{
    Record(name + QStringLiteral(".SetRecordDir(%1)").arg(p));
}
void FakeModule::Release()
{
    Record(name + QStringLiteral(".Release"));
}
int FakeModule::PlayRecord(const Wyn::LocalRecInfo*)
{
    Record(name + QStringLiteral(".PlayRecord"));
    return 0;
}
void FakeModule::OnPlayBtnClicked()
{
    Record(name + QStringLiteral(".OnPlayBtnClicked"));
}
void FakeModule::StopAllPlay()
{
    Record(name + QStringLiteral(".StopAllPlay"));
}

void FakeModule::SetWindowCount(int n)
{
    Record(name + QStringLiteral(".SetWindowCount(%1)").arg(n));
}
void FakeModule::SetPicFolder(QString p)
{
    Record(name + QStringLiteral(".SetPicFolder(%1)").arg(p));
}
int FakeModule::SetMapWidget(QWidget* map)
{
    Record(name + QStringLiteral(".SetMapWidget(%1)").arg(map != nullptr));
    return 0;
}
void FakeModule::RefreshPicStatus()
{
    Record(name + QStringLiteral(".RefreshPicStatus"));
}
bool FakeModule::IsRefreshPaused()
{
    return false;
}
void FakeModule::SetHidden(int h)
{
    Record(name + QStringLiteral(".SetHidden(%1)").arg(h));
}
void FakeModule::OnOpenOpenAnprMonitor(QStringList i)
{
    Record(name + QStringLiteral(".OnOpenOpenAnprMonitor(%1)").arg(i.join(QLatin1Char(','))));
}
void FakeModule::SetCamera(QString c)
{
    Record(name + QStringLiteral(".SetCamera(%1)").arg(c));
}
void FakeModule::RefreshStatus()
{
    Record(name + QStringLiteral(".RefreshStatus"));
}
void FakeModule::RemoveCallback()
{
    Record(name + QStringLiteral(".RemoveCallback"));
}

void FakeModule::SetDevToMapCenter(QString c)
{
    Record(name + QStringLiteral(".SetDevToMapCenter(%1)").arg(c));
}
void FakeModule::onNotifyCarDetailInfo(QString plate, int kind, QString camera, int direction, QString time,
                                       QString picture)
{
    Record(name + QStringLiteral(".onNotifyCarDetailInfo(%1,%2,%3,%4,%5,%6)")
                      .arg(plate)
                      .arg(kind)
                      .arg(camera)
                      .arg(direction)
                      .arg(time, picture));
}
void FakeModule::OpenChannel(QString c)
{
    Record(name + QStringLiteral(".OpenChannel(%1)").arg(c));
}
void FakeModule::CloseAllCells()
{
    Record(name + QStringLiteral(".CloseAllCells"));
}
void FakeModule::ReleaseComponents()
{
    Record(name + QStringLiteral(".ReleaseComponents"));
}
void FakeModule::StopPlayback()
{
    Record(name + QStringLiteral(".StopPlayback"));
}
void FakeModule::OnDevStatus(QString id, int t)
{
    Record(name + QStringLiteral(".OnDevStatus(%1,%2)").arg(id).arg(t));
}
void FakeModule::OnDeviceChange(QString id, int t)
{
    Record(name + QStringLiteral(".OnDeviceChange(%1,%2)").arg(id).arg(t));
}
void FakeModule::RefreshRights()
{
    Record(name + QStringLiteral(".RefreshRights"));
}

int FakeModule::BoundChnlToWnd(QString c)
{
    Record(name + QStringLiteral(".BoundChnlToWnd(%1)").arg(c));
    return 0;
}
int FakeModule::ChangeConfigInfo(bool m)
{
    Record(name + QStringLiteral(".ChangeConfigInfo(%1)").arg(m));
    return 0;
}
int FakeModule::SetAutoAdjustTalk(bool on)
{
    Record(name + QStringLiteral(".SetAutoAdjustTalk(%1)").arg(on));
    return 0;
}
void FakeModule::SetThumbFolder(QString p)
{
    Record(name + QStringLiteral(".SetThumbFolder(%1)").arg(p));
}

int FakeModule::LoadConfig(QString)
{
    Record(name + QStringLiteral(".LoadConfig"));
    return 0;
}
int FakeModule::GetIntConfigInfo(int key)
{
    return g_intSettings.value(key, 0);
}
QString FakeModule::GetStrConfigInfo(int key)
{
    return g_strSettings.value(key);
}
void FakeModule::HideOptionalParts()
{
    Record(name + QStringLiteral(".HideOptionalParts"));
}
int FakeModule::SetAboutInfo(QString v, QString d)
{
    Record(name + QStringLiteral(".SetAboutInfo(%1,%2)").arg(v, d));
    return 0;
}

void FakeModule::SetShowSnapDialog(bool on)
{
    Record(name + QStringLiteral(".SetShowSnapDialog(%1)").arg(on));
}
void FakeModule::SetMultiCaptureParam(int a, int b)
{
    Record(name + QStringLiteral(".SetMultiCaptureParam(%1,%2)").arg(a).arg(b));
}
void FakeModule::SetPicPath(QString p)
{
    Record(name + QStringLiteral(".SetPicPath(%1)").arg(p));
}
void FakeModule::SetPicFormat(int f)
{
    Record(name + QStringLiteral(".SetPicFormat(%1)").arg(f));
}
int FakeModule::SetFtpPath(QString t)
{
    Record(name + QStringLiteral(".SetFtpPath(%1)").arg(t));
    return 0;
}
int FakeModule::SetFtpUser(QString t)
{
    Record(name + QStringLiteral(".SetFtpUser(%1)").arg(t));
    return 0;
}
int FakeModule::SetFtpPassword(QString t)
{
    Record(name + QStringLiteral(".SetFtpPassword(%1)").arg(t));
    return 0;
}
void FakeModule::SetLiveView(QWidget* live)
{
    Record(name + QStringLiteral(".SetLiveView(%1)").arg(live != nullptr));
}
void FakeModule::OnOpenUserNotifyDlg(QWidget*, Pavo::ShareVideoInfo*, int n)
{
    Record(name + QStringLiteral(".OnOpenUserNotifyDlg(%1)").arg(n));
}
void FakeModule::OnShowAlarmSendDlg(QWidget*)
{
    Record(name + QStringLiteral(".OnShowAlarmSendDlg"));
}
void FakeModule::OnOpenANPRUserNotifyDlg(QStringList i)
{
    Record(name + QStringLiteral(".OnOpenANPRUserNotifyDlg(%1)").arg(i.join(QLatin1Char(','))));
}
void FakeModule::ShowNotify(QString t)
{
    Record(name + QStringLiteral(".ShowNotify(%1)").arg(t));
}
void FakeModule::SetEnable(bool on)
{
    Record(name + QStringLiteral(".SetEnable(%1)").arg(on));
}
void FakeModule::SetComPort(int port)
{
    Record(name + QStringLiteral(".SetComPort(%1)").arg(port));
}

void FakeModule::SetAlarmShowNum(int count)
{
    Record(name + QStringLiteral(".SetAlarmShowNum(%1)").arg(count));
}

int FakeModule::SetMultiCast(int multicast)
{
    Record(name + QStringLiteral(".SetMultiCast(%1)").arg(multicast));
    return -1;
}

void FakeModule::SetNetFlag(int flag)
{
    Record(name + QStringLiteral(".SetNetFlag(%1)").arg(flag));
}

void FakeModule::Init(Wyn::IDeviceInfoComponent*, Wyn::IAlarmAnalyseComponent*, Wyn::IClientInitComponent*,
                      Wyn::IPtzComponent*, Wyn::CTreeMsgTransfer*)
{
    Record(name + QStringLiteral(".Init"));
}

int FakeModule::SetInstantPlaybackEnable(bool on)
{
    Record(name + QStringLiteral(".SetInstantPlaybackEnable(%1)").arg(on ? 1 : 0));
    return 0;
}

void FakeModule::OnDealALarmSound()
{
    Record(name + QStringLiteral(".OnDealALarmSound"));
}

// Each interface's signal connects as a module does it.
QMetaObject::Connection FakeModule::ConnectSendAlarmCount(QObject* r, std::function<void(int)> f, Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnSendAlarmCount, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectShowAlarmMgr(QObject* r, std::function<void()> f, Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnShowAlarmMgr, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectSoundOpen(QObject* r, std::function<void()> f, Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnSoundOpen, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectRealSwitchShowCtrl(QObject* r, std::function<void(int, QWidget*)> f,
                                                              Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnRealSwitchShowCtrl, r, std::move(f), t);
}
QMetaObject::Connection
FakeModule::ConnectOpenUserNotifyDlg(QObject* r, std::function<void(QWidget*, Pavo::ShareVideoInfo*, int)> f,
                                     Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnOpenUserNotifyDlg, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectShowAlarmSendDlg(QObject* r, std::function<void(QWidget*)> f,
                                                            Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnShowAlarmSendDlg, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectLockVideoNotify(QObject* r, std::function<void(QString)> f,
                                                           Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnLockVideoNotify, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectLockVideoFailed(QObject* r, std::function<void(QString)> f,
                                                           Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnLockVideoFailed, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectSendANPRUserNotify(QObject* r, std::function<void(QStringList)> f,
                                                              Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnSendANPRUserNotify, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectANPRSwitchShowCtrl(QObject* r, std::function<void(int, QWidget*)> f,
                                                              Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnANPRSwitchShowCtrl, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectWndClose(QObject* r, std::function<void()> f, Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnWndClose, r, std::move(f), t);
}
QMetaObject::Connection
FakeModule::ConnectNotifyCarDetailInfo(QObject* r, std::function<void(QString, int, QString, int, QString, QString)> f,
                                       Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnNotifyCarDetailInfo, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectOpenPicture(QObject* r, std::function<void(void*, int)> f,
                                                       Qt::ConnectionType t)
{
    return connect(this, &FakeModule::SgnOpenPicture, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectCloseAllPicture(QObject* r, std::function<void()> f, Qt::ConnectionType t)
{
    return connect(this, &FakeModule::SgnCloseAllPicture, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectEmapVisible(QObject* r, std::function<void(bool)> f, Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnEmapVisible, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectCloseRealPlay(QObject* r, std::function<void(int)> f, Qt::ConnectionType t)
{
    return connect(this, &FakeModule::SgnCloseRealPlay, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectClosePlayback(QObject* r, std::function<void(int)> f, Qt::ConnectionType t)
{
    return connect(this, &FakeModule::SgnClosePlayback, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectSetInitInfo(QObject* r, std::function<void(int)> f, Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnSetInitInfo, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectConfigChange(QObject* r, std::function<void(int)> f, Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnConfigChange, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectUploadPicInfo(QObject* r, std::function<void(QString)> f,
                                                         Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnUploadPicInfo, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectOpenShareVideo(QObject* r, std::function<void(QStringList, QWidget*)> f,
                                                          Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sngOpenShareVideo, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectOpenANPRPicVideo(QObject* r, std::function<void(QStringList)> f,
                                                            Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sngOpenANPRPicVideo, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectMsgSplitOrSelWnd(QObject* r, std::function<void(int, bool)> f,
                                                            Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnMsgSplitOrSelWnd, r, std::move(f), t);
}
QMetaObject::Connection FakeModule::ConnectMsgPtzOpr(QObject* r, std::function<void(int, int, int)> f,
                                                     Qt::ConnectionType t)
{
    return connect(this, &FakeModule::sgnMsgPtzOpr, r, std::move(f), t);
}

void FakeModule::StartPlayback(QVariantList requests)
{
    QStringList parts;
    for (const QVariant& r : requests) {
        const QVariantMap m = r.toMap();
        parts << QStringLiteral("%1[%2..%3]src%4@%5,%6")
                     .arg(m.value(QStringLiteral("channel")).toString())
                     .arg(m.value(QStringLiteral("begin")).toUInt())
                     .arg(m.value(QStringLiteral("end")).toUInt())
                     .arg(m.value(QStringLiteral("source")).toInt())
                     .arg(m.value(QStringLiteral("x")).toInt())
                     .arg(m.value(QStringLiteral("y")).toInt());
    }
    Record(name + QStringLiteral(".StartPlayback(") + parts.join(QLatin1Char(';')) + QLatin1Char(')'));
}

void RegisterAll()
{
    using namespace Wyn;
    RegisterHubComponent(HUB_LOGIN, &newLogin);
    RegisterHubComponent(HUB_DEVICE_INFO, &newDevice);
    RegisterHubComponent(HUB_TASK, &newTask);
    RegisterHubComponent(HUB_ALARM_ANALYSE, &newAlarm);
    RegisterHubComponent(HUB_IVS_DRAW, &newIvs);
    RegisterHubComponent(HUB_DOWNLOAD, &newDownload);
    RegisterHubComponent(HUB_PLATE, &newPlate);
    RegisterHubComponent(HUB_TREE_TRANSFER, &newTransfer);
    RegisterHubComponent(HUB_RENDER, &newPlain<HUB_RENDER>);
    RegisterHubComponent(HUB_LIVE_STREAM, &newPlain<HUB_LIVE_STREAM>);
    RegisterHubComponent(HUB_TREE_DATA, &newPlain<HUB_TREE_DATA>);
    RegisterHubComponent(HUB_PIC_TRANSFER, &newPlain<HUB_PIC_TRANSFER>);
    RegisterHubComponent(HUB_RECORD_QUERY, &newPlain<HUB_RECORD_QUERY>);
    RegisterHubComponent(HUB_PTZ, &newPlain<HUB_PTZ>);
    RegisterHubComponent(HUB_PLAYBACK, &newPlain<HUB_PLAYBACK>);
    RegisterHubComponent(HUB_PIC_ACCESS, &newPlain<HUB_PIC_ACCESS>);
    RegisterHubComponent(HUB_LOCAL_RECORD, &newPlain<HUB_LOCAL_RECORD>);
    RegisterHubComponent(HUB_TALK, &newPlain<HUB_TALK>);
    RegisterHubComponent(HUB_OPR_LOG, &newPlain<HUB_OPR_LOG>);
    RegisterHubComponent(HUB_TVWALL_TASK, &newPlain<HUB_TVWALL_TASK>);
    registerModules(std::make_integer_sequence<int, MOD_KIND_COUNT>());
}

} // namespace fakes
