#include "ui/talk/QTMRClickAction.h"

#include <QCursor>

#include "hub/ComponentResult.h"
#include "ui/VideoWnd/QRealMonitorMenuCmd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/talk/QTalkMonitorMenu.h"

namespace Wyn {

QTMRClickAction::QTMRClickAction(QWidget* parent, QMenu* menu) : QWndRClickAction(parent), m_pMenu(menu)
{
    if (!m_pMenu) {
        m_pCmd = new QRealMonitorMenuCmd(this);
        m_pMenu = new QTalkMonitorMenu(parent);
    }
}

void QTMRClickAction::SetWndCtrl(QRealMonitorWnd* wnd)
{
    m_pWnd = wnd;
    if (m_pCmd)
        m_pCmd->SetWndCtrl(wnd);
}

int QTMRClickAction::DoAction(int window, int, int)
{
    if (!m_pMenu)
        return COMP_BAD_ARGUMENT;
    bool closeVideo = false, closeAll = false;
    if (m_pWnd) {
        RealWndInfo info;
        m_pWnd->GetWndInfo(window, &info);
        closeVideo = info.nWndIndex != -1 && info.nLiveSession != 0;
        closeAll = m_pWnd->IsAnyWndPlaying();
    }
    if (auto* menu = qobject_cast<QTalkMonitorMenu*>(m_pMenu))
        menu->FillMenu(closeAll, closeVideo, m_bCloseAll);
    QAction* chosen = m_runner ? m_runner(m_pMenu) : m_pMenu->exec(QCursor::pos());
    if (!chosen || !m_pCmd)
        return 0;
    switch (chosen->data().toInt()) {
    case QTalkMonitorMenu::CmdCloseVideo: m_pCmd->CloseSelectedVideo(); break;
    case QTalkMonitorMenu::CmdCloseAll: m_pCmd->CloseAllVideo(); break;
    default: break;
    }
    return 0;
}

} // namespace Wyn
