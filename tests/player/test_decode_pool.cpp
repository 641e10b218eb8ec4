// The decode pool shared by the players: each job's work in order and never
// on two workers at once, waits that hold no worker, removed jobs' queued
// work dropped, the pool's end with work queued; then players streaming on
// it without a window.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PlayerTestKit.h"
#include "player/CLumoPlayer.h"
#include "player/DecodePool.h"

namespace {

using Lumo::DecodePool;
using Next = DecodePool::Next;
using Clock = std::chrono::steady_clock;

// Polls pred until it holds or ms pass (threads only, no event loop).
bool Eventually(const std::function<bool()>& pred, int ms = 10000)
{
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (!pred()) {
        if (Clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A stream's work items, pushed by a producer and taken one a slice.
struct Stream {
    std::mutex mutex;
    std::deque<int> items;
    std::vector<int> taken;
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    DecodePool::JobRef job;

    Next slice()
    {
        if (inside.fetch_add(1) != 0)
            ++overlaps;
        int item;
        {
            std::lock_guard<std::mutex> g(mutex);
            if (items.empty()) {
                --inside;
                return Next::WaitSignal();
            }
            item = items.front();
            items.pop_front();
        }
        // Some work, so that other workers run meanwhile.
        std::this_thread::sleep_for(std::chrono::microseconds(item % 7 * 50));
        {
            std::lock_guard<std::mutex> g(mutex);
            taken.push_back(item);
        }
        --inside;
        return Next::Again();
    }
    size_t takenCount()
    {
        std::lock_guard<std::mutex> g(mutex);
        return taken.size();
    }
};

TEST(DecodePool, EachStreamInOrderAndNeverOnTwoWorkers)
{
    DecodePool pool(4);
    const int kStreams = 24, kItems = 300;
    std::vector<std::unique_ptr<Stream>> streams;
    for (int i = 0; i < kStreams; ++i) {
        streams.emplace_back(new Stream);
        Stream* s = streams.back().get();
        s->job = pool.add([s] { return s->slice(); });
    }
    // Three producers push and signal at once, each item into its stream in order.
    std::vector<std::thread> producers;
    for (int p = 0; p < 3; ++p)
        producers.emplace_back([&, p] {
            for (int n = 0; n < kItems; ++n)
                for (int i = p; i < kStreams; i += 3) {
                    Stream& s = *streams[size_t(i)];
                    {
                        std::lock_guard<std::mutex> g(s.mutex);
                        s.items.push_back(n);
                    }
                    pool.signal(s.job);
                    pool.signal(s.job);
                }
        });
    for (std::thread& t : producers)
        t.join();
    for (auto& s : streams)
        ASSERT_TRUE(Eventually([&] { return s->takenCount() == size_t(kItems); }));
    for (int i = 0; i < kStreams; ++i) {
        Stream& s = *streams[size_t(i)];
        EXPECT_EQ(s.overlaps, 0) << "stream " << i;
        std::vector<int> expected(kItems);
        for (int n = 0; n < kItems; ++n)
            expected[size_t(n)] = n;
        EXPECT_EQ(s.taken, expected) << "stream " << i;
    }
    EXPECT_LE(pool.workers(), 4);
    EXPECT_GE(pool.workers(), 2);
    for (auto& s : streams)
        pool.remove(s->job);
    EXPECT_EQ(pool.jobs(), 0u);
}

TEST(DecodePool, WaitsHoldNoWorkerAndASignalEndsThemEarly)
{
    DecodePool pool(1);
    std::atomic<int> timedRuns{0}, busyRuns{0};
    const auto start = Clock::now();
    Clock::time_point second{};
    // One job waits 300 ms between its slices; the other runs meanwhile on the one worker.
    DecodePool::JobRef timed = pool.add([&] {
        if (++timedRuns == 2)
            second = Clock::now();
        return timedRuns < 2 ? Next::WaitUntil(start + std::chrono::milliseconds(300)) : Next::WaitSignal();
    });
    DecodePool::JobRef busy = pool.add([&] { return ++busyRuns < 50 ? Next::Again() : Next::WaitSignal(); });
    pool.signal(timed);
    pool.signal(busy);
    ASSERT_TRUE(Eventually([&] { return busyRuns == 50; }));
    EXPECT_EQ(timedRuns, 1);
    ASSERT_TRUE(Eventually([&] { return timedRuns == 2; }));
    EXPECT_GE(second - start, std::chrono::milliseconds(300));
    // A long wait ended by a signal.
    std::atomic<int> runs{0};
    DecodePool::JobRef sleeper = pool.add([&] {
        ++runs;
        return Next::WaitUntil(Clock::now() + std::chrono::seconds(60));
    });
    pool.signal(sleeper);
    ASSERT_TRUE(Eventually([&] { return runs == 1; }));
    pool.signal(sleeper);
    EXPECT_TRUE(Eventually([&] { return runs == 2; }, 2000));
    for (auto& j : {timed, busy, sleeper})
        pool.remove(j);
}

// Many timed jobs on a few workers, with work signalled meanwhile: every
// wait ends, never early; a wait shorter than those already waiting ends at
// its own time, not theirs.
TEST(DecodePool, TimedWaitsOfManyJobsEachEndOnTime)
{
    DecodePool pool(4);
    const int kJobs = 8, kTicks = 20;
    const auto period = std::chrono::milliseconds(10);
    std::atomic<int> early{0};
    std::vector<std::atomic<int>> ticks(kJobs);
    std::vector<Clock::time_point> due(kJobs);
    std::vector<DecodePool::JobRef> jobs;
    const auto start = Clock::now();
    for (int i = 0; i < kJobs; ++i) {
        due[size_t(i)] = start + std::chrono::milliseconds(i);
        jobs.push_back(pool.add([&, i] {
            // The first run is the signal's.
            if (ticks[size_t(i)] > 0 && Clock::now() < due[size_t(i)])
                ++early;
            if (++ticks[size_t(i)] == kTicks)
                return Next::WaitSignal();
            due[size_t(i)] += period;
            return Next::WaitUntil(due[size_t(i)]);
        }));
    }
    for (auto& j : jobs)
        pool.signal(j);
    // Signalled work meanwhile takes workers from the timers' keeping.
    std::atomic<int> busyRuns{0};
    DecodePool::JobRef busy = pool.add([&] { return ++busyRuns % 10 ? Next::Again() : Next::WaitSignal(); });
    for (int k = 0; k < 30; ++k) {
        pool.signal(busy);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    EXPECT_TRUE(Eventually([&] {
        for (auto& t : ticks)
            if (t < kTicks)
                return false;
        return true;
    }));
    EXPECT_EQ(early, 0);
    // A short wait after a long one.
    std::atomic<int> longRuns{0}, shortRuns{0};
    DecodePool::JobRef longWait = pool.add([&] {
        ++longRuns;
        return Next::WaitUntil(Clock::now() + std::chrono::seconds(30));
    });
    pool.signal(longWait);
    ASSERT_TRUE(Eventually([&] { return longRuns == 1; }));
    const auto shortDue = Clock::now() + std::chrono::milliseconds(50);
    DecodePool::JobRef shortWait =
        pool.add([&] { return ++shortRuns == 1 ? Next::WaitUntil(shortDue) : Next::WaitSignal(); });
    pool.signal(shortWait);
    EXPECT_TRUE(Eventually([&] { return shortRuns == 2; }, 5000));
    EXPECT_GE(Clock::now(), shortDue);
    EXPECT_EQ(longRuns, 1);
    for (auto& j : jobs)
        pool.remove(j);
    for (auto& j : {busy, longWait, shortWait})
        pool.remove(j);
}

// One worker held by a blocking slice, so the others' work stays queued.
struct Blocker {
    std::mutex mutex;
    std::condition_variable cv;
    bool release = false;
    std::atomic<bool> running{false};
    Next slice()
    {
        running = true;
        std::unique_lock<std::mutex> g(mutex);
        cv.wait(g, [&] { return release; });
        running = false;
        return Next::WaitSignal();
    }
    void let()
    {
        std::lock_guard<std::mutex> g(mutex);
        release = true;
        cv.notify_all();
    }
};

TEST(DecodePool, RemovedJobsQueuedWorkIsDroppedAndRemoveWaitsForItsSlice)
{
    DecodePool pool(1);
    Blocker blocker;
    DecodePool::JobRef block = pool.add([&] { return blocker.slice(); });
    pool.signal(block);
    ASSERT_TRUE(Eventually([&] { return blocker.running.load(); }));
    std::atomic<int> removedRuns{0}, keptRuns{0};
    DecodePool::JobRef removed = pool.add([&] {
        ++removedRuns;
        return Next::Again();
    });
    DecodePool::JobRef kept = pool.add([&] {
        ++keptRuns;
        return Next::WaitSignal();
    });
    pool.signal(removed);
    pool.signal(kept);
    pool.remove(removed);
    pool.signal(removed); // a signal after the removal queues nothing
    blocker.let();
    ASSERT_TRUE(Eventually([&] { return keptRuns == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(removedRuns, 0);

    // Remove from another thread returns only once the slice in progress ended.
    Blocker second;
    DecodePool::JobRef slow = pool.add([&] { return second.slice(); });
    pool.signal(slow);
    ASSERT_TRUE(Eventually([&] { return second.running.load(); }));
    std::atomic<bool> removedNow{false};
    std::thread remover([&] {
        pool.remove(slow);
        removedNow = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(removedNow);
    second.let();
    remover.join();
    EXPECT_TRUE(removedNow);
    EXPECT_FALSE(second.running);

    // A job that removes itself from inside its slice is not waited for, and not run again.
    std::atomic<int> selfRuns{0};
    DecodePool::JobRef self;
    std::mutex selfMutex;
    {
        std::lock_guard<std::mutex> g(selfMutex);
        self = pool.add([&] {
            ++selfRuns;
            std::lock_guard<std::mutex> g2(selfMutex);
            pool.remove(self);
            return Next::Again();
        });
    }
    pool.signal(self);
    ASSERT_TRUE(Eventually([&] { return selfRuns == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(selfRuns, 1);
    for (auto& j : {block, kept})
        pool.remove(j);
}

TEST(DecodePool, EndsWithWorkQueued)
{
    std::atomic<int> queuedRuns{0};
    Blocker blocker;
    std::atomic<bool> ended{false};
    {
        std::unique_ptr<DecodePool> pool(new DecodePool(1));
        DecodePool::JobRef block = pool->add([&] { return blocker.slice(); });
        pool->signal(block);
        ASSERT_TRUE(Eventually([&] { return blocker.running.load(); }));
        std::vector<DecodePool::JobRef> queued;
        for (int i = 0; i < 8; ++i) {
            queued.push_back(pool->add([&] {
                ++queuedRuns;
                return Next::Again();
            }));
            pool->signal(queued.back());
        }
        // Timed work too.
        DecodePool::JobRef timed = pool->add([&] { return Next::WaitUntil(Clock::now() + std::chrono::hours(1)); });
        pool->signal(timed);
        std::thread ender([&] {
            pool.reset();
            ended = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(ended); // the slice in progress ends first
        blocker.let();
        ender.join();
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(queuedRuns, 0);
}

// A job whose slices answer from a script (then wait for a signal) and
// note the threads they ran on.
struct Scripted {
    std::mutex mutex;
    std::deque<std::function<Next()>> answers;
    std::vector<std::thread::id> threads;
    Next slice()
    {
        std::function<Next()> answer;
        {
            std::lock_guard<std::mutex> g(mutex);
            threads.push_back(std::this_thread::get_id());
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
        }
        return answer ? answer() : Next::WaitSignal();
    }
    std::vector<std::thread::id> ran()
    {
        std::lock_guard<std::mutex> g(mutex);
        return threads;
    }
};

TEST(DecodePool, RunHereTakesAWaitingJobOnlyWhenThePoolIsIdle)
{
    DecodePool pool(2);
    const std::thread::id here = std::this_thread::get_id();
    const auto again = [] { return Next::Again(); };

    // Three slices here, the two after them on a worker.
    Scripted five;
    five.answers = {again, again, again, again};
    DecodePool::JobRef fiveJob = pool.add([&] { return five.slice(); });
    ASSERT_TRUE(pool.runHere(fiveJob, 3));
    ASSERT_TRUE(Eventually([&] { return five.ran().size() == 5; }));
    std::vector<std::thread::id> ran = five.ran();
    EXPECT_EQ(std::vector<std::thread::id>(ran.begin(), ran.begin() + 3), std::vector<std::thread::id>(3, here));
    EXPECT_NE(ran[3], here);
    EXPECT_NE(ran[4], here);

    // A wait asked for here is kept by a worker, idle without a timer till then.
    Scripted timed;
    const Clock::time_point due = Clock::now() + std::chrono::milliseconds(30);
    timed.answers = {[&] { return Next::WaitUntil(due); }};
    DecodePool::JobRef timedJob = pool.add([&] { return timed.slice(); });
    ASSERT_TRUE(Eventually([&] { return pool.runHere(timedJob, 3); }));
    ASSERT_TRUE(Eventually([&] { return timed.ran().size() == 2; }, 5000));
    EXPECT_GE(Clock::now(), due);
    EXPECT_NE(timed.ran()[1], here);

    // A signal while a slice runs here runs it again, here.
    Scripted signalled;
    DecodePool::JobRef signalledJob = pool.add([&] { return signalled.slice(); });
    signalled.answers = {[&] {
        pool.signal(signalledJob);
        return Next::WaitSignal();
    }};
    ASSERT_TRUE(Eventually([&] { return pool.runHere(signalledJob, 3); }));
    EXPECT_EQ(signalled.ran(), std::vector<std::thread::id>(2, here));

    // Not while a worker runs a slice, nor for a job that runs, nor a removed one.
    Blocker blocker;
    DecodePool::JobRef blockJob = pool.add([&] { return blocker.slice(); });
    pool.signal(blockJob);
    ASSERT_TRUE(Eventually([&] { return blocker.running.load(); }));
    Scripted idle;
    DecodePool::JobRef idleJob = pool.add([&] { return idle.slice(); });
    EXPECT_FALSE(pool.runHere(idleJob, 3));
    EXPECT_FALSE(pool.runHere(blockJob, 3));
    blocker.let();
    pool.remove(idleJob);
    Scripted probe;
    DecodePool::JobRef probeJob = pool.add([&] { return probe.slice(); });
    ASSERT_TRUE(Eventually([&] { return pool.runHere(probeJob, 1); }));
    EXPECT_FALSE(pool.runHere(idleJob, 3));
    EXPECT_TRUE(idle.ran().empty());
    for (auto& j : {fiveJob, timedJob, signalledJob, blockJob, probeJob})
        pool.remove(j);
}

// Players fed a live transport stream at once, without a window: every
// player hands out its pictures in order, one at a time, on the shared pool,
// and none once it is stopped.
struct Watched {
    CLumoPlayer player;
    std::atomic<int> inside{0}, overlaps{0}, outOfOrder{0}, pictures{0};
    std::atomic<int64_t> lastNumber{0};
    std::atomic<bool> stopped{false};
    std::atomic<int> afterStop{0};

    static void OnPicture(const LumoFrameInfo* f, void* user)
    {
        Watched* w = static_cast<Watched*>(user);
        if (w->inside.fetch_add(1) != 0)
            ++w->overlaps;
        if (w->stopped)
            ++w->afterStop;
        if (f->frameNumber != w->lastNumber + 1)
            ++w->outOfOrder;
        w->lastNumber = f->frameNumber;
        ++w->pictures;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        --w->inside;
    }
};

TEST(DecodePoolPlayers, StreamsShareThePoolInOrder)
{
    playertest::EnsureApp();
    const std::string ts = playertest::Pattern("mpegts", 2.0);
    ASSERT_FALSE(ts.empty());
    const std::vector<unsigned char> bytes = playertest::Bytes(ts);
    ASSERT_FALSE(bytes.empty());
    // More players than the pool has workers.
    const int kPlayers = DecodePool::Shared().maxWorkers() + 8;
    const int before = playertest::ProcessThreads();
    std::vector<std::unique_ptr<Watched>> players;
    for (int i = 0; i < kPlayers; ++i) {
        players.emplace_back(new Watched);
        CLumoPlayer& p = players.back()->player;
        p.setDecodeCallBack(&Watched::OnPicture, players.back().get());
        ASSERT_EQ(p.openStream(CLumoPlayer::STREAM_AUTO), LUMO_OK);
        ASSERT_EQ(p.play(nullptr), LUMO_OK);
    }
    // The data come as a camera's would, a few packets at a time, fast.
    const size_t kChunk = 188 * 7;
    for (size_t at = 0; at < bytes.size(); at += kChunk)
        for (auto& w : players)
            ASSERT_EQ(w->player.inputData(bytes.data() + at, int(std::min(kChunk, bytes.size() - at))), LUMO_OK);
    for (auto& w : players)
        w->player.setInputEnd();
    for (auto& w : players)
        ASSERT_TRUE(Eventually([&] { return w->pictures >= 40; }, 20000)) << w->pictures;
    // Players add no thread of their own for their pictures: the pool's are shared.
    EXPECT_LE(playertest::ProcessThreads() - before, DecodePool::Shared().maxWorkers());
    EXPECT_LT(playertest::ProcessThreads() - before, kPlayers);
    EXPECT_LE(DecodePool::Shared().workers(), DecodePool::Shared().maxWorkers());
    for (auto& w : players) {
        EXPECT_EQ(w->overlaps, 0);
        EXPECT_EQ(w->outOfOrder, 0);
    }
    // A stopped player's queued work goes: no picture after stop returned.
    for (auto& w : players) {
        for (size_t at = 0; at < bytes.size(); at += kChunk)
            w->player.inputData(bytes.data() + at, int(std::min(kChunk, bytes.size() - at)));
        w->player.stop();
        w->stopped = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (auto& w : players) {
        EXPECT_EQ(w->afterStop, 0);
        w->player.close();
    }
}

// A stream's first picture comes on the thread that fed its frame when the
// pool is idle, the pictures after it on the pool's workers; the callbacks
// may use the player's input side meanwhile.
struct OnThreads {
    CLumoPlayer* player = nullptr;
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    static void OnPicture(const LumoFrameInfo*, void* user)
    {
        OnThreads* self = static_cast<OnThreads*>(user);
        EXPECT_EQ(self->player->setRawAudio(CLumoPlayer::RAW_AUDIO_NONE, 0), LUMO_OK);
        std::lock_guard<std::mutex> g(self->mutex);
        self->threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::thread::id> ran()
    {
        std::lock_guard<std::mutex> g(mutex);
        return threads;
    }
};

TEST(DecodePoolPlayers, FirstPictureOnTheFeedingThreadWhenThePoolIsIdle)
{
    playertest::EnsureApp();
    const std::vector<unsigned char> bytes = playertest::Bytes(playertest::Pattern("mpegts", 2.0));
    ASSERT_FALSE(bytes.empty());
    OnThreads seen;
    CLumoPlayer player;
    seen.player = &player;
    player.setDecodeCallBack(&OnThreads::OnPicture, &seen);
    ASSERT_EQ(player.openStream(CLumoPlayer::STREAM_AUTO), LUMO_OK);
    ASSERT_EQ(player.play(nullptr), LUMO_OK);
    // The player's first look for frames is over once a job may run here.
    Scripted probe;
    DecodePool::JobRef probeJob = DecodePool::Shared().add([&] { return probe.slice(); });
    ASSERT_TRUE(Eventually([&] { return DecodePool::Shared().runHere(probeJob, 1); }));
    DecodePool::Shared().remove(probeJob);
    const std::thread::id here = std::this_thread::get_id();
    const size_t kChunk = 188 * 7;
    size_t at = 0;
    for (; at < bytes.size() && seen.ran().empty(); at += kChunk)
        ASSERT_EQ(player.inputData(bytes.data() + at, int(std::min(kChunk, bytes.size() - at))), LUMO_OK);
    // The frame that came out was shown before its input call returned.
    ASSERT_EQ(seen.ran(), std::vector<std::thread::id>(1, here));
    for (; at < bytes.size(); at += kChunk)
        ASSERT_EQ(player.inputData(bytes.data() + at, int(std::min(kChunk, bytes.size() - at))), LUMO_OK);
    player.setInputEnd();
    ASSERT_TRUE(Eventually([&] { return seen.ran().size() >= 20; }, 20000));
    const std::vector<std::thread::id> ran = seen.ran();
    for (size_t i = 1; i < ran.size(); ++i)
        EXPECT_NE(ran[i], here) << "picture " << i;
    player.close();
}

} // namespace
