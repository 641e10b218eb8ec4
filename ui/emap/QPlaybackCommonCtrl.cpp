#include "ui/emap/QPlaybackCommonCtrl.h"

#include "components/Query/IQueryComponent.h"
#include "ui/query/QQuerySubsscriber.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QMouseEvent>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/Render/IRenderComponent.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonDevice.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/VideoWnd/ISnapPic.h"

namespace Wyn {

namespace {
const int kSourceDevice = 2;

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

int QPlaybackCommonCtrl::OnGrantChange()
{
    StopAllPlayback();
    return 0;
}

int QPlaybackCommonCtrl::OnCmsOffline()
{
    StopAllPlayback();
    for (int i = 0; i < kWnds; ++i) {
        m_pPlayWnd->ResetWnd(i, false);
        ShowWndText(i, QCoreApplication::translate("QObject", "CMS is offline"));
    }
    return 0;
}

int QPlaybackCommonCtrl::OnDeviceDelete(const std::string& devId, int changeType)
{
    if (changeType != 1)
        return 0;
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) != 0 || info.nPlayState == PLAY_IDLE ||
            DeviceOf(info.strChannelId) != devId)
            continue;
        if (m_pRender)
            StopPlayback(i);
        ShowWndText(i, QCoreApplication::translate("QObject", "Device Delete"));
    }
    return 0;
}

int QPlaybackCommonCtrl::OnDeviceStatusChange(const std::string& id, int nodeType)
{
    int status = -1;
    if (nodeType != 1 || !m_pDeviceInfo || m_pDeviceInfo->GetDeviceStatus(id.c_str(), &status) != 0 ||
        (status != 0 && status != 2))
        return -1;
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) != 0 || info.nRecordSource != kSourceDevice ||
            info.nPlayState == PLAY_IDLE || DeviceOf(info.strChannelId) != id)
            continue;
        if (m_pRender)
            StopPlayback(i);
        ShowWndText(i, QCoreApplication::translate("QObject", "Device is offline"));
    }
    return 0;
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
        // Maximised it fills the free area of its own screen; restored it goes
        // back to the place it was made at.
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
