// tolva-sim's organisation answers: the tree (plain and compressed), device
// details by id list and by DeviceTree document, the server list and the
// device-management server of a device.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

#include "model/DGroupParser.h"
#include "protocol/CFLBase64.h"
#include "protocol/messages/CFLCUGetServerList.h"
#include "tests/simulator/SimProcess.h"

using namespace simtest;

namespace {

class SimOrgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault());
        ASSERT_TRUE(client.connectTo(sim.port()));
        ASSERT_EQ("HTTP/1.1 200 OK", ask("cuLogin", 1, plainLogin("admin", "s3cret")).startLine());
    }
    Frame ask(const char* op, unsigned seq, const std::string& body)
    {
        Frame f;
        EXPECT_TRUE(client.sendBytes(request(op, sim.port(), seq, body, 1)));
        EXPECT_TRUE(client.next(f)) << op;
        return f;
    }
    SimProcess sim;
    Client client;
};

int load(Zqo::DGroupParser& p, const std::string& text, int forceRoot)
{
    std::vector<char> b(text.begin(), text.end());
    b.push_back('\0');
    return p.LoadBuffer(b.data(), (int)text.size(), forceRoot);
}

std::string inflateText(const std::string& z)
{
    std::vector<char> out(1 << 20);
    uLongf n = out.size();
    if (uncompress((Bytef*)out.data(), &n, (const Bytef*)z.data(), z.size()) != Z_OK)
        return std::string();
    return std::string(out.data(), n);
}

const char* kTreeRequest = "id=1001&type=13&compresstype=%d&subType=-1&code=001&time=0&reserved=0";

std::string treeRequest(int compress)
{
    char b[128];
    snprintf(b, sizeof b, kTreeRequest, compress);
    return b;
}

} // namespace

TEST_F(SimOrgTest, TreeHoldsDepartmentsAndMembersButNoDeviceTable)
{
    Frame f = ask("cuGetOrgTree", 2, treeRequest(0));
    ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
    EXPECT_NE(std::string::npos,
              f.head.find("CFL_Asynch:operation=cuGetOrgTree&session=1&sequence=2&unit=OP_CLIENT&id=0\r\n"));
    EXPECT_EQ(std::string::npos, f.body.find("<Devices"));
    Zqo::DGroupParser p;
    ASSERT_EQ(0, load(p, f.body, 1));
    Zqo::DepInfo root;
    ASSERT_EQ(0, p.GetDepInfo("001", root));
    EXPECT_EQ("Tolva Demo Group", root.strName.str());
    EXPECT_EQ(22, p.GetDevIdCount());
    Zqo::DepInfo south;
    ASSERT_EQ(0, p.GetDepInfo("001003", south));
    EXPECT_EQ("\xE5\x8D\x97\xE5\x8C\xBA\xE5\x9B\xAD\xE5\x8C\xBA", south.strName.str()); // 南区园区
    Zqo::DeviceInfo d;
    EXPECT_EQ(-1, p.GetDeviceInfo(&d, "1000001"));
}

TEST_F(SimOrgTest, CompressedTreeIsBase64OfZlibOfThePlainTree)
{
    std::string plain = ask("cuGetOrgTree", 2, treeRequest(0)).body;
    Frame packed = ask("cuGetOrgTree", 3, treeRequest(1));
    ASSERT_EQ("HTTP/1.1 200 OK", packed.startLine());
    // The protocol's alphabet: '-' in place of '/', no line breaks.
    EXPECT_EQ(std::string::npos, packed.body.find('/'));
    EXPECT_EQ(std::string::npos, packed.body.find('\n'));
    EXPECT_EQ(0u, packed.body.size() % 4);
    std::string z = base64Decode(packed.body);
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(0x78, (unsigned char)z[0]); // zlib header
    EXPECT_EQ(plain, inflateText(z));
}

TEST_F(SimOrgTest, DeviceDetailsForTheListedIdsOnly)
{
    struct Case {
        std::string body;
        std::vector<std::string> present, absent;
    } cases[] = {
        {"id=1001&compresstype=0&count=2&devid=1000001$1000006", {"1000001", "1000006"}, {"1000002"}},
        {"id=1001&compresstype=0&count=1&devid=1000007$1000006", {"1000007"}, {"1000006"}}, // count rules
        {"id=1001&compresstype=0&count=2&devid=1000003$nosuch", {"1000003"}, {"nosuch"}},
        {"id=1001&compresstype=0&count=0&devid=", {}, {"1000001"}},
    };
    unsigned seq = 10;
    for (const Case& c : cases) {
        Frame f = ask("cuGetDevTree", seq++, c.body);
        ASSERT_EQ("HTTP/1.1 200 OK", f.startLine()) << c.body;
        Zqo::DGroupParser p;
        ASSERT_EQ(0, load(p, f.body, 0)) << c.body;
        Zqo::DeviceInfo d;
        for (const std::string& id : c.present)
            EXPECT_EQ(0, p.GetDeviceInfo(&d, id.c_str())) << c.body << " " << id;
        for (const std::string& id : c.absent)
            EXPECT_EQ(-1, p.GetDeviceInfo(&d, id.c_str())) << c.body << " " << id;
    }
    // A device of several units and channels, offline channels included.
    Frame f = ask("cuGetDevTree", seq++, "id=1001&compresstype=1&count=1&devid=1000007");
    EXPECT_EQ(0u, f.body.find("<?xml")); // device details never travel compressed
    Zqo::DGroupParser p;
    ASSERT_EQ(0, load(p, f.body, 0));
    EXPECT_EQ(8, p.GetChnlCount("1000007", 1, 0));
    int status = -1;
    ASSERT_EQ(0, p.GetChnlStatus("1000007$1$0$3", status));
    EXPECT_EQ(2, status); // offline
    ASSERT_EQ(0, p.GetChnlStatus("1000007$1$0$1", status));
    EXPECT_EQ(1, status);
}

TEST_F(SimOrgTest, DeviceTreeDocumentRequest)
{
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceTree userId=\"1001\" compressType=\"0\">\n"
                      "\t<Device id=\"1000005\" />\n\t<Device id=\"1000006\" />\n</DeviceTree>\n";
    Frame f = ask("cuGetDevTreeEx", 20, doc);
    ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
    Zqo::DGroupParser p;
    ASSERT_EQ(0, load(p, f.body, 0));
    Zqo::DeviceInfo d;
    EXPECT_EQ(0, p.GetDeviceInfo(&d, "1000005"));
    EXPECT_EQ(0, p.GetDeviceInfo(&d, "1000006"));
    EXPECT_EQ(-1, p.GetDeviceInfo(&d, "1000001"));

    // Full reload, compressed: every device.
    Frame all = ask("cuGetDevTreeEx", 21, "<DeviceTree userId=\"1001\" compressType=\"1\" allDevices=\"1\"/>");
    ASSERT_EQ("HTTP/1.1 200 OK", all.startLine());
    Zqo::DGroupParser q;
    ASSERT_EQ(0, load(q, inflateText(base64Decode(all.body)), 0));
    for (const char* id : {"1000001", "1000005", "1000011"})
        EXPECT_EQ(0, q.GetDeviceInfo(&d, id)) << id;

    EXPECT_EQ("HTTP/1.1 400 Bad Request", ask("cuGetDevTreeEx", 22, "not xml").startLine());
}

TEST_F(SimOrgTest, LargeTreeTravelsWholeAfterItsHeader)
{
    // The org file of this run is big enough for the large-body path.
    SimProcess big;
    std::string path =
        std::string(getenv("TOLVA_BIN_DIR") ? getenv("TOLVA_BIN_DIR") : ".") + "/../tests/sim_big_org.xml";
    {
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization>\n<Department coding=\"001\" name=\"Big\">\n";
        for (int i = 0; i < 600; ++i)
            xml += "<Device id=\"" + std::to_string(2000000 + i) + "\"/>\n";
        xml += "</Department>\n<Devices>\n";
        for (int i = 0; i < 600; ++i)
            xml += "<Device id=\"" + std::to_string(2000000 + i) + "\" type=\"65538\" name=\"cam " + std::to_string(i) +
                   "\" status=\"1\"><UnitNodes type=\"1\" index=\"0\"><Channel id=\"" + std::to_string(2000000 + i) +
                   "$1$0$1\" name=\"c\" channelType=\"1\"/></UnitNodes></Device>\n";
        xml += "</Devices>\n</Organization>\n";
        FILE* fp = fopen(path.c_str(), "wb");
        ASSERT_TRUE(fp);
        fwrite(xml.data(), 1, xml.size(), fp);
        fclose(fp);
    }
    ASSERT_TRUE(big.start({"--org", path, "--password", "pw"}));
    ASSERT_TRUE(big.waitListening());
    int port = big.port();
    Client c;
    ASSERT_TRUE(c.connectTo(port));
    Frame f;
    ASSERT_TRUE(c.sendBytes(request("cuLogin", port, 1, plainLogin("admin", "pw"))));
    ASSERT_TRUE(c.next(f));
    ASSERT_TRUE(c.sendBytes(request("cuGetOrgTree", port, 2, treeRequest(0), 1)));
    ASSERT_TRUE(c.next(f));
    EXPECT_GT(f.body.size(), 8192u);
    Zqo::DGroupParser p;
    ASSERT_EQ(0, load(p, f.body, 1));
    EXPECT_EQ(600, p.GetDevIdCount());
    std::string ids;
    for (int i = 0; i < 300; ++i)
        ids += (i ? "$" : "") + std::to_string(2000000 + i);
    ASSERT_TRUE(c.sendBytes(request("cuGetDevTree", port, 3, "id=1001&compresstype=0&count=300&devid=" + ids, 1)));
    ASSERT_TRUE(c.next(f));
    EXPECT_GT(f.body.size(), 8192u);
    Zqo::DGroupParser q;
    ASSERT_EQ(0, load(q, f.body, 0));
    Zqo::DeviceInfo d;
    EXPECT_EQ(0, q.GetDeviceInfo(&d, "2000299"));
    EXPECT_EQ(-1, q.GetDeviceInfo(&d, "2000300"));

    // A DeviceTree document of 8192 bytes or more arrives on the large-body path.
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceTree userId=\"1001\" compressType=\"0\">\n";
    for (int i = 100; i < 500; ++i)
        doc += "\t<Device id=\"" + std::to_string(2000000 + i) + "\" />\n";
    doc += "</DeviceTree>\n";
    ASSERT_GT(doc.size(), 8192u);
    ASSERT_TRUE(c.sendBytes(request("cuGetDevTreeEx", port, 4, doc, 1)));
    ASSERT_TRUE(c.next(f));
    ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
    Zqo::DGroupParser x;
    ASSERT_EQ(0, load(x, f.body, 0));
    EXPECT_EQ(-1, x.GetDeviceInfo(&d, "2000099"));
    EXPECT_EQ(0, x.GetDeviceInfo(&d, "2000100"));
    EXPECT_EQ(0, x.GetDeviceInfo(&d, "2000499"));
    EXPECT_EQ(-1, x.GetDeviceInfo(&d, "2000500"));
    remove(path.c_str());
}

// The port "peer ID status" reports for a server the simulator serves.
static int PeerPort(SimProcess& sim, const std::string& id)
{
    std::string line = sim.command("peer " + id + " status");
    size_t at = line.find(" port=");
    return at == std::string::npos ? -1 : atoi(line.c_str() + at + 6);
}

static bool Listens(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    if (fd >= 0)
        close(fd);
    return ok;
}

// The port a server list gives the server of that id; -1 when absent.
static int ListedPort(const std::string& body, const std::string& id)
{
    const std::string key = "Id=\"" + id + "\" TcpListenInfo=\"127.0.0.1:";
    size_t at = body.find(key);
    return at == std::string::npos ? -1 : atoi(body.c_str() + at + key.size());
}

TEST_F(SimOrgTest, ServerListPerTypeOnOtherLoopbackPorts)
{
    // Every port as "ports" reports it; the served ones also as their own status names it.
    const std::string report = sim.command("ports");
    auto reported = [&](const std::string& id) {
        const size_t at = report.find(" " + id + "=");
        return at == std::string::npos ? -1 : atoi(report.c_str() + at + id.size() + 2);
    };
    enum Side { Served, Held, Refused }; // held: listens before any media is asked for; refused: listed only
    struct Case {
        unsigned type;
        const char* element;
        const char* ids; // space-separated
        Side side;
    } cases[] = {
        {4, "DMS", "dms-01 dms-02", Served}, {16, "ADS", "ads-01", Served}, {12, "PCS", "pcs-01", Served},
        {11, "PES", "pes-01", Served},       {28, "SCS", "scs-01", Served}, {103, "MGW", "mgw-01", Held},
        {105, "DGW", "dgw-01", Refused},
    };
    unsigned seq = 30;
    for (const Case& c : cases) {
        Frame f = ask("cuGetServerList", seq++, "type=" + std::to_string(c.type));
        ASSERT_EQ("HTTP/1.1 200 OK", f.startLine()) << c.type;
        std::vector<std::string> ids;
        std::istringstream words(c.ids);
        for (std::string w; words >> w;)
            ids.push_back(w);
        std::string expect = std::string("<") + c.element + "List>";
        std::vector<int> ports;
        for (const std::string& id : ids) {
            const int port = reported(id);
            ASSERT_GT(port, 0) << id << " in " << report;
            EXPECT_NE(port, sim.port()) << id;
            EXPECT_EQ(port, ListedPort(f.body, id)) << id;
            if (c.side == Served)
                EXPECT_EQ(port, PeerPort(sim, id)) << id;
            else
                EXPECT_EQ(Listens(port), c.side == Held) << id << " " << port;
            ports.push_back(port);
            expect += std::string("<") + c.element + " Id=\"" + id +
                      "\" TcpListenInfo=\"127.0.0.1:" + std::to_string(port) + "\" OrgCode=\"001\"/>";
        }
        expect += std::string("</") + c.element + "List>";
        EXPECT_EQ(expect, f.body);
        CFLCUGetServerListResponse r;
        ASSERT_EQ(0, r.parseBody(f.body.data(), (int)f.body.size(), c.type)) << c.type;
        for (size_t i = 0; i < ids.size(); ++i) {
            ASSERT_EQ(1u, r.servers.count(ids[i]));
            ASSERT_EQ(1u, r.servers[ids[i]].size());
            EXPECT_STREQ("127.0.0.1", r.servers[ids[i]][0].addr);
            EXPECT_EQ(ports[i], r.servers[ids[i]][0].port);
        }
    }
    // A type without servers: an empty list.
    EXPECT_EQ("<PTSList/>", ask("cuGetServerList", seq++, "type=13").body);
}

TEST_F(SimOrgTest, DeviceManagementServerOfADevice)
{
    // The devices alternate between the two device management servers.
    struct Case {
        const char* device;
        const char* dms;
    } cases[] = {
        {"1000001", "dms-01"},
        {"1000002", "dms-02"},
        {"1000007", "dms-01"},
    };
    unsigned seq = 40;
    for (const Case& c : cases) {
        Frame f = ask("cuGetDevDms", seq++, std::string("id=1001&devid=") + c.device + "&reserved=0");
        ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
        EXPECT_EQ(c.dms, element(f.body, "dmsId")) << c.device;
        EXPECT_EQ("127.0.0.1:" + std::to_string(PeerPort(sim, c.dms)), element(f.body, "dmsAddr")) << c.device;
    }
    EXPECT_EQ("HTTP/1.1 432 No Device", ask("cuGetDevDms", seq, "id=1001&devid=nosuch&reserved=0").startLine());
}

// The trees and the whole device table are kept between requests: what a
// change does is in every answer after it, packed or plain.
TEST_F(SimOrgTest, KeptAnswersFollowOrganisationChanges)
{
    const char* all = "<DeviceTree userId=\"1001\" compressType=\"%d\" allDevices=\"1\"/>";
    auto table = [&](unsigned seq, int packed) {
        char doc[128];
        snprintf(doc, sizeof doc, all, packed);
        Frame f = ask("cuGetDevTreeEx", seq, doc);
        return packed ? inflateText(base64Decode(f.body)) : f.body;
    };
    auto tree = [&](unsigned seq, int packed) {
        Frame f = ask("cuGetOrgTree", seq, treeRequest(packed));
        return packed ? inflateText(base64Decode(f.body)) : f.body;
    };
    for (int packed : {0, 1}) {
        EXPECT_EQ(std::string::npos, table(30 + packed, packed).find("name=\"East-Roof\""));
        EXPECT_NE(std::string::npos, tree(32 + packed, packed).find("id=\"1000004\""));
    }
    EXPECT_EQ("ok org rename-channel 1000001$1$0$2", sim.command("org rename-channel 1000001$1$0$2 East-Roof"));
    for (int packed : {0, 1})
        EXPECT_NE(std::string::npos, table(40 + packed, packed).find("name=\"East-Roof\"")) << packed;
    EXPECT_EQ("ok org-change sent=1", sim.command("notify org-change 3 1000004$001001001"));
    Frame note;
    ASSERT_TRUE(client.next(note));
    for (int packed : {0, 1}) {
        EXPECT_EQ(std::string::npos, tree(50 + packed, packed).find("id=\"1000004\"")) << packed;
        EXPECT_EQ(std::string::npos, table(52 + packed, packed).find("id=\"1000004\"")) << packed;
    }
}
