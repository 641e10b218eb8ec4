#pragma once
// Right-click menu of the live window grid: what it offers depends on the
// clicked window's state, the grid's options and the user's rights.
#include <QPointer>

#include "ui/VideoWnd/QGridRClickAction.h"

namespace Wyn {

class QRealMonitorMenuCmd;
class QRealMonitorWnd;

class QRMRClickAction : public QGridRClickAction {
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
        CmdMultiSnapshot = 10,
        CmdMainStream = 11,
        CmdAssistStream = 12,
        CmdThirdStream = 13,
        CmdIvsRule = 21,
        CmdIvsObject = 22,
        CmdAlarmOut = 23,
    };

    explicit QRMRClickAction(QRealMonitorWnd* grid, QObject* parent = nullptr);
    ~QRMRClickAction() override;

    QRealMonitorMenuCmd* MenuCmd() const { return m_pCmd; }

    QMenu* BuildMenu(int window) override;
    void ExecCommand(QAction* action) override;

protected:
    int FocusWnd(int window) override;

private:
    QPointer<QRealMonitorWnd> m_pGrid;
    QRealMonitorMenuCmd* m_pCmd = nullptr;
};

} // namespace Wyn
