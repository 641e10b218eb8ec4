#include "ui/VideoWnd/QLocalPlayBackWnd.h"

#include <QFile>

#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/Render/IRenderComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/LocalPlayWndInfo.h"
#include "ui/VideoWnd/QSmartWnd.h"

namespace Wyn {

namespace {
const int kNormalSpeed = 1024;
} // namespace

QLocalPlayBackWnd::QLocalPlayBackWnd(QWidget* parent) : QBasePlayWnd(parent)
{
    CreateWnds(1);
    ResetWnd(0, true);
    if (LocalPlayWndInfo* info = Cell()) {
        info->nKind = LocalPlayWndInfo::KindLocal;
        info->pCellWnd = m_pSmartWnd->GetWndHandle(0);
    }
    connect(this, &QLocalPlayBackWnd::sgnRenderNotify, this, &QLocalPlayBackWnd::OnRenderNotify, Qt::QueuedConnection);
}

QLocalPlayBackWnd::~QLocalPlayBackWnd()
{
    if (m_pRender) {
        StopPlay();
        UnsetRender();
    }
}

BaseWndInfo* QLocalPlayBackWnd::NewWndInfo()
{
    return new LocalPlayWndInfo;
}

int QLocalPlayBackWnd::CopyWndInfo(BaseWndInfo* dst, const BaseWndInfo* src) const
{
    auto* d = dynamic_cast<LocalPlayWndInfo*>(dst);
    auto* s = dynamic_cast<const LocalPlayWndInfo*>(src);
    if (!d || !s)
        return -1;
    if (d->nPort == 0 && !d->pCellWnd) {
        *d = *s;
        return 0;
    }
    const int index = d->nWndIndex, kind = d->nKind, port = d->nPort;
    QWidget* cell = d->pCellWnd;
    *d = *s;
    d->nWndIndex = index;
    d->nKind = kind;
    d->nPort = port;
    d->pCellWnd = cell;
    return 0;
}

LocalPlayWndInfo* QLocalPlayBackWnd::Cell() const
{
    return static_cast<LocalPlayWndInfo*>(Info(0));
}

int QLocalPlayBackWnd::SetRender(IRenderComponent* render)
{
    if (!render)
        return -1;
    if (m_pRender)
        m_pRender->DelNotifyCallback(&QLocalPlayBackWnd::OnRenderMsg, this);
    m_pRender = render;
    m_pRender->AddNotifyCallback(&QLocalPlayBackWnd::OnRenderMsg, this);
    return 0;
}

int QLocalPlayBackWnd::UnsetRender()
{
    if (!m_pRender)
        return -1;
    m_pRender->DelNotifyCallback(&QLocalPlayBackWnd::OnRenderMsg, this);
    m_pRender = nullptr;
    return 0;
}

int QLocalPlayBackWnd::SetIvsDraw(IIvsDrawComponent* ivsDraw)
{
    if (!ivsDraw)
        return -1;
    m_pIvsDraw = ivsDraw;
    return 0;
}

int QLocalPlayBackWnd::SetWndInfo(int index, const LocalPlayWndInfo* info)
{
    if (!info || m_infos.isEmpty() || index > 64)
        return -1;
    return CopyWndInfo(Cell(), info);
}

int QLocalPlayBackWnd::OpenPlay(const QString& path, int provider)
{
    LocalPlayWndInfo* info = Cell();
    if (path.isNull() || !m_pRender || !info || info->nPlayState == PLAY_PLAYING)
        return -1;
    if (info->nPlayState == PLAY_PAUSED || info->nPlayState == PLAY_STEPPING)
        return 0;
    QWidget* surface = m_pSmartWnd->GetWndHandle(0);
    int port = 0;
    if (m_pRender->CreatePort(IRenderComponent::PORT_FILE, surface, &port, 0) != 0)
        return -1;
    if (m_pIvsDraw)
        m_pIvsDraw->AddPort(port, surface, m_pRender->GetPortPlayer(port), 0);
    if (m_pRender->OpenPortFile(port, QFile::encodeName(path).constData()) != 0 || m_pRender->PlayPort(port) != 0) {
        QBX_ERROR("videownd", "local file %s cannot be played", qPrintable(path));
        if (m_pIvsDraw)
            m_pIvsDraw->RemovePort(port);
        m_pRender->FreePort(port, nullptr);
        return -1;
    }
    info->strFilePath = path;
    info->nPort = port;
    info->nPlayState = PLAY_PLAYING;
    info->nSpeed = kNormalSpeed;
    info->nProvider = provider;
    // The player seeks in a file without an index of its own: ready at once.
    QMetaObject::invokeMethod(this, &QLocalPlayBackWnd::sgnRefFinishNotify, Qt::QueuedConnection);
    return 0;
}

int QLocalPlayBackWnd::StopPlay()
{
    LocalPlayWndInfo* info = Cell();
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (info->nPlayState == PLAY_IDLE)
        return -1;
    if (m_pRender && info->nPort > 0) {
        m_pRender->StopPort(info->nPort);
        m_pRender->FreePort(info->nPort, nullptr);
    }
    if (m_pIvsDraw && info->nPort > 0)
        m_pIvsDraw->RemovePort(info->nPort);
    info->bSoundOn = false;
    info->nVolume = 0;
    info->nPlayState = PLAY_IDLE;
    info->nSpeed = kNormalSpeed;
    info->bReverse = false;
    info->nRuleShown = info->nObjShown = 1;
    ResetWnd(0, true);
    return 0;
}

int QLocalPlayBackWnd::Pause()
{
    LocalPlayWndInfo* info = Cell();
    if (!m_pRender || !info || info->nPlayState != PLAY_PLAYING)
        return -1;
    m_pRender->PausePort(info->nPort);
    info->nPlayState = PLAY_PAUSED;
    return 0;
}

int QLocalPlayBackWnd::Resume()
{
    LocalPlayWndInfo* info = Cell();
    if (!m_pRender || !info)
        return -1;
    if (info->nPlayState == PLAY_PAUSED)
        m_pRender->ResumePlay(info->nPort);
    else if (info->nPlayState == PLAY_STEPPING)
        m_pRender->PlayNormal(info->nPort);
    else
        return -1;
    info->nPlayState = PLAY_PLAYING;
    return 0;
}

void QLocalPlayBackWnd::BackToNormalPace(LocalPlayWndInfo* info)
{
    if (info->nSpeed != kNormalSpeed || info->nPlayState == PLAY_STEPPING) {
        m_pRender->PlayNormal(info->nPort);
        info->nSpeed = kNormalSpeed;
        if (info->nPlayState == PLAY_STEPPING)
            info->nPlayState = PLAY_PLAYING;
    }
}

int QLocalPlayBackWnd::StepForward()
{
    LocalPlayWndInfo* info = Cell();
    if (!m_pRender || !info || info->nPlayState == PLAY_IDLE)
        return -1;
    if (info->nSpeed != kNormalSpeed) {
        m_pRender->PlayNormal(info->nPort);
        info->nSpeed = kNormalSpeed;
    }
    if (m_pRender->StepPort(info->nPort) == 0)
        info->nPlayState = PLAY_STEPPING;
    info->bReverse = false;
    return 0;
}

int QLocalPlayBackWnd::StepBackward()
{
    LocalPlayWndInfo* info = Cell();
    if (!m_pRender || !info || info->nPlayState == PLAY_IDLE)
        return -1;
    // The renderer steps forward only: nothing changes.
    QBX_ERROR("videownd", "stepping back is not offered by the renderer");
    return -1;
}

int QLocalPlayBackWnd::SetSpeed(int speed)
{
    LocalPlayWndInfo* info = Cell();
    if (!m_pRender || !info || speed < 64 || speed > 16384 || (speed & (speed - 1)) != 0)
        return -1;
    if (info->nPlayState == PLAY_IDLE) {
        info->nSpeed = kNormalSpeed;
        return -1;
    }
    BackToNormalPace(info);
    if (speed != kNormalSpeed && m_pRender->SetPlaySpeed(info->nPort, speed / float(kNormalSpeed)) != 0)
        return -1;
    info->nSpeed = speed;
    return 0;
}

int QLocalPlayBackWnd::SetVolume(int index, int level)
{
    if (index > 64 || !m_pRender)
        return -1;
    LocalPlayWndInfo* info = Cell();
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (info->nPlayState == PLAY_IDLE)
        return -1;
    const int volume = qBound(0, level, 5) * 65535 / 5;
    m_pRender->SetVolume(info->nPort, volume);
    info->nVolume = volume;
    return 0;
}

int QLocalPlayBackWnd::ToggleSound()
{
    LocalPlayWndInfo* info = Cell();
    if (!m_pRender || !info)
        return -1;
    if (info->bSoundOn) {
        m_pRender->CloseSound(info->nPort, false);
        info->bSoundOn = false;
        return 0;
    }
    if (info->nPlayState == PLAY_IDLE || m_pRender->OpenSound(info->nPort) != 0)
        return -1;
    if (info->nProvider == 2)
        m_pRender->SetVolume(info->nPort, 65535);
    info->nVolume = m_pRender->GetVolume(info->nPort);
    info->bSoundOn = true;
    return 0;
}

void QLocalPlayBackWnd::ToggleReverse()
{
    LocalPlayWndInfo* info = Cell();
    if (!m_pRender || !info)
        return;
    info->bReverse = !info->bReverse;
}

int QLocalPlayBackWnd::OnRenderMsg(int, RenderMsg* msg, void* user)
{
    auto* self = static_cast<QLocalPlayBackWnd*>(user);
    if (self && msg && msg->nKind == RENDER_MSG_DATA_NOTIFY) {
        const auto* note = static_cast<DataNotifyMsg*>(msg);
        emit self->sgnRenderNotify(note->nPort, note->nDataType);
    }
    return 0;
}

void QLocalPlayBackWnd::OnRenderNotify(int port, int dataType)
{
    LocalPlayWndInfo* info = Cell();
    if (!info || dataType != 1 || port != info->nPort || info->nPlayState == PLAY_IDLE)
        return;
    StopPlay();
    emit sgnPlayFinish();
}

} // namespace Wyn
