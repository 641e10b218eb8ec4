#pragma once
// Tile of the plan strip: type 0 is the add tile offering the two plan kinds,
// types 1 (fixed time) and 2 (relative time) show one plan with its run
// switch and the modify and delete buttons.
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace Wyn {

class QTVPlanThumbnail : public QWidget {
    Q_OBJECT
public:
    QTVPlanThumbnail(QWidget* parent, int type);

    int Type() const { return m_nType; }
    void SetPlanName(const QString& name);
    QString GetPlanName() const;
    void SetRunning(bool on);
    bool IsRunning() const;

    QStackedWidget* Pages() const { return m_stacked; }
    QLabel* TitleLabel() const { return labTitle; }
    QLabel* AddLabel() const { return labAdd; }
    QWidget* FixedArea() const { return wgtFixed; }
    QWidget* RelativeArea() const { return wgtRelative; }
    QPushButton* FixedButton() const { return m_btnFixedTime; }
    QPushButton* RelativeButton() const { return m_btnRelativeTime; }
    QPushButton* SwitchButton() const { return m_btnSwitchEx; }
    QPushButton* SetButton() const { return m_btnSet; }
    QPushButton* DelButton() const { return m_btnDel; }

signals:
    void sgnAddTask(int kind);
    void sgnOperator(int operation, int type, QWidget* tile);

public slots:
    void OnBtnFixedTimeClick();
    void OnBtnRelativeTimeClick();
    void OnBtnSetClick();
    void OnBtnDelClick();
    void OnBtnSwitchClick();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ShowChoices(bool on);

    const int m_nType;
    QStackedWidget* m_stacked = nullptr;
    QLabel* labAdd = nullptr;
    QWidget* wgtFixed = nullptr;
    QWidget* wgtRelative = nullptr;
    QPushButton* m_btnFixedTime = nullptr;
    QPushButton* m_btnRelativeTime = nullptr;
    QLabel* labIcon_Fixed = nullptr;
    QLabel* labIcon_Relative = nullptr;
    QLabel* labTitle = nullptr;
    QLabel* labInfo = nullptr;
    QPushButton* m_btnSwitchEx = nullptr;
    QPushButton* m_btnSet = nullptr;
    QPushButton* m_btnDel = nullptr;
};

} // namespace Wyn
