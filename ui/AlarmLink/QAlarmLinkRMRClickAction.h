#pragma once
// The right-click action of a link video window: the "IVS Cover" menu of the
// clicked window, whose entries switch the focus window's overlays.
#include <QObject>
#include <QPointer>

#include "ui/AlarmLink/QAlarmLinkRMMenu.h"
#include "ui/common/QWndRClickAction.h"

class QAction;
class QWidget;

namespace Wyn {

class QRealMonitorWnd;

// Carries out the menu's entries on the grid's focus window.
class QAlarmLinkRMMenuCmd : public QObject {
    Q_OBJECT
public:
    explicit QAlarmLinkRMMenuCmd(QObject* parent = nullptr) : QObject(parent) {}
    void SetWnd(QRealMonitorWnd* grid) { m_pWnd = grid; }
    virtual void OnIvsRule();
    virtual void OnIvsObject();

private:
    QPointer<QRealMonitorWnd> m_pWnd;
};

class QAlarmLinkRMRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    // Without menu given, makes its command object and its menu (child of parent).
    QAlarmLinkRMRClickAction(QWidget* parent, QAlarmLinkRMMenu* menu);
    // -1 for none, else 0.
    int SetWnd(QRealMonitorWnd* grid);
    QAlarmLinkRMMenu* Menu() const { return m_pMenu; }
    // Data 21 switches the rule overlay, 22 the object overlay; others and none nothing.
    void ExecCommand(QAction* chosen);

public slots:
    // Shows the menu of the window at the cursor and carries out the choice; -7001 without menu.
    int DoAction(int nWndIndex, int, int) override;

private:
    QPointer<QRealMonitorWnd> m_pWnd;
    QAlarmLinkRMMenuCmd* m_pCmd = nullptr;
    QPointer<QAlarmLinkRMMenu> m_pMenu;
};

} // namespace Wyn
