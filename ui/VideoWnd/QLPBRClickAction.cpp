#include "ui/VideoWnd/QLPBRClickAction.h"

#include <QMenu>

#include "hub/ComponentResult.h"
#include "ui/VideoWnd/LocalPlayWndInfo.h"
#include "ui/VideoWnd/QLocalPlayBackWnd.h"

namespace Wyn {

QLPBRClickAction::QLPBRClickAction(QLocalPlayBackWnd* wnd, QObject* parent)
    : QGridRClickAction(wnd, QStringLiteral("QLPBRClickMenu"), QStringLiteral("QPlayBackCtrl"), parent), m_pWnd(wnd)
{
}

QLPBRClickAction::~QLPBRClickAction() = default;

QMenu* QLPBRClickAction::BuildMenu(int window)
{
    if (!m_pWnd || !m_pMenu)
        return nullptr;
    m_pMenu->clear();
    LocalPlayWndInfo info;
    const bool playing = m_pWnd->GetWndInfo(window, &info) == 0 && info.nPlayState != PLAY_IDLE;
    Add(m_pMenu, tr("Close Video"), CmdClose, playing);
    Add(m_pMenu, info.bSoundOn ? tr("Close Audio") : tr("Open Audio"), CmdAudio, playing);
    m_pMenu->addSeparator();
    Add(m_pMenu, m_pWnd->IsFullScreen() ? tr("Exit Full Screen") : tr("Full Screen"), CmdFullScreen, true);
    return m_pMenu;
}

void QLPBRClickAction::ExecCommand(QAction* action)
{
    if (!action || !action->isEnabled() || !m_pWnd)
        return;
    switch (action->data().toInt()) {
    case CmdClose: emit sgnCloseVideo(); break;
    case CmdAudio: emit sgnSoundSwitch(); break;
    case CmdFullScreen: m_pWnd->SetFullScreen(!m_pWnd->IsFullScreen()); break;
    default: break;
    }
}

int QLPBRClickAction::FocusWnd(int window)
{
    if (!m_pWnd)
        return COMP_BAD_ARGUMENT;
    return m_pWnd->SetFocusWnd(window) == 0 ? 0 : -1;
}

} // namespace Wyn
