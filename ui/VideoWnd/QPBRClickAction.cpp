#include "ui/VideoWnd/QPBRClickAction.h"

#include <QDir>
#include <QMenu>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/ComponentResult.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "model/ChannelInfo.h"

namespace Wyn {

QPBRClickAction::QPBRClickAction(QTimePlayBackWnd* grid, QObject* parent)
    : QGridRClickAction(grid, QStringLiteral("QPBRClickMenu"), QStringLiteral("QPlayBackCtrl"), parent), m_pGrid(grid)
{
}

QPBRClickAction::~QPBRClickAction() = default;

QMenu* QPBRClickAction::BuildMenu(int window)
{
    if (!m_pGrid || !m_pMenu)
        return nullptr;
    m_pMenu->clear();
    BaseWndInfo info;
    const bool known = m_pGrid->GetWndInfo(window, &info) == 0;
    const bool playing = known && info.nPlayState != PLAY_IDLE && info.nPort > 0;
    const QByteArray channel = info.strChannelId.toUtf8();
    Add(m_pMenu, tr("Close Video"), CmdClose, playing);
    Add(m_pMenu, tr("Close All Video"), CmdCloseAll, m_pGrid->IsAnyWndPlaying());
    m_pMenu->addSeparator();
    Add(m_pMenu, tr("Snapshot"), CmdSnapshot, playing);
    Add(m_pMenu, info.bSoundOn ? tr("Close Audio") : tr("Open Audio"), CmdAudio, playing);
    Add(m_pMenu, tr("Download"), CmdDownload,
        known && !info.strChannelId.isEmpty() &&
            (!m_pDeviceInfo || m_pDeviceInfo->IsRight(channel.constData(), Zqo::RIGHT_DOWNLOAD, Zqo::UNIT_ENCODER)));
    if (m_pGrid->CanSendToMatrix())
        Add(m_pMenu, known && info.bOnMatrix ? tr("Stop TV Wall") : tr("Send To TV Wall"), CmdMatrix,
            playing || (known && info.bOnMatrix));
    m_pMenu->addSeparator();
    Add(m_pMenu, m_pGrid->IsFullScreen() ? tr("Exit Full Screen") : tr("Full Screen"), CmdFullScreen, true);
    return m_pMenu;
}

void QPBRClickAction::ExecCommand(QAction* action)
{
    if (!action || !action->isEnabled() || !m_pGrid)
        return;
    int w = -1;
    m_pGrid->GetFocusWnd(&w, nullptr);
    BaseWndInfo info;
    const bool known = w >= 0 && m_pGrid->GetWndInfo(w, &info) == 0;
    switch (action->data().toInt()) {
    case CmdClose:
        if (known)
            m_pGrid->StopSinglePlay(w);
        emit m_pGrid->sgnCloseWnd();
        break;
    case CmdCloseAll:
        for (int i = 0; i < m_pGrid->WndCount(); ++i)
            m_pGrid->StopSinglePlay(i);
        emit m_pGrid->sgnCloseAllWnd();
        break;
    case CmdSnapshot:
        if (known)
            m_pGrid->CapturePicture(w, m_strPicturePath.isEmpty() ? QDir::current().filePath(QStringLiteral("Picture"))
                                                                  : m_strPicturePath);
        break;
    case CmdAudio:
        if (known)
            m_pGrid->AudioSwitch(w, !info.bSoundOn);
        break;
    case CmdDownload:
        if (known)
            emit m_pGrid->sgnDownloadRequest(w);
        break;
    case CmdMatrix:
        if (known)
            m_pGrid->RequestPlaybackMatrix(w);
        break;
    case CmdFullScreen: m_pGrid->SetFullScreen(!m_pGrid->IsFullScreen()); break;
    default: break;
    }
}

int QPBRClickAction::FocusWnd(int window)
{
    if (!m_pGrid)
        return COMP_BAD_ARGUMENT;
    return m_pGrid->SetFocusWnd(window) == 0 ? 0 : -1;
}

} // namespace Wyn
