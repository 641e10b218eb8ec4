#pragma once
// Editor of a fixed-time plan: sections of the day, each running one task,
// shown in a table and on a time bar, plus an optional leave task.
#include <QPoint>
#include <list>

#include "ui/tvwall/QTVPlanEditor.h"

class QCheckBox;
class QRadioButton;

namespace Wyn {

class QAbsoluteTimeCtrl;
class QTimeInputDlg;
class QZVComboBox;
class QZVLineEdit;

class QTVPlanFixedTimeDlg : public QTVPlanEditor {
    Q_OBJECT
public:
    explicit QTVPlanFixedTimeDlg(QWidget* parent = nullptr);

    void ResetPlan();
    void SetAddMode();
    void SetTaskList(const std::list<TVWallTaskRef>& tasks);
    void LoadPlan(const QString& name, const std::list<TVWallPlanItem>& items);

    QZVLineEdit* NameEdit() const { return editPlanName; }
    QTimeInputDlg* SectionTable() const { return m_pTimeInputCtrl; }
    QAbsoluteTimeCtrl* TimeBar() const { return m_pTimeCtrl; }
    QCheckBox* LeaveTaskBox() const { return m_chLeaveTask; }
    QZVComboBox* LeaveTaskCombo() const { return m_cmbTask; }

signals:
    void sgnFixedTimeCancel(int kind);
    void sgnFixedTimeSave(int mode, int kind, QString name);

public slots:
    void OnBtnCancelClick();
    void OnBtnSaveClick();
    void OnChLeaveTaskClick();
    void OnTimeBarHover(int taskId, QPoint pos);
    void OnDataChange();

private:
    std::list<TVWallTaskRef> m_tasks;
    QZVLineEdit* editPlanName = nullptr;
    QRadioButton* radioBtn = nullptr;
    QTimeInputDlg* m_pTimeInputCtrl = nullptr;
    QAbsoluteTimeCtrl* m_pTimeCtrl = nullptr;
    QCheckBox* m_chLeaveTask = nullptr;
    QZVComboBox* m_cmbTask = nullptr;
};

} // namespace Wyn
