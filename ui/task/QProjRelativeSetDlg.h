#pragma once
// Page of a relative-time project: tasks run one after another, each for
// its minutes, in the order of the step cards (dragged to reorder).
#include <QWidget>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "components/Task/ITaskComponent.h"
#include "ui/task/QProjRelativeSetThumb.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Wyn {

class QThumbContainer;

class QProjRelativeSetDlg : public QWidget {
    Q_OBJECT
public:
    explicit QProjRelativeSetDlg(QWidget* parent);

    int SetTaskComponent(ITaskComponent* task);
    void UnInit();
    int SetOnline(bool on);
    int PrepareAdd();
    int PrepareNewProj() { return PrepareAdd(); }
    int SetProject(const QString& name, const std::list<Proj_ITask_Info>& entries, int mode);
    int LoadProj(const QString& name, const std::list<Proj_ITask_Info>& entries)
    {
        return SetProject(name, entries, 1);
    }
    // Task id and run time in seconds of each step, in card order.
    const std::vector<Proj_ITask_Info>& Entries() const { return m_entries; }
    QThumbContainer* Strip() const { return m_pThumbContainer; }

signals:
    void sgnShowTaskCtrl();

public slots:
    void OnBtnAddClicked();
    void OnBtnSaveClicked();
    void OnBtnCancelClicked();
    void OnComboSelChange(int nSel);
    void OnDragItemFinish(int nSrcIndex, int nDstIndex);
    void OnHandleThumbEvent(QWidget* pSrc, Wyn::RelativeSetThumb_Event event, QString strInfo);

private:
    void ResetForm();
    void ReloadTaskMap();
    int FindTaskId(const QString& name) const;
    bool AddThumb(const QString& name, int seconds, int taskId);
    bool CheckInput();

    QLineEdit* m_lineEditProjName = nullptr;
    QComboBox* m_comboBoxTaskList = nullptr;
    QLineEdit* m_lineEditSpinTime = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QThumbContainer* m_pThumbContainer = nullptr;
    QPushButton* m_btnSave = nullptr;
    QPushButton* m_btnCancel = nullptr;
    ITaskComponent* m_pTask = nullptr;
    std::map<int, std::string> m_tasks;
    std::vector<Proj_ITask_Info> m_entries; // runtime in seconds, whole minutes of the card
    int m_projMode = 0;
    int m_dlgMode = -1;
};

} // namespace Wyn
