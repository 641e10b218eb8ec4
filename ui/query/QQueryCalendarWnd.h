#pragma once
// The query panels' time span: an embedded month calendar (mode 1, the chosen
// day), or two date labels with popup calendars (mode 2), with time edits (mode 3).
#include <QWidget>

class QLabel;
class QPushButton;
class QTimeEdit;

namespace Wyn {

class QCalendarCtrl;

class QQueryCalendarWnd : public QWidget {
    Q_OBJECT
public:
    QQueryCalendarWnd(QWidget* parent, int mode);

    virtual bool IsPopupAbove() { return true; }
    virtual void UpdateDateLabels();

    void GetSelectedDate(int* year, int* month, int* day);
    int MarkRecordDay(int year, int month, int day, bool hasRecord);
    void ClearRecordMarks();
    int DaysInMonth(int year, int month) const;
    int GetQueryTime(qint64* begin, qint64* end);
    int GetLastDate(int* year, int* month, int* day);
    void SetBeginTime(qint64 t) { m_nBeginTime = t; }
    void SetEndTime(qint64 t) { m_nEndTime = t; }
    void SetButtonsEnabled(bool enabled);
    int GetYearMonth(int* year, int* month);

    int Mode() const { return m_nMode; }
    QCalendarCtrl* Calendar() const { return m_calendar; }
    QLabel* StartDateLabel() const { return m_labelStart; }
    QLabel* EndDateLabel() const { return m_labelEnd; }
    QTimeEdit* StartTimeEdit() const { return m_editStart; }
    QTimeEdit* EndTimeEdit() const { return m_editEnd; }
    QPushButton* StartButton() const { return m_btnStart; }
    QPushButton* EndButton() const { return m_btnEnd; }

signals:
    void SgnCelendarYearMonthChange(int nYear, int nMonth);

public slots:
    void OnBnClickedStartTime();
    void OnBnClickedEndTime();
    void OnCalendarChanged();
    void OnCelendarMonthChanged(int nYear, int nMonth);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void LoadSkin();
    void OpenPopup(QPushButton* button, qint64 time, int editing);

    QCalendarCtrl* m_calendar = nullptr;
    QLabel* m_captionStart = nullptr;
    QLabel* m_captionEnd = nullptr;
    QLabel* m_labelStart = nullptr;
    QLabel* m_labelEnd = nullptr;
    QTimeEdit* m_editStart = nullptr;
    QTimeEdit* m_editEnd = nullptr;
    QPushButton* m_btnStart = nullptr;
    QPushButton* m_btnEnd = nullptr;
    int m_nMode = 1;
    qint64 m_nBeginTime = 0;
    qint64 m_nEndTime = 0;
    int m_nLastYear = 0;
    int m_nLastMonth = 0;
    int m_nLastDay = 0;
    int m_nEditing = 0;
};

// Popup mode: two dates.
class QQueryCalendarWndHide : public QQueryCalendarWnd {
    Q_OBJECT
public:
    explicit QQueryCalendarWndHide(QWidget* parent = nullptr);
};

// Popup mode with a time edit under each date.
class QQueryCalendarWndHideWithTimeEdit : public QQueryCalendarWnd {
    Q_OBJECT
public:
    explicit QQueryCalendarWndHideWithTimeEdit(QWidget* parent = nullptr);
};

} // namespace Wyn
