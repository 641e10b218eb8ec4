#include "ui/RealMonitor/QIvsPcCtrl.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/RealMonitor/LiveInstantPlayback.h"
#include "ui/IvsPcStat/QIvsPcStatCtrl.h"
#include "ui/RealMonitor/QRealMonitorIVSPC.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {

QHBoxLayout* bareRow(QWidget* w, int top = 0)
{
    auto* l = new QHBoxLayout(w);
    l->setSpacing(0);
    l->setContentsMargins(0, top, 0, 0);
    return l;
}

} // namespace

QIvsPcCtrl::QIvsPcCtrl(QWidget* parent) : QWidget(parent)
{
    setupUi();
    tbRealStat->setCurrentWidget(tbPgReal);
    stkRealStat->setCurrentWidget(stkPgRealMonitorIvsPc);
    connect(tbRealStat, &QTabWidget::currentChanged, stkRealStat, &QStackedWidget::setCurrentIndex);
    setObjectName(QStringLiteral("QIvsPcCtrl"));
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QRealMonitorCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
}

QIvsPcCtrl::~QIvsPcCtrl() = default;

void QIvsPcCtrl::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QIvsPcCtrl"));
    resize(627, 458);
    setWindowTitle(tr("QIvsPcCtrl"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(1, 0, 1, 1);
    wgtTop = new QWidget(this);
    wgtTop->setObjectName(QStringLiteral("wgtTop"));
    outer->addWidget(wgtTop);
    auto* top = new QVBoxLayout(wgtTop);
    top->setSpacing(0);
    top->setContentsMargins(0, 10, 0, 0);

    tbRealStat = new QTabWidget(wgtTop);
    tbRealStat->setObjectName(QStringLiteral("tbRealStat"));
    tbRealStat->setFixedHeight(22);
    tbPgReal = new QWidget;
    tbPgReal->setObjectName(QStringLiteral("tbPgReal"));
    bareRow(tbPgReal);
    tbPgStat = new QWidget;
    tbPgStat->setObjectName(QStringLiteral("tbPgStat"));
    bareRow(tbPgStat);
    tbRealStat->addTab(tbPgReal, tr("RealMonitor"));
    tbRealStat->addTab(tbPgStat, tr("PcStat"));
    top->addWidget(tbRealStat);

    stkRealStat = new QStackedWidget(wgtTop);
    stkRealStat->setObjectName(QStringLiteral("stkRealStat"));
    stkPgRealMonitorIvsPc = new QWidget;
    stkPgRealMonitorIvsPc->setObjectName(QStringLiteral("stkPgRealMonitorIvsPc"));
    wgtRealMonitorIvsPc = new QRealMonitorIVSPC(stkPgRealMonitorIvsPc);
    wgtRealMonitorIvsPc->setObjectName(QStringLiteral("wgtRealMonitorIvsPc"));
    bareRow(stkPgRealMonitorIvsPc, 3)->addWidget(wgtRealMonitorIvsPc);
    stkPgIvsPcStat = new QWidget;
    stkPgIvsPcStat->setObjectName(QStringLiteral("stkPgIvsPcStat"));
    wgtIvsPcStat = new QIvsPcStatCtrl(stkPgIvsPcStat);
    wgtIvsPcStat->setObjectName(QStringLiteral("wgtIvsPcStat"));
    bareRow(stkPgIvsPcStat)->addWidget(wgtIvsPcStat);
    stkRealStat->addWidget(stkPgRealMonitorIvsPc);
    stkRealStat->addWidget(stkPgIvsPcStat);
    top->addWidget(stkRealStat, 1);

    setStyleSheet(QStringLiteral(
        "#wgtTop { background-color: #2D3643; border-bottom-left-radius: 11px; border-bottom-right-radius: 11px; }"
        "#tbRealStat { background: transparent; }"
        "#tbRealStat QTabBar::tab { width: 109px; height: 22px;"
        " border-image: url(skin/theme/QAlarmCtrl/tab_cur.png); }"
        "#tbRealStat QTabBar::tab:selected { border-image: url(skin/theme/QAlarmCtrl/tab.png); }"
        "#tbRealStat::pane { border: none; height: 0px; }"
        "#stkRealStat { background: transparent; }"
        "#stkPgRealMonitorIvsPc, #stkPgIvsPcStat, #wgtRealMonitorIvsPc, #wgtIvsPcStat {"
        " border-bottom-left-radius: 13px; border-bottom-right-radius: 13px; }"));
    tbRealStat->setCurrentIndex(1);
}

void QIvsPcCtrl::InitVideoWnd(ITreeDataMgrComponent* transfer, int useRClickAction, QWndRClickAction* rclickAction,
                              int parentFlag)
{
    connect(wgtRealMonitorIvsPc, &QRealMonitorCtrl::sgnOpenUserNotifyDlg, this, &QIvsPcCtrl::sgnOpenUserNotifyDlg,
            Qt::UniqueConnection);
    wgtRealMonitorIvsPc->InitVideoWnd(transfer, useRClickAction, rclickAction, parentFlag);
}

void QIvsPcCtrl::InitIvsLayout()
{
    wgtRealMonitorIvsPc->InitIvsLayout();
}
int QIvsPcCtrl::SetPavoEntity(Pavo::IPavoEntity* entity)
{
    return wgtRealMonitorIvsPc->SetPavoEntity(entity);
}
int QIvsPcCtrl::SetStreamComponents(IRealStreamComponent* liveStream, IRenderComponent* render,
                                    IOprLogHandleComponent* oprLog)
{
    return wgtRealMonitorIvsPc->SetStreamComponents(liveStream, render, oprLog);
}
int QIvsPcCtrl::SetTaskComponent(ITaskComponent* task)
{
    return wgtRealMonitorIvsPc->SetTaskComponent(task);
}
int QIvsPcCtrl::SetRecordComponent(IRecordAccessComponent* recordAccess)
{
    return wgtRealMonitorIvsPc->SetRecordComponent(recordAccess);
}
int QIvsPcCtrl::SetClientInitComponent(IClientInitComponent* login)
{
    return wgtRealMonitorIvsPc->SetClientInitComponent(login);
}
int QIvsPcCtrl::SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo)
{
    return wgtRealMonitorIvsPc->SetDeviceInfoComponent(deviceInfo);
}
int QIvsPcCtrl::SetAlarmAnalyseComponent(IAlarmAnalyseComponent* alarm)
{
    return wgtRealMonitorIvsPc->SetAlarmAnalyseComponent(alarm);
}

int QIvsPcCtrl::SetStatComponents(IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity* entity,
                                  CTreeMsgTransfer* transfer)
{
    wgtIvsPcStat->Init(deviceInfo, entity, transfer);
    return 0;
}

void QIvsPcCtrl::SetTreeMsgWorker(CTreeMsgTransfer* worker)
{
    wgtRealMonitorIvsPc->SetTreeMsgWorker(worker);
}

void QIvsPcCtrl::InitTrees()
{
    wgtIvsPcStat->InitDeviceTree();
    wgtRealMonitorIvsPc->InitTrees();
}

int QIvsPcCtrl::InitBarTask()
{
    return wgtRealMonitorIvsPc->InitBarTask();
}
int QIvsPcCtrl::SetPtzComponent(IPtzComponent* ptz, IOprLogHandleComponent* oprLog)
{
    return wgtRealMonitorIvsPc->SetPtzComponent(ptz, oprLog);
}
int QIvsPcCtrl::SetIvsDrawComponent(IIvsDrawComponent* ivsDraw)
{
    return wgtRealMonitorIvsPc->SetIvsDrawComponent(ivsDraw);
}
int QIvsPcCtrl::SetTalkStreamComponent(ITalkStreamComponent* talk)
{
    return wgtRealMonitorIvsPc->SetTalkStreamComponent(talk);
}
int QIvsPcCtrl::SetPlaybackComponents(IPlaybackComponent* playback, IDownloadComponent* download)
{
    LiveInstantPlayback* instant = LiveInstantPlayback::Of(wgtRealMonitorIvsPc);
    return instant ? instant->SetComponents(playback, download) : -1;
}
void QIvsPcCtrl::SetSnapPic(ISnapPic* snapPic)
{
    wgtRealMonitorIvsPc->SetSnapPic(snapPic);
}
void QIvsPcCtrl::CloseModule()
{
    wgtRealMonitorIvsPc->CloseModule();
}

int QIvsPcCtrl::SetSplitNum(int n)
{
    return wgtRealMonitorIvsPc->SetSplitNum(n);
}
int QIvsPcCtrl::SetAutoAdapt(bool on)
{
    return wgtRealMonitorIvsPc->SetAutoAdapt(on);
}
int QIvsPcCtrl::SetStreamType(int type)
{
    return wgtRealMonitorIvsPc->SetStreamType(type);
}
int QIvsPcCtrl::SetPlayMode(int mode)
{
    return wgtRealMonitorIvsPc->SetPlayMode(mode);
}
int QIvsPcCtrl::SetConnectType(int type)
{
    return wgtRealMonitorIvsPc->SetConnectType(type);
}
int QIvsPcCtrl::SetDelayTime(int t)
{
    return wgtRealMonitorIvsPc->SetDelayTime(t);
}
int QIvsPcCtrl::SetPtzBtnShow(bool on)
{
    return wgtRealMonitorIvsPc->SetPtzBtnShow(on);
}
int QIvsPcCtrl::SetShowFps(bool on)
{
    return wgtRealMonitorIvsPc->SetShowFps(on);
}
int QIvsPcCtrl::SetShowErrorInfo(bool on)
{
    return wgtRealMonitorIvsPc->SetShowErrorInfo(on);
}
int QIvsPcCtrl::SetRecordMaxTime(int t)
{
    return wgtRealMonitorIvsPc->SetRecordMaxTime(t);
}
int QIvsPcCtrl::SetRecordPath(QString path)
{
    return wgtRealMonitorIvsPc->SetRecordPath(path);
}
int QIvsPcCtrl::SetMultiCast(bool on)
{
    return wgtRealMonitorIvsPc ? wgtRealMonitorIvsPc->SetMultiCast(on) : -1;
}

int QIvsPcCtrl::UnInitModule()
{
    wgtRealMonitorIvsPc->UnInitModule();
    wgtIvsPcStat->UnInitModule();
    return 0;
}

int QIvsPcCtrl::OnCmsDisconnected()
{
    return wgtRealMonitorIvsPc->OnCmsDisconnected();
}
int QIvsPcCtrl::OnLoginComplete()
{
    return wgtRealMonitorIvsPc->OnLoginComplete();
}
int QIvsPcCtrl::OnGrantChange()
{
    return wgtRealMonitorIvsPc->OnGrantChange();
}
int QIvsPcCtrl::OnDeviceChange(const char* devId, int changeType)
{
    return wgtRealMonitorIvsPc->OnDeviceChange(devId, changeType);
}
int QIvsPcCtrl::OnDevStatusChange(const char* id, int nodeType, int status)
{
    return wgtRealMonitorIvsPc->OnDevStatusChange(id, nodeType, status);
}

bool QIvsPcCtrl::IsFavouriteChanged()
{
    return wgtRealMonitorIvsPc->IsFavouriteChanged();
}
void QIvsPcCtrl::SaveFavourite()
{
    wgtRealMonitorIvsPc->SaveFavourite();
}
void QIvsPcCtrl::ShowDeleteDevice(QString devNames)
{
    wgtRealMonitorIvsPc->ShowDeleteDevice(devNames);
}
void QIvsPcCtrl::SetInstantPlayback(bool on)
{
    wgtRealMonitorIvsPc->SetInstantPlayback(on);
}
void QIvsPcCtrl::SetPlaybackTime(int seconds)
{
    wgtRealMonitorIvsPc->SetPlaybackTime(seconds);
}
void QIvsPcCtrl::SetDblClickMainStream(bool on)
{
    wgtRealMonitorIvsPc->SetDblClickMainStream(on);
}
void QIvsPcCtrl::SetShowLastFrame(bool on)
{
    wgtRealMonitorIvsPc->SetShowLastFrame(on);
}
void QIvsPcCtrl::OnSplitOrSelWnd(int value, bool split)
{
    wgtRealMonitorIvsPc->OnSplitOrSelWnd(value, split);
}
void QIvsPcCtrl::OnNKBPtzOpr(int command, int param1, int param2)
{
    wgtRealMonitorIvsPc->OnNKBPtzOpr(command, param1, param2);
}
void QIvsPcCtrl::OnOpenShareVideoByChannelID(QStringList channels, QWidget* from)
{
    wgtRealMonitorIvsPc->OnOpenShareVideoByChannelID(channels, from);
}

QMetaObject::Connection QIvsPcCtrl::ConnectRealSwitchShowCtrl(QObject* receiver,
                                                              std::function<void(int, QWidget*)> slot,
                                                              Qt::ConnectionType type)
{
    return wgtRealMonitorIvsPc->ConnectRealSwitchShowCtrl(receiver, std::move(slot), type);
}

QMetaObject::Connection
QIvsPcCtrl::ConnectOpenUserNotifyDlg(QObject* receiver, std::function<void(QWidget*, Pavo::ShareVideoInfo*, int)> slot,
                                     Qt::ConnectionType type)
{
    return connect(this, &QIvsPcCtrl::sgnOpenUserNotifyDlg, receiver, std::move(slot), type);
}

QMetaObject::Connection QIvsPcCtrl::ConnectShowAlarmSendDlg(QObject* receiver, std::function<void(QWidget*)> slot,
                                                            Qt::ConnectionType type)
{
    return wgtRealMonitorIvsPc->ConnectShowAlarmSendDlg(receiver, std::move(slot), type);
}

QMetaObject::Connection QIvsPcCtrl::ConnectLockVideoNotify(QObject* receiver, std::function<void(QString)> slot,
                                                           Qt::ConnectionType type)
{
    return wgtRealMonitorIvsPc->ConnectLockVideoNotify(receiver, std::move(slot), type);
}

QMetaObject::Connection QIvsPcCtrl::ConnectLockVideoFailed(QObject* receiver, std::function<void(QString)> slot,
                                                           Qt::ConnectionType type)
{
    return wgtRealMonitorIvsPc->ConnectLockVideoFailed(receiver, std::move(slot), type);
}

} // namespace Wyn
