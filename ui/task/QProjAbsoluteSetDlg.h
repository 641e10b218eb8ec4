#pragma once
// Page of an absolute-time project: time ranges of the day, each running a
// task, and an optional leave task for the time outside them.
#include <QPoint>
#include <QWidget>
#include <list>
#include <map>
#include <string>

#include "components/Task/ITaskComponent.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace Wyn {

class QAbsoluteTimeCtrl;
class QTimeInputDlg;

class QProjAbsoluteSetDlg : public QWidget {
    Q_OBJECT
public:
    explicit QProjAbsoluteSetDlg(QWidget* parent);

    void SetTaskComponent(ITaskComponent* task);
    void UnInit();
    int SetOnline(bool on);
    void Reset();
    void SetTaskMap(const std::map<int, std::string>& tasks);
    int PrepareAdd();
    // Same as PrepareAdd (the list page's name).
    int PrepareNewProj() { return PrepareAdd(); }
    void SetProject(const QString& name, const std::list<Proj_ITask_Info>& entries);
    void LoadProj(const QString& name, const std::list<Proj_ITask_Info>& entries) { SetProject(name, entries); }
    int Mode() const { return m_mode; }
    QTimeInputDlg* TimeTable() const { return m_pTimeInputCtrl; }
    QAbsoluteTimeCtrl* TimeBar() const { return m_pAbsoluteTimeCtrl; }

signals:
    void sgnShowTaskCtrl();

public slots:
    void OnBtnSaveClicked();
    void OnBtnCancelClicked();
    void OnDataChange();
    void OnChLeaveTaskClick();
    // Preview of the task under the mouse in the time bar; -1 hides it.
    void OnTimeBarHover(int taskId, QPoint pos);

private:
    void ReloadTaskMap();

    QLineEdit* m_editPrjName = nullptr;
    QTimeInputDlg* m_pTimeInputCtrl = nullptr;
    QAbsoluteTimeCtrl* m_pAbsoluteTimeCtrl = nullptr;
    QCheckBox* m_chLeaveTask = nullptr;
    QComboBox* m_cmbTask = nullptr;
    QPushButton* m_btnSave = nullptr;
    QPushButton* m_btnCancel = nullptr;
    ITaskComponent* m_pTask = nullptr;
    std::map<int, std::string> m_tasks;
    int m_mode = -1;
};

} // namespace Wyn
