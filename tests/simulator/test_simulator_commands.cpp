// tolva-sim's operator commands on standard input, its fault modes and its
// start-up checks.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <iterator>
#include <vector>

#include "model/DGroupParser.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"
#include "tests/simulator/SimProcess.h"

using namespace simtest;

namespace {

class SimCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault());
        ASSERT_TRUE(client.connectTo(sim.port()));
        ASSERT_EQ("HTTP/1.1 200 OK", ask(client, "cuLogin", 1, plainLogin("admin", "s3cret")).startLine());
    }
    Frame ask(Client& c, const char* op, unsigned seq, const std::string& body)
    {
        Frame f;
        EXPECT_TRUE(c.sendBytes(request(op, sim.port(), seq, body, 1)));
        EXPECT_TRUE(c.next(f)) << op;
        return f;
    }
    SimProcess sim;
    Client client;
};

// What a receive assembler reports for a stream.
struct Collect : CFLStreamOwner {
    int messages = 0;
    std::vector<int> errors;
    int onMessage(intptr_t, intptr_t, CFLMessage*) override
    {
        ++messages;
        return 0;
    }
    int onLargeMessage(intptr_t, intptr_t, CFLMessage*, const char*) override
    {
        ++messages;
        return 0;
    }
    int onError(intptr_t, intptr_t, int code) override
    {
        errors.push_back(code);
        return 0;
    }
};

} // namespace

TEST_F(SimCommands, OrgChangeBecomesAFunctionMessageOfItsCode)
{
    struct Case {
        const char* command;
        const char* code;
        const char* msg1;
        const char* msg2;
    } cases[] = {
        {"notify org-change 1 1000004$001001", "5", "1000004$001001", ""},
        {"notify org-change 2 1000004$001002$001001001", "6", "1000004$001002$001001001", ""},
        {"notify org-change 4 001001003 Canteen", "8", "001001003", ""},
        {"notify org-change 6 001001002,001002002", "10", "001001002,001002002", ""},
        {"notify org-change 7", "3", "", ""},
        {"notify org-change 11 1000007$1$0$2$001002$001", "168", "1000007$1$0$2$001002$001", ""},
        {"notify org-change 14", "538", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ("ok org-change sent=1", sim.command(c.command)) << c.command;
        Frame f;
        ASSERT_TRUE(client.next(f)) << c.command;
        std::string body =
            std::string("code=") + c.code + "&fromtype=1&totype=7&param1=0&param2=0&msg2=" + c.msg2 + "&msg1=" + c.msg1;
        EXPECT_EQ("POST http://127.0.0.1:" + std::to_string(client.localPort()) + "/cuFunMessage HTTP/1.1",
                  f.startLine());
        EXPECT_NE(std::string::npos, f.head.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"));
        EXPECT_NE(std::string::npos, f.head.find("\r\nContent-Type: application/octet-stream\r\n"));
        EXPECT_NE(std::string::npos, f.head.find("CFL_Asynch:operation=cuFunMessage&session=1&sequence="));
        EXPECT_EQ(body, f.body) << c.command;
    }
    for (const char* bad :
         {"notify org-change", "notify org-change 8 x", "notify org-change -1 x", "notify org-change 1x y"})
        EXPECT_EQ(0u, sim.command(bad).find("error usage")) << bad;
}

TEST_F(SimCommands, ARemovedChannelLeavesItsDevicesDetails)
{
    auto channels = [&] {
        const std::string org = sim.command("org");
        const size_t at = org.find("channels=");
        return at == std::string::npos ? -1 : std::stoi(org.substr(at + 9));
    };
    const int before = channels();
    ASSERT_GT(before, 0);
    EXPECT_EQ("ok org remove-channel 1000001$1$0$1", sim.command("org remove-channel 1000001$1$0$1"));
    EXPECT_EQ(before - 1, channels());
    for (const char* bad : {"org remove-channel 1000001$1$0$1", "org remove-channel nosuch"})
        EXPECT_EQ(0u, sim.command(bad).rfind("error no such channel", 0)) << bad;
    EXPECT_EQ(before - 1, channels());
    Frame details = ask(client, "cuGetDevTree", 5, "id=1001&compresstype=0&count=1&devid=1000001");
    EXPECT_EQ(std::string::npos, details.body.find("1000001$1$0$1"));
    EXPECT_NE(std::string::npos, details.body.find("1000001$1$0$2"));

    // A channel renamed: the device's details carry the new name.
    EXPECT_EQ("ok org rename-channel 1000001$1$0$2", sim.command("org rename-channel 1000001$1$0$2 East-Roof"));
    for (const char* bad : {"org rename-channel 1000001$1$0$1 X", "org rename-channel nosuch X"})
        EXPECT_EQ(0u, sim.command(bad).rfind("error no such channel", 0)) << bad;
    details = ask(client, "cuGetDevTree", 6, "id=1001&compresstype=0&count=1&devid=1000001");
    EXPECT_NE(std::string::npos, details.body.find("name=\"East-Roof\"")) << details.body.substr(0, 2000);
    EXPECT_EQ(before - 1, channels());
}

TEST_F(SimCommands, RemovedDevicesLeaveTheServedOrganisation)
{
    EXPECT_EQ("ok org-change sent=1", sim.command("notify org-change 3 1000004$001001001,1000008$001002001"));
    Frame note;
    ASSERT_TRUE(client.next(note));
    EXPECT_NE(std::string::npos, note.body.find("code=7&"));
    EXPECT_EQ("ok org departments=9 devices=20 channels=56", sim.command("org"));
    // An unknown device or department changes nothing and sends nothing.
    EXPECT_EQ("error no such device or department in item 1000005$009",
              sim.command("notify org-change 1 1000001$001,1000005$009"));
    EXPECT_EQ("error no such device or department in item nosuch$001", sim.command("notify org-change 3 nosuch$001"));
    EXPECT_EQ("error no such device or department in item 1000004$001001001",
              sim.command("notify org-change 3 1000004$001001001"));
    EXPECT_EQ("ok org departments=9 devices=20 channels=56", sim.command("org"));

    Frame tree = ask(client, "cuGetOrgTree", 5, "id=1001&type=13&compresstype=0&subType=-1&code=001&time=0&reserved=0");
    Zqo::DGroupParser p;
    std::vector<char> b(tree.body.begin(), tree.body.end());
    b.push_back('\0');
    ASSERT_EQ(0, p.LoadBuffer(b.data(), (int)tree.body.size(), 1));
    EXPECT_EQ(20, p.GetDevIdCount());
    // Only the listed devices went; their neighbours stay.
    qbx::DStr first;
    ASSERT_EQ(0, p.GetDepChildId("001001001", 0, 0, first));
    EXPECT_EQ("1000005", first.str());
    EXPECT_EQ("HTTP/1.1 432 No Device", ask(client, "cuGetDevDms", 6, "id=1001&devid=1000004&reserved=0").startLine());
    Frame none = ask(client, "cuGetDevTree", 7, "id=1001&compresstype=0&count=1&devid=1000004");
    EXPECT_EQ(std::string::npos, none.body.find("1000004"));

    // Filed again elsewhere, with its details; then moved back.
    EXPECT_EQ("ok org-change sent=1", sim.command("notify org-change 1 1000004$001002"));
    ASSERT_TRUE(client.next(note));
    EXPECT_EQ("HTTP/1.1 200 OK", ask(client, "cuGetDevDms", 8, "id=1001&devid=1000004&reserved=0").startLine());
    Frame back = ask(client, "cuGetDevTree", 9, "id=1001&compresstype=0&count=1&devid=1000004");
    EXPECT_NE(std::string::npos, back.body.find("Main Entrance IPC"));
    EXPECT_EQ("ok org-change sent=1", sim.command("notify org-change 2 1000004$001001001$001002"));
    ASSERT_TRUE(client.next(note));
    EXPECT_EQ("code=6&fromtype=1&totype=7&param1=0&param2=0&msg2=&msg1=1000004$001001001$001002", note.body);
    Frame moved =
        ask(client, "cuGetOrgTree", 10, "id=1001&type=13&compresstype=0&subType=-1&code=001&time=0&reserved=0");
    Zqo::DGroupParser q;
    std::vector<char> mb(moved.body.begin(), moved.body.end());
    mb.push_back('\0');
    ASSERT_EQ(0, q.LoadBuffer(mb.data(), (int)moved.body.size(), 1));
    EXPECT_EQ(21, q.GetDevIdCount());
    EXPECT_EQ(3, q.GetDepChildCount("001001001", 1));
    EXPECT_EQ(6, q.GetDepChildCount("001002", 1));
    // A moved device keeps its details.
    Frame details = ask(client, "cuGetDevTree", 11, "id=1001&compresstype=0&count=1&devid=1000004");
    EXPECT_NE(std::string::npos, details.body.find("Main Entrance IPC"));
}

TEST_F(SimCommands, FunctionMessageAndTreeNotification)
{
    EXPECT_EQ("ok fun sent=1", sim.command("notify fun 9 001002003 ignored 4 77"));
    Frame f;
    ASSERT_TRUE(client.next(f));
    EXPECT_EQ("code=9&fromtype=1&totype=7&param1=4&param2=77&msg2=ignored&msg1=001002003", f.body);
    EXPECT_EQ(0u, sim.command("notify fun 70000").find("error usage"));
    EXPECT_EQ(0u, sim.command("notify fun x").find("error usage"));

    EXPECT_EQ("ok tree sent=1", sim.command("notify tree"));
    ASSERT_TRUE(client.next(f));
    EXPECT_EQ("POST http://127.0.0.1:" + std::to_string(client.localPort()) + "/notify HTTP/1.1", f.startLine());
    EXPECT_NE(std::string::npos, f.head.find("CFL_Asynch:operation=notify&session=1&sequence="));
    Zqo::DGroupParser p;
    std::vector<char> b(f.body.begin(), f.body.end());
    b.push_back('\0');
    ASSERT_EQ(0, p.LoadBuffer(b.data(), (int)f.body.size(), 0));
    Zqo::DeviceInfo d;
    EXPECT_EQ(0, p.GetDeviceInfo(&d, "1000006"));
}

TEST_F(SimCommands, NotificationsReachLoggedInSessionsOnly)
{
    Client idle;
    ASSERT_TRUE(idle.connectTo(sim.port()));
    Client second;
    ASSERT_TRUE(second.connectTo(sim.port()));
    ASSERT_EQ("HTTP/1.1 200 OK", ask(second, "cuLogin", 1, plainLogin("admin", "s3cret")).startLine());
    EXPECT_EQ("ok sessions=3 loggedin=2", sim.command("sessions"));
    EXPECT_EQ("ok fun sent=2", sim.command("notify fun 29"));
    Frame f;
    EXPECT_TRUE(client.next(f));
    EXPECT_TRUE(second.next(f));
    EXPECT_FALSE(idle.next(f, 300));

    EXPECT_EQ("ok kick closed=3", sim.command("kick"));
    EXPECT_TRUE(client.closedByPeer());
    EXPECT_TRUE(second.closedByPeer());
    EXPECT_TRUE(idle.closedByPeer());
    EXPECT_EQ("ok sessions=0 loggedin=0", sim.command("sessions"));

    // The server keeps accepting after a kick.
    Client back;
    ASSERT_TRUE(back.connectTo(sim.port()));
    EXPECT_EQ("HTTP/1.1 200 OK", ask(back, "cuLogin", 2, plainLogin("admin", "s3cret")).startLine());
    EXPECT_EQ(0u, sim.command("bogus").find("error unknown command"));
}

TEST_F(SimCommands, ClientGarbageIsDroppedWithoutHarm)
{
    Client junk;
    ASSERT_TRUE(junk.connectTo(sim.port()));
    std::string noise(300000, 'x');
    junk.sendBytes(noise);
    EXPECT_TRUE(junk.closedByPeer());
    // A body bigger than any request may be: the session goes.
    Client huge;
    ASSERT_TRUE(huge.connectTo(sim.port()));
    huge.sendBytes("POST http://127.0.0.1:1/cuLogin HTTP/1.1\r\nContent-Length: 2000000000\r\n"
                   "CFL_Asynch:operation=cuLogin&session=0&sequence=1&unit=OP_CLIENT&id=0\r\n\r\nid=0");
    EXPECT_TRUE(huge.closedByPeer());
    // The logged-in session carries on.
    EXPECT_EQ("HTTP/1.1 200 OK", ask(client, "cuHeartbeat", 3, "id=1001&expires=1").startLine());
}

TEST(SimFaults, GarbageAndHugeLengthAnswersToTheLogin)
{
    {
        SimProcess sim;
        ASSERT_TRUE(sim.startDefault({"--fault", "garbage"}));
        Client c;
        ASSERT_TRUE(c.connectTo(sim.port()));
        ASSERT_TRUE(c.sendBytes(request("cuLogin", sim.port(), 1, plainLogin("admin", "s3cret"))));
        std::string bytes = c.readRaw(4096);
        ASSERT_EQ(4096u, bytes.size());
        EXPECT_NE(0u, bytes.find("HTTP/"));
        Collect owner;
        CFLStreamAssembler a(&owner);
        a.onData(bytes.data(), (int)bytes.size());
        EXPECT_EQ(0, owner.messages);
    }
    {
        SimProcess sim;
        ASSERT_TRUE(sim.startDefault({"--fault", "huge-length"}));
        Client c;
        ASSERT_TRUE(c.connectTo(sim.port()));
        ASSERT_TRUE(c.sendBytes(request("cuLogin", sim.port(), 1, plainLogin("admin", "s3cret"))));
        std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 2147483632\r\nContent-Type: text/xml\r\n"
                           "CFL_Asynch:operation=cuLogin&session=0&sequence=1&unit=OP_CLIENT&id=0\r\n\r\n";
        std::string bytes = c.readRaw(head.size() + 10);
        EXPECT_EQ(head + "<body><id>", bytes);
        Collect owner;
        CFLStreamAssembler a(&owner);
        a.onData(bytes.data(), (int)bytes.size());
        EXPECT_EQ(0, owner.messages);
        ASSERT_FALSE(owner.errors.empty());
        EXPECT_EQ(CFLStreamAssembler::ERR_OVERSIZED, owner.errors.back());
    }
}

TEST(SimFaults, MuteAfterLogin)
{
    SimProcess sim;
    ASSERT_TRUE(sim.startDefault({"--fault", "mute"}));
    Client c;
    ASSERT_TRUE(c.connectTo(sim.port()));
    Frame f;
    ASSERT_TRUE(c.sendBytes(request("cuLogin", sim.port(), 1, plainLogin("admin", "wrong"))));
    ASSERT_TRUE(c.next(f));
    EXPECT_EQ("HTTP/1.1 424 Password Invalid", f.startLine());
    ASSERT_TRUE(c.sendBytes(request("cuLogin", sim.port(), 2, plainLogin("admin", "s3cret"))));
    ASSERT_TRUE(c.next(f));
    EXPECT_EQ("HTTP/1.1 200 OK", f.startLine());
    ASSERT_TRUE(c.sendBytes(request("cuHeartbeat", sim.port(), 3, "id=1001&expires=1", 1)));
    ASSERT_TRUE(c.sendBytes(request("cuGetOrgTree", sim.port(), 4,
                                    "id=1001&type=13&compresstype=0&subType=-1&code=001&time=0&reserved=0", 1)));
    EXPECT_FALSE(c.next(f, 300));
    // Notifications still go out.
    EXPECT_EQ("ok fun sent=1", sim.command("notify fun 29"));
    ASSERT_TRUE(c.next(f));
    EXPECT_EQ(0u, f.body.find("code=29&"));
}

namespace {

// The bytes of /proc/PID/NAME (cmdline, environ: texts split by NUL).
std::string ProcFile(pid_t pid, const char* name)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The processes whose parent is pid.
std::vector<pid_t> Children(pid_t pid)
{
    std::vector<pid_t> found;
    DIR* dir = opendir("/proc");
    while (dirent* e = dir ? readdir(dir) : nullptr) {
        const pid_t child = std::atoi(e->d_name);
        if (child <= 0)
            continue;
        const std::string stat = ProcFile(child, "stat");
        const auto close = stat.rfind(')');
        if (close != std::string::npos && std::atoi(stat.c_str() + close + 4) == pid)
            found.push_back(child);
    }
    if (dir)
        closedir(dir);
    return found;
}

} // namespace

// Secrets stay out of what every user of the machine can read: the
// simulator's environment block, its helpers' environments and command lines.
TEST(SimStart, PasswordsAreNotShownInProcessListings)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start({"--org", demoOrg(), "--port", "0"}, {"TOLVA_SIM_PASSWORD=envpw-7391"}));
    ASSERT_TRUE(sim.waitListening());
    EXPECT_EQ(std::string::npos, ProcFile(sim.pid(), "environ").find("envpw-7391"));
    const std::string reply = sim.command("ftp");
    ASSERT_EQ(0u, reply.rfind("ok ftp", 0)) << reply;
    const auto at = reply.find(" password=");
    ASSERT_NE(std::string::npos, at);
    const std::string ftpPassword = reply.substr(at + 10);
    const std::vector<pid_t> helpers = Children(sim.pid());
    ASSERT_FALSE(helpers.empty());
    for (pid_t helper : helpers) {
        const std::string cmdline = ProcFile(helper, "cmdline");
        EXPECT_EQ(std::string::npos, cmdline.find(std::string("--password") + '\0')) << cmdline;
        EXPECT_EQ(std::string::npos, cmdline.find(std::string("--user") + '\0' + "pictures" + '\0' + ftpPassword))
            << cmdline;
        EXPECT_EQ(std::string::npos, ProcFile(helper, "environ").find("envpw-7391"));
    }
    EXPECT_TRUE(sim.send("quit"));
    std::string err;
    EXPECT_EQ(0, sim.wait(err));
}

TEST(SimStart, PasswordIsRequiredAndNeverPrinted)
{
    {
        SimProcess sim;
        ASSERT_TRUE(sim.start({"--org", demoOrg()}));
        std::string err;
        EXPECT_EQ(2, sim.wait(err));
        EXPECT_NE(std::string::npos, err.find("no password: give --password or set TOLVA_SIM_PASSWORD")) << err;
    }
    {
        // From the environment.
        SimProcess sim;
        ASSERT_TRUE(sim.start({"--org", demoOrg(), "--port", "0"}, {"TOLVA_SIM_PASSWORD=envpw"}));
        ASSERT_TRUE(sim.waitListening());
        int port = sim.port();
        Client c;
        ASSERT_TRUE(c.connectTo(port));
        Frame f;
        ASSERT_TRUE(c.sendBytes(request("cuLogin", port, 1, plainLogin("admin", "envpw"))));
        ASSERT_TRUE(c.next(f));
        EXPECT_EQ("HTTP/1.1 200 OK", f.startLine());
        ASSERT_TRUE(c.sendBytes(request("cuLogin", port, 2, plainLogin("admin", "wrong"))));
        EXPECT_TRUE(sim.send("quit"));
        std::string err;
        EXPECT_EQ(0, sim.wait(err));
        EXPECT_EQ(std::string::npos, err.find("envpw"));
        EXPECT_EQ(std::string::npos, err.find("wrong"));
    }
    struct Bad {
        std::vector<std::string> args;
        const char* text;
    } bad[] = {
        {{"--password", "p", "--port", "70000"}, "--port takes a number"},
        {{"--password", "p", "--fault", "slow"}, "--fault takes garbage, huge-length or mute"},
        {{"--password", "p", "--org", "/nonexistent/org.xml"}, "cannot load the organisation"},
        {{"--password", "p", "--frobnicate"}, "unknown option --frobnicate"},
        {{"--password"}, "--password needs a value"},
    };
    for (const Bad& b : bad) {
        SimProcess sim;
        ASSERT_TRUE(sim.start(b.args));
        std::string err;
        EXPECT_EQ(2, sim.wait(err)) << b.text;
        EXPECT_NE(std::string::npos, err.find(b.text)) << err;
    }
}

TEST(SimStart, HelpListsTheCommands)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start({"--help"}));
    std::string out, line;
    while (sim.readLine(line, 3000))
        out += line + "\n";
    for (const char* w :
         {"notify org-change KIND ITEMS", "notify fun CODE", "notify tree", "notify sync-time", "kick", "quit",
          "sessions", "--fault garbage", "--fault huge-length", "--fault mute", "TOLVA_SIM_PASSWORD", "listening PORT"})
        EXPECT_NE(std::string::npos, out.find(w)) << w;
    std::string err;
    EXPECT_EQ(0, sim.wait(err));
}

TEST_F(SimCommands, ClockExchangeBothWays)
{
    // The client starts it: step 1 is answered 2, step 3 is answered 4.
    Frame one = ask(client, "syncTime", 7, "ip=&level=0&step=1&time=1000&_devId=");
    ASSERT_EQ("HTTP/1.1 200 OK", one.startLine());
    EXPECT_EQ("2", element(one.body, "step"));
    EXPECT_EQ("4", element(ask(client, "syncTime", 8, "ip=&level=0&step=3&time=1004&_devId=").body, "step"));
    EXPECT_EQ("HTTP/1.1 400 Bad Request", ask(client, "syncTime", 9, "ip=&level=0&step=2&time=1&_devId=").startLine());

    // The server starts it: step 1, the client's answer 2, then step 3.
    EXPECT_EQ("ok sync-time sent=1", sim.command("notify sync-time"));
    Frame s1;
    ASSERT_TRUE(client.next(s1));
    EXPECT_EQ("POST http://127.0.0.1:" + std::to_string(client.localPort()) + "/syncTime HTTP/1.1", s1.startLine());
    EXPECT_EQ(0u, s1.body.find("ip=127.0.0.1&level=0&step=1&time="));
    size_t t = s1.body.find("&time=") + 6;
    EXPECT_GT(std::atoll(s1.body.c_str() + t), 1600000000LL);
    EXPECT_NE(std::string::npos, s1.body.find("&_devId="));
    size_t seqAt = s1.head.find("sequence=") + 9;
    std::string seq = s1.head.substr(seqAt, s1.head.find('&', seqAt) - seqAt);
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <step>2</step>\n</body>\n";
    ASSERT_TRUE(client.sendBytes("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nContent-Type: text/xml\r\nCFL_Asynch:operation=syncTime&session=1&sequence=" +
                                 seq + "&unit=OP_CLIENT&id=1001\r\n\r\n" + body));
    Frame s3;
    ASSERT_TRUE(client.next(s3));
    EXPECT_EQ(0u, s3.body.find("ip=127.0.0.1&level=0&step=3&time=")) << s3.body;
}
