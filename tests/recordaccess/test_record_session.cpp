// Recording sessions and their manager.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <thread>

#include "../picaccess/TempDir.h"
#include "RecordListener.h"
#include "components/recordaccess/CRecordSession.h"
#include "components/recordaccess/CRecordSessionMgr.h"

using namespace Wyn;

namespace {
std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Mgr {
    Mgr() : mgr(new CRecordSessionMgr) { mgr->SetListener(&listener); }
    ~Mgr()
    {
        mgr->ClearSession();
        mgr->release();
    }
    RecordListener listener;
    CRecordSessionMgr* mgr;
};
} // namespace

TEST(RecordSessions, DataBeforeTheStartIsWrittenOnceTheWriterRuns)
{
    TempDir dir;
    Mgr m;
    const std::string path = dir.Path("a.zav");
    const int id = m.mgr->CreateSession(77, fopen(path.c_str(), "wb+"), -1, 1, true);
    ASSERT_GT(id, 0);
    const std::string data(20000, 'q');
    m.mgr->DispatchData(77, reinterpret_cast<const uint8_t*>(data.data()), int(data.size()));
    m.mgr->DispatchData(78, reinterpret_cast<const uint8_t*>("zz"), 2); // another stream
    ASSERT_EQ(m.mgr->StartRecordSession(id), 0);
    EXPECT_EQ(m.mgr->StartRecordSession(id), 0); // running already
    m.mgr->DispatchData(77, reinterpret_cast<const uint8_t*>("tail"), 4);
    int format = -1;
    ASSERT_EQ(m.mgr->GetStreamFormat(id, &format), 0);
    EXPECT_EQ(format, 0); // raw: never parsed
    ASSERT_EQ(m.mgr->DeleteSession(id), 0);
    EXPECT_EQ(Read(path), data + "tail");
    EXPECT_FALSE(m.mgr->HasTimer());
    EXPECT_EQ(m.mgr->DeleteSession(id), -1);
    EXPECT_EQ(m.mgr->StartRecordSession(id), -1);
    Record_Status_t status;
    EXPECT_EQ(m.mgr->GetRecordSession(id, &status), -1);
    EXPECT_EQ(m.mgr->GetRecordSession(id, nullptr), -1);
    EXPECT_EQ(m.mgr->SetSessionCallbackFlag(id, true), -1);
}

TEST(RecordSessions, StoppedSessionsArePooledUpToFive)
{
    TempDir dir;
    Mgr m;
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i)
        ids.push_back(m.mgr->CreateSession(i, fopen(dir.Path(std::to_string(i)).c_str(), "wb+"), -1, 1, true));
    EXPECT_EQ(ids.back(), 6);
    for (int id : ids)
        m.mgr->DeleteSession(id);
    EXPECT_EQ(m.mgr->PoolCount(), 5u);
    EXPECT_EQ(m.mgr->CreateSession(9, fopen(dir.Path("n").c_str(), "wb+"), -1, 1, true), 7);
    EXPECT_EQ(m.mgr->PoolCount(), 4u);
    // A null file: the session is entered but takes nothing; its start reports result 2.
    const int empty = m.mgr->CreateSession(10, nullptr, 4, 1, true);
    ASSERT_GT(empty, 0);
    ASSERT_EQ(m.mgr->StartRecordSession(empty), 0);
    ASSERT_TRUE(m.listener.Wait([&] { return !m.listener.results.empty(); }));
    EXPECT_EQ(m.listener.results[0].result, RECORD_INFO_OPEN_FAILED);
    EXPECT_EQ(m.listener.results[0].listenerKey, -1); // the session stayed reset
}

TEST(RecordSessions, TheQueueHoldsTwoThousandBlocks)
{
    TempDir dir;
    CRecordSession session(nullptr);
    session.InitSessionInfo(fopen(dir.Path("q").c_str(), "wb+"), 1, 1, -1, 1, true, 0);
    const std::string block(CRecordSession::kBlockSize, 'b');
    for (int i = 0; i < CRecordSession::kMaxQueued; ++i)
        ASSERT_TRUE(session.OnHandleNetData(reinterpret_cast<const uint8_t*>(block.data()), int(block.size())));
    EXPECT_FALSE(session.OnHandleNetData(reinterpret_cast<const uint8_t*>(block.data()), 1));
    EXPECT_EQ(session.QueuedBlocks(), size_t(CRecordSession::kMaxQueued));
    EXPECT_FALSE(session.OnHandleNetData(nullptr, 5));
    ASSERT_TRUE(session.StartRecord());
    session.Stop(false);
    std::ifstream in(dir.Path("q"), std::ios::binary | std::ios::ate);
    EXPECT_EQ(int64_t(in.tellg()), int64_t(CRecordSession::kMaxQueued) * CRecordSession::kBlockSize);
}

TEST(RecordSessions, APartlyQueuedChunkCountsTheBytesOfItsQueuedPieces)
{
    TempDir dir;
    CRecordSession session(nullptr);
    session.InitSessionInfo(fopen(dir.Path("p").c_str(), "wb+"), 1, 1, -1, 1, true, 0);
    const std::string block(CRecordSession::kBlockSize, 'b');
    for (int i = 0; i < CRecordSession::kMaxQueued - 2; ++i)
        ASSERT_TRUE(session.OnHandleNetData(reinterpret_cast<const uint8_t*>(block.data()), int(block.size())));
    // Three and a half blocks; room for two: two pieces stay queued and count.
    const std::string chunk(CRecordSession::kBlockSize * 3 + CRecordSession::kBlockSize / 2, 'c');
    EXPECT_FALSE(session.OnHandleNetData(reinterpret_cast<const uint8_t*>(chunk.data()), int(chunk.size())));
    EXPECT_EQ(session.QueuedBlocks(), size_t(CRecordSession::kMaxQueued));
    EXPECT_EQ(session.QueuedBytes(), uint64_t(CRecordSession::kMaxQueued) * CRecordSession::kBlockSize);
    ASSERT_TRUE(session.StartRecord());
    session.Stop(false);
    EXPECT_EQ(session.QueuedBytes(), 0u); // written out to the last byte, no wrap below zero
    const std::string written = Read(dir.Path("p"));
    EXPECT_EQ(written.size(), size_t(CRecordSession::kMaxQueued) * CRecordSession::kBlockSize);
    EXPECT_EQ(written.substr(written.size() - 2 * CRecordSession::kBlockSize),
              std::string(2 * CRecordSession::kBlockSize, 'c'));
}

TEST(RecordSessions, TheTimeLimitIsReportedOnceAndStatusOnlyWhenAsked)
{
    TempDir dir;
    Mgr m;
    m.mgr->SetMaxRecordTime(2);
    const int id = m.mgr->CreateSession(5, fopen(dir.Path("t").c_str(), "wb+"), 3, 1, true);
    ASSERT_EQ(m.mgr->StartRecordSession(id), 0);
    EXPECT_TRUE(m.mgr->HasTimer());
    ASSERT_EQ(m.mgr->SetSessionCallbackFlag(id, true), 0);
    ASSERT_TRUE(m.listener.Wait([&] { return !m.listener.results.empty(); }));
    EXPECT_EQ(m.listener.results[0].result, RECORD_INFO_FINISHED);
    EXPECT_EQ(m.listener.results[0].sessionId, id);
    EXPECT_EQ(m.listener.results[0].playId, 5);
    {
        std::lock_guard<std::mutex> lock(m.listener.m);
        ASSERT_FALSE(m.listener.statuses.empty());
        EXPECT_EQ(m.listener.statuses[0].listenerKey, 3);
    }
    // Inactive now: no second result, and no data taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_EQ(m.listener.Results(), 1u);
    m.mgr->DispatchData(5, reinterpret_cast<const uint8_t*>("late"), 4);
    Record_Status_t status;
    ASSERT_EQ(m.mgr->GetRecordSession(id, &status), 0);
    EXPECT_GE(status.elapsedSeconds, 2);
    EXPECT_EQ(status.bytesWritten, 0);
}

TEST(RecordSessions, OnlyTheFirstSessionOfAStreamGetsItsData)
{
    TempDir dir;
    Mgr m;
    const int a = m.mgr->CreateSession(5, fopen(dir.Path("a").c_str(), "wb+"), -1, 1, true);
    const int b = m.mgr->CreateSession(5, fopen(dir.Path("b").c_str(), "wb+"), -1, 1, true);
    m.mgr->StartRecordSession(a);
    m.mgr->StartRecordSession(b);
    m.mgr->DispatchData(5, reinterpret_cast<const uint8_t*>("abc"), 3);
    m.mgr->DeleteSession(a);
    m.mgr->DeleteSession(b);
    EXPECT_EQ(Read(dir.Path("a")), "abc");
    EXPECT_EQ(Read(dir.Path("b")), "");
}

// Runs in a child process: the file-size limit stands for a full disk.
void WriteIntoAFullDisk(const std::string& path)
{
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit;
    limit.rlim_cur = limit.rlim_max = 10000;
    setrlimit(RLIMIT_FSIZE, &limit);
    Mgr m;
    const int id = m.mgr->CreateSession(1, fopen(path.c_str(), "wb+"), -1, 1, true);
    const std::string data(30000, 'd');
    m.mgr->DispatchData(1, reinterpret_cast<const uint8_t*>(data.data()), int(data.size()));
    m.mgr->StartRecordSession(id);
    const bool got = m.listener.Wait([&] { return !m.listener.results.empty(); });
    std::exit(got && m.listener.results[0].result == RECORD_INFO_WRITE_FAILED ? 3 : 4);
}

TEST(RecordSessionsDeathTest, AFullDiskIsReportedAsResultOne)
{
    TempDir dir;
    EXPECT_EXIT(WriteIntoAFullDisk(dir.Path("full")), ::testing::ExitedWithCode(3), "");
}
