#pragma once
// The right-click menu of a bay cell and the commands its entries run on the
// bay grid and the module.
#include <QMenu>
#include <QObject>

class QAction;

namespace Wyn {

class QANPRMonitorCtrl;
class QPicPlayWnd;

class QANPRPicPlayMenuCmd : public QObject {
    Q_OBJECT
public:
    explicit QANPRPicPlayMenuCmd(QObject* parent = nullptr) : QObject(parent) {}
    // 0, or -1 when either is null.
    int Init(QPicPlayWnd* grid, QANPRMonitorCtrl* module);
    void Run(int command);

private:
    QPicPlayWnd* m_grid = nullptr;
    QANPRMonitorCtrl* m_module = nullptr;
};

class QANPRPicPlayMenu : public QMenu {
    Q_OBJECT
public:
    QANPRPicPlayMenu(QWidget* parent, QANPRPicPlayMenuCmd* command, bool closeAll, bool shareSubmenu);
    void BuildMenu(bool cellHasBay, bool anyBay, bool fullScreen);
    void OnMenuAction(QAction* action);

private:
    QAction* Add(QMenu* to, const char* text, int data, const char* name);

    QANPRPicPlayMenuCmd* m_command = nullptr;
    bool m_closeAll = true;
    bool m_shareSubmenu = true;
};

} // namespace Wyn
