// The time playback module without a server: results applied to the rows,
// time slices, the record-type filter, splits, speeds, settings, error texts
// and bad input.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <ctime>

#include "TestApp.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommon.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/playbackdlg/QRecFilterWnd.h"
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

class TimeModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.InitCtrl();
        m.resize(1200, 700);
        m.show();
        m.Progress()->SetCurTime(QNoDstDateTime::fromTime_t(uint(At(12))));
    }
    // What the panel does when the operator searches n cameras from window first.
    void Search(int n, int first = 0)
    {
        m.QueryPanel()->SetQueryStartWnd(first);
        m.QueryPanel()->ReadQueryTime();
        m.OnSearchBtnClicked(n);
    }
    // Colour in the middle of row w's bar at time t.
    QRgb RowPixel(int w, int64_t t)
    {
        QPlaybackProgressBar* bar = m.Progress()->Row(w);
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
