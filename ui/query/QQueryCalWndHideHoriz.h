#pragma once
// The popup-date calendar laid out in one row, each date with a time edit:
// start date, start time, "---", end date, end time.
#include <QDateTime>

#include "ui/query/QQueryCalendarWnd.h"

namespace Wyn {

class QQueryCalWndHideHoriz : public QQueryCalendarWnd {
    Q_OBJECT
public:
    explicit QQueryCalWndHideHoriz(QWidget* parent = nullptr);

    bool IsPopupAbove() override { return false; }
    // -1 when any output is null; else the date of the begin (end) time with
    // the time of its edit, 0.
    int GetStartDateTime(int* year, int* month, int* day, int* hour, int* minute, int* second);
    int GetEndDateTime(int* year, int* month, int* day, int* hour, int* minute, int* second);
    void SetStartDateTime(const QDateTime& t);
    void SetEndDateTime(const QDateTime& t);

    QTimeEdit* StartHorizEdit() const { return m_editStartTime; }
    QTimeEdit* EndHorizEdit() const { return m_editEndTime; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int DateTimeOf(bool start, int* year, int* month, int* day, int* hour, int* minute, int* second);

    QTimeEdit* m_editStartTime = nullptr;
    QTimeEdit* m_editEndTime = nullptr;
    QLabel* m_labelSeparator = nullptr;
};

} // namespace Wyn
