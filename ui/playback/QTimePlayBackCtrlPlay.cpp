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
#include "ui/playback/PlayWndInfo.h"
#include "ui/playback/TimePlaybackMarks.h"
#include "ui/playback/TimePlaybackPlayState.h"
#include "ui/playback/TimePlaybackRecords.h"
#include "ui/playback/TimePlaybackScreen.h"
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

void QTimePlayBackCtrl::OnPlayBtnClicked()
{
    if (m_pPlay->IsMultiPlay()) {
        for (int i = 0; i < kWnds; ++i) {
            const int state = WndInfo(m_pGrid, i).nPlayState;
            if (TimePlaybackPlayState::IsHeld(state))
                m_pGrid->ResumePlay(i);
            else if (state == PLAY_PLAYING)
                m_pGrid->PausePlay(i);
        }
    } else {
        const int w = FocusWndOf(m_pGrid);
        const BaseWndInfo info = WndInfo(m_pGrid, w);
        if (info.nPlayState == PLAY_PLAYING)
            m_pGrid->PausePlay(w);
        else if (TimePlaybackPlayState::IsHeld(info.nPlayState))
            m_pGrid->ResumePlay(w);
        else if (!info.mapRecordFiles.empty())
            m_pPlay->StartPlay(m_pGrid, m_c.deviceInfo, w, info.nStreamStart > 0 ? info.nStreamStart : info.nFirstBegin,
                               info.nLastEnd, false);
    }
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnStopBtnClicked()
{
    if (m_pPlay->IsMultiPlay()) {
        for (int i = 0; i < kWnds; ++i) {
            m_pPlay->StopReconnect(i);
            m_pGrid->AudioSwitch(i, false);
            m_pGrid->StopSinglePlay(i);
            ResetBar(i);
        }
    } else {
        const int w = FocusWndOf(m_pGrid);
        m_pPlay->StopReconnect(w);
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
        const BaseWndInfo info = WndInfo(m_pGrid, w);
        if (info.nPlayState == PLAY_PAUSED && m_c.playback && info.nSessionId >= 0)
            m_c.playback->ContinueStream(info.nSessionId, float(info.nSpeed) / 1024);
        m_pGrid->PlayOneFrame(w);
    };
    if (m_pPlay->IsMultiPlay())
        for (int i = 0; i < kWnds; ++i)
            step(i);
    else
        step(FocusWndOf(m_pGrid));
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnSpeedChanged(int pos)
{
    if (pos < 0 || pos > 9)
        return;
    const int w = FocusWndOf(m_pGrid);
    if (WndInfo(m_pGrid, w).nPlayState == PLAY_IDLE)
        return;
    const int speed = SpeedFromSliderPos(pos);
    if (m_pPlay->IsMultiPlay()) {
        for (int i = 0; i < kWnds; ++i)
            if (WndInfo(m_pGrid, i).nPlayState == PLAY_PLAYING)
                m_pGrid->SetPlaySpeed(i, speed);
    } else {
        m_pGrid->SetPlaySpeed(w, speed);
    }
}

void QTimePlayBackCtrl::OnVolumeChanged(int level)
{
    if (level < 0)
        return;
    const int w = FocusWndOf(m_pGrid);
    if (WndInfo(m_pGrid, w).nPlayState == PLAY_PLAYING)
        m_pGrid->SetVolume(w, level);
}

void QTimePlayBackCtrl::OnSilenceBtnClicked(bool on)
{
    const int w = FocusWndOf(m_pGrid);
    const int r = m_pGrid->AudioSwitch(w, on);
    if (r == 1 && m_pPlay->SoundWnd() != w) {
        if (m_pPlay->SoundWnd() >= 0 && m_pPlay->SoundWnd() < kWnds)
            m_pGrid->AudioSwitch(m_pPlay->SoundWnd(), false);
        m_pPlay->SetSoundWnd(w);
    }
    if (!on)
        m_pPlay->SetSoundWnd(-1);
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnSyncBtnClicked()
{
    const int w = FocusWndOf(m_pGrid);
    if (!m_c.render || w < 0 || w >= kWnds)
        return;
    if (m_pPlay->IsMultiPlay()) {
        m_pPlay->SetMultiPlay(false);
    } else {
        const BaseWndInfo info = WndInfo(m_pGrid, w);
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
    BaseWndInfo info = WndInfo(m_pGrid, w);
    for (const auto& f : info.mapRecordFiles) {
        const int64_t b = f.second->fileInfo.nBeginTime, e = f.second->fileInfo.nEndTime;
        if (t >= b && t <= e)
            return true;
        if (t < b) {
            if (info.nNextRecordStart != b) {
                info.nNextRecordStart = b;
                m_pGrid->SetWndInfo(w, info);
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
    for (const auto& f : WndInfo(m_pGrid, w).mapRecordFiles)
        if (int64_t(f.second->fileInfo.nBeginTime) <= end && int64_t(f.second->fileInfo.nEndTime) >= begin)
            return true;
    return false;
}

int QTimePlayBackCtrl::PlayWndFromTime(int w, int64_t t)
{
    if (w < 0 || w >= kWnds || !m_c.playback || !m_c.render)
        return -1;
    const BaseWndInfo info = WndInfo(m_pGrid, w);
    if (info.mapRecordFiles.empty())
        return -2;
    if (m_pGrid->GetSplitNum() < w + 1)
        SetSplitForCount(w + 1);
    m_pGrid->SetFocusWnd(w);
    // A forward stream that covers t plays on from there in its own session.
    auto seek = [this, w, t] {
        BaseWndInfo info = WndInfo(m_pGrid, w);
        if (info.nPlayState == PLAY_IDLE || info.nSessionId < 0 || info.bReverse || info.bOnMatrix ||
            t < info.nQueryBegin || t > info.nQueryEnd || !HasRecordAt(w, t))
            return false;
        m_pPlay->StopReconnect(w);
        if (m_c.playback->SeekStream(info.nSessionId, t) != 0)
            return false;
        info = WndInfo(m_pGrid, w);
        info.nStreamStart = t;
        info.nLastPlayTime = t;
        m_pGrid->SetWndInfo(w, info);
        if (info.nPlayState != PLAY_PLAYING)
            m_pGrid->ResumePlay(w);
        SetBarPlayTime(w, QNoDstDateTime::fromTime_t(uint(t)));
        return true;
    };
    if (m_pPlay->IsMultiPlay()) {
        for (int i = 0; i < kWnds; ++i) {
            BaseWndInfo other = WndInfo(m_pGrid, i);
            if (TimePlaybackPlayState::IsRunning(other.nPlayState)) {
                other.bStreamRunning = false;
                m_pGrid->SetWndInfo(i, other);
                m_c.render->ResetPortBuffers(other.nPort);
            }
        }
        StartWndPlay(w, true, t, QDateTime::currentSecsSinceEpoch(), false);
    } else if (info.bReverse) {
        StartWndPlay(w, false, qMax(info.nFirstBegin, t - kDay), t, true);
    } else if (seek()) {
        m_pPlay->SetMultiPlay(false);
    } else {
        StartWndPlay(w, false, t, info.nLastEnd, false);
    }
    return 0;
}

void QTimePlayBackCtrl::StartWndPlay(int w, bool sync, int64_t begin, int64_t end, bool reverse)
{
    if (!m_c.render || !m_c.playback || w < 0 || w >= kWnds || !WndInfo(m_pGrid, w).bOpened)
        return;
    auto start = [this](int i, int64_t b, int64_t e, bool back) {
        BaseWndInfo info = WndInfo(m_pGrid, i);
        const bool matrix = info.bOnMatrix;
        const QString matrixChannel = info.strMatrixChannel;
        if (matrix) {
            info.bMatrixRestart = true;
            m_pGrid->SetWndInfo(i, info);
        }
        m_pPlay->StartPlay(m_pGrid, m_c.deviceInfo, i, b, e, back);
        if (matrix)
            OnMatrixChnlSelected(matrixChannel.toStdString(), i);
    };
    if (sync) {
        m_pPlay->SetSyncClock(begin);
        for (int i = 0; i < kWnds; ++i) {
            if (HasRecordAt(i, begin)) {
                start(i, begin, WndInfo(m_pGrid, i).nLastEnd, false);
            } else if (WndInfo(m_pGrid, i).nPlayState == PLAY_PLAYING) {
                m_pGrid->StopSinglePlay(i);
                ResetBar(i);
            }
        }
    } else {
        const int64_t t = reverse ? end : begin;
        if (!HasRecordAt(w, t)) {
            if (WndInfo(m_pGrid, w).nPlayState == PLAY_PLAYING)
                m_pGrid->StopSinglePlay(w);
            return;
        }
        start(w, begin, end, reverse);
    }
    m_pPlay->SetMultiPlay(sync);
}

void QTimePlayBackCtrl::OnBackBtnClicked()
{
    if (m_pPlay->IsMultiPlay()) {
        QBX_ERROR(kLog, "OnBackBtnClicked m_bMultiPlay==true!!!");
        return;
    }
    const int w = FocusWndOf(m_pGrid);
    const BaseWndInfo info = WndInfo(m_pGrid, w);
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
    m_pPlay->StartPlay(m_pGrid, m_c.deviceInfo, w, begin, end, back);
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnStreamRunState(int result, int cmd, uint32_t playbackId, uint32_t session,
                                         IPlaybackListener* listener)
{
    if (listener != m_pPlaybackBridge)
        return;
    int w = -1;
    for (int i = 0; i < kWnds && w < 0; ++i)
        if (WndInfo(m_pGrid, i).nSessionId == int(playbackId))
            w = i;
    if (cmd == Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT) {
        if (w < 0)
            return;
        // Stopped, told, and opened again later from where it was.
        const BaseWndInfo info = WndInfo(m_pGrid, w);
        if (info.nPlayState == PLAY_IDLE && !m_pPlay->IsReconnecting(w))
            return;
        const int64_t t = info.nPlayState != PLAY_IDLE ? GetWndPlayTime(info) : 0;
        const bool first = m_pPlay->StreamLost(w, info, t);
        if (info.nPlayState != PLAY_IDLE)
            m_pGrid->StopSinglePlay(w);
        m_pGrid->SetWndText(w, tr("video disconnected, reconnecting..."));
        QBX_INFO(kLog, "window %d: the stream of %s was lost, reconnecting", w, info.strChannelId.toUtf8().constData());
        if (first)
            ShowNotifyDlg(tr("video disconnected"));
        CheckPlayingState();
        UpdateCtrlBar();
        return;
    }
    if (w >= 0)
        m_pGrid->SetWndText(w, QString());
    if (cmd == Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA) {
        if (w >= 0) {
            if (m_pPlay->IsReconnecting(w))
                QBX_INFO(kLog, "window %d plays again after %d attempts", w, m_pPlay->ReconnectAttempts(w));
            m_pPlay->StopReconnect(w);
            ApplyFirstDataState(w);
        }
        return;
    }
    if (cmd == kPlaybackCmdServiceUnavailable)
        result = kSsUnavailable;
    if (!m_pPlayTimer->isActive()) {
        m_pPlayTimer->start();
        m_pPlay->SetPlayTimerRunning(true);
    }
    if (w < 0)
        return;
    BaseWndInfo info = WndInfo(m_pGrid, w);
    if (info.nPlayState == PLAY_IDLE)
        return;
    info.bStreamRunning = true;
    if (result != 0) {
        // A failed attempt of a reconnecting window waits for the next one.
        const bool reconnecting = m_pPlay->RetryFailed(w);
        m_pGrid->StopSinglePlay(w);
        CheckPlayingState();
        UpdateCtrlBar();
        if (reconnecting) {
            m_pGrid->SetWndText(w, tr("video disconnected, reconnecting..."));
            return;
        }
        ShowPlaybackError(w, result);
        return;
    }
    if (int(session) != info.nSessionId && m_c.render && m_c.render->RebindPortSession(info.nPort, int(session)) != 0)
        return;
    BaseWndInfo now = WndInfo(m_pGrid, w);
    now.bStreamRunning = true;
    m_pGrid->SetWndInfo(w, now);
}

void QTimePlayBackCtrl::ApplyFirstDataState(int w)
{
    BaseWndInfo info = WndInfo(m_pGrid, w);
    if (info.nSpeed != 1024)
        m_pGrid->SetPlaySpeed(w, info.nSpeed);
    if (info.bPendingSound) {
        info.nVolume = info.nPendingVolume;
        info.bPendingSound = false;
        info.nPendingVolume = -1;
        info.bSoundOn = true;
        m_pGrid->SetWndInfo(w, info);
        if (w == FocusWndOf(m_pGrid) && m_c.render)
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
        BaseWndInfo info = WndInfo(m_pGrid, i);
        if (info.nSessionId != int(oldId))
            continue;
        info.bStreamRunning = false;
        m_pGrid->SetWndInfo(i, info);
        if (!m_c.render)
            return;
        m_c.render->ClearPortFileEnd(info.nPort);
        if (int(newId) != info.nSessionId && m_c.render->RebindPortSession(info.nPort, int(newId)) != 0)
            return;
        info = WndInfo(m_pGrid, i);
        info.bOpened = true;
        info.nPlayState = PLAY_PLAYING;
        info.nStreamStart = int64_t(begin);
        m_pGrid->SetWndInfo(i, info);
        return;
    }
}

void QTimePlayBackCtrl::OnPlayFinish(int w)
{
    if (w == FocusWndOf(m_pGrid)) {
        const BaseWndInfo info = WndInfo(m_pGrid, w);
        m_pPlayBackCtrlBar->UpdateByWndInfo(&info, m_pPlay->IsMultiPlay());
    }
    CheckPlayingState();
}

void QTimePlayBackCtrl::CheckPlayingState()
{
    if (m_pGrid->IsAnyWndPlaying())
        return;
    m_pPlay->SetMultiPlay(false);
    m_pPlayTimer->stop();
    m_pPlay->SetPlayTimerRunning(false);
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
    if (m_pPlay->IsMultiPlay()) {
        const int64_t clock = m_pPlay->TickSyncClock();
        for (int i = 0; i < kWnds; ++i) {
            const BaseWndInfo info = WndInfo(m_pGrid, i);
            if (info.nPlayState == PLAY_PLAYING) {
                const int64_t t = GetWndPlayTime(info);
                if (t > 0)
                    SetBarPlayTime(i, QNoDstDateTime::fromTime_t(uint(t)));
            } else if (info.nPlayState == PLAY_IDLE && !info.mapRecordFiles.empty() && clock >= info.nFirstBegin &&
                       clock <= info.nLastEnd) {
                if (clock)
                    SetBarPlayTime(i, QNoDstDateTime::fromTime_t(uint(clock)));
                if (info.nNextRecordStart > 0 && clock >= info.nNextRecordStart)
                    m_pPlay->StartPlay(m_pGrid, m_c.deviceInfo, i, clock, info.nLastEnd, false);
            }
        }
        return;
    }
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info = WndInfo(m_pGrid, i);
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
        m_pGrid->SetWndInfo(i, info);
        const int64_t sliceEnd = m_pQueryPanel->IsTimeSliceQuery() ? m_pRecords->SliceEnd(i) : 0;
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
    if (m_pQueryPanel->IsTimeSliceQuery())
        m_pRecords->SwapSliceEnds(a, b);
    for (int w : {a, b}) {
        if (WndInfo(m_pGrid, w).nPlayState == PLAY_IDLE)
            ResetBar(w);
        RedrawBar(w);
        // The channel's name only when its record names it.
        QString name;
        if (EncChannelName(m_c.deviceInfo, WndInfo(m_pGrid, w).strChannelId, &name) && !name.isEmpty())
            m_pProgress->SetRowText(w, tr("Window%1 Channel:%2").arg(w + 1).arg(name));
        else
            m_pProgress->SetRowText(w, tr("Window%1").arg(w + 1));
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
    m_pPlay->StopReconnect(w);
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
        if (WndInfo(m_pGrid, i).nPlayState != PLAY_IDLE || m_pPlay->IsReconnecting(i))
            StopWnd(i);
    CheckPlayingState();
}

} // namespace Wyn
