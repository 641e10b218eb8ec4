#pragma once
// Card of one monitor task on the list page (or, in mode 0, the add card):
// the name (renamed in place), the layout picture, a run switch, edit and
// delete buttons. Every action becomes one sgnThumbEvent.
#include <QWidget>

#include "components/Task/TaskRecords.h"

class QCheckBox;
class QPushButton;
class QStackedWidget;

namespace Wyn {

class QTaskLayouttDrawerCtrl;
class QZVLineEdit;

enum Thumb_Event {
    THUMB_ADD = 1,
    THUMB_RENAME = 2,
    THUMB_OPEN = 3,
    THUMB_CLOSE = 4,
    THUMB_EDIT = 5,
    THUMB_DELETE = 6,
};

class QThumbCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QThumbCtrl(QWidget* parent);

    void SetMode(int mode);
    int Mode() const { return m_mode; }
    // The record stays the caller's; null is ignored.
    void SetTaskInfo(Task_Info* task);
    void RefreshTask();
    void SetTaskState(bool running);
    void SetTaskName(const QString& name);
    int GetTaskId() const { return m_task ? m_task->taskId : -1; }
    std::string GetTaskName() const { return m_task ? m_task->name : std::string(); }
    std::string GetTaskDescription() const { return m_task ? m_task->desp : std::string(); }
    int GetWndCount() const;
    SmartWnd_SplitInfo_t GetSplitInfo() const;
    std::list<Task_Wnd_Info> GetWndList() const;
    bool IsSwitchOn() const;

signals:
    void sgnThumbEvent(QWidget* thumb, Wyn::Thumb_Event event, QString text = QString());
    void sgnThumbDragEvent(QWidget* thumb);

private slots:
    void onBtnAdd();
    void onBtnSwitch();
    void onBtnSetting();
    void onBtnDelete();
    void onEditFinish();
    void onDrag(QMouseEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void StopEditing();

    QStackedWidget* m_stackedWidget = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QZVLineEdit* m_lineEditName = nullptr;
    QTaskLayouttDrawerCtrl* m_pSplitPic = nullptr;
    QCheckBox* m_checkBoxSwitch = nullptr;
    QPushButton* m_btnSetting = nullptr;
    QPushButton* m_btnDelete = nullptr;
    int m_mode = 0;
    bool m_editing = false;
    Task_Info* m_task = nullptr;
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::Thumb_Event)
