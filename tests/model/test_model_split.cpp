// Large organisation documents parsed in pieces: the store ends up as one
// whole parse leaves it, and texts that do not split cleanly are parsed whole.
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "OrgFixture.h"
#include "model/ZqoParallel.h"
#include "model/ZqoSplitParse.h"

using namespace Zqo;
using fixture::Load;
using fixture::Save;

namespace {

const char* kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// One department holding every device, then the devices with an encoder
// unit of two channels each: about 1.9 MB for 3,000 devices.
std::string Device(int d)
{
    char b[1024];
    snprintf(
        b, sizeof(b),
        "\t\t<Device id=\"%d\" type=\"65538\" name=\"Camera %d\" ip=\"10.0.%d.%d\" port=\"8000\" status=\"1\" "
        "rights=\"11\">\n"
        "\t\t\t<UnitNodes type=\"1\" index=\"0\" channelnum=\"2\" subType=\"1\">\n"
        "\t\t\t\t<Channel id=\"%d$1$0$1\" name=\"Cam %d-1\" channelType=\"1\" cameraType=\"3\" latitude=\"31.%d\"/>\n"
        "\t\t\t\t<Channel id=\"%d$1$0$2\" name=\"Cam %d-2\" channelType=\"1\" multicastPort=\"%d\"/>\n"
        "\t\t\t</UnitNodes>\n\t\t</Device>\n",
        d, d, d / 256, d % 256, d, d, d, d, d, d);
    return b;
}

std::string Org(int devices, const std::string& insert = "", int insertAt = -1, const std::string& decl = kDecl)
{
    std::string s = decl + "<Organization>\n\t<Department coding=\"001\" name=\"HQ\">\n";
    for (int d = 0; d < devices; d += 7)
        s += "\t\t<Device id=\"" + std::to_string(1000 + d) + "\"/>\n";
    s += "\t</Department>\n\t<Devices MaxDevID=\"4000\">\n";
    for (int d = 0; d < devices; ++d) {
        if (d == insertAt)
            s += insert;
        s += Device(1000 + d);
    }
    s += "\t</Devices>\n\t<ChannelRight>\n\t\t<Right id=\"1007\" right=\"111\"/>\n"
         "\t\t<Right id=\"1008$1$0$2\" right=\"1\"/>\n\t</ChannelRight>\n</Organization>\n";
    return s;
}

// Holds loads to one thread while alive: the device pieces are then parsed
// and read one after the other.
struct OneThread {
    OneThread() { SetLoadThreadLimit(1); }
    ~OneThread() { SetLoadThreadLimit(0); }
};

bool Splits(const std::string& text)
{
    ZqoSplitParse split;
    return split.Parse(text.data(), text.size(), 4);
}

// What one whole parse of the text gives (the file path never splits).
std::string WholeParse(const std::string& text, int* result = nullptr)
{
    std::string path = std::string(::testing::TempDir()) + "model_split_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml";
    {
        std::ofstream f(path, std::ios::binary);
        f << text;
    }
    DGroupParser p;
    int r = p.LoadFile(path.c_str());
    std::remove(path.c_str());
    if (result)
        *result = r;
    return Save(p);
}

} // namespace

TEST(SplitParse, PiecesGiveTheWholeParse)
{
    const std::string text = Org(3000);
    ZqoSplitParse split;
    ASSERT_TRUE(split.Parse(text.data(), text.size(), 4));
    EXPECT_EQ(3u, split.DeviceLists().size());
    size_t devices = 0;
    for (pugi::xml_node list : split.DeviceLists())
        for (pugi::xml_node d = list.child("Device"); d; d = d.next_sibling("Device"))
            ++devices;
    EXPECT_EQ(3000u, devices);
    EXPECT_TRUE(split.Outer().child("Organization").child("Devices").attribute("MaxDevID"));

    DGroupParser p;
    ASSERT_EQ(0, Load(p, text));
    EXPECT_EQ(3000 / 7 + 1, p.GetDevIdCount());
    EXPECT_EQ(WholeParse(text), Save(p));
    int status = 0;
    EXPECT_EQ(0, p.GetChnlStatus("3999$1$0$2", status));
}

TEST(SplitParse, TextsThatDoNotSplitAreParsedWhole)
{
    // Each text is declined by the pieces and read as one whole parse reads it.
    // The payload's device tags, inside a comment, a CDATA section or an
    // attribute value, are where the pieces would start.
    std::string payload, quoted;
    for (int k = 0; k < 40; ++k) {
        payload += "<Device id=\"9\"/>" + std::string(100000, ' ');
        quoted += "<Device id=&quot;9&quot;/>" + std::string(100000, ' ');
    }
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"small", Org(100)},
        {"comment across pieces", Org(3000, "<!-- " + payload + " -->", 100)},
        {"CDATA across pieces", Org(3000, "<![CDATA[" + payload + "]]>", 100)},
        {"Devices first named in a comment", Org(3000).insert(Org(0).find("<Department"), "<!-- <Devices> -->")},
        {"latin-1", Org(3000, "", -1, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n")},
        {"no declaration", Org(3000, "", -1, "")},
        {"attribute value across pieces", Org(3000, "<Note text=\"" + quoted + "\"/>", 100)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Splits(c.text)) << c.what;
        DGroupParser p;
        EXPECT_EQ(0, Load(p, c.text)) << c.what;
        EXPECT_EQ(WholeParse(c.text), Save(p)) << c.what;
    }
}

TEST(SplitParse, RepeatedDeviceIdsInLaterPiecesUpdateTheFirst)
{
    std::string again = Device(1005);
    again.replace(again.find("Camera 1005"), 11, "Renamed");
    const std::string text = Org(3000, again, 2990);
    ASSERT_TRUE(Splits(text));
    DGroupParser p;
    ASSERT_EQ(0, Load(p, text));
    EXPECT_EQ(WholeParse(text), Save(p));
    DeviceInfo info;
    ASSERT_EQ(0, p.GetDeviceInfo(&info, "1005"));
    EXPECT_EQ("Renamed", info.strName.str());
}

TEST(SplitParse, OneThreadReadsThePiecesInTurn)
{
    std::string again = Device(1005);
    again.replace(again.find("Camera 1005"), 11, "Renamed");
    const std::string texts[] = {Org(3000), Org(3000, again, 2990)};
    for (const std::string& text : texts) {
        ZqoSplitParse split;
        ASSERT_TRUE(split.ParseOuter(text.data(), text.size()));
        size_t runs = 0, devices = 0;
        ASSERT_TRUE(split.ReadRuns([&](pugi::xml_node run) {
            ++runs;
            for (pugi::xml_node d = run.child("Device"); d; d = d.next_sibling("Device"))
                ++devices;
        }));
        EXPECT_LT(10u, runs);
        EXPECT_EQ(text.size() == texts[0].size() ? 3000u : 3001u, devices);

        OneThread one;
        DGroupParser p;
        ASSERT_EQ(0, Load(p, text));
        EXPECT_EQ(WholeParse(text), Save(p));
        DeviceInfo info;
        ASSERT_EQ(0, p.GetDeviceInfo(&info, "1005"));
        EXPECT_EQ(text.size() == texts[0].size() ? "Camera 1005" : "Renamed", info.strName.str());
    }
}

TEST(SplitParse, TextAtTheEndOfTheLastRunIsReadWhole)
{
    std::string text = Org(3000);
    text.insert(text.find("\t</Devices>"), "tail text ");
    pugi::xml_document whole;
    ASSERT_TRUE(whole.load_string(text.c_str()));
    const std::string expected = whole.child("Organization").child("Devices").last_child().value();
    ASSERT_EQ("tail text \t", expected.substr(expected.size() - 11));
    ZqoSplitParse split;
    ASSERT_TRUE(split.ParseOuter(text.data(), text.size()));
    std::string last;
    ASSERT_TRUE(split.ReadRuns([&](pugi::xml_node run) { last = run.last_child().value(); }));
    EXPECT_EQ(expected, last);
}

TEST(SplitParse, MalformedPiecesFailAndLeaveTheStore)
{
    const std::string cases[] = {
        Org(3000, "<Device id=\"1\">", 2000),        // never closed
        Org(3000, "</Devices>", 2000),               // closed early
        Org(3000, "<!DOCTYPE x>", 2000),             // not allowed inside an element
        Org(3000, "<Device id=\"1\" a=\"b/>", 2000), // unterminated value
        Org(3000, std::string(1, '\0'), 2000),       // a zero byte ends the text there
    };
    // On one thread an empty store reads the pieces before the fault, which
    // the failed load must take back.
    for (int threads : {0, 1}) {
        SetLoadThreadLimit(threads);
        for (const std::string& text : cases) {
            int whole = 0;
            WholeParse(text, &whole);
            EXPECT_EQ(-102, whole);
            DGroupParser empty;
            const std::string none = Save(empty);
            EXPECT_EQ(-102, Load(empty, text)) << threads;
            EXPECT_EQ(none, Save(empty)) << threads;
            EXPECT_EQ(0, empty.GetDevIdCount());
            DeviceInfo info;
            EXPECT_EQ(-1, empty.GetDeviceInfo(&info, "1000")) << threads;

            DGroupParser p;
            ASSERT_EQ(0, Load(p, fixture::kOrgDoc));
            const std::string before = Save(p);
            EXPECT_EQ(-102, Load(p, text)) << threads;
            EXPECT_EQ(before, Save(p)) << threads;
        }
    }
    SetLoadThreadLimit(0);
}
