#pragma once
// The right-click menu of the plate monitor's device tree and the commands
// its entries run on the bay grid and the module.
#include <string>

#include <QMenu>
#include <QWidget>

class QAction;

namespace Wyn {

class QANPRMonitorCtrl;
class QPicPlayWnd;
class TreeItem;

struct DevTreeMenuParam {
    bool closeBayEnabled = false;
    int entries = 0;
    bool groupEnabled = false;
};

class QANPRDevTreeMenuCmd : public QWidget {
    Q_OBJECT
public:
    QANPRDevTreeMenuCmd(QWidget* parent, QPicPlayWnd* grid, QANPRMonitorCtrl* module);
    void SetCameraId(const std::string& id) { m_cameraId = id; }
    void SetTreeItem(QWidget* treeWnd, TreeItem* item)
    {
        m_treeWnd = treeWnd;
        m_item = item;
    }
    void Run(int command);

private:
    QPicPlayWnd* m_grid = nullptr;
    QANPRMonitorCtrl* m_module = nullptr;
    std::string m_cameraId;
    QWidget* m_treeWnd = nullptr;
    TreeItem* m_item = nullptr;
};

class QANPRDevTreeMenu : public QMenu {
    Q_OBJECT
public:
    QANPRDevTreeMenu(QWidget* parent, QANPRDevTreeMenuCmd* command);
    void BuildMenu(const DevTreeMenuParam& param);
    int OnMenuAction(QAction* action);

private:
    QANPRDevTreeMenuCmd* m_command = nullptr;
};

} // namespace Wyn
