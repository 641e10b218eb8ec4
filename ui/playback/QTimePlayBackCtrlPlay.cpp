// Time playback: the control bar's actions, playing from a time, synchronous
// play, the one-second tick and the stream reports.
#include <QCursor>
#include <QDateTime>
#include <QTimer>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Render/IRenderComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoCmdIds.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/VideoWnd/ISnapPic.h"
#include "ui/playback/QPlayBackCtrlBar.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/query/QQueryRecordCtrl.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {
const char* kLog = "QTimePlayBackCtrl";
const int64_t kDay = 86400;
const int kSsUnavailable = 545;
} // namespace

int QTimePlayBackCtrl::SpeedFromSliderPos(int pos)
{
    if (pos >= 1 && pos <= 4)
        return 1024 >> (5 - pos);
    if (pos >= 6 && pos <= 9)
        return 1024 << (pos - 5);
    return 1024;
}

int QTimePlayBackCtrl::StartPlay(int w, int64_t begin, int64_t end, bool reverse)
{
    // The operator's own play takes over from a reconnecting window.
    StopReconnect(w);
    return OpenWndStream(w, begin, end, reverse);
}

int QTimePlayBackCtrl::OpenWndStream(int w, int64_t begin, int64_t end, bool reverse)
{
    // A stream starts only for a channel the operator may play back.
    const QByteArray channel = Wnd(w).strChannelId.toUtf8();
    if (m_c.deviceInfo && !channel.isEmpty() &&
        !m_c.deviceInfo->IsRight(channel.constData(), Zqo::RIGHT_PLAYBACK, Zqo::UNIT_ENCODER)) {
        QBX_INFO(kLog, "no playback right for %s in window %d", channel.constData(), w);
        m_pGrid->StopSinglePlay(w, true);
        return -1;
    }
    return m_pGrid->StartSinglePlay(w, begin, end, reverse ? 1 : 0);
}

void QTimePlayBackCtrl::SetReconnectClock(std::function<qint64()> clock)
{
    if (clock)
        m_reconnectClock = std::move(clock);
}

void QTimePlayBackCtrl::StopReconnect(int w)
{
    m_reconnect.Stop(w);
    m_lostPlays.erase(w);
    if (m_reconnect.Empty())
        m_pReconnectTimer->stop();
}

void QTimePlayBackCtrl::HandleStreamLost(int w)
{
    const BaseWndInfo info = Wnd(w);
    if (info.nPlayState == PLAY_IDLE && !m_reconnect.Has(w))
        return;
    // A stream lost again before it played keeps the back-off reached.
    LiveReconnect::Entry retry;
    const bool again = m_reconnect.Take(w, &retry);
    LostPlay lost;
    if (again && m_lostPlays.count(w)) {
        lost = m_lostPlays[w];
    } else {
        int64_t t = info.nPlayState != PLAY_IDLE ? GetWndPlayTime(info) : 0;
        if (t <= 0)
            t = info.nLastPlayTime > 0 ? info.nLastPlayTime : info.nStreamStart;
        t = qBound<int64_t>(info.nFirstBegin, t, qMax(info.nFirstBegin, info.nLastEnd));
        lost.reverse = info.bReverse;
        lost.begin = lost.reverse ? qMax(info.nFirstBegin, t - kDay) : t;
        lost.end = lost.reverse ? t : info.nLastEnd;
    }
    m_lostPlays[w] = lost;
    if (info.nPlayState != PLAY_IDLE)
        m_pGrid->StopSinglePlay(w);
    m_reconnect.Attempted(w, again ? retry.attempts : 0, m_reconnectClock());
    m_pGrid->SetWndText(w, tr("video disconnected, reconnecting..."));
    QBX_INFO(kLog, "window %d: the stream of %s was lost, reconnecting", w, info.strChannelId.toUtf8().constData());
    if (!again)
        ShowNotifyDlg(tr("video disconnected"));
    if (!m_pReconnectTimer->isActive())
        m_pReconnectTimer->start();
    CheckPlayingState();
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::RunDueReconnects()
{
    const qint64 now = m_reconnectClock();
    for (int w : m_reconnect.Due(now)) {
        const BaseWndInfo info = Wnd(w);
        const auto lost = m_lostPlays.find(w);
        if (lost == m_lostPlays.end() || !info.bOpened || info.mapRecordFiles.empty() || !m_c.playback || !m_c.render) {
            StopReconnect(w);
            continue;
        }
        const QByteArray channel = info.strChannelId.toUtf8();
        if (m_c.deviceInfo && !channel.isEmpty() &&
            !m_c.deviceInfo->IsRight(channel.constData(), Zqo::RIGHT_PLAYBACK, Zqo::UNIT_ENCODER)) {
            // The right went while the window waited: it stays closed.
            StopReconnect(w);
            OpenWndStream(w, lost->second.begin, lost->second.end, lost->second.reverse);
            continue;
        }
        const int attempts = m_reconnect.Attempts(w) + 1;
        QBX_INFO(kLog, "window %d: reconnect attempt %d of %s", w, attempts, channel.constData());
        const int rc = OpenWndStream(w, lost->second.begin, lost->second.end, lost->second.reverse);
        m_reconnect.Attempted(w, attempts, now);
        if (rc != 0)
            m_pGrid->SetWndText(w, tr("video disconnected, reconnecting..."));
    }
    if (m_reconnect.Empty())
        m_pReconnectTimer->stop();
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnPlayBtnClicked()
{
    if (m_bMultiPlay) {
        for (int i = 0; i < kWnds; ++i) {
            const int state = Wnd(i).nPlayState;
            if (state == 2 || state == 3)
                m_pGrid->ResumePlay(i);
            else if (state == 1)
                m_pGrid->PausePlay(i);
        }
    } else {
        const int w = FocusWnd();
        const BaseWndInfo info = Wnd(w);
        if (info.nPlayState == PLAY_PLAYING)
            m_pGrid->PausePlay(w);
        else if (info.nPlayState == PLAY_PAUSED || info.nPlayState == PLAY_STEPPING)
            m_pGrid->ResumePlay(w);
        else if (!info.mapRecordFiles.empty())
            StartPlay(w, info.nStreamStart > 0 ? info.nStreamStart : info.nFirstBegin, info.nLastEnd, false);
    }
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnStopBtnClicked()
{
    if (m_bMultiPlay) {
        for (int i = 0; i < kWnds; ++i) {
            StopReconnect(i);
            m_pGrid->AudioSwitch(i, false);
            m_pGrid->StopSinglePlay(i);
            ResetBar(i);
        }
    } else {
        const int w = FocusWnd();
        StopReconnect(w);
        m_pGrid->StopSinglePlay(w);
        ResetBar(w);
    }
    CheckPlayingState();
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnOneFrameAheadBtnClicked()
{
    // A paused stream brings no frames to step through: it flows again while the
    // window's picture stands and moves one frame a click.
    auto step = [this](int w) {
        const BaseWndInfo info = Wnd(w);
        if (info.nPlayState == PLAY_PAUSED && m_c.playback && info.nSessionId >= 0)
            m_c.playback->ContinueStream(info.nSessionId, float(info.nSpeed) / 1024);
        m_pGrid->PlayOneFrame(w);
    };
    if (m_bMultiPlay)
        for (int i = 0; i < kWnds; ++i)
            step(i);
    else
        step(FocusWnd());
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnSpeedChanged(int pos)
{
    if (pos < 0 || pos > 9)
        return;
    const int w = FocusWnd();
    if (Wnd(w).nPlayState == PLAY_IDLE)
        return;
    const int speed = SpeedFromSliderPos(pos);
    if (m_bMultiPlay) {
        for (int i = 0; i < kWnds; ++i)
            if (Wnd(i).nPlayState == PLAY_PLAYING)
                m_pGrid->SetPlaySpeed(i, speed);
    } else {
        m_pGrid->SetPlaySpeed(w, speed);
    }
}

void QTimePlayBackCtrl::OnVolumeChanged(int level)
{
    if (level < 0)
        return;
    const int w = FocusWnd();
    if (Wnd(w).nPlayState == PLAY_PLAYING)
        m_pGrid->SetVolume(w, level);
}

void QTimePlayBackCtrl::OnSilenceBtnClicked(bool on)
{
    const int w = FocusWnd();
    const int r = m_pGrid->AudioSwitch(w, on);
    if (r == 1 && m_nSoundWnd != w) {
        if (m_nSoundWnd >= 0 && m_nSoundWnd < kWnds)
            m_pGrid->AudioSwitch(m_nSoundWnd, false);
        m_nSoundWnd = w;
    }
    if (!on)
        m_nSoundWnd = -1;
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnSyncBtnClicked()
{
    const int w = FocusWnd();
    if (!m_c.render || w < 0 || w >= kWnds)
        return;
    if (m_bMultiPlay) {
        m_bMultiPlay = false;
    } else {
        const BaseWndInfo info = Wnd(w);
        const int64_t t = info.nPlayState == PLAY_PLAYING ? GetWndPlayTime(info) : 0;
        if (t > 0)
            StartWndPlay(w, true, t, info.nLastEnd, false);
    }
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnDbClickedProgressBar(int w, int64_t t)
{
    if (HasRecordAt(w, t)) {
        PlayWndFromTime(w, t);
        UpdateCtrlBar();
    } else {
        ShowNotifyDlg(tr("No record at this time"));
    }
}

bool QTimePlayBackCtrl::HasRecordAt(int w, int64_t t)
{
    if (w < 0 || w >= kWnds)
        return false;
    BaseWndInfo info = Wnd(w);
    for (const auto& f : info.mapRecordFiles) {
        const int64_t b = f.second->fileInfo.nBeginTime, e = f.second->fileInfo.nEndTime;
        if (t >= b && t <= e)
            return true;
        if (t < b) {
            if (info.nNextRecordStart != b) {
                info.nNextRecordStart = b;
                PutWnd(w, info);
            }
            return false;
        }
    }
    return false;
}

bool QTimePlayBackCtrl::HasRecordInRange(int w, int64_t begin, int64_t end)
{
    if (w < 0 || w >= kWnds)
        return false;
    for (const auto& f : Wnd(w).mapRecordFiles)
        if (int64_t(f.second->fileInfo.nBeginTime) <= end && int64_t(f.second->fileInfo.nEndTime) >= begin)
            return true;
    return false;
}

int QTimePlayBackCtrl::PlayWndFromTime(int w, int64_t t)
{
    if (w < 0 || w >= kWnds || !m_c.playback || !m_c.render)
        return -1;
    const BaseWndInfo info = Wnd(w);
    if (info.mapRecordFiles.empty())
        return -2;
    if (m_pGrid->GetSplitNum() < w + 1)
        SetSplitForCount(w + 1);
    m_pGrid->SetFocusWnd(w);
    if (m_bMultiPlay) {
        for (int i = 0; i < kWnds; ++i) {
            BaseWndInfo other = Wnd(i);
            if (other.nPlayState == PLAY_PLAYING || other.nPlayState == PLAY_STEPPING) {
                other.bStreamRunning = false;
                PutWnd(i, other);
                m_c.render->ResetPortBuffers(other.nPort);
            }
        }
        StartWndPlay(w, true, t, QDateTime::currentSecsSinceEpoch(), false);
    } else if (info.bReverse) {
        StartWndPlay(w, false, qMax(info.nFirstBegin, t - kDay), t, true);
    } else if (SeekWnd(w, t)) {
        m_bMultiPlay = false;
    } else {
        StartWndPlay(w, false, t, info.nLastEnd, false);
    }
    return 0;
}

bool QTimePlayBackCtrl::SeekWnd(int w, int64_t t)
{
    // A forward stream that covers t plays on from there in its own session.
    BaseWndInfo info = Wnd(w);
    if (info.nPlayState == PLAY_IDLE || info.nSessionId < 0 || info.bReverse || info.bOnMatrix ||
        t < info.nQueryBegin || t > info.nQueryEnd || !HasRecordAt(w, t))
        return false;
    StopReconnect(w);
    if (m_c.playback->SeekStream(info.nSessionId, t) != 0)
        return false;
    info = Wnd(w);
    info.nStreamStart = t;
    info.nLastPlayTime = t;
    PutWnd(w, info);
    if (info.nPlayState != PLAY_PLAYING)
        m_pGrid->ResumePlay(w);
    SetBarPlayTime(w, QNoDstDateTime::fromTime_t(uint(t)));
    return true;
}

void QTimePlayBackCtrl::StartWndPlay(int w, bool sync, int64_t begin, int64_t end, bool reverse)
{
    if (!m_c.render || !m_c.playback || w < 0 || w >= kWnds || !Wnd(w).bOpened)
        return;
    auto start = [this](int i, int64_t b, int64_t e, bool back) {
        BaseWndInfo info = Wnd(i);
        const bool matrix = info.bOnMatrix;
        const QString matrixChannel = info.strMatrixChannel;
        if (matrix) {
            info.bMatrixRestart = true;
            PutWnd(i, info);
        }
        StartPlay(i, b, e, back);
        if (matrix)
            OnMatrixChnlSelected(matrixChannel.toStdString(), i);
    };
    if (sync) {
        m_nSyncClock = begin;
        for (int i = 0; i < kWnds; ++i) {
            if (HasRecordAt(i, begin)) {
                start(i, begin, Wnd(i).nLastEnd, false);
            } else if (Wnd(i).nPlayState == PLAY_PLAYING) {
                m_pGrid->StopSinglePlay(i);
                ResetBar(i);
            }
        }
    } else {
        const int64_t t = reverse ? end : begin;
        if (!HasRecordAt(w, t)) {
            if (Wnd(w).nPlayState == PLAY_PLAYING)
                m_pGrid->StopSinglePlay(w);
            return;
        }
        start(w, begin, end, reverse);
    }
    m_bMultiPlay = sync;
}

void QTimePlayBackCtrl::OnBackBtnClicked()
{
    if (m_bMultiPlay) {
        QBX_ERROR(kLog, "OnBackBtnClicked m_bMultiPlay==true!!!");
        return;
    }
    const int w = FocusWnd();
    const BaseWndInfo info = Wnd(w);
    if (info.mapRecordFiles.empty())
        return;
    const int64_t known = info.nLastPlayTime > 0 ? info.nLastPlayTime : info.nStreamStart;
    int64_t begin = 0, end = 0;
    bool back = false;
    if (info.bReverse) {
        begin = known > 0 ? known : info.nFirstBegin;
        end = info.nLastEnd;
    } else {
        end = known > 0 ? known : info.nLastEnd;
        begin = qMax(info.nFirstBegin, end - kDay);
        back = true;
    }
    if (begin >= end) {
        SetBackBtnChecked(false);
        ShowNotifyDlg(tr("Device Time is not equal to Center Time!") + QStringLiteral("\r\n") +
                      tr("Please Sync Time!"));
        return;
    }
    StartPlay(w, begin, end, back);
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnStreamRunState(int result, int cmd, uint32_t playbackId, uint32_t session,
                                         IPlaybackListener* listener)
{
    if (listener != m_pPlaybackBridge)
        return;
    int w = -1;
    for (int i = 0; i < kWnds && w < 0; ++i)
        if (Wnd(i).nSessionId == int(playbackId))
            w = i;
    if (cmd == Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT) {
        if (w >= 0)
            HandleStreamLost(w);
        return;
    }
    if (w >= 0)
        m_pGrid->SetWndText(w, QString());
    if (cmd == Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA) {
        if (w >= 0) {
            if (m_reconnect.Has(w))
                QBX_INFO(kLog, "window %d plays again after %d attempts", w, m_reconnect.Attempts(w));
            StopReconnect(w);
            ApplyFirstDataState(w);
        }
        return;
    }
    if (cmd == kPlaybackCmdServiceUnavailable)
        result = kSsUnavailable;
    if (!m_pPlayTimer->isActive()) {
        m_pPlayTimer->start();
        m_nPlayTimerId = m_pPlayTimer->timerId();
    }
    if (w < 0)
        return;
    BaseWndInfo info = Wnd(w);
    if (info.nPlayState == PLAY_IDLE)
        return;
    info.bStreamRunning = true;
    if (result != 0) {
        // A failed attempt of a reconnecting window waits for the next one.
        LiveReconnect::Entry retry;
        const bool reconnecting = m_reconnect.Take(w, &retry);
        m_pGrid->StopSinglePlay(w);
        CheckPlayingState();
        UpdateCtrlBar();
        if (reconnecting) {
            m_reconnect.Put(w, retry);
            m_pGrid->SetWndText(w, tr("video disconnected, reconnecting..."));
            return;
        }
        ShowPlaybackError(w, result);
        return;
    }
    if (int(session) != info.nSessionId && m_c.render && m_c.render->RebindPortSession(info.nPort, int(session)) != 0)
        return;
    BaseWndInfo now = Wnd(w);
    now.bStreamRunning = true;
    PutWnd(w, now);
}

void QTimePlayBackCtrl::ApplyFirstDataState(int w)
{
    BaseWndInfo info = Wnd(w);
    if (info.nSpeed != 1024)
        m_pGrid->SetPlaySpeed(w, info.nSpeed);
    if (info.bPendingSound) {
        info.nVolume = info.nPendingVolume;
        info.bPendingSound = false;
        info.nPendingVolume = -1;
        info.bSoundOn = true;
        PutWnd(w, info);
        if (w == FocusWnd() && m_c.render)
            m_c.render->SetSoundOnOpen(info.nPort, true);
        UpdateCtrlBar();
    }
}

void QTimePlayBackCtrl::OnCenterNextFilePlay(uint32_t oldId, uint32_t newId, uint64_t begin,
                                             IPlaybackListener* listener)
{
    if (listener && listener != m_pPlaybackBridge)
        return;
    // The hover preview's series moved on: its port plays the next file.
    const int previewId = m_pGrid ? m_pGrid->PreviewId() : -1;
    if (previewId >= 0 && int(oldId) == previewId) {
        if (!m_c.render)
            return;
        const int port = m_pGrid->PreviewPort();
        m_c.render->ClearPortFileEnd(port);
        if (int(newId) != previewId)
            m_c.render->RebindPortSession(port, int(newId));
        return;
    }
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info = Wnd(i);
        if (info.nSessionId != int(oldId))
            continue;
        info.bStreamRunning = false;
        PutWnd(i, info);
        if (!m_c.render)
            return;
        m_c.render->ClearPortFileEnd(info.nPort);
        if (int(newId) != info.nSessionId && m_c.render->RebindPortSession(info.nPort, int(newId)) != 0)
            return;
        info = Wnd(i);
        info.bOpened = true;
        info.nPlayState = PLAY_PLAYING;
        info.nStreamStart = int64_t(begin);
        PutWnd(i, info);
        return;
    }
}

void QTimePlayBackCtrl::OnPlayFinish(int w)
{
    // The window stopped at the end of the recording: it says so rather than going blank.
    if (w >= 0 && w < kWnds)
        m_pGrid->SetWndText(w, tr("The recording has ended"));
    if (w == FocusWnd()) {
        const BaseWndInfo info = Wnd(w);
        m_pPlayBackCtrlBar->UpdateByWndInfo(&info, m_bMultiPlay);
    }
    CheckPlayingState();
}

void QTimePlayBackCtrl::CheckPlayingState()
{
    if (m_pGrid->IsAnyWndPlaying())
        return;
    m_bMultiPlay = false;
    StopPlayTimer();
}

void QTimePlayBackCtrl::StopPlayTimer()
{
    m_pPlayTimer->stop();
    m_nPlayTimerId = 0;
}

int64_t QTimePlayBackCtrl::GetWndPlayTime(const BaseWndInfo& info)
{
    if (!m_c.render)
        return -1;
    // A backward stream plays down from its end.
    if (m_c.render->GetProviderType(info.nPort) == 3)
        return info.bReverse ? info.nQueryEnd - m_c.render->GetPlayedTime(info.nPort)
                             : m_c.render->GetPlayedTime(info.nPort) + info.nStreamStart;
    return m_c.render->GetFrameTime(info.nPort);
}

void QTimePlayBackCtrl::SetBackBtnChecked(bool checked)
{
    if (m_pPlayBackCtrlBar)
        m_pPlayBackCtrlBar->SetBackChecked(checked);
}

void QTimePlayBackCtrl::OnTimeOut()
{
    HandleTimeThumbUpdate();
}

void QTimePlayBackCtrl::HandleTimeThumbUpdate()
{
    if (!m_c.render || !m_pPlayer)
        return;
    if (m_bMultiPlay) {
        ++m_nSyncClock;
        for (int i = 0; i < kWnds; ++i) {
            const BaseWndInfo info = Wnd(i);
            if (info.nPlayState == PLAY_PLAYING) {
                const int64_t t = GetWndPlayTime(info);
                if (t > 0)
                    SetBarPlayTime(i, QNoDstDateTime::fromTime_t(uint(t)));
            } else if (info.nPlayState == PLAY_IDLE && !info.mapRecordFiles.empty() &&
                       m_nSyncClock >= info.nFirstBegin && m_nSyncClock <= info.nLastEnd) {
                if (m_nSyncClock)
                    SetBarPlayTime(i, QNoDstDateTime::fromTime_t(uint(m_nSyncClock)));
                if (info.nNextRecordStart > 0 && m_nSyncClock >= info.nNextRecordStart)
                    StartPlay(i, m_nSyncClock, info.nLastEnd, false);
            }
        }
        return;
    }
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info = Wnd(i);
        if (info.nPlayState != PLAY_PLAYING)
            continue;
        const int64_t t = GetWndPlayTime(info);
        // A time of another year than the last record is no play time, unless the records span
        // the new year and hold it.
        const bool inRecords = t >= info.nFirstBegin && t <= info.nLastEnd;
        if (t <= 0 || (!inRecords && QDateTime::fromSecsSinceEpoch(t).date().year() !=
                                         QDateTime::fromSecsSinceEpoch(info.nLastEnd).date().year()))
            continue;
        info.nLastPlayTime = t;
        PutWnd(i, info);
        const int64_t sliceEnd = m_sliceEnds.value(i, 0);
        if (sliceEnd != 0 && sliceEnd < t) {
            const QDateTime at = QDateTime::fromSecsSinceEpoch(t);
            QBX_INFO(kLog, "CloseVideo:WndID=%d, year=%d, month=%d, day=%d, hour=%d, minute=%d, second=%d", i,
                     at.date().year(), at.date().month(), at.date().day(), at.time().hour(), at.time().minute(),
                     at.time().second());
            StopWnd(i);
            continue;
        }
        SetBarPlayTime(i, QNoDstDateTime::fromTime_t(uint(t)));
    }
}

void QTimePlayBackCtrl::OnWndChange(int a, int b)
{
    if (a < 0 || a >= kWnds || b < 0 || b >= kWnds)
        return;
    const int64_t ea = m_sliceEnds.value(a, 0), eb = m_sliceEnds.value(b, 0);
    m_sliceEnds[a] = eb;
    m_sliceEnds[b] = ea;
    for (int w : {a, b}) {
        if (Wnd(w).nPlayState == PLAY_IDLE)
            ResetBar(w);
        RedrawBar(w);
        // The channel's name only when its record names it.
        QString name;
        if (EncChannelName(Wnd(w).strChannelId, &name) && !name.isEmpty())
            m_pProgress->SetRowText(w, tr("Window%1 Channel:%2").arg(w + 1).arg(name));
        else
            SetRowWindowText(w);
    }
    m_pProgress->SelectRow(b);
    m_pQueryPanel->SetCurWnd(b);
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnShowRealTimePlayBack(uint time, int row, int x, int)
{
    if (!m_bPreview)
        return;
    m_pPreview->SetWndText(0, tr("requesting video"));
    int left = mapFromGlobal(QPoint(x, 0)).x() - 135;
    if (left >= 5 && left + 270 > width() - 5)
        left = width() - 5 - 270;
    if (left < 5)
        left = 5;
    const int top = mapFromGlobal(QCursor::pos()).y() - 190;
    m_pPreview->setGeometry(left, top, 270, 180);
    m_pPreview->raise();
    m_pPreview->show();
    m_pGrid->PlayBackPreview(time, row, m_pPreview->GetWndHandle(0));
}

void QTimePlayBackCtrl::OnHideRealTimePlayBack()
{
    m_pPreview->hide();
    m_pPreview->SetWndText(0, QString());
    m_pGrid->CloseBackPreview();
}

void QTimePlayBackCtrl::OnCloseVideo()
{
    BaseWndInfo info;
    if (m_pGrid->GetFocusWndInfo(&info) == 0)
        StopWnd(info.nWndIndex);
}

void QTimePlayBackCtrl::StopWnd(int w)
{
    if (w < 0 || w >= kWnds)
        return;
    StopReconnect(w);
    m_pGrid->StopSinglePlay(w);
    ResetBar(w);
    ResetCutPos();
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::SnapFocusWnd()
{
    BaseWndInfo info;
    if (!m_pSnap || !m_c.deviceInfo || m_pGrid->GetFocusWndInfo(&info) != 0 || info.strChannelId.isEmpty())
        return;
    const QByteArray channel = info.strChannelId.toUtf8();
    EncChannelInfo encoder;
    DeviceInfo device;
    if (m_c.deviceInfo->GetEncChannelInfo(channel.constData(), &encoder) != 0 ||
        m_c.deviceInfo->GetDeviceInfoOfChannel(channel.constData(), &device) != 0)
        return;
    SnapPicInfo pic;
    pic.strChnlId = channel.toStdString();
    pic.strDevId = device.strDeviceId;
    pic.strDevName = device.strName;
    pic.strChnlName = encoder.strName;
    pic.nDevType = device.nType;
    const int result = m_pSnap->SingleCapPic(pic, info.nPort);
    QBX_INFO(kLog, "window %d snapshot: %d", info.nWndIndex, result);
}

void QTimePlayBackCtrl::StopAllWnds()
{
    for (int i = 0; i < kWnds; ++i)
        if (Wnd(i).nPlayState != PLAY_IDLE || m_reconnect.Has(i))
            StopWnd(i);
    CheckPlayingState();
}

} // namespace Wyn
