// tolva-sim's department changes (organisation-change kinds 4, 5 and 6):
// applied to its own organisation before the notice goes out, so that the
// next tree download shows them; all items or none. Also the device-detail
// request whose id list came apart from its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DGroupParser.h"
#include "tests/simulator/SimProcess.h"

using namespace simtest;

namespace {

const char* kTree = "id=1001&type=13&compresstype=0&subType=-1&code=001&time=0&reserved=0";

class SimDepartments : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault());
        ASSERT_TRUE(client.connectTo(sim.port()));
        ASSERT_EQ("HTTP/1.1 200 OK", ask("cuLogin", plainLogin("admin", "s3cret")).startLine());
        before = sim.command("org");
    }
    Frame ask(const char* op, const std::string& body)
    {
        Frame f;
        EXPECT_TRUE(client.sendBytes(request(op, sim.port(), ++seq, body, 1)));
        EXPECT_TRUE(client.next(f)) << op;
        return f;
    }
    // The tree as the next download gives it.
    void download(Zqo::DGroupParser& p)
    {
        Frame tree = ask("cuGetOrgTree", kTree);
        std::vector<char> b(tree.body.begin(), tree.body.end());
        b.push_back('\0');
        ASSERT_EQ(0, p.LoadBuffer(b.data(), (int)tree.body.size(), 1));
    }
    // The command is accepted and its function message reaches the client.
    void change(const std::string& command, const std::string& body)
    {
        ASSERT_EQ("ok org-change sent=1", sim.command(command));
        Frame note;
        ASSERT_TRUE(client.next(note)) << command;
        EXPECT_EQ(body, note.body) << command;
    }
    SimProcess sim;
    Client client;
    unsigned seq = 1;
    std::string before;
};

} // namespace

TEST_F(SimDepartments, AddedDepartmentsAppearInTheNextTree)
{
    EXPECT_EQ(0u, before.find("ok org departments=9 devices=22 "));
    change("notify org-change 4 001001003 Canteen",
           "code=8&fromtype=1&totype=7&param1=0&param2=0&msg2=&msg1=001001003");
    // A parent added in the same command holds its child; unnamed ones take their code.
    change("notify org-change 4 001004,001004001",
           "code=8&fromtype=1&totype=7&param1=0&param2=0&msg2=&msg1=001004,001004001");
    std::string after = sim.command("org");
    EXPECT_EQ(0u, after.find("ok org departments=12 devices=22 "));
    EXPECT_EQ(before.substr(before.find(" channels=")), after.substr(after.find(" channels=")));

    Zqo::DGroupParser p;
    download(p);
    Zqo::DepInfo info;
    ASSERT_EQ(0, p.GetDepInfo("001001003", info));
    EXPECT_EQ("Canteen", info.strName.str());
    EXPECT_NE("", info.strModifyTime.str());
    qbx::DStr parent;
    ASSERT_EQ(0, p.GetParentDepCode("001001003", parent));
    EXPECT_EQ("001001", parent.str());
    ASSERT_EQ(0, p.GetDepInfo("001004001", info));
    EXPECT_EQ("001004001", info.strName.str());
    ASSERT_EQ(0, p.GetParentDepCode("001004001", parent));
    EXPECT_EQ("001004", parent.str());
    EXPECT_EQ(3, p.GetDepChildCount("001001", 0));
    // The sub-departments that were there keep their places and devices.
    EXPECT_EQ(3, p.GetDepChildCount("001001001", 1));
}

TEST_F(SimDepartments, ChangedDepartmentIsRenamedAndNewer)
{
    Zqo::DGroupParser old;
    download(old);
    Zqo::DepInfo was;
    ASSERT_EQ(0, old.GetDepInfo("001002001", was));
    EXPECT_EQ("Warehouse A", was.strName.str());

    change("notify org-change 5 001002001 Depot", "code=9&fromtype=1&totype=7&param1=0&param2=0&msg2=&msg1=001002001");
    Zqo::DGroupParser p;
    download(p);
    Zqo::DepInfo now;
    ASSERT_EQ(0, p.GetDepInfo("001002001", now));
    EXPECT_EQ("Depot", now.strName.str());
    EXPECT_GT(now.strModifyTime.asInt64(), was.strModifyTime.asInt64());
    EXPECT_EQ(2, p.GetDepChildCount("001002001", 1));

    // Without a name only the time moves on.
    change("notify org-change 5 001002001", "code=9&fromtype=1&totype=7&param1=0&param2=0&msg2=&msg1=001002001");
    Zqo::DGroupParser again;
    download(again);
    Zqo::DepInfo later;
    ASSERT_EQ(0, again.GetDepInfo("001002001", later));
    EXPECT_EQ("Depot", later.strName.str());
    EXPECT_GT(later.strModifyTime.asInt64(), now.strModifyTime.asInt64());
    EXPECT_EQ(before, sim.command("org"));
}

TEST_F(SimDepartments, RemovedDepartmentTakesWhatItHolds)
{
    // North Site holds 1000007, 1000012, 1000013, 1000041, 1000044, 1000045 and two sub-departments with six more.
    change("notify org-change 6 001002", "code=10&fromtype=1&totype=7&param1=0&param2=0&msg2=&msg1=001002");
    EXPECT_EQ(0u, sim.command("org").find("ok org departments=6 devices=10 "));
    Zqo::DGroupParser p;
    download(p);
    Zqo::DepInfo info;
    EXPECT_NE(0, p.GetDepInfo("001002", info));
    EXPECT_NE(0, p.GetDepInfo("001002001", info));
    EXPECT_EQ(0, p.GetDepInfo("001001", info));
    EXPECT_EQ(10, p.GetDevIdCount());
    Frame gone = ask("cuGetDevTree", "id=1001&compresstype=0&count=2&devid=1000008$1000004");
    EXPECT_EQ(std::string::npos, gone.body.find("\"1000008\""));
    EXPECT_NE(std::string::npos, gone.body.find("\"1000004\""));
}

TEST_F(SimDepartments, ItemThatCannotBeAppliedChangesNothingAndSendsNothing)
{
    const char* refused[][2] = {
        {"notify org-change 4 001001", "001001"},              // exists
        {"notify org-change 4 001009001", "001009001"},        // no parent
        {"notify org-change 4 001", "001"},                    // the root has no parent
        {"notify org-change 4 001005,001001001", "001001001"}, // second item exists
        {"notify org-change 5 001099", "001099"},              // unknown
        {"notify org-change 6 001003,001", "001"},             // the root stays
        {"notify org-change 6 001002,001002001", "001002001"}, // went with its parent
    };
    for (const auto& r : refused)
        EXPECT_EQ(std::string("error department change not possible for item ") + r[1], sim.command(r[0])) << r[0];
    EXPECT_EQ(before, sim.command("org"));
    Zqo::DGroupParser p;
    download(p);
    Zqo::DepInfo info;
    EXPECT_NE(0, p.GetDepInfo("001005", info));
    EXPECT_EQ(0, p.GetDepInfo("001003", info));
    EXPECT_EQ(0, p.GetDepInfo("001002", info));
    // The next frame the client gets is the notice of the next accepted command.
    change("notify org-change 6 001003001", "code=10&fromtype=1&totype=7&param1=0&param2=0&msg2=&msg1=001003001");
}

TEST_F(SimDepartments, DeviceListThatCameApartFromItsMessage)
{
    // 299 unknown ids of 40 characters and one known: the body passes 8192
    // bytes and travels after the header.
    std::string ids;
    for (int i = 0; i < 299; ++i)
        ids += std::string(32, 'u') + std::to_string(10000000 + i) + "$";
    ids += "1000004";
    std::string body = "id=1001&compresstype=0&count=300&devid=" + ids;
    ASSERT_GT(body.size(), 8192u);
    Frame f = ask("cuGetDevTree", body);
    ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
    EXPECT_NE(std::string::npos, f.body.find("\"1000004\""));
}
