#include "ui/emap/QRealPlayWnd.h"

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QTalkStreamListener.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonDevice.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/emap/EmapCommands.h"
#include "ui/emap/QRealPlayBtnMgr.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
const int kKeyUp = 38;
const int kKeyDown = 40;

QPushButton* PtzButton(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setMinimumSize(25, 18);
    b->setMaximumSize(25, 18);
    b->setIconSize(QSize(25, 20));
    b->setToolTip(tip);
    return b;
}

QCheckBox* PtzBox(QWidget* parent, const char* name, const QString& tip)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setMinimumSize(25, 16);
    c->setMaximumSize(25, 16);
    c->setToolTip(tip);
    return c;
}

} // namespace

QRealPlayWnd::QRealPlayWnd(qint64 id, int x, int y, QWidget* parent) : QBmpDialog(parent), m_id(id), m_x(x), m_y(y)
{
    BuildForm();
    setWindowFlags(windowFlags() | Qt::Dialog);
    auto* buttons = new QRealPlayBtnMgr;
    buttons->CreateButtons();
    m_pRealWnd->SetBtnMgr(buttons);
    connect(buttons, &QRealPlayBtnMgr::SgnRealPlayBtnClicked, this, &QRealPlayWnd::OnBtnClickedRealPlay);
    m_pRealWnd->CreateWnds(4);
    m_pRealWnd->SetSplitNum(1);
    m_pRealWnd->CreatePtzBtnMgr();
    m_pRealWnd->raise();
    m_pRealWnd->setFocusPolicy(Qt::StrongFocus);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(16, 16);
    m_btnClose->setToolTip(QCoreApplication::translate("QRealPlayWnd", "Close"));
    m_btnClose->setText(QStringLiteral("x"));
    m_title = new QLabel(this);
    SetPtzEnabled(false);
    m_stepTip = new QLabel(this);
    QPalette tip = m_stepTip->palette();
    tip.setColor(QPalette::WindowText, Qt::black);
    tip.setColor(QPalette::Window, Qt::white);
    m_stepTip->setPalette(tip);
    m_stepTip->setAutoFillBackground(true);
    m_stepTip->setAlignment(Qt::AlignCenter);
    m_stepTip->resize(0, 0);
    m_pSliderStep->setAttribute(Qt::WA_Hover);
    m_pSliderStep->installEventFilter(this);
    m_ptzTimer = new QTimer(this);
    m_ptzTimer->setInterval(200);
    connect(m_ptzTimer, &QTimer::timeout, this, &QRealPlayWnd::OnPtzTimeout);
    connect(m_btnClose, &QPushButton::clicked, this, &QRealPlayWnd::OnClose);
    for (QPushButton* b : {m_pBtnUp, m_pBtnDown, m_pBtnLeft, m_pBtnRight, m_pBtnZoomIn, m_pBtnZoomOut, m_pBtnFocusIn,
                           m_pBtnFocusOut, m_pBtnApertureIn, m_pBtnApertureOut}) {
        connect(b, &QPushButton::pressed, this, &QRealPlayWnd::OnBtnPtzPressed);
        connect(b, &QPushButton::released, this, &QRealPlayWnd::OnBtnPtzReleased);
        b->installEventFilter(this);
    }
    connect(m_pSliderStep, &QSlider::valueChanged, this, &QRealPlayWnd::OnPtzStepStretch);
    connect(m_pChx3DSit, &QCheckBox::stateChanged, this, &QRealPlayWnd::On3DSitStateChanged);
    connect(m_pChxMouseSim, &QCheckBox::stateChanged, this, &QRealPlayWnd::OnMouseSimChanged);
    connect(m_pRealWnd, &QRealMonitorWnd::sgnRealMonitorCloseStream, this, &QRealPlayWnd::OnCloseStreamResult);
    connect(m_pRealWnd, &QRealMonitorWnd::sgnRealMonitorFirstStream, this, &QRealPlayWnd::OnFirstStreamOccur);
    connect(m_pRealWnd, &QRealMonitorWnd::sgnRealStreamResult, this, &QRealPlayWnd::OnGetStreamResult);
    connect(m_pRealWnd, &QRealMonitorWnd::sgnshowNotify, this, &QRealPlayWnd::OnShowCapturePicResult);
    connect(m_pRealWnd, &QBasePlayWnd::sgnWndClick, this, &QRealPlayWnd::OnWndVideoClick);
    connect(m_pRealWnd, &QBasePlayWnd::sgnWndClick, this, &QRealPlayWnd::OnClickRealPlayWnd);
    connect(m_pRealWnd, &QBasePlayWnd::sgnSWRangeSelect, this, &QRealPlayWnd::OnWndRangeSelect);
    connect(m_pRealWnd, &QRealMonitorWnd::sgnPtzDirectStep, this, &QRealPlayWnd::OnSetStepSlider);
    connect(m_pRealWnd, &QBasePlayWnd::sgnVideoWndIn, this, &QRealPlayWnd::OnMoveRealwndIn);
    connect(m_pRealWnd, &QBasePlayWnd::sgnKeyPressed, this, &QRealPlayWnd::OnRealWndkeyPress);
    connect(m_pRealWnd, &QBasePlayWnd::sgnSWDbClicked, this, &QRealPlayWnd::OnDBClickRealPlayWnd);
    m_normalW = width();
    m_normalH = height();
    setGeometry(x, y, m_normalW, m_normalH);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QEmapCtrl/QRealPlayWnd.qss"), sheet))
        setStyleSheet(sheet);
}

QRealPlayWnd::~QRealPlayWnd()
{
    UnInit();
}

void QRealPlayWnd::BuildForm()
{
    setObjectName(QStringLiteral("QRealPlayWnd"));
    setWindowTitle(QCoreApplication::translate("QRealPlayWnd", "QRealPlayWnd"));
    setModal(false);
    resize(333, 336);
    setMinimumSize(288, 315);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setContentsMargins(3, 11, 3, 11);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(-1, 20, -1, -1);
    outer->addLayout(grid, 0, 0);
    m_pRealWnd = new QRealMonitorWnd(this);
    m_pRealWnd->setObjectName(QStringLiteral("m_pRealWnd"));
    m_pRealWnd->setMinimumSize(281, 220);
    m_pRealWnd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_pRealWnd, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setObjectName(QStringLiteral("horizontalLayout_3"));
    bar->setSpacing(3);
    grid->addLayout(bar, 1, 0);
    bar->addItem(new QSpacerItem(2, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* rows = new QVBoxLayout;
    rows->setObjectName(QStringLiteral("verticalLayout_2"));
    rows->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setContentsMargins(2, 0, 2, 0);
    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottom->setContentsMargins(2, -1, 2, -1);
    m_pBtnUp = PtzButton(this, "m_pBtnUp", QCoreApplication::translate("QRealPlayWnd", "Up"));
    m_pBtnRight = PtzButton(this, "m_pBtnRight", QCoreApplication::translate("QRealPlayWnd", "Right"));
    m_pBtnFocusOut = PtzButton(this, "m_pBtnFocusOut", QCoreApplication::translate("QRealPlayWnd", "FocusOut"));
    m_pBtnZoomOut = PtzButton(this, "m_pBtnZoomOut", QCoreApplication::translate("QRealPlayWnd", "ZoomOut"));
    m_pBtnApertureOut =
        PtzButton(this, "m_pBtnApertureOut", QCoreApplication::translate("QRealPlayWnd", "ApertureOut"));
    m_pBtnDown = PtzButton(this, "m_pBtnDown", QCoreApplication::translate("QRealPlayWnd", "Down"));
    m_pBtnLeft = PtzButton(this, "m_pBtnLeft", QCoreApplication::translate("QRealPlayWnd", "Left"));
    m_pBtnFocusIn = PtzButton(this, "m_pBtnFocusIn", QCoreApplication::translate("QRealPlayWnd", "FoucusIn"));
    m_pBtnZoomIn = PtzButton(this, "m_pBtnZoomIn", QCoreApplication::translate("QRealPlayWnd", "ZoomIn"));
    m_pBtnApertureIn = PtzButton(this, "m_pBtnApertureIn", QCoreApplication::translate("QRealPlayWnd", "ApertureIn"));
    m_pChx3DSit = PtzBox(this, "m_pChx3DSit", QCoreApplication::translate("QRealPlayWnd", "3DSit"));
    m_pChxMouseSim = PtzBox(this, "m_pChxMouseSim", QCoreApplication::translate("QRealPlayWnd", "MouseSim"));
    for (QPushButton* b : {m_pBtnUp, m_pBtnRight, m_pBtnFocusOut, m_pBtnZoomOut, m_pBtnApertureOut})
        top->addWidget(b);
    auto* box3D = new QVBoxLayout;
    box3D->setObjectName(QStringLiteral("verticalLayout_3"));
    box3D->setContentsMargins(0, 0, -1, 1);
    box3D->addWidget(m_pChx3DSit);
    top->addLayout(box3D);
    for (QPushButton* b : {m_pBtnDown, m_pBtnLeft, m_pBtnFocusIn, m_pBtnZoomIn, m_pBtnApertureIn})
        bottom->addWidget(b);
    auto* boxMouse = new QVBoxLayout;
    boxMouse->setObjectName(QStringLiteral("verticalLayout_4"));
    boxMouse->setContentsMargins(0, -1, -1, 1);
    boxMouse->addWidget(m_pChxMouseSim);
    bottom->addLayout(boxMouse);
    rows->addLayout(top);
    rows->addLayout(bottom);
    bar->addLayout(rows);
    auto* checks = new QVBoxLayout;
    checks->setObjectName(QStringLiteral("m_pChekBtnLayout"));
    bar->addLayout(checks);
    auto* step = new QVBoxLayout;
    step->setObjectName(QStringLiteral("verticalLayout"));
    step->setContentsMargins(-1, 3, -1, -1);
    m_pLabelStep = new QLabel(QCoreApplication::translate("QRealPlayWnd", "Step:"), this);
    m_pLabelStep->setObjectName(QStringLiteral("m_pLabelStep"));
    m_pLabelStep->setFixedHeight(15);
    TextWidth::AtLeast(m_pLabelStep, 35);
    m_pSliderStep = new QSlider(Qt::Horizontal, this);
    m_pSliderStep->setObjectName(QStringLiteral("m_pSliderStep"));
    m_pSliderStep->setMinimumSize(112, 21);
    m_pSliderStep->setMaximumSize(112, 21);
    m_pSliderStep->setRange(1, 8);
    m_pSliderStep->setPageStep(1);
    m_pSliderStep->setValue(4);
    m_pSliderStep->setToolTip(QCoreApplication::translate("QRealPlayWnd", "Step"));
    step->addWidget(m_pLabelStep);
    step->addWidget(m_pSliderStep);
    bar->addLayout(step);
    bar->addItem(new QSpacerItem(2, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

int QRealPlayWnd::InitComponents(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo, IPtzComponent* ptz,
                                 IRealStreamComponent* liveStream, IRenderComponent* render,
                                 IRecordAccessComponent* record, IClientInitComponent* login,
                                 ITalkStreamComponent* talk, IIvsDrawComponent* ivsDraw, ISnapPic* snap,
                                 IOprLogHandleComponent* oprLog)
{
    if (!entity || !deviceInfo || !ptz || !liveStream || !render || !record || !login || !talk || !ivsDraw || !snap ||
        !oprLog)
        return -1;
    m_entity = entity;
    m_deviceInfo = deviceInfo;
    m_ptz = ptz;
    m_liveStream = liveStream;
    m_render = render;
    m_record = record;
    m_login = login;
    m_talk = talk;
    m_ivsDraw = ivsDraw;
    m_oprLog = oprLog;
    m_pRealWnd->SetPtzAction(entity);
    m_pRealWnd->SetStreamComponents(liveStream, render, oprLog);
    m_pRealWnd->SetDeviceInfoComponent(deviceInfo);
    m_pRealWnd->SetTalkStreamComponent(talk);
    m_pRealWnd->SetPtzComponent(ptz);
    m_pRealWnd->SetRecordComponent(record);
    m_pRealWnd->SetSnapPic(snap);
    m_pRealWnd->SetIvsDrawComponent(ivsDraw);
    if (!m_talkListener) {
        m_talkListener = new QTalkStreamListener(this);
        connect(m_talkListener, &QTalkStreamListener::sgnStartTalkResult, this, &QRealPlayWnd::OnStartTalkResult,
                Qt::QueuedConnection);
        connect(m_talkListener, &QTalkStreamListener::sgnStopTalkResult, this, &QRealPlayWnd::OnStopTalkResult,
                Qt::QueuedConnection);
    }
    if (!m_talkListening.Through(talk))
        m_talkListening = ListenWithFlag(talk, m_talkListener, 0);
    if (!m_ptzListener) {
        m_ptzListener = new QPtzListener(this);
        connect(m_ptzListener, &QPtzListener::sgnRightGrabed, this, &QRealPlayWnd::OnPtzRightGrabed,
                Qt::QueuedConnection);
        connect(m_ptzListener, &QPtzListener::sgnQueryPrePoint, this, &QRealPlayWnd::OnPtzQueryPrePoint,
                Qt::QueuedConnection);
        connect(m_ptzListener, &QPtzListener::sgnQueryCruise, this, &QRealPlayWnd::OnPtzQueryCruise,
                Qt::QueuedConnection);
        connect(m_ptzListener, &QPtzListener::sgnPtzAutoUnlock, this, &QRealPlayWnd::OnPtzAutuLock,
                Qt::QueuedConnection);
        connect(m_ptzListener, &QPtzListener::sgnPtzLockResult, this, &QRealPlayWnd::OnPtzLockResult,
                Qt::QueuedConnection);
    }
    if (!m_ptzListening.Through(ptz))
        m_ptzListening = ListenById(ptz, m_ptzListener);
    return 0;
}

void QRealPlayWnd::SetModuleName(const char* recordFolder)
{
    if (!recordFolder || !*recordFolder)
        return;
    m_pRealWnd->SetRecordPath(QString::fromUtf8(recordFolder).left(259));
}

void QRealPlayWnd::SetMultiCast(bool on)
{
    m_pRealWnd->SetInstantPlaybackEnable(on);
}

void QRealPlayWnd::SetPtzBtnShow(bool show)
{
    m_pRealWnd->SetPtzBtnShow(show);
}

void QRealPlayWnd::SetGotoPrePoint(int preset, const std::string& name)
{
    m_preset = preset;
    m_presetName = name;
}

void QRealPlayWnd::SetTitleOf(const std::string& channelId)
{
    std::string channel, device;
    if (!m_deviceInfo || m_deviceInfo->GetChnlAndDevName(channelId.c_str(), &channel, &device) != 0)
        channel.clear();
    const QString full = QString::fromStdString(channel);
    QString shown = full;
    if (!m_maximised)
        QCommon::ElideTextRight(m_title->fontMetrics(), m_title->width(), full, shown);
    m_title->setText(shown);
    m_title->setToolTip(shown != full ? full : QString());
}

QString QRealPlayWnd::Title() const
{
    return m_title->text();
}

int QRealPlayWnd::OpenVideo(const EMapOpenVideo& entry)
{
    if (!m_deviceInfo)
        return -1;
    m_channelId = entry.channelId;
    m_linkCameras.clear();
    m_currentChannel = QString::fromStdString(entry.channelId);
    DeviceInfo dev;
    if (m_deviceInfo->GetDeviceInfoOfChannel(entry.channelId.c_str(), &dev) != 0) {
        m_pRealWnd->ResetWnd(0, QCoreApplication::translate("QRealPlayWnd", "get device info failed"));
        return -1;
    }
    m_deviceType = dev.nType;
    EncChannelInfo channel;
    if (m_deviceInfo->GetEncChannelInfo(entry.channelId.c_str(), &channel) == 0) {
        SetTitleOf(entry.channelId);
        int state = 0;
        if (m_deviceInfo->GetChnlStatus(entry.channelId.c_str(), &state) == 0 && state == 8) {
            m_pRealWnd->ResetWnd(0, QCoreApplication::translate("QRealPlayWnd", "Device is offline"));
            return -1;
        }
    }
    return m_pRealWnd->OpenVideo(QString::fromStdString(entry.channelId), 1, m_deviceType, -1, 1);
}

void QRealPlayWnd::OpenChannel(QString channelId)
{
    EMapOpenVideo entry;
    entry.channelId = channelId.toUtf8().toStdString();
    OpenVideo(entry);
}

int QRealPlayWnd::OpenLinkVideo(const std::string& channelId, const std::vector<std::string>& cameras)
{
    if (!m_deviceInfo)
        return -1;
    m_pRealWnd->SetSplitNum(cameras.size() < 2 ? 1 : 4);
    m_pRealWnd->CloseAllVideo(0);
    SetTitleOf(channelId);
    m_linkCameras.clear();
    int result = -1;
    for (size_t i = 0; i < cameras.size(); ++i) {
        DeviceInfo dev;
        if (m_deviceInfo->GetDeviceInfoOfChannel(cameras[i].c_str(), &dev) != 0)
            return -1;
        m_linkCameras.emplace_back(cameras[i], dev.nType);
        result = m_pRealWnd->OpenVideo(QString::fromStdString(cameras[i]), 1, dev.nType, int(i), 1);
    }
    return result;
}

void QRealPlayWnd::CloseAllVideo()
{
    m_pRealWnd->CloseAllVideo(0);
    SetPtzEnabled(false);
    m_title->clear();
}

void QRealPlayWnd::SetIvsInfo(const std::string& cameraId, int alarmType, int eventType, const std::string& message,
                              const char* data, int length)
{
    m_pRealWnd->SetIvsInfo(QString::fromStdString(cameraId), alarmType, eventType, QString::fromStdString(message),
                           data, length);
}

void QRealPlayWnd::UnInit()
{
    if (m_ptzTimer)
        m_ptzTimer->stop();
    if (m_pRealWnd)
        m_pRealWnd->UnInit();
    m_talkListening.Reset();
    m_ptzListening.Reset();
    m_login = nullptr;
    m_deviceInfo = nullptr;
    m_ptz = nullptr;
    m_liveStream = nullptr;
    m_render = nullptr;
    m_record = nullptr;
    m_talk = nullptr;
}

int QRealPlayWnd::OnDeviceStatusChange(const std::string& id, int nodeType)
{
    if (!m_deviceInfo)
        return -1;
    if (nodeType != 1)
        return 0;
    int status = 0;
    m_deviceInfo->GetDeviceStatus(id.c_str(), &status);
    if (status == 0 || status == 2)
        m_pRealWnd->OnDeviceOffline(QString::fromStdString(id), 0);
    else if (status == 1)
        m_pRealWnd->ReOpenDeviceVideo(QString::fromStdString(id));
    return 0;
}

int QRealPlayWnd::OnDeviceChange(const std::string& devId, int changeType)
{
    if (changeType == 1) {
        for (int i = 0; i < 4; ++i) {
            RealWndInfo info;
            std::string owner;
            if (m_pRealWnd->GetWndInfo(i, &info) == 0 && !info.strCameraId.isEmpty() &&
                QCommon::GetDeviceIdFromChannelId(info.strCameraId.toStdString(), owner) == 0 && owner == devId)
                m_pRealWnd->CloseVideoByWnd(i);
        }
        return 0;
    }
    DeviceInfo dev;
    if (changeType != 2 || !m_deviceInfo || m_channelId.empty() ||
        m_deviceInfo->GetDeviceInfoOfChannel(m_channelId.c_str(), &dev) != 0 || dev.strDeviceId != devId)
        return 0;
    // Windows whose channel got another name or number play it again.
    for (int i = 0; i < 4; ++i) {
        RealWndInfo info;
        EncChannelInfo channel;
        if (m_pRealWnd->GetWndInfo(i, &info) != 0 || !info.bCompare ||
            m_deviceInfo->GetEncChannelInfo(info.strCameraId.toUtf8().constData(), &channel) != 0)
            continue;
        if (info.strCompareName == QString::fromStdString(channel.strName) &&
            info.nCompareNumber == channel.nChannelIndex)
            continue;
        m_pRealWnd->CloseVideoByWnd(i);
        m_pRealWnd->OpenVideo(info.strCameraId, 1, dev.nType, i, 1);
    }
    return 0;
}

void QRealPlayWnd::OnGrantChange()
{
    m_pRealWnd->CloseAllVideo(0);
    DeviceInfo dev;
    if (m_deviceInfo && !m_channelId.empty() && m_deviceInfo->GetDeviceInfoOfChannel(m_channelId.c_str(), &dev) == 0)
        m_pRealWnd->OpenVideo(QString::fromStdString(m_channelId), 1, dev.nType, -1, 1);
}

int QRealPlayWnd::OnCmsOffline()
{
    SetPtzEnabled(false);
    m_pRealWnd->CloseAllVideo(0);
    for (int i = 0; i < 4; ++i)
        m_pRealWnd->ResetWnd(i, QCoreApplication::translate("QRealPlayWnd", "CMS is offLine"));
    return 0;
}

void QRealPlayWnd::ReOpenVideo()
{
    SetPtzEnabled(true);
    if (!m_linkCameras.empty()) {
        for (size_t i = 0; i < m_linkCameras.size() && i < 4; ++i)
            m_pRealWnd->OpenVideo(QString::fromStdString(m_linkCameras[i].first), 1, m_linkCameras[i].second, int(i),
                                  0);
        return;
    }
    if (!m_currentChannel.isEmpty())
        m_pRealWnd->OpenVideo(m_currentChannel, 1, m_deviceType, 0, 0);
}

QMetaObject::Connection QRealPlayWnd::ConnectCloseRealPlay(QObject* receiver, std::function<void(int)> slot,
                                                           Qt::ConnectionType type)
{
    return connect(this, &QRealPlayWnd::SgnCloseRealPlay, receiver, std::move(slot), type);
}

QMetaObject::Connection QRealPlayWnd::ConnectSendMessToMap(QObject* receiver, std::function<void(int)> slot,
                                                           Qt::ConnectionType type)
{
    return connect(this, &QRealPlayWnd::SgnSendMessToMap, receiver, std::move(slot), type);
}

void QRealPlayWnd::OnCloseStreamResult(int, long, long) {}

void QRealPlayWnd::OnStartTalkResult(int, QString, int, long, long, long, long) {}

void QRealPlayWnd::OnStopTalkResult(int, QString, long) {}

void QRealPlayWnd::OnPtzRightGrabed(QString, QString, QString, QString) {}

void QRealPlayWnd::OnPtzQueryPrePoint(IPtzComponent*) {}

void QRealPlayWnd::OnPtzQueryCruise(IPtzComponent*) {}

void QRealPlayWnd::OnPtzAutuLock(QString) {}

void QRealPlayWnd::OnPtzLockResult(int, QString, QString, int) {}

void QRealPlayWnd::OnFirstStreamOccur(int wnd, long session, long)
{
    if (!m_ptz || wnd < 0)
        return;
    RealWndInfo info;
    if (m_pRealWnd->GetWndInfo(wnd, &info) != 0 || info.nLiveSession != int(session))
        return;
    m_currentChannel = info.strCameraId;
    m_deviceType = info.nManufacturer;
    const bool right = HasPtzRight(info.strCameraId);
    SetPtzEnabled(right);
    if (right) {
        const QByteArray channel = info.strCameraId.toUtf8();
        m_ptz->SetStep(channel.constData(), m_ptzStep);
        if (m_preset > 0)
            m_ptz->GotoPrePoint(channel.constData(), m_preset, m_presetName.c_str());
    }
    m_pRealWnd->SelectWnd(wnd);
}

void QRealPlayWnd::OnGetStreamResult(QString, int, long result, long)
{
    if (result == 1)
        SetPtzEnabled(false);
}

void QRealPlayWnd::OnShowCapturePicResult(QString text, int kind)
{
    if (text.isEmpty())
        return;
    auto* dlg = qobject_cast<QNotifyDlg*>(m_notice.data());
    if (!dlg) {
        dlg = new QNotifyDlg(this);
        m_notice = dlg;
    }
    dlg->ShowNotify(text, QNotifyDlg::NoticeKind(kind));
    dlg->show();
}

void QRealPlayWnd::OnClickRealPlayWnd(int nWndNum, int, int)
{
    m_pRealWnd->OpenCloseSound(nWndNum);
    RealWndInfo info;
    if (m_pRealWnd->GetWndInfo(nWndNum, &info) == 0 && info.nVideoState == RealWndInfo::VideoShown)
        SetPtzEnabled(HasPtzRight(info.strCameraId));
}

bool QRealPlayWnd::SendArrowToMap(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    emit SgnSendMessToMap(key == Qt::Key_Up ? kKeyUp : kKeyDown);
    return true;
}

void QRealPlayWnd::keyPressEvent(QKeyEvent* e)
{
    SendArrowToMap(e->key());
    e->accept();
}

void QRealPlayWnd::mouseDoubleClickEvent(QMouseEvent* e)
{
    QWidget::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    if (m_maximised) {
        m_maximised = false;
        setGeometry(m_x, m_y, m_normalW, m_normalH);
    } else {
        // The maximised pop-up fills its own screen; restored it goes back to
        // the place it was made at.
        const QScreen* screen = this->screen();
        if (screen)
            setGeometry(screen->availableGeometry());
        m_maximised = true;
    }
    SetTitleOf(m_channelId);
}

void QRealPlayWnd::resizeEvent(QResizeEvent* e)
{
    QBmpDialog::resizeEvent(e);
    if (m_btnClose)
        m_btnClose->setGeometry(width() - 20, 4, 16, 16);
    if (m_title) {
        m_title->setGeometry(8, 6, width() - 28, 16);
        if (!m_channelId.empty())
            SetTitleOf(m_channelId);
    }
}

void QRealPlayWnd::CloseOnce()
{
    if (m_closed)
        return;
    m_closed = true;
    CloseAllVideo();
    UnInit();
    emit SgnCloseRealPlay(int(m_id));
}

void QRealPlayWnd::OnClose()
{
    CloseOnce();
}

void QRealPlayWnd::closeEvent(QCloseEvent* e)
{
    // The owner destroys the pop-up after the signal; the dialog never deletes itself.
    CloseOnce();
    e->accept();
}

void QRealPlayWnd::OnRealWndkeyPress(QKeyEvent* e)
{
    if (!e)
        return;
    if (!SendArrowToMap(e->key()) && e->key() == Qt::Key_Escape)
        OnDBClickRealPlayWnd();
}

void QRealPlayWnd::OnDBClickRealPlayWnd()
{
    if (m_pRealWnd->isFullScreen()) {
        m_pRealWnd->setWindowFlags(Qt::SubWindow);
        m_pRealWnd->showNormal();
        return;
    }
    m_pRealWnd->setWindowFlags(Qt::Window);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_pRealWnd->setGeometry(screen->availableGeometry());
    m_pRealWnd->showFullScreen();
}

int QRealPlayWnd::OnBtnClickedRealPlay(int nType)
{
    int focus = -1;
    if (m_pRealWnd->GetFocusWnd(&focus, nullptr) != 0 || focus < 0)
        return 0;
    switch (nType) {
    case QRealPlayBtnMgr::BTN_VOICE: m_pRealWnd->OpenSound(focus); break;
    case QRealPlayBtnMgr::BTN_PIC: m_pRealWnd->CapturePicture(focus); break;
    case QRealPlayBtnMgr::BTN_TALK: m_pRealWnd->SoundBtnClicked(focus); break;
    case QRealPlayBtnMgr::BTN_RECORD: m_pRealWnd->SwitchLocalRecord(focus); break;
    default: break;
    }
    if (QBtnMgr* bar = m_pRealWnd->BtnMgr())
        bar->UpdateButtons();
    return 0;
}

} // namespace Wyn
