// Large organisation documents parsed in pieces: the store ends up as one
// whole parse leaves it, and texts that do not split cleanly are parsed whole.
#include <string>

#include <gtest/gtest.h>

#include "LargeOrg.h"
#include "OrgFixture.h"
#include "model/ZqoParallel.h"
#include "model/ZqoSplitParse.h"

using namespace Zqo;
using fixture::Load;
using fixture::Save;
using largeorg::Device;
using largeorg::OneThread;
using largeorg::Org;
using largeorg::WholeParse;

namespace {

bool Splits(const std::string& text)
{
    ZqoSplitParse split;
    return split.Parse(text.data(), text.size(), 4);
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

TEST(SplitParse, TheDevicePartIsFoundWhereverItsTagStarts)
{
    // Near misses of the tag before it ("<Devicesx" starts with the tag,
    // "<Dabcdes" has its first two bytes and its last),
    // and the tag at every place of a 16-byte stretch.
    for (size_t pad = 0; pad < 32; ++pad) {
        std::string text = Org(3000);
        text.insert(text.find("\t<Devices"), "<!-- <Devic <Devicesx <Dabcdes <Devicess" + std::string(pad, ' ') + "-->");
        ZqoSplitParse split;
        ASSERT_TRUE(split.ParseOuter(text.data(), text.size())) << pad;
        size_t devices = 0;
        ASSERT_TRUE(split.ReadRuns([&](pugi::xml_node run) {
            for (pugi::xml_node d = run.child("Device"); d; d = d.next_sibling("Device"))
                ++devices;
        })) << pad;
        EXPECT_EQ(3000u, devices) << pad;

        OneThread one;
        DGroupParser p;
        ASSERT_EQ(0, Load(p, text)) << pad;
        EXPECT_EQ(WholeParse(text), Save(p)) << pad;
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

// A text handed over whole loads as the same text in a buffer, streamed or
// not, into an empty store or one holding devices (read whole, the text still
// there for it), good or malformed, and is left empty.
TEST(SplitParse, AHandedOverTextLoadsAsItsBufferAndIsEmptied)
{
    const std::string texts[] = {
        Org(3000), fixture::kOrgDoc, Org(3000, "</Devices>", 2000), Org(3000, std::string(1, '\0'), 2000),
        "<x",      std::string()};
    for (int threads : {0, 1}) {
        SetLoadThreadLimit(threads);
        for (bool filled : {false, true}) {
            for (const std::string& text : texts) {
                DGroupParser byBuffer, byText;
                if (filled) {
                    ASSERT_EQ(0, Load(byBuffer, fixture::kOrgDoc));
                    ASSERT_EQ(0, Load(byText, fixture::kOrgDoc));
                }
                std::string handed = text;
                const int expected = Load(byBuffer, text);
                EXPECT_EQ(expected, byText.LoadText(handed, 0)) << threads << filled << text.size();
                EXPECT_TRUE(handed.empty());
                EXPECT_EQ(Save(byBuffer), Save(byText)) << threads << filled << text.size();
            }
        }
    }
    SetLoadThreadLimit(0);
}

// Given a way to have the text again, a streamed load lets the pages of the
// devices it has read go; when a later run does not parse (a device tag in
// a comment splits it) and the text is parsed whole after all, it is had
// again first: the store is what the whole text in a buffer gives. Had again
// and failing, the load fails and leaves the store.
TEST(SplitParse, ATextWhoseRunsFailIsHadAgainForTheWholeParse)
{
    std::string comment = "<!--";
    for (int d = 0; d < 300; ++d)
        comment += Device(9000 + d);
    comment += "-->\n";
    const std::string cases[] = {Org(3000), Org(3000, comment, 2500), Org(3000, "</Devices>", 2500)};
    OneThread one;
    for (const std::string& text : cases) {
        DGroupParser byBuffer;
        const int expected = Load(byBuffer, text);
        ASSERT_EQ(text == cases[2] ? -102 : 0, expected);
        ZqoSplitParse split;
        ASSERT_TRUE(split.ScanOuter(text.data(), text.size()));
        size_t runs = 0, lastTo = 0;
        const bool scanned = split.ScanRuns([&](const ZqoElem&) { ++runs; }, [&](size_t to) { lastTo = to; });
        EXPECT_EQ(text == cases[0], scanned);
        EXPECT_LT(10u, runs);
        EXPECT_LT(text.size() / 2, lastTo);

        for (bool refills : {true, false}) {
            DGroupParser byText;
            std::string handed = text;
            int asked = 0;
            const int rc = byText.LoadText(handed, 0, [&](std::string& again) {
                ++asked;
                again = text;
                return refills;
            });
            EXPECT_TRUE(handed.empty());
            EXPECT_EQ(text == cases[0] ? 0 : 1, asked);
            if (refills || text == cases[0]) {
                EXPECT_EQ(expected, rc);
                EXPECT_TRUE(Save(byBuffer) == Save(byText));
            } else {
                DGroupParser empty;
                EXPECT_EQ(-102, rc);
                EXPECT_TRUE(Save(empty) == Save(byText));
            }
        }
    }
}
