// Login relay, progress window and login completion of the hub.
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "ProgressPanel/ProgressPanel.h"
#include "control/WynData/CLogin.h"
#include "components/Login/IClientInitComponent.h"
#include "components/TreeDataManager/HistoryRecord.h"
#include "components/picaccess/IPicAccessComponent.h"
#include "hub/IComponentSwitches.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "hub/IModuleComponent.h"
#include "control/WynData/WynData.h"
#include "model/DGroupParser.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoFuncBase.h"
#include "ui/AlarmLink/IAlarmLinkCtrl.h"
#include "ui/common/DamagedFiles.h"
#include "ui/AlarmManage/IAlarmManageCtrl.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/TreeLateAreas.h"
#include "ui/RealMonitor/IAlarmSendCtrl.h"
#include "ui/RealMonitor/ILiveView.h"

using namespace Wyn;

char WynData::Login(const char* serverAddress, int port, const char* userName, const char* password)
{
    if (m_loginComplete)
        return 0;
    m_progressShown = ShowProgress();
    if (m_plainLoginAllowed)
        ShowProgressWarning(tr("Warning: AllowPlainPassword is on in Localcfg.ini: a server that asks for it gets "
                               "the password in clear text")
                                .toUtf8()
                                .constData());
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
        CreateAlarmModules();
        ConnectModules();
        QThread::msleep(5);
        emit sgnSwitchMenu(PAGE_EVENT_READY);
        if (auto* alarm = m_hub.get<IAlarmAnalyseComponent>(HUB_ALARM_ANALYSE))
            alarm->SetAnalyseEnable(true);
        UnInitProgress();
        m_progressShown = false;
        TellDepthCut();
        TellDamagedFiles(true);
        if (m_reconnectPending)
            NotifyLoginReady();
    }
    delete[] text;
}

void WynData::TellDepthCut()
{
    Pavo::IPavoEntity* entity = m_hub.entity;
    auto* general = entity ? dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL)) : nullptr;
    Zqo::DGroupParser* org = general ? general->GetOrgParser() : nullptr;
    if (!org)
        return;
    const Zqo::DepthCut cut = org->GetDepthCut();
    if (!cut.departments || cut.departments == m_depthCutTold)
        return;
    m_depthCutTold = cut.departments;
    // The department by its name: its code is three digits a level, hundreds long.
    QString first = QString::fromStdString(cut.firstName);
    if (first.isEmpty()) {
        const QString code = QString::fromStdString(cut.firstCode);
        first = code.size() > 24 ? code.left(9) + QStringLiteral("...") + code.right(9) : code;
    }
    ShowNotice(tr("The organisation is deeper than %1 levels: %2 departments below were not loaded, the first is "
                  "\"%3\"")
                   .arg(int(Zqo::ZqoDep::MAX_DEPTH))
                   .arg(qulonglong(cut.departments))
                   .arg(first));
}

void WynData::TellDamagedFiles(bool atLogin)
{
    QStringList notes = DamagedFiles::TakeNotes();
    // The catalogue is opened at the login; asked later it could wait behind a long search.
    auto* pictures = atLogin ? m_hub.get<IPicAccessComponent>(HUB_PIC_ACCESS) : nullptr;
    if (pictures) {
        const std::string kept = pictures->TakeDamagedCatalogue();
        if (!kept.empty())
            notes << tr("The local catalogue was damaged: it was kept as %1 and a new catalogue was started.")
                         .arg(QString::fromStdString(kept));
    }
    for (const DamagedHistory& history : TakeDamagedHistories())
        notes << tr("The history file %1 was damaged: it was kept as %2 and written again with the records that could "
                    "still be read (%3).")
                     .arg(QString::fromLocal8Bit(history.path.c_str()), QString::fromLocal8Bit(history.kept.c_str()))
                     .arg(qulonglong(history.recordsKept));
    if (!m_damagedTimer) {
        m_damagedTimer = new QTimer(this);
        connect(m_damagedTimer, &QTimer::timeout, this, [this] {
            if (m_loginComplete)
                TellDamagedFiles(false);
        });
        m_damagedTimer->start(1000);
    }
    if (!notes.isEmpty())
        ShowDamagedFilesNotice(notes);
}

void WynData::ShowDamagedFilesNotice(const QStringList& notes)
{
    const QString text = notes.join(QLatin1Char('\n'));
    QBX_ERROR("WynData::ShowDamagedFilesNotice", "%s", text.toUtf8().constData());
    // One notice gathers them; it stays until the operator closes it.
    auto* box = qobject_cast<QMessageBox*>(m_damagedNotice.data());
    if (box) {
        box->setText(box->text() + QLatin1Char('\n') + text);
    } else {
        box = new QMessageBox(QMessageBox::Warning, tr("Damaged local files"), text, QMessageBox::Ok, Control());
        box->setObjectName(QStringLiteral("DamagedFilesNotice"));
        box->setWindowModality(Qt::NonModal);
        box->setAttribute(Qt::WA_DeleteOnClose);
        m_damagedNotice = box;
    }
    box->show();
    box->raise();
}

bool WynData::PreloadModules(QWidget*)
{
    // The modules start hidden: the live view's trees, shown first, are read
    // at once; every other tree when the operator first sees it.
    TreeLateAreas::Mark(Control(), false);
    LoadModuleStep(0);
    TreeLateAreas::Mark(qobject_cast<QWidget*>(Module(MOD_LIVE_VIEW)), false);
    TreeLateAreas::Mark(Control(), true);
    for (int step = 1; step <= 3; ++step)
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
    if (!tree || !Control())
        return;
    if (Module(MOD_LIVE_VIEW)) {
        // Behind the live view, out of the operator's reach.
        tree->hide();
        return;
    }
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
    auto* send = ModuleAs<IAlarmSendCtrl>(MOD_ALARM_SEND);
    QObject* sendObject = Module(MOD_ALARM_SEND);
    if (auto* link = ModuleAs<IAlarmLinkCtrl>(MOD_ALARM_LINK)) {
        QObject* linkObject = Module(MOD_ALARM_LINK);
        m_loginLinks << connect(this, &WynData::sgnCloseSound, linkObject, [link] { link->OnDealALarmSound(); });
        m_loginLinks << link->ConnectSoundOpen(
            this, [this] { OnAlarmOpenSound(); }, Qt::AutoConnection);
        if (send)
            m_loginLinks << link->ConnectOpenUserNotifyDlg(
                sendObject,
                [send](QWidget* from, Pavo::ShareVideoInfo* info, int n) { send->OnOpenUserNotifyDlg(from, info, n); },
                Qt::QueuedConnection);
    }
    if (auto* centre = ModuleAs<IAlarmManageCtrl>(MOD_ALARM_CENTRE))
        m_loginLinks << centre->ConnectSendAlarmCount(
            this, [this](int count) { OnAlarmCount(count); }, Qt::AutoConnection);
    auto* live = ModuleAs<ILiveView>(MOD_LIVE_VIEW);
    if (!live)
        return;
    QObject* liveObject = Module(MOD_LIVE_VIEW);
    if (send) {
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
    static const int kOrder[] = {MOD_LIVE_VIEW,    MOD_TIME_PLAYBACK, MOD_TASK_MANAGER, MOD_ALARM_SCHEME,
                                 MOD_ALARM_CENTRE, MOD_ALARM_LINK,    MOD_IVSB,         MOD_ISD,
                                 MOD_PEOPLE_COUNT, MOD_PLATE,         MOD_MAP,          MOD_TALK};
    for (int kind : kOrder) {
        if (IModuleComponent* m = ModuleComponent(kind))
            m->OnLoginComplete();
    }
}
