// The sheet and picture exports of a result, read back as bytes, through
// LibreOffice and as an image.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdlib>
#include <QMouseEvent>
#include <QToolTip>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <qwt_plot_renderer.h>

#include "../ui_common/KitTestEnv.h"
#include "IvsPcFakes.h"
#include "tests/fakes/PictureLook.h"
#include "sdk/Src/PavoRecordsServer.h"
#include "ui/IvsPcStat/BarChart.h"
#include "ui/IvsPcStat/QIvsPcPerCntTlbviewModel.h"
#include "ui/IvsPcStat/QIvsPcStatCtrl.h"
#include "ui/common/CExcelHtmlWriter.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/query/QCalendarTimeRange.h"

using namespace ivspctest;
using Wyn::QIvsPcStatCtrl;

namespace {

class Export : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sheet's head sits beside the program.
        const QString head = CExcelHtmlWriter::TemplatePath();
        if (!QFile::exists(head))
            QFile::copy(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/xls_head.txt"), head);
        ASSERT_TRUE(QFile::exists(head));
        ASSERT_EQ(0, page.Init(&devices, &entity, nullptr));
        page.RangePicker(); // built
        page.findChild<QRadioButton*>(QStringLiteral("rdioDay"))->click();
        page.RangePicker()->SetStartTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)));
        page.RangePicker()->SetEndTime(QDateTime(QDate(2024, 2, 14), QTime(23, 59, 59)));
        page.SearchChannels({QStringLiteral("pc1$1$0$2"), QStringLiteral("pc2$1$0$1"), QStringLiteral("pc1$1$0$0")},
                            {});
        std::vector<Pavo::PersonCountRecord> records;
        for (int day = 0; day < 45; ++day) {
            Pavo::PersonCountRecord r;
            r.startTime = QNoDstDateTime(QDate(2024, 1, 1).addDays(day), QTime(0, 0, 0)).toTime_t();
            r.endTime = r.startTime + 86399;
            r.enteredSubTotal = uint32_t(day);
            r.exitedSubtotal = 2 * uint32_t(day);
            records.push_back(r);
        }
        page.Model()->AddRecords(records);
        page.Model()->UpdatePageCount();
        page.SetButtonState(true); // as at the end of a search
    }

    IntelligentFake fake;
    EntityFake entity{&fake};
    PeopleCountDevices devices;
    QIvsPcStatCtrl page;
    QTemporaryDir dir;
};

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(Export, DevicesAreListedByAddressWithSortedChannelNumbers)
{
    // A channel is numbered by its index within the device plus one: indices 2 and 0 are 1,3.
    EXPECT_EQ(QStringLiteral("IP:10.0.0.3 Channel:2; IP:10.0.0.9 Channel:1,3"), page.DeviceDescription());
    // A device without its own address text is listed by its IP, not by an empty address.
    page.SearchChannels({QStringLiteral("pc3$1$0$1"), QStringLiteral("pc2$1$0$1")}, {});
    EXPECT_EQ(QStringLiteral("IP:10.0.0.3 Channel:2; IP:10.0.0.5 Channel:2"), page.DeviceDescription());
}

TEST_F(Export, TheFormHasTheWrappersItsStyleSheetsSelectOn)
{
    struct Case {
        const char* name;
        const char* parent;
    } const cases[] = {
        {"widget_3", "widget_17"},           {"widget_8", "widget_6"},      {"widget_18", "widget_8"},
        {"widget_4", "widget_18"},           {"widget_5", "widget_18"},     {"ckboxIn", "widget_4"},
        {"lbColorOut", "widget_5"},          {"widget_14", "pgPolygram"},   {"frmPolygram", "widget_14"},
        {"widget_13", "pgHistogram"},        {"frmHistogram", "widget_13"}, {"widget_22", "pgDetail"},
        {"m_pTbviewPsonInOut", "widget_22"}, {"widget_7", "widget_11"},     {"widget_12", "widget_7"},
        {"widget_15", "widget_12"},          {"btnExportPic", "widget_15"}, {"btnExportExcel", "widget_15"},
        {"widget_20", "widget_12"},          {"widget_23", "widget_20"},    {"editCurPage", "widget_23"},
        {"btnGoPage", "widget_20"}};
    for (const Case& c : cases) {
        auto* w = page.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(nullptr, w) << c.name;
        EXPECT_EQ(QString::fromLatin1(c.parent), w->parentWidget()->objectName()) << c.name;
    }
    EXPECT_EQ(15, page.findChild<QWidget*>(QStringLiteral("widget_3"))->maximumWidth());
    for (const char* button : {"btnExportPic", "btnExportExcel", "btnGoPage"})
        EXPECT_EQ(24, page.findChild<QWidget*>(QString::fromLatin1(button))->maximumHeight()) << button;
    EXPECT_NE(nullptr, page.findChild<QButtonGroup*>(QStringLiteral("groupRltStyle")));
    EXPECT_NE(nullptr, page.findChild<QButtonGroup*>(QStringLiteral("groupStatUnit")));
}

TEST_F(Export, TheSheetHoldsEveryRecordWithTheShownColumns)
{
    page.findChild<QCheckBox*>(QStringLiteral("ckboxOut"))->setChecked(false);
    page.Model()->GoToPage(3); // the page on screen does not matter
    const QString path = dir.filePath(QStringLiteral("counts.xls"));
    ASSERT_EQ(0, page.WriteSheet(path));
    const QByteArray sheet = Read(path);
    EXPECT_TRUE(sheet.contains("charset=utf-8"));
    EXPECT_TRUE(sheet.contains(" <tr style='mso-height-source:userset;height:30.00pt'>\n"
                               "  <td colspan=4 class=xl30  style='border-bottom:.5pt solid black;border-top:none;' >\n"
                               "IVS-PC-DEVICEIP:10.0.0.3 Channel:2; IP:10.0.0.9 Channel:1,3(20"));
    const QByteArray data = "  <td rowspan=1 class=xl41  style='border-bottom:.5pt solid black;border-top:none;' >\n";
    EXPECT_TRUE(sheet.contains(" <tr style='mso-height-source:userset;height:20.00pt'>\n" + data + "45</td>\n" + data +
                               "2024-02-14</td>\n" + data + "2024-02-14</td>\n" + data + "44</td>\n </tr>\n"));
    EXPECT_FALSE(sheet.contains("Count Out"));
    EXPECT_TRUE(sheet.endsWith("</table>\n</body>\n</html>\n"));
}

TEST_F(Export, LibreOfficeReadsTheSheetAsTheModelsRecords)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(office.isEmpty()) << "LibreOffice (libreoffice-calc-nogui) is not installed";
    const QString path = dir.filePath(QStringLiteral("counts.xls"));
    ASSERT_EQ(0, page.WriteSheet(path));
    QProcess convert;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.path());
    convert.setProcessEnvironment(env);
    convert.start(office, {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"),
                           dir.path(), path});
    ASSERT_TRUE(convert.waitForStarted(30000)) << convert.errorString().toStdString();
    ASSERT_TRUE(convert.waitForFinished(180000)) << convert.errorString().toStdString();
    const QStringList lines = QString::fromUtf8(Read(dir.filePath(QStringLiteral("counts.csv"))))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(47, lines.size()) << convert.readAllStandardError().toStdString();
    // The title holds a comma, so it is quoted.
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("\"IVS-PC-DEVICEIP:10.0.0.3 Channel:2; IP:10.0.0.9 Channel:1,3(")))
        << lines.at(0).toStdString();
    EXPECT_EQ(QStringLiteral("Sequence,Start Time,End Time,Count In,Count Out"), lines.at(1).trimmed());
    EXPECT_EQ(QStringLiteral("1,2024-01-01,2024-01-01,0,0"), lines.at(2).trimmed());
    EXPECT_EQ(QStringLiteral("45,2024-02-14,2024-02-14,44,88"), lines.at(46).trimmed());
}

TEST(ExportZh, LibreOfficeReadsTheChineseTitleAndHeaders)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(office.isEmpty());
    QTranslator zh;
    ASSERT_TRUE(
        zh.load(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language/Language_zh/UiIvsPcStat_zh.qm")));
    QCoreApplication::installTranslator(&zh);
    IntelligentFake fake;
    EntityFake entity{&fake};
    PeopleCountDevices devices;
    {
        QIvsPcStatCtrl page;
        ASSERT_EQ(0, page.Init(&devices, &entity, nullptr));
        page.SearchChannels({QStringLiteral("pc2$1$0$1")}, {});
        Pavo::PersonCountRecord r;
        r.startTime = QNoDstDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)).toTime_t();
        r.endTime = r.startTime + 86399;
        r.enteredSubTotal = 7;
        r.exitedSubtotal = 3;
        page.Model()->SetStatUnit(2);
        page.Model()->AddRecords({r});
        page.Model()->UpdatePageCount();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("counts.xls"));
        ASSERT_EQ(0, page.WriteSheet(path));
        QProcess convert;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        convert.setProcessEnvironment(env);
        convert.start(office, {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                               QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"),
                               dir.path(), path});
        ASSERT_TRUE(convert.waitForStarted(30000));
        ASSERT_TRUE(convert.waitForFinished(180000));
        const QStringList lines = QString::fromUtf8(Read(dir.filePath(QStringLiteral("counts.csv"))))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(3, lines.size());
        EXPECT_TRUE(lines.at(0).startsWith(QString::fromUtf8("客流统计设备IP:10.0.0.3 通道:2(")))
            << lines.at(0).toStdString();
        EXPECT_EQ(QString::fromUtf8("序号,开始时间,结束时间,进入人数,离开人数"), lines.at(1).trimmed());
        EXPECT_EQ(QStringLiteral("1,2024-01-01,2024-01-01,7,3"), lines.at(2).trimmed());
    }
    QCoreApplication::removeTranslator(&zh);
}

// Inside the console's sheet, the pager's four buttons draw their own pictures, the
// first two also while disabled on the first page; the detail table is dark.
TEST_F(Export, ThePagerDrawsItsPicturesAndTheTableIsDark)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    control.resize(1200, 700);
    page.setParent(&control);
    std::shared_ptr<void> back(nullptr, [&](void*) { page.setParent(nullptr); });
    page.resize(1200, 700);
    page.findChild<QRadioButton*>(QStringLiteral("rdioDetail"))->click();
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    const QImage shot = control.grab().toImage();
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("pcstat_pager.png")));
    QList<QImage> pictures;
    for (const char* name : {"btnFirstPage", "btnPrePage", "btnNextPage", "btnLastPage"}) {
        auto* b = page.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, b) << name;
        ASSERT_TRUE(b->isVisible()) << name;
        const QImage picture = shot.copy(QRect(b->mapTo(&control, QPoint(0, 0)), b->size()).adjusted(2, 2, -2, -2));
        EXPECT_GT(looktest::DrawnPixels(picture), 8) << name << " draws one flat colour";
        for (const QImage& other : pictures)
            EXPECT_NE(other, picture) << name << " looks like another button";
        pictures << picture;
    }
    QTableView* table = nullptr;
    for (QTableView* t : page.findChildren<QTableView*>())
        if (t->isVisible())
            table = t;
    ASSERT_NE(nullptr, table) << "the detail table";
    const QImage rows = shot.copy(QRect(table->viewport()->mapTo(&control, QPoint(0, 0)), table->viewport()->size()));
    EXPECT_GT(looktest::DarkShare(rows), 0.7);
    EXPECT_GE(looktest::TextContrast(rows), 4.5);
}

TEST_F(Export, NothingToExportIsSaid)
{
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok"), QStringLiteral("ok")});
    page.findChild<QCheckBox*>(QStringLiteral("ckboxIn"))->setChecked(false);
    page.findChild<QCheckBox*>(QStringLiteral("ckboxOut"))->setChecked(false);
    EXPECT_EQ(-1, page.WriteSheet(dir.filePath(QStringLiteral("none.xls"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.Texts().isEmpty(); }, 5000));
    EXPECT_EQ(QStringLiteral("No data To Export!"), answers.Texts().at(0));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.xls"))));
}

TEST_F(Export, ThePictureIsTheChartOnScreenAtThreeHundredByTwoHundredMillimetres)
{
    const QString path = dir.filePath(QStringLiteral("chart.jpg"));
    ASSERT_TRUE(page.ExportPicture(path));
    const QImage picture(path);
    EXPECT_EQ(QSize(1004, 669), picture.size());
    // It shows the chart's two lines: pixels of the in and out colours (JPEG: near them).
    auto near = [&](const QColor& colour) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                n += std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                     std::abs(c.blue() - colour.blue()) < 40;
            }
        return n;
    };
    EXPECT_GT(near(QColor(0, 116, 216)), 200) << "no line of people in";
    EXPECT_GT(near(QColor(113, 183, 80)), 200) << "no line of people out";
    page.findChild<QRadioButton*>(QStringLiteral("rdioDetail"))->click();
    ASSERT_TRUE(page.findChild<QRadioButton*>(QStringLiteral("rdioDetail"))->isChecked());
    EXPECT_FALSE(page.ExportPicture(dir.filePath(QStringLiteral("table.jpg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("table.jpg"))));
}

// The picture is the chart as it is drawn: no title and no legend are added,
// on either chart, whatever series are shown.
TEST_F(Export, ThePictureIsTheChartWithoutAddedTitleOrLegend)
{
    struct Case {
        const char* chart;
        const char* page;
        bool showOut;
    } cases[] = {{"frmPolygram", "rdioPolygram", true}, {"frmHistogram", "rdioHistogram", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        page.findChild<QRadioButton*>(QString::fromLatin1(c.page))->click();
        page.findChild<QCheckBox*>(QStringLiteral("ckboxOut"))->setChecked(c.showOut);
        auto* chart = page.findChild<QwtPlot*>(QString::fromLatin1(c.chart));
        ASSERT_NE(nullptr, chart);
        const QString path = dir.filePath(QString::fromLatin1(c.chart) + QStringLiteral(".png"));
        ASSERT_TRUE(page.ExportPicture(path));
        const QImage picture(path);
        ASSERT_EQ(QSize(1004, 669), picture.size());
        const QString screens = qEnvironmentVariable("TOLVA_SCREEN_DIR");
        if (!screens.isEmpty() && QDir().mkpath(screens))
            picture.save(screens + QStringLiteral("/export-") + QString::fromLatin1(c.chart) + QStringLiteral(".png"));
        EXPECT_EQ(nullptr, chart->legend());
        EXPECT_TRUE(chart->title().isEmpty());
        const QString plain = dir.filePath(QString::fromLatin1(c.chart) + QStringLiteral("-plain.png"));
        QwtPlotRenderer().renderDocument(chart, plain, QSizeF(300.0, 200.0), 85);
        EXPECT_TRUE(picture == QImage(plain)) << "the export draws more than the chart";
    }
}

TEST_F(Export, TheBarUnderTheMouseIsFound)
{
    auto* bars = page.findChild<Wyn::BarChart*>(QStringLiteral("frmHistogram"));
    ASSERT_NE(nullptr, bars);
    page.findChild<QRadioButton*>(QStringLiteral("rdioHistogram"))->click();
    page.resize(1000, 700);
    page.show();
    QApplication::processEvents();
    bars->replot();
    const QImage shot = bars->canvas()->grab().toImage();
    // The first bar of people in: row 1, 0 in (the first slot counts 0).
    // Find any pixel of the in colour and ask for its bar.
    QPoint at(-1, -1);
    for (int y = 0; y < shot.height() && at.x() < 0; ++y)
        for (int x = 0; x < shot.width() && at.x() < 0; ++x)
            if (QColor(shot.pixel(x, y)) == QColor(0, 116, 216) && QColor(shot.pixel(x, y + 3)) == QColor(0, 116, 216))
                at = QPoint(x, y + 1);
    ASSERT_GE(at.x(), 0);
    int64_t x = 0;
    uint64_t count = 0;
    QString title;
    auto* canvas = qobject_cast<Wyn::ZVQwtPlotCanvas4Bar*>(bars->canvas());
    ASSERT_NE(nullptr, canvas);
    ASSERT_TRUE(canvas->HitTest(at, &x, &title, &count));
    EXPECT_EQ(QStringLiteral("Person In"), title);
    EXPECT_EQ(uint64_t(x - 1), count); // row x counts x - 1 in
    EXPECT_FALSE(canvas->HitTest(QPoint(1, 1), &x, &title, &count));
    QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    EXPECT_EQ(QStringLiteral("%1 Person In %2").arg(x).arg(count), QToolTip::text());
    EXPECT_TRUE(canvas->hasMouseTracking());
    EXPECT_EQ(Qt::PointingHandCursor, canvas->cursor().shape());
}

TEST_F(Export, BadInputEndsCleanly)
{
    // A folder without rights: no file, a failure code, no message box.
    EXPECT_EQ(-2, page.WriteSheet(QStringLiteral("/proc/no-such-folder/counts.xls")));
    // A record ending before it starts is kept as it came; counts near 2^32 do not wrap.
    Pavo::PersonCountRecord odd;
    odd.startTime = 2000;
    odd.endTime = 1000;
    odd.enteredSubTotal = 4294967295u;
    page.Model()->AddRecords({odd, odd});
    page.Model()->UpdatePageCount();
    std::vector<Pavo::PersonCountRecord> all;
    ASSERT_TRUE(page.Model()->GetAllRecords(all));
    EXPECT_EQ(46u, all.size());
    EXPECT_EQ(2000u, all.front().startTime);
    EXPECT_EQ(4294967295u, all.front().enteredSubTotal); // two of them: the sum stays at the largest count
    // A channel name of 255 bytes of Chinese: the title numbers the channel, the picture is drawn.
    std::string longName;
    while (longName.size() + 3 <= 255)
        longName += "中";
    devices.names["pc2$1$0$1"] = longName;
    page.SearchChannels({QStringLiteral("pc2$1$0$1")}, {});
    const QString sheet = dir.filePath(QStringLiteral("long.xls"));
    ASSERT_EQ(0, page.WriteSheet(sheet));
    EXPECT_TRUE(Read(sheet).contains("IVS-PC-DEVICEIP:10.0.0.3 Channel:2(20"));
    EXPECT_TRUE(page.ExportPicture(dir.filePath(QStringLiteral("long.png"))));
    EXPECT_EQ(QSize(1004, 669), QImage(dir.filePath(QStringLiteral("long.png"))).size());
    // A channel that left the organisation during the search: its answers are still handled.
    fake.requests.clear();
    page.SearchChannels({QStringLiteral("gone$1$0$1")}, {});
    ASSERT_EQ(1u, fake.requests.size());
    ASSERT_NE(nullptr, fake.callback);
    auto* started = new Pavo::QueryPersonCountMsg();
    qstrncpy(started->cameraId, "gone$1$0$1", sizeof started->cameraId);
    started->nResult = 5;
    started->nSequence = fake.AnswerTo("start", "gone$1$0$1");
    fake.callback(0, started, fake.user);
    started->release();
    QCoreApplication::processEvents();
    EXPECT_EQ("stop", fake.requests.back().kind);
}
