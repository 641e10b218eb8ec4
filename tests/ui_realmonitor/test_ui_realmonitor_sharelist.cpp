// The received-share list: rows, check marks and what "play" sends.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "../ui_common/KitTestEnv.h"
#include "ui/RealMonitor/CFLSendAlarmListDlg.h"
#include "ui/common/QCheckBoxHeader.h"

using Wyn::CFLSendAlarmListDlg;

namespace {

using Col = CFLSendAlarmListDlg::Column;

QString at(const CFLSendAlarmListDlg& d, int row, int col)
{
    return d.Model()->item(row, col)->text();
}

void check(CFLSendAlarmListDlg& d, int row, bool on = true)
{
    d.Model()->item(row, Col::ColSerial)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

bool headerChecked(const CFLSendAlarmListDlg& d)
{
    return d.Header()->CheckState(0) == QStyle::State_On;
}

TEST(SendAlarmList, RowsNewestFirstWithTheirTexts)
{
    CFLSendAlarmListDlg d;
    EXPECT_EQ(7, d.Model()->columnCount());
    EXPECT_TRUE(d.AlarmSendTabView->isColumnHidden(Col::ColMonitorId));
    EXPECT_FALSE(headerChecked(d));
    const struct {
        int plan, source;
        const char* kind;
    } cases[] = {{1, 1, "RealVedio"},
                 {0, 1, "RealVedio"},
                 {2, 2, "DevicePlayBackVideo"},
                 {2, 3, "CenterPlayBackVideo"},
                 {2, 4, "RealVedio"},
                 {3, 1, "ANPRPic"},
                 {7, 3, "RealVedio"}};
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        EXPECT_EQ(1, d.OnInsertSendAlarm(QStringLiteral("cam-%1").arg(n), QStringLiteral("operator2"),
                                         QStringLiteral("look at %1").arg(n), QStringLiteral("Gate %1").arg(n), c.plan,
                                         c.source));
        EXPECT_EQ(QString::number(n), at(d, 0, Col::ColSerial));
        EXPECT_EQ(QStringLiteral("cam-%1").arg(n), at(d, 0, Col::ColMonitorId));
        EXPECT_EQ(QString::fromLatin1(c.kind), at(d, 0, Col::ColPlayType)) << c.plan << " " << c.source;
        EXPECT_EQ(QStringLiteral("Gate %1").arg(n), at(d, 0, Col::ColChannelName));
        EXPECT_EQ(QStringLiteral("operator2"), at(d, 0, Col::ColSendUser));
        EXPECT_EQ(QStringLiteral("look at %1").arg(n), at(d, 0, Col::ColDescribe));
        EXPECT_EQ(QStringLiteral("look at %1").arg(n), d.Model()->item(0, Col::ColDescribe)->toolTip());
        EXPECT_TRUE(QDateTime::fromString(at(d, 0, Col::ColTime), QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid());
        EXPECT_TRUE(d.Model()->item(0, Col::ColSerial)->isCheckable());
        EXPECT_EQ(Qt::Unchecked, d.Model()->item(0, Col::ColSerial)->checkState());
    }
    // Without camera id or sender nothing is added and the serial does not move.
    EXPECT_EQ(0, d.OnInsertSendAlarm(QString(), QStringLiteral("u"), {}, {}, 1, 1));
    EXPECT_EQ(0, d.OnInsertSendAlarm(QStringLiteral("c"), QString(), {}, {}, 1, 1));
    EXPECT_EQ(n, d.Model()->rowCount());
    d.OnInsertSendAlarm(QStringLiteral("c"), QStringLiteral("u"), {}, {}, 1, 1);
    EXPECT_EQ(QString::number(n + 1), at(d, 0, Col::ColSerial));
}

TEST(SendAlarmList, KeepsTheNewestHundredRows)
{
    CFLSendAlarmListDlg d;
    for (int i = 1; i <= 101; ++i)
        d.OnInsertSendAlarm(QStringLiteral("cam-%1").arg(i), QStringLiteral("u"), {}, {}, 1, 1);
    EXPECT_EQ(100, d.Model()->rowCount());
    EXPECT_EQ(100, d.AlarmSendTabView->verticalHeader()->count()); // the view shows them
    EXPECT_EQ(QStringLiteral("101"), at(d, 0, Col::ColSerial));
    EXPECT_EQ(QStringLiteral("2"), at(d, 99, Col::ColSerial));
    d.OnInsertSendAlarm(QStringLiteral("cam-102"), QStringLiteral("u"), {}, {}, 1, 1);
    EXPECT_EQ(100, d.Model()->rowCount());
    EXPECT_EQ(QStringLiteral("102"), at(d, 0, Col::ColSerial));
    EXPECT_EQ(QStringLiteral("3"), at(d, 99, Col::ColSerial));
}

class SendAlarmListPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rows bottom to top: recorded (device), live, recorded (central), live, plate.
        d.OnInsertSendAlarm("rec-dev", "u", {}, {}, 2, 2);
        d.OnInsertSendAlarm("live-1", "u", {}, {}, 1, 1);
        d.OnInsertSendAlarm("rec-centre", "u", {}, {}, 2, 3);
        d.OnInsertSendAlarm("live-2", "u", {}, {}, 0, 1);
        d.OnInsertSendAlarm("plate", "u", {}, {}, 3, 1);
        d.show();
    }
    int rowOf(const QString& id)
    {
        for (int r = 0; r < d.Model()->rowCount(); ++r)
            if (at(d, r, Col::ColMonitorId) == id)
                return r;
        return -1;
    }
    CFLSendAlarmListDlg d;
};

TEST_F(SendAlarmListPlay, OpensLiveRecordedAndPlateRowsInThatOrder)
{
    QStringList order;
    QStringList live, plates;
    QString recorded, time;
    int source = 0;
    QObject::connect(&d, &CFLSendAlarmListDlg::sgnOpenVideoByChannelID, [&](QStringList ids) {
        order << "live";
        live = ids;
    });
    QObject::connect(&d, &CFLSendAlarmListDlg::sgnOpenPlayBackByChannelID, [&](QString id, int src, QString t) {
        order << "recorded";
        recorded = id;
        source = src;
        time = t;
    });
    QObject::connect(&d, &CFLSendAlarmListDlg::sgnOpenANPRByChannelID, [&](QStringList ids) {
        order << "plate";
        plates = ids;
    });
    for (const char* id : {"live-1", "live-2", "rec-centre", "plate"})
        check(d, rowOf(id));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(QStringList({"live", "recorded", "plate"}), order);
    EXPECT_EQ(QStringList({"live-2", "live-1"}), live);
    EXPECT_EQ(QStringLiteral("rec-centre"), recorded);
    EXPECT_EQ(3, source);
    EXPECT_EQ(at(d, rowOf("rec-centre"), Col::ColTime), time);
    EXPECT_EQ(QStringList({"plate"}), plates);
    EXPECT_FALSE(d.isVisible());
    for (int r = 0; r < d.Model()->rowCount(); ++r)
        EXPECT_EQ(Qt::Unchecked, d.Model()->item(r, Col::ColSerial)->checkState());
    EXPECT_EQ(5, d.Model()->rowCount());

    // A device recording alone goes with source 2.
    order.clear();
    d.show();
    check(d, rowOf("rec-dev"));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(QStringList({"recorded"}), order);
    EXPECT_EQ(2, source);
}

TEST_F(SendAlarmListPlay, RefusesNothingCheckedAndTwoRecordings)
{
    QSignalSpy live(&d, &CFLSendAlarmListDlg::sgnOpenVideoByChannelID);
    QSignalSpy recorded(&d, &CFLSendAlarmListDlg::sgnOpenPlayBackByChannelID);
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_EQ(QStringList({"Please select one channel!"}), answers.Texts());
    }
    check(d, rowOf("rec-dev"));
    check(d, rowOf("rec-centre"));
    check(d, rowOf("live-1"));
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_EQ(QStringList({"Playback only select one channel!"}), answers.Texts());
    }
    EXPECT_EQ(0, live.count());
    EXPECT_EQ(0, recorded.count());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Qt::Checked, d.Model()->item(rowOf("live-1"), Col::ColSerial)->checkState());
    // "wait" keeps the rows and clears the marks.
    QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(5, d.Model()->rowCount());
    EXPECT_EQ(Qt::Unchecked, d.Model()->item(rowOf("live-1"), Col::ColSerial)->checkState());
}

TEST_F(SendAlarmListPlay, CheckingASelectedRowChecksTheSelectionAndTheHeaderFollows)
{
    QItemSelectionModel* sel = d.AlarmSendTabView->selectionModel();
    for (int r : {0, 1, 2})
        sel->select(d.Model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    check(d, 1);
    for (int r : {0, 1, 2})
        EXPECT_EQ(Qt::Checked, d.Model()->item(r, Col::ColSerial)->checkState()) << r;
    EXPECT_EQ(Qt::Unchecked, d.Model()->item(3, Col::ColSerial)->checkState());
    EXPECT_FALSE(headerChecked(d));
    // An unselected row changes alone; the last one makes the header checked.
    sel->clearSelection();
    check(d, 3);
    EXPECT_FALSE(headerChecked(d));
    check(d, 4);
    EXPECT_TRUE(headerChecked(d));
    check(d, 4, false);
    EXPECT_FALSE(headerChecked(d));
    check(d, 4);
    EXPECT_TRUE(headerChecked(d));
    // A new, unchecked row unchecks the header.
    d.OnInsertSendAlarm("late", "u", {}, {}, 1, 1);
    EXPECT_FALSE(headerChecked(d));
}

TEST_F(SendAlarmListPlay, HeaderBoxChecksEveryRow)
{
    d.OnCheckAll(0, true);
    for (int r = 0; r < d.Model()->rowCount(); ++r)
        EXPECT_EQ(Qt::Checked, d.Model()->item(r, Col::ColSerial)->checkState());
    EXPECT_TRUE(headerChecked(d));
    d.OnCheckAll(2, false); // only column 0 has the box
    EXPECT_EQ(Qt::Checked, d.Model()->item(0, Col::ColSerial)->checkState());
    d.OnCheckAll(0, false);
    for (int r = 0; r < d.Model()->rowCount(); ++r)
        EXPECT_EQ(Qt::Unchecked, d.Model()->item(r, Col::ColSerial)->checkState());
    EXPECT_FALSE(headerChecked(d));
}

} // namespace
