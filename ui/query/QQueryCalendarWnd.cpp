#include "ui/query/QQueryCalendarWnd.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include "ui/common/QCalendarCtrl.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

namespace {

qint64 Seconds(const QDate& date, const QTime& time)
{
    return qint64(QNoDstDateTime(date, time).toTime_t());
}

QDate DateOf(qint64 seconds)
{
    return QNoDstDateTime::fromTime_t(uint(seconds)).date();
}

} // namespace

QQueryCalendarWnd::QQueryCalendarWnd(QWidget* parent, int mode) : QWidget(parent), m_nMode(mode)
{
    if (mode == 2 || mode == 3) {
        m_calendar = new QCalendarCtrl(parent);
        m_calendar->hide();
        m_calendar->setWindowFlags(Qt::Popup);
        m_nEditing = 1;
        m_captionStart = new QLabel(tr("start time"), this);
        m_captionEnd = new QLabel(tr("end time"), this);
        m_labelStart = new QLabel(this);
        m_labelStart->setObjectName("m_labelShowSTime");
        m_labelEnd = new QLabel(this);
        m_labelEnd->setObjectName("m_labelShowETime");
        m_btnStart = new QPushButton(this);
        m_btnStart->setObjectName("m_btnStartTime");
        m_btnEnd = new QPushButton(this);
        m_btnEnd->setObjectName("m_btnEndTime");
        for (QLabel* label : {m_captionStart, m_captionEnd})
            label->setFixedSize(60, 24);
        for (QLabel* label : {m_labelStart, m_labelEnd})
            label->setFixedSize(102, 22);
        for (QPushButton* button : {m_btnStart, m_btnEnd})
            button->setFixedSize(20, 24);
        connect(m_btnStart, SIGNAL(clicked()), this, SLOT(OnBnClickedStartTime()));
        connect(m_btnEnd, SIGNAL(clicked()), this, SLOT(OnBnClickedEndTime()));
        const QDate today = QNoDstDateTime::currentDateTime().date();
        m_nBeginTime = Seconds(today, QTime(0, 0, 0));
        m_nEndTime = Seconds(today, QTime(23, 59, 59));
        if (mode == 3) {
            m_editStart = new QTimeEdit(QTime(0, 0, 0), this);
            m_editEnd = new QTimeEdit(QTime(23, 59, 59), this);
            m_editStart->setDisplayFormat("hh:mm:ss");
            m_editEnd->setDisplayFormat("hh:mm:ss");
            m_editStart->setFixedSize(102, 22);
            m_editEnd->setFixedSize(102, 22);
        }
        UpdateDateLabels();
        m_calendar->resize(182, 184);
    } else {
        m_calendar = new QCalendarCtrl(this);
    }
    connect(m_calendar, SIGNAL(sgnWidgetShow()), this, SLOT(OnCalendarChanged()), Qt::QueuedConnection);
    connect(m_calendar, SIGNAL(sgnMonthChanged(int, int)), this, SLOT(OnCelendarMonthChanged(int, int)));
    m_calendar->SetSkinPath(QDir::currentPath() + QStringLiteral("/skin/theme/QCommonCtrl"));
    setObjectName("QQueryCalendarWnd");
    LoadSkin();
}

void QQueryCalendarWnd::LoadSkin()
{
    QString sheet;
    if (QCommon::ReadFileToString("skin/theme/QQueryCtrl/" + objectName() + ".qss", sheet))
        setStyleSheet(sheet);
}

void QQueryCalendarWnd::UpdateDateLabels()
{
    if (m_nMode != 2 && m_nMode != 3)
        return;
    m_labelStart->setText(DateOf(m_nBeginTime).toString("yyyy-MM-dd"));
    m_labelEnd->setText(DateOf(m_nEndTime).toString("yyyy-MM-dd"));
}

void QQueryCalendarWnd::GetSelectedDate(int* year, int* month, int* day)
{
    if (!m_calendar || !year || !month || !day)
        return;
    int y = 0, m = 0, d = 0;
    m_calendar->GetSelectedDate(y, m, d);
    if (y == 0)
        return;
    *year = y;
    *month = m;
    *day = d;
}

int QQueryCalendarWnd::MarkRecordDay(int year, int month, int day, bool hasRecord)
{
    if (m_calendar)
        m_calendar->SetDayMark(year, month, day, hasRecord);
    return 0;
}

void QQueryCalendarWnd::ClearRecordMarks()
{
    if (m_calendar)
        m_calendar->ResetCellBackgrounds();
}

int QQueryCalendarWnd::DaysInMonth(int year, int month) const
{
    if (!m_calendar)
        return 0;
    return QDate(year, month, 1).daysInMonth();
}

int QQueryCalendarWnd::GetQueryTime(qint64* begin, qint64* end)
{
    if (!begin || !end || !m_calendar)
        return 0;
    if (m_nMode == 2 || m_nMode == 3) {
        if (m_nMode == 3) {
            m_nBeginTime = Seconds(DateOf(m_nBeginTime), m_editStart->time());
            m_nEndTime = Seconds(DateOf(m_nEndTime), m_editEnd->time());
        }
        *begin = m_nBeginTime;
        *end = m_nEndTime;
        return 0;
    }
    m_calendar->GetSelectedDate(m_nLastYear, m_nLastMonth, m_nLastDay);
    const QDate day(m_nLastYear, m_nLastMonth, m_nLastDay);
    *begin = day.isValid() ? Seconds(day, QTime(0, 0, 0)) : 0;
    *end = day.isValid() ? Seconds(day, QTime(23, 59, 59)) : 0;
    return 0;
}

int QQueryCalendarWnd::GetLastDate(int* year, int* month, int* day)
{
    if (year && month && day) {
        *year = m_nLastYear;
        *month = m_nLastMonth;
        *day = m_nLastDay;
    }
    return 0;
}

void QQueryCalendarWnd::SetButtonsEnabled(bool enabled)
{
    if (m_btnStart)
        m_btnStart->setEnabled(enabled);
    if (m_btnEnd)
        m_btnEnd->setEnabled(enabled);
}

int QQueryCalendarWnd::GetYearMonth(int* year, int* month)
{
    if (m_calendar && year && month)
        m_calendar->GetYearMonth(*year, *month);
    return 0;
}

void QQueryCalendarWnd::OpenPopup(QPushButton* button, qint64 time, int editing)
{
    if (!m_calendar || !button)
        return;
    const QDate date = DateOf(time);
    m_calendar->SetDate(date.year(), date.month(), date.day());
    const QPoint anchor = button->mapToGlobal(button->rect().topRight());
    const int x = anchor.x() - m_calendar->width();
    const int y = IsPopupAbove() ? anchor.y() - m_calendar->height() : anchor.y() + button->height();
    m_calendar->move(x, y);
    m_calendar->show();
    if (editing == 1)
        m_calendar->activateWindow();
    m_calendar->setFocus(Qt::OtherFocusReason);
    m_nEditing = editing;
}

void QQueryCalendarWnd::OnBnClickedStartTime()
{
    OpenPopup(m_btnStart, m_nBeginTime, 1);
}

void QQueryCalendarWnd::OnBnClickedEndTime()
{
    OpenPopup(m_btnEnd, m_nEndTime, 2);
}

void QQueryCalendarWnd::OnCalendarChanged()
{
    if (!m_calendar || (m_nMode != 2 && m_nMode != 3))
        return;
    int y = 0, m = 0, d = 0;
    m_calendar->GetSelectedDate(y, m, d);
    const QDate day(y, m, d);
    if (m_nEditing == 1)
        m_nBeginTime = Seconds(day, m_nMode == 3 ? m_editStart->time() : QTime(0, 0, 0));
    else if (m_nEditing == 2)
        m_nEndTime = Seconds(day, m_nMode == 3 ? m_editEnd->time() : QTime(23, 59, 59));
    UpdateDateLabels();
    m_calendar->hide();
}

void QQueryCalendarWnd::OnCelendarMonthChanged(int nYear, int nMonth)
{
    emit SgnCelendarYearMonthChange(nYear, nMonth);
}

void QQueryCalendarWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_calendar)
        return;
    if (m_nMode == 1) {
        m_calendar->setGeometry(rect());
        return;
    }
    // The captions are as wide as the wider of their texts needs, at least the form's 60.
    const int captionWidth = qMax(60, qMax(m_captionStart->sizeHint().width(), m_captionEnd->sizeHint().width()));
    m_captionStart->setFixedWidth(captionWidth);
    m_captionEnd->setFixedWidth(captionWidth);
    int y = 6;
    auto row = [&](QLabel* caption, QLabel* date, QPushButton* button, QTimeEdit* edit) {
        caption->move(0, y);
        date->move(caption->width() + 3, y);
        button->move(date->x() + date->width() - button->width(), y - 1);
        y += date->height();
        if (edit) {
            edit->move(date->x(), y + 2);
            y += edit->height() + 2;
        }
        y += m_nMode == 2 ? 16 : 6;
    };
    row(m_captionStart, m_labelStart, m_btnStart, m_editStart);
    row(m_captionEnd, m_labelEnd, m_btnEnd, m_editEnd);
}

QQueryCalendarWndHide::QQueryCalendarWndHide(QWidget* parent) : QQueryCalendarWnd(parent, 2)
{
    setObjectName("QQueryCalendarWndHide");
    LoadSkin();
}

QQueryCalendarWndHideWithTimeEdit::QQueryCalendarWndHideWithTimeEdit(QWidget* parent) : QQueryCalendarWnd(parent, 3)
{
    setObjectName("QQueryCalendarWndHide");
    LoadSkin();
}

} // namespace Wyn
