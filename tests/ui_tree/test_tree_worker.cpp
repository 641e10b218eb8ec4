// The tree message worker and its documents, against a store loaded from a
// small organisation and against SDK messages made here.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <condition_variable>
#include <functional>

#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecords.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/CTreeXmlBuilder.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/FavouriteXml.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/DeviceTree/TreeXmlNode.h"

namespace treetest {
namespace {

const char* kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

std::string Text(Wyn::CTreeXmlBuilder& b)
{
    qbx::DStr s;
    b.ToString(s);
    return s.str();
}

// Element names and ids with their children: "Department(001)[Device(10)]".
std::string Shape(pugi::xml_node n)
{
    std::string out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (!out.empty())
            out += ",";
        out += std::string(c.name()) + "(" + c.attribute("id").as_string("") + ")";
        const std::string inner = Shape(c);
        if (!inner.empty())
            out += "[" + inner + "]";
    }
    return out;
}

std::string ShapeOf(const std::string& text)
{
    pugi::xml_document doc;
    doc.load_string(text.c_str());
    return Shape(doc);
}

class TreeDocs : public ::testing::Test {
protected:
    void SetUp() override
    {
        entity = NewOrgEntity(kSmallOrg);
        ASSERT_NE(entity, nullptr);
        store = StoreOf(entity);
    }
    void TearDown() override { ReleaseOrgEntity(entity); }
    Pavo::IPavoEntity* entity = nullptr;
    Zqo::DGroupParser* store = nullptr;
};

TEST_F(TreeDocs, FirstTreeCarriesEveryAttributeInItsOrder)
{
    Wyn::CTreeXmlBuilder b;
    b.BuildOrgTree(store, false);
    const std::string expected =
        std::string(kDecl) +
        "<Department id=\"001\" name=\"HQ\">\n"
        "\t<Department id=\"001001\" name=\"West\" />\n"
        "\t<Department id=\"001002\" name=\"East\">\n"
        "\t\t<Device id=\"20\" name=\"Host\" ip=\"198.51.100.20\" port=\"8000\" type=\"601\" provider=\"3\" sn=\"\" "
        "model=\"\" user=\"\" password=\"\" status=\"0\">\n"
        "\t\t\t<Channel id=\"20$3$0$1\" name=\"Zone 1\" type=\"0\" chnl_no=\"1\" chnl_right=\"0\" sn=\"\" "
        "chnl_dev_id=\"20\" unit_type=\"3\" device_type=\"601\" provider=\"3\" chnl_dev_ip=\"198.51.100.20\" "
        "status=\"0\" />\n"
        "\t\t\t<Channel id=\"20$3$0$2\" name=\"Zone 2\" type=\"0\" chnl_no=\"2\" chnl_right=\"0\" sn=\"\" "
        "chnl_dev_id=\"20\" unit_type=\"3\" device_type=\"601\" provider=\"3\" chnl_dev_ip=\"198.51.100.20\" "
        "status=\"0\" />\n"
        "\t\t</Device>\n"
        "\t</Department>\n"
        "\t<Device id=\"10\" name=\"Gate\" ip=\"198.51.100.10\" port=\"37777\" type=\"2\" provider=\"2\" sn=\"SN10\" "
        "model=\"M1\" user=\"admin\" password=\"pw\" status=\"1\">\n"
        "\t\t<Channel id=\"10$1$0$1\" name=\"Lobby\" type=\"1\" camera_type=\"0\" chnl_no=\"1\" chnl_right=\"0\" "
        "sn=\"CS1\" chnl_dev_id=\"10\" unit_type=\"1\" device_type=\"2\" provider=\"2\" chnl_dev_ip=\"198.51.100.10\" "
        "status=\"1\" ip=\"192.0.2.99\" />\n"
        "\t\t<Channel id=\"10$1$0$2\" name=\"Yard\" type=\"1\" camera_type=\"0\" chnl_no=\"2\" chnl_right=\"0\" "
        "sn=\"\" "
        "chnl_dev_id=\"10\" unit_type=\"1\" device_type=\"2\" provider=\"2\" chnl_dev_ip=\"198.51.100.10\" "
        "status=\"1\" />\n"
        "\t</Device>\n"
        "</Department>\n";
    EXPECT_EQ(expected, Text(b));
}

TEST_F(TreeDocs, SecondTreeOrdersDepartmentsByDepsortAndHasNoAddresses)
{
    Wyn::CTreeXmlBuilder b;
    b.BuildOrgTree(store, true);
    const std::string text = Text(b);
    EXPECT_EQ("Department(002)[Department(002001),Department(002002),Channel(20$3$0$1),Channel(10$1$0$1)]",
              ShapeOf(text));
    EXPECT_EQ(std::string::npos, text.find("ip=\"192.0.2.99\""));
}

// A department without a code reads back as the root itself, its own child:
// the tree shows it once more without its children, not forever.
TEST(TreeDocsDamaged, DepartmentThatIsItsOwnAncestorIsWrittenOnce)
{
    Pavo::IPavoEntity* entity =
        NewOrgEntity("<Organization><Department coding=\"001\" name=\"Root\"><Department name=\"Gate\"/></Department>"
                     "<Devices/></Organization>");
    ASSERT_NE(entity, nullptr);
    Wyn::CTreeXmlBuilder first;
    first.BuildOrgTree(StoreOf(entity), false);
    EXPECT_EQ("Department(001)[Department(001)]", ShapeOf(Text(first)));
    Wyn::CTreeXmlBuilder second;
    second.BuildOrgTree(StoreOf(entity), true);
    ReleaseOrgEntity(entity);
}

TEST_F(TreeDocs, StoreWithoutRootGivesOneEmptyDepartment)
{
    Wyn::CTreeXmlBuilder b;
    b.BuildOrgTree(nullptr, false);
    EXPECT_EQ(std::string(kDecl) + "<Department id=\"\" name=\"\" />\n", Text(b));
}

// Rights above 2^63 and texts that need escaping.
TEST(TreeDocsFormat, WideRightsAndEscapedTextsSurviveTheTrip)
{
    const std::string rights = "1" + std::string(62, '0') + "1"; // 2^63 + 1
    const std::string org = "<Organization><Department coding=\"001\" name=\"A &amp; &quot;B&quot;\"><Device "
                            "id=\"10\"/></Department><Devices><Device id=\"10\" type=\"65538\" name=\"&lt;Gate&gt;\" "
                            "status=\"1\"><UnitNodes type=\"1\" index=\"0\"><Channel id=\"10$1$0$1\" name=\"Lobby\" "
                            "channelType=\"1\" rights=\"" +
                            rights + "\"/></UnitNodes></Device></Devices></Organization>";
    Pavo::IPavoEntity* entity = NewOrgEntity(org.c_str());
    ASSERT_NE(entity, nullptr);
    Wyn::CTreeXmlBuilder b;
    b.BuildOrgTree(StoreOf(entity), false);
    const std::string text = Text(b);
    ReleaseOrgEntity(entity);
    EXPECT_NE(std::string::npos, text.find("<Department id=\"001\" name=\"A &amp; &quot;B&quot;\">")) << text;
    EXPECT_NE(std::string::npos, text.find("name=\"&lt;Gate>\"")) << text;
    EXPECT_NE(std::string::npos, text.find("chnl_right=\"9223372036854775809\"")) << text;

    Wyn::CTreeXmlBuilder back;
    ASSERT_TRUE(back.LoadString(text.c_str()));
    Wyn::TreeXmlNode channel(back.FindNodeById(back.Document(), "id", "10$1$0$1"));
    EXPECT_EQ(2, channel.GetNodeKind());
    EXPECT_EQ(9223372036854775809ull, channel.GetChnlRight());
    EXPECT_EQ("A & \"B\"", channel.Parent().Parent().GetName());
}

// pugixml's own print of text: parsed keeping every character and escape
// as they are, printed with a tab indent.
std::string PugiReprint(const std::string& text)
{
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str(), pugi::parse_escapes | pugi::parse_declaration))
        return "(not readable)";
    pugi::xml_string_writer w;
    doc.save(w, "\t", pugi::format_indent, pugi::encoding_auto);
    return w.result;
}

// Whole trees are written as text, not as a document printed: the text is
// still what pugixml prints, for every character a name can hold, at every
// depth, with empty departments and devices without channels.
TEST(TreeDocsFormat, WholeTreesAreTheTextPugixmlPrints)
{
    const std::string odd = "&#1;&#9;&#10;&#13;&#31;&amp;&lt;&gt;&quot;'/=?\xc3\xa9\xe4\xb8\xad ";
    // A chain of departments deeper than one run of indent tabs.
    std::string chain, close, code = "001002";
    for (int level = 0; level < 20; ++level) {
        code += "001";
        chain += "<Department coding=\"" + code + "\" name=\"L" + std::to_string(level) + "\">";
        close = "</Department>" + close;
    }
    std::string org =
        "<Organization><Department coding=\"001\" name=\"Root" + odd +
        "\"><Department coding=\"001001\" name=\"Empty\"/><Department coding=\"001002\" name=\"D" + odd + "\">" +
        chain + close +
        "<Device id=\"10\"/><Device id=\"11\"/></Department></Department>"
        "<Department coding=\"002\" name=\"Second" +
        odd + "\"><Department coding=\"002001\" name=\"S" + odd +
        "\" depsort=\"1\"><Channel id=\"10$1$0$1\"/><Channel id=\"10$3$0$1\"/></Department></Department>"
        "<Devices><Device id=\"10\" type=\"2\" name=\"Gate" +
        odd + "\" deviceIp=\"198.51.100.10\" user=\"u" + odd + "\" password=\"p" + odd +
        "\" status=\"1\"><UnitNodes type=\"1\" index=\"0\"><Channel id=\"10$1$0$1\" name=\"C" + odd +
        "\" channelType=\"1\" rights=\"" + "1" + std::string(63, '1') +
        "\" NvrChnlIp=\"192.0.2.1\"/></UnitNodes><UnitNodes type=\"3\" index=\"0\"><Channel id=\"10$3$0$1\" "
        "name=\"A" +
        odd +
        "\"/></UnitNodes></Device><Device id=\"11\" type=\"1\" name=\"Bare\"/></Devices>"
        "</Organization>";
    Pavo::IPavoEntity* entity = NewOrgEntity(org.c_str());
    ASSERT_NE(entity, nullptr);
    for (bool second : {false, true}) {
        Wyn::CTreeXmlBuilder b;
        b.BuildOrgTree(StoreOf(entity), second);
        const std::string text = Text(b);
        EXPECT_EQ(PugiReprint(text), text) << (second ? "second tree" : "first tree");
        // Escapes as the Part gives them: '>' and '\'' stand as they are.
        EXPECT_NE(std::string::npos, text.find("&#01;&#09;&#10;&#13;&#31;&amp;&lt;>&quot;'/=?\xc3\xa9\xe4\xb8\xad \""))
            << text;
        // Handed over once, the text leaves nothing behind.
        EXPECT_EQ(text, Wyn::JoinTextPieces(b.TakePieces()));
        EXPECT_EQ(kDecl, Text(b));
    }
    Wyn::CTreeXmlBuilder b;
    b.BuildOrgTree(StoreOf(entity), false);
    const std::string text = Text(b);
    // The document asked for after a whole tree is that tree.
    const std::string shape = Shape(b.Document());
    EXPECT_EQ(0u, shape.find("Department(001)[Department(001001),Department(001002)[Department(001002001)[")) << shape;
    EXPECT_NE(std::string::npos, shape.find("]]]]],Device(10)[Channel(10$1$0$1),Channel(10$3$0$1)],Device(11)]]"))
        << shape;
    EXPECT_NE(std::string::npos, text.find(std::string(21, '\t') + "<Department id=\"" + code + "\" name=\"L19\" />"))
        << "deepest department";
    EXPECT_EQ(text, Text(b));
    ReleaseOrgEntity(entity);
}

// A whole tree's text gathered in pieces of any size is the same text.
TEST(TreeDocsFormat, TreeTextIsTheSameWhateverItsPieces)
{
    auto write = [](size_t piece) {
        Wyn::TreeXmlTextWriter w(piece);
        Wyn::TreeXmlTextWriter::Element dep = w.Document().append_child("Department");
        dep.append_attribute("id").set_value("001");
        for (int d = 0; d < 3; ++d) {
            Wyn::TreeXmlTextWriter::Element dev = dep.append_child("Device");
            dev.append_attribute("id").set_value(10 + d);
            for (int c = 0; c < d; ++c)
                dev.append_child("Channel").append_attribute("chnl_right").set_value(18446744073709551615ull);
        }
        return w.Take();
    };
    const std::string whole = std::string(kDecl) + "<Department id=\"001\">\n"
                                                   "\t<Device id=\"10\" />\n"
                                                   "\t<Device id=\"11\">\n"
                                                   "\t\t<Channel chnl_right=\"18446744073709551615\" />\n"
                                                   "\t</Device>\n"
                                                   "\t<Device id=\"12\">\n"
                                                   "\t\t<Channel chnl_right=\"18446744073709551615\" />\n"
                                                   "\t\t<Channel chnl_right=\"18446744073709551615\" />\n"
                                                   "\t</Device>\n"
                                                   "</Department>\n";
    EXPECT_EQ(whole, write(0));
    for (size_t piece : {1, 2, 3, 7, 16, 64})
        EXPECT_EQ(whole, write(piece)) << piece;
}

TEST(TreeDocsFormat, ReadersGiveDefaultsForAbsentAttributesAndExactKinds)
{
    Wyn::CTreeXmlBuilder b;
    ASSERT_TRUE(b.LoadString("<Department id=\"001\"><Channel id=\"10$1$0$1\" unit_type=\"1\"/><department/>"
                             "<Devices/><Device id=\"10\" port=\"x\"/></Department>"));
    Wyn::TreeXmlNode dep(b.Document().first_child());
    EXPECT_EQ(0, dep.GetNodeKind());
    EXPECT_EQ("", dep.GetName()); // change documents carry ids only
    Wyn::TreeXmlNode channel = dep.FirstChild();
    EXPECT_EQ(2, channel.GetNodeKind());
    EXPECT_EQ(0, channel.GetCameraType());
    EXPECT_EQ(0u, channel.GetChnlRight());
    EXPECT_EQ("", channel.GetChnlDevIp());
    EXPECT_EQ(-1, channel.NextSibling().GetNodeKind());               // names are case-sensitive
    EXPECT_EQ(-1, channel.NextSibling().NextSibling().GetNodeKind()); // and exact
    Wyn::TreeXmlNode device = dep.LastChild();
    EXPECT_EQ(1, device.GetNodeKind());
    EXPECT_EQ(0, device.GetPort());
    EXPECT_TRUE(device.FirstChild().IsEmpty());
    EXPECT_TRUE(dep.Parent().Parent().IsEmpty());
}

TEST_F(TreeDocs, ChangeDocuments)
{
    using Build = std::function<void(Wyn::CTreeXmlBuilder&)>;
    const char* dev10 = "Device(10)[Channel(10$1$0$1),Channel(10$1$0$2)]";
    const char* dev20 = "Device(20)[Channel(20$3$0$1),Channel(20$3$0$2)]";
    struct Row {
        const char* name;
        Build build;
        std::string shape;
    } rows[] = {
        {"deleted, empty list: one empty department", [](auto& b) { b.BuildDepsDeletedDoc(""); }, "Department()"},
        {"added, empty list: declaration only", [&](auto& b) { b.BuildDevicesAddedDoc("", store); }, ""},
        {"added, two devices of one department", [&](auto& b) { b.BuildDevicesAddedDoc("10$001,20$001", store); },
         std::string("Department(001)[") + dev10 + "," + dev20 + "]"},
        {"moved, two tokens of one department", [&](auto& b) { b.BuildDevicesMovedDoc("10$001$x,20$001$y", store); },
         std::string("Department(001)[") + dev10 + "],Department(001)[" + dev20 + "]"},
        {"moved, one dollar: empty department code", [&](auto& b) { b.BuildDevicesMovedDoc("10$001", store); },
         std::string("Department()[") + dev10 + "]"},
        {"added, leading comma: one token", [&](auto& b) { b.BuildDevicesAddedDoc(",10$001", store); },
         "Department(001)"},
        {"added, unknown device skipped", [&](auto& b) { b.BuildDevicesAddedDoc("999$001,noDollar", store); },
         "Department(001)"},
        {"channel ids", [&](auto& b) { b.BuildDeviceChannelIdsDoc("10$001,20$x", store); },
         std::string(dev10) + "," + dev20},
        {"departments added twice written once", [&](auto& b) { b.BuildDepsAddedDoc("001001,001001", store); },
         "Department(001)[Department(001001)]"},
        {"second-tree department added", [&](auto& b) { b.BuildDepsAddedDoc("002001", store); },
         "Department(002)[Department(002001)]"},
        {"unknown department skipped", [&](auto& b) { b.BuildDepsAddedDoc("777", store); }, ""},
        {"modified first-tree department has no children", [&](auto& b) { b.BuildDepsModifiedDoc("001002", store); },
         "Department(001002)"},
        {"typed devices: none of types 500 to 514", [&](auto& b) { b.BuildTypedDevicesDoc(store); }, ""},
    };
    for (const Row& r : rows) {
        Wyn::CTreeXmlBuilder b;
        r.build(b);
        const std::string text = Text(b);
        EXPECT_EQ(0u, text.find(kDecl)) << r.name;
        EXPECT_EQ(r.shape, ShapeOf(text)) << r.name;
    }
    Wyn::CTreeXmlBuilder b;
    b.BuildDepsModifiedDoc("001002", store);
    EXPECT_NE(std::string::npos, Text(b).find("<Department id=\"001002\" name=\"East\" />"));
}

TEST_F(TreeDocs, StatusDocuments)
{
    Wyn::CTreeXmlBuilder b;
    b.BuildDeviceStatusDoc("20", 4, nullptr);
    EXPECT_EQ(std::string(kDecl) + "<Device id=\"20\" status=\"5\" />\n", Text(b));
    b.BuildDeviceStatusDoc("20", 8, store);
    pugi::xml_document doc;
    doc.load_string(Text(b).c_str());
    EXPECT_EQ(9, doc.child("Device").attribute("status").as_int());
    EXPECT_FALSE(doc.child("Device").attribute("type"));
    EXPECT_EQ(1, doc.child("Device").child("Channel").attribute("status").as_int());
    b.BuildDeviceStatusDoc("10", 0, store);
    EXPECT_NE(std::string::npos, Text(b).find("<Device id=\"10\" type=\"2\" status=\"1\">"));
    b.BuildDeviceStatusDoc("nobody", 1, store);
    EXPECT_EQ(std::string(kDecl), Text(b));
    b.BuildChannelStatusDoc("10$1$0$2", store);
    EXPECT_EQ(std::string(kDecl) + "<Channel id=\"10$1$0$2\" status=\"1\" />\n", Text(b));
}

TEST_F(TreeDocs, FavouriteVersionsAndTypes)
{
    EXPECT_EQ(310, Wyn::GetFavouriteVersion("<Favourite id=\"1\" type=\"1\"/>"));
    EXPECT_EQ(311, Wyn::GetFavouriteVersion("<Favourite version=\"311\" type=\"4\"/><Favourite id=\"a\" type=\"3\"/>"));
    EXPECT_EQ(0, Wyn::GetFavouriteVersion("<Favourite type=\"4\"/>"));
    EXPECT_EQ(310, Wyn::GetFavouriteVersion("not xml"));

    // An old folder (type 4 without version) becomes 1, the camera device 2,
    // its encoder channel 3, the alarm input keeps its type.
    qbx::DStr out;
    Wyn::UpgradeFavouriteText("<Favourite id=\"7\" name=\"Box\" type=\"4\"><Favourite id=\"10\" type=\"6\"/>"
                              "<Favourite id=\"10$1$0$1\" type=\"54\"/><Favourite id=\"20$3$0$1\" type=\"43\"/>"
                              "</Favourite>",
                              store, out);
    EXPECT_EQ("<?xml version=\"1.0\"?>\n"
              "<Favourite id=\"7\" name=\"Box\" type=\"1\">\n"
              "\t<Favourite id=\"10\" type=\"2\" />\n"
              "\t<Favourite id=\"10$1$0$1\" type=\"3\" />\n"
              "\t<Favourite id=\"20$3$0$1\" type=\"43\" />\n"
              "</Favourite>\n"
              "<Favourite version=\"311\" type=\"4\" />\n",
              out.str());
}

// A history root added below a node re-types that node's following siblings too.
TEST_F(TreeDocs, HistoryRootRetypesTheNodeAndItsFollowingSiblings)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<h><f id=\"7\" type=\"4\"><f id=\"10\" type=\"6\"/></f></h>"
                                "<f id=\"8\" type=\"4\"><f id=\"10$1$0$2\" type=\"54\"/></f>"));
    Wyn::AppendHistoryRoot(doc.first_child(), store);
    pugi::xml_node h = doc.first_child();
    EXPECT_EQ(1, h.child("f").attribute("type").as_int());
    EXPECT_EQ(2, h.child("f").child("f").attribute("type").as_int());
    EXPECT_EQ(311, h.child("History").attribute("version").as_int());
    EXPECT_EQ(4, h.child("History").attribute("type").as_int()); // the root keeps its type
    EXPECT_EQ(1, h.next_sibling().attribute("type").as_int());
    EXPECT_EQ(3, h.next_sibling().first_child().attribute("type").as_int());
}

TEST_F(TreeDocs, FavouriteTreeGetsStatusAndNames)
{
    const char* fav = "<Favourite version=\"311\" type=\"4\"/><Favourite id=\"1\" name=\"F\" type=\"1\">"
                      "<Favourite id=\"10$1$0$1\" type=\"3\"/><Favourite id=\"20$3$0$1\" type=\"3\"/></Favourite>";
    Wyn::CTreeXmlBuilder b;
    b.LoadFavouriteTree(fav, store);
    pugi::xml_node folder = b.Document().child("Favourite").next_sibling();
    pugi::xml_node lobby = folder.first_child(), zone = lobby.next_sibling();
    EXPECT_STREQ("Lobby", lobby.attribute("name").as_string());
    EXPECT_EQ(1, lobby.attribute("status").as_int());
    EXPECT_FALSE(zone.attribute("name")); // not an encoder channel
    EXPECT_EQ(0, zone.attribute("status").as_int());
    Wyn::CTreeXmlBuilder none;
    none.LoadFavouriteTree(fav, nullptr);
    EXPECT_EQ(0, none.Document().child("Favourite").next_sibling().first_child().attribute("status").as_int(-1));
    EXPECT_FALSE(none.Document().child("Favourite").next_sibling().first_child().attribute("name"));
}

// ---- the worker ----

template <class M>
void Deliver(Wyn::CTreeMsgTransfer* w, M* msg)
{
    Wyn::CTreeMsgTransfer::PavoMsgCallBack(0, msg, w);
    msg->release();
}

class Worker : public TreeDocs {
protected:
    void SetUp() override
    {
        TreeDocs::SetUp();
        worker = new Wyn::CTreeMsgTransfer;
        worker->Init(entity);
    }
    void TearDown() override
    {
        worker->UnInit();
        worker->release();
        TreeDocs::TearDown();
    }
    void Idle() { ASSERT_TRUE(worker->WaitIdle(5000)); }
    void GroupLoaded()
    {
        auto* m = new Pavo::GetGroupMsg;
        Deliver(worker, m);
        Idle();
    }
    void OwnerFile(const char* name, const char* text)
    {
        auto* m = new Pavo::GetOwnerFileMsg;
        qbx::DStr::strcpy_x(m->fileName, sizeof m->fileName, name);
        m->data.assign(text, text + strlen(text) + 1);
        m->dataLen = int(strlen(text));
        Deliver(worker, m);
        Idle();
    }
    template <class M>
    void Session(int session, const char* id)
    {
        auto* m = new M;
        m->nSessionId = session;
        qbx::DStr::strcpy_x(m->szCameraId, sizeof m->szCameraId, id);
        Deliver(worker, m);
        Idle();
    }
    template <class M>
    void Close(int session)
    {
        auto* m = new M;
        m->nSessionId = session;
        Deliver(worker, m);
        Idle();
    }
    Wyn::CTreeMsgTransfer* worker = nullptr;
};

const char* kOldFavourites = "<?xml version=\"1.0\" encoding=\"utf-8\"?><history><favorite xmltype=\"1\" name=\"Gate\" "
                             "id=\"1\"><favorite xmltype=\"2\" name=\"Lobby\" id=\"10$1$0$1\" favtype=\"54\" "
                             "chlnum=\"1\"/></favorite></history>";

TEST_F(Worker, FavouritesBeforeTheOrganisationWaitForIt)
{
    RecordingListener org, fav;
    worker->AddListener(&org, 1, "");
    worker->AddListener(&fav, 2, "");
    OwnerFile("favorite.xml", kOldFavourites);
    EXPECT_TRUE(org.Take().empty());
    EXPECT_TRUE(fav.Take().empty());
    GroupLoaded();
    std::vector<ListenerCall> o = org.Take(), f = fav.Take();
    ASSERT_EQ(2u, o.size());
    EXPECT_EQ("SecondTree", o[0].name);
    EXPECT_EQ(1, o[0].code);
    EXPECT_EQ("GroupInfo", o[1].name);
    EXPECT_EQ("Department(001)[Department(001001),Department(001002)[Device(20)[Channel(20$3$0$1),Channel(20$3$0$2)"
              "]],Device(10)[Channel(10$1$0$1),Channel(10$1$0$2)]]",
              ShapeOf(o[1].text));
    ASSERT_EQ(1u, f.size());
    EXPECT_EQ("Favourite", f[0].name);
    EXPECT_GT(f[0].order, o[1].order);
    // The old document was converted: a folder and its channel entry, then the version root.
    EXPECT_EQ("Favourite(0)[Favourite(10$1$0$1)],Favourite()", ShapeOf(f[0].text));
    EXPECT_NE(std::string::npos, f[0].text.find("name=\"Lobby\" status=\"1\""));
    EXPECT_NE(std::string::npos, worker->FavouritesText().str().find("version=\"311\""));
}

TEST_F(Worker, OrganisationLogNamesNoPassword)
{
    QTemporaryDir dir;
    qbx::DPrintLog* log = qbx::DPrintLog::instance();
    const std::string oldDir = log->LogDir();
    log->SetLogDir(dir.path().toUtf8().constData(), "treeworker");
    RecordingListener org;
    worker->AddListener(&org, 1, "");
    GroupLoaded();
    std::vector<ListenerCall> c = org.Take();
    ASSERT_EQ(2u, c.size());
    EXPECT_NE(std::string::npos, c[1].text.find("password=\"pw\"")); // the tree gets the store's record
    QFile file(QString::fromUtf8(log->LogPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    log->SetLogDir(oldDir.c_str());
    EXPECT_NE(-1, text.indexOf("groupParser = "));
    EXPECT_NE(-1, text.indexOf("user=\"admin\" password=\"***\""));
    EXPECT_EQ(-1, text.indexOf("password=\"pw\""));
}

TEST_F(Worker, OwnerFilesOfOtherNamesAreIgnored)
{
    RecordingListener fav;
    worker->AddListener(&fav, 2, "");
    GroupLoaded();
    OwnerFile("favorite.xml.bak", kOldFavourites);
    OwnerFile("other.xml", kOldFavourites);
    EXPECT_TRUE(fav.Take().empty());
    worker->RequestTree(&fav);
    Idle();
    std::vector<ListenerCall> f = fav.Take();
    ASSERT_EQ(1u, f.size());
    EXPECT_EQ("ReCreateTree", f[0].name);
    EXPECT_EQ("", f[0].text);
}

TEST_F(Worker, LiveVideoSessionsChangeTheChannelOnceEachWay)
{
    RecordingListener org, hist;
    worker->AddListener(&org, 1, "");
    worker->AddListener(&hist, 3, "/nonexistent/h.xml");
    Session<Pavo::OpenVideoExMsg>(1, "10$1$0$1");
    std::vector<ListenerCall> c = org.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(1, c[0].code);
    EXPECT_EQ(std::string(kDecl) + "<Channel id=\"10$1$0$1\" status=\"3\" />\n", c[0].text);
    EXPECT_EQ(1u, hist.Take().size()); // every kind of listener
    Session<Pavo::OpenVideoExMsg>(2, "10$1$0$1");
    Close<Pavo::CloseVideoExMsg>(1);
    Close<Pavo::CloseVideoExMsg>(9); // never opened
    EXPECT_TRUE(org.Take().empty());
    Close<Pavo::CloseVideoExMsg>(2);
    c = org.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_NE(std::string::npos, c[0].text.find("status=\"1\""));

    // The alternative open call is not followed.
    auto* alt = new Pavo::OpenVideoExMsg;
    alt->bDevAndChannel = 1;
    alt->nSessionId = 5;
    qbx::DStr::strcpy_x(alt->szCameraId, sizeof alt->szCameraId, "10$1$0$2");
    Deliver(worker, alt);
    Idle();
    EXPECT_TRUE(org.Take().empty());
}

TEST_F(Worker, LostStreamsEndByTheirMediaKind)
{
    RecordingListener org;
    worker->AddListener(&org, 1, "");
    Session<Pavo::StartPbByTimeExMsg>(3, "10$1$0$2");
    std::vector<ListenerCall> c = org.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_NE(std::string::npos, c[0].text.find("status=\"5\""));
    auto lost = [&](int kind) {
        auto* m = new Pavo::VideoRtspDisconnectMsg;
        m->nSessionId = 3;
        m->nSessionKind = kind;
        Deliver(worker, m);
        Idle();
    };
    lost(7); // no such kind
    EXPECT_TRUE(org.Take().empty());
    lost(2);
    c = org.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_NE(std::string::npos, c[0].text.find("status=\"1\""));
}

TEST_F(Worker, OfflineChannelAndFailedMessages)
{
    RecordingListener org;
    worker->AddListener(&org, 1, "");
    auto* off = new Pavo::ChnlStatusNotifyMsg;
    qbx::DStr::strcpy_x(off->szChannelId, sizeof off->szChannelId, "10$1$0$1");
    off->nStatus = 2;
    Deliver(worker, off);
    Idle();
    std::vector<ListenerCall> c = org.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_NE(std::string::npos, c[0].text.find("status=\"0\""));
    // A message with a failure result is dropped.
    auto* failed = new Pavo::OpenVideoExMsg;
    failed->nResult = 5;
    failed->nSessionId = 8;
    EXPECT_EQ(-1, Wyn::CTreeMsgTransfer::PavoMsgCallBack(0, failed, worker));
    failed->release();
    Idle();
    EXPECT_TRUE(org.Take().empty());
}

TEST_F(Worker, ChangesReachTheListenersOfTheirType)
{
    RecordingListener org, fav;
    worker->AddListener(&org, 1, "");
    worker->AddListener(&fav, 2, "");
    auto change = [&](int type, const char* text) {
        auto* m = new Pavo::OrgChangeMsg;
        m->changeKind = type;
        qbx::DStr::strcpy_x(m->changeText, sizeof m->changeText, text);
        Deliver(worker, m);
        Idle();
    };
    change(1, "10$001001");
    EXPECT_EQ(std::vector<std::string>{"DeviceChange"}, org.Names());
    EXPECT_TRUE(fav.Take().empty());
    change(2, "10$001001$001");
    EXPECT_EQ(std::vector<std::string>{"DeviceChange"}, org.Names());
    EXPECT_EQ(std::vector<std::string>{"DeviceChange"}, fav.Names());
    change(3, "10$001");
    std::vector<ListenerCall> c = fav.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ("Device(10)[Channel(10$1$0$1),Channel(10$1$0$2)]", ShapeOf(c[0].text));
    org.Take();
    change(6, "001001");
    c = org.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ("DepartmentChange", c[0].name);
    EXPECT_EQ(6, c[0].code);
    EXPECT_TRUE(fav.Take().empty());
    change(99, "junk,,$$"); // unknown change types reach nobody
    EXPECT_TRUE(org.Take().empty());
}

TEST_F(Worker, NodeKindsAndEncoderUnitsFromTheStore)
{
    using Wyn::NodeTypeMask;
    EXPECT_EQ(NodeTypeMask::Bits({1, 15}), worker->GetNodeTypeMask("10"));
    EXPECT_EQ(NodeTypeMask::Bits({2, 54, 6}), worker->GetNodeTypeMask("10$1$0$1"));
    EXPECT_EQ(NodeTypeMask(-1), worker->GetNodeTypeMask(nullptr));
    EXPECT_FALSE(worker->GetNodeTypeMask("20$3$0$1").Any()); // not an encoder channel
    EXPECT_FALSE(worker->GetNodeTypeMask("nobody").Any());
    EXPECT_TRUE(worker->HasEncoderUnit("10"));
    EXPECT_FALSE(worker->HasEncoderUnit("20"));
    EXPECT_FALSE(worker->HasEncoderUnit(nullptr));
    Wyn::CTreeMsgTransfer* bare = new Wyn::CTreeMsgTransfer;
    EXPECT_EQ(NodeTypeMask(-1), bare->GetNodeTypeMask("10"));
    EXPECT_FALSE(bare->HasEncoderUnit("10"));
    bare->release();
}

// Every organisation listener gets both trees' texts, with the organisation
// and when it asks, whatever the trace level.
TEST_F(Worker, EveryOrganisationListenerGetsBothTrees)
{
    qbx::DPrintLog* log = qbx::DPrintLog::instance();
    const int level = log->IsEnabled(qbx::LOG_TRACE)  ? qbx::LOG_TRACE
                      : log->IsEnabled(qbx::LOG_INFO) ? qbx::LOG_INFO
                                                      : qbx::LOG_ERROR;
    log->SetLevel(qbx::LOG_INFO);
    const char* const kFirst = "Department(001)[Department(001001),Department(001002)[Device(20)[Channel(20$3$0$1),"
                               "Channel(20$3$0$2)]],Device(10)[Channel(10$1$0$1),Channel(10$1$0$2)]]";
    RecordingListener org;
    worker->AddListener(&org, 1, "");
    GroupLoaded();
    std::vector<ListenerCall> s = org.Take();
    ASSERT_EQ(2u, s.size());
    EXPECT_EQ("SecondTree", s[0].name);
    EXPECT_EQ("GroupInfo", s[1].name);
    EXPECT_EQ(1, s[1].code);
    EXPECT_EQ(kFirst, ShapeOf(s[1].text));
    EXPECT_NE(std::string::npos, s[1].text2.find("<Department"));
    worker->RequestTree(&org);
    Idle();
    s = org.Take();
    ASSERT_EQ(2u, s.size());
    EXPECT_EQ("ReCreateTree", s[1].name);
    EXPECT_EQ(kFirst, ShapeOf(s[1].text));
    EXPECT_NE(std::string::npos, s[1].text2.find("<Department"));
    log->SetLevel(level);
    worker->RemoveListener(&org);
}

// Keeps the organisation texts it is given.
class SharedTextListener : public RecordingListener {
public:
    void NotifyGroupInfoShared(Wyn::SharedTreeText a, Wyn::SharedTreeText b, bool) override
    {
        first = a;
        second = b;
    }
    Wyn::SharedTreeText first, second;
};

TEST_F(Worker, OrganisationTreesShareOneTextOfEachTree)
{
    SharedTextListener one, two;
    RecordingListener copying;
    worker->AddListener(&one, 1, "");
    worker->AddListener(&two, 1, "");
    worker->AddListener(&copying, 1, "");
    GroupLoaded();
    ASSERT_TRUE(!one.first.empty() && !one.second.empty());
    EXPECT_EQ(one.first, two.first);
    EXPECT_EQ(one.second, two.second);
    // A listener of the texts alone gets them as they are.
    std::vector<ListenerCall> c = copying.Take();
    ASSERT_EQ(2u, c.size());
    EXPECT_EQ("GroupInfo", c[1].name);
    EXPECT_EQ(Wyn::JoinTreeText(one.first), c[1].text);
    EXPECT_EQ(Wyn::JoinTreeText(one.second), c[1].text2);
    EXPECT_NE(std::string::npos, Wyn::JoinTreeText(one.first).find("<Department id=\"001\""));
    for (RecordingListener* l :
         {static_cast<RecordingListener*>(&one), static_cast<RecordingListener*>(&two), &copying})
        worker->RemoveListener(l);
    Idle();
}

// Given to the trees, the texts are held by them alone: a tree that lets a
// piece go frees it, and a tree asking later is given the same text anew.
TEST_F(Worker, AGivenOrganisationTextIsHeldByTheTreesAlone)
{
    SharedTextListener one;
    worker->AddListener(&one, 1, "");
    GroupLoaded();
    ASSERT_FALSE(one.first.empty());
    const std::string given = Wyn::JoinTreeText(one.first);
    const Wyn::WatchedTreeText watched = Wyn::WatchTreeText(one.first);
    one.first.clear();
    one.second.clear();
    for (const auto& piece : watched)
        EXPECT_TRUE(piece.expired());
    one.Take();
    worker->RequestTree(&one);
    Idle();
    std::vector<ListenerCall> c = one.Take();
    ASSERT_EQ(2u, c.size());
    EXPECT_EQ("ReCreateTree", c[1].name);
    EXPECT_EQ(given, c[1].text);
    worker->RemoveListener(&one);
    Idle();
}

// Takes the organisation's first text while it is written, and reads it once asked.
class StreamingListener : public RecordingListener {
public:
    bool ReadsTextWhileWritten() const override { return true; }
    void NotifyGroupInfoWhileWritten(Wyn::TreeTextStream::Reader a, Wyn::SharedTreeText b, bool) override
    {
        reader = std::move(a);
        second = Wyn::JoinTreeText(b);
        names.push_back("GroupInfoWhileWritten");
    }
    void NotifyReCreateTreeWhileWritten(Wyn::TreeTextStream::Reader a, Wyn::SharedTreeText b) override
    {
        reader = std::move(a);
        second = Wyn::JoinTreeText(b);
        names.push_back("ReCreateTreeWhileWritten");
    }
    void NotifyGroupInfoShared(Wyn::SharedTreeText a, Wyn::SharedTreeText b, bool has) override
    {
        names.push_back("GroupInfoShared");
        RecordingListener::NotifyGroupInfoShared(a, b, has);
    }
    std::string Read()
    {
        std::string text;
        while (auto piece = reader.Next())
            text += *piece;
        reader = Wyn::TreeTextStream::Reader();
        return text;
    }
    Wyn::TreeTextStream::Reader reader;
    std::string second;
    std::vector<std::string> names;
};

// The first tree's text as the worker writes it whole.
std::string FirstTreeText(Wyn::CTreeMsgTransfer* worker, Zqo::DGroupParser* store)
{
    Wyn::CTreeXmlBuilder builder(worker);
    builder.BuildOrgTree(store, false);
    return Wyn::JoinTextPieces(builder.TakePieces());
}

// Trees that read the first text while it is written get it through their
// readers, the very text written whole; a tree asking later gets it written
// anew, and so does a tree that asks before any tree was there.
TEST_F(Worker, OrganisationTreesReadingWhileWrittenGetTheWholeText)
{
    const std::string expected = FirstTreeText(worker, StoreOf(entity));
    StreamingListener one, two;
    worker->AddListener(&one, 1, "");
    worker->AddListener(&two, 1, "");
    GroupLoaded();
    ASSERT_EQ(std::vector<std::string>{"GroupInfoWhileWritten"}, one.names);
    ASSERT_EQ(std::vector<std::string>{"GroupInfoWhileWritten"}, two.names);
    EXPECT_EQ(std::vector<std::string>{"SecondTree"}, one.Names());
    EXPECT_EQ(expected, one.Read());
    EXPECT_EQ(expected, two.Read());
    EXPECT_NE(std::string::npos, one.second.find("<Department"));
    worker->RequestTree(&one);
    Idle();
    EXPECT_EQ("ReCreateTreeWhileWritten", one.names.back());
    EXPECT_EQ(expected, one.Read());
    for (RecordingListener* l : {static_cast<RecordingListener*>(&one), static_cast<RecordingListener*>(&two)})
        worker->RemoveListener(l);
    Idle();
}

// One tree that takes only whole texts: every tree gets the shared whole text.
TEST_F(Worker, ATreeOfWholeTextsGivesEveryTreeTheWholeText)
{
    StreamingListener streaming;
    SharedTextListener whole;
    worker->AddListener(&streaming, 1, "");
    worker->AddListener(&whole, 1, "");
    GroupLoaded();
    EXPECT_EQ(std::vector<std::string>{"GroupInfoShared"}, streaming.names);
    ASSERT_FALSE(whole.first.empty());
    EXPECT_EQ(FirstTreeText(worker, StoreOf(entity)), Wyn::JoinTreeText(whole.first));
    worker->RemoveListener(&streaming);
    worker->RemoveListener(&whole);
    Idle();
}

// The organisation arriving before any tree: the first tree to ask has it
// written for it, and reads it as written.
TEST_F(Worker, TheFirstTreeAskingAfterTheOrganisationHasItWrittenForIt)
{
    GroupLoaded();
    StreamingListener late;
    RecordingListener copying;
    worker->AddListener(&late, 1, "");
    worker->AddListener(&copying, 1, "");
    Idle();
    worker->RequestTree(&late);
    worker->RequestTree(&copying);
    Idle();
    EXPECT_EQ(std::vector<std::string>{"ReCreateTreeWhileWritten"}, late.names);
    const std::string expected = FirstTreeText(worker, StoreOf(entity));
    EXPECT_EQ(expected, late.Read());
    std::vector<ListenerCall> c = copying.Take();
    ASSERT_EQ(2u, c.size());
    EXPECT_EQ("ReCreateTree", c[1].name);
    EXPECT_EQ(expected, c[1].text);
    worker->RemoveListener(&late);
    worker->RemoveListener(&copying);
    Idle();
}

// The status attribute of the element with the id in a tree text, "" when absent.
std::string StatusIn(const std::string& text, const std::string& id)
{
    const size_t at = text.find("id=\"" + id + "\"");
    if (at == std::string::npos)
        return "";
    const size_t end = text.find('>', at);
    const size_t s = text.find("status=\"", at);
    if (s == std::string::npos || s > end)
        return "";
    return text.substr(s + 8, text.find('"', s + 8) - s - 8);
}

// Records the trees it is given and holds their texts, as a tree reading them does.
class HoldingListener : public RecordingListener {
public:
    void NotifyReCreateTreeShared(Wyn::SharedTreeText a, Wyn::SharedTreeText b) override
    {
        held.push_back(a);
        held.push_back(b);
        RecordingListener::NotifyReCreateTreeShared(a, b);
    }
    std::vector<Wyn::SharedTreeText> held;
};

TEST_F(Worker, ATreeAskedForAfterAStatusChangeShowsIt)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"live video", [&] { Session<Pavo::OpenVideoExMsg>(1, "10$1$0$1"); }, "3"},
        {"playback", [&] { Session<Pavo::StartPbByTimeExMsg>(2, "10$1$0$1"); }, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        worker->UnInit();
        worker->release();
        worker = new Wyn::CTreeMsgTransfer;
        worker->Init(entity);
        HoldingListener org;
        worker->AddListener(&org, 1, "");
        GroupLoaded();
        std::vector<ListenerCall> s = org.Take();
        ASSERT_EQ(2u, s.size());
        const std::string loaded = s[1].text;
        EXPECT_EQ("1", StatusIn(loaded, "10$1$0$1"));
        // Asked for with nothing changed: the text the organisation came with.
        worker->RequestTree(&org);
        Idle();
        s = org.Take();
        ASSERT_EQ(2u, s.size());
        EXPECT_EQ(loaded, s[1].text);
        c.change();
        org.Take();
        worker->RequestTree(&org);
        Idle();
        s = org.Take();
        ASSERT_EQ(2u, s.size());
        EXPECT_EQ("ReCreateTree", s[1].name);
        EXPECT_EQ(c.status, StatusIn(s[1].text, "10$1$0$1"));
        EXPECT_EQ("1", StatusIn(s[1].text, "10$1$0$2"));
        worker->RemoveListener(&org);
        Idle();
    }
}

TEST_F(Worker, RegistrationAndRemoval)
{
    RecordingListener a;
    worker->AddListener(&a, 2, "");
    worker->AddListener(&a, 1, ""); // the last kind counts
    worker->RequestTree(&a);
    Idle();
    EXPECT_EQ((std::vector<std::string>{"SecondTree", "ReCreateTree"}), a.Names());
    worker->RemoveListener(&a);
    RecordingListener never;
    worker->RemoveListener(&never);
    worker->RequestTree(&a);
    worker->SetShowDepWithoutDev(true);
    GroupLoaded();
    EXPECT_TRUE(a.Take().empty());
    EXPECT_TRUE(worker->m_bShowDepWithoutDev);
}

// Holds the worker's thread without any of its locks: the tree request of an
// organisation listener waits for the organisation store, held here.
class StoreHold {
public:
    StoreHold(Wyn::CTreeMsgTransfer* worker, Zqo::DGroupParser* store) : m_store(store)
    {
        m_store->Lock();
        worker->AddListener(&m_listener, 1, "");
        worker->RequestTree(&m_listener);
        m_worker = worker;
    }
    ~StoreHold()
    {
        Release();
        m_worker->RemoveListener(&m_listener);
    }
    void Release()
    {
        if (m_locked)
            m_store->Unlock();
        m_locked = false;
    }

private:
    Zqo::DGroupParser* m_store;
    Wyn::CTreeMsgTransfer* m_worker = nullptr;
    RecordingListener m_listener;
    bool m_locked = true;
};

// A listener removed while its registration still waits in the queue is never
// registered by it: nothing queued behind it (its tree request, the
// organisation, a setting) reaches it; the other listeners get theirs.
TEST_F(Worker, AListenerRemovedBeforeItsRegistrationWasServedHearsNothing)
{
    StoreHold hold(worker, store);
    RecordingListener gone, stays;
    worker->AddListener(&gone, 1, "");
    worker->AddListener(&stays, 1, "");
    worker->RequestTree(&gone);
    worker->RequestTree(&stays);
    Deliver(worker, new Pavo::GetGroupMsg);
    worker->RemoveListener(&gone);
    worker->AddListener(nullptr, 1, ""); // no listener: nothing registered
    worker->SetShowDepWithoutDev(false);
    // Registered again after the removal: from then on it hears.
    RecordingListener back;
    worker->AddListener(&back, 1, "");
    worker->RemoveListener(&back);
    worker->AddListener(&back, 1, "");
    worker->SetShowDepWithoutDev(true);
    hold.Release();
    Idle();
    EXPECT_TRUE(gone.Take().empty());
    const std::vector<std::string> heard = stays.Names();
    for (const char* name : {"SecondTree", "ReCreateTree", "GroupInfo", "ShowEmpty"})
        EXPECT_NE(heard.end(), std::find(heard.begin(), heard.end(), name)) << name;
    EXPECT_EQ(std::vector<std::string>{"ShowEmpty"}, back.Names());
    worker->RemoveListener(&stays);
    worker->RemoveListener(&back);
}

// A tree control destroyed before the worker served its registration: the
// stale registration does not bring the worker back to that address (here a
// recording listener now stands there, as a new object may).
TEST_F(Worker, ATreeControlDestroyedBeforeItsRegistrationIsNeverCalled)
{
    StoreHold hold(worker, store);
    void* memory = ::operator new(sizeof(Wyn::QDeviceTreeCtrl));
    auto* ctrl = new (memory) Wyn::QDeviceTreeCtrl(nullptr, 1);
    ctrl->Options().m_bSecondTreeAllowed = true;
    ctrl->SetTreeMsgTransfer(worker); // registers and asks for the tree
    char* const listenerAt = reinterpret_cast<char*>(static_cast<Wyn::ITreeMsgListener*>(ctrl));
    ctrl->~QDeviceTreeCtrl();
    auto* after = new (listenerAt) RecordingListener;
    ASSERT_EQ(static_cast<void*>(static_cast<Wyn::ITreeMsgListener*>(after)), static_cast<void*>(listenerAt));
    Deliver(worker, new Pavo::GetGroupMsg);
    worker->SetShowDepWithoutDev(true);
    hold.Release();
    Idle();
    EXPECT_TRUE(after->Take().empty());
    after->~RecordingListener();
    ::operator delete(memory);
}

// The same through a tree window: made, initialised and destroyed while the
// worker waits for the store; what the worker then tells the organisation
// listeners never reaches the dead control (freed memory is scribbled over,
// so a call through it would crash).
TEST_F(Worker, ATreeWindowDestroyedBeforeTheWorkerRunsIsNeverCalled)
{
    mallopt(M_PERTURB, 0xA5);
    StoreHold hold(worker, store);
    {
        Wyn::QDeviceTreeWndOrg w(nullptr);
        w.SetTreeMsgTransfer(worker);
        ASSERT_EQ(0, w.InitDeviceTreeCtrl(Wyn::NodeTypeMask::Bits({0, 1, 2, 6}), false, true, 0xF, 0, true,
                                          std::string(), 0));
        w.UnregisterTreeListener();
    }
    RecordingListener stays;
    worker->AddListener(&stays, 1, "");
    Deliver(worker, new Pavo::GetGroupMsg);
    worker->SetShowDepWithoutDev(true);
    hold.Release();
    Idle();
    mallopt(M_PERTURB, 0);
    const std::vector<std::string> heard = stays.Names();
    EXPECT_NE(heard.end(), std::find(heard.begin(), heard.end(), "GroupInfo"));
    EXPECT_NE(heard.end(), std::find(heard.begin(), heard.end(), "ShowEmpty"));
    worker->RemoveListener(&stays);
}

TEST_F(Worker, HistoryOfOneFileReachesTheOtherWindowsOfThatFile)
{
    QTemporaryDir dir;
    const qbx::DStr path = dir.filePath("history.xml").toStdString();
    const qbx::DStr other = dir.filePath("other.xml").toStdString();
    RecordingListener h1, h2, h3;
    worker->AddListener(&h1, 3, path);
    worker->AddListener(&h2, 3, path);
    worker->AddListener(&h3, 3, other);
    worker->RequestTree(&h3);
    Idle();
    std::vector<ListenerCall> c = h3.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(std::string(kDecl), c[0].text); // no file yet
    worker->SaveHistory(&h1, std::string(kDecl) + "<History version=\"311\" type=\"4\"/>"
                                                  "<History id=\"10$1$0$1\" type=\"3\"/>");
    Idle();
    EXPECT_TRUE(h1.Take().empty());
    EXPECT_TRUE(h3.Take().empty());
    c = h2.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ("History", c[0].name);
    EXPECT_NE(std::string::npos, c[0].text.find("<History id=\"10$1$0$1\" type=\"3\" name=\"Lobby\" status=\"1\""));
    QFile file(QString::fromStdString(path.str()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(std::string(kDecl) + "<History version=\"311\" type=\"4\" />\n<History id=\"10$1$0$1\" type=\"3\" />\n",
              file.readAll().toStdString());
}

TEST_F(Worker, ImportReplacesFavouritesAndAnUnreadableFileKeepsThem)
{
    RecordingListener fav;
    worker->AddListener(&fav, 2, "");
    GroupLoaded();
    OwnerFile("favorite.xml", kOldFavourites);
    fav.Take();
    const std::string before = worker->FavouritesText().str();
    QTemporaryDir dir;
    const std::string bad = dir.filePath("bad.xml").toStdString();
    QFile b(QString::fromStdString(bad));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("<Favourite id=\"1\" type=\"1\"><unclosed>");
    b.close();
    worker->ImportFavourites(bad);
    worker->ImportFavourites(dir.filePath("missing.xml").toStdString());
    Idle();
    EXPECT_TRUE(fav.Take().empty());
    EXPECT_EQ(before, worker->FavouritesText().str());

    const std::string good = dir.filePath("good.xml").toStdString();
    QFile g(QString::fromStdString(good));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("<Favourite version=\"311\" type=\"4\"/><Favourite id=\"10$1$0$2\" type=\"3\"/>");
    g.close();
    worker->ImportFavourites(good);
    Idle();
    std::vector<ListenerCall> c = fav.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ("Favourite()", ShapeOf(c[0].text).substr(0, 11));
    EXPECT_NE(std::string::npos, c[0].text.find("name=\"Yard\""));

    // Export writes the current text with tab indents.
    const std::string out = dir.filePath("out.xml").toStdString();
    worker->ExportFavourites(out);
    Idle();
    QFile o(QString::fromStdString(out));
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_NE(-1, o.readAll().indexOf("<Favourite id=\"10$1$0$2\" type=\"3\" />"));
}

} // namespace
} // namespace treetest
