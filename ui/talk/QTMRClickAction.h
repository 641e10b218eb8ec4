#pragma once
// Right click in a talk module video window: a menu to close one or all videos.
#include <functional>

#include "ui/common/QWndRClickAction.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace Wyn {

class QRealMonitorMenuCmd;
class QRealMonitorWnd;
class QTalkMonitorMenu;

class QTMRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    // A null menu: the action makes its own command object and menu (on parent).
    QTMRClickAction(QWidget* parent, QMenu* menu);

    void SetWndCtrl(QRealMonitorWnd* wnd);
    QRealMonitorWnd* WndCtrl() const { return m_pWnd; }
    void SetCloseAllOffered(bool on) { m_bCloseAll = on; }
    bool CloseAllOffered() const { return m_bCloseAll; }
    QMenu* Menu() const { return m_pMenu; }
    QRealMonitorMenuCmd* MenuCmd() const { return m_pCmd; }
    // How the menu is run (tests answer it): the chosen entry, null for none.
    void SetMenuRunner(std::function<QAction*(QMenu*)> runner) { m_runner = std::move(runner); }

public slots:
    int DoAction(int window, int, int) override;

private:
    QRealMonitorWnd* m_pWnd = nullptr;
    QRealMonitorMenuCmd* m_pCmd = nullptr;
    QMenu* m_pMenu = nullptr;
    bool m_bCloseAll = true;
    std::function<QAction*(QMenu*)> m_runner;
};

} // namespace Wyn
