#pragma once
// The first page of the task module: tabs "Task" and "Proj", each a strip
// of cards behind its add card, with import and export. The page keeps the
// cards in step with the task component's notifications and starts, stops,
// renames and deletes from them.
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "components/Common/Subscription.h"
#include "components/Task/ITaskComponent.h"
#include "ui/task/QThumbCtrl.h"
#include "ui/task/QThumbProjCtrl.h"

class QPushButton;
class QTabWidget;

namespace Wyn {

class IClientInitComponent;
class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class QNotifyDlg;
class QProjAbsoluteSetDlg;
class QProjRelativeSetDlg;
class QThumbContainer;

class QTaskCtrl : public QWidget, public ITaskListener {
    Q_OBJECT
public:
    explicit QTaskCtrl(QWidget* parent);
    ~QTaskCtrl() override;

    // The live-stream, render and login components are not used by the page.
    int Init(ITaskComponent* task, IPtzComponent* ptz, IRealStreamComponent* live, IRenderComponent* render,
             IClientInitComponent* clientInit, IDeviceInfoComponent* deviceInfo,
             const std::vector<ITaskListener*>& playWindows);
    void UnInit();
    void EnableCtrl(bool on);
    void SetProjRelativeSetDlg(QProjRelativeSetDlg* dlg);
    void SetProjAbsoluteSetDlg(QProjAbsoluteSetDlg* dlg);
    void AddTaskWnd(ITaskListener* grid);

    QThumbContainer* TaskStrip() const { return m_pThumbContainer; }
    QThumbContainer* ProjStrip() const { return m_pThumbProjContainer; }
    QThumbCtrl* TaskCard(int taskId) const;
    QThumbProjCtrl* ProjCard(const std::string& name) const;

    // ITaskListener: copy and post.
    int OnTaskNotify(int taskId, int type, void* userData, const char* projName) override;
    int OnProjNotify(const char* projName, int type, void* userData) override;

    // Card actions (also reached through the cards' events).
    void StartStopTask(int index, bool start);
    void StartStopProj(int index, bool start);
    void RenameTask(int index, const QString& name);
    void DeleteTaskThumb(int index);
    void DeleteProjThumb(int index);
    void EditTask(int index);
    void EditProj(int index);
    void ImportFile(const QString& path, bool projTab);
    void ExportFile(const QString& path);

signals:
    void ChangeShowWnd(int nTaskId);
    void sgnChangeProjWnd(int nConfigMode);
    void sgnTaskNotify(int taskId, int type, QString projName);
    void sgnProjNotify(QString projName, int type);

private slots:
    void OnTaskNotifyMessage(int taskId, int type, QString projName);
    void OnProjNotifyMessage(QString projName, int type);
    void OnHandleTaskThumbEvent(QWidget* thumb, Wyn::Thumb_Event event, QString text);
    void OnHandleProjThumbEvent(QWidget* thumb, Wyn::ThumbProj_Event event, QString text);
    void OnBtnClicked();
    void OnTabChanged(int index);

private:
    void BuildLists();
    void ReloadLists();
    void OnAddTaskThumb(QWidget* thumb);
    bool LoadTaskRecord(int taskId, Task_Info& info);
    QThumbCtrl* AddTaskCard(int taskId);
    QThumbProjCtrl* AddProjCard(const std::string& name, int mode);
    ITaskListener* FreePlayWindow() const;
    void SetRunningProjTask(const std::string& projName, const std::string& taskName);
    bool CheckTaskRunning(int taskId, int mode);
    bool CheckTaskInProj(int taskId);
    void SaveTaskFile();
    void ReloadTaskFile();
    void ShowNotice(const QString& text, bool success = false);
    void NewProj(int kind);
    QString ProjectsUsing(int taskId, const std::list<std::string>& names);

    QTabWidget* m_tabTaskAndProj = nullptr;
    QPushButton* m_btnImport = nullptr;
    QPushButton* m_btnExport = nullptr;
    QPushButton* m_btnImportProj = nullptr;
    QPushButton* m_btnExportProj = nullptr;
    QThumbContainer* m_pThumbContainer = nullptr;
    QThumbContainer* m_pThumbProjContainer = nullptr;
    QThumbCtrl* m_pAddTask = nullptr;
    QThumbProjCtrl* m_pAddProj = nullptr;
    ITaskComponent* m_pTask = nullptr;
    Subscription m_listening; // this page's, with m_pTask
    IPtzComponent* m_pPtz = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    std::vector<ITaskListener*> m_listeners;
    std::map<int, std::string> m_taskIds;
    std::vector<std::string> m_projNames;
    bool m_taskTab = true;
    std::map<QThumbCtrl*, Task_Info*> m_records;
    QProjRelativeSetDlg* m_pRelative = nullptr;
    QProjAbsoluteSetDlg* m_pAbsolute = nullptr;
    QNotifyDlg* m_pNotify = nullptr;
};

} // namespace Wyn
