#pragma once
// The hub's device tree module: the organisation tree window with department
// counts (and below it the second organisation tree while there is one), and
// the favourites and history tree windows beside it, all fed by the hub's tree
// message worker.
#include <QWidget>

#include "hub/IModuleComponent.h"
#include "ui/DeviceTree/IDeviceTree.h"

class QPushButton;
class QSplitter;

namespace Wyn {

class CTreeMsgTransfer;
class IClientInfoSource;
class QDevTreeRClickAction;

class QDeviceTreeModule : public QWidget, public IModuleComponent, public IDeviceTree {
    Q_OBJECT
public:
    // worker: the hub's tree message worker (null: the windows stay empty);
    // client: the logged-in client, whose name the history file carries.
    QDeviceTreeModule(QWidget* parent, CTreeMsgTransfer* worker, IClientInfoSource* client = nullptr);

    QDeviceTreeWnd* OrgTreeWindow() override { return m_pOrg; }
    QDeviceTreeWnd* SecondOrgTreeWindow() override { return m_pOrg2; }
    QDeviceTreeWnd* FavTreeWindow() override { return m_pFav; }
    QDeviceTreeWnd* HistoryTreeWindow() override { return m_pHistory; }
    int LoadTree() override;
    // The right-click menus of the three windows.
    QDevTreeRClickAction* RClickAction() const { return m_pAction; }
    void SetShowEmptyDepartments(bool on) override;

    int UnInitModule() override;
    int OnCmsDisconnected() override { return 0; }
    int OnLoginComplete() override { return LoadTree(); }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnDevStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, QString) override { return 0; }

private:
    CTreeMsgTransfer* m_pWorker;
    IClientInfoSource* m_pClient;
    QSplitter* m_pSplitter;
    QDeviceTreeWnd* m_pOrg;
    QDeviceTreeWnd* m_pOrg2;
    QDeviceTreeWnd* m_pFav;
    QDeviceTreeWnd* m_pHistory;
    QDevTreeRClickAction* m_pAction;
    QPushButton* m_pImport = nullptr;
    QPushButton* m_pExport = nullptr;
};

} // namespace Wyn
