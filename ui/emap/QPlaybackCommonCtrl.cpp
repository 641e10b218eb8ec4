#include "ui/emap/QPlaybackCommonCtrl.h"

#include "components/Query/IQueryComponent.h"
#include "ui/query/QQuerySubsscriber.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QMouseEvent>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/Render/IRenderComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoCmdIds.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonDevice.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/emap/QComPlaybackBtn.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/VideoWnd/ISnapPic.h"
#include "ui/emap/EmapCommands.h"

namespace Wyn {

namespace {
const char* kLog = "QPlaybackCommonCtrl";
const int kSourceDevice = 2;

QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

int64_t Seconds(const std::string& text)
{
    if (text.empty())
        return 0;
    const QNoDstDateTime t =
        QNoDstDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return t.isValid() ? int64_t(t.toTime_t()) : 0;
}

QByteArray TimeText(int64_t t)
{
    return QNoDstDateTime::fromTime_t(uint(t)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
}

QPushButton* Button(QWidget* parent, const char* name, int w, int h, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(w, h);
    b->setToolTip(tip);
    return b;
}

// The channel's device id, empty when the id names none.
std::string DeviceOf(const QString& channelId)
{
    std::string device;
    if (QCommon::GetDeviceIdFromChannelId(channelId.toStdString(), device) != 0)
        device.clear();
    return device;
}
} // namespace

QPlaybackCommonCtrl::QPlaybackCommonCtrl(qint64 id, QWidget* parent, int x, int y)
    : QBmpDialog(parent), m_nId(id), m_nX(x), m_nY(y)
{
    BuildForm();
}

QPlaybackCommonCtrl::~QPlaybackCommonCtrl()
{
    StopAllPlayback();
    UnInit();
    m_pending.clear();
}

void QPlaybackCommonCtrl::BuildForm()
{
    setObjectName(QStringLiteral("QPlaybackCommonCtrl"));
    setWindowModality(Qt::NonModal);
    setModal(false);
    resize(302, 340);
    setMinimumSize(286, 340);
    setWindowTitle(QCoreApplication::translate("QPlaybackCommonCtrl", "Dialog"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    if (!parent()) {
        QString sheet;
        if (QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), sheet))
            setStyleSheet(sheet);
    }
    m_pNotifyDlg = new QNotifyDlg(this);
    m_pNotifyDlg->hide();
    m_btnClose = Button(this, "m_btnClose", 16, 16, QCoreApplication::translate("QObject", "Close"));
    m_btnClose->setText(QStringLiteral("\u00d7"));
    connect(m_btnClose, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnClose);
    m_pTitle = new QLabel(this);
    m_pTitle->setGeometry(8, 6, width() - 20, 16);

    m_pPlayWnd = new QTimePlayBackWnd(this, kWnds);
    m_pPlayWnd->setObjectName(QStringLiteral("m_pPlayWnd"));
    m_pPlayWnd->raise();
    m_pPlayWnd->SetSplitNum(1);
    m_pPlayWnd->SetFocusWnd(0);
    m_pBtnBar = new QComPlaybackBtn;
    m_pBtnBar->CreateButtons();
    m_pPlayWnd->SetBtnMgr(m_pBtnBar);
    connect(m_pBtnBar, &QComPlaybackBtn::SgnClickedPlayWndBtn, this, &QPlaybackCommonCtrl::OnBtnClickedPlayCtrl);
    connect(m_pPlayWnd, &QBasePlayWnd::sgnSWDbClicked, this, &QPlaybackCommonCtrl::OnDBClickPlaybackWnd);
    connect(m_pPlayWnd, &QBasePlayWnd::sgnKeyPressed, this, &QPlaybackCommonCtrl::OnPlaybackkeyPress);

    m_pProgress = new QPlaybackProgressBar(this);
    m_pProgress->setObjectName(QStringLiteral("m_pProgress"));
    m_pProgress->raise();
    m_pProgress->DrawTimeBar(width(), 8, 0, false, 0, 1);
    m_pProgress->SetColor(QColor(57, 67, 82));
    m_pProgress->SetFillColor(Qt::white);
    m_pProgress->SetMarkerWidth(1);
    m_pProgress->SetCenterTime(QNoDstDateTime(QDate::currentDate(), QTime(12, 0)));
    const QString skin = QDir::currentPath() + QStringLiteral("/skin/theme/QPlayBackCtrl/");
    const struct {
        const char* file;
        int types[3];
        QColor fallback;
    } pictures[] = {{"greenrec.png", {1, 6, 7}, Qt::green},
                    {"yellowrec.png", {3, 4, 5}, Qt::yellow},
                    {"redrec.png", {2, 0, 0}, Qt::red}};
    for (const auto& p : pictures) {
        QPixmap picture(skin + QLatin1String(p.file));
        if (picture.isNull()) {
            // A plain colour stands in for a missing picture, so ranges still show.
            picture = QPixmap(25, 12);
            picture.fill(p.fallback);
        }
        for (int type : p.types)
            if (type)
                m_pProgress->SetRecordTypePixmap(type, picture);
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 28, 2, 5);
    grid->setSpacing(0);
    m_pPlayWnd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pPlayWnd->setMinimumSize(width() - 5, 250);
    grid->addWidget(m_pPlayWnd, 0, 0);
    m_pProgress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pProgress->setMaximumHeight(18);
    m_pProgress->setMinimumHeight(18);
    grid->addWidget(m_pProgress, 1, 0);

    auto* bottom = new QHBoxLayout;
    m_pBottomRow = bottom;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(1);
    m_pGropBoxPlay = new QGroupBox(this);
    m_pGropBoxPlay->setObjectName(QStringLiteral("m_pGropBoxPlay"));
    m_pGropBoxPlay->setFixedSize(79, 35);
    auto* play = new QHBoxLayout(m_pGropBoxPlay);
    play->setContentsMargins(0, 0, 0, 0);
    play->setSpacing(0);
    m_btnEmapPause =
        Button(m_pGropBoxPlay, "m_btnEmapPause", 31, 31, QCoreApplication::translate("QPlaybackCommonCtrl", "Pause"));
    m_btnEmapPlay =
        Button(m_pGropBoxPlay, "m_btnEmapPlay", 31, 31, QCoreApplication::translate("QPlaybackCommonCtrl", "Play"));
    m_btnStop = Button(m_pGropBoxPlay, "m_btnStop", 19, 19, QCoreApplication::translate("QPlaybackCommonCtrl", "Stop"));
    m_btnFrameForward = Button(m_pGropBoxPlay, "m_btnFrameForward", 19, 19,
                               QCoreApplication::translate("QPlaybackCommonCtrl", "FrameForward"));
    for (QPushButton* b : {m_btnEmapPause, m_btnEmapPlay, m_btnStop, m_btnFrameForward})
        play->addWidget(b);
    bottom->addWidget(m_pGropBoxPlay);

    auto* speed = new QHBoxLayout;
    speed->setContentsMargins(0, 0, 2, 0);
    speed->setSpacing(0);
    m_labelSpeed = new QLabel(QCoreApplication::translate("Wyn::QPlaybackCommonCtrl", "1X"), this);
    m_labelSpeed->setObjectName(QStringLiteral("m_labelSpeed"));
    m_labelSpeed->setFixedSize(35, 20);
    m_sliderSpeed = new QSlider(Qt::Horizontal, this);
    m_sliderSpeed->setObjectName(QStringLiteral("m_sliderSpeed"));
    m_sliderSpeed->setFixedSize(65, 16);
    m_sliderSpeed->setToolTip(QCoreApplication::translate("QPlaybackCommonCtrl", "SpeedAdjust"));
    m_sliderSpeed->setRange(1, 9);
    m_sliderSpeed->setValue(5);
    m_sliderSpeed->setPageStep(1);
    speed->addWidget(m_labelSpeed);
    speed->addWidget(m_sliderSpeed);
    bottom->addLayout(speed);

    m_pGropBoxVolun = new QGroupBox(this);
    m_pGropBoxVolun->setObjectName(QStringLiteral("m_pGropBoxVolun"));
    m_pGropBoxVolun->setFixedSize(85, 36);
    auto* volume = new QHBoxLayout(m_pGropBoxVolun);
    volume->setSpacing(2);
    volume->setContentsMargins(0, 0, 3, 0);
    m_btnOpenAudio = Button(m_pGropBoxVolun, "m_btnOpenAudio", 19, 19, QString());
    m_btnCloseAudio = Button(m_pGropBoxVolun, "m_btnCloseAudio", 19, 19, QString());
    m_sliderSound = new QSlider(Qt::Horizontal, m_pGropBoxVolun);
    m_sliderSound->setObjectName(QStringLiteral("m_sliderSound"));
    m_sliderSound->setFixedSize(55, 19);
    m_sliderSound->setRange(0, 5);
    m_sliderSound->setPageStep(1);
    volume->addWidget(m_btnOpenAudio);
    volume->addWidget(m_btnCloseAudio);
    volume->addWidget(m_sliderSound);
    bottom->addWidget(m_pGropBoxVolun);
    grid->addLayout(bottom, 2, 0);

    connect(m_btnEmapPlay, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnClickPlay);
    connect(m_btnEmapPause, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnClickPause);
    connect(m_btnStop, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnClickStop);
    connect(m_btnFrameForward, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnClickAHeadFrame);
    connect(m_btnOpenAudio, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnOpenSound);
    connect(m_btnCloseAudio, &QPushButton::clicked, this, &QPlaybackCommonCtrl::OnBtnCloseSound);
    connect(m_sliderSound, &QSlider::valueChanged, this, &QPlaybackCommonCtrl::OnSliderSound);
    connect(m_sliderSpeed, &QSlider::valueChanged, this, &QPlaybackCommonCtrl::OnSliderPlaySpeed);
    m_sliderSound->installEventFilter(this);
    m_sliderSpeed->installEventFilter(this);
    connect(m_pProgress, &QPlaybackProgressBar::doubleclickSignal, this,
            [this](QPlaybackProgressBar*, QNoDstDateTime t) { OnDbClickedProgressBar(t); });
    connect(m_pPlayWnd, &QTimePlayBackWnd::sgnPlayFinish, this, [this](int w) { UpdateCtrlState(w); });
    connect(m_pPlayWnd, &QTimePlayBackWnd::sgnStopPlayback, this, &QPlaybackCommonCtrl::OnStopPlayback);
    connect(m_pPlayWnd, &QBasePlayWnd::sgnWndClick, this, &QPlaybackCommonCtrl::OnClickPlaybackWnd);
    connect(this, &QPlaybackCommonCtrl::sgnQueryInfo, this, &QPlaybackCommonCtrl::OnQueryInfo);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &QPlaybackCommonCtrl::OnTimeOut);

    m_nNormalW = width();
    m_nNormalH = height();
    UpdateCtrlState(0);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QEmapCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

int QPlaybackCommonCtrl::Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo, IPlaybackComponent* playback,
                              IRenderComponent* render, IQueryComponent* query, IClientInitComponent* login,
                              ISnapPic* snap, IOprLogHandleComponent* oprLog)
{
    if (!entity || !deviceInfo || !playback || !render || !query || !login || !snap || !oprLog)
        return -1;
    if (m_pPlayWnd->Init(playback, render, oprLog, deviceInfo) != 0)
        return -1;
    m_pDeviceInfo = deviceInfo;
    m_pPlayback = playback;
    m_pRender = render;
    m_pQuery = query;
    m_pLogin = login;
    m_pSnap = snap;
    if (!m_pListener) {
        QPlayBackListener::RegisterMetaTypes();
        m_pListener = new QPlayBackListener(this);
        connect(
            m_pListener, &QPlayBackListener::SgnOnStreamRunState, this,
            [this](int result, int cmd, uint32_t id, uint32_t, IPlaybackListener*) {
                OnStreamRunState(result, cmd, id);
            },
            Qt::QueuedConnection);
        connect(
            m_pListener, &QPlayBackListener::SgnOnCenterNextFilePlay, this,
            [this](uint32_t id, uint32_t session, uint64_t begin, IPlaybackListener*) {
                OnCenterNextFilePlay(id, session, begin);
            },
            Qt::QueuedConnection);
    }
    if (!m_listening.Through(playback))
        m_listening = ListenWithFlag(playback, m_pListener, 0);
    // The end of the last file stops its window, as in the time playback.
    m_pPlayWnd->ConnectLastPlaybackOver(m_pListener);
    if (!m_pSubscriber) {
        m_pSubscriber.reset(new QQuerySubsscriber);
        connect(m_pSubscriber.get(), &QQuerySubsscriber::SgnQueryInfoNotify, this,
                [this](QueryRecFileSetPtr set) { OnQueryInfoNotify(set.get()); });
    }
    return 0;
}

void QPlaybackCommonCtrl::UnInit()
{
    // The query component must not answer a subscriber that is going.
    if (m_pQuery && m_bQuerying)
        m_pQuery->CanncelQueryRequest();
    m_bQuerying = false;
    if (m_pPlayWnd)
        m_pPlayWnd->UnInit();
    m_listening.Reset();
    m_pDeviceInfo = nullptr;
    m_pPlayback = nullptr;
    m_pRender = nullptr;
    m_pQuery = nullptr;
    m_pLogin = nullptr;
    m_pSnap = nullptr;
}

QMetaObject::Connection QPlaybackCommonCtrl::ConnectClosePlayback(QObject* receiver, std::function<void(int)> slot,
                                                                  Qt::ConnectionType type)
{
    return connect(this, &QPlaybackCommonCtrl::SgnClosePlayback, receiver, std::move(slot), type);
}

int QPlaybackCommonCtrl::SpeedFromLevel(int level)
{
    if (level > 5 && level <= 9)
        return kNormalSpeed << (level - 5);
    if (level < 5 && level >= 1)
        return kNormalSpeed >> (5 - level);
    return kNormalSpeed;
}

int QPlaybackCommonCtrl::LevelFromSpeed(int speed)
{
    int level = 5;
    if (speed <= 0)
        return level;
    for (int s = speed; s < kNormalSpeed && level > 1; s *= 2)
        --level;
    for (int s = speed; s > kNormalSpeed && level < 9; s /= 2)
        ++level;
    return level;
}

QString QPlaybackCommonCtrl::SpeedLabel(int speed)
{
    if (speed > 0 && speed < kNormalSpeed)
        return QStringLiteral("%1%2%3").arg(QStringLiteral("1/")).arg(kNormalSpeed / speed).arg(QStringLiteral("X"));
    return QStringLiteral("%1%2").arg(speed / kNormalSpeed).arg(QStringLiteral("X"));
}

int QPlaybackCommonCtrl::VolumeLevel(int volume)
{
    return volume <= 0 ? 0 : volume * 5 / 65535;
}

bool QPlaybackCommonCtrl::ClipRange(int64_t qb, int64_t qe, int64_t fb, int64_t fe, int64_t* b, int64_t* e)
{
    if (fe < qb || fb > qe || fe < fb)
        return false;
    *b = qMax(qb, fb);
    *e = qMin(qe, fe);
    return true;
}

QString QPlaybackCommonCtrl::QueryErrorText(int code)
{
    switch (code) {
    case -7308: return QCoreApplication::translate("QObject", "Query busy");
    case -7307: return QCoreApplication::translate("QObject", "Query time out");
    case -7306: return QCoreApplication::translate("QObject", "Fail to send command");
    case -7305: return QCoreApplication::translate("QObject", "Offline");
    case -7303: return QCoreApplication::translate("QObject", "No Record");
    case -7302: return QCoreApplication::translate("QObject", "Fail to query");
    case -7001: return QCoreApplication::translate("QObject", "Query with invalid parameter");
    default:
        return QStringLiteral("%1%2").arg(QCoreApplication::translate("QObject", "Query Error Reasson:"),
                                          QCommon::CovertErrorNameByType(code));
    }
}

QString QPlaybackCommonCtrl::PlaybackErrorText(int code)
{
    static const struct {
        int code;
        const char* text;
    } texts[] = {{1, QT_TRANSLATE_NOOP("QObject", "Fail to parse protocol")},
                 {2, QT_TRANSLATE_NOOP("QObject", "Fail to send data")},
                 {3, QT_TRANSLATE_NOOP("QObject", "Net connect fails")},
                 {4, QT_TRANSLATE_NOOP("QObject", "Already login")},
                 {5, QT_TRANSLATE_NOOP("QObject", "Already logout")},
                 {6, QT_TRANSLATE_NOOP("QObject", "Fail to parse XML")},
                 {7, QT_TRANSLATE_NOOP("QObject", "No right to playback")},
                 {8, QT_TRANSLATE_NOOP("QObject", "Unknow Device")},
                 {9, QT_TRANSLATE_NOOP("QObject", "Unknow Channel")},
                 {10, QT_TRANSLATE_NOOP("QObject", "Device is offline")},
                 {11, QT_TRANSLATE_NOOP("QObject", "RTSP connect fails")},
                 {12, QT_TRANSLATE_NOOP("QObject", "RTP listening fails")},
                 {13, QT_TRANSLATE_NOOP("QObject", "RTP connect fails")},
                 {14, QT_TRANSLATE_NOOP("QObject", "RTSP transport fails")},
                 {15, QT_TRANSLATE_NOOP("QObject", "Command has been canceled")},
                 {16, QT_TRANSLATE_NOOP("QObject", "Unknow Session")},
                 {316, QT_TRANSLATE_NOOP("QObject", "SS service unavaliable")},
                 {1000430, QT_TRANSLATE_NOOP("QObject", "service no register")},
                 {1000527, QT_TRANSLATE_NOOP("QObject", "SS service reconnect")}};
    for (const auto& t : texts)
        if (t.code == code)
            return Tr(t.text);
    return QStringLiteral("%1%2").arg(QCoreApplication::translate("QObject", "Playback Error Reason:"),
                                      QCommon::CovertErrorNameByType(code));
}

int QPlaybackCommonCtrl::FocusWnd() const
{
    int index = 0;
    QWidget* handle = nullptr;
    if (m_pPlayWnd->GetFocusWnd(&index, &handle) != 0)
        return 0;
    return index;
}

void QPlaybackCommonCtrl::ShowWndText(int window, const QString& text)
{
    m_pPlayWnd->SetWndText(window, text);
}

int QPlaybackCommonCtrl::SetWindowCount(int n)
{
    if (n < 1 || n > kWnds)
        return -1;
    m_nWndCount = n;
    return 0;
}

int QPlaybackCommonCtrl::UpdateCtrlState(int window)
{
    if (window < 0 || window > kWnds)
        return -2;
    BaseWndInfo info;
    if (window != FocusWnd() || m_pPlayWnd->GetWndInfo(window, &info) != 0)
        return 0;
    if (info.nPlayState == PLAY_PLAYING && info.bSoundOn) {
        m_pPlayWnd->AudioSwitch(window, true);
        m_pPlayWnd->GetWndInfo(window, &info);
    }
    const int state = info.nPlayState;
    m_btnEmapPlay->setEnabled(state != PLAY_IDLE || !info.mapRecordFiles.empty());
    m_btnEmapPause->setEnabled(state != PLAY_IDLE);
    m_btnStop->setEnabled(state != PLAY_IDLE);
    m_btnFrameForward->setEnabled(state == PLAY_PLAYING || state == PLAY_STEPPING);
    m_sliderSpeed->setEnabled(state == PLAY_PLAYING);
    m_btnEmapPause->setVisible(state == PLAY_PLAYING);
    m_btnEmapPlay->setVisible(state != PLAY_PLAYING);

    {
        const QSignalBlocker block(m_sliderSpeed);
        m_sliderSpeed->setValue(LevelFromSpeed(info.nSpeed));
    }
    m_labelSpeed->setText(SpeedLabel(info.nSpeed));

    const QSignalBlocker block(m_sliderSound);
    const bool playing = state == PLAY_PLAYING;
    m_btnOpenAudio->setEnabled(playing);
    m_btnCloseAudio->setEnabled(playing);
    if (playing && info.bSoundOn) {
        m_btnOpenAudio->show();
        m_btnOpenAudio->setToolTip(QCoreApplication::translate("QPlaybackCommonCtrl", "CloseAudio"));
        m_btnCloseAudio->hide();
        m_sliderSound->setEnabled(true);
        m_sliderSound->setValue(VolumeLevel(info.nVolume));
    } else if (playing) {
        m_btnOpenAudio->hide();
        m_btnCloseAudio->show();
        m_btnCloseAudio->setToolTip(QCoreApplication::translate("QPlaybackCommonCtrl", "OpenAudio"));
        m_sliderSound->setEnabled(false);
        m_sliderSound->setValue(0);
    } else {
        m_btnOpenAudio->show();
        m_btnCloseAudio->hide();
        m_sliderSound->setEnabled(false);
        m_sliderSound->setValue(0);
    }
    return 0;
}

void QPlaybackCommonCtrl::ClearBar()
{
    m_pTimer->stop();
    m_nTimerId = 0;
    m_pProgress->SetPlayTime(QNoDstDateTime::fromTime_t(0));
    m_pProgress->ClearRecordRanges();
    m_pProgress->Redraw();
    m_pProgress->update();
}

int QPlaybackCommonCtrl::StopWnd(int window)
{
    if (window < 0 || window >= kWnds)
        return -1;
    const int result = OwnCall([&] { return m_pPlayWnd->StopSinglePlay(window); });
    if (result == 0) {
        ShowWndText(window, QString());
        m_pPlayWnd->ResetWnd(window, true);
    }
    UpdateCtrlState(window);
    m_pProgress->SetPlayTime(QNoDstDateTime::fromTime_t(0));
    m_pProgress->Redraw();
    m_pProgress->update();
    return result;
}

int QPlaybackCommonCtrl::StopPlayback(int window)
{
    if (!m_pPlayback)
        return -1;
    if (window == -1)
        window = FocusWnd();
    if (window < 0 || window >= kWnds)
        return -1;
    if (OwnCall([&] { return m_pPlayWnd->StopSinglePlay(window); }) != 0)
        return 0;
    AfterStop(window);
    return 0;
}

void QPlaybackCommonCtrl::AfterStop(int window)
{
    if (window == FocusWnd())
        UpdateCtrlState(window);
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) == 0 && info.nPlayState == PLAY_PLAYING)
            return;
    }
    ClearBar();
}

int QPlaybackCommonCtrl::OwnCall(const std::function<int()>& call)
{
    ++m_nOwnCalls;
    const int result = call();
    --m_nOwnCalls;
    return result;
}

int QPlaybackCommonCtrl::OnStopPlayback(int nPort)
{
    // The pop-up's own stops finish by themselves; a stop of the grid's own
    // (a file's end, a failed stream) is finished once the grid is done with it.
    if (m_nOwnCalls > 0 || !m_pRender)
        return 0;
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) == 0 && info.nPort == nPort)
            QMetaObject::invokeMethod(
                this, [this, i] { AfterStop(i); }, Qt::QueuedConnection);
    }
    return 0;
}

void QPlaybackCommonCtrl::StopAllPlayback()
{
    if (!m_pRender)
        return;
    for (int i = 0; i < kWnds; ++i)
        StopPlayback(i);
}

int QPlaybackCommonCtrl::OnGrantChange()
{
    StopAllPlayback();
    return 0;
}

void QPlaybackCommonCtrl::OnCmsOffline()
{
    StopAllPlayback();
    for (int i = 0; i < kWnds; ++i) {
        m_pPlayWnd->ResetWnd(i, false);
        ShowWndText(i, QCoreApplication::translate("QObject", "CMS is offline"));
    }
}

void QPlaybackCommonCtrl::OnDeviceDelete(const std::string& devId, int changeType)
{
    if (changeType != 1)
        return;
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) != 0 || info.nPlayState == PLAY_IDLE ||
            DeviceOf(info.strChannelId) != devId)
            continue;
        if (m_pRender)
            StopPlayback(i);
        ShowWndText(i, QCoreApplication::translate("QObject", "Device Delete"));
    }
}

void QPlaybackCommonCtrl::OnDeviceStatusChange(const std::string& id, int nodeType)
{
    int status = -1;
    if (nodeType != 1 || !m_pDeviceInfo || m_pDeviceInfo->GetDeviceStatus(id.c_str(), &status) != 0 ||
        (status != 0 && status != 2))
        return;
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) != 0 || info.nRecordSource != kSourceDevice ||
            info.nPlayState == PLAY_IDLE || DeviceOf(info.strChannelId) != id)
            continue;
        if (m_pRender)
            StopPlayback(i);
        ShowWndText(i, QCoreApplication::translate("QObject", "Device is offline"));
    }
}

void QPlaybackCommonCtrl::FillQueryRequest(const EMapOpenRecord& entry, RecordQueryItem* condition)
{
    if (!condition)
        return;
    m_strChannelId = QString::fromStdString(entry.channelId);
    m_nQueryBegin = Seconds(entry.beginTime);
    m_nQueryEnd = Seconds(entry.endTime);
    m_nQuerySource = entry.source;
    qstrncpy(condition->szChannelId, entry.channelId.c_str(), sizeof condition->szChannelId);
    condition->nRecordSource = entry.source;
    condition->nRecordType = 0;
    condition->nBeginTime = m_nQueryBegin;
    condition->nEndTime = m_nQueryEnd;
    condition->nStreamType = entry.streamType;
    condition->pSubscriber = m_pSubscriber.get();
}

void QPlaybackCommonCtrl::ShowQuerying(int result, const std::string& channelId)
{
    if (result != 0 || !m_pPlayback)
        return;
    ChannelInfo channel;
    QString name = QString::fromStdString(channelId);
    std::string chName, devName;
    if (m_pDeviceInfo && m_pDeviceInfo->GetChnlAndDevName(channelId.c_str(), &chName, &devName) == 0)
        name = QString::fromStdString(chName);
    QString shown;
    QCommon::ElideTextRight(m_pTitle->fontMetrics(), m_pTitle->width(), name, shown);
    m_pTitle->setText(shown);
    m_pTitle->setToolTip(shown != name ? name : QString());
    const int focus = FocusWnd();
    m_pPlayWnd->ResetWnd(focus, false);
    ShowWndText(focus, QCoreApplication::translate("QObject", "Querying record,please wait!"));
}

void QPlaybackCommonCtrl::OnQueryInfoNotify(const QueryRecFileSet_t* set)
{
    m_bQuerying = false;
    if (!set)
        return;
    if (m_pPlayback)
        m_pPlayback->SetCenterSeriesPlayFiles(set);
    auto copy = std::make_shared<QueryRecFileSet_t>();
    copy->nListCount = set->nListCount;
    copy->nBeginTime = set->nBeginTime;
    copy->nEndTime = set->nEndTime;
    copy->nSeries = set->nSeries;
    copy->lists.resize(set->lists.size());
    for (size_t i = 0; i < set->lists.size(); ++i)
        copy->lists[i].CopyFrom(set->lists[i]);
    m_pending.append(copy);
    emit sgnQueryInfo();
}

int QPlaybackCommonCtrl::OnQueryInfo()
{
    if (m_pending.isEmpty())
        return -1;
    const std::shared_ptr<QueryRecFileSet_t> set = m_pending.takeFirst();
    for (int i = 0; i < int(set->lists.size()) && i < kWnds; ++i) {
        const RecordFileList& list = set->lists[size_t(i)];
        if (list.nResult != 0 || list.items.empty() || list.byKind != 0) {
            m_pPlayWnd->ResetWnd(i, false);
            ShowWndText(i, QueryErrorText(list.nResult));
            UpdateCtrlState(i);
            continue;
        }
        BaseWndInfo info;
        m_pPlayWnd->GetWndInfo(i, &info);
        info.strChannelId =
            QString::fromLatin1(list.szChannelId, int(qstrnlen(list.szChannelId, sizeof list.szChannelId)));
        info.nRecordCount = list.nCount;
        info.nListIndex = list.nIndex;
        info.nListValue = list.nValue;
        info.nSeriesValue = set->nSeries;
        info.nQueryBegin = set->nBeginTime;
        info.nQueryEnd = set->nEndTime;
        info.nRecordSource = list.items.front().byCode;
        info.bOpened = true;
        info.bAnswered = true;
        m_pProgress->SetCenterTime(
            QNoDstDateTime(QNoDstDateTime::fromTime_t(uint(set->nBeginTime)).date(), QTime(12, 0)));
        info.mapRecordFiles.clear();
        const std::string channel = list.szChannelId;
        bool added = false;
        for (const RecordFileItem& item : list.items) {
            const int64_t fileId = m_nFileCounter++;
            qbx::DRef<RecordfileInfo> file(
                new RecordfileInfo(channel, uint32_t(fileId & 0xFFFFFFFF), uint32_t(fileId >> 32), &item));
            info.mapRecordFiles[fileId] = file;
            if (set->nBeginTime == 0)
                continue;
            int64_t b = 0, e = 0;
            const int type = item.nValue2 >= 10 ? 2 : item.nValue2;
            if (ClipRange(set->nBeginTime, set->nEndTime, item.nBeginTime, item.nEndTime, &b, &e) &&
                m_pProgress->AddRecordRange(type, b, e) == 0)
                added = true;
        }
        if (set->nBeginTime != 0) {
            info.nFirstBegin = list.items.front().nBeginTime;
            info.nLastEnd = list.items.back().nEndTime;
        }
        if (added) {
            m_pProgress->Redraw();
            m_pProgress->update();
        }
        m_pPlayWnd->SetWndInfo(i, info);
        m_pPlayWnd->ResetWnd(i, false);
        ShowWndText(i, QString());
        const int64_t start = info.nLastPlayTime > 0 ? info.nLastPlayTime : qMax(m_nQueryBegin, info.nFirstBegin);
        StartWndPlayback(start, m_nQueryEnd, i);
    }
    return 0;
}

int QPlaybackCommonCtrl::StartWndPlayback(int64_t begin, int64_t end, int window)
{
    if (!m_pPlayWnd)
        return -1;
    const int result = OwnCall([&] { return m_pPlayWnd->StartSinglePlay(window, begin, end, 0); });
    if (result == 0) {
        ShowWndText(window, QCoreApplication::translate("QObject", "Requesting Playback"));
        QBX_INFO(kLog, "window %d plays from %s", window, TimeText(begin).constData());
    }
    UpdateCtrlState(window);
    return result;
}

long QPlaybackCommonCtrl::OnStreamRunState(int result, int cmd, uint32_t playbackId)
{
    if (cmd == kPlaybackCmdServiceUnavailable)
        result = kPlaybackCmdServiceUnavailable;
    if (m_nTimerId == 0) {
        m_pTimer->start();
        m_nTimerId = m_pTimer->timerId();
    }
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) != 0 || info.nSessionId != int(playbackId))
            continue;
        if (cmd == Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA) {
            if (info.nSpeed != kNormalSpeed)
                m_pPlayWnd->SetPlaySpeed(i, info.nSpeed);
            // The sound that was on before the stop comes back with the picture.
            if (info.bPendingSound) {
                m_pPlayWnd->GetWndInfo(i, &info);
                info.bPendingSound = false;
                info.nPendingVolume = -1;
                info.bSoundOn = true;
                m_pPlayWnd->SetWndInfo(i, info);
                if (m_pRender && info.nPort > 0)
                    m_pRender->EnablePortAudio(info.nPort, 1);
            }
            UpdateCtrlState(i);
        }
        if (result == 0) {
            ShowWndText(i, QString());
        } else {
            StopWnd(i);
            m_pPlayWnd->ResetWnd(i, false);
            ShowWndText(i, PlaybackErrorText(result));
        }
    }
    return 0;
}

long QPlaybackCommonCtrl::OnCenterNextFilePlay(uint32_t playbackId, uint32_t session, uint64_t begin)
{
    BaseWndInfo info;
    if (!m_pPlayWnd || m_pPlayWnd->GetWndInfo(0, &info) != 0)
        return -1;
    // A report that comes after the window's stream was stopped or replaced.
    if (info.nPlayState == PLAY_IDLE || info.nSessionId != int(playbackId))
        return -1;
    if (m_pRender && info.nPort > 0) {
        m_pRender->ClearPlaybackOver(info.nPort);
        if (info.nSessionId != int(session) && m_pRender->RebindPort(info.nPort, int(session)) != 0)
            return -1;
    }
    info.nLastPlayTime = int64_t(begin & 0xFFFFFFFFu);
    info.nPlayState = PLAY_PLAYING;
    info.bSeriesMark = true;
    m_pPlayWnd->SetWndInfo(0, info);
    return 0;
}

void QPlaybackCommonCtrl::OnTimeOut()
{
    if (!m_pRender)
        return;
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) != 0 || info.nPlayState == PLAY_IDLE || info.nPort <= 0)
            continue;
        const int64_t t = m_pRender->GetPlayTime(info.nPort);
        if (t > 0 && m_pProgress->SetPlayTime(QNoDstDateTime::fromTime_t(uint(t)))) {
            m_pProgress->Redraw();
            m_pProgress->update();
        }
    }
}

int QPlaybackCommonCtrl::PlayOrPause(int window)
{
    BaseWndInfo info;
    if (window < 0 || window > kWnds || m_pPlayWnd->GetWndInfo(window, &info) != 0)
        return -1;
    int result = 0;
    if (info.nPlayState == PLAY_IDLE) {
        const int64_t start = info.nLastPlayTime > 0 ? info.nLastPlayTime : qMax(m_nQueryBegin, info.nFirstBegin);
        result = OwnCall([&] { return m_pPlayWnd->StartSinglePlay(window, start, m_nQueryEnd, 0); });
        if (result < 0) {
            m_pPlayWnd->ResetWnd(window, false);
            ShowWndText(window, QueryErrorText(-7303));
            return result;
        }
        QBX_INFO(kLog, "window %d plays from %s", window, TimeText(start).constData());
    } else if (info.nPlayState == PLAY_PLAYING) {
        if ((result = m_pPlayWnd->PausePlay(window)) != 0)
            return result;
        QBX_INFO(kLog, "window %d paused", window);
    } else {
        if ((result = m_pPlayWnd->ResumePlay(window)) != 0)
            return result;
        QBX_INFO(kLog, "window %d resumed", window);
    }
    UpdateCtrlState(window);
    return 0;
}

void QPlaybackCommonCtrl::OnBtnClickPlay()
{
    for (int i = 0; i < m_nWndCount; ++i)
        PlayOrPause(i);
}

void QPlaybackCommonCtrl::OnBtnClickPause()
{
    OnBtnClickPlay();
}

void QPlaybackCommonCtrl::OnClickPlaybackWnd(int nWndIndex, int, int)
{
    if (nWndIndex < 0 || nWndIndex > 4 || !m_pPlayWnd)
        return;
    BaseWndInfo info;
    if (m_pPlayWnd->GetWndInfo(nWndIndex, &info) == 0 && info.nPlayState != PLAY_IDLE)
        m_pPlayWnd->AudioSwitch(nWndIndex, info.bSoundOn);
    m_pPlayWnd->SetFocusWnd(nWndIndex);
    UpdateCtrlState(nWndIndex);
}

void QPlaybackCommonCtrl::OnBtnClickStop()
{
    for (int i = 0; i < m_nWndCount; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) != 0)
            continue;
        if (info.mapRecordFiles.empty()) {
            ShowWndText(i, QString());
            m_pPlayWnd->ResetWnd(i, true);
        } else {
            StopWnd(i);
            QBX_INFO(kLog, "window %d stopped", i);
        }
    }
}

void QPlaybackCommonCtrl::OnBtnClickAHeadFrame()
{
    for (int i = 0; i < m_nWndCount; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) != 0 || info.mapRecordFiles.empty())
            continue;
        if (m_pPlayWnd->PlayOneFrame(i) == 0) {
            QBX_INFO(kLog, "window %d single frame", i);
            UpdateCtrlState(i);
        }
    }
}

void QPlaybackCommonCtrl::OnBtnOpenSound()
{
    ToggleSound();
}

void QPlaybackCommonCtrl::OnBtnCloseSound()
{
    ToggleSound();
}

int QPlaybackCommonCtrl::ToggleSound()
{
    const int focus = FocusWnd();
    BaseWndInfo info;
    if (focus > 3 || m_pPlayWnd->GetWndInfo(focus, &info) != 0)
        return -1;
    if (info.nPlayState != PLAY_PLAYING)
        return -1;
    const int switched = m_pPlayWnd->AudioSwitch(focus, !info.bSoundOn);
    if (switched == 1 || switched == 2)
        QBX_INFO(kLog, "window %d sound %s", focus, switched == 1 ? "on" : "off");
    UpdateCtrlState(focus);
    return switched;
}

int QPlaybackCommonCtrl::OnSliderSound(int level)
{
    const int focus = FocusWnd();
    if (focus > 3)
        return -1;
    if (level < 0)
        return -2;
    BaseWndInfo info;
    if (m_pPlayWnd->GetWndInfo(focus, &info) != 0 || info.nPlayState != PLAY_PLAYING)
        return 0;
    const int result = m_pPlayWnd->SetVolume(focus, level);
    if (result == 0)
        QBX_INFO(kLog, "window %d volume %d", focus, level);
    return result;
}

int QPlaybackCommonCtrl::SetSpeed(int level, int window)
{
    if (window < 0 || window > kWnds)
        return -1;
    if (level < 1 || level > 9)
        return -2;
    const int speed = SpeedFromLevel(level);
    const int result = m_pPlayWnd->SetPlaySpeed(window, speed);
    if (result != 0)
        return result;
    QBX_INFO(kLog, "window %d speed %s", window, SpeedLabel(speed).toUtf8().constData());
    m_labelSpeed->setText(SpeedLabel(speed));
    return 0;
}

void QPlaybackCommonCtrl::OnSliderPlaySpeed(int level)
{
    for (int i = 0; i < m_nWndCount; ++i)
        SetSpeed(level, i);
}

void QPlaybackCommonCtrl::OnDbClickedProgressBar(const QNoDstDateTime& t)
{
    if (!m_pRender || !m_pPlayback || !m_pDeviceInfo)
        return;
    int window = FocusWnd();
    if (window < 0 || window > kWnds)
        window = 0;
    BaseWndInfo info;
    const int64_t at = int64_t(t.toTime_t());
    // The playback window keeps the span of its current stream, not of the query.
    if (m_pPlayWnd->GetWndInfo(window, &info) != 0 || at < m_nQueryBegin || at >= m_nQueryEnd)
        return;
    bool found = false;
    for (const auto& f : info.mapRecordFiles) {
        if (at < int64_t(f.second->fileInfo.nBeginTime) || at > int64_t(f.second->fileInfo.nEndTime))
            continue;
        found = true;
        if (OwnCall([&] { return m_pPlayWnd->StartSinglePlay(window, at, m_nQueryEnd, 0); }) == 0)
            QBX_INFO(kLog, "window %d plays from %s", window, TimeText(at).constData());
        if (m_nTimerId == 0) {
            m_pTimer->start();
            m_nTimerId = m_pTimer->timerId();
        }
        break;
    }
    if (!found) {
        QBX_INFO(kLog, "window %d: no record at the time asked", window);
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QObject", "No record at this time"), QCommon::MsgOk);
    }
    UpdateCtrlState(window);
}

bool QPlaybackCommonCtrl::eventFilter(QObject* watched, QEvent* event)
{
    auto* slider = qobject_cast<QSlider*>(watched);
    if ((slider != m_sliderSound && slider != m_sliderSpeed) || event->type() != QEvent::MouseButtonPress ||
        !slider->isEnabled())
        return QBmpDialog::eventFilter(watched, event);
    const int x = static_cast<QMouseEvent*>(event)->pos().x();
    const int w = slider->width();
    if (x < 0 || x > w || w <= 0)
        return true;
    const int value = slider == m_sliderSound ? SoundLevelAt(x, w, slider->maximum())
                                              : SpeedLevelAt(x, w, slider->minimum(), slider->maximum());
    if (value != slider->value())
        slider->setValue(value);
    return false;
}

int QPlaybackCommonCtrl::SoundLevelAt(int x, int width, int maximum)
{
    const float v = float(x) * float(maximum) / float(width);
    const int whole = int(v);
    return whole + (v - float(whole) > 0.5f ? 1 : 0);
}

int QPlaybackCommonCtrl::SpeedLevelAt(int x, int width, int minimum, int maximum)
{
    return qMin(maximum, minimum + int(float(x) / float(width) * float(maximum - minimum + 1)));
}

void QPlaybackCommonCtrl::OnPlaybackkeyPress(QKeyEvent* e)
{
    if (e && e->key() == Qt::Key_Escape)
        OnDBClickPlaybackWnd();
}

void QPlaybackCommonCtrl::OnDBClickPlaybackWnd()
{
    if (m_pPlayWnd->isFullScreen()) {
        m_pPlayWnd->move(0, 0);
        m_pPlayWnd->resize(0, 0);
        m_pPlayWnd->setWindowFlags(Qt::SubWindow);
        m_pPlayWnd->showNormal();
        // Back where the last resize left the three rows.
        m_pPlayWnd->setGeometry(m_rcPlayWnd);
        m_pProgress->setGeometry(m_rcProgress);
        m_pBottomRow->setGeometry(m_rcBottomRow);
    } else {
        m_pPlayWnd->setWindowFlags(Qt::Window);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            m_pPlayWnd->setGeometry(QRect(QPoint(0, 0), screen->availableGeometry().size()));
        m_pPlayWnd->showFullScreen();
    }
    m_pBtnBar->resize(qMax(0, m_pPlayWnd->width() - 4), m_pBtnBar->height());
    m_pBtnBar->UpdateButtons();
}

int QPlaybackCommonCtrl::OnBtnClickedPlayCtrl(int nType)
{
    const int window = m_pPlayWnd->GetMouseInWnd();
    if (nType == QComPlaybackBtn::BTN_VOICE) {
        if (window < 0 || window > 63)
            return 0;
        m_pPlayWnd->SetFocusWnd(window);
        ToggleSound();
        m_pBtnBar->UpdateButtons();
        return 0;
    }
    if (nType == QComPlaybackBtn::BTN_PIC)
        return window < 0 || window > 63 ? -1 : Snapshot(window);
    return nType;
}

int QPlaybackCommonCtrl::Snapshot(int window)
{
    BaseWndInfo info;
    if (m_pPlayWnd->GetWndInfo(window, &info) != 0)
        return -1;
    m_pPlayWnd->SetFocusWnd(window);
    if (info.nPlayState == PLAY_IDLE)
        return -3;
    const std::string channelId = info.strChannelId.toStdString();
    ChannelInfo channel;
    Wyn::DeviceInfo device;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceInfoOfChannel(channelId.c_str(), &device) != 0)
        return -4;
    if (!m_pSnap)
        return -1;
    SnapPicInfo pic;
    pic.strDevId = device.strDeviceId;
    pic.strDevName = device.strName;
    pic.strChnlId = channelId;
    if (m_pDeviceInfo->GetChannelInfo(channelId.c_str(), &channel) == 0)
        pic.strChnlName = channel.strName;
    pic.nDevType = device.nType;
    const int result = m_pSnap->SingleCapPic(pic, info.nPort);
    QBX_INFO(kLog, "window %d snapshot: %d", window, result);
    OnSavePicResult(result >= 0);
    return result;
}

void QPlaybackCommonCtrl::OnSavePicResult(bool bResult)
{
    if (!m_pNotifyDlg)
        return;
    if (bResult)
        m_pNotifyDlg->ShowNotify(QCoreApplication::translate("QObject", "Snap pic Succeed"),
                                 QNotifyDlg::NoticeInformation);
    else
        m_pNotifyDlg->ShowNotify(QCoreApplication::translate("QObject", "Snap pic Failed"));
    m_pNotifyDlg->show();
}

void QPlaybackCommonCtrl::OnClose()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    StopAllPlayback();
    UnInit();
    hide();
    emit SgnClosePlayback(int(m_nId & 0xFFFFFFFF));
}

void QPlaybackCommonCtrl::closeEvent(QCloseEvent* event)
{
    // The owner destroys the pop-up when told, after this handler returned.
    event->ignore();
    OnClose();
}

void QPlaybackCommonCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QBmpDialog::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (m_bMaximised) {
        setGeometry(m_nX, m_nY, m_nNormalW, m_nNormalH);
        m_bMaximised = false;
    } else {
        // Back to where it stood; maximised it fills the free area of its own screen.
        m_nX = geometry().x();
        m_nY = geometry().y();
        if (const QScreen* screen = this->screen())
            setGeometry(screen->availableGeometry());
        m_bMaximised = true;
    }
}

void QPlaybackCommonCtrl::resizeEvent(QResizeEvent* event)
{
    QBmpDialog::resizeEvent(event);
    if (!m_pProgress)
        return;
    if (!m_pPlayWnd->isWindow())
        m_rcPlayWnd = m_pPlayWnd->geometry();
    m_pPlayWnd->raise();
    m_btnClose->move(width() - 20, 4);
    m_btnClose->raise();
    m_pTitle->setGeometry(8, 6, qMax(0, width() - 20), 16);
    std::string channel, device;
    const std::string id = m_strChannelId.toStdString();
    if (m_pDeviceInfo && !id.empty() && m_pDeviceInfo->GetChnlAndDevName(id.c_str(), &channel, &device) == 0) {
        const QString name = QString::fromStdString(channel);
        QString shown;
        QCommon::ElideTextRight(m_pTitle->fontMetrics(), m_pTitle->width(), name, shown);
        m_pTitle->setText(shown);
        m_pTitle->setToolTip(shown != name ? name : QString());
    }
    m_pProgress->DrawTimeBar(width(), 8, 0, false, 0, 1);
    m_pProgress->Redraw();
    m_pProgress->update();
    m_rcProgress = m_pProgress->geometry();
    m_rcBottomRow = m_pBottomRow->geometry();
}

} // namespace Wyn
