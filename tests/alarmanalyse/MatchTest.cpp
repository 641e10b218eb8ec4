// Scheme matching and linkage information, as one table of cases run through
// the engine's thread.
#include <ctime>

#include "sdk/Src/PavoRecordsTraffic.h"
#include "tests/alarmanalyse/EngineFixture.h"

using namespace alarmtest;

namespace {

int64_t LocalTime(int h, int m, int s)
{
    struct tm t = {};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 1;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

struct Scheme {
    uint64_t id;
    std::string name;
    int status;
    int defaultLevel;
    std::string rules;
    std::string periods;
};

const std::string kCh5 = "<Device id=\"D1\"><Channel num=\"5\"/></Device>";
const std::string kPeriod818 = "<Period beginhour=\"8\" beginmin=\"0\" beginsec=\"0\" endhour=\"18\" endmin=\"0\" "
                               "endsec=\"0\" level=\"1\"/>";

class Match : public EngineFixture {
protected:
    void Load(const std::vector<Scheme>& schemes)
    {
        std::vector<std::pair<std::string, int>> list;
        for (const Scheme& s : schemes)
            list.emplace_back(s.name, s.status);
        GiveList(list);
        int db = 1;
        for (const Scheme& s : schemes)
            GiveScheme(db++, s.status, s.name, SchemeText(s.id, s.name, s.defaultLevel, s.rules, s.periods));
        engine.SetAnalyseEnable(true);
        Settle();
    }
};

} // namespace

TEST_F(Match, Cases)
{
    struct Case {
        const char* name;
        std::vector<Scheme> schemes;
        std::string source;
        int type;
        int64_t time;
        bool inputRight;
        int level; // 0: no notice
        std::string schemeName;
    } cases[] = {
        {"smallest level wins",
         {{5, "A", 1, 3, Rule(5, 0, Type(3), kCh5), ""}, {9, "B", 1, 2, Rule(9, 0, Type(3), kCh5), ""}},
         "D1$1$0$5",
         3,
         LocalTime(12, 0, 0),
         true,
         2,
         "B"},
        {"equal levels: smaller id",
         {{5, "A", 1, 2, Rule(5, 0, Type(3), kCh5), ""}, {9, "B", 1, 2, Rule(9, 0, Type(3), kCh5), ""}},
         "D1$1$0$5",
         3,
         LocalTime(12, 0, 0),
         true,
         2,
         "A"},
        {"closed scheme never matched",
         {{5, "A", 0, 2, Rule(5, 0, Type(3), kCh5), ""}},
         "D1$1$0$5",
         3,
         LocalTime(12, 0, 0),
         true,
         0,
         ""},
        {"period end belongs to it",
         {{5, "A", 1, 3, Rule(5, 0, Type(3), kCh5), kPeriod818}},
         "D1$1$0$5",
         3,
         LocalTime(18, 0, 0),
         true,
         1,
         "A"},
        {"a second later the default",
         {{5, "A", 1, 3, Rule(5, 0, Type(3), kCh5), kPeriod818}},
         "D1$1$0$5",
         3,
         LocalTime(18, 0, 1),
         true,
         3,
         "A"},
        {"level 0 alone is no match",
         {{5, "A", 1, 0, Rule(5, 0, Type(3), kCh5), ""}},
         "D1$1$0$5",
         3,
         LocalTime(12, 0, 0),
         true,
         0,
         ""},
        {"first id with level 0, then level 2",
         {{5, "A", 1, 0, Rule(5, 0, Type(3), kCh5), ""}, {9, "B", 1, 2, Rule(9, 0, Type(3), kCh5), ""}},
         "D1$1$0$5",
         3,
         LocalTime(12, 0, 0),
         true,
         2,
         "A"},
        {"external alarm without input right",
         {{5, "A", 1, 2, Rule(5, 0, Type(2), "<Device id=\"D1\"><Input num=\"1\"/></Device>"), ""}},
         "D1$3$0$1",
         2,
         LocalTime(12, 0, 0),
         false,
         0,
         ""},
        {"external alarm with input right",
         {{5, "A", 1, 2, Rule(5, 0, Type(2), "<Device id=\"D1\"><Input num=\"1\"/></Device>"), ""}},
         "D1$3$0$1",
         2,
         LocalTime(12, 0, 0),
         true,
         2,
         "A"},
        {"only the first listed channel qualifies the fill",
         {{5, "A", 1, 2, Rule(5, 0, Type(3), "<Device id=\"D1\"><Channel num=\"3\"/><Channel num=\"5\"/></Device>"),
           ""}},
         "D1$1$0$5",
         3,
         LocalTime(12, 0, 0),
         true,
         0,
         ""},
        {"type without class",
         {{5, "A", 1, 2, Rule(5, 0, Type(30), kCh5), ""}},
         "D1$1$0$5",
         30,
         LocalTime(12, 0, 0),
         true,
         0,
         ""},
        {"unknown channel",
         {{5, "A", 1, 2, Rule(5, 0, Type(3), kCh5), ""}},
         "X9$1$0$5",
         3,
         LocalTime(12, 0, 0),
         true,
         0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wyn::CAlarmAnalyse e;
        Recorder r;
        org.inputRight = c.inputRight;
        ASSERT_EQ(0, e.Init(entity, &org));
        e.AddListen(&r);
        std::vector<std::pair<std::string, int>> list;
        for (const Scheme& s : c.schemes)
            list.emplace_back(s.name, s.status);
        auto* lm = new Pavo::GetSchemeListMsg();
        lm->nCount = int(list.size());
        int db = 1;
        for (const auto& l : list) {
            Pavo::SchemeInfo s;
            std::strncpy(s.szSchemeName, l.first.c_str(), sizeof s.szSchemeName - 1);
            s.nStatus = l.second;
            s.nDBId = db++;
            lm->pSchemes.push_back(s);
        }
        e.PushPavoMsg(Msg(lm));
        db = 1;
        for (const Scheme& s : c.schemes) {
            auto* m = new Pavo::GetSchemeFileMsg();
            m->nSchemeId = db++;
            m->nDBId = s.status;
            std::strncpy(m->szSchemeName, s.name.c_str(), sizeof m->szSchemeName - 1);
            std::string text = SchemeText(s.id, s.name, s.defaultLevel, s.rules, s.periods);
            m->data.Set(text.data(), int(text.size()));
            e.PushPavoMsg(Msg(m));
        }
        e.SetAnalyseEnable(true);
        auto* rep = new Pavo::ADSReportAlarmMsg();
        std::strncpy(rep->szSourceId, c.source.c_str(), sizeof rep->szSourceId - 1);
        rep->nAlarmType = c.type;
        rep->nAlarmTime = c.time;
        std::strcpy(rep->szAlarmId, "A-1");
        e.PushPavoMsg(Msg(rep));
        auto* pic = new Pavo::QueryIvsbAlarmPicMsg();
        e.PushPavoMsg(Msg(pic));
        ASSERT_GE(r.Wait("pic"), 0);
        int at = r.Wait("alarm", 0);
        if (c.level == 0) {
            EXPECT_EQ(-1, at);
        } else {
            ASSERT_GE(at, 0);
            Call call = r.Calls()[size_t(at)];
            EXPECT_EQ(c.level, call.info->m_nAlarmLevel);
            EXPECT_EQ(c.schemeName, call.info->m_strSchemeName);
            EXPECT_EQ("A-1", call.info->m_strAlarmId);
            EXPECT_EQ(c.source, call.info->m_strSourceId);
        }
        e.UnInit();
    }
}

TEST_F(Match, DepartmentsCoverTheirOwnDevicesOnly)
{
    Load({{5, "A", 1, 2, Rule(5, 0, Type(5), "<Department coding=\"001\"/>"), ""}});
    uint64_t id = 0;
    int32_t level = 0;
    EXPECT_EQ(0, engine.MatchAlarmScheme("D1", 5, 1700000000, id, level));
    EXPECT_EQ(5u, id);
    EXPECT_EQ(2, level);
    EXPECT_EQ(-1, engine.MatchAlarmScheme("D2", 5, 1700000000, id, level));
}

TEST_F(Match, LinkageFromTheConfigurationInChannelIdOrder)
{
    const std::string links =
        "<LinkAction><Action ruleID=\"4\"><Content deviceid=\"D1$4$0$1\" staytime=\"30\" autoopen=\"1\" "
        "devicename=\"Siren\"/></Action></LinkAction><LinkVideo><Video ruleID=\"4\">"
        "<Content deviceid=\"a$1$0$10\" staytime=\"20\" prepoint=\"4\" devicename=\"V10\"/>"
        "<Content deviceid=\"a$1$0$0\" staytime=\"20\" prepoint=\"1\" devicename=\"V0\"/>"
        "<Content deviceid=\"b$1\" staytime=\"20\" prepoint=\"0\" devicename=\"B\"/>"
        "<Content deviceid=\"a$1$0$2\" staytime=\"20\" prepoint=\"2\" devicename=\"V2\"/></Video></LinkVideo>";
    GiveList({{"A", 1}});
    GiveScheme(1, 1, "A", SchemeText(5, "A", 2, Rule(5, 4, Type(3), kCh5), "", links));
    engine.SetAnalyseEnable(true);
    Report("D1$1$0$5", 3);
    ASSERT_GE(rec.Wait("alarm"), 0);
    Call call = rec.Calls()[size_t(rec.Wait("alarm"))];
    std::vector<std::string> order;
    for (const auto& v : call.info->m_mapLinkVideo)
        order.push_back(v.first);
    EXPECT_EQ((std::vector<std::string>{"b$1", "a$1$0$0", "a$1$0$2", "a$1$0$10"}), order);
    ASSERT_EQ(1u, call.info->m_mapLinkAction.count("D1$4$0$1"));
    EXPECT_TRUE(call.info->m_mapLinkAction.at("D1$4$0$1").m_bAutoOpen);
    EXPECT_EQ("m.wav", std::string(call.info->m_strNoticeSound));
    EXPECT_EQ(2, call.info->m_nLoopCount);
    EXPECT_EQ("Device D1-Ch5", call.info->m_strSourceName);
    std::list<std::string> ids;
    EXPECT_EQ(0, engine.GetLinkVideoIds("D1$1$0$5", 3, 1700000000, ids));
    EXPECT_EQ(4u, ids.size());
    EXPECT_EQ(-1, engine.GetLinkVideoIds(nullptr, 3, 0, ids));
    Wyn::AlarmChannelIdLess less;
    EXPECT_TRUE(less("a$1$0$2", "a$1$0$10"));
    EXPECT_TRUE(less("b$1", "a$1$0$0"));
    EXPECT_FALSE(less("a$1$0$0", "a$1$0$0"));
}

// Violation and picture alarms are matched like reports; the picture block's fields come along.
// A rule names a checkpoint channel by its channel number, which need not be its
// position among the device's checkpoint channels.
TEST_F(Match, CheckpointChannelsAreNamedByTheirNumber)
{
    Load({{5, "A", 1, 2, Rule(5, 0, Type(327), "<Device id=\"B1\"><Channel num=\"2\"/></Device>"), ""}});
    for (const char* channel : {"B1$1$0$1", "B1$1$0$2"}) {
        auto* p = new Pavo::PicDpAlarmMsg();
        p->alarm.reset(new Pavo::PicDpAlarmInfo());
        std::strcpy(p->alarm->szChannelId, channel);
        p->alarm->nAlarmType = 327;
        p->alarm->nAlarmTime = 1700000001;
        engine.PushPavoMsg(Msg(p));
    }
    Settle();
    std::vector<Call> alarms;
    for (const Call& c : rec.Calls())
        if (c.what == "alarm")
            alarms.push_back(c);
    ASSERT_EQ(1u, alarms.size());
    EXPECT_EQ("B1$1$0$2", alarms[0].info->m_strSourceId);
    EXPECT_EQ("Device B1-Lane2", alarms[0].info->m_strSourceName);
    EXPECT_EQ(2, alarms[0].info->m_nAlarmLevel);
}

TEST_F(Match, ViolationAndPictureAlarms)
{
    Load({{5, "A", 1, 2, Rule(5, 0, Type(321) + Type(1), "<Device id=\"D1\"><Channel num=\"0\"/></Device>"), ""}});
    auto* v = new Pavo::ADSPeccancyAlarmMsg();
    std::strcpy(v->szDriverId, "D1");
    std::strcpy(v->szAlarmId, "V-7");
    v->nAlarmType = 1;
    v->nAlarmTime = 1700000000;
    engine.PushPavoMsg(Msg(v));
    auto* p = new Pavo::PicDpAlarmMsg();
    p->alarm.reset(new Pavo::PicDpAlarmInfo());
    std::strcpy(p->alarm->szChannelId, "D1$1$0$0");
    std::strcpy(p->alarm->szPtsIp, "10.0.0.9");
    std::strcpy(p->alarm->szImgPath[5], "/pic/5.jpg");
    p->alarm->nAlarmType = 321;
    p->alarm->nWayNo = 3;
    p->alarm->nAlarmTime = 1700000001;
    engine.PushPavoMsg(Msg(p));
    auto* empty = new Pavo::PicDpAlarmMsg(); // no block: ignored
    engine.PushPavoMsg(Msg(empty));
    Settle();
    std::vector<Call> alarms;
    for (const Call& c : rec.Calls())
        if (c.what == "alarm")
            alarms.push_back(c);
    ASSERT_EQ(2u, alarms.size());
    EXPECT_EQ("V-7", alarms[0].info->m_strAlarmId);
    EXPECT_EQ(1, alarms[0].info->m_nAlarmStatus);
    EXPECT_EQ("D1$1$0$0", alarms[0].info->m_strSourceId);
    EXPECT_EQ(321, alarms[1].info->m_nAlarmType);
    EXPECT_EQ("10.0.0.9", alarms[1].info->m_strPtsIp);
    EXPECT_EQ("/pic/5.jpg", alarms[1].info->m_strPicPath[5]);
    EXPECT_EQ(3, alarms[1].info->m_nWayNo);
    EXPECT_EQ(1700000001, alarms[1].info->m_nAlarmTime);
}
