// The map's playback pop-up's control of play: play, pause, stop, frame steps, speed, sound
// and the seek on the progress bar, and snapshots.
#include "ui/emap/QPlaybackCommonCtrl.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Render/IRenderComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/emap/QComPlaybackBtn.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/VideoWnd/ISnapPic.h"

namespace Wyn {

namespace {
const char* kLog = "QPlaybackCommonCtrl";

QByteArray TimeText(int64_t t)
{
    return QNoDstDateTime::fromTime_t(uint(t)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
}
} // namespace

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
    // Only asked for here: the capture's own result is not known yet.
    QBX_INFO(kLog, "window %d snapshot: %d", window, result);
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

} // namespace Wyn
