#include "qbx/DPrintLog.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace qbx;

namespace {

std::string freshDir(const char* tag)
{
    char tmpl[256];
    snprintf(tmpl, sizeof tmpl, "/tmp/qbx_log_%s_XXXXXX", tag);
    char* d = mkdtemp(tmpl);
    return d ? d : "/tmp";
}

std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l))
        lines.push_back(l);
    return lines;
}

bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Every test leaves the log as it found it: defaults, in its own directory.
class PrintLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = freshDir("t");
        log = DPrintLog::instance();
        log->SetLogDir(dir.c_str(), "unit");
        log->SetLevel(LOG_TRACE);
        log->SetRotation(10L * 1024 * 1024, 5);
    }
    void TearDown() override
    {
        log->SetRotation(10L * 1024 * 1024, 5);
        log->SetLevel(LOG_TRACE);
        log->SetLogDir(nullptr, "tolva");
        std::string cmd = "rm -rf '" + dir + "'";
        (void)!system(cmd.c_str());
    }
    std::string dir;
    DPrintLog* log = nullptr;
};

} // namespace

TEST_F(PrintLog, LineFormat)
{
    EXPECT_EQ(std::string(log->LogPath()), dir + "/unit.log");
    QBX_INFO("rtsp", "opened %s on port %d", "cam1", 554);
    QBX_ERROR("", "trailing newline is dropped\n");
    log->Log("/src/a/b/File.cpp", 7, "int ns::Cls<int>::fn(char*) const", "m", 3, "odd level");
    std::vector<std::string> lines = readLines(log->LogPath());
    ASSERT_EQ(lines.size(), 3u);
    std::regex info(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} INFO \[rtsp\] test_log\.cpp:\d+ PrintLog_LineFormat_Test::TestBody: opened cam1 on port 554$)");
    EXPECT_TRUE(std::regex_match(lines[0], info)) << lines[0];
    EXPECT_NE(lines[1].find(" ERROR [] test_log.cpp:"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find(": trailing newline is dropped"), std::string::npos);
    EXPECT_NE(lines[2].find(" L3 [m] File.cpp:7 ns::Cls<int>::fn: odd level"), std::string::npos) << lines[2];
}

TEST_F(PrintLog, LevelFilterAndLongLines)
{
    log->SetLevel(LOG_INFO);
    int evaluated = 0;
    QBX_TRACE("x", "dropped %d", ++evaluated);
    EXPECT_EQ(evaluated, 0); // filtered: the arguments are not even evaluated
    QBX_INFO("x", "kept");
    std::string big(5000, 'z');
    QBX_ERROR("x", "%s", big.c_str());
    std::vector<std::string> lines = readLines(log->LogPath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("kept"), std::string::npos);
    EXPECT_NE(lines[1].find(big), std::string::npos); // not cut
}

TEST_F(PrintLog, RotatesAndKeepsTheGivenNumberOfFiles)
{
    log->SetRotation(400, 2);
    for (int i = 0; i < 40; ++i)
        QBX_INFO("rot", "line %02d", i);
    std::string path = log->LogPath();
    EXPECT_TRUE(exists(path));
    EXPECT_TRUE(exists(path + ".1"));
    EXPECT_TRUE(exists(path + ".2"));
    EXPECT_FALSE(exists(path + ".3"));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_LE(st.st_size, 400);
    std::vector<std::string> last = readLines(path);
    ASSERT_FALSE(last.empty());
    EXPECT_NE(last.back().find("line 39"), std::string::npos);
    std::vector<std::string> older = readLines(path + ".1");
    ASSERT_FALSE(older.empty());
    EXPECT_NE(older.back().find("line"), std::string::npos);
}

TEST_F(PrintLog, WholeLinesFromManyThreads)
{
    const int kThreads = 8, kLines = 500;
    std::vector<std::thread> ts;
    for (int t = 0; t < kThreads; ++t)
        ts.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                QBX_INFO("mt", "thread %d line %d end", t, i);
        });
    for (auto& t : ts)
        t.join();
    std::vector<std::string> lines = readLines(log->LogPath());
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    std::regex whole(R"(^.* INFO \[mt\] .*: thread \d line \d+ end$)");
    for (const std::string& l : lines)
        ASSERT_TRUE(std::regex_match(l, whole)) << l;
}

TEST_F(PrintLog, MirrorsToStandardErrorWhenAsked)
{
    bool envOn = getenv("TOLVA_LOG_STDERR") && std::string(getenv("TOLVA_LOG_STDERR")) == "1";
    ::testing::internal::CaptureStderr();
    QBX_INFO("err", "by default");
    std::string first = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(first.find("by default") != std::string::npos, envOn);

    log->SetStderr(true);
    ::testing::internal::CaptureStderr();
    QBX_INFO("err", "mirrored");
    std::string second = ::testing::internal::GetCapturedStderr();
    log->SetStderr(envOn);
    EXPECT_NE(second.find("INFO [err]"), std::string::npos);
    EXPECT_NE(second.find("mirrored"), std::string::npos);
}

TEST_F(PrintLog, UnwritableDirectoryIsNotFatal)
{
    log->SetLogDir("/proc/no/such/dir", "x");
    ::testing::internal::CaptureStderr();
    QBX_ERROR("x", "goes nowhere");
    QBX_ERROR("x", "still fine");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot open log file"), std::string::npos);
    log->Log(nullptr, 0, nullptr, nullptr, LOG_INFO, nullptr); // all null: a line, no crash
}
