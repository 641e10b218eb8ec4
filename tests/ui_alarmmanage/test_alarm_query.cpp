// The alarm centre's query page: the stored-alarm records of a reply read
// from bytes laid out by hand, rows and paging, check boxes, handling
// requests and confirmations, column widths.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <cstring>
#include <ctime>
#include <memory>

#include "components/OprLog/IOprLogHandleComponent.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "tests/ui_alarmmanage/AlarmManageFakes.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "ui/AlarmManage/AlarmQueryRecord.h"
#include "ui/AlarmManage/AlarmTimeConverter.h"
#include "ui/AlarmManage/QAlarmManageAlarmDealWithDlgEx.h"
#include "ui/AlarmManage/QAlarmManageAlarmOutListDlg.h"
#include "ui/AlarmManage/QAlarmManageAlarmQueryDlg.h"
#include "ui/AlarmManage/QAlarmManageTableView.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/query/QQueryAlarmCtrl.h"
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace {

using Wyn::AlarmQueryRecord;
using Wyn::QAlarmManageAlarmQueryDlg;

void Put32(std::vector<unsigned char>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

void PutText(std::vector<unsigned char>& b, size_t at, const char* text)
{
    std::memcpy(&b[at], text, std::strlen(text));
}

// One ordinary record: type at 0, event at 4, time (64-bit) at 80, idea at 96,
// state mask at 4452, id at 4456, picture path at 4520.
std::vector<unsigned char> Ordinary(const char* id, uint32_t mask, uint32_t type = 5, const char* idea = "",
                                    const char* picture = "")
{
    std::vector<unsigned char> r(4776, 0);
    Put32(r, 0, type);
    Put32(r, 4, 2);
    Put32(r, 80, 1700000000u);
    Put32(r, 84, 0);
    PutText(r, 96, idea);
    Put32(r, 4448, 1);
    Put32(r, 4452, mask);
    PutText(r, 4456, id);
    PutText(r, 4520, picture);
    return r;
}

std::shared_ptr<Pavo::QueryAlarmMsg> Reply(const char* channel, int first, int count,
                                           const std::vector<std::vector<unsigned char>>& records)
{
    auto m = std::make_shared<Pavo::QueryAlarmMsg>();
    std::strcpy(m->stCondition.szChannelId, channel);
    m->nFirstNo = first;
    m->nCount = count;
    m->nRecordCount = int32_t(records.size());
    for (const auto& r : records)
        m->pRecords.insert(m->pRecords.end(), r.begin(), r.end());
    return m;
}

// Stored alarm times in Berlin time, daylight saving hidden as the console
// shows it: an instant in summer time shows an hour earlier, so the hour
// after each switch shows the same local hour twice.
TEST(AlarmTimes, ConvertedAsTheNoDstTimeDoesInBerlin)
{
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const struct {
        uint seconds;
        const char* shown;
    } cases[] = {
        {0u, "1970-01-01 01:00:00"},          {1700000000u, "2023-11-14 23:13:20"},
        {1688169600u, "2023-07-01 01:00:00"}, // 02:00 summer time
        {1711846799u, "2024-03-31 01:59:59"}, // the last second of winter time
        {1711846800u, "2024-03-31 01:00:00"}, // 03:00 summer time
        {1711850399u, "2024-03-31 01:59:59"}, {1711850400u, "2024-03-31 03:00:00"},
        {1711850400u, "2024-03-31 03:00:00"}, // the same second again
        {1729990799u, "2024-10-27 01:59:59"}, // the last second of summer time
        {1729990800u, "2024-10-27 02:00:00"}, {1729994400u, "2024-10-27 03:00:00"},
        {4294967295u, "2106-02-07 07:28:15"},
    };
    const Wyn::AlarmTimeConverter times;
    for (const auto& c : cases) {
        QString text;
        // In the repeated hour of the autumn switch the C library's mktime takes
        // one of the two instants after its previous call, for both alike.
        const QNoDstDateTime expected = QNoDstDateTime::fromTime_t(c.seconds);
        const QNoDstDateTime value = times.Convert(c.seconds, &text);
        EXPECT_EQ(text.toStdString(), c.shown) << c.seconds;
        EXPECT_EQ(value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString(), c.shown) << c.seconds;
        EXPECT_TRUE(value == expected) << c.seconds;
        EXPECT_EQ(value.toTime_t(), expected.toTime_t()) << c.seconds;
        EXPECT_EQ(value.toDateTime().timeSpec(), Qt::LocalTime) << c.seconds;
    }
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    tzset();
}

TEST(AlarmQueryRecords, OrdinaryAndSecondFormsFromTheirOffsets)
{
    auto ordinary = Reply("dev1$1$0$0", 0, 500, {Ordinary("A-1", 16, 305, "checked twice", "/ivs/pic 1.jpg")});
    const std::vector<AlarmQueryRecord> one = Wyn::ReadAlarmQueryRecords(*ordinary);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].nAlarmType, 305);
    EXPECT_EQ(one[0].nEventKind, 2);
    EXPECT_EQ(one[0].nAlarmTime, 1700000000);
    EXPECT_EQ(one[0].strDealIdea, QStringLiteral("checked twice"));
    EXPECT_EQ(one[0].nDealStateMask, 16);
    EXPECT_EQ(one[0].strAlarmId, QStringLiteral("A-1"));
    EXPECT_EQ(one[0].strPicPath, QStringLiteral("/ivs/pic 1.jpg"));
    EXPECT_FALSE(one[0].bSecondForm);

    // The second form: type 144, time (32-bit) 148, idea 152, event 4324, source name 4332, id 4396, mask 4460.
    Pavo::QueryAlarmMsg second;
    second.nRecordCount = 1;
    second.pTypeRecords.assign(4544, 0);
    Put32(second.pTypeRecords, 144, 250);
    Put32(second.pTypeRecords, 148, 1700000123u);
    PutText(second.pTypeRecords, 152, "seen");
    Put32(second.pTypeRecords, 4324, 1);
    PutText(second.pTypeRecords, 4332, "Door host");
    PutText(second.pTypeRecords, 4396, "T-9");
    Put32(second.pTypeRecords, 4460, 8);
    const std::vector<AlarmQueryRecord> two = Wyn::ReadAlarmQueryRecords(second);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_TRUE(two[0].bSecondForm);
    EXPECT_EQ(two[0].nAlarmType, 250);
    EXPECT_EQ(two[0].nAlarmTime, 1700000123);
    EXPECT_EQ(two[0].strDealIdea, QStringLiteral("seen"));
    EXPECT_EQ(two[0].nEventKind, 1);
    EXPECT_EQ(two[0].strSourceName, QStringLiteral("Door host"));
    EXPECT_EQ(two[0].strAlarmId, QStringLiteral("T-9"));
    EXPECT_EQ(two[0].nDealStateMask, 8);
}

TEST(AlarmQueryRecords, ACountBeyondTheArrayReadsOnlyWholeRecords)
{
    auto m = Reply("dev1$1$0$0", 0, 500, {Ordinary("A-1", 16), Ordinary("A-2", 16)});
    m->nRecordCount = 5;
    m->pRecords.resize(m->pRecords.size() + 100); // a partial third record
    EXPECT_EQ(Wyn::ReadAlarmQueryRecords(*m).size(), 2u);
    m->nRecordCount = -3;
    EXPECT_TRUE(Wyn::ReadAlarmQueryRecords(*m).empty());
    // An unterminated id stops at its field's end.
    auto full = Reply("dev1$1$0$0", 0, 500, {Ordinary("", 16)});
    std::memset(&full->pRecords[4456], 'x', 64);
    EXPECT_EQ(Wyn::ReadAlarmQueryRecords(*full)[0].strAlarmId.size(), 64);
}

TEST(AlarmQueryColumns, WidthsFollowTheTableWidth)
{
    const struct {
        int width;
        int widths[8];
    } cases[] = {
        {700, {72, 92, 92, 132, 72, 72, 72, 76}},
        {608, {61, 81, 81, 121, 61, 61, 61, 61}},
        {600, {60, 80, 80, 120, 60, 60, 60, 60}},
        {200, {60, 80, 80, 120, 60, 60, 60, 60}},
    };
    for (const auto& c : cases) {
        int out[8];
        QAlarmManageAlarmQueryDlg::ColumnWidths(c.width, out);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(out[i], c.widths[i]) << c.width << " column " << i;
    }
}

class OprLogFake : public Wyn::IOprLogHandleComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(Wyn::IOprLogHandleListener*) override { return 0; }
    int DeleteListen(Wyn::IOprLogHandleListener*) override { return 0; }
    int UploadOprLog(int, int64_t, const char*, const char*, int) override { return 0; }
    int UploadLog(int, int64_t, const char*, const char*, int) override { return 0; }
};

class AlarmQueryPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.Generate(1, 1, 1);
        page.SetPanelHelpers(&oprLog, nullptr, nullptr);
        ASSERT_EQ(0, page.Init(nullptr, &devices, &analyse, 0, &tree));
        page.resize(900, 500);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    QStandardItemModel* Model() { return page.Model(); }
    QString Cell(int row, int column) { return Model()->index(row, column).data().toString(); }
    void Check(int row, bool on) { Model()->item(row, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }
    void Deliver(const std::shared_ptr<Pavo::QueryAlarmMsg>& m) { page.OnAlarmQueryNotify(m); }
    // n records "prefix-1" ... of the reply's channel.
    static std::vector<std::vector<unsigned char>> Records(const char* prefix, int n, uint32_t mask = 16)
    {
        std::vector<std::vector<unsigned char>> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(Ordinary((std::string(prefix) + "-" + std::to_string(i)).c_str(), mask));
        return out;
    }

    alarmtest::AnalyseFake analyse;
    alarmtest::DevicesFake devices;
    treetest::GeneratedTree tree;
    OprLogFake oprLog;
    QAlarmManageAlarmQueryDlg page{nullptr};
};

TEST_F(AlarmQueryPage, InitRefusesMissingComponents)
{
    QAlarmManageAlarmQueryDlg other(nullptr);
    EXPECT_EQ(-1, other.Init(nullptr, nullptr, &analyse, 0, &tree));
    EXPECT_EQ(-1, other.Init(nullptr, &devices, nullptr, 0, &tree));
    EXPECT_EQ(-1, other.Init(nullptr, &devices, &analyse, 0, nullptr));
}

TEST_F(AlarmQueryPage, RowsOfAReplyWithStatesNamesAndNumbers)
{
    // State masks 16, 8, 1 and 0, a repeated id, and a channel the organisation lacks.
    Deliver(
        Reply("dev1$1$0$0", 0, 500,
              {Ordinary("A-1", 16), Ordinary("A-2", 8), Ordinary("A-3", 1), Ordinary("A-1", 2), Ordinary("A-4", 0)}));
    ASSERT_EQ(Model()->rowCount(), 4);
    const char* states[] = {"UnProcessed", "Ignored", "Pending", "Pending"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Cell(row, 0), QString::number(row + 1)) << row;
        EXPECT_EQ(Cell(row, 1), QLatin1String(states[row])) << row;
        EXPECT_EQ(Cell(row, 4), QStringLiteral("disappear")) << row;
        EXPECT_EQ(Cell(row, 5), QStringLiteral("Lobby")) << row;
        EXPECT_EQ(Cell(row, 6), QStringLiteral("Gate")) << row;
        EXPECT_EQ(Model()->item(row, 0)->checkState(), Qt::Unchecked);
    }
    EXPECT_EQ(Cell(0, 3), QNoDstDateTime::fromTime_t(1700000000).toString("yyyy-MM-dd hh:mm:ss"));
    // A full page keeps its next start; the next reply's rows number on.
    EXPECT_EQ(page.NextStart(), 0);
    Deliver(Reply("other$1$0$7", 0, 2, Records("B", 2)));
    ASSERT_EQ(Model()->rowCount(), 6);
    EXPECT_EQ(page.NextStart(), 2);
    EXPECT_EQ(Cell(5, 0), QStringLiteral("6"));
    EXPECT_EQ(Cell(5, 5), QString());
    EXPECT_EQ(Cell(5, 6), QString());
    // A partial page ends the channel.
    Deliver(Reply("other$1$0$7", 2, 2, Records("C", 1)));
    EXPECT_EQ(page.NextStart(), 0);
    EXPECT_EQ(Model()->rowCount(), 7);
}

// A whole page of records drawn in the table: the first row's device name
// painted in its cell, the rest reachable by the scroll bar.
TEST_F(AlarmQueryPage, AFullReplyIsDrawnInTheTable)
{
    Deliver(Reply("dev1$1$0$0", 0, 500, Records("P", 500)));
    ASSERT_EQ(Model()->rowCount(), 500);
    QCoreApplication::processEvents();
    Wyn::QAlarmManageTableView* table = page.Table();
    EXPECT_GT(table->verticalScrollBar()->maximum(), 0);
    const QRect cell = table->visualRect(Model()->index(0, 5));
    ASSERT_TRUE(cell.isValid());
    ASSERT_TRUE(table->viewport()->rect().contains(cell));
    const QImage shot = table->viewport()->grab().toImage();
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    if (!dir.isEmpty())
        shot.save(dir + QStringLiteral("/alarm_query_full_reply.png"));
    const qreal scale = shot.devicePixelRatio();
    const QRect inShot(cell.topLeft() * scale, cell.size() * scale);
    const QRgb ground = shot.pixel(inShot.right() - 1, inShot.top() + 1);
    int text = 0;
    for (int y = inShot.top(); y <= inShot.bottom(); ++y)
        for (int x = inShot.left(); x <= inShot.right(); ++x)
            text += qGray(shot.pixel(x, y)) + 60 < qGray(ground);
    EXPECT_GT(text, 10) << "no text drawn in the first row's device cell";
}

TEST_F(AlarmQueryPage, AnEmptyChannelHasItsNotice)
{
    QSignalSpy notices(&page, &QAlarmManageAlarmQueryDlg::sgnShowNotify);
    Deliver(Reply("dev1$1$0$0", 0, 500, {}));
    Deliver(Reply("nowhere$1$0$0", 0, 500, {}));
    page.OnAlarmQueryNotify(nullptr);
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0][0].toString(), QStringLiteral("channelGatedon't have any alarm info!"));
    EXPECT_EQ(notices[1][0].toString(), QStringLiteral("channeldon't have any alarm info!"));
    EXPECT_EQ(Model()->rowCount(), 0);
}

TEST_F(AlarmQueryPage, CheckBoxesFollowTheSelectionAndTheHeader)
{
    Deliver(Reply("dev1$1$0$0", 0, 500, Records("A", 4)));
    auto* header = qobject_cast<Wyn::QCheckBoxHeader*>(page.Table()->horizontalHeader());
    ASSERT_NE(header, nullptr);
    // Three rows selected: checking one of them checks all three.
    page.Table()->selectRow(0);
    page.Table()->selectionModel()->select(Model()->index(1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    page.Table()->selectionModel()->select(Model()->index(2, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Check(1, true);
    EXPECT_EQ(page.SelectedCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Model()->item(row, 0)->checkState(), Qt::Checked) << row;
    EXPECT_EQ(Model()->item(3, 0)->checkState(), Qt::Unchecked);
    EXPECT_NE(header->CheckState(0), int(QStyle::State_On));
    page.Table()->clearSelection();
    Check(3, true);
    EXPECT_EQ(page.SelectedCount(), 4);
    EXPECT_EQ(header->CheckState(0), int(QStyle::State_On));
    QList<Wyn::Alarm_Info> selected;
    page.CollectSelectedAlarms(selected);
    ASSERT_EQ(selected.size(), 4);
    EXPECT_EQ(selected[0].strAlarmId, QStringLiteral("A-1"));
    EXPECT_EQ(selected[3].strAlarmId, QStringLiteral("A-4"));
    EXPECT_EQ(selected[0].strSourceId, QStringLiteral("dev1$1$0$0"));
    // The header's box unchecks them all; a new search forgets everything.
    page.OnSelAllRows(0, false);
    EXPECT_EQ(page.SelectedCount(), 0);
    page.OnSelAllRows(0, true);
    EXPECT_EQ(page.SelectedCount(), 4);
    page.OnBnSearchClicked(1);
    EXPECT_EQ(page.SelectedCount(), 0);
    EXPECT_EQ(Model()->rowCount(), 0);
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("m_labelSelectNum"))->text(), QStringLiteral("0"));
    selected.clear();
    page.CollectSelectedAlarms(selected);
    EXPECT_TRUE(selected.isEmpty());
}

TEST_F(AlarmQueryPage, HandlingRequestsAndTheirConfirmation)
{
    qRegisterMetaType<Alarm_DealWith_Sender_e>();
    qRegisterMetaType<Alarm_DealWith_e>();
    Deliver(Reply("dev1$1$0$0", 0, 500, {Ordinary("B-2", 16), Ordinary("B-1", 16), Ordinary("B-3", 16)}));
    QSignalSpy asks(&page, &QAlarmManageAlarmQueryDlg::sgnAlarmStateChange);
    {
        // Nothing checked: the message, no dialog.
        alarmtest::BoxCloser closer;
        page.OnBatchDealWith();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.texts.isEmpty(); }, 5000));
        EXPECT_EQ(closer.texts.first(), QStringLiteral("Please select one alarm"));
        EXPECT_EQ(page.DealWithDialog(), nullptr);
    }
    // Checked rows: the dialog opens for the alarm whose id sorts first.
    Check(0, true);
    Check(1, true);
    page.OnBatchDealWith();
    ASSERT_NE(page.DealWithDialog(), nullptr);
    EXPECT_TRUE(page.DealWithDialog()->isVisible());
    EXPECT_EQ(page.DealWithDialog()->Sender(), ALARM_SENDER_QUERY_BATCH);
    EXPECT_EQ(page.DealWithDialog()->Alarm()->strAlarmId, QStringLiteral("B-1"));
    page.DealWithDialog()->SetChoice(ALARM_DEALWITH_RESOLVED, QStringLiteral("done"));
    page.DealWithDialog()->findChild<QPushButton*>(QStringLiteral("m_btnOK"))->click();
    ASSERT_EQ(asks.size(), 1);
    EXPECT_EQ(asks[0][0].value<Alarm_DealWith_Sender_e>(), ALARM_SENDER_QUERY_BATCH);
    // The process icon of the third row: sender 4, and the dialog's record.
    page.OnProcessClicked(2);
    EXPECT_EQ(page.DealWithDialog()->Sender(), ALARM_SENDER_QUERY_SINGLE);
    Wyn::Alarm_Info shown;
    page.FillFromDealWithDialog(&shown);
    EXPECT_EQ(shown.strAlarmId, QStringLiteral("B-3"));
    page.OnProcessClicked(99);
    EXPECT_EQ(page.DealWithDialog()->Alarm()->strAlarmId, QStringLiteral("B-3"));

    // A confirmation: its row shows the state and is unchecked; unknown ids change nothing.
    Wyn::Alarm_Info confirmed;
    confirmed.nDealState = ALARM_DEALWITH_RESOLVED;
    confirmed.strDealIdea = QStringLiteral("done");
    page.UpdateAlarmState(QStringLiteral("B-2"), confirmed);
    page.UpdateAlarmState(QStringLiteral("nope"), confirmed);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("Reslove"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("UnProcessed"));
    EXPECT_EQ(Model()->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(page.SelectedCount(), 1);
}

// The texts of a row are its cells' display and edit values, strings as the
// page wrote them; a confirmed state is told to the table (which redraws the
// cell), the same state again tells it nothing.
TEST_F(AlarmQueryPage, CellTextsAndAConfirmedStateToldToTheTable)
{
    Deliver(Reply("dev1$1$0$0", 0, 500, {Ordinary("E-1", 16), Ordinary("E-2", 16)}));
    ASSERT_EQ(Model()->rowCount(), 2);
    for (int column = 1; column < 8; ++column) {
        const QModelIndex cell = Model()->index(0, column);
        EXPECT_EQ(cell.data(Qt::DisplayRole).userType(), int(QMetaType::QString)) << column;
        EXPECT_EQ(cell.data(Qt::EditRole), cell.data(Qt::DisplayRole)) << column;
        EXPECT_EQ(Model()->item(0, column)->text(), cell.data().toString()) << column;
    }
    EXPECT_TRUE(Model()->index(0, 7).data().toString().isEmpty());
    EXPECT_EQ(Model()->item(1, 2)->text(), Cell(1, 2));
    EXPECT_FALSE(Model()->index(0, 5).data(Qt::ToolTipRole).isValid());
    QSignalSpy changed(Model(), &QAbstractItemModel::dataChanged);
    QSignalSpy items(Model(), &QStandardItemModel::itemChanged);
    Wyn::Alarm_Info confirmed;
    confirmed.nDealState = ALARM_DEALWITH_RESOLVED;
    page.UpdateAlarmState(QStringLiteral("E-2"), confirmed);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("Reslove"));
    auto toldOf = [&](int row, int column) {
        int n = 0;
        for (const QList<QVariant>& signal : changed) {
            const QModelIndex from = signal[0].toModelIndex(), to = signal[1].toModelIndex();
            n += from.row() <= row && row <= to.row() && from.column() <= column && column <= to.column();
        }
        return n;
    };
    EXPECT_EQ(toldOf(1, 1), 1);
    EXPECT_EQ(toldOf(0, 1), 0);
    const int before = changed.size(), itemsBefore = items.size();
    page.UpdateAlarmState(QStringLiteral("E-2"), confirmed);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("Reslove"));
    EXPECT_EQ(changed.size(), before) << "the same state again";
    EXPECT_EQ(items.size(), itemsBefore);
    // Cleared by hand, the cell has no text and says so.
    Model()->item(1, 1)->setData(QVariant(), Qt::DisplayRole);
    EXPECT_FALSE(Model()->index(1, 1).data().isValid());
    EXPECT_EQ(toldOf(1, 1), 2);
}

TEST_F(AlarmQueryPage, DealWithDialogLeavesWithThePage)
{
    Deliver(Reply("dev1$1$0$0", 0, 500, {Ordinary("B-1", 16)}));
    page.OnProcessClicked(0);
    ASSERT_NE(page.DealWithDialog(), nullptr);
    ASSERT_TRUE(page.DealWithDialog()->isVisible());
    // The operator opens another module: the page goes out of sight, and its dialog with it.
    page.hide();
    EXPECT_FALSE(page.DealWithDialog()->isVisible());
}

TEST_F(AlarmQueryPage, ADoubleClickAsksForTheCurrentAlarm)
{
    qRegisterMetaType<Wyn::Alarm_Info*>("Alarm_Info*");
    Deliver(Reply("dev1$1$0$0", 0, 500, Records("D", 2)));
    // The picture path is the record's own, also once the device names are gone.
    page.UnInit();
    Deliver(Reply("dev1$1$0$0", 2, 500, {Ordinary("P-1", 16, 305, "", "ivs/p1.jpg")}));
    page.Table()->setCurrentIndex(Model()->index(2, 3));
    QSignalSpy pictured(&page, &QAlarmManageAlarmQueryDlg::sgnDbClickedAlarmInfo);
    page.OnTableViewDbClicked(Model()->index(2, 3));
    ASSERT_EQ(pictured.size(), 1);
    EXPECT_EQ(pictured[0][0].value<Wyn::Alarm_Info*>()->strAlarmPicPath, QStringLiteral("ivs/p1.jpg"));
    EXPECT_TRUE(pictured[0][0].value<Wyn::Alarm_Info*>()->strDevName.isEmpty());
    QSignalSpy opened(&page, &QAlarmManageAlarmQueryDlg::sgnDbClickedAlarmInfo);
    page.Table()->setCurrentIndex(Model()->index(1, 3));
    page.OnTableViewDbClicked(Model()->index(1, 3));
    ASSERT_EQ(opened.size(), 1);
    auto* alarm = opened[0][0].value<Wyn::Alarm_Info*>();
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->strAlarmId, QStringLiteral("D-2"));
    EXPECT_EQ(alarm->nSequence, 2);
}

// "dev1" of the centre's fakes with one alarm output, "dev1$4$0$0" ("Siren").
class OutputDevices : public alarmtest::DevicesFake {
public:
    int GetChnlCount(const char* dev, int unitType, int unit) override
    {
        return std::string(dev) == "dev1" && unitType == 4 && unit == 0 ? 1 : 0;
    }
    int GetChnlInfoByIndexEx(const char* dev, int unitType, int unit, int pos, Wyn::ChannelInfo* out, int) override
    {
        if (std::string(dev) != "dev1" || unitType != 4 || unit != 0 || pos != 0)
            return -1;
        out->strChannelId = "dev1$4$0$0";
        return 0;
    }
    int GetChnlBaseInfo(const char* channel, Wyn::ChannelInfo* out) override
    {
        if (std::string(channel) != "dev1$4$0$0")
            return alarmtest::DevicesFake::GetChnlBaseInfo(channel, out);
        out->strChannelId = channel;
        out->strName = "Siren";
        return 0;
    }
};

// The output list a "more" link action of the panel opens for a device, run
// modally over the page: its parent, its rows, and that it is gone after.
struct OpenedOutputs {
    bool seen = false;
    QWidget* parent = nullptr;
    QStringList names;
};

OpenedOutputs MoreLinkActions(QAlarmManageAlarmQueryDlg& page, const QString& deviceId)
{
    OpenedOutputs opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Wyn::QAlarmManageAlarmOutListDlg*>(QApplication::activeModalWidget());
        if (!dialog || opened.seen)
            return;
        opened.seen = true;
        opened.parent = dialog->parentWidget();
        for (int row = 0; row < dialog->Model()->rowCount(); ++row)
            opened.names << dialog->Model()->index(row, 1).data().toString();
        dialog->reject();
    });
    poll.start(10);
    emit page.Panel()->SgnAlarmLinkActionMore(deviceId);
    EXPECT_TRUE(page.findChildren<Wyn::QAlarmManageAlarmOutListDlg*>().isEmpty()) << "destroyed when it closes";
    return opened;
}

class OprLogNull : public Wyn::IOprLogHandleComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(Wyn::IOprLogHandleListener*) override { return 0; }
    int DeleteListen(Wyn::IOprLogHandleListener*) override { return 0; }
    int UploadOprLog(int, int64_t, const char*, const char*, int) override { return 0; }
    int UploadLog(int, int64_t, const char*, const char*, int) override { return 0; }
};

// The centre's set-up of the page needs device information, alarm analysis
// and the tree message worker; a refused set-up keeps nothing, so the output
// list of a link action has no device information to list from.
TEST(AlarmQuerySetUp, SetComponentsNeedsTheTreeWorkerAndLinkActionsListTheDevicesOutputs)
{
    OutputDevices devices;
    alarmtest::AnalyseFake analyse;
    OprLogNull oprLog;
    treetest::GeneratedTree tree;
    tree.Generate(1, 1, 1);
    auto* worker = new Wyn::CTreeMsgTransfer;
    {
        QAlarmManageAlarmQueryDlg page(nullptr);
        page.SetTreeData(&tree);
        page.resize(900, 500);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        EXPECT_EQ(-1, page.SetComponents(nullptr, &devices, &analyse, &oprLog, nullptr));
        EXPECT_EQ(-1, page.SetComponents(nullptr, nullptr, &analyse, &oprLog, worker));
        EXPECT_EQ(-1, page.SetComponents(nullptr, &devices, nullptr, &oprLog, worker));
        OpenedOutputs none = MoreLinkActions(page, QStringLiteral("dev1"));
        ASSERT_TRUE(none.seen);
        EXPECT_TRUE(none.names.isEmpty()) << none.names.join(QLatin1Char(',')).toStdString();

        ASSERT_EQ(0, page.SetComponents(nullptr, &devices, &analyse, &oprLog, worker));
        OpenedOutputs listed = MoreLinkActions(page, QStringLiteral("dev1"));
        ASSERT_TRUE(listed.seen);
        EXPECT_EQ(listed.parent, &page);
        EXPECT_EQ(listed.names, QStringList{QStringLiteral("Siren")});
        EXPECT_TRUE(MoreLinkActions(page, QStringLiteral("other")).names.isEmpty());

        // Disabled while the central server is lost: the table and the panel's own controls.
        QAbstractButton* search = page.Panel()->GetSearchButton();
        ASSERT_NE(search, nullptr);
        page.SetControlsEnabled(false);
        EXPECT_FALSE(page.Table()->isEnabled());
        EXPECT_FALSE(search->isEnabled());
        EXPECT_TRUE(page.Panel()->isEnabled()) << "the panel disables its own controls";
        page.SetControlsEnabled(true);
        EXPECT_TRUE(page.Table()->isEnabled());
        EXPECT_TRUE(search->isEnabled());
        page.UnInit();
    }
    worker->release();
}

} // namespace
