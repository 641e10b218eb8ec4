#include "ui/AlarmLink/QAlarmLinkRMRClickAction.h"

#include <QAction>
#include <QCursor>

#include "hub/ComponentResult.h"
#include "ui/AlarmLink/QAlarmLinkRMMenu.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

void QAlarmLinkRMMenuCmd::OnIvsRule()
{
    if (m_pWnd)
        m_pWnd->SetIvsRule(-1);
}

void QAlarmLinkRMMenuCmd::OnIvsObject()
{
    if (m_pWnd)
        m_pWnd->SetIvsObj(-1);
}

QAlarmLinkRMRClickAction::QAlarmLinkRMRClickAction(QWidget* parent, QAlarmLinkRMMenu* menu)
    : QWndRClickAction(parent), m_pMenu(menu)
{
    if (!menu) {
        m_pCmd = new QAlarmLinkRMMenuCmd(this);
        m_pMenu = new QAlarmLinkRMMenu(parent);
    }
}

int QAlarmLinkRMRClickAction::SetWnd(QRealMonitorWnd* grid)
{
    if (!grid)
        return -1;
    m_pWnd = grid;
    if (m_pCmd)
        m_pCmd->SetWnd(grid);
    return 0;
}

int QAlarmLinkRMRClickAction::DoAction(int nWndIndex, int, int)
{
    if (!m_pMenu)
        return COMP_BAD_ARGUMENT;
    RealWndInfo record;
    bool complete = false, ivs = false, rule = false, object = false;
    if (m_pWnd && m_pWnd->GetWndInfo(nWndIndex, &record) == 0 && record.nWndIndex != -1) {
        complete = record.nVideoState == RealWndInfo::VideoShown;
        ivs = m_pWnd->IsIvsChannel(record.strCameraId);
        rule = record.nRuleShown == 1;
        object = record.nObjShown == 1;
    }
    m_pMenu->BuildMenu(complete, false, ivs, rule, object);
    m_pMenu->ApplyStyle();
    ExecCommand(m_pMenu->exec(QCursor::pos()));
    return 0;
}

void QAlarmLinkRMRClickAction::ExecCommand(QAction* chosen)
{
    if (!chosen || !m_pCmd)
        return;
    const int data = chosen->data().toInt();
    if (data == QAlarmLinkRMMenu::DATA_IVS_RULE)
        m_pCmd->OnIvsRule();
    else if (data == QAlarmLinkRMMenu::DATA_IVS_OBJECT)
        m_pCmd->OnIvsObject();
}

} // namespace Wyn
