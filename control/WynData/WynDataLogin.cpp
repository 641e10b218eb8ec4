// Login relay, progress window and login completion of the hub.
#include <QThread>
#include <QWidget>

#include "ProgressPanel/ProgressPanel.h"
#include "control/TolvaOcxQt.h"
#include "control/WynData/CLogin.h"
#include "control/WynData/IClientInitComponent.h"
#include "control/WynData/IComponentSwitches.h"
#include "control/WynData/IModuleComponent.h"
#include "control/WynData/WynData.h"
#include "qbx/DPrintLog.h"
#include "ui/RealMonitor/IAlarmSendCtrl.h"
#include "ui/RealMonitor/ILiveView.h"

using namespace Wyn;

char WynData::Login(const char* serverAddress, int port, const char* userName, const char* password)
{
    if (m_loginComplete)
        return 0;
    m_progressShown = ShowProgress();
    auto* login = m_hub.get<IClientInitComponent>(HUB_LOGIN);
    if (!m_login || !login)
        return 0;
    m_login->SetClientInit(login);
    return m_login->Login(serverAddress, port, userName, password) ? 1 : 0;
}

bool WynData::ShowProgress()
{
    const bool shown = InitProgress();
    SetProgressText(tr("Platfrom is loading..."));
    if (shown)
        SetProRange(0, 18);
    return shown;
}

void WynData::SetProgressText(const QString& text)
{
    StartWork(text.toLocal8Bit().constData());
    SetText(tr("Please waiting...").toUtf8().constData());
}

void WynData::OnLoginStatus(int status, char* text)
{
    const QString message = QString::fromUtf8(text ? text : "");
    // A report queued before the operator logged out belongs to no login.
    if (!m_initialised) {
        QBX_INFO("WynData::OnLoginStatus", "login status %d after logout dropped: %s", status,
                 message.toUtf8().constData());
        delete[] text;
        return;
    }
    EchoProgressText(text);
    if (m_progressShown && status < 60 &&
        (message.contains(QLatin1String("fail"), Qt::CaseInsensitive) ||
         message.contains(QLatin1String("timeout"), Qt::CaseInsensitive))) {
        SetProValue(0, tr(message.toUtf8().constData()).toUtf8().constData(), 1);
        QBX_INFO("WynData::OnLoginStatus", "login status %d: %s", status, message.toUtf8().constData());
    }
    if (status == 100 && message == QLatin1String("Client Init OK") && parent()) {
        m_loginComplete = true;
        PreloadModules(Control());
        ConnectModules();
        QThread::msleep(5);
        if (auto* control = qobject_cast<TolvaOcxQt*>(parent())) {
            control->EmitSgnToWeb(-1);
            if (auto* alarm = m_hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE))
                alarm->SetAnalyseEnable(true);
        }
        UnInitProgress();
        m_progressShown = false;
        if (m_reconnectPending)
            NotifyLoginReady();
    }
    delete[] text;
}

bool WynData::PreloadModules(QWidget*)
{
    for (int step = 0; step <= 3; ++step)
        LoadModuleStep(step);
    CreateModule(MOD_TALK);
    if (auto* talk = qobject_cast<QWidget*>(Module(MOD_TALK)))
        talk->hide();
    SetProValue(8, tr("Loading TalkMonitorCtrl").toUtf8().constData(), 0);
    for (int step = 4; step <= 18; ++step)
        LoadModuleStep(step);
    CreateAlarmSendCtrl();
    ShowDeviceTree();
    return true;
}

void WynData::ShowDeviceTree()
{
    // The organisation tree fills the control while no live view holds it.
    if (!CreateModule(MOD_DEVICE_TREE))
        return;
    auto* tree = qobject_cast<QWidget*>(Module(MOD_DEVICE_TREE));
    if (!tree || Module(MOD_LIVE_VIEW) || !Control())
        return;
    tree->setGeometry(Control()->rect());
    tree->show();
    tree->raise();
}

void WynData::ConnectModules()
{
    connect(this, &WynData::sgnLocalConfigChange, this, &WynData::OnConfigChange, Qt::UniqueConnection);
    for (const QMetaObject::Connection& c : m_loginLinks)
        QObject::disconnect(c);
    m_loginLinks.clear();
    auto* live = ModuleAs<ILiveView>(MOD_LIVE_VIEW);
    if (!live)
        return;
    QObject* liveObject = Module(MOD_LIVE_VIEW);
    if (auto* send = ModuleAs<IAlarmSendCtrl>(MOD_ALARM_SEND)) {
        QObject* sendObject = Module(MOD_ALARM_SEND);
        m_loginLinks << live->ConnectOpenUserNotifyDlg(
            sendObject,
            [send](QWidget* from, Pavo::ShareVideoInfo* info, int n) { send->OnOpenUserNotifyDlg(from, info, n); },
            Qt::QueuedConnection);
        m_loginLinks << live->ConnectShowAlarmSendDlg(
            sendObject, [send](QWidget* from) { send->OnShowAlarmSendDlg(from); }, Qt::AutoConnection);
        m_loginLinks << send->ConnectOpenShareVideo(
            liveObject,
            [live](QStringList channels, QWidget* from) { live->OnOpenShareVideoByChannelID(channels, from); },
            Qt::AutoConnection);
    }
    m_loginLinks << live->ConnectLockVideoNotify(
        this, [this](QString camera) { OnLockVideoNotify(camera); }, Qt::AutoConnection);
    m_loginLinks << live->ConnectLockVideoFailed(
        this, [this](QString camera) { OnLockVideoFailed(camera); }, Qt::AutoConnection);
}

void WynData::NotifyLoginReady()
{
    m_reconnectPending = false;
    static const int kOrder[] = {MOD_LIVE_VIEW,    MOD_TIME_PLAYBACK, MOD_IVSB, MOD_ISD,
                                 MOD_PEOPLE_COUNT, MOD_PLATE,         MOD_MAP,  MOD_TALK};
    for (int kind : kOrder) {
        if (IModuleComponent* m = ModuleComponent(kind))
            m->OnLoginComplete();
    }
}
