// The live view's settings and stream policy.
#include <QDateTime>

#include <memory>

#include "hub/IComponentSwitches.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "qbx/DPrintLog.h"
#include "protocol/CFLIvsAlarmTypes.h"
#include "components/AlarmAnalyse/QAlarmListener.h"
#include "ui/RealMonitor/QRealMonitorBar.h"
#include "ui/RealMonitor/LiveStreamPolicy.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/RealMonitor/StreamPolicy.h"
#include <QCoreApplication>
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QCustomSplitDlg.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/localconfig/LocalConfigSection.h"

namespace Wyn {

int QRealMonitorCtrl::SetSplitNum(int n)
{
    if (!m_pPlayerWnd || !m_pBar)
        return -1;
    m_splits.ChooseSplit(n);
    m_pPlayerWnd->SetCustomSplitFlag(false);
    m_pPlayerWnd->SetSplitNum(n);
    m_pBar->ShowSplitNum(n);
    LiveStreamPolicy(m_pDeviceInfo)
        .ApplyStreamPolicy(m_pPlayerWnd, m_bAutoAdapt, m_nStreamType,
                           [this](const QString& text) { ShowNotifyDlg(text); });
    return 0;
}

void QRealMonitorCtrl::OnSplitChanged(int n)
{
    SetSplitNum(n);
}

int QRealMonitorCtrl::SetAutoAdapt(bool on)
{
    m_bAutoAdapt = on;
    if (m_pBar) {
        const int pos = m_pBar->GetSplitSliderPos();
        SetSplitNum(m_splits.SplitFromSlider(pos));
    }
    return 0;
}

int QRealMonitorCtrl::SetStreamType(int type)
{
    if (!m_pPlayerWnd || !m_pBar)
        return -1;
    m_nStreamType = type;
    const int split = m_pPlayerWnd->GetSplitNum();
    for (int i = 0; i < split && i < 64; ++i) {
        RealWndInfo info;
        if (m_pPlayerWnd->GetWndInfo(i, &info) != 0 || info.nVideoState != RealWndInfo::VideoShown ||
            info.strCameraId.isEmpty())
            continue;
        int count = 3;
        if (type == 2 || type == 3) {
            DeviceInfo device;
            if (!LiveStreamPolicy(m_pDeviceInfo).ReadStreamCount(info.strCameraId, &device, &count))
                continue;
        }
        const StreamChoice c = StreamPolicy::AfterTypeSetting(type, info.nStreamType, count);
        if (c.notice != NOTICE_NONE)
            ShowNotifyDlg(QCoreApplication::translate(
                "QObject", c.notice == NOTICE_NO_ASSIST
                               ? QT_TRANSLATE_NOOP("QRealMonitorCtrl", "No AssisStream Right")
                               : QT_TRANSLATE_NOOP("QRealMonitorCtrl", "No ThirdStream Right")));
        if (c.type != 0) {
            m_pPlayerWnd->CloseVideoByWnd(i);
            m_pPlayerWnd->OpenVideo(info.strCameraId, c.type, info.nManufacturer, i, 1);
        }
    }
    return 0;
}

int QRealMonitorCtrl::SetPlayMode(int mode)
{
    return m_pPlayerWnd ? m_pPlayerWnd->SetPlayMode(mode) : -1;
}
int QRealMonitorCtrl::SetConnectType(int type)
{
    return m_pPlayerWnd ? m_pPlayerWnd->SetConnectType(type) : -1;
}
int QRealMonitorCtrl::SetDelayTime(int ms)
{
    return m_pPlayerWnd ? m_pPlayerWnd->SetDelayTime(ms) : -1;
}
int QRealMonitorCtrl::SetPtzBtnShow(bool on)
{
    if (!m_pPlayerWnd)
        return -1;
    m_pPlayerWnd->SetPtzBtnShow(on);
    return 0;
}
int QRealMonitorCtrl::SetShowFps(bool on)
{
    return m_pPlayerWnd ? m_pPlayerWnd->SetShowFps(on) : -1;
}
int QRealMonitorCtrl::SetShowErrorInfo(bool on)
{
    return m_pPlayerWnd ? m_pPlayerWnd->SetShowErrorInfo(on) : -1;
}
int QRealMonitorCtrl::SetRecordMaxTime(int minutes)
{
    return m_pPlayerWnd ? m_pPlayerWnd->SetRecordMaxTime(minutes * 60) : -1;
}
int QRealMonitorCtrl::SetRecordPath(QString path)
{
    return m_pPlayerWnd ? m_pPlayerWnd->SetRecordPath(path) : -1;
}
int QRealMonitorCtrl::SetMultiCast(bool on)
{
    return m_pPlayerWnd ? m_pPlayerWnd->SetMultiCastEnable(on) : -1;
}

void QRealMonitorCtrl::SetInstantPlayback(bool on)
{
    if (!m_pPlayerWnd)
        return;
    m_pPlayerWnd->SetInstantPlayback(on);
    m_pPlayerWnd->SetInstantPlaybackEnable(on);
}

void QRealMonitorCtrl::SetPlaybackTime(int seconds)
{
    if (m_pPlayerWnd)
        m_pPlayerWnd->SetPlaybackTime(seconds);
}

void QRealMonitorCtrl::SetShowLastFrame(bool on)
{
    if (m_pPlayerWnd)
        m_pPlayerWnd->SetShowLastFrame(on);
}

int QRealMonitorCtrl::LoadConfig(const QString& path)
{
    if (path.isEmpty())
        return -1;
    bool parsed = false;
    const LocalConfigSection base = LocalConfigSection::ReadSectionOf(CFG_DBLCLICK_MAIN_STREAM, path, &parsed);
    if (!parsed)
        return -1;
    if (base.Has(CFG_DBLCLICK_MAIN_STREAM))
        dblClickMainStream = base.Switch(CFG_DBLCLICK_MAIN_STREAM, false);
    if (base.Has(CFG_PTZ_BTN_SHOW))
        SetPtzBtnShow(base.Switch(CFG_PTZ_BTN_SHOW, false));
    if (base.Has(CFG_AUTO_ADAPT))
        SetAutoAdapt(base.Switch(CFG_AUTO_ADAPT, false));
    if (base.Has(CFG_STREAM_TYPE))
        SetStreamType(base.Int(CFG_STREAM_TYPE, 0));
    if (base.Has(CFG_INSTANT_PLAYBACK))
        SetInstantPlayback(base.Switch(CFG_INSTANT_PLAYBACK, false));
    if (base.Has(CFG_PLAYBACK_TIME))
        SetPlaybackTime(base.Int(CFG_PLAYBACK_TIME, 0));
    return 0;
}

void QRealMonitorCtrl::OnRealPlaySliderChange()
{
    // A split taken on the slider is no custom layout: a saved layout records the plain split.
    if (m_pPlayerWnd)
        m_pPlayerWnd->SetCustomSplitInUse(false);
}

void QRealMonitorCtrl::OnCustomSplitClicked()
{
    if (customSplitDlg)
        customSplitDlg->exec();
}

void QRealMonitorCtrl::OnCustomSplitChanged(int id)
{
    if (!m_pPlayerWnd || !m_pBar)
        return;
    const int count = StreamPolicy::CustomSplitCount(id);
    const SmartWnd_SplitInfo_t* layout = QWndSplitTable::CustomSplit(id);
    m_splits.ChooseCustom(count, layout);
    m_pBar->ShowSplitNum(count);
    m_pPlayerWnd->SetCustomSplitFlag(true);
    if (layout)
        m_pPlayerWnd->SetCustomSplit(m_splits.CustomSplit());
    m_pPlayerWnd->SetCustomSplitInUse(true);
    LiveStreamPolicy(m_pDeviceInfo)
        .ApplyStreamPolicy(m_pPlayerWnd, m_bAutoAdapt, m_nStreamType,
                           [this](const QString& text) { ShowNotifyDlg(text); });
}

void QRealMonitorCtrl::OnWndDbClick(int wnd, int, int)
{
    if (!dblClickMainStream || !m_pPlayerWnd)
        return;
    RealWndInfo info;
    if (m_pPlayerWnd->GetWndInfo(wnd, &info) != 0 || info.nVideoState != RealWndInfo::VideoShown)
        return;
    if (m_pPlayerWnd->GetShowMode() == 0)
        m_pPlayerWnd->SwitchStreamType(wnd, 1);
    else
        m_pPlayerWnd->SwitchStreamType(wnd, info.nPrevStreamType);
}

int QRealMonitorCtrl::SetAlarmAnalyseComponent(IAlarmAnalyseComponent* alarm)
{
    m_pAlarmAnalyse = alarm;
    if (!alarm)
        return 0;
    if (!alarmListener) {
        alarmListener = new QAlarmListener(this);
        connect(alarmListener, &QAlarmListener::sgnAlarmIvsNotify, this, &QRealMonitorCtrl::OnAlarmIvsNotify,
                Qt::QueuedConnection);
    }
    if (!m_alarmListening.Through(alarm))
        m_alarmListening = Listen(alarm, alarmListener);
    return 0;
}

int QRealMonitorCtrl::OnAlarmIvsNotify(QString cameraId, int alarmType, int eventType, QString, QString, long long,
                                       QString message, char* alarmData, int alarmDataLen, char* picData, int)
{
    // The module owns both buffers.
    std::unique_ptr<char[]> data(alarmData), pic(picData);
    if (alarmType == IVS_ALARM_FACE || !m_pPlayerWnd)
        return -1;
    if (alarmDataLen > 0 && alarmData)
        m_pPlayerWnd->SetIvsInfo(cameraId, alarmType, eventType, message, alarmData, alarmDataLen);
    return 0;
}

} // namespace Wyn

namespace Wyn {

void QRealMonitorCtrl::DrawWndOverlay(long sessionKey, QPainter* dc, void* user)
{
    auto* self = static_cast<QRealMonitorCtrl*>(user);
    if (!self || !dc || !self->m_pPlayerWnd || sessionKey == 0)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 64; ++i) {
        RealWndInfo info;
        if (self->m_pPlayerWnd->GetWndInfo(i, &info) != 0)
            continue;
        WndMarkState& state = self->m_marks[i];
        state.instantSession = info.nInstantSession;
        state.liveSession = info.nLiveSession;
        if (info.Recording() && !state.recording)
            state.lastSecond = 0;
        state.recording = info.Recording();
        state.recordMode = info.strRecordMode;
        state.start1 = info.nRecordStart / 1000;
        state.start2 = info.nRecordStart2 / 1000;
        if (state.liveSession != sessionKey && state.instantSession != sessionKey)
            continue;
        QRect rect;
        QPoint origin;
        if (self->m_pPlayerWnd->GetWndRect(i, &rect, &origin) != 0 || rect.isEmpty())
            return;
        LiveWndMarks::Draw(dc, QRect(QPoint(0, 0), rect.size()), sessionKey, state, now);
    }
}

} // namespace Wyn
