#pragma once
// Editor of a relative-time plan: the wall's tasks one after another, each
// with its stay time in minutes, in the order of the strip's thumbnails.
#include <list>

#include "ui/tvwall/QTVPlanEditor.h"

class QLineEdit;
class QPushButton;

namespace Wyn {

class QThumbContainer;
class QZVComboBox;
class QZVLineEdit;

class QTVPlanRelativeTimeDlg : public QTVPlanEditor {
    Q_OBJECT
public:
    explicit QTVPlanRelativeTimeDlg(QWidget* parent = nullptr);

    void ResetPlan();
    void SetAddMode();
    void SetTaskList(const std::list<TVWallTaskRef>& tasks);
    void LoadPlan(const QString& name, const std::list<TVWallPlanItem>& items);

    QZVLineEdit* NameEdit() const { return editTaskName; }
    QZVComboBox* TaskCombo() const { return cmbTaskList; }
    QLineEdit* StayEdit() const { return editStayTimes; }
    QPushButton* AddButton() const { return m_btnAdd; }
    QThumbContainer* Strip() const { return m_pThumbContainer; }

signals:
    void sgnRelativeTimeCancel(int kind);
    void sgnRelativeTimeSave(int mode, int kind, QString name);
    void sgnDrag(QWidget* thumb);

public slots:
    void OnBtnCancelClick();
    void OnBtnSaveClick();
    void OnBtnAddClick();
    void OnThumbnailOperator(int, int, int operation, QWidget* thumb, QString text);
    void OnDrag(QWidget* thumb);

private:
    void AppendThumb(int taskId, const QString& stay, const QString& taskName);

    QZVLineEdit* editTaskName = nullptr;
    QZVComboBox* cmbTaskList = nullptr;
    QLineEdit* editStayTimes = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QThumbContainer* m_pThumbContainer = nullptr;
};

} // namespace Wyn
