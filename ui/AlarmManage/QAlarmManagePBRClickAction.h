#pragma once
// The right-click menu of the alarm playback pane: "IVS Cover" with the rule
// and object overlay switches of the focused cell.
#include <QPointer>

#include "ui/AlarmLink/QAlarmLinkRMMenu.h"
#include "ui/common/QWndRClickAction.h"

class QAction;
class QWidget;

namespace Wyn {

class QAlarmManagePlaybackDlg;

class QAlarmManagePBMenuCmd : public QObject {
    Q_OBJECT
public:
    QAlarmManagePBMenuCmd(QAlarmManagePlaybackDlg* pane, QObject* parent);
    void OnIvsRuleCmd();
    void OnIvsObjCmd();

private:
    QAlarmManagePlaybackDlg* m_pPane;
};

class QAlarmManagePBRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    explicit QAlarmManagePBRClickAction(QAlarmManagePlaybackDlg* pane);
    QAlarmLinkRMMenu* Menu() const { return m_pMenu; }
    // Rebuilds the menu for the cell, as DoAction shows it.
    void BuildMenuFor(int nWndIndex);
    // Data 21 rule overlay, 22 object overlay, anything else nothing.
    void ExecCommand(QAction* chosen);

public slots:
    int DoAction(int nWndIndex, int, int) override;

private:
    QAlarmManagePlaybackDlg* m_pPane;
    QAlarmManagePBMenuCmd* m_pCmd;
    QPointer<QAlarmLinkRMMenu> m_pMenu;
};

} // namespace Wyn
