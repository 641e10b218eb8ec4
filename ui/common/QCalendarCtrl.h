#pragma once
// Compact month calendar with a month and a year chooser; single days can be
// marked as having recordings. Months from January 1989 to December 2037.
#include <QDate>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

namespace Wyn {

class QCalendarCtrl : public QWidget {
    Q_OBJECT
public:
    enum { kFirstYear = 1989, kLastYear = 2037 };
    explicit QCalendarCtrl(QWidget* parent = nullptr);

    void SetDate(int year, int month, int day);
    void GetSelectedDate(int& year, int& month, int& day) const;
    void GetYearMonth(int& year, int& month) const;
    void SetDayMark(int year, int month, int day, bool hasRecords);
    void ResetCellBackgrounds();
    // Folder of the day-mark pictures; "./skin/theme/QCommonCtrl" until set.
    void SetSkinPath(const QString& path);
    QString SkinPath() const { return m_strSkinPath; }
    static QString MonthName(int month);

    // Form parts, for the owner's placement and for tests.
    QPushButton* m_PreviewBtn = nullptr;
    QPushButton* m_YearBtn = nullptr;
    QPushButton* m_MonthBtn = nullptr;
    QPushButton* m_NextBtn = nullptr;
    QStackedWidget* stkCalType = nullptr;
    QWidget* pgCal = nullptr;
    QWidget* pgYearMon = nullptr;
    QTableWidget* m_tabCalendar = nullptr;
    QTableWidget* m_tabYearMonth = nullptr;
    int Day() const { return m_nDay; }
    bool IsMonthChooserOpen() const { return m_bMonthChooser; }
    bool IsYearChooserOpen() const { return m_bYearChooser; }

signals:
    void sgnWidgetShow();
    void sgnMonthChanged(int year, int month);

public slots:
    void OnSelectionChanged();
    void OnNextMonth();
    void OnPreviewMonth();
    void OnShowYearMonthWidget();
    void OnTabItemClicked(QTableWidgetItem* item);
    void OnTableClick(QTableWidgetItem* item);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    // A day name wider than its column is drawn in a smaller font, so that it shows whole.
    void FitDayNames();
    static void FitDayName(QLabel* day);
    void FillDays();
    void FillYears(int first);
    void UpdateArrows();
    QTableWidgetItem* Cell(QTableWidget* table, int row, int column);

    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;
    QDate m_dateMonth;
    bool m_bMonthChooser = false;
    bool m_bYearChooser = false;
    int m_nFirstYear = 0;
    int m_nLastYear = 0;
    int m_nLanguageType = 1;
    bool m_bFirstShow = true;
    QString m_strSkinPath = QStringLiteral("./skin/theme/QCommonCtrl");

    QVBoxLayout* verticalLayout_3 = nullptr;
    QWidget* widget = nullptr;
    QWidget* wgtWeekday = nullptr;
    QLabel* m_lbDays[7] = {};
};

} // namespace Wyn
