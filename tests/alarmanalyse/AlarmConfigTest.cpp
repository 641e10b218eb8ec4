// The alarm configuration XML and the alarm-type table against hand-written texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/AlarmAnalyse/AlarmConfig.h"
#include "components/AlarmAnalyse/AlarmTypeInfo.h"
#include "tests/alarmanalyse/XmlCheck.h"

namespace {

std::string Print(const AlarmConfig& c)
{
    std::vector<char> buf(65536);
    int length = 0;
    EXPECT_EQ(0, c.SaveBuffer(buf.data(), unsigned(buf.size()), length));
    return std::string(buf.data(), size_t(length));
}

// Strict readers refuse the capitalised declaration; they read the rest.
std::string Body(const std::string& text)
{
    return text.substr(text.find('\n') + 1);
}

const char kEmptyConfig[] = "<?xml Version=\"1.0\" Encoding=\"UTF-8\"?>\n"
                            "<AlarmConfig>\n"
                            "\t<Notice />\n"
                            "\t<Other>\n"
                            "\t\t<PlaySoundLoop value=\"0\" />\n"
                            "\t\t<LoopCount value=\"-1\" />\n"
                            "\t\t<AlarmAlwaysFlash value=\"0\" />\n"
                            "\t\t<AutoShowPic value=\"0\" />\n"
                            "\t\t<TimePeriod defaultlevel=\"0\" divide=\"0\" />\n"
                            "\t</Other>\n"
                            "\t<LinkAction />\n"
                            "\t<LinkVideo />\n"
                            "</AlarmConfig>\n";

const char kFull[] = "<AlarmConfig>"
                     "<Notice><AlarmType id=\"3\" name=\"motion\" file=\"m.wav\"/></Notice>"
                     "<Other><PlaySoundLoop value=\"1\"/><LoopCount value=\"5\"/><AlarmAlwaysFlash value=\"1\"/>"
                     "<AutoShowPic value=\"2\"/><TimePeriod defaultlevel=\"3\" divide=\"1\">"
                     "<Period beginhour=\"8\" beginmin=\"0\" beginsec=\"0\" endhour=\"18\" endmin=\"0\" endsec=\"0\" "
                     "level=\"1\"/></TimePeriod></Other>"
                     "<LinkAction><Action ruleID=\"0\"><Content deviceid=\"d$4$0$1\" staytime=\"30\" autoopen=\"1\" "
                     "devicename=\"Siren\"/></Action><Action ruleID=\"1\"/></LinkAction>"
                     "<LinkVideo><Video ruleID=\"0\"><Content deviceid=\"d$1$0$2\" staytime=\"20\" prepoint=\"4\" "
                     "devicename=\"Gate\"/></Video></LinkVideo>"
                     "</AlarmConfig>";

} // namespace

TEST(AlarmConfigXml, EmptyConfigurationPrintsTheFixedSkeleton)
{
    AlarmConfig c;
    std::string text = Print(c);
    EXPECT_EQ(kEmptyConfig, text);
    EXPECT_EQ("AlarmConfig\nNotice\nOther\nPlaySoundLoop value=0\nLoopCount value=-1\nAlarmAlwaysFlash value=0\n"
              "AutoShowPic value=0\nTimePeriod defaultlevel=0 divide=0\nLinkAction\nLinkVideo\n",
              alarmtest::EtreeDump(Body(text)));
    AlarmConfig back;
    ASSERT_EQ(0, back.ParseBuffer(text.data(), int(text.size())));
    EXPECT_EQ(text, Print(back));
}

TEST(AlarmConfigXml, FullConfigurationRoundTripsAndIsReadByEtree)
{
    AlarmConfig c;
    ASSERT_EQ(0, c.ParseBuffer(kFull, int(sizeof kFull - 1)));
    EXPECT_TRUE(c.GetAutoShowPic());
    EXPECT_EQ(5, c.GetLoopCount());
    ActionLinkList empty;
    EXPECT_EQ(0, c.GetLinkActions(1, empty));
    EXPECT_TRUE(empty.empty());
    std::string text = Print(c);
    EXPECT_EQ("AlarmConfig\nNotice\nAlarmType id=3 name=motion file=m.wav\nOther\nPlaySoundLoop value=1\n"
              "LoopCount value=5\nAlarmAlwaysFlash value=1\nAutoShowPic value=1\n"
              "TimePeriod defaultlevel=3 divide=1\n"
              "Period beginhour=8 beginmin=0 beginsec=0 endhour=18 endmin=0 endsec=0 level=1\n"
              "LinkAction\nAction ruleID=0\nContent deviceid=d$4$0$1 staytime=30 autoopen=1 devicename=Siren\n"
              "LinkVideo\nVideo ruleID=0\nContent deviceid=d$1$0$2 staytime=20 prepoint=4 devicename=Gate\n",
              alarmtest::EtreeDump(Body(text)));
    AlarmConfig copy;
    ASSERT_EQ(0, copy.CopyFrom(c));
    EXPECT_EQ(text, Print(copy));
}

TEST(AlarmConfigXml, ParseCases)
{
    struct Case {
        const char* name;
        std::string text;
        int result;
        int loopCount;
        size_t periods;
        size_t notices;
    } cases[] = {
        {"not xml", "<AlarmConfig", 3, -1, 0, 0},
        {"other root", "<Config/>", 2, -1, 0, 0},
        {"notice without file", "<AlarmConfig><Notice><AlarmType id=\"1\" name=\"a\"/></Notice></AlarmConfig>", 4, -1,
         0, 0},
        {"second notice of an id wins",
         "<AlarmConfig><Notice><AlarmType id=\"1\" name=\"a\" file=\"a\"/><AlarmType id=\"1\" name=\"b\" "
         "file=\"b\"/></Notice></AlarmConfig>",
         0, -1, 0, 1},
        {"sound loop without value stops everything",
         "<AlarmConfig><Other><PlaySoundLoop/><LoopCount value=\"4\"/></Other><Notice><AlarmType id=\"1\" name=\"a\" "
         "file=\"a\"/></Notice></AlarmConfig>",
         4, -1, 0, 0},
        {"period without level ends the periods only",
         "<AlarmConfig><Other><TimePeriod defaultlevel=\"2\" divide=\"1\"><Period beginhour=\"1\" beginmin=\"0\" "
         "beginsec=\"0\" endhour=\"2\" endmin=\"0\" endsec=\"0\" level=\"1\"/><Period beginhour=\"3\" beginmin=\"0\" "
         "beginsec=\"0\" endhour=\"4\" endmin=\"0\" endsec=\"0\"/><Period beginhour=\"5\" beginmin=\"0\" "
         "beginsec=\"0\" "
         "endhour=\"6\" endmin=\"0\" endsec=\"0\" level=\"1\"/></TimePeriod><LoopCount "
         "value=\"7\"/></Other></AlarmConfig>",
         0, 7, 1, 0},
        {"rule without ruleID", "<AlarmConfig><LinkVideo><Video/></LinkVideo></AlarmConfig>", 4, -1, 0, 0},
        {"item without prepoint",
         "<AlarmConfig><LinkVideo><Video ruleID=\"0\"><Content deviceid=\"a\" devicename=\"b\" staytime=\"1\"/></Video>"
         "</LinkVideo></AlarmConfig>",
         4, -1, 0, 0},
    };
    for (const Case& c : cases) {
        AlarmConfig cfg;
        EXPECT_EQ(c.result, cfg.ParseBuffer(c.text.data(), int(c.text.size()))) << c.name;
        EXPECT_EQ(c.loopCount, cfg.GetLoopCount()) << c.name;
        EXPECT_EQ(c.periods, cfg.Periods().size()) << c.name;
        EXPECT_EQ(c.notices, cfg.Notices().size()) << c.name;
    }
}

TEST(AlarmConfigXml, Operations)
{
    AlarmConfig c;
    AlarmNotice n{3, "motion", "m.wav"};
    EXPECT_EQ(0, c.AddNotice(3, n));
    EXPECT_EQ(5, c.AddNotice(3, AlarmNotice{3, "other", "o.wav"}));
    AlarmNotice out;
    EXPECT_EQ(0, c.GetNoticeFile(3, out));
    EXPECT_EQ("m.wav", out.file);
    EXPECT_EQ(6, c.GetNoticeFile(4, out));
    VideoLinkList videos{VideoLinkItem{"keep", "", 0, 0}};
    EXPECT_EQ(-1, c.GetLinkVideos(9, videos));
    EXPECT_EQ(1u, videos.size());
    EXPECT_EQ(-1, c.GetPeriods(nullptr));
    std::vector<char> small(10, 'x');
    int length = 0;
    EXPECT_EQ(3, c.SaveBuffer(small.data(), 10, length));
    EXPECT_GT(length, 10);
    EXPECT_EQ(9u, std::string(small.data()).size());
    EXPECT_EQ(2, c.SaveBuffer(nullptr, 10, length));
}

TEST(AlarmTypeTable, LoadCases)
{
    struct Case {
        const char* name;
        std::string text;
        int result;
        std::vector<std::pair<int, std::string>> entries;
    } cases[] = {
        {"not xml", "<AlarmTypeInfo", 3, {}},
        {"other root", "<Types><Type id=\"1\" name=\"a\" file=\"f\"/></Types>", 2, {}},
        {"two of an id, the second wins",
         "<AlarmTypeInfo><Type id=\"1\" name=\"a\" file=\"f\"/><Type id=\"1\" name=\"b\" file=\"g\"/></AlarmTypeInfo>",
         0,
         {{1, "b"}}},
        {"id abc reads as 0", "<AlarmTypeInfo><Type id=\"abc\" name=\"a\" file=\"f\"/></AlarmTypeInfo>", 0, {{0, "a"}}},
        {"lower case and other names skipped",
         "<AlarmTypeInfo><type id=\"1\" name=\"a\" file=\"f\"/><Types id=\"2\" name=\"b\" file=\"f\"/></AlarmTypeInfo>",
         0,
         {}},
        {"missing file stops, earlier entries stay",
         "<AlarmTypeInfo><Type id=\"5\" name=\"a\" file=\"f\"/><Type id=\"6\" name=\"b\"/><Type id=\"7\" name=\"c\" "
         "file=\"f\"/></AlarmTypeInfo>",
         4,
         {{5, "a"}}},
    };
    for (const Case& c : cases) {
        AlarmTypeTable t;
        EXPECT_EQ(c.result, t.LoadBuffer(c.text.data(), int(c.text.size()))) << c.name;
        std::vector<std::pair<int, std::string>> got;
        for (const auto& e : t.Entries())
            got.emplace_back(e.first, e.second.name);
        EXPECT_EQ(c.entries, got) << c.name;
    }
    AlarmTypeTable missing;
    EXPECT_EQ(1, missing.LoadFile("/nonexistent/AlarmTypeInfo_zh.xml"));
}

TEST(AlarmTypeTable, PrintsItsFileFormat)
{
    AlarmTypeTable t;
    t.Set(AlarmNotice{3, "motion & more", "Sound/m.wav"});
    t.Set(AlarmNotice{1, "video lost", "Sound/v.wav"});
    const char expected[] = "<?xml Version=\"1.0\" Encoding=\"UTF-8\"?>\n<AlarmTypeInfo>\n"
                            "\t<Type id=\"1\" name=\"video lost\" file=\"Sound/v.wav\" />\n"
                            "\t<Type id=\"3\" name=\"motion &amp; more\" file=\"Sound/m.wav\" />\n"
                            "</AlarmTypeInfo>\n";
    const int n = int(sizeof expected - 1);
    std::vector<char> buf(size_t(n) + 1);
    int length = 0;
    EXPECT_EQ(3, t.SaveBuffer(buf.data(), unsigned(n), length));
    EXPECT_EQ(n, length);
    ASSERT_EQ(0, t.SaveBuffer(buf.data(), unsigned(n + 1), length));
    EXPECT_EQ(expected, std::string(buf.data()));
    EXPECT_EQ(
        "AlarmTypeInfo\nType id=1 name=video lost file=Sound/v.wav\nType id=3 name=motion & more file=Sound/m.wav\n",
        alarmtest::EtreeDump(Body(buf.data())));
}

// The shipped tables load whole, and the first load fixes the language.
TEST(AlarmTypeTable, ShippedFilesAndTheProcessWideTable)
{
    const std::string dir =
        std::string(std::getenv("TOLVA_SOURCE_DIR") ? std::getenv("TOLVA_SOURCE_DIR") : ".") + "/resources/";
    AlarmTypeTable zh, en;
    ASSERT_EQ(0, zh.LoadFile((dir + "AlarmTypeInfo_zh.xml").c_str()));
    ASSERT_EQ(0, en.LoadFile((dir + "AlarmTypeInfo_en.xml").c_str()));
    EXPECT_EQ(zh.Entries().size(), en.Entries().size());
    for (int type :
         {1, 2, 3, 4, 5, 6, 8, 13, 16, 41, 81, 85, 302, 326, 575, 579, 587, 1001, 1002, 1801, 1904, 1909})
        EXPECT_EQ(1u, en.Entries().count(type)) << type;
    EXPECT_EQ("Video lost", en.Entries().at(1).name);

    ASSERT_TRUE(IsAlarmTypeInfoEmpty());
    EXPECT_EQ(0, LoadAlarmTypeInfoFile((dir + "AlarmTypeInfo_en.xml").c_str()));
    AlarmTypeInfoMap out;
    out[99999] = AlarmNotice{99999, "caller's", ""};
    GetAlarmTypeInfoMap(out, 1);
    EXPECT_EQ("Video lost", out.at(1).name);
    EXPECT_EQ(1u, out.count(99999));
    EXPECT_EQ("Video lost", GetAlarmTypeName(1));
    EXPECT_EQ("", GetAlarmTypeName(77777));
}
