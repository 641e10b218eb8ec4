#include "ui/AlarmManage/QAlarmManagePBRClickAction.h"

#include <QAction>
#include <QCursor>

#include "hub/ComponentResult.h"
#include "ui/AlarmLink/QAlarmLinkRMMenu.h"
#include "ui/AlarmManage/QAlarmManagePlaybackDlg.h"

namespace Wyn {

QAlarmManagePBMenuCmd::QAlarmManagePBMenuCmd(QAlarmManagePlaybackDlg* pane, QObject* parent)
    : QObject(parent), m_pPane(pane)
{
}

void QAlarmManagePBMenuCmd::OnIvsRuleCmd()
{
    m_pPane->SetIvsRule(unsigned(-1));
}

void QAlarmManagePBMenuCmd::OnIvsObjCmd()
{
    m_pPane->SetIvsObj(unsigned(-1));
}

QAlarmManagePBRClickAction::QAlarmManagePBRClickAction(QAlarmManagePlaybackDlg* pane)
    : QWndRClickAction(pane), m_pPane(pane), m_pCmd(new QAlarmManagePBMenuCmd(pane, this)),
      m_pMenu(new QAlarmLinkRMMenu(pane))
{
}

void QAlarmManagePBRClickAction::BuildMenuFor(int nWndIndex)
{
    AlarmCtrlPlaybackWndInfo record;
    if (nWndIndex >= 0)
        m_pPane->GetWndInfo(unsigned(nWndIndex), &record);
    const bool inUse = record.nWndIndex != -1;
    m_pMenu->BuildMenu(inUse && record.nPlayStatus != ALARM_PLAY_IDLE, false, inUse, record.nRuleShow == 1,
                       record.nObjShow == 1);
}

int QAlarmManagePBRClickAction::DoAction(int nWndIndex, int, int)
{
    if (!m_pMenu)
        return COMP_BAD_ARGUMENT;
    BuildMenuFor(nWndIndex);
    m_pMenu->ApplyStyle();
    ExecCommand(m_pMenu->exec(QCursor::pos()));
    return 0;
}

void QAlarmManagePBRClickAction::ExecCommand(QAction* chosen)
{
    if (!chosen)
        return;
    const int data = chosen->data().toInt();
    if (data == QAlarmLinkRMMenu::DATA_IVS_RULE)
        m_pCmd->OnIvsRuleCmd();
    else if (data == QAlarmLinkRMMenu::DATA_IVS_OBJECT)
        m_pCmd->OnIvsObjCmd();
}

} // namespace Wyn
