#pragma once
// The alarm centre's button bar: the page tabs, the pause box and the count
// of alarms waiting while paused.
#include <QWidget>

class QCheckBox;
class QLabel;
class QTabBar;

namespace Wyn {

class QAlarmManageBtnControlDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmManageBtnControlDlg(QWidget* parent);
    QString PauseCountText() const;

signals:
    void sgnBtnAlarmListClicked();
    void sgnBtnQueryListClicked();
    void sgnBtnSystemEventListClicked();
    void sgnBtnStateEventListClicked();
    void sgnRefreshChanged(bool bPause);

public slots:
    // "99+" from 100 on.
    void OnUpdatePauseCount(int count);

private:
    void OnTabChanged(int index);

    QTabBar* m_pTabs;
    QCheckBox* m_pPause;
    QLabel* m_pCount;
};

} // namespace Wyn
