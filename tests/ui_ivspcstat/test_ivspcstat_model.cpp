// The paged people-count model: merging by slot, paging, compensation.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstring>

#include "ui/IvsPcStat/QIvsPcPerCntTlbviewModel.h"
#include "ui/common/QNoDstDateTime.h"

using Wyn::QIvsPcPerCntTlbviewModel;

namespace {

Pavo::PersonCountRecord Slot(uint32_t start, uint32_t end, uint32_t in, uint32_t out)
{
    Pavo::PersonCountRecord r;
    r.startTime = start;
    r.endTime = end;
    r.enteredSubTotal = in;
    r.exitedSubtotal = out;
    return r;
}

std::vector<Pavo::PersonCountRecord> Slots(int n)
{
    std::vector<Pavo::PersonCountRecord> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Slot(1700000000u + 3600u * uint32_t(i), 1700000000u + 3600u * uint32_t(i) + 3599u, 1, 1));
    return out;
}

QString Cell(const QIvsPcPerCntTlbviewModel& m, int row, int column)
{
    return m.data(m.index(row, column)).toString();
}

} // namespace

TEST(IvsPcModel, FortyFiveRecordsMakeThreePagesNumberedAcrossPages)
{
    QIvsPcPerCntTlbviewModel m;
    m.AddRecords(Slots(45));
    EXPECT_EQ(0, m.rowCount()); // rows appear only once the pages are counted
    m.UpdatePageCount();
    EXPECT_EQ(3, m.PageCount());
    EXPECT_EQ(1, m.CurrentPage());
    EXPECT_EQ(20, m.rowCount());
    m.LastPage();
    ASSERT_EQ(5, m.rowCount());
    EXPECT_EQ(QStringLiteral("41"), Cell(m, 0, 0));
    EXPECT_EQ(QStringLiteral("45"), Cell(m, 4, 0));
    EXPECT_FALSE(m.data(m.index(5, 0)).isValid());
    m.PrePage();
    EXPECT_EQ(QStringLiteral("21"), Cell(m, 0, 0));
}

TEST(IvsPcModel, GoToPageIsHeldToThePagesAndTheSamePageOnlySignals)
{
    QIvsPcPerCntTlbviewModel m;
    m.AddRecords(Slots(45));
    m.UpdatePageCount();
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    QSignalSpy reseted(&m, &QIvsPcPerCntTlbviewModel::sgnViewModelReseted);
    m.GoToPage(99);
    EXPECT_EQ(3, m.CurrentPage());
    m.GoToPage(0);
    EXPECT_EQ(1, m.CurrentPage());
    EXPECT_EQ(2, resets.count());
    m.GoToPage(1);
    EXPECT_EQ(2, resets.count());
    ASSERT_EQ(3, reseted.count());
    EXPECT_EQ((QList<QVariant>{1, 20, 3, 20}), reseted.last());
}

TEST(IvsPcModel, PageMovesBeyondTheEndsChangeNothing)
{
    QIvsPcPerCntTlbviewModel m;
    m.UpdatePageCount();
    EXPECT_EQ(1, m.CurrentPage());
    EXPECT_EQ(0, m.PageCount());
    EXPECT_FALSE(m.ChkPrePageStatus());
    m.AddRecords(Slots(3));
    m.UpdatePageCount();
    m.NextPage();
    EXPECT_EQ(1, m.CurrentPage());
    EXPECT_FALSE(m.ChkNextPageStatus());
}

TEST(IvsPcModel, OneSlotOfTwoChannelsAddsUp)
{
    QIvsPcPerCntTlbviewModel m;
    m.AddRecords({Slot(36000, 39599, 3, 1)});
    m.AddRecords({Slot(36000, 39599, 4, 2)});
    m.UpdatePageCount();
    ASSERT_EQ(1, m.rowCount());
    EXPECT_EQ(QStringLiteral("7"), Cell(m, 0, 3));
    EXPECT_EQ(QStringLiteral("3"), Cell(m, 0, 4));
}

// 6 x 10 and 4 x 15 have one product: they are two slots, in time order.
TEST(IvsPcModel, SlotsWithEqualProductsStayTwoRowsInTimeOrder)
{
    QIvsPcPerCntTlbviewModel m;
    m.SetStatUnit(QIvsPcPerCntTlbviewModel::kMinute);
    m.AddRecords({Slot(6, 10, 1, 0), Slot(4, 15, 2, 0)});
    m.UpdatePageCount();
    ASSERT_EQ(2, m.rowCount());
    EXPECT_EQ(QStringLiteral("2"), Cell(m, 0, 3));
    EXPECT_EQ(QStringLiteral("1"), Cell(m, 1, 3));
    EXPECT_EQ(QNoDstDateTime::fromTime_t(4).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), Cell(m, 0, 1));
}

TEST(IvsPcModel, CompensationScalesOnlyWhatIsShown)
{
    struct Case {
        float factor;
        uint32_t stored;
        uint64_t shown;
    } cases[] = {{0.5f, 3, 6},
                 {0.3f, 1, 3},
                 {0.87f, 87, 100},
                 {1.0f, 4294967295u, 4294967295u},
                 {0.5f, 4294967295u, 8589934590u}};
    for (const Case& c : cases) {
        QIvsPcPerCntTlbviewModel m;
        m.SetCompensateFactor(c.factor);
        m.AddRecords({Slot(100, 200, c.stored, 0)});
        m.UpdatePageCount();
        EXPECT_EQ(c.shown, m.data(m.index(0, 3)).toULongLong()) << c.factor << " " << c.stored;
        std::vector<Pavo::PersonCountRecord> all;
        ASSERT_TRUE(m.GetAllRecords(all));
        EXPECT_EQ(c.stored, all.at(0).enteredSubTotal);
    }
    QIvsPcPerCntTlbviewModel m;
    m.SetCompensateFactor(0); // ignored
    EXPECT_FLOAT_EQ(1.0f, m.CompensateFactor());
}

TEST(IvsPcModel, DatesAloneForDayMonthAndYear)
{
    const uint32_t t = QNoDstDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)).toTime_t();
    for (int unit = 0; unit < 5; ++unit) {
        QIvsPcPerCntTlbviewModel m;
        m.SetStatUnit(unit);
        m.AddRecords({Slot(t, t + 59, 1, 1)});
        m.UpdatePageCount();
        EXPECT_EQ(unit >= 2 ? QStringLiteral("2024-05-01") : QStringLiteral("2024-05-01 10:00:00"), Cell(m, 0, 1))
            << unit;
    }
}

TEST(IvsPcModel, HeadersOnlyHorizontalForDisplay)
{
    QIvsPcPerCntTlbviewModel m;
    EXPECT_EQ(5, m.columnCount());
    EXPECT_EQ(QStringLiteral("Count In"), m.headerData(3, Qt::Horizontal).toString());
    EXPECT_FALSE(m.headerData(3, Qt::Vertical).isValid());
    EXPECT_FALSE(m.headerData(3, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(m.headerData(5, Qt::Horizontal).isValid());
}

TEST(IvsPcModel, RecordsOfAPageAnswerReadFromTheirBytes)
{
    std::vector<char> entry(60, 0);
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            entry[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
    };
    put(0, 2);
    std::memcpy(entry.data() + 4, "Door", 4);
    put(36, 1000);
    put(40, 1600);
    put(44, 10);
    put(48, 5);
    put(52, 3);
    put(56, 8);
    Pavo::PersonCountRecord r;
    ASSERT_TRUE(Pavo::PersonCountRecord::Read(entry, &r));
    EXPECT_EQ(2, r.channel);
    EXPECT_STREQ("Door", r.ruleName);
    EXPECT_EQ(1000u, r.startTime);
    EXPECT_EQ(1600u, r.endTime);
    EXPECT_EQ(10u, r.enteredSubTotal);
    EXPECT_EQ(5u, r.exitedSubtotal);
    EXPECT_EQ(8, r.maxInside);
    entry.resize(59);
    EXPECT_FALSE(Pavo::PersonCountRecord::Read(entry, &r));
}
