// The time playback module without a server: results applied to the rows,
// time slices, the record-type filter, splits, speeds, settings, error texts
// and bad input.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopWidget>
#include <QLayout>
#include <QStandardItemModel>
#include <QtTest/QTest>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimeEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <cstring>
#include <ctime>
#include <memory>

#include "TestApp.h"
#include "components/Login/IClientInitComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "tests/fakes/BoxCloser.h"
#include "tests/fakes/ClientInitStub.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/ui_query/FakeQueryComponent.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/VideoWnd/ISnapPic.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/playback/QCutPosMenu.h"
#include "ui/playback/QPlayBackCtrlBar.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/playback/TimePlaybackDownloadOwner.h"
#include "tests/ui_playback/TimePlaybackParts.h"
#include "tests/ui_playbackdlg_download/DownloadFakes.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QRecFilterWnd.h"
#include "ui/playbackdlg/QTagMgrDlg.h"
#include "ui/playbackdlg/QUDSChnlSelTreeWnd.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/query/QQueryRecordCtrl.h"

using namespace Wyn;

namespace {

// Today at that time: the rows show the day of the search.
int64_t At(int hour, int minute = 0)
{
    const time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = 0;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

RecordFileItem Item(int type, int64_t begin, int64_t end, int source = 3)
{
    RecordFileItem item;
    item.byCode = uint8_t(source);
    item.nValue2 = type;
    item.nBeginTime = uint32_t(begin);
    item.nEndTime = uint32_t(end);
    return item;
}

RecordFileList List(const char* channel, std::vector<RecordFileItem> items, int result = 0)
{
    RecordFileList list;
    qstrncpy(list.szChannelId, channel, sizeof list.szChannelId);
    list.nResult = result;
    list.items = std::move(items);
    list.nCount = int32_t(list.items.size());
    return list;
}

std::shared_ptr<const QueryRecFileSet_t> Set(std::vector<RecordFileList> lists, int64_t begin = At(0),
                                             int64_t end = At(0) + 86400)
{
    auto set = std::make_shared<QueryRecFileSet_t>();
    set->nBeginTime = begin;
    set->nEndTime = end;
    set->lists = std::move(lists);
    set->nListCount = int32_t(set->lists.size());
    return set;
}

// The notice window shows one notice and queues the rest.
bool Noticed(const QTimePlayBackCtrl& m, const char* text)
{
    const QString t = QString::fromLatin1(text);
    return timeplayback::NoticeWndOf(m)->CurrentNotice() == t || timeplayback::NoticeWndOf(m)->Notices().contains(t);
}

class TimeModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.InitCtrl();
        m.resize(1200, 700);
        m.show();
        timeplayback::ProgressOf(m)->SetCurTime(QNoDstDateTime::fromTime_t(uint(At(12))));
    }
    // What the panel does when the operator searches n cameras from window first.
    void Search(int n, int first = 0)
    {
        timeplayback::QueryPanelOf(m)->SetQueryStartWnd(first);
        timeplayback::QueryPanelOf(m)->ReadQueryTime();
        m.OnSearchBtnClicked(n);
    }
    // Colour in the middle of row w's bar at time t.
    QRgb RowPixel(int w, int64_t t)
    {
        QPlaybackProgressBar* bar = timeplayback::ProgressOf(m)->Row(w);
        const QImage img = bar->grab().toImage();
        return img.pixel(bar->XOfTime(QNoDstDateTime::fromTime_t(uint(t))), bar->height() / 2);
    }
    QTimePlayBackCtrl m;
};

} // namespace

TEST_F(TimeModule, ResultDrawsRangesByTypeAndNamesTheRows)
{
    Search(2);
    m.OnQueryInfoNotify(Set({List("1000001$1$0$1", {Item(6, At(8), At(10)), Item(2, At(18), At(20))}),
                             List("1000004$1$0$1", {Item(6, At(12), At(14))})}));
    BaseWndInfo info;
    ASSERT_EQ(0, m.GetWndInfo(0, &info));
    EXPECT_TRUE(info.bOpened);
    EXPECT_EQ(QStringLiteral("1000001$1$0$1"), info.strChannelId);
    EXPECT_EQ(At(8), info.nFirstBegin);
    EXPECT_EQ(At(20), info.nLastEnd);
    EXPECT_EQ(2u, info.mapRecordFiles.size());
    const QRgb timed = RowPixel(0, At(9)), alarm = RowPixel(0, At(19)), gap = RowPixel(0, At(11));
    EXPECT_GT(qGreen(timed), 150) << std::hex << timed;
    EXPECT_GT(qRed(alarm), 150) << std::hex << alarm;
    EXPECT_NE(timed, gap);
    EXPECT_GT(qGreen(RowPixel(1, At(13))), 150);
}

namespace {

// A playback component that only numbers lock requests and keeps them.
class LockPlayback : public IPlaybackComponent {
public:
    int Init(Pavo::IPavoEntity*, IQueryComponent*, int) override { return 0; }
    void DetachComponent() override {}
    void SetRenderComponent(IRenderComponent*) override {}
    int AddListen(IPlaybackListener*, int) override { return 0; }
    int DeleteListen(IPlaybackListener*) override { return 0; }
    int GetStreamByTime(const char*, int, int64_t, int64_t, int, Pavo::fPavoMediaDataCallBack, void*,
                        IPlaybackListener*) override
    {
        return -1;
    }
    int GetCenterStreamByFile(const char*, const Pavo::PlaybackQueryParam&, Pavo::fPavoMediaDataCallBack, void*,
                              IPlaybackListener*) override
    {
        return -1;
    }
    int GetDeviceStreamByFile(const char*, const Pavo::PlaybackQueryParam&, Pavo::fPavoMediaDataCallBack, void*,
                              IPlaybackListener*) override
    {
        return -1;
    }
    int PauseStream(int) override { return 0; }
    int ContinueStream(int, float) override { return 0; }
    int SetStreamSpeed(int, float) override { return 0; }
    int SeekStream(int, int64_t) override { return 0; }
    int CloseStream(int) override { return 0; }
    int GetSessionId(int) override { return -1; }
    int SetCenterSeriesPlayFiles(const QueryRecFileSet_t*) override { return 0; }
    int ClearCenterPlaySeriesFiles(int) override { return 0; }
    int OperatorTagInfo(Pavo::RecordTagInfo, int) override { return 1; }
    int OperatorLockRecord(LockRecordParam p) override
    {
        locks.push_back(p);
        return int(locks.size()) + 40;
    }
    int SetDevicePlaybackMode(int) override { return 0; }
    int GetDevicePlaybackMode() override { return 2; }
    std::vector<LockRecordParam> locks;
};

// A login component that only knows its client record.
class FakeClientInit : public testkit::ClientInitStub {
public:
    int GetClientInfo(ClientInfo* out) override
    {
        *out = ClientInfo();
        out->nUserId = 7;
        out->nLevel = level;
        qstrncpy(out->szUserName, "operator", sizeof out->szUserName);
        qstrncpy(out->szPassword, "s3cret", sizeof out->szPassword);
        qstrncpy(out->szLocalIp, "10.0.0.5", sizeof out->szLocalIp);
        return 0;
    }
    int level = 1;
};

} // namespace

TEST(TimeModuleTables, SpeedsSplitsTypesAndErrorTexts)
{
    const int speeds[][2] = {{0, 1024}, {1, 64}, {2, 128}, {4, 512}, {5, 1024}, {6, 2048}, {9, 16384}, {10, 1024}};
    for (const auto& s : speeds)
        EXPECT_EQ(s[1], QTimePlayBackCtrl::SpeedFromSliderPos(s[0])) << s[0];
    const int normal[][2] = {{1, 1}, {5, 4}, {6, 6}, {9, 9}, {36, 36}, {64, 4}, {0, 4}};
    for (const auto& n : normal)
        EXPECT_EQ(n[1], QTimePlayBackCtrl::NormalizeSplit(n[0])) << n[0];
    QTimePlayBackCtrl m;
    // The hub's split from the configuration: the smallest split that shows
    // that many windows; 0 windows is no split, the grid keeps its own.
    const int counts[][2] = {{1, 1}, {2, 4}, {3, 4}, {5, 6}, {7, 8}, {10, 13}, {17, 20}, {25, 25}, {26, 36}, {0, 36}};
    for (const auto& c : counts) {
        m.SetSplitFromConfig(36);
        m.SetSplitFromConfig(c[0]);
        EXPECT_EQ(c[1], timeplayback::GridOf(m)->GetSplitNum()) << c[0];
    }
    const struct {
        int code;
        const char* text;
    } errors[] = {{1, "Fail to parse protocol"},   {7, "No right to playback"},  {10, "Device is offline"},
                  {16, "Unknow Session"},          {430, "service no register"}, {527, "SS service reconnect"},
                  {545, "SS service unavaliable"}, {-7312, "fail to write file"}};
    for (const auto& e : errors)
        EXPECT_EQ(QString::fromLatin1(e.text), m.GetPlaybackErrorText(e.code)) << e.code;
    EXPECT_EQ(QStringLiteral("Playback Error Reason: ") + QCommon::CovertErrorNameByType(17),
              m.GetPlaybackErrorText(17));
}

TEST(TimeModuleConfig, ColoursAndSplitFromConfigAndRowsWithoutIt)
{
    EXPECT_EQ(QColor(255, 0, 0), QTimePlayBackCtrl::ParseColor(QStringLiteral("FF0000")));
    EXPECT_EQ(QColor(0x12, 0x34, 0x56), QTimePlayBackCtrl::ParseColor(QStringLiteral("123456")));
    EXPECT_FALSE(QTimePlayBackCtrl::ParseColor(QString()).isValid());
    QTemporaryDir dir;
    auto write = [&](const char* text) {
        QFile f(dir.filePath(QStringLiteral("Config.xml")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return f.fileName();
    };
    QTimePlayBackCtrl m;
    m.InitCtrl();
    // Not XML: refused, but the rows keep their pictures and texts (a range still draws).
    EXPECT_EQ(-1, m.ReadConfig(write("<Config><ProgressModule>")));
    EXPECT_EQ(-1, m.ReadConfig(QString()));
    EXPECT_EQ(0, timeplayback::ProgressOf(m)->AddRecordRange(0, 6, At(8), At(9)));
    EXPECT_EQ(0, timeplayback::ProgressOf(m)->AddRecordRange(0, 2, At(8), At(9)));
    EXPECT_EQ(QStringLiteral("Window36"), timeplayback::ProgressOf(m)->Row(35)->GetCheckButton()->text());
    // "SplitNum" counts only with a "ProgressColor".
    EXPECT_EQ(0, m.ReadConfig(write("<Config><ProgressModule/><BaseSettingInfo><PlaybackPreView>1</PlaybackPreView>"
                                    "<SplitNum>9</SplitNum></BaseSettingInfo></Config>")));
    EXPECT_EQ(4, timeplayback::GridOf(m)->GetSplitNum());
    EXPECT_EQ(0, m.ReadConfig(write("<Config><ProgressModule><ProgressColor>FF0000</ProgressColor></ProgressModule>"
                                    "<BaseSettingInfo><SplitNum>9</SplitNum></BaseSettingInfo></Config>")));
    EXPECT_EQ(9, timeplayback::GridOf(m)->GetSplitNum());
    EXPECT_EQ(QColor(255, 0, 0), timeplayback::ProgressOf(m)->RowColor());
    EXPECT_EQ(0, m.ReadConfig(write("<Config><ProgressModule><ProgressColor>TransparentColor</ProgressColor>"
                                    "</ProgressModule></Config>")));
    EXPECT_EQ(0, timeplayback::ProgressOf(m)->RowColor().alpha());
}

TEST_F(TimeModule, FilterWithoutAlarmsTakesTheAlarmRangeOff)
{
    Search(1);
    m.OnQueryInfoNotify(Set({List("1000001$1$0$1", {Item(6, At(8), At(10)), Item(2, At(18), At(20))})}));
    ASSERT_GT(qRed(RowPixel(0, At(19))), 150);
    m.OnRecFilterBtnClicked(-1);
    ASSERT_TRUE(timeplayback::FilterWndOf(m)->isVisible());
    EXPECT_TRUE(timeplayback::FilterWndOf(m)->IsRecTypeChecked(2));
    timeplayback::FilterWndOf(m)->Box(2)->click();
    timeplayback::FilterWndOf(m)->okBtn->click();
    EXPECT_FALSE(timeplayback::FilterWndOf(m)->isVisible());
    EXPECT_FALSE(timeplayback::RecordsOf(m)->TypeFlag(0, 2));
    EXPECT_LT(qRed(RowPixel(0, At(19))), 100);
    EXPECT_GT(qGreen(RowPixel(0, At(9))), 150);
    // One window's filter leaves the others alone.
    m.OnRecFilterBtnClicked(0);
    timeplayback::FilterWndOf(m)->Box(2)->click();
    timeplayback::FilterWndOf(m)->okBtn->click();
    EXPECT_TRUE(timeplayback::RecordsOf(m)->TypeFlag(0, 2));
    EXPECT_FALSE(timeplayback::RecordsOf(m)->TypeFlag(1, 2));
    EXPECT_GT(qRed(RowPixel(0, At(19))), 150);
}

TEST_F(TimeModule, TimeSliceClipsRecordsIntoTheWindows)
{
    // The panel takes the time-slice switch when a search starts (it has no query component here).
    timeplayback::QueryPanelOf(m)->TimeSliceBox()->click();
    timeplayback::QueryPanelOf(m)->BeginEdit()->setTime(QTime(0, 0));
    timeplayback::QueryPanelOf(m)->EndEdit()->setTime(QTime(23, 59, 59));
    timeplayback::QueryPanelOf(m)->DoSearch();
    ASSERT_TRUE(timeplayback::QueryPanelOf(m)->IsTimeSliceMode());
    Search(4);
    m.OnQueryInfoNotify(
        Set({List("1000001$1$0$1", {Item(6, At(3), At(9)), Item(6, At(5), At(7))}),
             List("1000001$1$0$1", {Item(6, At(3), At(9)), Item(6, At(5), At(7))}),
             List("1000001$1$0$1", {Item(6, At(5), At(7))}), List("1000001$1$0$1", {Item(6, At(5), At(7))})}));
    BaseWndInfo w0, w1, w2;
    m.GetWndInfo(0, &w0);
    m.GetWndInfo(1, &w1);
    m.GetWndInfo(2, &w2);
    ASSERT_EQ(2u, w0.mapRecordFiles.size());
    EXPECT_EQ(At(3), w0.nFirstBegin);
    EXPECT_EQ(At(6), w0.nLastEnd);
    EXPECT_EQ(At(6), w1.nFirstBegin);
    EXPECT_EQ(At(9), w1.nLastEnd);
    EXPECT_EQ(At(6), timeplayback::RecordsOf(m)->SliceEnd(0));
    EXPECT_EQ(At(7), timeplayback::RecordsOf(m)->SliceEnd(1)); // the end of the last record kept, in list order
    EXPECT_EQ(0, timeplayback::RecordsOf(m)->SliceEnd(2));
    EXPECT_TRUE(w2.mapRecordFiles.empty());
    // A time-slice result without lists is dropped.
    m.OnQueryInfoNotify(Set({}));
    m.GetWndInfo(0, &w0);
    EXPECT_EQ(2u, w0.mapRecordFiles.size());
}

namespace {

std::shared_ptr<const QueryRecTagSet_t> Tags(std::vector<std::vector<std::pair<int, int64_t>>> lists,
                                             const char* channel = "1000001$1$0$1")
{
    auto set = std::make_shared<QueryRecTagSet_t>();
    for (const auto& tags : lists) {
        RecordTagList list;
        qstrncpy(list.szChannelId, channel, sizeof list.szChannelId);
        list.nResult = 0;
        for (const auto& t : tags) {
            Pavo::RecordTagInfo tag;
            tag.nTagId = t.first;
            tag.nTime = t.second;
            qstrncpy(tag.szCameraId, channel, sizeof tag.szCameraId);
            list.tags.push_back(tag);
        }
        list.nCount = int32_t(list.tags.size());
        set->lists.push_back(list);
    }
    return set;
}

// Tag ids of window w: its tag list and its row's marks.
std::pair<std::vector<int>, std::vector<int>> TagsOf(QTimePlayBackCtrl& m, int w)
{
    BaseWndInfo info;
    m.GetWndInfo(w, &info);
    std::vector<int> listed, marked;
    for (const Pavo::RecordTagInfo& tag : info.vecTagList)
        listed.push_back(tag.nTagId);
    for (int id : timeplayback::ProgressOf(m)->Row(w)->TagMarks().keys())
        marked.push_back(id);
    std::sort(listed.begin(), listed.end());
    return {listed, marked};
}

} // namespace

// One channel over four windows of 00:00-20:00: slices of five hours, and
// each tag goes to the window whose slice holds it, if that window has a
// record then.
TEST_F(TimeModule, TagsOfATimeSliceSearchGoToTheWindowOfTheirSlice)
{
    timeplayback::QueryPanelOf(m)->TimeSliceBox()->click();
    timeplayback::QueryPanelOf(m)->BeginEdit()->setTime(QTime(0, 0));
    timeplayback::QueryPanelOf(m)->EndEdit()->setTime(QTime(20, 0));
    timeplayback::QueryPanelOf(m)->DoSearch();
    ASSERT_TRUE(timeplayback::QueryPanelOf(m)->IsTimeSliceMode());
    Search(4);
    const std::vector<RecordFileItem> items{Item(6, At(2), At(4)), Item(6, At(6), At(8)), Item(6, At(12), At(19))};
    m.OnQueryInfoNotify(Set({List("1000001$1$0$1", items), List("1000001$1$0$1", items), List("1000001$1$0$1", items),
                             List("1000001$1$0$1", items)},
                            At(0), At(20)));
    m.OnQueryRecordTagNotify(Tags({{{1, At(3)},
                                    {2, At(4, 30)},
                                    {3, At(7)},
                                    {4, At(14, 59)},
                                    {5, At(15)},
                                    {6, At(19, 30)},
                                    {7, At(20)},
                                    {8, At(21)}}}));
    const struct {
        int wnd;
        int64_t sliceEnd;
        std::vector<int> tags;
    } rows[] = {
        {0, At(5), {1}},  // 04:30 lies in a gap of window 0's records
        {1, At(10), {3}}, // 07:00
        {2, At(15), {4}}, // 14:59; 15:00 is already window 3's
        {3, At(20), {5}}, // 19:30 past the last record; 20:00 and 21:00 in no slice
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.sliceEnd, timeplayback::RecordsOf(m)->TagSliceEnd(r.wnd)) << r.wnd;
        EXPECT_EQ(r.tags, TagsOf(m, r.wnd).first) << r.wnd;
        EXPECT_EQ(r.tags, TagsOf(m, r.wnd).second) << r.wnd;
    }
    EXPECT_EQ(0, timeplayback::RecordsOf(m)->TagSliceEnd(4));
    EXPECT_TRUE(TagsOf(m, 4).first.empty());

    // A second result replaces the marks of every window of the split.
    m.OnQueryRecordTagNotify(Tags({{{9, At(13)}}}));
    for (int w : {0, 1, 3})
        EXPECT_TRUE(TagsOf(m, w).first.empty() && TagsOf(m, w).second.empty()) << w;
    EXPECT_EQ(std::vector<int>{9}, TagsOf(m, 2).first);
    EXPECT_EQ(std::vector<int>{9}, TagsOf(m, 2).second);
}

// Without time slices each list's tags stay in its own window.
TEST_F(TimeModule, TagsOfASearchStayWithTheirChannelsWindow)
{
    ASSERT_FALSE(timeplayback::QueryPanelOf(m)->IsTimeSliceMode());
    Search(2);
    m.OnQueryInfoNotify(
        Set({List("1000001$1$0$1", {Item(6, At(8), At(10))}), List("1000004$1$0$1", {Item(6, At(12), At(14))})}));
    m.OnQueryRecordTagNotify(Tags({{{1, At(9)}, {2, At(13)}}, {{3, At(13)}, {4, At(9)}}}));
    EXPECT_EQ(std::vector<int>{1}, TagsOf(m, 0).first);
    EXPECT_EQ(std::vector<int>{1}, TagsOf(m, 0).second);
    EXPECT_EQ(std::vector<int>{3}, TagsOf(m, 1).first);
    EXPECT_EQ(std::vector<int>{3}, TagsOf(m, 1).second);
    EXPECT_TRUE(TagsOf(m, 2).first.empty());
}

namespace {

std::shared_ptr<const QueryRecLockSet_t> Locks(std::vector<std::pair<int64_t, int64_t>> ranges, size_t lists,
                                               const char* channel = "1000001$1$0$1")
{
    auto set = std::make_shared<QueryRecLockSet_t>();
    for (size_t k = 0; k < lists; ++k) {
        RecordLockList list;
        qstrncpy(list.szChannelId, channel, sizeof list.szChannelId);
        list.nResult = 0;
        for (const auto& r : ranges) {
            RecordLockInfo lock;
            qstrncpy(lock.szChannelId, channel, sizeof lock.szChannelId);
            const auto text = [](int64_t t) {
                return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
            };
            qstrncpy(lock.szBeginTime, text(r.first).constData(), sizeof lock.szBeginTime);
            qstrncpy(lock.szEndTime, text(r.second).constData(), sizeof lock.szEndTime);
            list.locks.push_back(lock);
        }
        list.nCount = int32_t(list.locks.size());
        set->lists.push_back(list);
    }
    return set;
}

} // namespace

// Tag and lock results that come before the record result of their search
// wait, also while a record result leaves one of their windows unanswered,
// and are applied once every window has been answered.
TEST_F(TimeModule, TagsAndLocksWaitForEveryWindowOfTheirSearch)
{
    Search(2);
    m.OnQueryRecordTagNotify(Tags({{{1, At(9)}}, {{2, At(13)}}}));
    m.OnQueryRecordLockNotify(Locks({{At(8, 30), At(9, 30)}}, 2));
    // Only the first camera answered: window 1 still waits for its list.
    m.OnQueryInfoNotify(Set({List("1000001$1$0$1", {Item(6, At(8), At(10))})}));
    EXPECT_TRUE(TagsOf(m, 0).first.empty());
    EXPECT_TRUE(timeplayback::MarksOf(m)->WndLocks(0).empty());
    m.OnQueryInfoNotify(
        Set({List("1000001$1$0$1", {Item(6, At(8), At(10))}), List("1000004$1$0$1", {Item(6, At(12), At(14))})}));
    EXPECT_EQ(std::vector<int>{1}, TagsOf(m, 0).second);
    EXPECT_EQ(std::vector<int>{2}, TagsOf(m, 1).second);
    EXPECT_EQ(1u, timeplayback::MarksOf(m)->WndLocks(0).size());
    EXPECT_TRUE(timeplayback::MarksOf(m)->WndLocks(1).empty()); // 08:30-09:30 has no record in window 1

    // Extreme results: no list, more lists than windows, a tag at the end
    // of time and a channel of 255 bytes of Chinese.
    std::string longName;
    while (longName.size() + 3 <= 255)
        longName += "\xe5\xbd\x95"; // 录
    m.OnQueryRecordTagNotify(std::make_shared<QueryRecTagSet_t>());
    m.OnQueryRecordLockNotify(std::make_shared<QueryRecLockSet_t>());
    std::vector<std::vector<std::pair<int, int64_t>>> many(1000, {{7, At(9)}, {8, INT64_MAX}});
    m.OnQueryRecordTagNotify(Tags(many, longName.c_str()));
    m.OnQueryRecordLockNotify(Locks({{At(8), INT64_MAX}, {0, 0}}, 1000, longName.c_str()));
    // Those lists name windows of no search: the result waits and changes nothing.
    EXPECT_EQ(std::vector<int>{1}, TagsOf(m, 0).first);
    EXPECT_TRUE(TagsOf(m, 2).first.empty());
    EXPECT_EQ(1u, timeplayback::MarksOf(m)->WndLocks(0).size());
    // A later result of the search is applied all the same.
    m.OnQueryRecordTagNotify(Tags({{{7, At(9)}, {8, INT64_MAX}}, {}}, longName.c_str()));
    EXPECT_EQ(std::vector<int>{7}, TagsOf(m, 0).first);
    EXPECT_TRUE(TagsOf(m, 1).first.empty());
}

// The window's provider comes from the provider text of the channel's device:
// provider 2 recordings are not offered reverse play.
namespace {
class ProviderDevices : public DeviceInfoFake {
public:
    int GetChnlDeviceInfo(const char*, DeviceInfo* device) override
    {
        device->strManufacturer = manufacturer;
        device->strReserved2 = reserved2;
        return 0;
    }
    bool IsRight(const char*, int, int) override { return true; }
    std::string manufacturer, reserved2;
};
} // namespace

TEST(TimeModuleProvider, ReversePlayFollowsTheDevicesProvider)
{
    std::string chinese;
    while (chinese.size() + 3 <= 255)
        chinese += "\xe5\x8e\x82"; // 厂
    const struct {
        std::string manufacturer, reserved2;
        int provider;
        bool reverse;
    } cases[] = {
        {"2", "1", 2, false},
        {"1", "2", 1, true},
        {"0", "2", 0, true},
        {"", "2", 0, true},
        {chinese, "2", 0, true},
        {"99999999999999999999", "2", 0, true},
    };
    for (const auto& k : cases) {
        ProviderDevices devices;
        devices.manufacturer = k.manufacturer;
        devices.reserved2 = k.reserved2;
        QTimePlayBackCtrl m;
        TimePlaybackComponents c;
        c.deviceInfo = &devices;
        m.SetComponents(c);
        m.InitCtrl();
        timeplayback::QueryPanelOf(m)->SetQueryStartWnd(0);
        timeplayback::QueryPanelOf(m)->ReadQueryTime();
        m.OnSearchBtnClicked(1);
        m.OnQueryInfoNotify(Set({List("1000001$1$0$1", {Item(6, At(8), At(10))})}));
        timeplayback::GridOf(m)->SetFocusWnd(0);
        BaseWndInfo info;
        ASSERT_EQ(0, m.GetWndInfo(0, &info));
        EXPECT_EQ(k.provider, info.nProvider) << k.manufacturer;
        EXPECT_TRUE(timeplayback::CtrlBarOf(m)->GetUi()->playButton->isEnabled()) << k.manufacturer;
        EXPECT_EQ(k.reverse, timeplayback::CtrlBarOf(m)->GetUi()->backButton->isEnabled()) << k.manufacturer;
    }
}

// A tag added under its request's sequence takes the server's id on the answer.
TEST_F(TimeModule, AnAddedTagsMarkTakesTheServersId)
{
    Search(1);
    m.OnQueryInfoNotify(Set({List("1000001$1$0$1", {Item(6, At(8), At(10))})}));
    timeplayback::GridOf(m)->SetFocusWnd(0);
    Pavo::RecordTagInfo tag;
    tag.nTagId = 5; // the request's sequence
    tag.nTime = At(9);
    qstrncpy(tag.szCameraId, "1000001$1$0$1", sizeof tag.szCameraId);
    ASSERT_EQ(0, m.AddRecordTag(tag));
    EXPECT_EQ(std::vector<int>{5}, TagsOf(m, 0).second);
    m.OnRecordTagNotify(0, 1, 201, QString(), QString(), 5, timeplayback::PlaybackListenerOf(m));
    EXPECT_EQ(std::vector<int>{201}, TagsOf(m, 0).first);
    EXPECT_EQ(std::vector<int>{201}, TagsOf(m, 0).second);
    EXPECT_TRUE(Noticed(m, "Succeed to tag"));
    // A success is no warning: the popup shows it under the neutral title.
    ASSERT_EQ("Succeed to tag", timeplayback::NoticeWndOf(m)->CurrentNotice());
    EXPECT_EQ("Notice", timeplayback::NoticeWndOf(m)->TitleText());
}

// A failed tag is a warning.
TEST_F(TimeModule, AFailedTagIsNoticedAsAWarning)
{
    Search(1);
    m.OnQueryInfoNotify(Set({List("1000001$1$0$1", {Item(6, At(8), At(10))})}));
    timeplayback::GridOf(m)->SetFocusWnd(0);
    m.OnRecordTagNotify(-1, 1, 0, QString(), QString(), 5, timeplayback::PlaybackListenerOf(m));
    ASSERT_EQ("Fail to tag", timeplayback::NoticeWndOf(m)->CurrentNotice());
    EXPECT_EQ("Warning information", timeplayback::NoticeWndOf(m)->TitleText());
}

TEST_F(TimeModule, RecordTimesGapsAndNoticesOfTheRows)
{
    Search(1);
    m.OnQueryInfoNotify(Set({List("1000001$1$0$1", {Item(6, At(8), At(10)), Item(6, At(12), At(14))})}));
    EXPECT_TRUE(m.HasRecordAt(0, At(10)));
    EXPECT_FALSE(m.HasRecordAt(0, At(10) + 1));
    BaseWndInfo info;
    m.GetWndInfo(0, &info);
    EXPECT_EQ(At(12), info.nNextRecordStart);
    EXPECT_TRUE(m.HasRecordInRange(0, At(11), At(12)));
    EXPECT_FALSE(m.HasRecordInRange(0, At(10) + 1, At(12) - 1));
    m.OnDbClickedProgressBar(0, At(11));
    EXPECT_TRUE(Noticed(m, "No record at this time"));
    // Without components nothing plays; bad windows are refused.
    EXPECT_EQ(-1, m.PlayWndFromTime(0, At(9)));
    EXPECT_EQ(-1, m.PlayWndFromTime(36, At(9)));
    EXPECT_FALSE(m.HasRecordAt(-1, At(9)));
    // Results with status only: the error notice names the code.
    Search(1, 1);
    m.OnQueryInfoNotify(Set({List("1000001$1$0$1", {}, QUERY_REC_NO_RECORD)}));
    EXPECT_TRUE(Noticed(m, "There are no records!"));
}

namespace {

// Device and channel names by channel id, for the query error notices.
class NamedDevices : public DeviceInfoFake {
public:
    int GetChnlAndDevName(const char* channel, std::string* channelName, std::string* deviceName) override
    {
        const auto it = names.find(channel);
        if (it == names.end())
            return -1;
        *deviceName = it->second.first;
        *channelName = it->second.second;
        return 0;
    }
    std::map<std::string, std::pair<std::string, std::string>> names;
};

} // namespace

TEST(TimeModuleNotices, QueryErrorsNameTheDeviceAndChannel)
{
    NamedDevices devices;
    devices.names = {{"1000001$1$0$1", {"Warehouse North", "Loading Bay 1"}},
                     {"1000002$1$0$1", {"Warehouse Nort", "Loading Bay"}}};
    QTimePlayBackCtrl m;
    TimePlaybackComponents c;
    c.deviceInfo = &devices;
    m.SetComponents(c);
    m.InitCtrl();
    struct Case {
        const char* channel;
        int code;
        const char* notice;
    } cases[] = {
        // Names above 14 and 11 characters keep 15 and 12 of them and get "...".
        {"1000001$1$0$1", QUERY_REC_TIMEOUT,
         "Device Name:Warehouse North...\nChannel Name:Loading Bay ... Query time out"},
        {"1000002$1$0$1", QUERY_REC_FAILED, "Device Name:Warehouse Nort\nChannel Name:Loading Bay Fail to query"},
        {"1000002$1$0$1", QUERY_REC_BUSY, "Device Name:Warehouse Nort\nChannel Name:Loading Bay Query busily"},
        {"1000002$1$0$1", 2, "Device Name:Warehouse Nort\nChannel Name:Loading Bay Fail to send data"},
        {"1000002$1$0$1", 99, "Device Name:Warehouse Nort\nChannel Name:Loading Bay Query error code: 99"},
    };
    for (const Case& k : cases) {
        timeplayback::QueryPanelOf(m)->SetQueryStartWnd(0);
        timeplayback::QueryPanelOf(m)->ReadQueryTime();
        m.OnSearchBtnClicked(1);
        m.OnQueryInfoNotify(Set({List(k.channel, {}, k.code)}));
        EXPECT_TRUE(Noticed(m, k.notice)) << k.notice << " / " << timeplayback::NoticeWndOf(m)->CurrentNotice().toStdString();
        EXPECT_FALSE(Noticed(m, "There are no records!")) << k.code;
    }
}

// The TV wall's stop report of a window's stream: a notice and off the wall,
// unless the module is restarting that stream itself.
TEST_F(TimeModule, MatrixStopDuringARestartIsExpected)
{
    BaseWndInfo info;
    ASSERT_EQ(0, m.GetWndInfo(2, &info));
    info.nPort = 7;
    info.nPlayState = PLAY_PLAYING;
    info.bOnMatrix = true;
    info.bMatrixRestart = true;
    ASSERT_EQ(0, timeplayback::GridOf(m)->SetWndInfo(2, info));
    emit timeplayback::GridOf(m)->sgnNotifyMatrixRet(7, -1);
    ASSERT_EQ(0, m.GetWndInfo(2, &info));
    EXPECT_TRUE(info.bOnMatrix);
    EXPECT_FALSE(info.bMatrixRestart);
    EXPECT_FALSE(Noticed(m, "Matrix playback stop"));
    // Another port or a result other than -1 changes nothing.
    emit timeplayback::GridOf(m)->sgnNotifyMatrixRet(8, -1);
    emit timeplayback::GridOf(m)->sgnNotifyMatrixRet(7, 0);
    ASSERT_EQ(0, m.GetWndInfo(2, &info));
    EXPECT_TRUE(info.bOnMatrix);
    EXPECT_FALSE(Noticed(m, "Matrix playback stop"));
    emit timeplayback::GridOf(m)->sgnNotifyMatrixRet(7, -1);
    ASSERT_EQ(0, m.GetWndInfo(2, &info));
    EXPECT_FALSE(info.bOnMatrix);
    EXPECT_TRUE(Noticed(m, "Matrix playback stop"));
}

// The hover preview of a row keeps 5 pixels inside the module on both sides.
TEST_F(TimeModule, HoverPreviewStaysInsideTheModule)
{
    emit timeplayback::ProgressOf(m)->ShowRealTimePlayBack(uint(At(9)), 0, m.mapToGlobal(QPoint(600, 0)).x(), 0);
    EXPECT_FALSE(timeplayback::PreviewGridOf(m)->isVisible()) << "previews off";
    m.SetPreviewEnabled(true);
    struct Case {
        int x;
        int left;
    } cases[] = {{m.width() - 10, m.width() - 275}, {m.width() - 140, m.width() - 275}, {600, 465}, {20, 5}, {0, 5}};
    for (const Case& c : cases) {
        emit timeplayback::ProgressOf(m)->ShowRealTimePlayBack(uint(At(9)), 0, m.mapToGlobal(QPoint(c.x, 0)).x(), 0);
        ASSERT_TRUE(timeplayback::PreviewGridOf(m)->isVisible()) << c.x;
        EXPECT_EQ(QRect(c.left, timeplayback::PreviewGridOf(m)->y(), 270, 180), timeplayback::PreviewGridOf(m)->geometry()) << c.x;
        EXPECT_EQ(QStringLiteral("requesting video"), timeplayback::PreviewGridOf(m)->Cell(0)->Text());
    }
    emit timeplayback::ProgressOf(m)->HideRealTimePlayBack();
    EXPECT_FALSE(timeplayback::PreviewGridOf(m)->isVisible());
    EXPECT_EQ(QString(), timeplayback::PreviewGridOf(m)->Cell(0)->Text());
}

TEST_F(TimeModule, BadInputIsIgnored)
{
    // A search from the last window wraps to window 0.
    Search(2, 35);
    m.OnQueryInfoNotify(
        Set({List("1000001$1$0$1", {Item(6, At(8), At(10))}), List("1000004$1$0$1", {Item(6, At(8), At(10))})}));
    BaseWndInfo last, first;
    m.GetWndInfo(35, &last);
    m.GetWndInfo(0, &first);
    EXPECT_EQ(QStringLiteral("1000001$1$0$1"), last.strChannelId);
    EXPECT_EQ(QStringLiteral("1000004$1$0$1"), first.strChannelId);
    m.OnQueryInfoNotify(nullptr);
    m.OnQueryRecordTagNotify(nullptr);
    m.OnQueryRecordLockNotify(nullptr);
    m.OnClearPlayBackInfo(-1);
    m.OnClearPlayBackInfo(36);
    m.OnDbClickedProgressBar(99, At(9));
    m.OnRightClickedProgressBar(-3, At(9));
    m.OnStreamRunState(0, 305, 777, 777, timeplayback::PlaybackListenerOf(m));
    m.OnStreamRunState(0, 305, 777, 777, nullptr);
    m.OnGeneralJsonTransNotify(0, 12345, timeplayback::PlaybackListenerOf(m));
    m.OnRecordTagNotify(0, 1, 5, QString(), QString(), 99, timeplayback::PlaybackListenerOf(m));
    m.OnWndChange(-1, 40);
    m.OnMatrixChnlSelected("1000003$2$0$1", 40);
    m.OnMatrixChnlSelected("", 0);
    m.OnPlaybackMatrixResult(12345, -1);
    EXPECT_EQ(-1, m.OnDeviceChange("1000001", 2));
    EXPECT_EQ(-1, m.OnDeviceChange(nullptr, 1));
    EXPECT_EQ(-1, m.OnDevStatusChange("1000001", 2, 2));
    EXPECT_EQ(0, m.OnGroupChange(1, QStringLiteral("001002")));
    m.OnClearPlayBackInfo(35);
    m.GetWndInfo(35, &last);
    EXPECT_TRUE(last.strChannelId.isEmpty());
}

// The module's download manager answers to the module: deleting a running
// download stops it and clears it from the module's download dialog too.
TEST(TimeModuleDownloads, TheManagerDeletesARunningDownloadThroughTheModule)
{
    dltest::FakeDownload download;
    dltest::OrgFake devices;
    TimePlaybackComponents c;
    c.download = &download;
    c.deviceInfo = &devices;
    QTimePlayBackCtrl m; // goes before its components
    m.SetComponents(c);
    m.InitCtrl();
    auto task = qbx::DRef<PlayBackCtrl_DownLoad_Info>::adopt(new PlayBackCtrl_DownLoad_Info);
    task->strChannelId = "1000001$1$0$1";
    task->nDownloadId = 3;
    task->nState = DOWNLOAD_RUNNING;
    task->strSerialId = "sn3";
    download.tasks[3] = task;
    m.OnClickRecordList();
    auto* mgr = m.findChild<QDownLoadMgrDlg*>();
    ASSERT_NE(nullptr, mgr);
    EXPECT_TRUE(mgr->isVisible());
    ASSERT_EQ(1, mgr->DownloadingModel()->rowCount());
    mgr->tabWidget->setCurrentIndex(0);
    mgr->DownloadingModel()->item(0, 0)->setCheckState(Qt::Checked);
    mgr->OnDelete();
    EXPECT_EQ(std::vector<std::string>{"stop 3 1"}, download.calls);
    EXPECT_TRUE(download.tasks.empty()) << "the module's dialog let the task go";
    EXPECT_EQ(0, mgr->DownloadingModel()->rowCount());
    mgr->hide();
}

// The download dialogs' owner answers with the module's folder, listener,
// notices and error texts, and hands out the two dialogs the module made.
TEST_F(TimeModule, TheDownloadOwnerAnswersForTheModule)
{
    const QList<TimePlaybackDownloadOwner*> owners =
        m.findChildren<TimePlaybackDownloadOwner*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(1, owners.size());
    IDownloadOwner* owner = owners.front();
    m.SetRecordDir(QStringLiteral("/srv/records/"));
    EXPECT_EQ(QStringLiteral("/srv/records/"), owner->GetDownloadPath());
    m.SetRecordDir(QString());
    EXPECT_EQ(QStringLiteral("/srv/records/"), owner->GetDownloadPath()) << "an empty folder is not taken";
    EXPECT_NE(nullptr, owner->GetDownloadListener());
    EXPECT_EQ(m.GetDownloadListener(), owner->GetDownloadListener());
    EXPECT_EQ(m.findChild<QDownLoadMgrDlg*>(), owner->GetDownLoadMgrDlg());
    EXPECT_EQ(m.findChild<QDownloadByDlg*>(), owner->GetDownloadByDlg());
    EXPECT_NE(nullptr, owner->GetDownloadByDlg());
    EXPECT_EQ(QStringLiteral("No right to playback"), owner->GetPlaybackErrorText(7));
    EXPECT_EQ(QStringLiteral("Device is offline"), owner->GetPlaybackErrorText(10));
    owner->ShowNotifyDlg(QStringLiteral("download notice"));
    EXPECT_TRUE(Noticed(m, "download notice"));
    EXPECT_TRUE(timeplayback::NoticeWndOf(m)->isVisible());
}

TEST_F(TimeModule, CutPositionsOpenTheDownloadDialog)
{
    Search(1);
    m.OnQueryInfoNotify(Set({List("1000001$1$0$1", {Item(6, At(8), At(10))})}));
    // The row's menu at a time of the row: 0 start, 1 stop.
    auto pick = [&](int64_t t, int item) {
        m.OnRightClickedProgressBar(0, t);
        timeplayback::CutMenuOf(m)->hide();
        m.OnCutPosMenuClick(timeplayback::CutMenuOf(m)->actions()[item]);
    };
    pick(At(8, 10), 1);
    EXPECT_TRUE(Noticed(m, "please select begin time first!"));
    pick(At(8, 10), 0);
    pick(At(8, 10), 1);
    EXPECT_TRUE(Noticed(m, "endtime must bigger than begintime!"));
    EXPECT_FALSE(m.findChild<QDownloadByDlg*>()->isVisible());
    pick(At(8, 20), 1);
    EXPECT_TRUE(m.findChild<QDownloadByDlg*>()->isVisible());
    m.findChild<QDownloadByDlg*>()->hide();
    // Both marks are gone: a stop needs a new start.
    pick(At(8, 30), 1);
    EXPECT_TRUE(Noticed(m, "please select begin time first!"));
    EXPECT_FALSE(m.findChild<QDownloadByDlg*>()->isVisible());
}

TEST(TimeModuleLocks, TheOperatorIsKeptWithoutPassword)
{
    LockPlayback playback;
    FakeClientInit client;
    QTimePlayBackCtrl m;
    TimePlaybackComponents c;
    c.playback = &playback;
    c.clientInit = &client;
    EXPECT_EQ(-1, m.SetComponents(c)); // most components missing, still handed on
    EXPECT_EQ(7, timeplayback::MarksOf(m)->Client().nUserId);
    EXPECT_STREQ("", timeplayback::MarksOf(m)->Client().szPassword); // the module keeps no password
}

TEST_F(TimeModule, ModuleEventsDisableAndEnableOnce)
{
    EXPECT_EQ(0, m.OnLoginComplete());
    EXPECT_FALSE(timeplayback::PlayStateOf(m)->IsOffline());
    EXPECT_EQ(0, m.OnCmsDisconnected());
    EXPECT_TRUE(timeplayback::PlayStateOf(m)->IsOffline());
    EXPECT_FALSE(timeplayback::QueryPanelOf(m)->isEnabled() && timeplayback::ProgressOf(m)->ZoomSlider()->isEnabled());
    EXPECT_EQ(0, m.OnCmsDisconnected());
    EXPECT_EQ(0, m.OnLoginComplete());
    EXPECT_FALSE(timeplayback::PlayStateOf(m)->IsOffline());
    EXPECT_TRUE(timeplayback::ProgressOf(m)->ZoomSlider()->isEnabled());
    m.SetSplitFromConfig(26);
    EXPECT_EQ(36, timeplayback::GridOf(m)->GetSplitNum());
    m.OnSplitChanged(5);
    EXPECT_EQ(4, timeplayback::GridOf(m)->GetSplitNum());
}

TEST_F(TimeModule, OnlyCentreRowsOfferLockItems)
{
    Search(2);
    m.OnQueryInfoNotify(
        Set({List("1000001$1$0$1", {Item(6, At(8), At(10), 3)}), List("1000004$1$0$1", {Item(6, At(8), At(10), 2)})}));
    auto lockItemsShown = [&] {
        for (QAction* a : timeplayback::CutMenuOf(m)->actions())
            if (a->objectName() == QLatin1String("BEGIN_LOCKREC"))
                return a->isVisible();
        return false;
    };
    m.OnRightClickedProgressBar(0, At(9));
    EXPECT_TRUE(lockItemsShown());
    timeplayback::CutMenuOf(m)->hide();
    m.OnRightClickedProgressBar(1, At(9));
    EXPECT_FALSE(lockItemsShown());
    timeplayback::CutMenuOf(m)->hide();
    m.OnRightClickedProgressBar(1, At(11));
    EXPECT_TRUE(Noticed(m, "No record at this time"));
}

namespace {

// Channels and devices as the organisation gives them: the playback right for
// every channel but the denied one.
class RightsDevices : public DeviceInfoFake {
public:
    bool IsRight(const char* channel, int right, int) override { return right != 2 || (!denyAll && denied != channel); }
    int GetChnlDeviceInfo(const char* channel, DeviceInfo* out) override
    {
        if (QByteArray(channel) != "1000001$1$0$1")
            return -1;
        out->strDeviceId = "1000001";
        out->strName = "HQ Roof Encoder";
        out->nType = 5;
        return 0;
    }
    int GetChnlInfo(const char* channel, ChannelInfo* out, int) override
    {
        if (QByteArray(channel) != "1000001$1$0$1")
            return -1;
        out->strChannelId = channel;
        out->strName = "Roof North";
        return 0;
    }
    std::string denied = "1000004$1$0$1";
    bool denyAll = false;
};

// The snapshot manager's single snapshots, kept.
class SnapRecorder : public ISnapPic {
public:
    void Release() override {}
    void SetShowSnapDialog(bool) override {}
    void SetMultiCaptureParam(int, int) override {}
    void SetPicPath(QString) override {}
    void SetPicFormat(int) override {}
    int SetFtpPath(QString) override { return 0; }
    int SetFtpUser(QString) override { return 0; }
    int SetFtpPassword(QString) override { return 0; }
    int SingleCapPic(SnapPicInfo info, int port) override
    {
        shots.push_back({info, port});
        return 1;
    }
    int MultiCapPic(SnapPicInfo, int) override { return -1; }
    QMetaObject::Connection ConnectUploadPicInfo(QObject*, std::function<void(QString)>, Qt::ConnectionType) override
    {
        return {};
    }
    std::vector<std::pair<SnapPicInfo, int>> shots;
};

QString CellText(const QTimePlayBackCtrl& m, int w)
{
    return timeplayback::GridOf(m)->SmartWnd()->Cell(w)->Text();
}

} // namespace

TEST(TimeModuleRights, AChannelWithoutThePlaybackRightIsNotPlayed)
{
    RightsDevices devices;
    LockPlayback playback;
    QTimePlayBackCtrl m;
    TimePlaybackComponents c;
    c.deviceInfo = &devices;
    c.playback = &playback;
    EXPECT_EQ(-1, m.SetComponents(c));
    m.InitCtrl();
    timeplayback::QueryPanelOf(m)->SetQueryStartWnd(0);
    timeplayback::QueryPanelOf(m)->ReadQueryTime();
    m.OnSearchBtnClicked(2);
    m.OnQueryInfoNotify(
        Set({List("1000001$1$0$1", {Item(6, At(8), At(10))}), List("1000004$1$0$1", {Item(6, At(8), At(10))})}));
    m.OnChannelBtnClicked(1);
    m.OnPlayBtnClicked();
    EXPECT_EQ(QStringLiteral("No right to playback"), CellText(m, 1));
    BaseWndInfo info;
    ASSERT_EQ(0, m.GetWndInfo(1, &info));
    EXPECT_EQ(PLAY_IDLE, info.nPlayState);
    EXPECT_EQ(-1, info.nSessionId);
    // The channel with the right goes on to the grid (which has no stream to give here).
    m.OnChannelBtnClicked(0);
    m.OnPlayBtnClicked();
    EXPECT_NE(QStringLiteral("No right to playback"), CellText(m, 0));

    // The right taken away later: the window is stopped with the same text.
    devices.denyAll = true;
    EXPECT_EQ(0, m.OnGrantChange());
    EXPECT_EQ(QStringLiteral("No right to playback"), CellText(m, 0));
}

namespace {

// An organisation that may not be loaded yet; counts the channels asked for.
class LoadingOrg : public DeviceInfoFake {
public:
    int IsGroupLoaded() override { return loaded; }
    bool IsRight(const char*, int, int) override { return true; }
    bool IsExist(const char*, int) override
    {
        ++asked;
        return true;
    }
    int loaded = 0;
    int asked = 0;
};

class NoOprLog : public IOprLogHandleComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(IOprLogHandleListener*) override { return 0; }
    int DeleteListen(IOprLogHandleListener*) override { return 0; }
    int UploadOprLog(int, int64_t, const char*, const char*, int) override { return 0; }
    int UploadLog(int, int64_t, const char*, const char*, int) override { return 0; }
};

} // namespace

// A tree message worker reading the generated organisation of one device with two channels.
struct OrgWorker {
    OrgWorker()
        : entity(treetest::NewOrgEntity(treetest::GeneratedOrgText(1, 1, 2).c_str())), worker(new CTreeMsgTransfer)
    {
        worker->Init(entity);
    }
    ~OrgWorker()
    {
        worker->UnInit();
        worker->release();
        treetest::ReleaseOrgEntity(entity);
    }
    Pavo::IPavoEntity* entity;
    CTreeMsgTransfer* worker;
};

// The windows' channels are looked up in the organisation only once it is
// loaded: before, every channel would be taken for removed.
TEST(TimeModuleOrganisation, WindowChannelsAreCheckedOnlyInALoadedOrganisation)
{
    treetest::GeneratedTree tree;
    tree.Generate(1, 1, 2);
    LoadingOrg devices;
    querytest::FakeQueryComponent query;
    LockPlayback playback;
    NoOprLog oprLog;
    // The organisation tree is read from the worker's document of the same organisation.
    OrgWorker org;
    CTreeMsgTransfer* worker = org.worker;
    QTimePlayBackCtrl m;
    TimePlaybackComponents c;
    c.deviceInfo = &devices;
    c.query = &query;
    c.treeData = &tree;
    c.treeWorker = worker;
    c.oprLog = &oprLog;
    c.playback = &playback;
    m.SetComponents(c);
    m.InitCtrl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeplayback::QueryPanelOf(m)->IsTreeLoaded(); }, 30000));
    timeplayback::QueryPanelOf(m)->SetQueryStartWnd(0);
    timeplayback::QueryPanelOf(m)->ReadQueryTime();
    m.OnSearchBtnClicked(1);
    m.OnQueryInfoNotify(Set({List("D0-0$1$0$0", {Item(6, At(8), At(10))})}));
    EXPECT_EQ(0, m.OnGroupChange(1, QStringLiteral("002")));
    EXPECT_EQ(0, m.OnGrantChange());
    EXPECT_EQ(0, devices.asked);
    devices.loaded = 1;
    EXPECT_EQ(0, m.OnGroupChange(1, QStringLiteral("002")));
    EXPECT_EQ(1, devices.asked);
    EXPECT_EQ(0, m.OnGrantChange());
    EXPECT_EQ(2, devices.asked);
    BaseWndInfo info;
    ASSERT_EQ(0, m.GetWndInfo(0, &info));
    EXPECT_EQ(QStringLiteral("D0-0$1$0$0"), info.strChannelId);
}

// The answer of a search takes the tick of every channel it answers off the
// search tree, for a list with records and for an empty one; a channel it
// does not answer keeps its tick.
TEST(TimeModuleOrganisation, EachAnsweredChannelIsUnticked)
{
    treetest::GeneratedTree tree;
    tree.Generate(1, 1, 2);
    LoadingOrg devices;
    querytest::FakeQueryComponent query;
    LockPlayback playback;
    NoOprLog oprLog;
    OrgWorker org;
    CTreeMsgTransfer* worker = org.worker;
    QTimePlayBackCtrl m;
    TimePlaybackComponents c;
    c.deviceInfo = &devices;
    c.query = &query;
    c.treeData = &tree;
    c.treeWorker = worker;
    c.oprLog = &oprLog;
    c.playback = &playback;
    m.SetComponents(c);
    m.InitCtrl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeplayback::QueryPanelOf(m)->IsTreeLoaded(); }, 30000));
    const std::vector<std::string> ticked = {"D0-0$1$0$0", "D0-0$1$0$1"};
    auto checked = [&] {
        std::list<Wyn::TreeItem*> items;
        timeplayback::QueryPanelOf(m)->GetTreeWnd()->GetCheckedItems(items);
        std::vector<std::string> ids;
        for (Wyn::TreeItem* item : items)
            if (item->IsChannel())
                ids.push_back(item->GetId().toStdString());
        return ids;
    };
    // The generated channels carry no rights: the tree is read again without the rights filter.
    timeplayback::QueryPanelOf(m)->GetTreeWnd()->SetTreeOption(0);
    timeplayback::QueryPanelOf(m)->GetTreeWnd()->RegisterTreeListener();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeplayback::QueryPanelOf(m)->GetTreeWnd()->FindItem("D0-0$1$0$1") != nullptr; }, 20000));
    // Ticked as the operator does.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const std::string& id : ticked)
                timeplayback::QueryPanelOf(m)->SetTreeItemCheck(id, 1);
            return checked() == ticked;
        },
        5000));
    QTest::qWait(500);
    ASSERT_EQ(ticked, checked());
    timeplayback::QueryPanelOf(m)->SetQueryStartWnd(0);
    timeplayback::QueryPanelOf(m)->ReadQueryTime();
    m.OnSearchBtnClicked(1);
    m.OnQueryInfoNotify(Set({List("D0-0$1$0$1", {})}));
    EXPECT_EQ(std::vector<std::string>{"D0-0$1$0$0"}, checked());
    m.OnSearchBtnClicked(1);
    m.OnQueryInfoNotify(Set({List("D0-0$1$0$0", {Item(6, At(8), At(10))})}));
    EXPECT_TRUE(checked().empty());
}

TEST(TimeModuleSnapshot, TitleButtonOneSnapsTheFocusWindowThroughTheManager)
{
    RightsDevices devices;
    SnapRecorder snap;
    QTimePlayBackCtrl m;
    TimePlaybackComponents c;
    c.deviceInfo = &devices;
    m.SetComponents(c);
    m.InitCtrl();
    BaseWndInfo info;
    info.strChannelId = QStringLiteral("1000001$1$0$1");
    info.nPort = 7;
    ASSERT_EQ(0, timeplayback::GridOf(m)->SetWndInfo(1, info));
    info.strChannelId = QStringLiteral("9999999$1$0$1"); // not in the organisation
    ASSERT_EQ(0, timeplayback::GridOf(m)->SetWndInfo(2, info));
    timeplayback::GridOf(m)->SetFocusWnd(1);
    m.SnapFocusWnd();
    EXPECT_TRUE(snap.shots.empty()) << "no snapshot manager yet";
    m.SetSnapPic(&snap);
    m.SnapFocusWnd();
    ASSERT_EQ(1u, snap.shots.size());
    const SnapPicInfo& pic = snap.shots[0].first;
    EXPECT_EQ("1000001$1$0$1", pic.strChnlId);
    EXPECT_EQ("1000001", pic.strDevId);
    EXPECT_EQ("HQ Roof Encoder", pic.strDevName);
    EXPECT_EQ("Roof North", pic.strChnlName);
    EXPECT_EQ(5, pic.nDevType);
    EXPECT_EQ(7, snap.shots[0].second);
    timeplayback::GridOf(m)->SetFocusWnd(2);
    m.SnapFocusWnd();
    timeplayback::GridOf(m)->SetFocusWnd(3); // no channel
    m.SnapFocusWnd();
    EXPECT_EQ(1u, snap.shots.size());
}

// The release forgets the snapshot manager with the other components: initialised
// again without one, the module takes no snapshot through the old manager.
TEST(TimeModuleSnapshot, AReleaseForgetsTheSnapshotManager)
{
    RightsDevices devices;
    SnapRecorder snap;
    QTimePlayBackCtrl m;
    TimePlaybackComponents c;
    c.deviceInfo = &devices;
    m.SetComponents(c);
    m.SetSnapPic(&snap);
    m.InitCtrl();
    m.UnInitModule();
    m.SetComponents(c);
    m.InitCtrl();
    BaseWndInfo info;
    info.strChannelId = QStringLiteral("1000001$1$0$1");
    info.nPort = 7;
    ASSERT_EQ(0, timeplayback::GridOf(m)->SetWndInfo(1, info));
    timeplayback::GridOf(m)->SetFocusWnd(1);
    m.SnapFocusWnd();
    EXPECT_TRUE(snap.shots.empty());
}

// The bar's button takes the grid into full screen with the bar and the rows on a panel
// at the bottom edge; the mouse raises the panel, a play window lowers it, Escape ends it.
TEST_F(TimeModule, FullScreenFloatsTheBarAndTheRowsAndComesBack)
{
    QPushButton* button = timeplayback::CtrlBarOf(m)->GetUi()->fullScreenButton;
    QWidget* barHome = timeplayback::CtrlBarOf(m)->parentWidget();
    EXPECT_EQ(QStringLiteral("FullScreen"), button->toolTip());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(timeplayback::GridOf(m)->IsFullScreen());
    EXPECT_TRUE(timeplayback::ScreenOf(m)->IsFullScreen());
    QWidget* panel = timeplayback::FloatPanelOf(m);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel, timeplayback::CtrlBarOf(m)->parentWidget());
    EXPECT_EQ(panel, timeplayback::ProgressOf(m)->parentWidget());
    EXPECT_EQ(timeplayback::CtrlBarOf(m), panel->layout()->itemAt(0)->widget());
    EXPECT_EQ(timeplayback::ProgressOf(m), panel->layout()->itemAt(1)->widget());
    EXPECT_EQ(QStringLiteral("Exit Full Screen"), button->toolTip());
    const QRect screen = QApplication::desktop()->screenGeometry(panel);
    EXPECT_EQ(screen.width(), panel->width());
    EXPECT_EQ(timeplayback::CtrlBarOf(m)->height() + timeplayback::ProgressOf(m)->height(), panel->height());
    EXPECT_EQ(screen.height() - 5, panel->y());

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(panel, &enter);
    EXPECT_EQ(screen.height() - panel->height(), panel->y());
    emit timeplayback::GridOf(m)->sgnVideoWndIn(0);
    EXPECT_EQ(screen.height() - 5, panel->y());
    // Leaving the raised panel (into the window it came from) lowers it as well.
    QApplication::sendEvent(panel, &enter);
    QCursor::setPos(panel->mapToGlobal(QPoint(10, -100)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(panel, &leave);
    EXPECT_EQ(screen.height() - 5, panel->y());

    QTest::keyClick(timeplayback::GridOf(m)->SmartWnd(), Qt::Key_Escape);
    EXPECT_FALSE(timeplayback::GridOf(m)->IsFullScreen());
    EXPECT_FALSE(timeplayback::ScreenOf(m)->IsFullScreen());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(barHome, timeplayback::CtrlBarOf(m)->parentWidget());
    EXPECT_EQ(&m, timeplayback::ProgressOf(m)->parentWidget());
    EXPECT_EQ(QStringLiteral("FullScreen"), button->toolTip());
    // Back under the grid, and the rows again under the play area.
    QLayout* inner = barHome->layout();
    EXPECT_EQ(timeplayback::CtrlBarOf(m), inner->itemAt(inner->count() - 1)->widget());
    EXPECT_EQ(timeplayback::ProgressOf(m), m.layout()->itemAt(m.layout()->count() - 1)->widget());

    // The grid's own full-screen entry is followed once, and the button ends it again.
    timeplayback::GridOf(m)->SetFullScreen(true);
    EXPECT_TRUE(timeplayback::ScreenOf(m)->IsFullScreen());
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(timeplayback::GridOf(m)->IsFullScreen());
    EXPECT_FALSE(panel->isVisible());
    // Escape outside full screen changes nothing.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    m.OnkeyPress(&escape);
    EXPECT_FALSE(timeplayback::ScreenOf(m)->IsFullScreen());
}

TEST(TimeModuleTags, TheTagManagerOpenedFromTheModuleListsTheWindowsTags)
{
    DeviceInfoFake devices;
    LockPlayback playback;
    FakeClientInit client;
    QTimePlayBackCtrl m;
    TimePlaybackComponents c;
    c.deviceInfo = &devices;
    c.playback = &playback;
    c.clientInit = &client;
    m.SetComponents(c);
    m.InitCtrl();
    BaseWndInfo info;
    timeplayback::GridOf(m)->GetWndInfo(0, &info);
    info.strChannelId = QStringLiteral("1000001$1$0$1");
    for (int id : {100, 101}) {
        Pavo::RecordTagInfo tag;
        tag.nTagId = id;
        tag.nTime = At(9);
        qstrncpy(tag.szSubject, "Van", sizeof tag.szSubject);
        info.vecTagList.push_back(tag);
    }
    timeplayback::GridOf(m)->SetWndInfo(0, info);
    timeplayback::GridOf(m)->SetFocusWnd(0);
    m.OpenTagMgrDlg();
    auto* mgr = m.findChild<QTagMgrDlg*>();
    ASSERT_NE(nullptr, mgr);
    EXPECT_TRUE(mgr->isVisible());
    ASSERT_NE(nullptr, mgr->Model());
    EXPECT_EQ(2, mgr->Model()->rowCount());
    EXPECT_EQ(QStringLiteral("Sequence"), mgr->Model()->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("Operation"), mgr->Model()->headerData(7, Qt::Horizontal).toString());
    // A delete answer takes the row off and tells the module.
    mgr->HandleDeleteTag(0, 100);
    EXPECT_EQ(1, mgr->Model()->rowCount());
    mgr->HandleModifyTag(0, 101, QStringLiteral("Truck"), QStringLiteral("at the gate"));
    EXPECT_EQ(QStringLiteral("Truck"), mgr->Model()->index(0, 1).data().toString());
}

TEST_F(TimeModule, ResizeRemembersTheGeometries)
{
    m.resize(1300, 760);
    QApplication::processEvents();
    EXPECT_EQ(timeplayback::GridOf(m)->geometry(), timeplayback::ScreenOf(m)->GridGeometry());
    EXPECT_EQ(timeplayback::QueryPanelOf(m)->geometry(), timeplayback::ScreenOf(m)->QueryGeometry());
    EXPECT_FALSE(timeplayback::ScreenOf(m)->GridGeometry().isEmpty());
}

TEST_F(TimeModule, ShareRequestsGoOutOnlyWithRecords)
{
    std::vector<std::pair<QWidget*, int>> sent;
    QObject::connect(&m, &QTimePlayBackCtrl::sgnOpenUserNotifyDlg,
                     [&](QWidget* from, Pavo::ShareVideoInfo*, int count) { sent.emplace_back(from, count); });
    Pavo::ShareVideoInfo share;
    emit timeplayback::GridOf(m)->sgnOpenShareVideoDlg(&share, 0);
    emit timeplayback::GridOf(m)->sgnOpenShareVideoDlg(nullptr, 1);
    EXPECT_TRUE(sent.empty());
    emit timeplayback::GridOf(m)->sgnOpenShareVideoDlg(&share, 2);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(&m, sent[0].first);
    EXPECT_EQ(2, sent[0].second);
}

namespace {

// Two decoder channels of the TV wall: one of an online decoder, one of an offline one.
class WallDevices : public DeviceInfoFake {
public:
    int GetChnlBaseInfo(const char* channel, ChannelInfo* out) override
    {
        const QByteArray id(channel);
        if (id != kOnline && id != kOffline)
            return -1;
        out->strChannelId = channel;
        out->strDeviceId = id == kOnline ? "2000001" : "2000002";
        out->nChannelIndex = 1;
        return 0;
    }
    int GetDeviceStatus(const char* device, int* status) override
    {
        *status = QByteArray(device) == "2000001" ? 1 : 2;
        return 0;
    }
    static constexpr const char* kOnline = "2000001$7$0$1";
    static constexpr const char* kOffline = "2000002$7$0$1";
};

} // namespace

// Sending a playing window to the TV wall: the picker opens once and only for a playing
// window, and its answer is refused for a channel in use, an offline decoder and a send
// that fails, each told to the operator.
TEST(TimeModuleMatrix, ThePickersAnswerIsSentOrRefusedWithItsReason)
{
    WallDevices devices;
    QTimePlayBackCtrl m;
    TimePlaybackComponents c;
    c.deviceInfo = &devices;
    m.SetComponents(c);
    m.InitCtrl();
    BaseWndInfo info;
    info.strChannelId = QStringLiteral("1000001$1$0$1");
    info.nPlayState = PLAY_PLAYING;
    info.nPort = 7;
    ASSERT_EQ(0, timeplayback::GridOf(m)->SetWndInfo(0, info));

    m.OnPlaybackMatrix(2); // a stopped window
    EXPECT_EQ(nullptr, m.findChild<QUDSChnlSelTreeWnd*>());
    m.OnPlaybackMatrix(0);
    auto pickers = m.findChildren<QUDSChnlSelTreeWnd*>();
    ASSERT_EQ(1, pickers.size());
    EXPECT_TRUE(pickers[0]->isVisible());
    m.OnPlaybackMatrix(0); // one picker at a time
    EXPECT_EQ(1, m.findChildren<QUDSChnlSelTreeWnd*>().size());

    // The picker's answer closes it; the module has no player to forward from.
    QPointer<QUDSChnlSelTreeWnd> picker = pickers[0];
    m.OnMatrixChnlSelected(WallDevices::kOnline, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return picker.isNull(); }, 5000));
    EXPECT_TRUE(Noticed(m, "Fail to send playback to matrix"));
    m.OnMatrixChnlSelected(WallDevices::kOffline, 0);
    EXPECT_TRUE(Noticed(m, "Device is offline"));

    // A decoder channel that another playing window shows is refused with a message box.
    info.bOnMatrix = true;
    info.strMatrixChannel = QString::fromLatin1(WallDevices::kOnline);
    ASSERT_EQ(0, timeplayback::GridOf(m)->SetWndInfo(1, info));
    testkit::BoxCloser closer;
    m.OnMatrixChnlSelected(WallDevices::kOnline, 0);
    EXPECT_EQ(QStringList{QStringLiteral("the channel is Matrix,please select another channel!")}, closer.texts);
    // A cancelled picker answers with window -1: nothing is sent.
    m.OnMatrixChnlSelected(WallDevices::kOnline, -1);
    EXPECT_EQ(1, closer.texts.size());
}
