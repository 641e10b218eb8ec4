// Departments nested deeper than the trees keep: what is cut is counted,
// named by its first code and logged, and the levels above stay.
#include <chrono>
#include <cstdlib>
#include <future>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "OrgFixture.h"
#include "qbx/DPrintLog.h"

using namespace Zqo;
using fixture::Load;

namespace {

// A root with a chain of levels departments d0 (level 1) ... below it, a
// device in the deepest one, and a second chain of `side` levels.
std::string Chain(int levels, int side = 0)
{
    std::string doc = "<Organization><Department coding=\"001\">";
    for (int i = 0; i < levels; ++i)
        doc += "<Department coding=\"d" + std::to_string(i) + "\">";
    doc += "<Device id=\"deep\"/>";
    for (int i = 0; i < levels; ++i)
        doc += "</Department>";
    for (int i = 0; i < side; ++i)
        doc += "<Department coding=\"s" + std::to_string(i) + "\">";
    for (int i = 0; i < side; ++i)
        doc += "</Department>";
    return doc + "<Device id=\"top\"/></Department></Organization>";
}

std::string ReadAll(const std::string& path)
{
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

TEST(DepthCut, CountAndFirstCodeByDepth)
{
    struct Case {
        int levels, side;
        size_t cut;
        const char* first;
        const char* lastKept;
        const char* firstGone;
    } cases[] = {
        {256, 0, 0, "", "d255", nullptr},          {257, 0, 1, "d256", "d255", "d256"},
        {300, 0, 44, "d256", "d255", "d256"},      {300, 258, 46, "d256", "s255", "s256"},
        {10000, 0, 9744, "d256", "d255", "d9999"},
    };
    for (const Case& c : cases) {
        DGroupParser p;
        ASSERT_EQ(0, Load(p, Chain(c.levels, c.side))) << c.levels;
        DepthCut cut = p.GetDepthCut();
        EXPECT_EQ(c.cut, cut.departments) << c.levels << "/" << c.side;
        EXPECT_EQ(c.first, cut.firstCode) << c.levels;
        DepInfo d;
        EXPECT_EQ(0, p.GetDepInfo(c.lastKept, d)) << c.levels;
        if (c.firstGone) {
            EXPECT_EQ(-1, p.GetDepInfo(c.firstGone, d)) << c.levels;
        }
        EXPECT_EQ(c.cut ? 1 : 2, p.GetDevIdCount()) << c.levels; // "deep" sits below the cut
    }
}

TEST(DepthCut, LoadsAddUpUntilClear)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, Chain(260)));
    ASSERT_EQ(0, Load(p, Chain(100))); // a later load without a cut keeps the count
    EXPECT_EQ(4u, p.GetDepthCut().departments);
    p.Clear();
    EXPECT_EQ(0u, p.GetDepthCut().departments);
    EXPECT_EQ("", p.GetDepthCut().firstCode);
}

// Read at login while a tree may hold the store for long: the cut does not
// wait for the store's lock.
TEST(DepthCut, IsReadWhileAnotherThreadHoldsTheStore)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, Chain(260)));
    p.Lock();
    std::future<size_t> read = std::async(std::launch::async, [&] { return p.GetDepthCut().departments; });
    const bool done = read.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    p.Unlock();
    ASSERT_TRUE(done);
    EXPECT_EQ(4u, read.get());
}

TEST(DepthCut, TheLogNamesTheCut)
{
    char dir[] = "/tmp/tolva-depth-log-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    qbx::DPrintLog* log = qbx::DPrintLog::instance();
    log->SetLogDir(dir, "depth");
    DGroupParser p;
    ASSERT_EQ(0, Load(p, Chain(300)));
    const std::string text = ReadAll(log->LogPath());
    log->SetLogDir(nullptr, "tolva");
    EXPECT_NE(text.find("organisation deeper than 256 levels: 44 departments below not read, the first d256"),
              std::string::npos)
        << text;
    std::string cmd = std::string("rm -rf '") + dir + "'";
    (void)!system(cmd.c_str());
}
