#pragma once
// A stand-alone time range: one row of two dates with their times.
#include <QDateTime>
#include <QWidget>

namespace Wyn {

class QQueryCalWndHideHoriz;

class QCalendarTimeRange : public QWidget {
    Q_OBJECT
public:
    explicit QCalendarTimeRange(QWidget* parent = nullptr);

    // -1 when any output is null (nothing written), else 0.
    int GetStartTime(int* year, int* month, int* day, int* hour, int* minute, int* second);
    int GetEndTime(int* year, int* month, int* day, int* hour, int* minute, int* second);
    void SetStartTime(const QDateTime& t);
    void SetEndTime(const QDateTime& t);

    QQueryCalWndHideHoriz* CalendarWnd() const { return m_pCelendarWidget; }

private:
    QQueryCalWndHideHoriz* m_pCelendarWidget = nullptr;
};

} // namespace Wyn
