#pragma once
// The alarm centre's button bar: the page tabs, the pause box and the count
// of alarms waiting while paused.
#include <QWidget>

class QCheckBox;
class QLabel;
class QTabWidget;

namespace Wyn {

class QAlarmManageBtnControlDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmManageBtnControlDlg(QWidget* parent);
    QString PauseCountText() const;

    QTabWidget* tabWidget = nullptr;
    QWidget* m_btnAlarmList_2 = nullptr;
    QWidget* m_btnQueryList_2 = nullptr;
    QWidget* m_btnSystemEventList = nullptr;
    QWidget* m_btnStateList = nullptr;
    QCheckBox* m_chbPauseRefresh = nullptr;
    QLabel* m_labelPauseNum = nullptr;

signals:
    void sgnBtnAlarmListClicked();
    void sgnBtnQueryListClicked();
    void sgnBtnSystemEventListClicked();
    void sgnBtnStateEventListClicked();
    void sgnRefreshChanged(bool bPause);

public slots:
    void OnTabChanged(int index);
    // The count starts again from "0" when pausing and when resuming.
    void OnChbPauseRefreshClicked(bool checked);
    // "99+" from 100 on.
    void OnUpdatePauseCount(int count);
    void OnBtnAlarmListClicked();
    void OnBtnQueryListClicked();
};

} // namespace Wyn
