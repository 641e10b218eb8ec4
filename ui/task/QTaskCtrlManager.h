#pragma once
// The task and project module: four pages over its whole area (the list,
// the task editor and the two project dialogs), one shown at a time. It
// switches pages on their signals and relays the hub's module events.
#include <QWidget>
#include <vector>

#include "hub/IModuleComponent.h"
#include "ui/task/ITaskCtrlManager.h"

namespace Wyn {

class CTreeMsgTransfer;
class IClientInitComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITaskComponent;
class ITaskListener;
class QProjAbsoluteSetDlg;
class QProjRelativeSetDlg;
class QTaskCtrl;
class QTaskSetDlg;

class QTaskCtrlManager : public QWidget, public IModuleComponent, public ITaskCtrlManager {
    Q_OBJECT
public:
    explicit QTaskCtrlManager(QWidget* parent);
    ~QTaskCtrlManager() override;

    virtual int Init(ITaskComponent* task, IPtzComponent* ptz, IRealStreamComponent* live, IRenderComponent* render,
                     IClientInitComponent* clientInit, IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog,
                     CTreeMsgTransfer* treeWorker, const std::vector<ITaskListener*>& taskWindows);
    int ChangeConfigInfo(bool instantPlayback) override;
    void AddTaskWnd(ITaskListener* grid);

    QTaskCtrl* TaskList() const { return m_pTaskCtrl; }
    QTaskSetDlg* Editor() const { return m_pTaskSetDlg; }
    QProjAbsoluteSetDlg* AbsoluteDlg() const { return m_pAbsolute; }
    QProjRelativeSetDlg* RelativeDlg() const { return m_pRelative; }

    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* devId, int changeType) override;
    int OnDevStatusChange(const char* id, int nodeType, int status) override;
    int OnGroupChange(int type, QString depCode) override;

public slots:
    void ShowTaskCtrlDlg();
    void ShowTaskCtrlSetDlg(int nTaskId);
    void OnShowProjSetDlg(int nConfigMode);
    void OnProjShowTaskCtrl();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTaskCtrl* m_pTaskCtrl = nullptr;
    QTaskSetDlg* m_pTaskSetDlg = nullptr;
    bool m_bOffline = false;
    QProjRelativeSetDlg* m_pRelative = nullptr;
    QProjAbsoluteSetDlg* m_pAbsolute = nullptr;
};

} // namespace Wyn
