// The time playback module's collaborators on their own, without a window:
// the record query per window, the marks and the lock requests, the play and
// reconnect state, the full-screen state.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "tests/ui_playback/FrameClock.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/playback/TimePlaybackMarks.h"
#include "ui/playback/TimePlaybackPlayState.h"
#include "ui/playback/TimePlaybackRecords.h"
#include "ui/playback/TimePlaybackScreen.h"

using namespace Wyn;
using playbacktest::At;

namespace {

// Timers of the play state need an application object, not a window.
QCoreApplication* App()
{
    static int argc = 1;
    static char name[] = "ui_playback_time_parts";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}
[[maybe_unused]] QCoreApplication* const kApp = App();

QString TimeText(int64_t t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

RecordFileItem Item(int64_t begin, int64_t end, int source = 3, int type = 6)
{
    RecordFileItem item;
    item.byCode = uint8_t(source);
    item.nValue2 = type;
    item.nBeginTime = uint32_t(begin);
    item.nEndTime = uint32_t(end);
    return item;
}

RecordFileList List(const char* channel, std::vector<RecordFileItem> items)
{
    RecordFileList list;
    qstrncpy(list.szChannelId, channel, sizeof list.szChannelId);
    list.items = std::move(items);
    list.nCount = int32_t(list.items.size());
    list.byKind = 1;
    return list;
}

template <class Set>
std::shared_ptr<Set> Lists(size_t n)
{
    auto set = std::make_shared<Set>();
    set->lists.resize(n);
    return set;
}

// Window info as a search result fills it.
BaseWndInfo Filled(const char* channel, std::vector<RecordFileItem> items)
{
    QueryRecFileSet_t set;
    set.nBeginTime = At(0);
    set.nEndTime = At(0) + 86400;
    const RecordFileList list = List(channel, std::move(items));
    BaseWndInfo info;
    TimePlaybackRecords::FillHead(&info, list, set);
    TimePlaybackRecords::FillFiles(&info, list);
    return info;
}

} // namespace

TEST(TimePlaybackRecords, RecordTypesMapOntoTheirFilterFlagsAndDrawnTypes)
{
    const int types[][3] = {{1, 1, 1},   {6, 6, 6},    {7, 6, 6},   {8, 9, 8},   {10, 2, 2},    {299, 2, 2},
                            {300, 8, 2}, {1000, 8, 2}, {0, -1, -1}, {9, -1, -1}, {1001, -1, -1}};
    for (const auto& t : types) {
        EXPECT_EQ(t[1], TimePlaybackRecords::TypeFlagIndex(t[0])) << t[0];
        EXPECT_EQ(t[2], TimePlaybackRecords::DrawnType(t[0])) << t[0];
    }
}

// The filter over every window sets each window's flag; a window's own filter
// changes that window alone; a type is drawn while its flag is on.
TEST(TimePlaybackRecords, TypeFlagsOfTheFilterAndOfEachWindow)
{
    TimePlaybackRecords r;
    for (int w : {-1, 0, 35})
        for (int i = 0; i < TimePlaybackRecords::kTypeFlags; ++i)
            EXPECT_TRUE(r.TypeFlag(w, i)) << w << " " << i;
    r.SetTypeFlag(-1, 2, false);
    EXPECT_FALSE(r.TypeFlag(-1, 2));
    EXPECT_FALSE(r.TypeFlag(0, 2));
    EXPECT_FALSE(r.TypeFlag(35, 2));
    EXPECT_FALSE(r.Draws(4, 150)); // an alarm type, flag 2
    EXPECT_TRUE(r.Draws(4, 6));
    r.SetTypeFlag(4, 2, true);
    EXPECT_TRUE(r.Draws(4, 150));
    EXPECT_FALSE(r.Draws(5, 150));
    EXPECT_FALSE(r.TypeFlag(-1, 2));
    r.SetTypeFlag(7, TimePlaybackRecords::kLockFlag, false);
    EXPECT_FALSE(r.Draws(7, 8)) << "a lock range is drawn under the lock flag";
    EXPECT_TRUE(r.Draws(7, 7));
    // Outside the windows and the flags: nothing set, nothing drawn.
    r.SetTypeFlag(36, 1, false);
    r.SetTypeFlag(0, 10, false);
    EXPECT_FALSE(r.TypeFlag(36, 1));
    EXPECT_FALSE(r.Draws(36, 6));
    EXPECT_FALSE(r.Draws(-1, 6));
    EXPECT_FALSE(r.Draws(0, 9)) << "a type without a flag is never drawn";
}

// Each list of a time-slice result keeps what lies in its share of the query
// period, cut at the share's ends; the share's end is the last record kept.
TEST(TimePlaybackRecords, TimeSlicesClipEachListToItsShare)
{
    TimePlaybackRecords r;
    QueryRecFileSet_t set;
    set.nBeginTime = At(0);
    set.nEndTime = At(12); // two shares: 00-06 and 06-12
    set.lists = {List("a", {Item(At(1), At(2)), Item(At(5), At(7)), Item(At(8), At(9))}),
                 List("b", {Item(At(1), At(2)), Item(At(5), At(13)), Item(At(4), At(5))}), List("c", {})};
    set.lists.pop_back();
    r.ClipSlices(&set);
    const struct {
        size_t list;
        std::vector<std::pair<int64_t, int64_t>> kept;
        int64_t end;
    } cases[] = {{0, {{At(1), At(2)}, {At(5), At(6)}}, At(6)}, {1, {{At(6), At(12)}}, At(12)}};
    for (const auto& c : cases) {
        const RecordFileList& list = set.lists[c.list];
        ASSERT_EQ(c.kept.size(), list.items.size()) << c.list;
        for (size_t k = 0; k < c.kept.size(); ++k) {
            EXPECT_EQ(c.kept[k].first, int64_t(list.items[k].nBeginTime)) << c.list << " " << k;
            EXPECT_EQ(c.kept[k].second, int64_t(list.items[k].nEndTime)) << c.list << " " << k;
        }
        EXPECT_EQ(int32_t(c.kept.size()), list.nCount);
        EXPECT_EQ(0, list.byKind);
        EXPECT_EQ(c.end, r.SliceEnd(int(c.list)));
    }
    EXPECT_EQ(0, r.SliceEnd(2));
    r.SwapSliceEnds(0, 2);
    EXPECT_EQ(0, r.SliceEnd(0));
    EXPECT_EQ(At(6), r.SliceEnd(2));

    // The tags of the result go by the same shares.
    EXPECT_EQ(2, r.SpreadTagSlices());
    EXPECT_EQ(At(6), r.TagSliceEnd(0));
    EXPECT_EQ(At(12), r.TagSliceEnd(1));
    EXPECT_EQ(0, r.TagSliceWnd(At(5)));
    EXPECT_EQ(1, r.TagSliceWnd(At(6)));
    EXPECT_EQ(-1, r.TagSliceWnd(At(12)));
}

TEST(TimePlaybackRecords, ResultsWaitInTurnAndAnEmptySliceResultIsDropped)
{
    TimePlaybackRecords r;
    EXPECT_EQ(0, r.SpreadTagSlices()) << "no slices before a time-slice result";
    auto first = Lists<QueryRecFileSet_t>(1);
    auto second = Lists<QueryRecFileSet_t>(2);
    EXPECT_TRUE(r.AddResult(first, false));
    EXPECT_FALSE(r.AddResult(Lists<QueryRecFileSet_t>(0), true));
    EXPECT_FALSE(r.AddResult(nullptr, false));
    const auto kept = r.AddResult(second, false);
    ASSERT_TRUE(kept);
    EXPECT_NE(second.get(), kept.get()) << "the result is copied";
    TimePlaybackRecords::PendingResult p;
    ASSERT_TRUE(r.TakeResult(&p));
    EXPECT_EQ(1u, p.set->lists.size());
    ASSERT_TRUE(r.TakeResult(&p));
    EXPECT_EQ(kept, p.set);
    EXPECT_FALSE(r.TakeResult(&p));
}

// A tag or lock result is applied once every window its lists land in has
// its record answer: the newest such result wins, the older complete ones go,
// the incomplete ones keep waiting. Lists past the last window wrap round.
TEST(TimePlaybackRecords, TagAndLockResultsWaitForTheirWindows)
{
    TimePlaybackRecords r;
    QSet<int> answered;
    const auto isAnswered = [&](int w) { return answered.contains(w); };
    auto older = Lists<QueryRecTagSet_t>(2), newer = Lists<QueryRecTagSet_t>(2), wide = Lists<QueryRecTagSet_t>(3);
    r.AddTags(older);
    r.AddTags(wide);
    r.AddTags(newer);
    EXPECT_FALSE(r.TakeReadyTags(34, isAnswered));
    answered << 34 << 35;
    EXPECT_EQ(newer, r.TakeReadyTags(34, isAnswered));
    EXPECT_FALSE(r.TakeReadyTags(34, isAnswered)) << "the older complete result went with it";
    answered << 0;
    EXPECT_EQ(wide, r.TakeReadyTags(34, isAnswered)) << "the third list lands in window 0";

    auto many = Lists<QueryRecLockSet_t>(40);
    r.AddLocks(many);
    answered.clear();
    for (int w = 0; w < 36; ++w)
        answered << w;
    EXPECT_EQ(many, r.TakeReadyLocks(0, isAnswered));
    r.AddLocks(Lists<QueryRecLockSet_t>(1));
    r.Clear();
    EXPECT_FALSE(r.TakeReadyLocks(0, isAnswered));
}

TEST(TimePlaybackRecords, ASearchResultFillsTheWindowRecord)
{
    BaseWndInfo info = Filled("1000001$1$0$1", {Item(At(9), At(10), 2), Item(At(7), At(8), 3)});
    EXPECT_TRUE(info.bOpened);
    EXPECT_TRUE(info.bAnswered);
    EXPECT_EQ(QStringLiteral("1000001$1$0$1"), info.strChannelId);
    EXPECT_EQ(2, info.nRecordSource) << "the first item's source";
    EXPECT_EQ(At(7), info.nFirstBegin);
    EXPECT_EQ(At(10), info.nLastEnd);
    EXPECT_EQ(At(0), info.nQueryBegin);
    EXPECT_EQ(PLAY_IDLE, info.nPlayState);
    ASSERT_EQ(2u, info.mapRecordFiles.size());
    EXPECT_EQ(At(7), int64_t(info.mapRecordFiles.begin()->second->fileInfo.nBeginTime));
}

// The two ends of a range: a stop needs a start before it, a start must lie
// before a stop already picked; the cut and the lock range are apart.
TEST(TimePlaybackMarks, RangesAreRefusedOutOfOrder)
{
    using M = TimePlaybackMarks;
    M marks;
    const struct {
        bool begin;
        M::RangeKind kind;
        int w;
        int64_t t;
        M::PickResult result;
    } steps[] = {
        {false, M::kCutRange, 0, At(9), M::kNoBegin},           {true, M::kCutRange, 36, At(9), M::kBadWnd},
        {true, M::kCutRange, -1, At(9), M::kBadWnd},            {true, M::kCutRange, 2, At(9), M::kPicked},
        {false, M::kLockRange, 2, At(10), M::kNoBegin},         {false, M::kCutRange, 2, At(9), M::kEndBeforeBegin},
        {false, M::kCutRange, 2, At(8), M::kEndBeforeBegin},    {false, M::kCutRange, 2, At(10), M::kPicked},
        {true, M::kCutRange, 2, At(10), M::kEndBeforeBegin},    {true, M::kCutRange, 2, At(9, 30), M::kPicked},
        {true, M::kLockRange, 3, At(11), M::kPicked},           {false, M::kLockRange, 3, At(12), M::kPicked},
    };
    int n = 0;
    for (const auto& s : steps) {
        const M::PickResult r = s.begin ? marks.PickBegin(s.kind, s.w, s.t) : marks.PickEnd(s.kind, s.w, s.t);
        EXPECT_EQ(s.result, r) << "step " << n++;
    }
    EXPECT_EQ(3, marks.CutWnd());
    EXPECT_EQ(At(9, 30), marks.Begin(M::kCutRange));
    EXPECT_EQ(At(10), marks.End(M::kCutRange));
    EXPECT_EQ(At(11), marks.Begin(M::kLockRange));
    EXPECT_EQ(At(12), marks.End(M::kLockRange));
    marks.ResetRange(M::kCutRange);
    EXPECT_FALSE(marks.HasBegin(M::kCutRange));
    EXPECT_FALSE(marks.HasEnd(M::kCutRange));
    EXPECT_TRUE(marks.HasEnd(M::kLockRange));
    EXPECT_EQ(M::kNoBegin, marks.PickEnd(M::kCutRange, 2, At(13)));
}

// The lock request as it goes out: the window's channel and source, the two
// ends and the operation time as "yyyy-MM-dd hh:mm:ss", the operator's id and
// address, never the password.
TEST(TimePlaybackMarks, TheLockRequestCarriesTheOperatorAndTheRange)
{
    TimePlaybackMarks marks;
    ClientInfo client;
    client.nUserId = 7;
    qstrncpy(client.szLocalIp, "10.0.0.5", sizeof client.szLocalIp);
    qstrncpy(client.szUserName, "operator", sizeof client.szUserName);
    qstrncpy(client.szPassword, "secret", sizeof client.szPassword);
    marks.SetClient(client);
    EXPECT_STREQ("", marks.Client().szPassword);
    EXPECT_EQ(7, marks.Client().nUserId);
    const BaseWndInfo info = Filled("1000001$1$0$1", {Item(At(8), At(10), 3)});
    const LockRecordParam p = marks.LockRequest(info, At(8, 30), At(9), QStringLiteral("evidence"));
    ASSERT_EQ(1u, p.files.size());
    EXPECT_EQ("1000001$1$0$1", p.files[0].strChannelId);
    EXPECT_EQ(TimeText(At(8, 30)).toStdString(), p.files[0].strBeginTime);
    EXPECT_EQ(TimeText(At(9)).toStdString(), p.files[0].strEndTime);
    EXPECT_EQ(19u, p.strOperationTime.size()) << p.strOperationTime;
    EXPECT_TRUE(QDateTime::fromString(QString::fromStdString(p.strOperationTime), "yyyy-MM-dd hh:mm:ss").isValid());
    EXPECT_EQ(3, p.nRecordSource);
    EXPECT_EQ(1, p.nOperationType);
    EXPECT_EQ(7, p.nUserId);
    EXPECT_STREQ("10.0.0.5", p.szClientIp);
    EXPECT_STREQ("evidence", p.szReason);
}

// An answered lock makes one entry per record file it covers, cut to that
// file, each with its own id; another channel or source gets none.
TEST(TimePlaybackMarks, AnAnsweredLockCoversTheFilesItOverlaps)
{
    TimePlaybackMarks marks;
    ClientInfo client;
    client.nUserId = 7;
    qstrncpy(client.szUserName, "operator", sizeof client.szUserName);
    marks.SetClient(client);
    LockOperation op;
    op.strChannelId = QStringLiteral("1000001$1$0$1");
    op.nSource = 3;
    op.nBegin = At(10);
    op.nEnd = At(10, 30);
    op.strClientIp = QStringLiteral("10.0.0.5");
    op.strReason = QStringLiteral("van");
    op.strOperationTime = QStringLiteral("2026-01-01 08:00:00");
    const BaseWndInfo info =
        Filled("1000001$1$0$1", {Item(At(9), At(10, 10)), Item(At(10, 20), At(11)), Item(At(12), At(13))});
    const std::vector<RecordLockInfo> locks = marks.LocksOver(info, op);
    ASSERT_EQ(2u, locks.size());
    EXPECT_EQ(TimeText(At(10)), QString::fromLatin1(locks[0].szBeginTime));
    EXPECT_EQ(TimeText(At(10, 10)), QString::fromLatin1(locks[0].szEndTime));
    EXPECT_EQ(TimeText(At(10, 20)), QString::fromLatin1(locks[1].szBeginTime));
    EXPECT_EQ(TimeText(At(10, 30)), QString::fromLatin1(locks[1].szEndTime));
    for (const RecordLockInfo& l : locks) {
        EXPECT_STREQ("operator", l.szUserName);
        EXPECT_STREQ("10.0.0.5", l.szClientIp);
        EXPECT_STREQ("van", l.szReason);
        EXPECT_STREQ("2026-01-01 08:00:00", l.szLockTime);
        EXPECT_EQ(36u, strlen(l.szLockId));
    }
    EXPECT_STRNE(locks[0].szLockId, locks[1].szLockId);
    EXPECT_TRUE(marks.LocksOver(Filled("1000004$1$0$1", {Item(At(9), At(11))}), op).empty());
    EXPECT_TRUE(marks.LocksOver(Filled("1000001$1$0$1", {Item(At(9), At(11), 2)}), op).empty());

    EXPECT_FALSE(marks.HasWndLocks(4));
    marks.AddWndLock(4, locks[0]);
    marks.AddWndLock(4, locks[1]);
    EXPECT_EQ(2u, marks.WndLocks(4).size());
    EXPECT_TRUE(marks.WndLocks(5).empty());
    marks.ClearWndLocks(4);
    EXPECT_FALSE(marks.HasWndLocks(4));
}

// A request waits ten ticks for its answer; an answer takes it out once.
TEST(TimePlaybackMarks, LockRequestsTimeOutOnTheirTenthTick)
{
    TimePlaybackMarks marks;
    LockOperation early, late;
    early.nOperation = LockOperation::kUnlock;
    marks.AddPendingLock(41, early);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(marks.TickPendingLocks().empty());
    marks.AddPendingLock(42, late);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(marks.TickPendingLocks().empty());
    const std::vector<LockOperation> gone = marks.TickPendingLocks();
    ASSERT_EQ(1u, gone.size());
    EXPECT_EQ(LockOperation::kUnlock, gone[0].nOperation);
    EXPECT_EQ(1, marks.PendingLockCount());
    LockOperation op;
    EXPECT_FALSE(marks.TakePendingLock(41, &op)) << "timed out: no answer finds it";
    EXPECT_TRUE(marks.TakePendingLock(42, &op));
    EXPECT_FALSE(marks.TakePendingLock(42, &op));
    EXPECT_EQ(0, marks.PendingLockCount());
    marks.AddPendingLock(43, late);
    marks.ClearPendingLocks();
    EXPECT_EQ(0, marks.PendingLockCount());
}

TEST(TimePlaybackMarks, LockNoticesNameTheOperationAndItsOutcome)
{
    using M = TimePlaybackMarks;
    const struct {
        int operation;
        M::LockOutcome outcome;
        const char* text;
    } notices[] = {
        {1, M::kLockFailed, "Failed to Lock Record"},
        {2, M::kLockFailed, "Failed to UnLock Record"},
        {3, M::kLockFailed, "Failed to ForceUnLock Record"},
        {1, M::kLockSucceeded, "Success to Lock Record"},
        {2, M::kLockSucceeded, "Success to UnLock Record"},
        {3, M::kLockSucceeded, "Success to ForceUnLock Record"},
        {1, M::kLockTimedOut, "Lock Record timeout"},
        {2, M::kLockTimedOut, "UnLock Record time out"},
        {3, M::kLockTimedOut, "ForceUnLock Record time out"},
    };
    for (const auto& n : notices)
        EXPECT_EQ(QString::fromLatin1(n.text), M::LockNotice(n.operation, n.outcome)) << n.operation;
}

TEST(TimePlaybackPlayState, PlayStatesByName)
{
    const struct {
        PlayState state;
        bool running, held;
    } states[] = {{PLAY_IDLE, false, false},
                  {PLAY_PLAYING, true, false},
                  {PLAY_PAUSED, false, true},
                  {PLAY_STEPPING, true, true}};
    for (const auto& s : states) {
        EXPECT_EQ(s.running, TimePlaybackPlayState::IsRunning(s.state)) << s.state;
        EXPECT_EQ(s.held, TimePlaybackPlayState::IsHeld(s.state)) << s.state;
    }
    TimePlaybackPlayState play;
    EXPECT_FALSE(play.IsOffline());
    EXPECT_TRUE(play.SetOffline(true));
    EXPECT_FALSE(play.SetOffline(true)) << "only the first loss acts";
    EXPECT_TRUE(play.IsOffline());
    EXPECT_TRUE(play.SetOffline(false));
    play.SetSyncClock(At(9));
    EXPECT_EQ(At(9) + 1, play.TickSyncClock());
    EXPECT_EQ(At(9) + 1, play.SyncClock());
}

// Where a lost stream plays from again: forward from its play time (or, not
// known, the last time seen or the stream's start), kept inside the records;
// backward down to a day before it.
TEST(TimePlaybackPlayState, ALostStreamPlaysAgainFromWhereItWas)
{
    BaseWndInfo info = Filled("1000001$1$0$1", {Item(At(8), At(10))});
    info.nPlayState = PLAY_PLAYING;
    info.nStreamStart = At(8, 10);
    info.nLastPlayTime = At(8, 40);
    const struct {
        int state;
        bool reverse;
        int64_t played;
        int64_t begin, end;
    } cases[] = {
        {PLAY_PLAYING, false, At(9), At(9), At(10)},
        {PLAY_PLAYING, false, At(11), At(10), At(10)},
        {PLAY_PLAYING, false, 0, At(8, 40), At(10)},
        {PLAY_IDLE, false, At(9), At(8, 40), At(10)},
        {PLAY_PLAYING, true, At(9), At(8), At(9)},
    };
    for (const auto& c : cases) {
        TimePlaybackPlayState play;
        std::map<int, TimePlaybackPlayState::LostPlay> opened;
        play.SetReconnectClock([] { return qint64(0); });
        play.SetRetry([&](int w, const TimePlaybackPlayState::LostPlay& from) {
            opened[w] = from;
            return TimePlaybackPlayState::kRetryFailed;
        });
        BaseWndInfo lost = info;
        lost.nPlayState = c.state;
        lost.bReverse = c.reverse;
        EXPECT_TRUE(play.StreamLost(3, lost, c.played));
        play.SetReconnectClock([] { return qint64(1000); });
        play.RunDueReconnects();
        ASSERT_EQ(1u, opened.count(3)) << c.played;
        EXPECT_EQ(c.begin, opened[3].begin) << c.played;
        EXPECT_EQ(c.end, opened[3].end) << c.played;
        EXPECT_EQ(c.reverse, opened[3].reverse);
    }
}

// Attempts follow after 1, 2, 4 and 8 s, then every 30 s; a stream lost again
// before it played keeps the back-off; a window that plays or whose retry
// drops it stops reconnecting.
TEST(TimePlaybackPlayState, ReconnectsBackOffUntilTheyPlayOrAreDropped)
{
    TimePlaybackPlayState play;
    qint64 now = 0;
    play.SetReconnectClock([&] { return now; });
    std::vector<std::pair<qint64, int>> tries;
    int64_t from = 0;
    TimePlaybackPlayState::RetryResult answer = TimePlaybackPlayState::kRetryFailed;
    play.SetRetry([&](int w, const TimePlaybackPlayState::LostPlay& lost) {
        tries.push_back({now, w});
        from = lost.begin;
        return answer;
    });
    int runs = 0;
    QObject::connect(&play, &TimePlaybackPlayState::sgnReconnectsRun, [&] { ++runs; });
    BaseWndInfo info = Filled("1000001$1$0$1", {Item(At(8), At(10))});
    info.nPlayState = PLAY_PLAYING;
    EXPECT_TRUE(play.StreamLost(0, info, At(9)));
    EXPECT_TRUE(play.IsReconnecting(0));
    for (now = 0; now <= 50000; now += 250)
        play.RunDueReconnects();
    const std::vector<qint64> at = {1000, 3000, 7000, 15000, 45000};
    ASSERT_EQ(at.size(), tries.size());
    for (size_t k = 0; k < at.size(); ++k)
        EXPECT_EQ(at[k], tries[k].first) << k;
    EXPECT_EQ(5, play.ReconnectAttempts(0));
    EXPECT_GT(runs, 0);

    EXPECT_EQ(At(9), from);

    // Lost again while it reconnects: no new notice, the back-off goes on
    // from where the stream was first lost.
    info.nPlayState = PLAY_IDLE;
    info.nLastPlayTime = At(9, 40);
    EXPECT_FALSE(play.StreamLost(0, info, 0));
    EXPECT_EQ(5, play.ReconnectAttempts(0));
    now += 30000;
    play.RunDueReconnects();
    EXPECT_EQ(6u, tries.size());
    EXPECT_EQ(At(9), from);
    EXPECT_EQ(6, play.ReconnectAttempts(0));
    EXPECT_TRUE(play.RetryFailed(0));
    EXPECT_EQ(6, play.ReconnectAttempts(0));
    EXPECT_FALSE(play.RetryFailed(1)) << "window 1 never reconnected";

    play.StopReconnect(0);
    EXPECT_FALSE(play.IsReconnecting(0));
    info.nPlayState = PLAY_PLAYING;
    EXPECT_TRUE(play.StreamLost(0, info, At(9))) << "a stream that played starts anew";
    EXPECT_EQ(0, play.ReconnectAttempts(0));
    answer = TimePlaybackPlayState::kRetryDropped;
    tries.clear();
    now += 1000;
    play.RunDueReconnects();
    EXPECT_EQ(1u, tries.size());
    EXPECT_FALSE(play.IsReconnecting(0));
}

// A retry that ends the window's reconnect itself still had where to play
// from, and its window is not tried again.
TEST(TimePlaybackPlayState, ARetryMayEndItsOwnReconnect)
{
    TimePlaybackPlayState play;
    qint64 now = 0;
    play.SetReconnectClock([&] { return now; });
    BaseWndInfo info = Filled("1000001$1$0$1", {Item(At(8), At(10))});
    info.nPlayState = PLAY_PLAYING;
    play.StreamLost(2, info, At(9));
    play.StreamLost(5, info, At(9, 30));
    std::vector<std::pair<int, int64_t>> seen;
    play.SetRetry([&](int w, const TimePlaybackPlayState::LostPlay& from) {
        play.StopReconnect(w);
        // Another window's loss in between takes the place the first one had.
        play.StreamLost(w + 10, info, At(8, 5));
        seen.push_back({w, from.begin});
        return TimePlaybackPlayState::kRetryOpened;
    });
    now = 1000;
    play.RunDueReconnects();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ(std::make_pair(2, At(9)), seen[0]);
    EXPECT_EQ(std::make_pair(5, At(9, 30)), seen[1]);
    EXPECT_FALSE(play.IsReconnecting(2));
    EXPECT_FALSE(play.IsReconnecting(5));
    EXPECT_TRUE(play.IsReconnecting(12));
}

TEST(TimePlaybackScreen, AToggleFollowsTheGridWhenItChangedItself)
{
    TimePlaybackScreen screen;
    const struct {
        bool module, grid, next;
    } cases[] = {{false, false, true}, {false, true, true}, {true, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        screen.SetFullScreen(c.module);
        EXPECT_EQ(c.next, screen.NextFullScreen(c.grid)) << c.module << c.grid;
    }
    screen.Remember(QRect(0, 0, 500, 400), QRect(500, 0, 191, 400));
    EXPECT_EQ(QRect(0, 0, 500, 400), screen.GridGeometry());
    EXPECT_EQ(QRect(500, 0, 191, 400), screen.QueryGeometry());
}
