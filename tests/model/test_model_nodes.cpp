// Device, unit and channel nodes as the organisation document and the shared
// records see them.
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "OrgFixture.h"
#include "model/ZqoDevice.h"
#include "model/ZqoElemTree.h"
#include "model/ZqoRunScanner.h"
#include "model/ZqoSlab.h"
#include "model/ZqoText.h"

using namespace Zqo;
using fixture::Load;
using fixture::Save;

namespace {

// One device "d" whose units are the given text.
std::string DeviceDoc(const std::string& attrs, const std::string& units = "")
{
    return "<Organization><Devices><Device id=\"d\" " + attrs + ">" + units + "</Device></Devices></Organization>";
}

std::string EncUnit(const std::string& channels, const std::string& attrs = "")
{
    return "<UnitNodes type=\"1\" index=\"0\" " + attrs + ">" + channels + "</UnitNodes>";
}

// The "Device" element of device d as written.
std::string WrittenDevice(DGroupParser& p)
{
    std::string s = Save(p);
    size_t a = s.find("<Device id=\"d\"");
    return a == std::string::npos ? std::string() : s.substr(a, s.find("</Devices>") - a);
}

int Status(DGroupParser& p)
{
    int v = -9;
    p.GetDeviceStatus("d", &v);
    return v;
}

} // namespace

TEST(DeviceNode, StatusIsFolded)
{
    struct Row {
        const char* attr;
        int status;
    } rows[] = {
        {"status=\"1\"", 1}, {"status=\"0\"", 2}, {"status=\"3\"", 2}, {"status=\"x\"", 2}, {"", 0},
    };
    for (const Row& r : rows) {
        DGroupParser p;
        ASSERT_EQ(0, Load(p, DeviceDoc(r.attr)));
        EXPECT_EQ(r.status, Status(p)) << r.attr;
    }
    DGroupParser p;
    Load(p, DeviceDoc(""));
    EXPECT_NE(std::string::npos, WrittenDevice(p).find(" status=\"0\" "));
}

TEST(DeviceNode, RightsAndUnwrittenValues)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, DeviceDoc("rights=\"101\" devModel=\"m\" devVersion=\"v\" callNumber=\"c\"",
                                   EncUnit("", "assosiatedDevCode=\"A\""))));
    DeviceInfo d;
    ASSERT_EQ(0, p.GetDeviceInfo(&d, "d"));
    EXPECT_EQ(5u, d.nRights);
    EXPECT_EQ("m", d.strDevModel.str());
    EXPECT_EQ("v", d.strDevVersion.str());
    EXPECT_EQ("c", d.strCallNumber.str());
    std::string w = WrittenDevice(p);
    EXPECT_NE(std::string::npos, w.find(" rights=\"101\">")); // last attribute
    EXPECT_EQ(std::string::npos, w.find("devModel"));
    EXPECT_EQ(std::string::npos, w.find("devVersion"));
    EXPECT_EQ(std::string::npos, w.find("callNumber"));
    EXPECT_EQ(std::string::npos, w.find("assosiatedDevCode"));

    DGroupParser q;
    Load(q, DeviceDoc(""));
    EXPECT_NE(std::string::npos, WrittenDevice(q).find(" rights=\"0\""));
}

TEST(DeviceNode, AbsentAttributesKeepTheirValues)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, DeviceDoc("name=\"first\" port=\"80\"")));
    ASSERT_EQ(0, Load(p, DeviceDoc("manufacturer=\"m\"")));
    DeviceInfo d;
    p.GetDeviceInfo(&d, "d");
    EXPECT_EQ("first", d.strName.str());
    EXPECT_EQ(80, d.nPort);
    EXPECT_EQ("m", d.strManufacturer.str());
    EXPECT_EQ("1", d.strVideoType.str());
}

TEST(DeviceNode, EncoderSubTypeAndZeroChannel)
{
    struct Row {
        const char* attrs;
        const char* written;
        int subType;
        int zero;
    } rows[] = {
        {"subType=\"0\"", "subType=\"0\" type=\"1\" zeroChnEncode=\"0\"", 1, 0},
        {"subType=\"1\" zeroChnEncode=\"1\"", "subType=\"1\" type=\"1\" zeroChnEncode=\"1\"", 2, 1},
        {"subType=\"2\" zeroChnEncode=\"yes\"", "subType=\"2\" type=\"1\" zeroChnEncode=\"0\"", 3, 0},
        {"subType=\"x\"", "subType=\"0\" type=\"1\" zeroChnEncode=\"0\"", 1, 0},
        {"", "subType=\"0\" type=\"1\" zeroChnEncode=\"0\"", 1, 0},
        // Only the one-digit texts count.
        {"subType=\"21\" zeroChnEncode=\"10\"", "subType=\"0\" type=\"1\" zeroChnEncode=\"0\"", 1, 0},
        {"subType=\"1 \" zeroChnEncode=\"1 \"", "subType=\"0\" type=\"1\" zeroChnEncode=\"0\"", 1, 0},
    };
    for (const Row& r : rows) {
        DGroupParser p;
        ASSERT_EQ(0, Load(p, DeviceDoc("", EncUnit("", r.attrs))));
        int sub = 0, zero = -1;
        p.GetEncUnitSubType("d", 0, sub);
        p.GetZeroChnEncode("d", 0, zero);
        EXPECT_EQ(r.subType, sub) << r.attrs;
        EXPECT_EQ(r.zero, zero) << r.attrs;
        EXPECT_NE(std::string::npos, WrittenDevice(p).find(r.written)) << r.attrs;
    }
}

TEST(DeviceNode, OutputSubTypes)
{
    struct Row {
        int type;
        const char* given;
        int value;
        const char* written;
    } rows[] = {
        {2, "1", 1, "subType=\"1\" type=\"2\""},  {2, "3", 3, "subType=\"3\" type=\"2\""},
        {2, "9", 0, "subType=\"1\" type=\"2\""},  {6, "2", 2, "type=\"6\" subType=\"2\""},
        {6, "", 0, "type=\"6\" subType=\"1\""},   {2, "30", 0, "subType=\"1\" type=\"2\""},
        {6, "2x", 0, "type=\"6\" subType=\"1\""},
    };
    for (const Row& r : rows) {
        DGroupParser p;
        std::string unit =
            "<UnitNodes type=\"" + std::to_string(r.type) + "\" index=\"0\" subType=\"" + r.given + "\"/>";
        ASSERT_EQ(0, Load(p, DeviceDoc("", unit)));
        int v = -9;
        EXPECT_EQ(0, p.GetUnitSubType("d", 0, v, r.type));
        EXPECT_EQ(r.value, v) << r.type << r.given;
        EXPECT_NE(std::string::npos, WrittenDevice(p).find(r.written)) << r.type << r.given;
    }
}

TEST(DeviceNode, UnitsMergeAndSkip)
{
    DGroupParser p;
    std::string units = EncUnit("<Channel id=\"d$1$0$1\" channelType=\"1\"/>", "channelnum=\"1\"") +
                        EncUnit("<Channel id=\"d$1$0$2\" channelType=\"1\"/>", "channelnum=\"8\"") +
                        "<UnitNodes type=\"9\" index=\"0\"><Channel id=\"d$9$0$1\"/></UnitNodes>"
                        "<UnitNodes index=\"0\"/>"
                        "<UnitNodes type=\"3\"><Channel id=\"d$3$0$1\"/></UnitNodes>";
    ASSERT_EQ(0, Load(p, DeviceDoc("", units)));
    EXPECT_EQ(2, p.GetChnlCount("d", 1, 0));   // two elements, one unit
    EXPECT_EQ(8, p.GetUnitChnlNum("d", 1, 0)); // later attributes win
    int n = -1;
    p.GetUnitCount("d", 9, n);
    EXPECT_EQ(0, n);
    // A unit without "index" is filed under index 0 but keeps index -1 ...
    EXPECT_EQ(1, p.GetChnlCount("d", 3, 0));
    std::string w = WrittenDevice(p);
    EXPECT_NE(std::string::npos, w.find("<UnitNodes index=\"-1\" channelnum=\"-1\" streamType=\"-1\" type=\"3\">"));
    // ... so reading the written text files it under type * 65536 - 1, whose upper half names type 2.
    DGroupParser q;
    ASSERT_EQ(0, Load(q, "<Organization><Devices>" + w + "</Devices></Organization>"));
    EXPECT_EQ(-1, q.GetChnlCount("d", 3, 0));
    q.GetUnitCount("d", 2, n);
    EXPECT_EQ(1, n);
    EXPECT_EQ(1, q.GetChnlCount("d", 3, -1));
}

TEST(DeviceNode, CheckpointChannelTypeChanges)
{
    struct Row {
        int first, second;
        int firstList, secondList;
    } rows[] = {
        {3, 3, 1, 1}, {2, 3, 1, 1}, {3, 2, 0, 1}, {3, 1, 1, 1}, {2, 2, 0, 1}, {1, 3, 1, 0},
    };
    for (const Row& r : rows) {
        DGroupParser p;
        auto doc = [](int t) {
            return DeviceDoc("", EncUnit("<Channel id=\"d$1$0$1\" name=\"n" + std::to_string(t) + "\" channelType=\"" +
                                         std::to_string(t) + "\"/>"));
        };
        ASSERT_EQ(0, Load(p, doc(r.first)));
        ASSERT_EQ(0, Load(p, doc(r.second)));
        EXPECT_EQ(r.firstList, p.GetChnlCount("d", 1, 0)) << r.first << "->" << r.second;
        EXPECT_EQ(r.secondList, p.GetSecondChnlCount("d", 1)) << r.first << "->" << r.second;
        EXPECT_EQ(r.firstList || r.secondList, p.IsExist("d$1$0$1", 0));
    }
}

// A unit's channels in node-id order whatever order the document gives them;
// an id with the same numbers as one present (a leading zero) updates that
// channel instead of adding one; rights and positions find them in that order.
TEST(DeviceNode, ChannelsTakeNodeIdOrder)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, "<Organization><Devices><Device id=\"d\">" + EncUnit(R"(
<Channel id="d$1$0$10" name="ten" channelType="1"/>
<Channel id="d$1$0$2" name="two" channelType="1"/>
<Channel id="d$1$0$9" name="nine" channelType="1"/>
<Channel id="d$1$0$1" name="one" channelType="1"/>
<Channel id="d$1$0$02" name="two again" channelType="1"/>
<Channel id="d$1$0$3" name="three" channelType="2"/>)") +
                             "</Device></Devices><ChannelRight><Right id=\"d$1$0$9\" right=\"101\"/>"
                             "<Right id=\"d$1$0$1\" right=\"1\"/></ChannelRight></Organization>"));
    ASSERT_EQ(4, p.GetChnlCount("d", 1, 0));
    struct Pos {
        const char* id;
        const char* name;
        uint64_t rights;
    } order[] = {{"d$1$0$1", "one", 1}, {"d$1$0$02", "two again", 0}, {"d$1$0$9", "nine", 5}, {"d$1$0$10", "ten", 0}};
    for (int i = 0; i < 4; ++i) {
        EncChannelInfo c;
        ASSERT_EQ(0, p.GetChnlInfoByPos("d", 1, 0, i, &c)) << i;
        EXPECT_EQ(order[i].id, c.strChannelId.str()) << i;
        EXPECT_EQ(order[i].name, c.strName.str()) << i;
        EXPECT_EQ(order[i].rights, c.nRights) << i;
    }
    EncChannelInfo c;
    EXPECT_EQ(-1, p.GetChnlInfoByPos("d", 1, 0, 4, &c));
    ASSERT_EQ(0, p.GetChnlInfo(&c, "d$1$0$2"));
    EXPECT_EQ("two again", c.strName.str());
    EXPECT_EQ(1, p.GetSecondChnlCount("d", 1));
    EXPECT_TRUE(p.IsExist("d$1$0$3", 0));
    EXPECT_FALSE(p.IsExist("d$1$0$4", 0));

    // Written back in the same order, the second list after the first.
    std::string w = WrittenDevice(p);
    size_t one = w.find("\"d$1$0$1\""), two = w.find("\"d$1$0$02\""), nine = w.find("\"d$1$0$9\""),
           ten = w.find("\"d$1$0$10\""), three = w.find("\"d$1$0$3\"");
    ASSERT_NE(std::string::npos, three) << w;
    EXPECT_TRUE(one < two && two < nine && nine < ten && ten < three) << w;
}

TEST(DeviceNode, DocumentTypeThreeIsTwoObjects)
{
    DGroupParser p;
    ASSERT_EQ(
        0, Load(p, DeviceDoc("", EncUnit("<Channel id=\"d$1$0$1\" name=\"plate\" channelType=\"3\" direct=\"N\"/>"))));
    // A record updates only the first-list object ...
    BayChannelInfo rec;
    rec.nChannelType = 3;
    rec.strName = "renamed";
    rec.strDirect = "S";
    ASSERT_EQ(0, p.SetChnlInfo("d", 1, 0, 1, &rec));
    EncChannelInfo video;
    BayChannelInfo bay;
    p.GetChnlInfo(&video, "d$1$0$1");
    p.GetSecondChnlInfoById("d$1$0$1", &bay, sizeof(bay));
    EXPECT_EQ("renamed", video.strName.str());
    EXPECT_EQ("plate", bay.strName.str());
    EXPECT_EQ("N", bay.strDirect.str());
    // ... while channel rights reach both.
    ASSERT_EQ(0, Load(p, "<Organization><ChannelRight><R id=\"d$1$0$1\" right=\"11\"/></ChannelRight></Organization>"));
    p.GetChnlInfo(&video, "d$1$0$1");
    p.GetSecondChnlInfoById("d$1$0$1", &bay, sizeof(bay));
    EXPECT_EQ(3u, video.nRights);
    EXPECT_EQ(3u, bay.nRights);
}

TEST(DeviceNode, RecordTypeThreeIsOneObject)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, DeviceDoc("")));
    BayChannelInfo rec;
    rec.nChannelType = 3;
    rec.strName = "plate";
    rec.strDirect = "E";
    rec.nStatus = 1;
    ASSERT_EQ(0, p.SetChnlInfo("d", 1, 0, 7, &rec));
    EXPECT_EQ("d$1$0$7", rec.strChannelId.str()); // the record receives the channel id
    EXPECT_EQ(1, p.GetChnlCount("d", 1, 0));
    EXPECT_EQ(1, p.GetSecondChnlCount("d", 1));
    ASSERT_EQ(0, p.SetSecondChnlStatus("d$1$0$7", 2));
    int s = 0;
    p.GetChnlStatus("d$1$0$7", s);
    EXPECT_EQ(2, s); // the same object in both lists
    BayChannelInfo back;
    ASSERT_EQ(0, p.GetSecondChnlInfoById("d$1$0$7", &back, sizeof(back)));
    EXPECT_EQ("E", back.strDirect.str());
    // Through the first list a plain encoder record gets the encoder part only:
    // the checkpoint texts have no room in it.
    EncChannelInfo plain;
    ASSERT_EQ(0, p.GetChnlInfo(&plain, "d$1$0$7"));
    EXPECT_EQ("plate", plain.strName.str());
    EXPECT_EQ(3, plain.nChannelType);
    EncChannelInfo fromPlain;
    fromPlain.nChannelType = 3;
    fromPlain.strName = "plain";
    ASSERT_EQ(0, p.SetChnlInfo("d", 1, 0, 7, &fromPlain));
    ASSERT_EQ(0, p.GetSecondChnlInfoById("d$1$0$7", &back, sizeof(back)));
    EXPECT_EQ("plain", back.strName.str());
    EXPECT_EQ("E", back.strDirect.str());

    // From 3 to 2 the channel leaves the first list; from 2 back to 3 it returns.
    rec.nChannelType = 2;
    p.SetChnlInfo("d", 1, 0, 7, &rec);
    EXPECT_EQ(0, p.GetChnlCount("d", 1, 0));
    rec.nChannelType = 3;
    p.SetChnlInfo("d", 1, 0, 7, &rec);
    EXPECT_EQ(1, p.GetChnlCount("d", 1, 0));
    EXPECT_EQ(1, p.GetSecondChnlCount("d", 1));
}

TEST(DeviceNode, SetChnlInfoChecksTheRecordKind)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, DeviceDoc("", EncUnit("<Channel id=\"d$1$0$1\" channelType=\"1\"/>"))));
    DecChannelInfo dec;
    EXPECT_EQ(-1, p.SetChnlInfo("d", 1, 0, 1, &dec)); // existing encoder unit, decoder record
    EXPECT_EQ(-1, p.SetChnlInfo("d", 2, 0, 1, nullptr));
    EXPECT_EQ(-1, p.SetChnlInfo("d", 9, 0, 1, &dec));
    EXPECT_EQ(-1, p.SetChnlInfo("x", 2, 0, 1, &dec));
    EXPECT_EQ(0, p.SetChnlInfo("d", 2, 3, 1, &dec)); // creates the decoder unit
    EXPECT_EQ(1, p.GetChnlCount("d", 2, 3));
    EncChannelInfo none;
    none.nChannelType = 7; // no encoder channel kind: nothing stored
    EXPECT_EQ(0, p.SetChnlInfo("d", 1, 0, 5, &none));
    EXPECT_FALSE(p.IsExist("d$1$0$5", 0));
}

TEST(ChannelNode, CameraTypeConversion)
{
    struct Row {
        const char* text;
        int value;
        const char* back;
    } rows[] = {
        {"2", 1, "2"}, {"3", 2, "3"}, {"4", 3, "4"}, {"9", 0, "1"}, {"", 0, "1"}, {"1", 0, "1"},
    };
    for (const Row& r : rows) {
        DGroupParser p;
        ASSERT_EQ(0,
                  Load(p, DeviceDoc("", EncUnit(std::string("<Channel id=\"d$1$0$1\" channelType=\"1\" cameraType=\"") +
                                                r.text + "\"/>"))));
        EncChannelInfo c;
        ASSERT_EQ(0, p.GetChnlInfo(&c, "d$1$0$1"));
        EXPECT_EQ(r.value, c.nCameraType) << r.text;
        ASSERT_EQ(0, p.SetChnlInfo("d", 1, 0, 1, &c));
        EXPECT_NE(std::string::npos, WrittenDevice(p).find(std::string("cameraType=\"") + r.back + "\"")) << r.text;
    }
}

// The extension holds any bytes, zeros too, short or long, and is written
// back as read.
TEST(ChannelNode, ExtensionKeepsEveryByte)
{
    const struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"AAA=", std::string(2, '\0')},
        {"AGFiAGNkZWZnaGlqa2xtbm9wAHE=", std::string("\0ab\0cdefghijklmnop\0q", 20)},
    };
    for (const auto& c : cases) {
        DGroupParser p;
        ASSERT_EQ(0,
                  Load(p, DeviceDoc("", EncUnit(std::string("<Channel id=\"d$1$0$1\" channelType=\"1\" cmsXmlExt=\"") +
                                                c.text + "\"/>"))));
        EncChannelInfo info;
        ASSERT_EQ(0, p.GetChnlInfo(&info, "d$1$0$1"));
        EXPECT_EQ(c.bytes, info.strCmsXmlExt.str()) << c.text;
        EXPECT_NE(std::string::npos, WrittenDevice(p).find(std::string("cmsXmlExt=\"") + c.text + "\"")) << c.text;
    }
}

TEST(ChannelNode, ExtensionSortAndDynamicValues)
{
    DGroupParser p;
    std::string units =
        EncUnit("<Channel id=\"d$1$0$1\" channelType=\"1\" cmsXmlExt=\"abcde\"><sortInfo coding=\"001\" sort=\"4\"/>"
                "<sortInfo coding=\"001\" sort=\"6\"/><sortInfo coding=\"002\" sort=\"0\"/></Channel>") +
        "<UnitNodes type=\"10\" index=\"0\"><Channel id=\"d$10$0$1\" code=\"c\" mapID=\"m\"/></UnitNodes>";
    ASSERT_EQ(0, Load(p, DeviceDoc("", units)));
    EncChannelInfo c;
    ASSERT_EQ(0, p.GetChnlInfo(&c, "d$1$0$1"));
    EXPECT_EQ("", c.strCmsXmlExt.str());
    ASSERT_EQ(1u, c.mapSort.size());
    EXPECT_EQ(6, c.mapSort[qbx::DStr("001")]);
    EXPECT_EQ(std::string::npos, WrittenDevice(p).find("cmsXmlExt"));

    DynChannelInfo dyn;
    ASSERT_EQ(0, p.GetChnlInfo(&dyn, "d$10$0$1"));
    EXPECT_EQ("m", dyn.strMapId.str());
    ASSERT_EQ(
        0, Load(p, DeviceDoc("",
                             "<UnitNodes type=\"10\" index=\"0\"><Channel id=\"d$10$0$1\" code=\"c2\"/></UnitNodes>")));
    ASSERT_EQ(0, p.GetChnlInfo(&dyn, "d$10$0$1"));
    EXPECT_EQ("c2", dyn.strCode.str());
    EXPECT_EQ("", dyn.strMapId.str()); // read whether present or not
    DynUnitInfo u;
    ASSERT_EQ(0, p.GetDynUnitInfo("d", 0, u));
    EXPECT_EQ(0, u.nDynType);
}

TEST(ChannelNode, RecordCopyRules)
{
    DGroupParser p;
    ASSERT_EQ(
        0,
        Load(p,
             DeviceDoc(
                 "",
                 EncUnit("<Channel id=\"d$1$0$1\" name=\"keep\" channelSN=\"sn\" channelType=\"2\" direct=\"N\"/>"))));
    // A checkpoint channel copied into a record whose type becomes 1 leaves its texts alone.
    BayChannelInfo bay;
    bay.strDirect = "untouched";
    ASSERT_EQ(0, p.GetSecondChnlInfo("d", 1, 0, &bay, sizeof(bay)));
    EXPECT_EQ("N", bay.strDirect.str());
    // Empty record texts keep the channel's.
    BayChannelInfo rec;
    rec.nChannelType = 2;
    rec.strDirect = "S";
    ASSERT_EQ(0, p.SetChnlInfo("d", 1, 0, 1, &rec));
    ASSERT_EQ(0, p.GetSecondChnlInfoById("d$1$0$1", &bay, sizeof(bay)));
    EXPECT_EQ("keep", bay.strName.str());
    EXPECT_EQ("sn", bay.strChannelSN.str());
    EXPECT_EQ("S", bay.strDirect.str());
}

TEST(ChannelNode, LongDevicePartLeavesRecordDeviceId)
{
    std::string dev(48, 'x');
    DGroupParser p;
    ASSERT_EQ(0, Load(p, "<Organization><Devices><Device id=\"" + dev + "\">" +
                             EncUnit("<Channel id=\"" + dev + "$1$0$1\" channelType=\"1\"/>") +
                             "</Device></Devices></Organization>"));
    EncChannelInfo c;
    c.strDeviceId = "before";
    EXPECT_EQ(-1, p.GetChnlInfo(&c, (dev + "$1$0$1").c_str())); // the store's lookups stop at 47 characters
    EXPECT_EQ("before", c.strDeviceId.str());
    ASSERT_EQ(0, p.GetChnlInfoByPos(dev.c_str(), 1, 0, 0, &c));
    EXPECT_EQ("before", c.strDeviceId.str());
    EXPECT_EQ(1, c.nChannelIndex);
}

// The names of an element are matched exactly, whatever name the table
// learnt to try first after the one before.
TEST(AttrTable, ReadsExactNamesWhateverTheHint)
{
    const ZqoAttrTable t{"id", "idx", "name"};
    struct Case {
        const char* element;
        const char* read; // the indexes reported, in order
    } cases[] = {
        {"<e id='' idx='' name=''/>", "0 1 2 "}, // teaches: id first, idx after id, name after idx
        {"<e idx=''/>", "1 "},                   // the hint is a prefix of the name
        {"<e id='' i=''/>", "0 "},               // the name is a prefix of the hint
        {"<e id='' idxx=''/>", "0 "},            // found nowhere past a missed hint
        {"<e name='' id=''/>", "2 0 "},          // found past a missed hint, and past the end
        {"<e id='' name=''/>", "0 2 "},
        {"<e Name='' ID=''/>", ""}, // names are case-sensitive
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.element)) << c.element;
        std::string fromNode, fromElem;
        t.ReadAttrs(doc.first_child(), [&](int i, const pugi::xml_attribute&) { fromNode += std::to_string(i) + " "; });
        ZqoElemTree tree;
        tree.Build(doc.first_child());
        t.ReadAttrs(tree.Root(), [&](int i, const ZqoElemAttr&) { fromElem += std::to_string(i) + " "; });
        EXPECT_EQ(c.read, fromNode) << c.element;
        EXPECT_EQ(c.read, fromElem) << c.element;
    }
}

// The attribute names of one element, as the run scanner reads them: the
// indexes the table reports, in order.
std::string ScannedIndexes(const ZqoAttrTable& t, const std::string& element)
{
    std::vector<char> text(element.begin(), element.end());
    text.resize(text.size() + ZqoRunScanner::PADDING, '\0');
    ZqoRunScanner scanner;
    if (!scanner.Scan(text.data(), element.size()))
        return "not scanned";
    std::string read;
    t.ReadAttrs(scanner.Root().FirstChild(), [&](int i, const ZqoElemAttr&) { read += std::to_string(i) + " "; });
    return read;
}

// Scanned names are compared 16 bytes at a time: a name of any length, short
// or past 16 bytes, is told from every name one byte off it, from its
// prefixes and from the names it is a prefix of, whatever the hint.
TEST(AttrTable, ScannedNamesMatchExactly)
{
    const std::string base = "abcdefghijklmnopqrstu";
    for (size_t n = 1; n <= base.size(); ++n) {
        const std::string name = base.substr(0, n);
        const ZqoAttrTable t{name.c_str(), "z"};
        std::vector<std::string> others{name + "x"};
        if (n > 1)
            others.push_back(name.substr(0, n - 1));
        for (size_t k = 0; k < n; ++k) {
            others.push_back(name);
            others.back()[k] = '_';
        }
        for (const std::string& other : others) {
            // Each time the table has just learnt to try name first.
            EXPECT_EQ("0 1 ", ScannedIndexes(t, "<e " + name + "='' z=''/>")) << name;
            EXPECT_EQ("1 ", ScannedIndexes(t, "<e " + other + "='' z=''/>")) << other;
        }
    }
}

// Names compared inline: any one byte that differs, at any place of any
// length up to past the longest name, is told apart.
TEST(AttrTable, SameBytesSeesEveryDifference)
{
    const std::string base = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";
    for (size_t n = 0; n <= 40; ++n) {
        EXPECT_TRUE(SameBytes(base.data(), std::string(base).data(), n)) << n;
        for (size_t k = 0; k < n; ++k) {
            std::string other = base;
            other[k] = '_';
            EXPECT_FALSE(SameBytes(base.data(), other.data(), n)) << n << " at " << k;
        }
    }
}

// The inline number reads agree with the library's on every kind of text.
TEST(AttrTable, NumbersReadAsTheLibraryReadsThem)
{
    const char* texts[] = {"",           "0",          "7",           "007",         "123456789",   "1234567890",
                           "2147483647", "2147483648", "99999999999", "-5",          "+5",          " 5",
                           "5 ",         "0x1F",       "0X10",        "12a",         "-",           "00000000012",
                           "-0",         "-123456789", "-1234567890", "-2147483648", "-2147483649", "--1",
                           "-x",         "- 1",        "-0x10",       "\t7"};
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("e");
    for (const char* t : texts) {
        pugi::xml_attribute a = e.append_attribute("v");
        a.set_value(t);
        EXPECT_EQ(a.as_int(), AttrInt(a)) << "'" << t << "'";
        EXPECT_EQ(a.as_int(), AttrInt(t)) << "'" << t << "'";
        EXPECT_EQ(a.as_int(), XmlInt(t)) << "'" << t << "'";
        e.remove_attribute(a);
    }
    EXPECT_EQ(0, AttrInt(pugi::xml_attribute()));
    EXPECT_EQ(0, AttrInt(static_cast<const char*>(nullptr)));
}

// Neighbouring elements of one kind with their attributes in other orders,
// repeated (the first counts), missing, or with names that only start or end
// like a known one: every value lands in the field of its own name.
TEST(ElementAttrs, ReadByNameWhateverTheOrder)
{
    DGroupParser p;
    ASSERT_EQ(0, Load(p, R"XML(<Organization><Devices MaxDevID="7">
<Device id="a" name="A" ip="192.0.2.1" port="81" status="1"/>
<Device port="82" ipx="no" ip="192.0.2.2" nam="no" name="B" name="again" xname="no" id="b">
  <UnitNodes channelnum="3" typeX="9" type="1"><Channel channelType="1" name="B1" idx="no" id="b$1$0$1" i="no"/></UnitNodes>
  <UnitNodes index="1" type="1" index="7" type="3" channelnum="2" channelnum="5">
    <Channel id="b$1$1$1" name="B11" channelType="1" latitude="31.1"/>
    <Channel latitude="31.2" channelType="1" name="B12" id="b$1$1$2" name="other" channelType="2"/>
    <Channel name="B13" channelTyp="2" channelType="1" id="b$1$1$3"/>
  </UnitNodes>
</Device>
<Device name="C" id="c" status="1" ip="192.0.2.3"/>
<Device port="91" id="a"/>
</Devices><ChannelRight><Right id="c" right="10"/><Right right="1" id="a"/><Right id="new" right="11"/></ChannelRight>
</Organization>)XML"));

    struct Dev {
        const char* id;
        const char* name;
        const char* ip;
        int port, status;
        uint64_t rights;
    } devs[] = {
        {"a", "A", "192.0.2.1", 91, 1, 1}, // the repeated element updates the same device
        {"b", "B", "192.0.2.2", 82, 0, 0},
        {"c", "C", "192.0.2.3", -1, 1, 2},
        {"new", "", "", -1, 0, 3}, // named by a rights entry only
    };
    for (const Dev& d : devs) {
        DeviceInfo info;
        ASSERT_EQ(0, p.GetDeviceInfo(&info, d.id)) << d.id;
        EXPECT_EQ(d.name, info.strName.str()) << d.id;
        EXPECT_EQ(d.ip, info.strIp.str()) << d.id;
        EXPECT_EQ(d.port, info.nPort) << d.id;
        EXPECT_EQ(d.status, info.nStatus) << d.id;
        EXPECT_EQ(d.rights, info.nRights) << d.id;
    }

    EXPECT_EQ(3, p.GetUnitChnlNum("b", 1, 0)); // no index: unit 0
    EXPECT_EQ(2, p.GetUnitChnlNum("b", 1, 1));
    EXPECT_EQ(-1, p.GetUnitChnlNum("b", 1, 7));
    EXPECT_EQ(-1, p.GetUnitChnlNum("b", 3, 1));
    struct Chnl {
        const char* id;
        const char* name;
        const char* latitude;
    } chnls[] = {
        {"b$1$0$1", "B1", ""},
        {"b$1$1$1", "B11", "31.1"},
        {"b$1$1$2", "B12", "31.2"},
        {"b$1$1$3", "B13", ""},
    };
    for (const Chnl& c : chnls) {
        EncChannelInfo info;
        ASSERT_EQ(0, p.GetChnlInfo(&info, c.id)) << c.id;
        EXPECT_EQ(c.name, info.strName.str()) << c.id;
        EXPECT_EQ(c.latitude, info.strLatitude.str()) << c.id;
    }
}

// Texts of every length around the inline limit, over empty, inline and heap
// texts, and a text given a piece of itself.
TEST(TextField, AssignsCStringsOfAnyLength)
{
    const std::string lengths[] = {
        "", "a", std::string(14, 'b'), std::string(15, 'c'), std::string(16, 'd'), std::string(40, 'e')};
    for (const std::string& before : lengths) {
        for (const std::string& value : lengths) {
            ZqoText t;
            t = before.c_str();
            t = value.c_str();
            EXPECT_EQ(value.size(), t.size()) << before.size() << " then " << value.size();
            EXPECT_EQ(value, std::string(t.c_str())) << before.size() << " then " << value.size();
        }
        ZqoText t;
        t = before.c_str();
        t = static_cast<const char*>(nullptr);
        EXPECT_TRUE(t.empty());
    }
    struct Piece {
        std::string text;
        size_t from;
    } pieces[] = {
        {"abcdefgh", 2}, {"abcdefghijklmno", 1}, {"abcdefghijklmnopqrstuvwxyz", 3}, {"abcdefghijklmnopq", 16}};
    for (const Piece& p : pieces) {
        ZqoText t;
        t = p.text.c_str();
        t = t.c_str() + p.from;
        EXPECT_EQ(p.text.substr(p.from), std::string(t.c_str())) << p.text << " from " << p.from;
        EXPECT_EQ(p.text.size() - p.from, t.size()) << p.text << " from " << p.from;
    }
}

// Pieces cut during a load, over several blocks and from the heap, stay
// apart and aligned, keep their bytes after the load, and may be freed on
// another thread; texts made then outlive it.
TEST(LoadMemory, PiecesOutliveTheLoadAndFreeAnywhere)
{
    const size_t sizes[] = {1, 8, 15, 24, 300, 4000, 70000};
    struct Piece {
        unsigned char* p;
        size_t size;
        unsigned char mark;
    };
    std::vector<Piece> pieces;
    std::vector<ZqoText> texts;
    {
        SlabScope load;
        for (int round = 0; round < 400; ++round) {
            for (size_t size : sizes) {
                auto* p = static_cast<unsigned char*>(SlabAlloc(size));
                ASSERT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 16) << size;
                const auto mark = static_cast<unsigned char>(pieces.size() * 7 + 1);
                memset(p, mark, size);
                pieces.push_back({p, size, mark});
            }
            texts.emplace_back(std::string(16 + round % 20, static_cast<char>('a' + round % 26)));
        }
    }
    for (const Piece& piece : pieces)
        for (size_t i = 0; i < piece.size; ++i)
            ASSERT_EQ(piece.mark, piece.p[i]) << piece.size << " at " << i;
    for (int round = 0; round < 400; ++round)
        EXPECT_EQ(std::string(16 + round % 20, static_cast<char>('a' + round % 26)), texts[round].str());
    std::thread other([&] {
        for (size_t k = 0; k < pieces.size(); k += 2)
            SlabFree(pieces[k].p);
    });
    other.join();
    for (size_t k = 1; k < pieces.size(); k += 2)
        SlabFree(pieces[k].p);
    SlabFree(nullptr);
    // Outside a load pieces come from the heap, the same to their users.
    void* heap = SlabAlloc(40);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(heap) % 16);
    SlabFree(heap);
}
