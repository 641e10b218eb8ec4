#include "qbx/DBaseLib.h"
#include "qbx/DExceptionHandler.h"
#include "qbx/DJson.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStatus.h"
#include "qbx/DXml.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace qbx;

TEST(DBaseLib, InitNamesTheLogAndNests)
{
    std::string before = DPrintLog::instance()->LogDir();
    EXPECT_EQ(DBaseLib::Init("tolvac3_log"), 0);
    std::string path = DPrintLog::instance()->LogPath();
    EXPECT_EQ(path, before + "/tolvac3_log.log");
    EXPECT_EQ(DBaseLib::Init(nullptr), 0); // keeps the name
    EXPECT_EQ(std::string(DPrintLog::instance()->LogPath()), path);
    EXPECT_EQ(DBaseLib::InitCount(), 2);
    DBaseLib::Init("../escape"); // a path is not a name
    EXPECT_EQ(std::string(DPrintLog::instance()->LogPath()), path);
    DBaseLib::Uninit();
    DBaseLib::Uninit();
    DBaseLib::Uninit();
    EXPECT_EQ(DBaseLib::InitCount(), 0);
    DBaseLib::Uninit(); // one too many: nothing happens
    EXPECT_EQ(DBaseLib::InitCount(), 0);
    DPrintLog::instance()->SetLogName("tolva");
}

TEST(DExceptionHandler, CrashWritesAReportNextToTheLog)
{
    char tmpl[] = "/tmp/qbx_crash_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    EXPECT_EQ(DExceptionHandler::StartMonitor(nullptr), -1);
    EXPECT_EQ(DExceptionHandler::StartMonitor("a/b"), -1);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        DPrintLog::instance()->SetLogDir(dir.c_str(), "child");
        if (DExceptionHandler::StartMonitor("tolvac3") != 0)
            _exit(3);
        raise(SIGSEGV);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGSEGV); // ends as the crash would have
    std::string report = dir + "/tolvac3_crash_" + std::to_string(pid) + ".txt";
    std::ifstream in(report);
    ASSERT_TRUE(in.good()) << report;
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("tolvac3 crashed"), std::string::npos);
    EXPECT_NE(text.str().find("signal 11 (SIGSEGV)"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("backtrace:"), std::string::npos);
    std::string cmd = "rm -rf '" + dir + "'";
    (void)!system(cmd.c_str());
}

TEST(DStatus, AdapterHardwareAddresses)
{
    std::vector<AdapterInfo> adapters;
    int n = DStatus::getAdapterInfo(adapters);
    ASSERT_GE(n, 0);
    EXPECT_EQ(static_cast<size_t>(n), adapters.size());
    std::regex mac(R"(^[0-9A-F]{2}(-[0-9A-F]{2}){5}$)");
    for (const AdapterInfo& a : adapters) {
        EXPECT_TRUE(std::regex_match(a.mac, mac)) << a.mac;
        EXPECT_NE(a.name, "lo");
    }
}

TEST(Xml, MemoryWriterCopiesWhatFitsAndCountsAll)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<a><b x=\"1\"/></a>"));
    std::string full;
    {
        pugi::xml_string_writer w;
        doc.print(w, "\t", pugi::format_raw);
        full = w.result;
    }
    ASSERT_EQ(full, "<a><b x=\"1\"/></a>");
    for (size_t cap : {size_t(0), size_t(5), full.size(), full.size() + 10}) {
        std::string buf(cap + 4, '#');
        pugi::xml_memory_writer w(cap ? &buf[0] : nullptr, cap);
        doc.print(w, "\t", pugi::format_raw);
        EXPECT_EQ(w.written_size(), full.size()) << cap;
        size_t stored = std::min(cap, full.size());
        EXPECT_EQ(w.stored_size(), stored);
        EXPECT_EQ(buf.substr(0, stored), full.substr(0, stored));
        EXPECT_EQ(buf.substr(stored), std::string(cap + 4 - stored, '#')); // nothing past it
    }
}

TEST(Json, ReaderAndValueThroughTheAlias)
{
    qbx::Json::Value v;
    qbx::Json::Reader r;
    ASSERT_TRUE(r.parse("{\"port\": 554, \"name\": \"cam\"}", v));
    EXPECT_EQ(v["port"].asUInt(), 554u);
    EXPECT_EQ(v["name"].asString(), "cam");
    EXPECT_FALSE(r.parse("{bad", v));
}
