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

#include "control/WynData/IClientInitComponent.h"
#include "control/WynData/IComponentSwitches.h"
#include "control/WynData/IDeviceInfoComponent.h"
#include "control/WynData/IModuleComponent.h"
#include "control/WynData/IRealMonitorCtrl.h"
#include "control/WynData/ITaskComponent.h"
#include "control/WynData/ModuleRegistry.h"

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
    QMap<QString, QString> channelNames;    // channel id -> name
    QMap<QString, QString> channelDevice;   // channel id -> device id
    QMap<QString, int> deviceState;         // device id -> state
    QMap<QString, QString> deviceNames;     // device id -> name
    QMap<QString, int> deviceTypes;         // device id -> type
    QMap<QString, Wyn::BayChannel_Info> bays;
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
    int SetLoginOption(int option) override;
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

class FakeDeviceInfo : public Wyn::IDeviceInfoComponent {
public:
    ~FakeDeviceInfo() override;
    int Attach(const Wyn::HubComponents&) override;
    void Detach() override;
    int AddListener(Wyn::IDeviceInfoListener* l) override;
    int RemoveListener(Wyn::IDeviceInfoListener* l) override;
    int GetDeviceInfo(const char* devId, Wyn::DeviceInfo* out) override;
    int GetDeviceStatus(const char* devId, int* state) override;
    int GetDeviceIdOfChannel(const std::string& channelId, std::string* devId) override;
    int GetChannelInfo(const char* channelId, Wyn::EncChannelInfo* out, int* size) override;
    int GetBayChannelInfo(const char* channelId, Wyn::BayChannel_Info* out, int* size) override;
    int SetIPavoEntity(Pavo::IPavoEntity*) override { return 0; }
    int SetInitCallback(Wyn::IInitCallback*) override { return 0; }
    int GetOrgFromSvr() override { return 0; }
    int ClearStatus() override { return 0; }
    int GetChnlStatus(const char*, int*) override { return -1; }
    bool IsRight(const char*, int, int) override { return false; }
    Wyn::IDeviceInfoListener* listener = nullptr;
};

class FakeTask : public Wyn::ITaskComponent {
public:
    ~FakeTask() override;
    int Attach(const Wyn::HubComponents&) override;
    void Detach() override;
    int SetCapacity(int count) override;
    int SetListener(Wyn::ITaskListener* l) override;
    int InitLinks(Wyn::IClientInitComponent*, Wyn::IHubComponent*, Pavo::IPavoEntity*) override;
    int SaveTaskList() override;
    Wyn::ITaskListener* listener = nullptr;
};

// A module widget of any kind; records every call under its class name.
class FakeModule : public QWidget, public Wyn::IModuleComponent, public Wyn::IRealMonitorCtrl {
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
    int SetVideoCutiontime(int t) override;
    int SetPtzBtnShow(bool on) override;
    int SetShowFps(bool on) override;
    int SetShowErrorInfo(bool on) override;
    int SetMaxRecordTime(int t) override;
    int SetRecordPath(QString path) override;
    int SetMultiCast(bool on) override;

    Q_INVOKABLE void CloseVideo();
    Q_INVOKABLE void Release();
    Q_INVOKABLE void SetSplit(int n);
    Q_INVOKABLE void SetWindowCount(int n);
    Q_INVOKABLE void SetMultiCaptureParam(int timeSpan, int count);
    Q_INVOKABLE void SetPicPath(QString path);
    Q_INVOKABLE void SetPicFolder(QString path);
    Q_INVOKABLE int GetIntConfigInfo(int key);
    Q_INVOKABLE QString GetStrConfigInfo(int key);
    Q_INVOKABLE int LoadConfig(QString path);
    Q_INVOKABLE void ShowNotify(QString text);
    Q_INVOKABLE void SetEnable(bool on);
    Q_INVOKABLE void SetComPort(int port);
    Q_INVOKABLE void OpenChannel(QString channel);
    Q_INVOKABLE void StartPlayback(QVariantList requests);
    Q_INVOKABLE void StopPlayback();
    Q_INVOKABLE void SetDevToMapCenter(QString channel);
    Q_INVOKABLE void SetFtpPath(QString text);
    Q_INVOKABLE bool IsFavouriteChanged();
    Q_INVOKABLE void SaveFavourite();

signals:
    void sgnUploadPicInfo(QString strInfo);
    void sgnRealSwitchShowCtrl(int moduleId, QWidget* widget);
    void SgnCloseRealPlay(int id);
    void SgnClosePlayback(int key);
};

// Registers a creator for every component and module kind.
void RegisterAll();

} // namespace fakes
