// The record panel over a generated organisation tree, with a fake record-
// query component and device information: the search refusals, the time
// slice, offline devices, the busy question and the record-day marks.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimeEdit>

#include "../ui_common/KitTestEnv.h"
#include "FakeQueryComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/NodeTypeMask.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QCalendarCtrl.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/query/QQueryCalendarWnd.h"
#include "ui/query/QQueryRecordCondWnd.h"
#include "ui/query/QQueryRecordCtrl.h"
#include "ui/query/QRecTypeComboBox.h"
#include "ui/query/QTypeLabel.h"
#include "tests/ui_tree/TreeCtrlProbe.h"

using namespace Wyn;
using treetest::WaitUntil;

namespace {

// The worker's organisation: one tree, so the window shows the generated one.
class Devices : public DeviceInfoFake {
public:
    using DeviceInfoFake::GetChnlInfo;
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId) override
    {
        *devId = channelId.substr(0, channelId.find('$'));
        return 0;
    }
    int GetDeviceStatus(const char* devId, int* status) override
    {
        *status = offline.count(devId) ? 2 : 1;
        return 0;
    }
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo* out) override
    {
        std::string dev;
        GetDevIdOfChnl(channelId, &dev);
        out->strDeviceId = dev;
        out->strManufacturer = "1";
        return 0;
    }
    int GetDeviceInfo(const char* devId, DeviceInfo* out) override
    {
        out->strDeviceId = devId;
        out->strName = names.count(devId) ? names[devId] : std::string("Device ") + devId;
        return 0;
    }
    int GetChnlInfo(const char* channelId, ChannelInfo* out, int) override
    {
        out->strChannelId = channelId;
        out->strName = names.count(channelId) ? names[channelId] : std::string("Cam ") + channelId;
        return 0;
    }
    std::set<std::string> offline;
    std::map<std::string, std::string> names; // of devices and channels, when not the made-up ones
};

class OprLog : public IOprLogHandleComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(IOprLogHandleListener*) override { return 0; }
    int DeleteListen(IOprLogHandleListener*) override { return 0; }
    int UploadOprLog(int type, int64_t, const char* channelId, const char* description, int) override
    {
        entries.push_back({type, channelId, description});
        return 0;
    }
    int UploadLog(int, int64_t, const char*, const char*, int) override { return 0; }
    struct Entry {
        int type;
        std::string channel, text;
    };
    std::vector<Entry> entries;
};

class RecordPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocalIni(QLocalIni::DefaultPath()).WriteString("playback", "recordtype", "2");
        // The organisation tree is read from the worker's document of the store.
        entity = treetest::NewOrgEntity(treetest::GeneratedOrgText(2, 4, 5).c_str());
        ASSERT_NE(entity, nullptr);
        worker = new CTreeMsgTransfer;
        worker->Init(entity);
        tree.Generate(2, 4, 5); // 40 channels D<d>-<v>$1$0$<c>
        panel.reset(new QQueryRecordCtrl);
        panel->SetTreeMsgTransfer(worker);
        ASSERT_EQ(-1, panel->InitRecordQuery(&devices, &query, &log, nullptr));
        ASSERT_EQ(0, panel->InitRecordQuery(&devices, &query, &log, this));
        QSignalSpy loaded(panel->GetTreeWnd(), &QDeviceTreeWnd::sgnTreeLoaded);
        ASSERT_EQ(0, panel->InitDeviceTree());
        ASSERT_TRUE(loaded.count() || loaded.wait(20000));
        // The record panel's tree: tag 2 and the record kinds.
        EXPECT_EQ(2, Wyn::TreeCtrlProbe::TreeOption(*panel->GetTreeWnd()->TreeCtrl()));
        EXPECT_TRUE(panel->GetTreeWnd()->TreeCtrl()->Options().m_filter.typeMask.Test(34));
        // The generated channels carry no rights in the organisation store;
        // read the tree again without the module's rights filter.
        panel->GetTreeWnd()->SetTreeOption(0);
        loaded.clear();
        panel->GetTreeWnd()->RegisterTreeListener();
        ASSERT_TRUE(WaitUntil([&] { return panel->GetTreeWnd()->FindItem("D1-3$1$0$4") != nullptr; }, 20000));
        panel->resize(272, 620);
        panel->show();
    }
    void TearDown() override
    {
        panel.reset();
        worker->UnInit();
        worker->release();
        treetest::ReleaseOrgEntity(entity);
    }
    void Check(const std::vector<std::string>& ids, bool on = true)
    {
        for (const std::string& id : ids)
            ASSERT_EQ(0, panel->SetTreeItemCheck(id, on ? 1 : 0)) << id;
    }
    static std::vector<std::string> Channels(int n)
    {
        std::vector<std::string> ids;
        for (int d = 0; d < 2; ++d)
            for (int v = 0; v < 4; ++v)
                for (int c = 0; c < 5; ++c)
                    ids.push_back("D" + std::to_string(d) + "-" + std::to_string(v) + "$1$0$" + std::to_string(c));
        ids.resize(size_t(n));
        return ids;
    }
    // Runs a search and returns the texts of the message boxes it opened.
    QStringList Search(const QStringList& answers = {})
    {
        kittest::MessageBoxAnswerer answerer(answers);
        QMetaObject::invokeMethod(panel.get(), "OnBnClickedBtnSearch", Qt::QueuedConnection);
        WaitUntil([] { return false; }, 300); // let the queued click and its boxes run
        WaitUntil([&] { return !QApplication::activeModalWidget(); }, 10000);
        return answerer.Texts();
    }
    void SetSource(int source)
    {
        QQueryRecordCondWnd* cond = panel->CondWnd();
        if (source == 2)
            cond->OnBnClickedRadioDev();
        else
            cond->OnBnClickedRadioCenter();
    }
    void SelectDay(int y, int m, int d) { panel->GetCalendarWnd()->Calendar()->SetDate(y, m, d); }

    Pavo::IPavoEntity* entity = nullptr;
    CTreeMsgTransfer* worker = nullptr;
    treetest::GeneratedTree tree;
    Devices devices;
    querytest::FakeQueryComponent query;
    OprLog log;
    std::unique_ptr<QQueryRecordCtrl> panel;
};

// The calendar's frame is drawn in its own colour without a skin file.
TEST_F(RecordPanel, CalendarFrameHasTheFormsColour)
{
    QWidget* frame = panel->findChild<QWidget*>(QStringLiteral("wgtCalShow"));
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(WaitUntil([&] { return frame->isVisible() && frame->height() > 20; }, 5000));
    const QImage shot = frame->grab().toImage();
    EXPECT_EQ(QColor(0x2D, 0x36, 0x43), QColor(shot.pixel(shot.width() / 2, shot.height() - 2)));
    // The frame holds the calendar column of 182 pixels and the search button.
    QWidget* column = frame->findChild<QWidget*>(QStringLiteral("widget_2"));
    ASSERT_NE(nullptr, column);
    EXPECT_EQ(182, column->width());
    EXPECT_NE(nullptr, column->findChild<QWidget*>(QStringLiteral("m_pCelendarWidget")));
    EXPECT_NE(nullptr, column->findChild<QWidget*>(QStringLiteral("m_btnTimeSlice")));
    EXPECT_NE(nullptr, frame->findChild<QWidget*>(QStringLiteral("m_btnSearch")));
}

TEST_F(RecordPanel, RefusalsOfTheSearch)
{
    SelectDay(2025, 3, 4);
    EXPECT_EQ(QStringList{"Please select one channel at least!"}, Search());
    Check({"D0-0"}); // a device checks its channels, the device itself is not sent
    Check({"D0-0"}, false);
    Check(Channels(37));
    EXPECT_EQ(QStringList{"Please select 36 channels at most!"}, Search());
    EXPECT_TRUE(query.records.empty());
    Check({Channels(37).back()}, false);
    EXPECT_EQ(QStringList{}, Search());
    ASSERT_EQ(1u, query.records.size());
    EXPECT_EQ(36u, query.records[0].size());
    EXPECT_EQ(36u, log.entries.size());
    EXPECT_EQ(8, log.entries[0].type);
    EXPECT_EQ("Query Record in Center", log.entries[0].text);
    // No record type chosen.
    QRecTypeComboBox* box = panel->RecTypeBox();
    box->OnBeginOper();
    auto* list = qobject_cast<QListWidget*>(box->view());
    emit qobject_cast<QTypeLabel*>(list->itemWidget(list->item(0)))->clicked(false);
    EXPECT_EQ(0, box->Mask());
    EXPECT_EQ(QStringList{"please choose record video type."}, Search());
    EXPECT_EQ(1u, query.records.size());
}

TEST_F(RecordPanel, CentreSearchIsWidenedByADayEachSideAndDeviceSearchIsNot)
{
    SelectDay(2025, 3, 4);
    Check({"D0-0$1$0$1"});
    const qint64 dayBegin = QNoDstDateTime(QDate(2025, 3, 4), QTime(0, 0, 0)).toTime_t();
    const qint64 dayEnd = QNoDstDateTime(QDate(2025, 3, 4), QTime(23, 59, 59)).toTime_t();
    QSignalSpy accepted(panel.get(), &QQueryBaseCtrl::sgnBnSearchClicked);
    EXPECT_TRUE(Search().isEmpty());
    ASSERT_EQ(1u, query.records.size());
    EXPECT_EQ(3, query.records[0][0].nRecordSource);
    EXPECT_EQ(dayBegin - 86400, query.records[0][0].nBeginTime);
    EXPECT_EQ(dayEnd + 86400, query.records[0][0].nEndTime);
    EXPECT_EQ(0, query.records[0][0].nStreamType);
    EXPECT_EQ(1u, query.locks.size());
    ASSERT_EQ(1, accepted.count());
    EXPECT_EQ(1, accepted.at(0).at(0).toInt());
    SetSource(2);
    EXPECT_TRUE(Search().isEmpty());
    ASSERT_EQ(2u, query.records.size());
    EXPECT_EQ(2, query.records[1][0].nRecordSource);
    EXPECT_EQ(dayBegin, query.records[1][0].nBeginTime);
    EXPECT_EQ(dayEnd, query.records[1][0].nEndTime);
    EXPECT_EQ("Query Record in Device", log.entries.back().text);
}

TEST_F(RecordPanel, OfflineDeviceOnADeviceSearchIsNoticedAndUnchecked)
{
    SelectDay(2025, 3, 4);
    SetSource(2);
    devices.offline = {"D0-1"};
    Check({"D0-1$1$0$2", "D0-0$1$0$0"});
    EXPECT_TRUE(Search().isEmpty());
    ASSERT_EQ(1u, query.records.size());
    ASSERT_EQ(1u, query.records[0].size());
    EXPECT_STREQ("D0-0$1$0$0", query.records[0][0].szChannelId);
    EXPECT_TRUE(panel->NoticeWindow()->isVisible());
    std::list<TreeItem*> checked;
    panel->GetTreeWnd()->GetCheckedItems(checked);
    for (TreeItem* item : checked)
        EXPECT_NE(QString("D0-1$1$0$2"), item->GetId());
    // Only offline channels: no query and no message.
    Check({"D0-0$1$0$0"}, false);
    Check({"D0-1$1$0$3"});
    EXPECT_TRUE(Search().isEmpty());
    EXPECT_EQ(1u, query.records.size());
}

// The offline notice of a device-side search, one per dropped channel in tree
// order: the channel name cut at 12 characters, the device name at 15, both
// counted in characters, with "..." from the cut length on.
TEST_F(RecordPanel, OfflineNoticeNamesTheDeviceAndTheChannelCutToTheirLengths)
{
    struct Case {
        const char* channel;
        std::string deviceName, channelName;
        const char* shownDevice;
        const char* shownChannel;
    } cases[] = {
        {"D0-1$1$0$0", "Gate house 123", "Entrance 11", "Gate house 123", "Entrance 11"},
        {"D0-2$1$0$0", "Gate house 1234", "Entrance 123", "Gate house 1234...", "Entrance 123..."},
        {"D0-3$1$0$0", "Gate house 98765", "Entrance 9876", "Gate house 9876...", "Entrance 987..."},
        // Characters, not bytes: 15 and 12 Chinese characters.
        {"D1-0$1$0$0", "北门入口设备一二三四五六七八九", "北门摄像机一二三四五六七", "北门入口设备一二三四五六七八九...",
         "北门摄像机一二三四五六七..."},
    };
    SelectDay(2025, 3, 4);
    SetSource(2);
    QStringList expected;
    for (const Case& c : cases) {
        const std::string dev = std::string(c.channel).substr(0, std::string(c.channel).find('$'));
        devices.offline.insert(dev);
        devices.names[dev] = c.deviceName;
        devices.names[c.channel] = c.channelName;
        expected << QString::fromUtf8("DevName%1\nChannelName%2offline").arg(QString::fromUtf8(c.shownDevice),
                                                                             QString::fromUtf8(c.shownChannel));
        Check({c.channel});
    }
    EXPECT_TRUE(Search().isEmpty());
    EXPECT_TRUE(query.records.empty());
    EXPECT_EQ(expected.join('|').toStdString(), panel->NoticeWindow()->Notices().join('|').toStdString());
    EXPECT_TRUE(panel->NoticeWindow()->isVisible());
}

// The strategy's answer -7314 (a lock query still pending) is busy like -7308:
// the question is asked and no accepted search is reported.
TEST_F(RecordPanel, ALockQueryStillPendingIsReportedAsBusy)
{
    SelectDay(2025, 3, 4);
    Check({"D0-0$1$0$1"});
    QSignalSpy busy(panel.get(), &QQueryBaseCtrl::sgnQueryBusy);
    QSignalSpy accepted(panel.get(), &QQueryBaseCtrl::sgnBnSearchClicked);
    query.recordResult = QUERY_LOCK_BUSY;
    EXPECT_EQ(QStringList{"Querying now,cancel or not!"}, Search({"cancel"}));
    EXPECT_EQ(1, busy.count());
    EXPECT_EQ(0, accepted.count());
    query.recordResult = 0;
    EXPECT_TRUE(Search().isEmpty());
    EXPECT_EQ(1, busy.count());
    ASSERT_EQ(1, accepted.count());
    EXPECT_EQ(1, accepted.at(0).at(0).toInt());
}

TEST_F(RecordPanel, TimeSliceRefusalsAndWindows)
{
    SelectDay(2025, 3, 4);
    panel->TimeSliceBox()->setChecked(true);
    panel->OnShowTimeSlice();
    EXPECT_TRUE(panel->TimeRow()->isVisibleTo(panel.get()));
    panel->BeginEdit()->setTime(QTime(0, 0, 0));
    panel->EndEdit()->setTime(QTime(0, 0, 8));
    Check({"D0-0$1$0$1", "D0-0$1$0$2"});
    EXPECT_EQ(QStringList{"TimeSlice Query:you can only select one channel!"}, Search());
    Check({"D0-0$1$0$2"}, false);
    panel->OnGetCurWndDivision(9);
    EXPECT_EQ(QStringList{"record length is too short!"}, Search());
    EXPECT_TRUE(query.records.empty());
    panel->OnGetCurWndDivision(8);
    QSignalSpy first(panel.get(), &QQueryRecordCtrl::SgnSelectFirstWnd);
    EXPECT_TRUE(Search().isEmpty());
    EXPECT_EQ(1, first.count());
    ASSERT_EQ(1u, query.records.size());
    EXPECT_EQ(8u, query.records[0].size());
    EXPECT_TRUE(query.locks.empty());
    EXPECT_EQ(QNoDstDateTime(QDate(2025, 3, 4), QTime(0, 0, 8)).toTime_t(), query.records[0][7].nEndTime);
    EXPECT_TRUE(panel->IsTimeSliceMode());
    EXPECT_EQ(0, panel->GetQueryStartWnd());
    panel->EndEdit()->setTime(QTime(0, 0, 0));
    EXPECT_EQ(QStringList{"Begintime must bigger than endtime"}, Search());
    // Device recordings have no time slice.
    SetSource(2);
    EXPECT_FALSE(panel->TimeSliceRow()->isVisibleTo(panel.get()));
    EXPECT_TRUE(Search().isEmpty());
    EXPECT_FALSE(panel->IsTimeSliceMode());
    EXPECT_EQ(1u, query.records.back().size());
}

TEST_F(RecordPanel, BusyQueryAsksAndOkCancelsAndSearchesAgain)
{
    SelectDay(2025, 3, 4);
    Check({"D0-0$1$0$1"});
    query.recordResult = QUERY_REC_BUSY;
    EXPECT_EQ(QStringList{"Querying now,cancel or not!"}, Search({"cancel"}));
    EXPECT_EQ(0, query.cancels);
    query.onCancel = [this] { query.recordResult = 0; };
    EXPECT_EQ(QStringList{"Querying now,cancel or not!"}, Search({"ok"}));
    EXPECT_EQ(1, query.cancels);
    EXPECT_EQ(3u, query.records.size());
    EXPECT_EQ(1u, query.locks.size());
}

TEST_F(RecordPanel, RecordDaysMarkTheShownMonth)
{
    SelectDay(2025, 3, 4);
    // The tree reports an operator's check as sgnItemCheck; a check set by
    // code does not, so the report is sent here as the tree sends it.
    auto click = [&](const char* id, bool on) {
        Check({id}, on);
        TreeItem* item = panel->GetTreeWnd()->FindItem(id);
        ASSERT_NE(nullptr, item);
        emit panel->GetTreeWnd()->sgnItemCheck(item, on, panel->GetTreeWnd());
    };
    click("D0-0$1$0$1", true);
    click("D0-0$1$0$2", true);
    ASSERT_EQ(2u, query.dates.size());
    EXPECT_EQ(3, query.dates[0].source);
    EXPECT_EQ(qint64(QNoDstDateTime(QDate(2025, 3, 1), QTime(0, 0)).toTime_t()), query.dates[0].begin);
    EXPECT_EQ(qint64(QNoDstDateTime(QDate(2025, 3, 31), QTime(23, 59, 59)).toTime_t()), query.dates[0].end);
    IQuerySubsscriber* subscriber = query.dates[0].subscriber;
    ASSERT_NE(nullptr, subscriber);
    // One value per day: the 3rd and the 17th, then the 9th only.
    subscriber->QueryHasRecordDate("D0-0$1$0$1", "0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 2025,
                                   3, 3);
    subscriber->QueryHasRecordDate("D0-0$1$0$2", "0,0,0,0,0,0,0,0,1", 2025, 3, 3);
    subscriber->QueryHasRecordDate("D0-0$1$0$2", "1,1,1", 2025, 4, 3); // another month: dropped
    subscriber->QueryHasRecordDate("D0-0$1$0$2", "1,1,1", 2025, 3, 2); // another source: dropped
    ASSERT_TRUE(WaitUntil([&] { return !panel->DayFlags("D0-0$1$0$2").empty(); }, 5000));
    WaitUntil([] { return false; }, 100);
    std::vector<int> expected(31, 0);
    expected[2] = expected[16] = 1;
    EXPECT_EQ(expected, panel->DayFlags("D0-0$1$0$1"));
    std::vector<int> nine(31, 0);
    nine[8] = 1;
    EXPECT_EQ(nine, panel->DayFlags("D0-0$1$0$2"));
    // On screen: the marked days carry the record mark at their foot, the plain ones do not.
    QTableWidget* table = panel->GetCalendarWnd()->Calendar()->m_tabCalendar;
    auto cellColour = [&](int day, QImage& shot) {
        for (int i = 0; i < 42; ++i) {
            QTableWidgetItem* item = table->item(i / 7, i % 7);
            if (item && item->text().toInt() == day) {
                const QRect r = table->visualItemRect(item);
                const QPoint at = table->viewport()->mapTo(panel->window(), r.bottomLeft() + QPoint(r.width() / 2, -2));
                return shot.pixel(at);
            }
        }
        return QRgb(0);
    };
    QImage shot = panel->window()->grab().toImage();
    QDir().mkpath(kittest::ScreensDir());
    shot.save(kittest::ScreensDir() + "/record_calendar.png");
    const QRgb marked3 = cellColour(3, shot), marked17 = cellColour(17, shot), marked9 = cellColour(9, shot);
    const QRgb plain5 = cellColour(5, shot), plain18 = cellColour(18, shot); // the 4th is selected
    EXPECT_EQ(marked3, marked17);
    EXPECT_EQ(marked3, marked9);
    EXPECT_EQ(plain5, plain18);
    EXPECT_NE(marked3, plain5);
    // Unchecking a channel takes its marks away; a device takes all of its channels.
    click("D0-0$1$0$2", false);
    EXPECT_EQ((std::vector<std::string>{"D0-0$1$0$1"}), panel->DateChannels());
    // A new month starts afresh.
    const size_t asked = query.dates.size();
    SelectDay(2025, 4, 2);
    EXPECT_EQ(asked + 1, query.dates.size());
    EXPECT_TRUE(panel->DayFlags("D0-0$1$0$1").empty());
}

TEST(RecordDays, DayListsHoldOneValuePerDay)
{
    QString chinese;
    for (int i = 0; i < 85; ++i)
        chinese += QChar(0x5f55); // 255 bytes of UTF-8
    QString forty;
    for (int i = 0; i < 40; ++i)
        forty += i ? QStringLiteral(",1") : QStringLiteral("1");
    struct Case {
        QString text;
        std::vector<int> days;
    };
    const Case cases[] = {
        {"1,0,1", {1, 3}},
        {"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1", {31}},
        {"", {}},
        {"garbled", {}},
        {chinese, {}},
        {"0, 2 ,-1,x,7", {2, 3, 5}},
        {",,1", {3}},
        {"2147483647,99999999999999999999999,1e2,5.5", {1}},
        {forty, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
    };
    for (const Case& c : cases) {
        std::vector<int> flags(31, 0);
        for (int d : c.days)
            flags[size_t(d - 1)] = 1;
        EXPECT_EQ(flags, ParseRecordDays(c.text)) << qPrintable(c.text.left(40));
    }
}

} // namespace
