#include "ui/query/QQueryCalWndHideHoriz.h"

#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

QQueryCalWndHideHoriz::QQueryCalWndHideHoriz(QWidget* parent) : QQueryCalendarWnd(parent, 2)
{
    m_editStartTime = new QTimeEdit(QTime(0, 0, 0), this);
    m_editEndTime = new QTimeEdit(QTime(0, 0, 0), this);
    for (QTimeEdit* edit : {m_editStartTime, m_editEndTime}) {
        edit->setDisplayFormat("hh:mm:ss");
        edit->setFixedSize(80, 23);
    }
    m_labelSeparator = new QLabel("---", this);
    m_labelSeparator->setFixedWidth(20);
    m_captionStart->hide();
    m_captionEnd->hide();
    setObjectName("QQueryCalWndHideHoriz");
    LoadSkin();
}

int QQueryCalWndHideHoriz::DateTimeOf(bool start, int* year, int* month, int* day, int* hour, int* minute, int* second)
{
    if (!year || !month || !day || !hour || !minute || !second)
        return -1;
    qint64 begin = 0, end = 0;
    GetQueryTime(&begin, &end);
    const QDate date = QNoDstDateTime::fromTime_t(uint(start ? begin : end)).date();
    const QTime time = (start ? m_editStartTime : m_editEndTime)->time();
    *year = date.year();
    *month = date.month();
    *day = date.day();
    *hour = time.hour();
    *minute = time.minute();
    *second = time.second();
    return 0;
}

int QQueryCalWndHideHoriz::GetStartDateTime(int* year, int* month, int* day, int* hour, int* minute, int* second)
{
    return DateTimeOf(true, year, month, day, hour, minute, second);
}

int QQueryCalWndHideHoriz::GetEndDateTime(int* year, int* month, int* day, int* hour, int* minute, int* second)
{
    return DateTimeOf(false, year, month, day, hour, minute, second);
}

void QQueryCalWndHideHoriz::SetStartDateTime(const QDateTime& t)
{
    SetBeginTime(qint64(QNoDstDateTime(t.date(), t.time()).toTime_t()));
    m_editStartTime->setTime(t.time());
    UpdateDateLabels();
}

void QQueryCalWndHideHoriz::SetEndDateTime(const QDateTime& t)
{
    SetEndTime(qint64(QNoDstDateTime(t.date(), t.time()).toTime_t()));
    m_editEndTime->setTime(t.time());
    UpdateDateLabels();
}

void QQueryCalWndHideHoriz::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_calendar || m_nMode != 2)
        return;
    // The time boxes are as wide as their time needs, at least the form's 80.
    for (QTimeEdit* edit : {m_editStartTime, m_editEndTime})
        edit->setFixedWidth(qMax(80, edit->sizeHint().width()));
    int x = 3;
    auto date = [&](QLabel* label, QPushButton* button) {
        label->move(x, 1);
        button->move(x + label->width() - button->width(), 0);
        x += label->width() + 3;
    };
    auto place = [&](QWidget* w) {
        w->move(x, 0);
        x += w->width() + 3;
    };
    date(m_labelStart, m_btnStart);
    place(m_editStartTime);
    place(m_labelSeparator);
    date(m_labelEnd, m_btnEnd);
    place(m_editEndTime);
    // The row is as wide as its dates and times: a holder with a layout gives it that room.
    if (minimumWidth() != x)
        setMinimumWidth(x);
}

} // namespace Wyn
