#pragma once
// Recording stand-ins for the client components and module widgets that the
// hub creates through its registration points.
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <mutex>
#include <thread>
#include <vector>

#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/ANPRMonitor/IANPRMonitorComponent.h"
#include "hub/IComponentSwitches.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/IModuleComponent.h"
#include "ui/RealMonitor/IRealMonitorCtrl.h"
#include "components/Task/ITaskComponent.h"
#include "hub/ModuleRegistry.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/AlarmLink/IAlarmLinkCtrl.h"
#include "ui/AlarmManage/IAlarmManageCtrl.h"
#include "ui/AlarmScheme/IAlarmSchemeCtrl.h"
#include "ui/common/INotice.h"
#include "ui/emap/IEmapCtrl.h"
#include "ui/emap/IPlaybackPopup.h"
#include "ui/emap/IRealPlayPopup.h"
#include "ui/RealMonitor/IAlarmSendCtrl.h"
#include "ui/RealMonitor/ILiveView.h"
#include "ui/RealMonitor/INkbCommunicate.h"
#include "ui/localconfig/ILocalConfig.h"
#include "ui/localres/ILocalResCtrl.h"
#include "ui/VideoWnd/ISnapPic.h"
#include "ui/plate/IEntrancePopup.h"
#include "ui/plate/IMiniPlatePopup.h"
#include "ui/plate/IPlateMonitor.h"
#include "ui/playback/ILocalPlayback.h"
#include "ui/playback/ITimePlayback.h"
#include "ui/talk/ITalkCtrl.h"
#include "ui/task/ITaskCtrlManager.h"
#include "ui/tvwall/ITvWallCtrl.h"
#include "tests/fakes/DeviceInfoFake.h"

namespace fakes {

// Everything the fakes are asked to do, in order.
void Record(const QString& entry);
QStringList Journal();
void ClearJournal();
// Entries that start with prefix, in order.
QStringList JournalOf(const QString& prefix);

// What the fake login engine reports after Login, from its own thread.
extern std::vector<QPair<int, QByteArray>> g_loginScript;
// The fake device-information component's data.
struct DeviceData {
    QMap<QString, QString> channelNames;  // channel id -> name
    QMap<QString, QString> channelDevice; // channel id -> device id
    QMap<QString, int> deviceState;       // device id -> state
    QMap<QString, QString> deviceNames;   // device id -> name
    QMap<QString, int> deviceTypes;       // device id -> type
    QMap<QString, Wyn::BayChannelInfo> bays;
};
extern DeviceData g_devices;
// Values the fake settings module answers.
extern QMap<int, int> g_intSettings;
extern QMap<int, QString> g_strSettings;
// What the fake live view answers when asked whether its favourites changed.
extern bool g_favouritesChanged;

class FakeLogin;
class FakeDeviceInfo;
class FakeTask;
FakeLogin* LastLogin();
FakeDeviceInfo* LastDeviceInfo();
FakeTask* LastTask();

class FakeLogin : public Wyn::IClientInitComponent {
public:
    ~FakeLogin() override;
    int Attach(const Wyn::HubComponents& hub) override;
    void Detach() override;
    int SetIDeviceInfoComponent(Wyn::IDeviceInfoComponent*) override;
    int SetAlarmAnalyse(Wyn::IAlarmAnalyseComponent*) override;
    int SetITreeDataMgrComponent(Wyn::IHubComponent*) override;
    int SetIPtzComponent(Wyn::IHubComponent*) override;
    int SetListener(Wyn::IClientInitListener* listener) override;
    int SetLoginOnly(bool on) override;
    int Login(const char* address, int port, const char* user, const char* password) override;
    int GetClientInfo(Wyn::ClientInfo* out) override;
    // Reports on a thread of its own, as the login engine does.
    void Report(int status, const QByteArray& text);
    void CmsLost();
    void Join();
    int userKind = 0;

private:
    Wyn::IClientInitListener* m_listener = nullptr;
    std::thread m_thread;
};

class FakeDeviceInfo : public Wyn::DeviceInfoFake {
public:
    ~FakeDeviceInfo() override;
    int Attach(const Wyn::HubComponents&) override;
    void Detach() override;
    int AddListen(Wyn::IDeviceInfoListener* l) override;
    int DeleteListen(Wyn::IDeviceInfoListener* l) override;
    int GetDeviceInfo(const char* devId, Wyn::DeviceInfo* out) override;
    int GetDeviceStatus(const char* devId, int* state) override;
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId) override;
    int GetChnlInfo(const char* channelId, Wyn::ChannelInfo* out, int kind) override;
    int GetBayChnlInfo(const char* channelId, Wyn::BayChannelInfo* out) override;
    int GetOrgFromSvr() override { return 0; }
    Wyn::IDeviceInfoListener* listener = nullptr;
};

class FakeTask : public Wyn::ITaskComponent, public Wyn::IHubComponent {
public:
    ~FakeTask() override;
    int Attach(const Wyn::HubComponents&) override;
    void Detach() override;
    int Init(Wyn::IClientInitComponent*, Wyn::IPtzComponent*, Pavo::IPavoEntity*) override;
    int SetMaxWndNum(int count) override;
    int SetListener(Wyn::ITaskListener* l) override;
    int SaveTaskToServer() override;
    Wyn::ITaskListener* listener = nullptr;

    // Not used by the hub.
    int DeleteListener(Wyn::ITaskListener*) override { return 0; }
    int ImportTask(const char*) override { return 0; }
    int ExportTask(const char*) override { return 0; }
    int AddTask(const char*, int, const char*, std::list<Wyn::Task_Wnd_Info>&) override { return 0; }
    int AddTaskEx(const char*, int, const char*, Wyn::Task_Info&) override { return 0; }
    int ModifyTask(int, const char*, int, const char*, std::list<Wyn::Task_Wnd_Info>&) override { return 0; }
    int ModifyTaskEx(int, const char*, int, const char*, Wyn::Task_Info&) override { return 0; }
    int LoadTaskToInfoList(int, std::list<Wyn::Task_Wnd_Info>&) override { return 0; }
    int LoadTaskToInfoListEx(int, Wyn::Task_Info&) override { return 0; }
    int GetTaskList(std::map<int, std::string>&) override { return 0; }
    int GetTaskListEx(std::map<int, std::string>&, bool*) override { return 0; }
    std::string GetTaskName(int) override { return std::string(); }
    std::string GetTaskDesp(int) override { return std::string(); }
    int GetProjCurTaskId(Wyn::ITaskListener*, std::string) override { return -1; }
    int GetProjRunningTaskId(Wyn::ITaskListener*, std::string) override { return -1; }
    int StartTask(int, Wyn::ITaskListener*, const char*) override { return 0; }
    int StopTask(Wyn::ITaskListener*, const char*) override { return 0; }
    int PauseTask(Wyn::ITaskListener*) override { return 0; }
    int ResumeTask(Wyn::ITaskListener*) override { return 0; }
    int PauseTaskOrProj(Wyn::ITaskListener*) override { return 0; }
    int ResumeTaskOrProj(Wyn::ITaskListener*) override { return 0; }
    int DeleteTask(int) override { return 0; }
    int GetRunningTaskId(Wyn::ITaskListener*) override { return -1; }
    int GetRunningTaskList(std::vector<int>&) override { return 0; }
    int UnInit() override { return 0; }
    int ReloadTask() override { return 0; }
    Wyn::WndSchemeMap& GetWndSchemeMap() override { return m_schemes; }
    int SaveWndScheme() override { return 0; }
    int SetWndSchemeState(std::string, bool) override { return 0; }
    int SetCurWndScheme(const Wyn::WndSchemeList&) override { return 0; }
    int SaveRealMonitorTask(const char*, const char*, int, Wyn::Task_Info&) override { return 0; }
    int StartRealMonitorTask(const char*, int, Wyn::ITaskListener*) override { return 0; }
    int PauseTaskByWndIndex(Wyn::ITaskListener*, int, bool) override { return 0; }
    int AddProject(const char*, std::list<Wyn::Proj_ITask_Info>&, int) override { return 0; }
    int ModifyProject(const char*, std::list<Wyn::Proj_ITask_Info>&) override { return 0; }
    int DelProject(const char*) override { return 0; }
    int LoadProjToInfoList(const char*, std::list<Wyn::Proj_ITask_Info>&, int&) override { return 0; }
    int GetProjList(std::list<std::string>&) override { return 0; }
    int StartProj(std::string, Wyn::ITaskListener*) override { return 0; }
    int StopProj(Wyn::ITaskListener*) override { return 0; }
    int GetRunningProjList(std::list<std::string>&) override { return 0; }
    std::string GetRunningProjName(Wyn::ITaskListener*) override { return std::string(); }

private:
    Wyn::WndSchemeMap m_schemes;
};

// A module widget of any kind, with every module interface; records every
// call under its class name.
class FakeModule : public QWidget,
                   public Wyn::IModuleComponent,
                   public Wyn::IRealMonitorCtrl,
                   public Wyn::ILiveView,
                   public Wyn::ITimePlayback,
                   public Wyn::ILocalPlayback,
                   public Wyn::IPlateMonitor,
                   public Wyn::IEmapCtrl,
                   public Wyn::ITvWallCtrl,
                   public Wyn::ITalkCtrl,
                   public Wyn::ILocalResCtrl,
                   public Wyn::ILocalConfig,
                   public Wyn::ISnapPic,
                   public Wyn::IAlarmSendCtrl,
                   public Wyn::INotice,
                   public Wyn::INkbCommunicate,
                   public Wyn::IRealPlayPopup,
                   public Wyn::IPlaybackPopup,
                   public Wyn::IMiniPlatePopup,
                   public Wyn::IEntrancePopup,
                   public Wyn::IAlarmManageCtrl,
                   public Wyn::IAlarmSchemeCtrl,
                   public Wyn::IAlarmLinkCtrl,
                   public Wyn::ITaskCtrlManager {
    Q_OBJECT
public:
    FakeModule(int kind, QWidget* parent, const Wyn::ModuleArgs& args);
    ~FakeModule() override;
    QString name;
    Wyn::ModuleArgs args;

    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* devId, int changeType) override;
    int OnDevStatusChange(const char* id, int nodeType, int status) override;
    int OnGroupChange(int type, QString depCode) override;

    int SetSplitNum(int n) override;
    int SetAutoAdapt(bool on) override;
    int SetStreamType(int type) override;
    int SetPlayMode(int mode) override;
    int SetConnectType(int type) override;
    int SetDelayTime(int t) override;
    int SetPtzBtnShow(bool on) override;
    int SetShowFps(bool on) override;
    int SetShowErrorInfo(bool on) override;
    int SetRecordMaxTime(int t) override;
    int SetRecordPath(QString path) override;
    int SetMultiCast(bool on) override;

    // Live view.
    void CloseVideo() override;
    bool IsFavouriteChanged() override;
    void SaveFavourite() override;
    void ShowDeleteDevice(QString devNames) override;
    void SetInstantPlayback(bool on) override;
    void SetPlaybackTime(int seconds) override;
    void SetDblClickMainStream(bool on) override;
    void SetShowLastFrame(bool on) override;
    Wyn::ITaskListener* GetTaskListener() const override { return nullptr; }
    void OnSplitOrSelWnd(int value, bool split) override;
    void OnNKBPtzOpr(int command, int param1, int param2) override;
    void OnOpenShareVideoByChannelID(QStringList channels, QWidget* from) override;
    QMetaObject::Connection ConnectRealSwitchShowCtrl(QObject* r, std::function<void(int, QWidget*)> f,
                                                      Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectOpenUserNotifyDlg(QObject* r,
                                                     std::function<void(QWidget*, Pavo::ShareVideoInfo*, int)> f,
                                                     Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectShowAlarmSendDlg(QObject* r, std::function<void(QWidget*)> f,
                                                    Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectLockVideoNotify(QObject* r, std::function<void(QString)> f,
                                                   Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectLockVideoFailed(QObject* r, std::function<void(QString)> f,
                                                   Qt::ConnectionType t) override;

    // Time and local playback.
    void SetSplitFromConfig(int n) override;
    void SetPreviewEnabled(bool on) override;
    void SetRecordDir(QString path) override;
    void SetSnapPic(Wyn::ISnapPic*) override {}
    // The time playback module's own steps behind CloseVideo and SetSplitFromConfig.
    void StopAllWnds() override {}
    void SetSplitForCount(int) override {}
    void Release() override;
    int PlayRecord(const Wyn::LocalRecInfo* record) override;
    void OnPlayBtnClicked() override;
    void StopAllPlay() override;

    // Plate monitor and its pop-ups.
    void SetWindowCount(int n) override;
    void SetPicFolder(QString path) override;
    int SetMapWidget(QWidget* map) override;
    void RefreshPicStatus() override;
    bool IsRefreshPaused() override;
    void SetHidden(int hidden) override;
    void OnOpenOpenAnprMonitor(QStringList info) override;
    QMetaObject::Connection ConnectSendANPRUserNotify(QObject* r, std::function<void(QStringList)> f,
                                                      Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectANPRSwitchShowCtrl(QObject* r, std::function<void(int, QWidget*)> f,
                                                      Qt::ConnectionType t) override;
    void SetCamera(QString cameraId) override;
    void RefreshStatus() override;
    void RemoveCallback() override;
    QMetaObject::Connection ConnectWndClose(QObject* r, std::function<void()> f, Qt::ConnectionType t) override;
    QMetaObject::Connection
    ConnectNotifyCarDetailInfo(QObject* r, std::function<void(QString, int, QString, int, QString, QString)> f,
                               Qt::ConnectionType t) override;

    // Map and its pop-ups.
    void SetDevToMapCenter(QString channel) override;
    void onNotifyCarDetailInfo(QString plate, int kind, QString camera, int direction, QString time,
                               QString picture) override;
    QMetaObject::Connection ConnectOpenPicture(QObject* r, std::function<void(void*, int)> f,
                                               Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectCloseAllPicture(QObject* r, std::function<void()> f, Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectEmapVisible(QObject* r, std::function<void(bool)> f, Qt::ConnectionType t) override;
    void OpenChannel(QString channel) override;
    void CloseAllCells() override;
    void ReleaseComponents() override;
    QMetaObject::Connection ConnectCloseRealPlay(QObject* r, std::function<void(int)> f, Qt::ConnectionType t) override;
    void StartPlayback(QVariantList requests) override;
    void StopPlayback() override;
    void OnDevStatus(QString id, int nodeType) override;
    void OnDeviceChange(QString devId, int changeType) override;
    void RefreshRights() override;
    QMetaObject::Connection ConnectClosePlayback(QObject* r, std::function<void(int)> f, Qt::ConnectionType t) override;

    // TV wall, talk, local resources.
    int BoundChnlToWnd(QString channelId) override;
    int ChangeConfigInfo(bool multicast) override;
    int SetAutoAdjustTalk(bool on) override;
    void SetThumbFolder(QString path) override;

    // Local settings.
    int LoadConfig(QString path) override;
    int GetIntConfigInfo(int key) override;
    QString GetStrConfigInfo(int key) override;
    void HideOptionalParts() override;
    int SetAboutInfo(QString version, QString date) override;
    QMetaObject::Connection ConnectSetInitInfo(QObject* r, std::function<void(int)> f, Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectConfigChange(QObject* r, std::function<void(int)> f, Qt::ConnectionType t) override;

    // Snapshots, alarm sending, notice, keyboard.
    void SetShowSnapDialog(bool on) override;
    int SingleCapPic(Wyn::SnapPicInfo, int) override { return -1; }
    int MultiCapPic(Wyn::SnapPicInfo, int) override { return -1; }
    void SetMultiCaptureParam(int timeSpan, int count) override;
    void SetPicPath(QString path) override;
    void SetPicFormat(int format) override;
    int SetFtpPath(QString text) override;
    int SetFtpUser(QString text) override;
    int SetFtpPassword(QString text) override;
    QMetaObject::Connection ConnectUploadPicInfo(QObject* r, std::function<void(QString)> f,
                                                 Qt::ConnectionType t) override;
    void SetLiveView(QWidget* liveView) override;
    void OnOpenUserNotifyDlg(QWidget* from, Pavo::ShareVideoInfo* info, int count) override;
    void OnShowAlarmSendDlg(QWidget* from) override;
    void OnOpenANPRUserNotifyDlg(QStringList info) override;
    QMetaObject::Connection ConnectOpenShareVideo(QObject* r, std::function<void(QStringList, QWidget*)> f,
                                                  Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectOpenANPRPicVideo(QObject* r, std::function<void(QStringList)> f,
                                                    Qt::ConnectionType t) override;
    void ShowNotify(QString text) override;
    void SetEnable(bool on) override;
    void SetComPort(int port) override;
    QMetaObject::Connection ConnectMsgSplitOrSelWnd(QObject* r, std::function<void(int, bool)> f,
                                                    Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectMsgPtzOpr(QObject* r, std::function<void(int, int, int)> f,
                                             Qt::ConnectionType t) override;

    // Alarm centre and alarm linkage.
    void SetNetFlag(int flag) override;
    void Init(Wyn::IDeviceInfoComponent* deviceInfo, Wyn::IAlarmAnalyseComponent* alarmAnalyse,
              Wyn::IClientInitComponent* clientLogin, Wyn::IPtzComponent* ptz,
              Wyn::CTreeMsgTransfer* treeMsgTransfer) override;
    void SetAlarmShowNum(int count) override;
    int SetMultiCast(int multicast) override;
    QMetaObject::Connection ConnectSendAlarmCount(QObject* r, std::function<void(int)> f,
                                                  Qt::ConnectionType t) override;
    void OnDealALarmSound() override;
    int SetInstantPlaybackEnable(bool on) override;
    QMetaObject::Connection ConnectShowAlarmMgr(QObject* r, std::function<void()> f, Qt::ConnectionType t) override;
    QMetaObject::Connection ConnectSoundOpen(QObject* r, std::function<void()> f, Qt::ConnectionType t) override;

signals:
    void sgnSendAlarmCount(int count);
    void sgnShowAlarmMgr();
    void sgnSoundOpen();
    void sgnRealSwitchShowCtrl(int moduleId, QWidget* widget);
    void sgnOpenUserNotifyDlg(QWidget* from, Pavo::ShareVideoInfo* info, int count);
    void sgnShowAlarmSendDlg(QWidget* from);
    void sgnLockVideoNotify(QString camera);
    void sgnLockVideoFailed(QString camera);
    void sgnSendANPRUserNotify(QStringList info);
    void sgnANPRSwitchShowCtrl(int moduleId, QWidget* widget);
    void sgnWndClose();
    void sgnNotifyCarDetailInfo(QString plate, int kind, QString camera, int direction, QString time, QString picture);
    void SgnOpenPicture(void* records, int num);
    void SgnCloseAllPicture();
    void sgnEmapVisible(bool visible);
    void SgnCloseRealPlay(int id);
    void SgnClosePlayback(int key);
    void sgnSetInitInfo(int key);
    void sgnConfigChange(int key);
    void sgnUploadPicInfo(QString strInfo);
    void sngOpenShareVideo(QStringList channels, QWidget* from);
    void sngOpenANPRPicVideo(QStringList info);
    void sgnMsgSplitOrSelWnd(int value, bool split);
    void sgnMsgPtzOpr(int command, int param1, int param2);
};

// Registers a creator for every component and module kind.
void RegisterAll();

} // namespace fakes
