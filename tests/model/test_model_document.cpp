// The organisation document: exact text written back, loading rules of the
// trees, and what survives a round trip.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "OrgFixture.h"
#include "model/ZqoParallel.h"

using namespace Zqo;
using fixture::Load;
using fixture::Save;

namespace {

const char* kFreshStore = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<Organization>\n"
                          "\t<Department coding=\"001\" name=\"root\" modifytime=\"\" MaxDepID=\"0\" sn=\"\" memo=\"\" "
                          "deptype=\"0\" depsort=\"0\" isPlatform=\"0\" chargebooth=\"0\" />\n"
                          "\t<Devices MaxDevID=\"1000\" />\n"
                          "</Organization>\n";

// A document in exactly the form the store writes: loading and saving it gives the same bytes.
const char* kWrittenForm =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Organization>\n"
    "\t<Department coding=\"001\" name=\"HQ\" modifytime=\"17\" MaxDepID=\"1\" sn=\"s\" memo=\"m\" deptype=\"1\" "
    "depsort=\"2\" isPlatform=\"1\" chargebooth=\"3\">\n"
    "\t\t<Device id=\"9\" />\n"
    "\t\t<Device id=\"10\" />\n"
    "\t\t<Channel id=\"10$1$0$2\" />\n"
    "\t\t<Channel id=\"10$1$0$10\" />\n"
    "\t\t<Department coding=\"001001\" name=\"East &amp; &quot;West&quot;\" modifytime=\"\" MaxDepID=\"0\" sn=\"\" "
    "memo=\"\" deptype=\"0\" depsort=\"0\" isPlatform=\"0\" chargebooth=\"0\" />\n"
    "\t</Department>\n"
    "\t<Devices MaxDevID=\"1002\">\n"
    "\t\t<Device id=\"10\" type=\"65538\" name=\"Gate\" manufacturer=\"Acme\" model=\"M1\" ip=\"192.0.2.10\" "
    "port=\"8000\" user=\"admin\" password=\"pw\" desc=\"d\" status=\"1\" logintype=\"lt\" regid=\"r\" "
    "proxyport=\"9000\" unitnum=\"2\" deviceCN=\"CN\" deviceSN=\"SN\" deviceIp=\"198.51.100.1\" devicePort=\"37777\" "
    "devMaintainer=\"Dee\" devMaintainerPh=\"7\" deviceLocation=\"Gate A\" deviceLocPliceStation=\"PS\" "
    "baudRate=\"9600\" comCode=\"C1\" VideoType=\"1\" shopName=\"S\" address=\"A\" firstOwner=\"O\" "
    "firstPosition=\"P\" firstPhone=\"F\" firstTel=\"T\" serviceType=\"3\" ownerGroup=\"G\" belong=\"B\" role=\"2\" "
    "rights=\"101\">\n"
    "\t\t\t<UnitNodes index=\"0\" channelnum=\"4\" streamType=\"1\" subType=\"1\" type=\"1\" zeroChnEncode=\"1\">\n"
    "\t\t\t\t<Channel id=\"10$1$0$2\" name=\"Lobby\" desc=\"\" status=\"1\" channelType=\"1\" channelSN=\"\" "
    "rights=\"11\" cmsXmlExt=\"YT--\" cameraType=\"3\" CtrlId=\"\" latitude=\"1.5\" longitude=\"2.5\" viewDomain=\"\" "
    "cameraFunctions=\"\" multicastIp=\"\" multicastPort=\"0\" NvrChnlIp=\"\" channelRemoteType=\"0\" "
    "subMulticastIp=\"\" subMulticastPort=\"0\" />\n"
    "\t\t\t\t<Channel id=\"10$1$0$3\" name=\"Plate\" desc=\"\" status=\"0\" channelType=\"3\" channelSN=\"\" "
    "rights=\"0\" cameraType=\"\" CtrlId=\"\" latitude=\"\" longitude=\"\" viewDomain=\"\" cameraFunctions=\"\" "
    "multicastIp=\"\" multicastPort=\"0\" NvrChnlIp=\"\" channelRemoteType=\"0\" subMulticastIp=\"\" "
    "subMulticastPort=\"0\" />\n"
    "\t\t\t\t<Channel id=\"10$1$0$3\" name=\"Plate\" desc=\"\" status=\"0\" channelType=\"3\" channelSN=\"\" "
    "rights=\"0\" cameraType=\"\" CtrlId=\"\" latitude=\"\" longitude=\"\" viewDomain=\"\" cameraFunctions=\"\" "
    "multicastIp=\"\" multicastPort=\"0\" NvrChnlIp=\"\" channelRemoteType=\"0\" subMulticastIp=\"\" "
    "subMulticastPort=\"0\" direct=\"N\" record_location=\"L\" linkChl1=\"a\" linkChl2=\"b\" linkChl3=\"c\" "
    "linkChl4=\"d\" />\n"
    "\t\t\t</UnitNodes>\n"
    "\t\t\t<UnitNodes index=\"0\" channelnum=\"1\" streamType=\"-1\" type=\"3\">\n"
    "\t\t\t\t<Channel id=\"10$3$0$1\" name=\"Smoke\" desc=\"\" status=\"0\" channelType=\"0\" channelSN=\"\" "
    "rights=\"0\" alarmType=\"2\" alarmLevel=\"3\" />\n"
    "\t\t\t</UnitNodes>\n"
    "\t\t\t<UnitNodes index=\"0\" channelnum=\"1\" streamType=\"-1\" type=\"6\" subType=\"3\">\n"
    "\t\t\t\t<Channel id=\"10$6$0$1\" name=\"\" desc=\"\" status=\"0\" channelType=\"0\" channelSN=\"\" rights=\"0\" "
    "/>\n"
    "\t\t\t</UnitNodes>\n"
    "\t\t\t<UnitNodes index=\"1\" channelnum=\"-1\" streamType=\"-1\" type=\"10\" dynType=\"4\" name=\"n\" code=\"c\" "
    "desc=\"d\">\n"
    "\t\t\t\t<Channel id=\"10$10$1$1\" name=\"\" desc=\"\" status=\"0\" channelType=\"0\" channelSN=\"\" rights=\"0\" "
    "code=\"k\" latitude=\"\" mapID=\"m\" longitude=\"\" />\n"
    "\t\t\t</UnitNodes>\n"
    "\t\t</Device>\n"
    "\t</Devices>\n"
    "</Organization>\n";

std::string TempPath(const char* name)
{
    return std::string(::testing::TempDir()) + name;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

TEST(DocumentText, FreshStore)
{
    DGroupParser p;
    EXPECT_EQ(kFreshStore, Save(p));
}

TEST(DocumentText, WrittenFormComesBackByteForByte)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, kWrittenForm));
    EXPECT_EQ(kWrittenForm, Save(p));
}

TEST(DocumentText, FileRoundTrip)
{
    std::string in = TempPath("org_in.xml"), out = TempPath("org_out.xml");
    {
        std::ofstream f(in, std::ios::binary);
        f << kWrittenForm;
    }
    DGroupParser p;
    ASSERT_EQ(0, p.LoadFile(in.c_str()));
    ASSERT_EQ(0, p.SaveFile(out.c_str()));
    EXPECT_EQ(kWrittenForm, ReadFile(out));
    EXPECT_EQ(-101, p.SaveFile(nullptr));
    EXPECT_EQ(-101, p.LoadFile(nullptr));
    EXPECT_EQ(-102, p.LoadFile(TempPath("no_such_org.xml").c_str()));
    EXPECT_EQ(-102, p.SaveFile("/nonexistent-dir/org.xml"));
    std::remove(in.c_str());
    std::remove(out.c_str());
}

TEST(DocumentText, LoadFileReadsOnlyTheFirstTree)
{
    std::string in = TempPath("org_two.xml");
    {
        std::ofstream f(in, std::ios::binary);
        f << fixture::kOrgDoc;
    }
    DGroupParser p;
    ASSERT_EQ(0, p.LoadFile(in.c_str()));
    EXPECT_FALSE(p.IsSecondTreeLoaded());
    EXPECT_EQ(-1, p.GetDepChildCount2("002", 0));
    EXPECT_EQ(2, p.GetDepChildCount("001", 0));
    DeviceInfo d;
    EXPECT_EQ(0, p.GetDeviceInfo(&d, "9"));
    EXPECT_EQ(6u, d.nRights); // ChannelRight is read
    std::remove(in.c_str());
}

TEST(DocumentText, FullDocumentIsStableAndDropsWhatIsNotWritten)
{
    DGroupParser a;
    ASSERT_EQ(0, Load(a, fixture::kOrgDoc));
    std::string first = Save(a);
    int status = -9;
    a.GetDeviceStatus("30", &status);
    EXPECT_EQ(0, status);

    // A status never given is written as "0", which reads back as offline;
    // after that the text is a fixed point.
    DGroupParser b;
    ASSERT_EQ(0, Load(b, first));
    std::string once = Save(b);
    b.GetDeviceStatus("30", &status);
    EXPECT_EQ(2, status);
    DGroupParser c;
    ASSERT_EQ(0, Load(c, once));
    EXPECT_EQ(once, Save(c));

    // A device that only a rights entry named keeps its id.
    DeviceInfo created;
    ASSERT_EQ(0, b.GetDeviceInfo(&created, "77"));
    EXPECT_EQ("77", created.strDeviceId.str());
    EXPECT_NE(std::string::npos, first.find("<Device id=\"77\" type=\"\""));

    // Neither the second tree, nor ChannelRight, nor these values are written.
    EXPECT_FALSE(b.IsSecondTreeLoaded());
    EXPECT_EQ(std::string::npos, once.find("ChannelRight"));
    EXPECT_EQ(std::string::npos, once.find("orgExtType"));
    EXPECT_EQ(std::string::npos, once.find("devModel"));
    EXPECT_EQ(std::string::npos, once.find("assosiatedDevCode"));
    EXPECT_EQ(std::string::npos, once.find("optPrePoint"));
    EXPECT_EQ(std::string::npos, once.find("sortInfo"));
    EXPECT_EQ(std::string::npos, once.find("Customer"));
    DepInfo d;
    ASSERT_EQ(0, b.GetDepInfo("001", d));
    EXPECT_EQ(0, d.nOrgExtType);
    EXPECT_EQ("HQ", d.strName.str());
    EXPECT_EQ(4, d.nChargeBooth);
    DepCustomerInfo cust;
    ASSERT_EQ(0, b.GetDepCustomer("001", cust));
    EXPECT_EQ("", cust.address.str());
    int pre = 0;
    EXPECT_EQ(0, b.GetChnlPrePoint("001", "10$1$0$2", pre));
    EXPECT_EQ(-1, pre);

    // Rights from ChannelRight come back as the elements' "rights".
    DeviceInfo nine;
    ASSERT_EQ(0, b.GetDeviceInfo(&nine, "9"));
    EXPECT_EQ(6u, nine.nRights);
    EXPECT_EQ("", nine.strDevModel.str());
    EncChannelInfo ch;
    ASSERT_EQ(0, b.GetChnlInfo(&ch, "10$1$0$2"));
    EXPECT_EQ(1u, ch.nRights);
    EXPECT_EQ("a?\xff", ch.strCmsXmlExt.str());
    EXPECT_TRUE(ch.mapSort.empty());

    // The type-3 channel is written twice and read back into both lists.
    EXPECT_EQ(3, b.GetChnlCount("10", 1, 0));
    EXPECT_EQ(2, b.GetSecondChnlCount("10", 1));
    BayChannelInfo bay;
    ASSERT_EQ(0, b.GetSecondChnlInfo("10", 1, 0, &bay, sizeof(bay)));
    EXPECT_EQ("10$1$0$3", bay.strChannelId.str());
    EXPECT_EQ("L3", bay.strRecordLocation.str());
    EXPECT_EQ(4u, bay.nRights);
}

TEST(DocumentLoad, MalformedAndEmpty)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, fixture::kOrgDoc));
    const std::string before = Save(p);
    const char* bad[] = {
        "<Organization><Department coding=\"001\" name=\"lost\">", // not closed
        "<Organization><Devices><Device id=\"1\"></Devices></Organization>",
        "<Organization a=\"1\" a=\"2\"></Organization x>",
        "",
        "just text",
        "<Organization><Department coding=\"001\" name=\"x></Organization>",
    };
    for (const char* text : bad) {
        EXPECT_EQ(-102, Load(p, text)) << text;
        EXPECT_EQ(before, Save(p)) << text;
    }
    EXPECT_EQ(-101, p.LoadBuffer(nullptr, 10, 0));
    EXPECT_EQ(0, Load(p, "<Organization/>"));
    EXPECT_EQ(0, Load(p, "<Other><Department coding=\"001\" name=\"x\"/></Other>"));
    EXPECT_EQ(before, Save(p));
}

TEST(DocumentLoad, LoadingTwiceChangesNothing)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, fixture::kOrgDoc));
    std::string once = Save(p);
    ASSERT_EQ(0, Load(p, fixture::kOrgDoc));
    EXPECT_EQ(once, Save(p));
    EXPECT_EQ(5, p.GetDevIdCount());
    // Re-read sub-departments move to the end of the document order; here they
    // are read in the same order again.
    DepInfo d;
    p.GetSubDepInfoInOrder("001", 0, d);
    EXPECT_EQ("001002", d.strCoding.str());
}

TEST(DocumentLoad, FirstTreeRootSelection)
{
    const char* doc002 =
        "<Organization><Department coding=\"002\" name=\"x\"><Device id=\"5\"/></Department></Organization>";
    const char* doc001002 = "<Organization><Department coding=\"001002\" name=\"Sub\"><Device id=\"5\"/>"
                            "<Department coding=\"001002001\" name=\"Leaf\"/></Department></Organization>";
    {
        DGroupParser p;
        EXPECT_EQ(0, Load(p, doc002));
        EXPECT_EQ(0, p.GetDevIdCount());
        EXPECT_EQ(0, Load(p, doc001002)); // no department 001002 yet: nothing read
        EXPECT_EQ(0, p.GetDevIdCount());
        EXPECT_EQ(1, p.AddDepChild("001", 0, "001002"));
        EXPECT_EQ(0, Load(p, doc001002)); // now it names a department of the tree
        DepInfo d;
        EXPECT_EQ(0, p.GetDepInfo("001002", d));
        EXPECT_EQ("Sub", d.strName.str());
        EXPECT_EQ(0, p.GetDepInfo("001002001", d));
        EXPECT_EQ(1, p.GetDevIdCount());
    }
    {
        DGroupParser p; // forceRoot files the whole subtree under the root
        EXPECT_EQ(0, Load(p, doc001002, 1));
        DepInfo d;
        EXPECT_EQ(0, p.GetRootDepInfo(d));
        EXPECT_EQ("Sub", d.strName.str());
        EXPECT_EQ(0, p.GetDepInfo("001002001", d));
        EXPECT_EQ(-1, p.GetDepInfo("001002", d));
        EXPECT_EQ(1, p.GetDevIdCount());
    }
    {
        DGroupParser p; // the root is filled whatever its name
        EXPECT_EQ(0, Load(p, "<Organization><Department coding=\"001\" name=\"Any\"/></Organization>"));
        DepInfo d;
        p.GetRootDepInfo(d);
        EXPECT_EQ("Any", d.strName.str());
    }
}

TEST(DocumentLoad, SecondTreeFlagAndRoots)
{
    DGroupParser p;
    ASSERT_EQ(
        0,
        Load(p, "<Organization><Department coding=\"001\"/><Department coding=\"777\" name=\"Two\"/></Organization>"));
    EXPECT_TRUE(p.IsSecondTreeLoaded());
    DepInfo d;
    p.GetRootDepInfo2(d);
    EXPECT_EQ("777", d.strCoding.str());
    EXPECT_EQ("Two", d.strName.str());

    // A one-department document now updates both trees.
    ASSERT_EQ(
        0,
        Load(p,
             "<Organization><Department coding=\"001\" name=\"Both\"><Device id=\"4\"/></Department></Organization>"));
    p.GetRootDepInfo(d);
    EXPECT_EQ("Both", d.strName.str());
    EXPECT_EQ(0, p.GetDepInfo2("001", d)); // the three-character code selected the second root
    EXPECT_EQ("Both", d.strName.str());
    EXPECT_EQ(1, p.GetDepChildCount2("001", 1));

    // A six-character code is read into the second tree's department of that code, or skipped.
    ASSERT_EQ(1, p.AddDep2("001005", "001"));
    ASSERT_EQ(
        0,
        Load(
            p,
            "<Organization><Department coding=\"001\"/><Department coding=\"001005\" name=\"Found\"/></Organization>"));
    EXPECT_EQ(0, p.GetDepInfo2("001005", d));
    EXPECT_EQ("Found", d.strName.str());
    ASSERT_EQ(
        0,
        Load(p,
             "<Organization><Department coding=\"001\"/><Department coding=\"001006\" name=\"Lost\"/></Organization>"));
    EXPECT_EQ(-1, p.GetDepInfo2("001006", d));

    p.Clear();
    EXPECT_FALSE(p.IsSecondTreeLoaded());
    ASSERT_EQ(0, Load(p, "<Organization><Department coding=\"001\" name=\"Only\"/></Organization>"));
    p.GetRootDepInfo2(d);
    EXPECT_EQ("001", d.strCoding.str());
    EXPECT_EQ(0, p.GetDepChildCount2("001", 0));
}

TEST(DocumentLoad, ClearKeepsRootValuesAndMaxDevID)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, fixture::kOrgDoc));
    p.Clear();
    EXPECT_EQ(0, p.GetDevIdCount());
    EXPECT_EQ(0, p.GetDepChildCount("001", 0));
    EXPECT_EQ(-1, p.GetChnlCount("10", 1, 0));
    DepInfo d;
    p.GetRootDepInfo(d);
    EXPECT_EQ("HQ", d.strName.str());
    qbx::DStr id;
    EXPECT_EQ(0, p.AddDevice(DeviceInfo(), id));
    EXPECT_EQ("1006", id.str());
}

TEST(DocumentLoad, DepartmentMembersAndOrder)
{
    DGroupParser p;
    const char* doc = "<Organization><Department coding=\"001\">"
                      "<Device id=\"10\"/><Device id=\"10\"/><Device id=\"9\"/>"
                      "<Department coding=\"001002\" name=\"b\"/><Department coding=\"001001\" name=\"a\"/>"
                      "<Department coding=\"001002\" name=\"b2\"/>"
                      "<Department name=\"nocode\"/>"
                      "</Department></Organization>";
    ASSERT_EQ(0, Load(p, doc));
    EXPECT_EQ(2, p.GetDepChildCount("001", 1));
    EXPECT_EQ(3, p.GetDepChildCount("001", 0)); // "", 001001, 001002
    std::string order;
    for (int i = 0; i < 3; ++i) {
        DepInfo d;
        p.GetSubDepInfoInOrder("001", i, d);
        order += d.strName.str() + ",";
    }
    EXPECT_EQ("a,b2,nocode,", order); // 001002 moved to the end when read again, then the codeless one
    DepInfo first;
    p.GetSubDepInfo("001", 0, first); // stored under the empty code, its node keeps "001"
    EXPECT_EQ("001", first.strCoding.str());
    EXPECT_EQ("nocode", first.strName.str());
}

// Members come in node-id order whatever the document's order; of ids with the
// same numbers (a leading zero) the first read stays, also when the department
// is read again; a member added afterwards lands in its place.
TEST(DocumentLoad, DepartmentMembersTakeNodeIdOrder)
{
    DGroupParser p;
    const char* doc = "<Organization><Department coding=\"001\">"
                      "<Device id=\"30\"/><Device id=\"4\"/><Device id=\"200\"/><Device id=\"4\"/>"
                      "<Channel id=\"30$1$0$10\"/><Channel id=\"30$1$0$2\"/><Channel id=\"4$1$0$1\"/>"
                      "<Channel id=\"30$1$0$02\"/><Channel id=\"30$1$0$9\"/>"
                      "<Department coding=\"001001\"><Device id=\"7\"/></Department>"
                      "</Department>"
                      "<Department coding=\"001\"><Device id=\"5\"/><Channel id=\"30$1$0$002\"/></Department>"
                      "</Organization>";
    ASSERT_EQ(0, Load(p, doc));
    auto members = [&](int flag) {
        std::string s;
        qbx::DStr id;
        for (int pos = 0; pos < p.GetDepChildCount("001", flag ? 2 : 1); ++pos) {
            p.GetDepChildId("001", pos, flag, id);
            s += id.str() + " ";
        }
        return s;
    };
    EXPECT_EQ("4 30 200 ", members(0)); // the second root element is read by the second tree only
    EXPECT_EQ("4$1$0$1 30$1$0$2 30$1$0$9 30$1$0$10 ", members(1));
    EXPECT_EQ(1, p.AddDepChild("001", 2, "30$1$0$5"));
    EXPECT_EQ(1, p.AddDepChild("001", 2, "30$1$0$05")); // the same numbers: not added
    EXPECT_EQ("4$1$0$1 30$1$0$2 30$1$0$5 30$1$0$9 30$1$0$10 ", members(1));

    // Read again into the same departments: what is there stays first.
    const char* again = "<Organization><Department coding=\"001\">"
                        "<Channel id=\"30$1$0$1\"/><Channel id=\"30$1$0$010\"/><Device id=\"4\"/><Device id=\"1\"/>"
                        "</Department></Organization>";
    ASSERT_EQ(0, Load(p, again));
    EXPECT_EQ("1 4 30 200 ", members(0));
    EXPECT_EQ("4$1$0$1 30$1$0$1 30$1$0$2 30$1$0$5 30$1$0$9 30$1$0$10 ", members(1));
    std::string saved = Save(p);
    size_t d1 = saved.find("<Device id=\"1\""), d4 = saved.find("<Device id=\"4\""),
           d200 = saved.find("<Device id=\"200\""), c9 = saved.find("<Channel id=\"30$1$0$9\""),
           c10 = saved.find("<Channel id=\"30$1$0$10\"");
    ASSERT_NE(std::string::npos, c10) << saved;
    EXPECT_TRUE(d1 < d4 && d4 < d200 && d200 < c9 && c9 < c10) << saved;
    EXPECT_EQ(std::string::npos, saved.find("30$1$0$010")) << saved;
}

namespace {

// The first tree as text: code "name" [devices] {sub-departments in code order}.
std::string TreeText(DGroupParser& p, const std::string& code)
{
    DepInfo d;
    if (p.GetDepInfo(code.c_str(), d) != 0)
        return "?" + code;
    std::string s = code + " \"" + d.strName.str() + "\" [";
    qbx::DStr id;
    for (int i = 0; i < p.GetDepChildCount(code.c_str(), 1); ++i) {
        p.GetDepChildId(code.c_str(), i, 0, id);
        s += (i ? " " : "") + id.str();
    }
    s += "] {";
    for (int i = 0; i < p.GetDepChildCount(code.c_str(), 0); ++i) {
        DepInfo sub;
        p.GetSubDepInfo(code.c_str(), i, sub);
        s += (i ? ", " : "") + TreeText(p, sub.strCoding.str());
    }
    return s + "}";
}

} // namespace

// A department code that comes again, in the same document or a later one,
// names the department already read: the elements are merged into it, later
// attributes win, members and sub-departments of both stay. Where it comes
// again depends on where the code is looked for: the reading department's own
// subtree, itself included.
TEST(DocumentLoad, RepeatedDepartmentCodesMergeByCode)
{
    struct Case {
        const char* name;
        std::vector<std::string> docs;
        const char* tree;
    } cases[] = {
        {"siblings",
         {"<Organization><Department coding=\"001\" name=\"HQ\">"
          "<Department coding=\"001001\" name=\"East\" memo=\"m\"><Device id=\"1\"/>"
          "<Department coding=\"001001001\" name=\"E1\"/></Department>"
          "<Department coding=\"001002\" name=\"West\"/>"
          "<Department coding=\"001001\" name=\"East again\"><Device id=\"2\"/><Device id=\"1\"/>"
          "<Department coding=\"001001002\" name=\"E2\"/></Department>"
          "</Department></Organization>"},
         "001 \"HQ\" [] {001001 \"East again\" [1 2] {001001001 \"E1\" [] {}, 001001002 \"E2\" [] {}}, "
         "001002 \"West\" [] {}}"},
        {"deeper in the subtree",
         {"<Organization><Department coding=\"001\" name=\"HQ\">"
          "<Department coding=\"001001\" name=\"East\"><Department coding=\"001001001\" name=\"E1\">"
          "<Device id=\"1\"/></Department></Department>"
          "<Department coding=\"001001001\" name=\"E1 again\"><Device id=\"2\"/></Department>"
          "</Department></Organization>"},
         "001 \"HQ\" [] {001001 \"East\" [] {001001001 \"E1 again\" [1 2] {}}}"},
        {"the reading department's own code",
         {"<Organization><Department coding=\"001\" name=\"HQ\">"
          "<Department coding=\"001001\" name=\"East\"><Device id=\"1\"/>"
          "<Department coding=\"001001\" name=\"East inner\"><Device id=\"2\"/></Department></Department>"
          "<Department coding=\"001\" name=\"HQ inner\"><Device id=\"3\"/></Department>"
          "</Department></Organization>"},
         "001 \"HQ inner\" [3] {001001 \"East inner\" [1 2] {}}"},
        // A second department of that code under West: lookups by code, as
        // this walk makes them, reach the first one, so West's child shows
        // East's members.
        {"outside the reading subtree",
         {"<Organization><Department coding=\"001\" name=\"HQ\">"
          "<Department coding=\"001001\" name=\"East\"><Device id=\"1\"/></Department>"
          "<Department coding=\"001002\" name=\"West\">"
          "<Department coding=\"001001\" name=\"East under West\"><Device id=\"2\"/></Department></Department>"
          "</Department></Organization>"},
         "001 \"HQ\" [] {001001 \"East\" [1] {}, 001002 \"West\" [] {001001 \"East\" [1] {}}}"},
        {"a later document",
         {"<Organization><Department coding=\"001\" name=\"HQ\">"
          "<Department coding=\"001001\" name=\"East\"><Device id=\"1\"/></Department>"
          "</Department></Organization>",
          "<Organization><Department coding=\"001001\" name=\"East renamed\"><Device id=\"2\"/>"
          "<Department coding=\"001001001\" name=\"E1\"/></Department></Organization>"},
         "001 \"HQ\" [] {001001 \"East renamed\" [1 2] {001001001 \"E1\" [] {}}}"},
    };
    for (const Case& c : cases) {
        DGroupParser p;
        for (const std::string& doc : c.docs)
            ASSERT_EQ(0, Load(p, doc)) << c.name;
        EXPECT_EQ(c.tree, TreeText(p, "001")) << c.name;
    }

    // Attributes the repeated element does not carry keep their values.
    DGroupParser p;
    ASSERT_EQ(0, Load(p, cases[0].docs[0]));
    DepInfo east;
    ASSERT_EQ(0, p.GetDepInfo("001001", east));
    EXPECT_EQ("m", east.strMemo.str());
    // One entry in the document order, moved to the end when read again.
    std::string order;
    for (int i = 0; i < p.GetDepChildCount("001", 0); ++i) {
        DepInfo d;
        p.GetSubDepInfoInOrder("001", i, d);
        order += d.strCoding.str() + " ";
    }
    EXPECT_EQ("001002 001001 ", order);
}

// A large department read side by side gives the same tree as one pass, also
// when a code comes again among its sub-departments.
TEST(DocumentLoad, RepeatedCodeAmongManySubDepartmentsMergesOnEveryLoadPath)
{
    std::string doc = "<Organization><Department coding=\"001\" name=\"HQ\">";
    for (int i = 0; i < 400; ++i) {
        char code[16];
        snprintf(code, sizeof code, "001%03d", i);
        doc += std::string("<Department coding=\"") + code + "\" name=\"d" + std::to_string(i) + "\"><Device id=\"" +
               std::to_string(i) + "\"/></Department>";
    }
    doc += "<Department coding=\"001007\" name=\"again\"><Device id=\"x\"/></Department>";
    doc += "</Department></Organization>";
    std::string trees[2];
    for (int limit : {1, 0}) {
        SetLoadThreadLimit(limit);
        DGroupParser p;
        ASSERT_EQ(0, Load(p, doc));
        trees[limit] = Save(p);
        EXPECT_EQ(400, p.GetDepChildCount("001", 0));
        EXPECT_EQ("001007 \"again\" [7 x] {}", TreeText(p, "001007"));
    }
    SetLoadThreadLimit(0);
    EXPECT_EQ(trees[1], trees[0]);
}

TEST(DocumentLoad, ChannelRightEntries)
{
    DGroupParser p;
    ASSERT_EQ(
        0,
        Load(
            p,
            "<Organization><Devices><Device id=\"d\"><UnitNodes type=\"1\"><Channel id=\"d$1$0$1\" channelType=\"1\" "
            "rights=\"1\"/>"
            "</UnitNodes></Device></Devices>"
            "<ChannelRight><R id=\"d$1$0$1\" right=\"\"/><R id=\"d\"/><R id=\"new\" /></ChannelRight></Organization>"));
    EncChannelInfo c;
    ASSERT_EQ(0, p.GetChnlInfo(&c, "d$1$0$1"));
    EXPECT_EQ(0u, c.nRights);         // empty "right": mask 0
    EXPECT_TRUE(p.IsExist("new", 1)); // a device entry creates the device
    DeviceInfo d;
    p.GetDeviceInfo(&d, "new");
    EXPECT_EQ(0u, d.nRights);
}

// Rights entries read into a store that earlier loads (without rights) and
// removals have changed: each lands on the device of its id.
TEST(DocumentLoad, ChannelRightAfterEarlierLoadsAndRemovals)
{
    const std::string first = "<Organization><Devices><Device id=\"a\"/><Device id=\"b\"/><Device id=\"c\"/>"
                              "</Devices></Organization>";
    const std::string later =
        "<Organization><Devices><Device id=\"d\"/><Device id=\"a\"/></Devices><ChannelRight>"
        "<R id=\"d\" right=\"1\"/><R id=\"c\" right=\"10\"/><R id=\"a\" right=\"11\"/><R id=\"b\" right=\"100\"/>"
        "</ChannelRight></Organization>";
    for (bool remove : {false, true}) {
        DGroupParser p;
        ASSERT_EQ(0, Load(p, first));
        ASSERT_EQ(0, Load(p, first));
        if (remove)
            ASSERT_EQ(0, p.RemoveDevice("b"));
        ASSERT_EQ(0, Load(p, later));
        const struct {
            const char* id;
            uint64_t rights;
        } want[] = {{"a", 3}, {"b", 4}, {"c", 2}, {"d", 1}};
        for (const auto& w : want) {
            DeviceInfo d;
            ASSERT_EQ(0, p.GetDeviceInfo(&d, w.id)) << w.id << remove;
            EXPECT_EQ(w.rights, d.nRights) << w.id << remove;
        }
    }
}

TEST(DocumentLoad, DeepNestingIsCutNotFatal)
{
    // 100000 nested departments: reading stops at a fixed depth, the store stays usable.
    const int kDepth = 100000;
    std::string doc = "<Organization><Department coding=\"001\">";
    std::string code = "001";
    for (int i = 0; i < kDepth; ++i)
        doc += "<Department coding=\"d" + std::to_string(i) + "\">";
    doc += "<Device id=\"deep\"/>";
    for (int i = 0; i < kDepth; ++i)
        doc += "</Department>";
    doc += "<Device id=\"top\"/></Department></Organization>";
    DGroupParser p;
    ASSERT_EQ(0, Load(p, doc));
    DepInfo d;
    EXPECT_EQ(0, p.GetDepInfo("d0", d));
    EXPECT_EQ(0, p.GetDepInfo("d200", d));
    EXPECT_EQ(-1, p.GetDepInfo("d5000", d));
    EXPECT_EQ(1, p.GetDevIdCount()); // "top"; "deep" sits below the cut
    EXPECT_FALSE(Save(p).empty());
}
