#pragma once
// Right-click menu of the live window grid: what it offers depends on the
// clicked window's state, the grid's options and the user's rights.
#include <QMenu>
#include <QPointer>

#include "ui/common/QWndRClickAction.h"

class QAction;

namespace Wyn {

class QRealMonitorMenuCmd;
class QRealMonitorWnd;

class QRealMonitorRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    enum Command {
        CmdClose = 1,
        CmdCloseAll = 2,
        CmdSnapshot = 3,
        CmdRecord = 4,
        CmdAudio = 5,
        CmdTalk = 6,
        CmdInstantPlayback = 7,
        CmdFisheye = 8,
        CmdFullScreen = 9,
        CmdMainStream = 11,
        CmdAssistStream = 12,
        CmdThirdStream = 13,
    };

    explicit QRealMonitorRClickAction(QRealMonitorWnd* grid, QObject* parent = nullptr);
    ~QRealMonitorRClickAction() override;

    void SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo) override { m_pDeviceInfo = deviceInfo; }
    QRealMonitorMenuCmd* MenuCmd() const { return m_pCmd; }
    QMenu* Menu() const { return m_pMenu; }

    // Fills the menu for the window; the menu, or null without grid.
    QMenu* BuildMenu(int window);
    // Carries out a chosen entry of the menu (null: nothing).
    void ExecCommand(QAction* action);

public slots:
    // Focuses the window, shows its menu at the cursor and carries out the choice; -7001 without grid.
    int DoAction(int window, int, int) override;

private:
    QAction* Add(QMenu* menu, const QString& text, int command, bool enabled);

    QPointer<QRealMonitorWnd> m_pGrid;
    QRealMonitorMenuCmd* m_pCmd = nullptr;
    QPointer<QMenu> m_pMenu;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

} // namespace Wyn
