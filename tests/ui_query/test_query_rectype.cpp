// The record-type box: masks and modes against summaries and codes, and the
// record-source window's "recordtype" in Localcfg.ini.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "../ui_common/KitTestEnv.h"
#include "ui/common/QLocalIni.h"
#include "ui/query/QQueryRecordCondWnd.h"
#include "ui/query/QRecTypeComboBox.h"
#include "ui/query/QTypeLabel.h"
#include "ui/query/QueryCond.h"

using namespace Wyn;

namespace {

std::vector<int> Others()
{
    std::vector<int> v;
    for (int c = 10; c <= 48; ++c)
        v.push_back(c);
    v.push_back(300);
    return v;
}

// Clicks the popup row whose value is v.
void ClickRow(QRecTypeComboBox& box, int value)
{
    box.OnBeginOper();
    auto* list = qobject_cast<QListWidget*>(box.view());
    ASSERT_TRUE(list);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == value) {
            QTest::mouseClick(list->itemWidget(list->item(i)), Qt::LeftButton);
            return;
        }
    FAIL() << "no row " << value;
}

} // namespace

TEST(RecTypeComboBox, MasksAndModesGiveSummariesAndCodes)
{
    struct Case {
        int mode;
        int64_t mask;
        QString text;
        std::vector<int> codes;
    };
    const std::vector<Case> cases = {
        {3, 124, "All Record", {0}},
        {3, 20, "Time Record;Video Lost", {4, 6}},
        {3, 16, "Video Lost", {4}},
        {3, 8, "Move Detection", {3}},
        {3, 32, "Video Shelter", {5}},
        {3, 64, "Other Record", Others()},
        {3, 4 | 64, "Time Record;Other Record",
         [] {
             std::vector<int> v{6};
             for (int c : Others())
                 v.push_back(c);
             return v;
         }()},
        {3, 0, "None", {}},
        {2, 3, "All Record", {0}},
        {2, 1, "Alarm Record", {2}},
        {2, 2, "Move Detection", {3}},
        {2, 0, "None", {}},
        {0, 5, "", {2, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " mask " << c.mask);
        EXPECT_EQ(c.text, QRecTypeComboBox::SummaryText(c.mode, c.mask));
    }
    // Codes through the box itself: the mask is set by clicking rows.
    QRecTypeComboBox box;
    std::vector<int> codes;
    box.SetRecTypeMode(3);
    box.UpdateDisplayText();
    box.GetRecordTypes(codes);
    EXPECT_EQ(std::vector<int>{0}, codes);
    EXPECT_EQ("All Record", box.currentText());
    ClickRow(box, 16);
    EXPECT_EQ(16, box.Mask());
    EXPECT_EQ("Video Lost", box.currentText());
    box.GetRecordTypes(codes);
    EXPECT_EQ(std::vector<int>{4}, codes);
    ClickRow(box, 64);
    box.GetRecordTypes(codes);
    EXPECT_EQ(Others(), codes);
    ClickRow(box, 124);
    box.GetRecordTypes(codes);
    EXPECT_EQ(std::vector<int>{0}, codes);
    EXPECT_EQ("All Record", box.currentText());
    // From "All Record", rows 8, 32 and 64 reporting false leave 20.
    // A click replaces the rows by the summary, so the list is built anew for each.
    box.SetRecTypeMode(3);
    for (int value : {8, 32, 64}) {
        box.OnBeginOper();
        auto* list = qobject_cast<QListWidget*>(box.view());
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toInt() == value) {
                emit qobject_cast<QTypeLabel*>(list->itemWidget(list->item(i)))->clicked(false);
                break;
            }
    }
    EXPECT_EQ(20, box.Mask());
    EXPECT_EQ("Time Record;Video Lost", box.currentText());
    box.GetRecordTypes(codes);
    EXPECT_EQ((std::vector<int>{4, 6}), codes);
    box.SetRecTypeMode(2);
    box.UpdateDisplayText();
    EXPECT_EQ(3, box.Mask());
    ClickRow(box, 2);
    box.GetRecordTypes(codes);
    EXPECT_EQ(std::vector<int>{3}, codes);
    EXPECT_EQ("Move Detection", box.currentText());
}

TEST(RecordCondWnd, RecordTypeSettingFollowsTheRadios)
{
    const QString path = QLocalIni::DefaultPath();
    QFile::remove(path);
    {
        QQueryRecordCondWnd wnd;
        EXPECT_EQ(3, wnd.RecordSource()); // no key: centre
        EXPECT_TRUE(wnd.CenterRadio()->isChecked());
        QSignalSpy spy(&wnd, &QQueryRecordCondWnd::SgnClickRecSource);
        wnd.show();
        QTest::mouseClick(wnd.DeviceRadio(), Qt::LeftButton);
        ASSERT_EQ(1, spy.count());
        EXPECT_EQ(2, spy.at(0).at(0).toInt());
        EXPECT_TRUE(kittest::ReadFile(path).contains("recordtype=1"));
        QueryRecordCond cond;
        EXPECT_EQ(0, wnd.GetQueryCondition(&cond));
        EXPECT_EQ(2, cond.nRecordSource);
        EXPECT_EQ(0, cond.nRecordType);
        EXPECT_EQ(QUERY_COND_RECORD, cond.nKind);
    }
    {
        QQueryRecordCondWnd wnd;
        EXPECT_EQ(2, wnd.RecordSource());
        EXPECT_TRUE(wnd.DeviceRadio()->isChecked());
        wnd.show();
        QTest::mouseClick(wnd.CenterRadio(), Qt::LeftButton);
        EXPECT_TRUE(kittest::ReadFile(path).contains("recordtype=2"));
        QueryCondBase notRecord;
        EXPECT_EQ(-1, wnd.GetQueryCondition(&notRecord));
    }
    for (const char* stored : {"3", "x"}) {
        QLocalIni ini(path);
        ini.WriteString("playback", "recordtype", stored);
        QQueryRecordCondWnd wnd;
        EXPECT_EQ(2, wnd.RecordSource()) << stored;
    }
}
