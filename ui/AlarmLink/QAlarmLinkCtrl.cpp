#include "ui/AlarmLink/QAlarmLinkCtrl.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSound>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/AlarmLink/AlarmDisplayTexts.h"
#include "ui/AlarmLink/AlarmSoundPath.h"
#include "ui/AlarmLink/QAlarmLinkControlBtnDlg.h"
#include "ui/AlarmLink/QAlarmLinkListShowDlg.h"
#include "ui/AlarmLink/QAlarmLinkRealMonitorWnd.h"
#include "ui/AlarmLink/QAlarmLinkVideoWndDlg.h"
#include "ui/AlarmLink/QAlarmSound.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
const char kLog[] = "QAlarmLinkCtrl";
} // namespace

QAlarmLinkCtrl::QAlarmLinkCtrl(QWidget* parent) : QBmpDialog(parent)
{
    qRegisterMetaType<AlarmLinkInfo*>("AlarmLinkInfo*");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmLinkCtrl"));
    resize(908, 683);
    setWindowTitle(tr("QAlarmLinkCtrl"));
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 2, 0);
    auto* title = new QHBoxLayout;
    title->setObjectName(QStringLiteral("horizontalLayout"));
    title->setSpacing(6);
    title->addItem(new QSpacerItem(10, 8, QSizePolicy::Fixed, QSizePolicy::Minimum));
    label = new QLabel(tr("Alarm link"), this);
    label->setObjectName(QStringLiteral("label"));
    title->addWidget(label);
    title->addItem(new QSpacerItem(758, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(36, 23);
    title->addWidget(m_btnClose);
    vertical->addLayout(title);
    auto* body = new QHBoxLayout;
    body->setObjectName(QStringLiteral("horizontalLayout_2"));
    body->setSpacing(6);
    body->setContentsMargins(-1, 2, -1, -1);
    m_pAlarmLinkVideoWndDlg = new QAlarmLinkVideoWndDlg(this);
    m_pAlarmLinkVideoWndDlg->setObjectName(QStringLiteral("m_pAlarmLinkVideoWndDlg"));
    m_pAlarmLinkVideoWndDlg->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    body->addWidget(m_pAlarmLinkVideoWndDlg);
    m_pAlarmLinkListShowDlg = new QAlarmLinkListShowDlg(this);
    m_pAlarmLinkListShowDlg->setObjectName(QStringLiteral("m_pAlarmLinkListShowDlg"));
    body->addWidget(m_pAlarmLinkListShowDlg);
    vertical->addLayout(body);
    m_pAlarmLinkControlBtnDlg = new QAlarmLinkControlBtnDlg(this);
    m_pAlarmLinkControlBtnDlg->setObjectName(QStringLiteral("m_pAlarmLinkControlBtnDlg"));
    m_pAlarmLinkControlBtnDlg->setFixedHeight(70);
    m_pAlarmLinkControlBtnDlg->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    vertical->addWidget(m_pAlarmLinkControlBtnDlg);

    setAttribute(Qt::WA_TranslucentBackground, false);
    setWindowFlags(windowFlags() | Qt::Dialog);

    auto* video = m_pAlarmLinkVideoWndDlg;
    auto* list = m_pAlarmLinkListShowDlg;
    auto* buttons = m_pAlarmLinkControlBtnDlg;
    connect(m_btnClose, &QPushButton::clicked, this, &QAlarmLinkCtrl::OnBtnClose);
    connect(this, &QAlarmLinkCtrl::sgnHandleAlarmNotify, this, &QAlarmLinkCtrl::OnHandleAlarmNotify);
    connect(buttons, &QAlarmLinkControlBtnDlg::sgnTalkBtnClicked, video, &QAlarmLinkVideoWndDlg::OnTalkBtnClicked);
    connect(buttons, &QAlarmLinkControlBtnDlg::sgnAlarmMgrBtnClicked, this, &QAlarmLinkCtrl::OnAlarmMgrBtnClicked);
    connect(buttons, &QAlarmLinkControlBtnDlg::sgnLinkVideoBtnClicked, list,
            &QAlarmLinkListShowDlg::OnLinkVideoBtnClicked);
    connect(buttons, &QAlarmLinkControlBtnDlg::sgnSetSplitNum, video, &QAlarmLinkVideoWndDlg::OnSetSplitNum);
    connect(buttons, &QAlarmLinkControlBtnDlg::sgnLockScreenDivision, video,
            &QAlarmLinkVideoWndDlg::OnLockScreenDivision);
    connect(video, &QAlarmLinkVideoWndDlg::sgnCloseLinkVideo, list, &QAlarmLinkListShowDlg::OnCloseLinkVideo);
    connect(video, &QAlarmLinkVideoWndDlg::sgnSplitChangeNotify, buttons,
            &QAlarmLinkControlBtnDlg::OnSplitChangeNotify);
    connect(video, &QAlarmLinkVideoWndDlg::sgnOpenVideoResult, list, &QAlarmLinkListShowDlg::OnOpenVideoResult);
    connect(video, &QAlarmLinkVideoWndDlg::sgnUpdateTalkBtnText, buttons,
            &QAlarmLinkControlBtnDlg::OnUpdateTalkBtnText);
    connect(video, &QAlarmLinkVideoWndDlg::sgnSetLockScreenDivision, buttons,
            &QAlarmLinkControlBtnDlg::OnSetLockScreenDivision);
    connect(video, &QAlarmLinkVideoWndDlg::sgnUpdateLinkVideoInfo, list, &QAlarmLinkListShowDlg::OnUpdateLinkVideoInfo);
    connect(video, &QAlarmLinkVideoWndDlg::sgnSwitchAlarmSource, list, &QAlarmLinkListShowDlg::OnSwitchAlarmSource);
    connect(video, &QAlarmLinkVideoWndDlg::sgnUpdateSourceLock, list, &QAlarmLinkListShowDlg::OnUpdateSourceLock);
    connect(video, &QAlarmLinkVideoWndDlg::sgnRaiseToShowAlarmLink, this, &QAlarmLinkCtrl::OnShowAlarmLink);
    connect(this, &QAlarmLinkCtrl::sgnChangeStatus, video, &QAlarmLinkVideoWndDlg::OnChangeStatus);
    connect(this, &QAlarmLinkCtrl::sgnChangeDevice, video, &QAlarmLinkVideoWndDlg::OnChangeDevice);
    connect(this, &QAlarmLinkCtrl::sgnChangeGrant, video, &QAlarmLinkVideoWndDlg::OnChangeGrant);
    connect(list, QOverload<int>::of(&QAlarmLinkListShowDlg::sgnUpdateWndInfo), video,
            QOverload<int>::of(&QAlarmLinkVideoWndDlg::OnUpdateWndInfo));
    connect(list, &QAlarmLinkListShowDlg::sgnOpenVideo, video, &QAlarmLinkVideoWndDlg::OnOpenVideo);
    connect(list, &QAlarmLinkListShowDlg::sgnListDlgCloseVideo, video, &QAlarmLinkVideoWndDlg::OnListDlgCloseVideo);
    connect(list, QOverload<int, qint64, int>::of(&QAlarmLinkListShowDlg::sgnUpdateWndInfo), video,
            QOverload<int, qint64, int>::of(&QAlarmLinkVideoWndDlg::OnUpdateWndInfo));
    connect(list, &QAlarmLinkListShowDlg::sgnUpdateVideoBtnText, buttons,
            &QAlarmLinkControlBtnDlg::OnUpdateVideoBtnText);
    connect(list, &QAlarmLinkListShowDlg::sgnLockSwitchWnd, video, &QAlarmLinkVideoWndDlg::OnLockSwitchWnd);
    connect(list, &QAlarmLinkListShowDlg::sgnLockAlarmSource, video, &QAlarmLinkVideoWndDlg::OnLockAlarmSource);
    connect(list, &QAlarmLinkListShowDlg::sgnSetSelectWnd, video, &QAlarmLinkVideoWndDlg::OnSetSelectWnd);
    connect(video, &QAlarmLinkVideoWndDlg::sgnSendAlarmChannelInfo, this, &QAlarmLinkCtrl::OnSendAlarmChannelID);
    connect(this, &QAlarmLinkCtrl::sgnSoundOpen, buttons, &QAlarmLinkControlBtnDlg::OnOpenSound);
    connect(buttons, &QAlarmLinkControlBtnDlg::sgnSendVolumeClosed, this,
            QOverload<bool>::of(&QAlarmLinkCtrl::OnDealALarmSound));
    QString style;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), style))
        setStyleSheet(style);
}

QAlarmLinkCtrl::~QAlarmLinkCtrl()
{
    StopCurrentSound();
    delete m_pSpeech;
}

int QAlarmLinkCtrl::Init(Pavo::IPavoEntity* entity, IRealStreamComponent* live, IRenderComponent* render,
                         ITalkStreamComponent* talk, IPtzComponent* ptz, IAlarmAnalyseComponent* analyse,
                         IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog, IIvsDrawComponent* ivsDraw)
{
    if (!entity || !live || !render || !talk || !ptz || !analyse || !oprLog || !ivsDraw)
        return -1;
    m_pAlarmAnalyse = analyse;
    m_pAlarmAnalyse->AddAlarmListener(this);
    m_pAlarmLinkVideoWndDlg->Init(entity, live, render, talk, deviceInfo, oprLog, ivsDraw);
    m_pAlarmLinkListShowDlg->Init(entity, ptz, deviceInfo);
    if (!m_pSpeech)
        m_pSpeech = new QAlarmSound(this);
    m_pSpeech->hide();
    return 0;
}

void QAlarmLinkCtrl::SetSpeechWidget(QAlarmSound* speech)
{
    delete m_pSpeech;
    m_pSpeech = speech;
    if (m_pSpeech)
        m_pSpeech->hide();
}

int QAlarmLinkCtrl::OnAlarmNotify(AlarmLinkInfo* a)
{
    QBX_TRACE(kLog, "QAlarmLinkCtrl::OnAlarmNotify");
    if (!a)
        return 0;
    if (a->m_nAlarmStatus == 2) {
        QBX_TRACE(kLog, "QAlarmLinkCtrl::OnAlarmNotify pLinkInfo = %p, pLinkInfo->m_nAlarmStatus = %d",
                  static_cast<void*>(a), a->m_nAlarmStatus);
        return 0;
    }
    auto* c = new AlarmLinkInfo();
    c->m_strSourceId = a->m_strSourceId;
    c->m_strSourceName = a->m_strSourceName;
    c->m_nAlarmType = a->m_nAlarmType;
    c->m_nAlarmStatus = a->m_nAlarmStatus;
    c->m_nTimesCount = a->m_nTimesCount;
    c->m_nAlarmTime = a->m_nAlarmTime;
    c->m_nAlarmLevel = a->m_nAlarmLevel;
    c->m_bPlaySoundLoop = a->m_bPlaySoundLoop;
    c->m_nLoopCount = a->m_nLoopCount;
    c->m_bAlarmAlwaysFlash = a->m_bAlarmAlwaysFlash;
    c->m_strNoticeSound = a->m_strNoticeSound;
    c->m_bLock = a->m_bLock;
    c->m_strAlarmId = a->m_strAlarmId;
    c->m_strSchemeName = a->m_strSchemeName;
    c->m_strMessage = a->m_strMessage;
    c->m_mapLinkVideo = a->m_mapLinkVideo;
    c->m_mapLinkAction = a->m_mapLinkAction;
    emit sgnHandleAlarmNotify(c);
    return 0;
}

void QAlarmLinkCtrl::OnHandleAlarmNotify(AlarmLinkInfo* c)
{
    QBX_TRACE(kLog, "QAlarmLinkCtrl::OnHandleAlarmNotify");
    if (!c)
        return;
    const qbx::DRef<AlarmLinkInfo> owned = qbx::DRef<AlarmLinkInfo>::adopt(c);
    const uint32_t type = uint32_t(c->m_nAlarmType);
    if (type < 300 || type > 1000) {
        SchemeInfoMap schemes;
        TimeTemplateMap templates;
        if (m_pAlarmAnalyse) {
            m_pAlarmAnalyse->GetAlarmSchemes(schemes);
            m_pAlarmAnalyse->GetTimeTemplates(templates);
        }
        auto scheme = schemes.find(c->m_strSchemeName);
        if (scheme == schemes.end()) {
            QBX_TRACE(kLog, "QAlarmLinkCtrl::OnHandleAlarmNotify can't find alarm scheme");
            return;
        }
        if (!templates.count(scheme->second.nTemplateId)) {
            QBX_TRACE(kLog, "QAlarmLinkCtrl::OnHandleAlarmNotify no time template");
            return;
        }
    }
    PlayAlarmSound(c);
    if (c->m_mapLinkVideo.empty() && c->m_mapLinkAction.empty()) {
        QBX_TRACE(kLog, "QAlarmLinkCtrl::OnHandleAlarmNotify no link info");
        return;
    }
    raise();
    show();
    if (parentWidget() && parentWidget()->isMinimized()) {
        parentWidget()->activateWindow();
        parentWidget()->showNormal();
    }
    if (!(m_pAlarmLinkControlBtnDlg && m_pAlarmLinkControlBtnDlg->IsRefreshPaused()))
        m_pAlarmLinkListShowDlg->AddAlarmLinkInfo(c);
}

void QAlarmLinkCtrl::StopCurrentSound()
{
    if (!m_pSound)
        return;
    m_pSound->stop();
    delete m_pSound;
    m_pSound = nullptr;
}

int QAlarmLinkCtrl::PlayAlarmSound(const AlarmLinkInfo* c)
{
    if (!c)
        return -1;
    if (c->m_nLoopCount == -1) {
        const QString asked = QString::fromStdString(c->m_strNoticeSound);
        if (m_pSpeech)
            m_pSpeech->StopSpeak();
        QString why;
        const QString file = ResolveAlarmSoundPath(asked, QDir::currentPath(), &why);
        // One sound a file, played again from its start for each alarm: a new
        // one per alarm loads the file again and leaves the sound back end's
        // work for it behind.
        if (m_pSound && (file.isEmpty() || m_pSound->fileName() != file))
            StopCurrentSound();
        if (file.isEmpty()) {
            QBX_INFO(kLog, "QAlarmLinkCtrl::PlayAlarmSound sound file \"%s\" not played: %s",
                     asked.toUtf8().constData(), why.toUtf8().constData());
        } else {
            if (m_pSound)
                m_pSound->stop();
            else
                m_pSound = new QSound(file, this);
            m_pSound->setLoops(c->m_bPlaySoundLoop ? QSound::Infinite : 1);
            m_pSound->play();
        }
    } else {
        const QByteArray text = c->m_strMessage.empty()
                                    ? AlarmSpeechText(c->m_nAlarmType, c->m_strSourceName.c_str()).toUtf8()
                                    : QByteArray::fromStdString(c->m_strMessage);
        if (m_pSound) {
            m_pSound->stop();
            if (m_pSpeech)
                m_pSpeech->StopSpeak();
            delete m_pSound;
            m_pSound = nullptr;
        }
        if (c->m_bPlaySoundLoop) {
            if (m_pSpeech) {
                m_pSpeech->hide();
                m_pSpeech->SpeakAlarmText(text, true);
            }
        } else {
            for (int i = 0; i < c->m_nLoopCount; ++i)
                if (m_pSpeech) {
                    m_pSpeech->hide();
                    m_pSpeech->SpeakAlarmText(text, false);
                }
        }
    }
    emit sgnSoundOpen();
    return 0;
}

void QAlarmLinkCtrl::OnDealALarmSound(bool bSelf)
{
    if (m_pSound)
        m_pSound->stop();
    if (m_pSpeech)
        m_pSpeech->StopSpeak();
    m_pAlarmLinkControlBtnDlg->DisableSoundBtn();
    if (bSelf)
        emit sgnSoundClosed();
}

void QAlarmLinkCtrl::OnDealALarmSound()
{
    OnDealALarmSound(false);
}

void QAlarmLinkCtrl::OnAlarmMgrBtnClicked()
{
    emit sgnShowAlarmMgr();
}

void QAlarmLinkCtrl::OnBtnClose()
{
    if (m_pAlarmLinkVideoWndDlg->CanClose() == 0)
        setVisible(false);
}

void QAlarmLinkCtrl::OnShowAlarmLink()
{
    raise();
}

void QAlarmLinkCtrl::OnSendAlarmChannelID(QString str, int streamType, int ntype)
{
    auto* record = new Pavo::ShareVideoInfo();
    record->shareParam1 = ntype;
    record->shareParam2 = streamType;
    qbx::DStr::strcpy_x(record->channelId, sizeof record->channelId, str.toLatin1().constData());
    emit sgnOpenUserNotifyDlg(this, record, 1);
}

int QAlarmLinkCtrl::UnInitModule()
{
    if (m_pAlarmAnalyse)
        m_pAlarmAnalyse->RemoveAlarmListener(this);
    m_pAlarmLinkVideoWndDlg->UnInit();
    return 0;
}

int QAlarmLinkCtrl::OnCmsDisconnected()
{
    emit sgnDisconnectCms();
    if (!m_bCmsLost) {
        m_bCmsLost = true;
        if (m_pSpeech)
            m_pSpeech->StopSpeak();
        m_pAlarmLinkControlBtnDlg->SetControlsEnabled(false);
        m_pAlarmLinkVideoWndDlg->Grid()->CloseAllVideo(0);
    }
    hide();
    return 0;
}

int QAlarmLinkCtrl::OnLoginComplete()
{
    emit sgnReConnectCms();
    if (m_bCmsLost) {
        m_bCmsLost = false;
        m_pAlarmLinkControlBtnDlg->SetControlsEnabled(true);
    }
    return 0;
}

int QAlarmLinkCtrl::OnGrantChange()
{
    emit sgnChangeGrant();
    return 0;
}

int QAlarmLinkCtrl::OnDeviceChange(const char* devId, int changeType)
{
    QByteArray id(devId ? devId : "");
    emit sgnChangeDevice(id.data(), changeType);
    return 0;
}

int QAlarmLinkCtrl::OnDevStatusChange(const char* id, int nodeType, int)
{
    QByteArray text(id ? id : "");
    emit sgnChangeStatus(text.data(), nodeType);
    return 0;
}

int QAlarmLinkCtrl::SetInstantPlaybackEnable(bool on)
{
    if (!m_pAlarmLinkVideoWndDlg || !m_pAlarmLinkVideoWndDlg->Grid())
        return -1;
    return m_pAlarmLinkVideoWndDlg->Grid()->SetInstantPlaybackEnable(on);
}

QMetaObject::Connection QAlarmLinkCtrl::ConnectShowAlarmMgr(QObject* receiver, std::function<void()> slot,
                                                            Qt::ConnectionType type)
{
    return connect(this, &QAlarmLinkCtrl::sgnShowAlarmMgr, receiver, std::move(slot), type);
}

QMetaObject::Connection QAlarmLinkCtrl::ConnectSoundOpen(QObject* receiver, std::function<void()> slot,
                                                         Qt::ConnectionType type)
{
    return connect(this, &QAlarmLinkCtrl::sgnSoundOpen, receiver, std::move(slot), type);
}

QMetaObject::Connection QAlarmLinkCtrl::ConnectOpenUserNotifyDlg(
    QObject* receiver, std::function<void(QWidget*, Pavo::ShareVideoInfo*, int)> slot, Qt::ConnectionType type)
{
    return connect(this, &QAlarmLinkCtrl::sgnOpenUserNotifyDlg, receiver, std::move(slot), type);
}

} // namespace Wyn
