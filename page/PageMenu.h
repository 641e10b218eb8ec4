#pragma once
// The page's menu of modules, beside the control: one entry per module, the
// mark on the entry shown, the alarm count on the alarm-centre entry, the
// alarm-sound indicator and Logout.
#include <QString>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QToolButton;

class PageMenu : public QWidget {
    Q_OBJECT
public:
    explicit PageMenu(QWidget* parent = nullptr);

    // Enables the entries whose module the control can show.
    void Refresh(const std::function<bool(int)>& canShow);
    // The button of a module entry, the indicator ("Alarm sound") or
    // "Logout", by its English text; null when none has it.
    QAbstractButton* ButtonOfText(const QString& english) const;
    QAbstractButton* Entry(int callType) const;
    // Marks the entry of callType as the one shown (-1: none).
    void Mark(int callType);
    int Marked() const { return m_marked; }
    void SetAlarmCount(int count);
    int AlarmCount() const { return m_alarmCount; }
    void ShowSound(bool on);
    bool IsSoundShown() const;

signals:
    void entryClicked(int callType);
    void logoutClicked();
    void soundClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QButtonGroup* m_group;
    QToolButton* m_sound;
    QToolButton* m_logout;
    int m_marked = -1;
    int m_alarmCount = 0;
};
