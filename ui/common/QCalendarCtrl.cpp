#include "ui/common/QCalendarCtrl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/TextWidth.h"
#include "ui/common/QLocalIni.h"

namespace Wyn {

namespace {
const char* const kMonths[12] = {QT_TRANSLATE_NOOP("QCalendarCtrl", "Jan"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Feb"),
                                 QT_TRANSLATE_NOOP("QCalendarCtrl", "Mar"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Apr"),
                                 QT_TRANSLATE_NOOP("QCalendarCtrl", "May"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Jun"),
                                 QT_TRANSLATE_NOOP("QCalendarCtrl", "Jul"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Aug"),
                                 QT_TRANSLATE_NOOP("QCalendarCtrl", "Sep"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Oct"),
                                 QT_TRANSLATE_NOOP("QCalendarCtrl", "Nov"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Dec")};
const char* const kDays[7] = {QT_TRANSLATE_NOOP("QCalendarCtrl", "Sun"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Mon"),
                              QT_TRANSLATE_NOOP("QCalendarCtrl", "Tue"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Wed"),
                              QT_TRANSLATE_NOOP("QCalendarCtrl", "Thu"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Fri"),
                              QT_TRANSLATE_NOOP("QCalendarCtrl", "Sat")};
const char* const kDayNames[7] = {"lbSun", "lbMon", "lbTue", "lbWed", "lbThu", "lbFri", "lbSat"};

const char* const kFormSheet =
    "QWidget#QCalendarCtrl{background-color:#AEB6C5;}"
    "QLabel{font-weight:bold;color:white;background:transparent;}"
    "QTableWidget#m_tabCalendar{font-size:13px;color:black;background-color:#AEB6C5;gridline-color:#8790a0;"
    "border:none;}"
    "QTableWidget#m_tabYearMonth{color:black;background-color:#DCDDE1;gridline-color:#8790a0;border:none;}"
    "QPushButton#m_YearBtn,QPushButton#m_MonthBtn{border:none;color:white;background-color:#2D3643;}"
    "QPushButton#m_YearBtn:hover,QPushButton#m_MonthBtn:hover{color:black;}";

void SetUpGrid(QTableWidget* t, int columns, int rows, int size)
{
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    // Cells narrower than the headers' font-based minimum.
    t->horizontalHeader()->setMinimumSectionSize(1);
    t->verticalHeader()->setMinimumSectionSize(1);
    t->setColumnCount(columns);
    t->setRowCount(rows);
    for (int c = 0; c < columns; ++c)
        t->setColumnWidth(c, size);
    for (int r = 0; r < rows; ++r)
        t->setRowHeight(r, size);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setFocusPolicy(Qt::NoFocus);
    t->setMouseTracking(true);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setTextElideMode(Qt::ElideNone);
    t->setWordWrap(false);
}
} // namespace

QString QCalendarCtrl::MonthName(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QCoreApplication::translate("QCalendarCtrl", kMonths[month - 1]);
}

QCalendarCtrl::QCalendarCtrl(QWidget* parent) : QWidget(parent)
{
    setupUi();
    connect(m_PreviewBtn, &QPushButton::clicked, this, &QCalendarCtrl::OnPreviewMonth);
    connect(m_YearBtn, &QPushButton::clicked, this, &QCalendarCtrl::OnShowYearMonthWidget);
    connect(m_MonthBtn, &QPushButton::clicked, this, &QCalendarCtrl::OnShowYearMonthWidget);
    connect(m_NextBtn, &QPushButton::clicked, this, &QCalendarCtrl::OnNextMonth);
    stkCalType->setCurrentWidget(pgCal);

    SetUpGrid(m_tabYearMonth, 4, 3, 40);
    connect(m_tabYearMonth, &QTableWidget::itemClicked, this, &QCalendarCtrl::OnTabItemClicked);
    m_tabCalendar->setFrameShape(QFrame::NoFrame);
    SetUpGrid(m_tabCalendar, 7, 6, 23);
    connect(m_tabCalendar, &QTableWidget::itemSelectionChanged, this, &QCalendarCtrl::OnSelectionChanged);
    connect(m_tabCalendar, &QTableWidget::itemClicked, this, &QCalendarCtrl::OnTableClick);

    const QDate today = QDate::currentDate();
    m_nYear = qBound(int(kFirstYear), today.year(), int(kLastYear));
    m_nMonth = today.month();
    m_nDay = today.day();
    m_dateMonth = QDate(m_nYear, m_nMonth, 1);
    FillDays();

    QLocalIni ini(QLocalIni::DefaultPath());
    m_nLanguageType = ini.ReadString(QStringLiteral("Language"), QStringLiteral("type"), QStringLiteral("1")).toInt();
    setObjectName(QStringLiteral("QCalendarCtrl"));
    // The skin sheet, when it can be read, stands in place of the form's own;
    // one sheet is applied, as a second one before the first show did not reach the children.
    if (!QCommon::LoadSkin(this, QStringLiteral("QCommonCtrl")))
        setStyleSheet(QLatin1String(kFormSheet));
}

void QCalendarCtrl::setupUi()
{
    setObjectName(QStringLiteral("QCalendarCtrl"));
    resize(166, 184);
    setMinimumSize(166, 0);
    setMaximumSize(166, 195);
    setAttribute(Qt::WA_StyledBackground, true);
    verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto* header = new QHBoxLayout(widget);
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const char* name, int w, int h) {
        auto* b = new QPushButton(widget);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(w, h);
        return b;
    };
    m_PreviewBtn = button("m_PreviewBtn", 27, 22);
    m_PreviewBtn->setStyleSheet(QString());
    m_YearBtn = button("m_YearBtn", 58, 21);
    m_MonthBtn = button("m_MonthBtn", 50, 21);
    // A year or month name longer than the form's button (a translation) widens it.
    TextWidth::AtLeast(m_YearBtn, 58);
    TextWidth::AtLeast(m_MonthBtn, 50);
    m_NextBtn = button("m_NextBtn", 27, 22);
    m_NextBtn->setStyleSheet(QString());
    header->addStretch();
    header->addWidget(m_PreviewBtn);
    header->addWidget(m_YearBtn);
    header->addWidget(m_MonthBtn);
    header->addWidget(m_NextBtn);
    header->addStretch();
    verticalLayout_3->addWidget(widget);

    stkCalType = new QStackedWidget(this);
    stkCalType->setObjectName(QStringLiteral("stkCalType"));
    pgCal = new QWidget;
    pgCal->setObjectName(QStringLiteral("pgCal"));
    auto* calLayout = new QVBoxLayout(pgCal);
    calLayout->setSpacing(1);
    calLayout->setContentsMargins(0, 0, 0, 0);
    wgtWeekday = new QWidget(pgCal);
    wgtWeekday->setObjectName(QStringLiteral("wgtWeekday"));
    wgtWeekday->setFixedSize(166, 22);
    auto* days = new QHBoxLayout(wgtWeekday);
    days->setSpacing(0);
    days->setContentsMargins(0, 0, 0, 0);
    days->addStretch();
    for (int i = 0; i < 7; ++i) {
        m_lbDays[i] = new QLabel(wgtWeekday);
        m_lbDays[i]->setObjectName(QLatin1String(kDayNames[i]));
        m_lbDays[i]->setFixedSize(23, 23);
        m_lbDays[i]->setAlignment(Qt::AlignCenter);
        days->addWidget(m_lbDays[i]);
    }
    days->addStretch();
    calLayout->addWidget(wgtWeekday);
    m_tabCalendar = new QTableWidget(pgCal);
    m_tabCalendar->setObjectName(QStringLiteral("m_tabCalendar"));
    m_tabCalendar->setFixedSize(161, 138);
    m_tabCalendar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabCalendar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    calLayout->addWidget(m_tabCalendar);
    stkCalType->addWidget(pgCal);

    pgYearMon = new QWidget;
    pgYearMon->setObjectName(QStringLiteral("pgYearMon"));
    auto* ymLayout = new QVBoxLayout(pgYearMon);
    ymLayout->setSpacing(0);
    ymLayout->setContentsMargins(0, 0, 0, 0);
    m_tabYearMonth = new QTableWidget(pgYearMon);
    m_tabYearMonth->setObjectName(QStringLiteral("m_tabYearMonth"));
    m_tabYearMonth->setFixedSize(160, 150);
    m_tabYearMonth->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabYearMonth->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ymLayout->addWidget(m_tabYearMonth);
    stkCalType->addWidget(pgYearMon);
    verticalLayout_3->addWidget(stkCalType);

    retranslateUi();
}

void QCalendarCtrl::retranslateUi()
{
    for (int i = 0; i < 7; ++i)
        m_lbDays[i]->setText(QCoreApplication::translate("QCalendarCtrl", kDays[i]));
    m_MonthBtn->setText(MonthName(m_nMonth));
    if (m_bMonthChooser) {
        for (int i = 0; i < 12; ++i)
            Cell(m_tabYearMonth, i / 4, i % 4)->setText(MonthName(i + 1));
    }
    FitDayNames();
}

void QCalendarCtrl::FitDayNames()
{
    for (QLabel* day : m_lbDays)
        FitDayName(day);
}

void QCalendarCtrl::FitDayName(QLabel* day)
{
    // The form's sheet sets the names' font: a smaller size goes through a sheet of the name's own.
    day->setStyleSheet(QString());
    QFont font = day->font();
    if (QFontMetrics(font).horizontalAdvance(day->text()) <= day->contentsRect().width())
        return;
    int px = QFontInfo(font).pixelSize();
    while (px > 7 && QFontMetrics(font).horizontalAdvance(day->text()) > day->contentsRect().width())
        font.setPixelSize(--px);
    day->setStyleSheet(QStringLiteral("font-size: %1px;").arg(px));
}

void QCalendarCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_lbDays[0])
        retranslateUi();
    QWidget::changeEvent(event);
}

QTableWidgetItem* QCalendarCtrl::Cell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    return item;
}

void QCalendarCtrl::FillDays()
{
    m_YearBtn->setText(QString::number(m_nYear));
    m_MonthBtn->setText(MonthName(m_nMonth));
    const int n = m_dateMonth.daysInMonth();
    if (m_nDay > n)
        m_nDay = n;
    const int w = QDate(m_nYear, m_nMonth, 1).dayOfWeek();
    const int first = w == 7 ? 0 : w;
    QSignalBlocker block(m_tabCalendar);
    for (int i = 0; i < 42; ++i) {
        QTableWidgetItem* item = Cell(m_tabCalendar, i / 7, i % 7);
        const int day = i - first + 1;
        if (day >= 1 && day <= n) {
            item->setData(Qt::DisplayRole, day);
            item->setTextAlignment(Qt::AlignCenter);
        } else {
            item->setData(Qt::DisplayRole, QString());
        }
        item->setSelected(day == m_nDay);
    }
}

void QCalendarCtrl::FillYears(int first)
{
    m_nFirstYear = first;
    for (int i = 0; i < 12; ++i) {
        QTableWidgetItem* item = Cell(m_tabYearMonth, i / 4, i % 4);
        const int year = first + i;
        if (year <= kLastYear) {
            item->setText(QString::number(year));
            item->setData(Qt::UserRole, QString::number(year));
            m_nLastYear = year;
        } else {
            item->setText(QString());
            item->setData(Qt::UserRole, QString());
        }
        item->setTextAlignment(Qt::AlignCenter);
    }
}

void QCalendarCtrl::UpdateArrows()
{
    m_PreviewBtn->setEnabled(true);
    m_NextBtn->setEnabled(true);
    if (m_bMonthChooser) {
        m_PreviewBtn->setEnabled(false);
        m_NextBtn->setEnabled(false);
    } else if (m_bYearChooser) {
        if (m_nLastYear > 2036)
            m_NextBtn->setEnabled(false);
        if (m_nFirstYear < 1990)
            m_PreviewBtn->setEnabled(false);
    }
}

void QCalendarCtrl::SetDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid() || year < kFirstYear || year > kLastYear)
        return; // dates outside the calendar's years are refused
    if (year != m_nYear || month != m_nMonth)
        emit sgnMonthChanged(year, month);
    m_nYear = year;
    m_nMonth = month;
    m_nDay = day;
    m_dateMonth = date;
    FillDays();
}

void QCalendarCtrl::GetSelectedDate(int& year, int& month, int& day) const
{
    const QList<QTableWidgetItem*> selected = m_tabCalendar->selectedItems();
    for (QTableWidgetItem* item : selected) {
        if (item->text().isEmpty())
            continue;
        year = m_nYear;
        month = m_nMonth;
        day = item->text().toInt();
        return;
    }
}

void QCalendarCtrl::GetYearMonth(int& year, int& month) const
{
    year = m_nYear;
    month = m_nMonth;
}

void QCalendarCtrl::SetSkinPath(const QString& path)
{
    m_strSkinPath = path;
}

void QCalendarCtrl::SetDayMark(int year, int month, int day, bool hasRecords)
{
    if (year != m_nYear || month != m_nMonth)
        return;
    const QPixmap picture(
        QCommon::JoinPath(m_strSkinPath, hasRecords ? QStringLiteral("date_record.png") : QStringLiteral("date.png")));
    for (int i = 0; i < 42; ++i) {
        QTableWidgetItem* item = m_tabCalendar->item(i / 7, i % 7);
        if (item && !item->text().isEmpty() && item->text().toInt() == day) {
            item->setData(Qt::BackgroundRole, QBrush(picture));
            return;
        }
    }
}

void QCalendarCtrl::ResetCellBackgrounds()
{
    const QColor window = m_tabCalendar->palette().color(QPalette::Window);
    for (int i = 0; i < 42; ++i)
        Cell(m_tabCalendar, i / 7, i % 7)->setData(Qt::BackgroundRole, QBrush(window));
}

void QCalendarCtrl::OnNextMonth()
{
    if (m_bMonthChooser)
        return;
    if (m_bYearChooser) {
        if (m_nLastYear < kLastYear)
            FillYears(m_nLastYear + 1);
    } else if (!(m_nYear == kLastYear && m_nMonth == 12)) {
        if (++m_nMonth > 12) {
            m_nMonth = 1;
            ++m_nYear;
        }
        emit sgnMonthChanged(m_nYear, m_nMonth);
        m_dateMonth = QDate(m_nYear, m_nMonth, 1);
        FillDays();
    }
    UpdateArrows();
}

void QCalendarCtrl::OnPreviewMonth()
{
    if (m_bMonthChooser)
        return;
    if (m_bYearChooser) {
        if (m_nFirstYear > kFirstYear)
            FillYears(m_nFirstYear - 12);
    } else if (!(m_nYear == kFirstYear && m_nMonth == 1)) {
        if (--m_nMonth < 1) {
            m_nMonth = 12;
            --m_nYear;
        }
        emit sgnMonthChanged(m_nYear, m_nMonth);
        m_dateMonth = QDate(m_nYear, m_nMonth, 1);
        FillDays();
    }
    UpdateArrows();
}

void QCalendarCtrl::OnShowYearMonthWidget()
{
    stkCalType->setCurrentWidget(pgYearMon);
    m_bMonthChooser = false;
    m_bYearChooser = false;
    if (sender() == m_MonthBtn) {
        m_bMonthChooser = true;
        for (int i = 0; i < 12; ++i) {
            QTableWidgetItem* item = Cell(m_tabYearMonth, i / 4, i % 4);
            item->setText(MonthName(i + 1));
            item->setData(Qt::UserRole, i + 1);
            item->setTextAlignment(Qt::AlignCenter);
        }
        m_nLastYear = 12;
    } else {
        m_bYearChooser = true;
        FillYears(kFirstYear + 12 * ((m_nYear - kFirstYear) / 12));
    }
    m_tabYearMonth->setCurrentItem(nullptr);
    UpdateArrows();
}

void QCalendarCtrl::OnTabItemClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    const int v = item->data(Qt::UserRole).toInt();
    if (v <= 0)
        return;
    if (v > 12) {
        m_YearBtn->setText(QString::number(v));
        m_nYear = v;
    } else {
        m_MonthBtn->setText(MonthName(v));
        m_nMonth = v;
    }
    emit sgnMonthChanged(m_nYear, m_nMonth);
    m_bMonthChooser = false;
    m_bYearChooser = false;
    stkCalType->setCurrentWidget(pgCal);
    while (m_nDay > 1 && !QDate(m_nYear, m_nMonth, m_nDay).isValid())
        --m_nDay;
    m_dateMonth = QDate(m_nYear, m_nMonth, m_nDay);
    FillDays();
    UpdateArrows();
}

void QCalendarCtrl::OnTableClick(QTableWidgetItem* item)
{
    if (!item || item->text().isEmpty())
        return;
    m_nDay = item->text().toInt();
    emit sgnWidgetShow();
}

void QCalendarCtrl::OnSelectionChanged()
{
    for (QTableWidgetItem* item : m_tabCalendar->selectedItems()) {
        if (item->text().isEmpty())
            item->setSelected(false);
    }
}

void QCalendarCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitDayNames();
    if (m_nLanguageType != 2 || !m_bFirstShow)
        return;
    // Month before year: swapped in the header's layout so later layouts keep the order.
    auto* header = static_cast<QHBoxLayout*>(widget->layout());
    header->removeWidget(m_MonthBtn);
    header->insertWidget(header->indexOf(m_YearBtn), m_MonthBtn);
    header->activate();
    m_bFirstShow = false;
}

} // namespace Wyn
