#include "ui/VideoWnd/QTimePlayBackWnd.h"

#include <QDateTime>
#include <QDir>
#include <QMetaObject>

#include "components/Playback/IPlaybackComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/Task/ITVMatrixTaskComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoCmdIds.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/ITimePlayBackWndOwner.h"
#include "ui/VideoWnd/QPBBtnMgr.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/common/QCommonText.h"

namespace Wyn {

namespace {
const int kNormalSpeed = 1024;
const int64_t kPreviewSeconds = 10;
} // namespace

QTimePlayBackWnd::QTimePlayBackWnd(QWidget* parent, int count) : QBasePlayWnd(parent)
{
    CreateWnds(qBound(1, count, int(kMaxWnds)));
    m_pTitle = new QPBBtnMgr;
    QBasePlayWnd::SetBtnMgr(m_pTitle);
}

int QTimePlayBackWnd::SetBtnMgr(QBtnMgr* bar)
{
    if (!bar || bar == BtnMgr())
        return -1;
    m_pTitle = nullptr;
    const int result = ReplaceBtnMgr(bar);
    m_pTitle = qobject_cast<QPBBtnMgr*>(BtnMgr());
    return result;
}

QTimePlayBackWnd::~QTimePlayBackWnd()
{
    UnInit();
}

int QTimePlayBackWnd::Init(IPlaybackComponent* playback, IRenderComponent* render, IOprLogHandleComponent* oprLog,
                           IDeviceInfoComponent* deviceInfo, ITVMatrixTaskComponent* tvMatrix)
{
    if (!playback || !render)
        return -1;
    if (m_pRender && m_pRender != render)
        m_pRender->DelNotifyCallback(&QTimePlayBackWnd::OnRenderMsg, this);
    m_pPlayback = playback;
    if (m_pRender != render)
        render->AddNotifyCallback(&QTimePlayBackWnd::OnRenderMsg, this);
    m_pRender = render;
    m_pOprLog = oprLog;
    m_pDeviceInfo = deviceInfo;
    m_pTVMatrix = tvMatrix;
    // With a bridge its owner takes the streams' reports.
    if (m_pBridge)
        m_listening.Reset();
    else if (!m_listening.Through(playback))
        m_listening = ListenWithFlag(playback, static_cast<IPlaybackListener*>(this), 0);
    return 0;
}

int QTimePlayBackWnd::ConnectLastPlaybackOver(QObject* listener)
{
    auto* bridge = qobject_cast<QPlayBackListener*>(listener);
    if (!bridge)
        return -1;
    if (m_pBridge)
        disconnect(m_pBridge, nullptr, this, nullptr);
    m_pBridge = bridge;
    QPlayBackListener::RegisterMetaTypes();
    // The bridge's owner handles the streams' reports from now on.
    m_listening.Reset();
    connect(bridge, &QPlayBackListener::SgnLastPlaybackOver, this,
            QOverload<uint32_t, uint32_t, int>::of(&QTimePlayBackWnd::OnLastPlaybackOver), Qt::QueuedConnection);
    return 0;
}

IPlaybackListener* QTimePlayBackWnd::StreamListener()
{
    if (m_pBridge)
        return m_pBridge.data();
    return this;
}

void QTimePlayBackWnd::UnInit()
{
    CloseBackPreview();
    if (m_pPlayback && m_pRender)
        for (int i = 0; i < m_infos.size(); ++i)
            StopSinglePlay(i);
    m_listening.Reset();
    if (m_pRender)
        m_pRender->DelNotifyCallback(&QTimePlayBackWnd::OnRenderMsg, this);
    m_pPlayback = nullptr;
    m_pRender = nullptr;
    m_pOprLog = nullptr;
    m_pDeviceInfo = nullptr;
    m_pTVMatrix = nullptr;
    m_pIvsDraw = nullptr;
}

bool QTimePlayBackWnd::PlayOnPort(const BaseWndInfo& info, int port, int64_t begin, int64_t end, int* id, bool reverse)
{
    const QByteArray channel = info.strChannelId.toUtf8();
    const int source = info.nRecordSource == PLAYBACK_SOURCE_DEVICE ? PLAYBACK_SOURCE_DEVICE : PLAYBACK_SOURCE_CENTRE;
    *id = m_pPlayback->GetStreamByTime(channel.constData(), source, begin, end, 1, m_pRender->GetDataCallback(),
                                       m_pRender->GetDataUser(), StreamListener(), reverse);
    const int session = *id >= 0 ? m_pPlayback->GetSessionId(*id) : -1;
    if (*id >= 0 && session > 0 && m_pRender->BindPortSession(port, session) == 0 && m_pRender->PlayPort(port) == 0)
        return true;
    if (*id >= 0)
        m_pPlayback->CloseStream(*id);
    m_pRender->FreePort(port, nullptr);
    return false;
}

int QTimePlayBackWnd::StartSinglePlay(int window, int64_t begin, int64_t end, int reverse)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!m_pPlayback || !m_pRender || info->strChannelId.isEmpty() || end <= begin)
        return -1;
    m_pSmartWnd->SetWndText(window, tr("requesting video"));
    StopSinglePlay(window);
    m_pSmartWnd->SetWndText(window, tr("requesting video"));
    int port = 0;
    if (m_pRender->CreatePort(IRenderComponent::PORT_PLAYBACK, m_pSmartWnd->GetWndHandle(window), &port, 0) != 0) {
        m_pSmartWnd->SetWndText(window, tr("Playback failed"));
        return -1;
    }
    int id = -1;
    if (!PlayOnPort(*info, port, begin, end, &id, reverse != 0)) {
        m_pSmartWnd->SetWndText(window, tr("Playback failed"));
        QBX_ERROR("videownd", "playback of %s in window %d failed: %d", info->strChannelId.toUtf8().constData(), window,
                  id);
        return -1;
    }
    AttachPortOverlay(*info, window, port);
    info->nSessionId = id;
    info->nPort = port;
    info->nPlayState = PLAY_PLAYING;
    info->nSpeed = kNormalSpeed;
    info->nStreamStart = begin;
    info->nQueryBegin = begin;
    info->nQueryEnd = end;
    info->bReverse = reverse != 0;
    if (info->bPendingSound)
        AudioSwitch(window, true);
    if (info->nPendingVolume >= 0 && m_pRender)
        m_pRender->SetVolume(port, info->nPendingVolume);
    return 0;
}

int QTimePlayBackWnd::StopSinglePlay(int window, bool noRight)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (info->bOnMatrix)
        StopMatrixPlayback(window);
    const int port = info->nPort;
    if (info->nSessionId >= 0 || port > 0) {
        if (info->bSoundOn && m_pRender && port > 0)
            m_pRender->CloseSound(port, false);
        if (m_pPlayback && info->nSessionId >= 0)
            m_pPlayback->CloseStream(info->nSessionId);
        DetachPortOverlay(port);
        if (m_pRender && port > 0) {
            m_pRender->StopPort(port);
            m_pRender->FreePort(port, nullptr);
        }
        emit sgnStopPlayback(port);
    }
    const bool running = info->nPlayState != PLAY_IDLE;
    info->bPendingSound = info->bSoundOn;
    info->nPendingVolume = info->nVolume;
    info->nSessionId = -1;
    info->nPort = 0;
    info->nPlayState = PLAY_IDLE;
    info->nStreamStart = 0;
    info->nLastPlayTime = 0;
    info->bReverse = false;
    info->bSoundOn = false;
    info->bStreamRunning = false;
    if (running || info->bSeriesMark)
        info->nSpeed = kNormalSpeed;
    m_pSmartWnd->SetWndBackground(window, 1);
    m_pSmartWnd->SetWndText(window, noRight ? tr("No right to playback") : QString());
    return 0;
}

int QTimePlayBackWnd::PausePlay(int window)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!m_pPlayback || !m_pRender || info->nPlayState != PLAY_PLAYING)
        return -1;
    m_pPlayback->PauseStream(info->nSessionId);
    m_pRender->PausePort(info->nPort);
    info->nPlayState = PLAY_PAUSED;
    return 0;
}

int QTimePlayBackWnd::ResumePlay(int window)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!m_pPlayback || !m_pRender || (info->nPlayState != PLAY_PAUSED && info->nPlayState != PLAY_STEPPING))
        return -1;
    const float speed = float(info->nSpeed) / kNormalSpeed;
    if (info->nPlayState == PLAY_PAUSED)
        m_pPlayback->ContinueStream(info->nSessionId, speed);
    m_pRender->ResumePlay(info->nPort);
    info->nPlayState = PLAY_PLAYING;
    return 0;
}

int QTimePlayBackWnd::PlayOneFrame(int window)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!m_pRender || info->nPlayState == PLAY_IDLE)
        return -1;
    if (info->nSpeed != kNormalSpeed) {
        m_pRender->SetPlaySpeed(info->nPort, 1.0f);
        m_pPlayback->SetStreamSpeed(info->nSessionId, 1.0f);
        info->nSpeed = kNormalSpeed;
    }
    if (info->nPlayState == PLAY_PLAYING)
        m_pRender->PausePort(info->nPort);
    if (m_pRender->StepPort(info->nPort) != 0)
        return -1;
    info->nPlayState = PLAY_STEPPING;
    return 0;
}

int QTimePlayBackWnd::SetPlaySpeed(int window, int speed)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!m_pPlayback || !m_pRender || info->nPlayState == PLAY_IDLE || speed < 64 || speed > 16384)
        return -1;
    const float f = float(speed) / kNormalSpeed;
    if (m_pPlayback->SetStreamSpeed(info->nSessionId, f) != 0 || m_pRender->SetPlaySpeed(info->nPort, f) != 0)
        return -1;
    info->nSpeed = speed;
    // The decoder plays the forwarded stream at the window's pace.
    if (info->bOnMatrix && m_pTVMatrix) {
        const QByteArray device = info->strMatrixDevice.toUtf8();
        if (m_pTVMatrix->SetPlayPort(device.constData(), info->nMatrixForward, f) != 0)
            QBX_ERROR("videownd", "speed of window %d not told to decoder %s", window, device.constData());
    }
    return 0;
}

int QTimePlayBackWnd::AudioSwitch(int window, bool on)
{
    if (window < 0 || window > kMaxWnds || !m_pRender)
        return -1;
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (info->nPort <= 0)
        return 0;
    if (on) {
        if (m_pRender->OpenSound(info->nPort) != 0)
            return 0;
        info->bSoundOn = true;
        info->nVolume = m_pRender->GetVolume(info->nPort);
        return 1;
    }
    if (m_pRender->CloseSound(info->nPort, false) != 0)
        return 0;
    info->bSoundOn = false;
    return 2;
}

int QTimePlayBackWnd::SetVolume(int window, int level)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!m_pRender || level < 0 || level > 5)
        return -1;
    const int volume = level * 65535 / 5;
    info->nVolume = volume;
    if (info->nPort > 0)
        m_pRender->SetVolume(info->nPort, volume);
    return 0;
}

int QTimePlayBackWnd::SetWndInfo(int window, const BaseWndInfo& src)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    QWidget* cell = info->pCellWnd;
    *info = src;
    info->nWndIndex = window;
    info->pCellWnd = cell;
    return 0;
}

int QTimePlayBackWnd::ResetWndInfo(int window)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    StopSinglePlay(window);
    info->Reset();
    return 0;
}

bool QTimePlayBackWnd::IsAnyWndPlaying() const
{
    for (const BaseWndInfo* info : m_infos)
        if (info->nPlayState != PLAY_IDLE)
            return true;
    return false;
}

int QTimePlayBackWnd::CapturePicture(int window, const QString& folder)
{
    const BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!m_pRender || info->nPort <= 0 || info->nPlayState == PLAY_IDLE || folder.isEmpty())
        return -1;
    QDir().mkpath(folder);
    const QString name = QCommon::CleanFileName(info->strChannelId) + QLatin1Char('_') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz")) +
                         QStringLiteral(".jpg");
    const QString path = QDir(folder).filePath(name);
    if (m_pRender->SnapPicture(info->nPort, QFile::encodeName(path).constData(), RENDER_PIC_JPEG) != 0) {
        QBX_ERROR("videownd", "snapshot of playback window %d failed", window);
        return -1;
    }
    m_strLastSnapshot = path;
    return 0;
}

int QTimePlayBackWnd::PlayBackPreview(int64_t time, int row, QWidget* surface)
{
    const BaseWndInfo* info = Info(row);
    if (!info)
        return COMP_BAD_ARGUMENT;
    CloseBackPreview();
    if (!m_pPlayback || !m_pRender || !surface || info->strChannelId.isEmpty() || time <= 0)
        return -1;
    int port = 0;
    if (m_pRender->CreatePort(IRenderComponent::PORT_PLAYBACK, surface, &port, 0) != 0)
        return -1;
    int id = -1;
    if (!PlayOnPort(*info, port, time, time + kPreviewSeconds, &id)) {
        QBX_ERROR("videownd", "preview of %s at %lld failed: %d", info->strChannelId.toUtf8().constData(),
                  static_cast<long long>(time), id);
        return -1;
    }
    m_nPreviewId = id;
    m_nPreviewPort = port;
    return 0;
}

void QTimePlayBackWnd::CloseBackPreview()
{
    if (m_nPreviewId >= 0 && m_pPlayback)
        m_pPlayback->CloseStream(m_nPreviewId);
    if (m_nPreviewPort > 0 && m_pRender) {
        m_pRender->StopPort(m_nPreviewPort);
        m_pRender->FreePort(m_nPreviewPort, nullptr);
    }
    m_nPreviewId = -1;
    m_nPreviewPort = 0;
}

void QTimePlayBackWnd::OnSelectFirstWnd()
{
    SetFocusWnd(0);
}

void QTimePlayBackWnd::SetTitleBtnsVisible(bool on)
{
    m_bTitleVisible = on;
    for (int i = 0; m_pTitle && i < QPBBtnMgr::BtnCount; ++i)
        m_pTitle->ShowButton(i, on);
}

int QTimePlayBackWnd::SetTitleBtnEnabled(int button, bool on)
{
    if (button < 0 || button >= QPBBtnMgr::BtnCount || !m_pTitle)
        return -1;
    return m_pTitle->SetButtonEnabled(button, on);
}

void QTimePlayBackWnd::OnWndBtnClicked(int button)
{
    const int window = GetMouseInWnd();
    if (!Info(window))
        return;
    SetFocusWnd(window);
    if (!m_pOwner) {
        emit sgnWndClick(window, 0, 0);
        emit sgnWndBtnClicked(window, button);
        return;
    }
    m_pOwner->OnWndClick(window, 0, 0);
    switch (button) {
    case 1: m_pOwner->SnapFocusWnd(); break;
    case 2: m_pOwner->ShowDownloadByDlg(window); break;
    case 3: m_pOwner->OpenTagDlg(window); break;
    case 4: m_pOwner->OpenTagMgrDlg(); break;
    case 5: m_pOwner->OnBackBtnClicked(); break;
    default: m_pOwner->StopWnd(window); break;
    }
}

int QTimePlayBackWnd::WndByPlayback(int playbackId) const
{
    for (int i = 0; i < m_infos.size(); ++i)
        if (m_infos[i]->nSessionId == playbackId)
            return i;
    return -1;
}

int QTimePlayBackWnd::OnStreamRunState(int result, int cmd, uint32_t playbackId, uint32_t session, IPlaybackListener*)
{
    QMetaObject::invokeMethod(
        this, [=] { HandleRunState(result, cmd, int(playbackId), int(session)); }, Qt::QueuedConnection);
    return 0;
}

int QTimePlayBackWnd::OnCenterNextFilePlay(uint32_t playbackId, uint32_t session, uint64_t, IPlaybackListener*)
{
    QMetaObject::invokeMethod(
        this,
        [=] {
            const int w = WndByPlayback(int(playbackId));
            if (w >= 0 && m_pRender)
                m_pRender->RebindPortSession(m_infos[w]->nPort, int(session));
        },
        Qt::QueuedConnection);
    return 0;
}

int QTimePlayBackWnd::OnLastPlaybackOver(uint32_t playbackId, uint32_t, int, IPlaybackListener*)
{
    QMetaObject::invokeMethod(
        this, [=] { HandleOver(int(playbackId)); }, Qt::QueuedConnection);
    return 0;
}

void QTimePlayBackWnd::OnLastPlaybackOver(uint32_t playbackId, uint32_t, int)
{
    HandleOver(int(playbackId));
}

void QTimePlayBackWnd::HandleRunState(int result, int cmd, int playbackId, int)
{
    QBX_TRACE("videownd", "playback %d run state %d result %d", playbackId, cmd, result);
    const int w = WndByPlayback(playbackId);
    if (w < 0)
        return;
    BaseWndInfo* info = m_infos[w];
    if (cmd == Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA) {
        info->bStreamRunning = true;
        m_pSmartWnd->SetWndText(w, QString());
    } else if (result != 0 && (cmd == Pavo::PAVO_CMD_START_PB_BY_TIME_EX || cmd == Pavo::PAVO_CMD_SS_EXPCTION)) {
        StopSinglePlay(w);
        m_pSmartWnd->SetWndText(w, tr("Playback failed"));
    }
}

void QTimePlayBackWnd::HandleOver(int playbackId)
{
    const int w = WndByPlayback(playbackId);
    if (w < 0)
        return;
    StopSinglePlay(w);
    emit sgnPlayFinish(w);
}

} // namespace Wyn
