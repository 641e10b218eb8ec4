// The engine against tolva-sim after a real login: the scheme download, the
// alarm server's subscription, saving, deleting, notices and analysed alarms.
#include <cstdio>
#include <fstream>
#include <thread>

#include "components/AlarmAnalyse/XMLAlarmParser.h"
#include "tests/alarmanalyse/EngineFixture.h"
#include "tests/alarmanalyse/XmlCheck.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "tests/components/LoginSimFixture.h"

using alarmtest::Call;
using alarmtest::Recorder;

namespace {

bool Until(const std::function<bool()>& done, int timeoutMs = 20000)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string Unescape(const std::string& line)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            out += line[i];
            continue;
        }
        char c = line[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

const char kDefaultHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm>\n"
                            "\t<AlarmPeriod schemeID=\"0\" toDomain=\"\">\n\t\t<Time id=\"0\">\n"
                            "\t\t\t<BeginTime>00:00:00</BeginTime>\n\t\t\t<EndTime>23:59:59</EndTime>\n"
                            "\t\t\t<AlarmGrade>1</AlarmGrade>\n\t\t</Time>\n\t</AlarmPeriod>\n"
                            "\t<AlarmEnable schemeID=\"0\" ruleID=\"0\" toDomain=\"\">\n\t\t<Type>\n"
                            "\t\t\t<AlarmType type=\"8\" baseType=\"8\" />\n"
                            "\t\t\t<AlarmType type=\"40\" baseType=\"40\" />\n";
const char kDefaultTail[] = "\t\t\t<AlarmType type=\"1002\" baseType=\"1002\" />\n\t\t</Type>\n\t\t<Object>\n"
                            "\t\t\t<Department coding=\"001\" />\n\t\t</Object>\n\t</AlarmEnable>\n</Alarm>\n";
const char kEmptyScheme[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm />\n";

class AlarmSim : public logintest::LoginSimFixture {
protected:
    void SetUp() override
    {
        // The alarm server is reached through the server manager.
        Pavo::RegisterServerMgrModule();
    }
    void LoginAll(const std::vector<std::string>& simArgs = {})
    {
        ASSERT_NO_FATAL_FAILURE(StartAll(simArgs));
        ASSERT_EQ(0, alarm->AddListen(&rec));
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitEnd(60000));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 1000));
        alarm->SetAnalyseEnable(true);
    }
    std::string Journal() { return sim.command("schemes journal"); }
    bool JournalHas(const std::string& entry)
    {
        return Until([&] { return (Journal() + ",").find(entry + ",") != std::string::npos; });
    }
    std::vector<std::string> Enables()
    {
        std::vector<std::string> out;
        std::string n = sim.command("schemes enables");
        int count = std::atoi(n.c_str() + std::string("ok enables=").size());
        for (int i = 0; i < count; ++i)
            out.push_back(Unescape(sim.command("schemes enable " + std::to_string(i)).substr(10)));
        return out;
    }
    size_t EnableCount(const std::string& text)
    {
        size_t n = 0;
        for (const std::string& e : Enables())
            n += e == text ? 1 : 0;
        return n;
    }
    std::string DefaultEnable()
    {
        for (const std::string& e : Enables())
            if (e.find("<Department coding=\"001\" />") != std::string::npos)
                return e;
        return std::string();
    }
    size_t EnablesNaming(const std::string& scheme)
    {
        size_t n = 0;
        for (const std::string& e : Enables())
            n += e.find("schemeName=\"" + scheme + "\"") != std::string::npos ? 1 : 0;
        return n;
    }
    std::string StoredXml(const char* dbId)
    {
        AlarmSchemeData d;
        if (alarm->GetAlarmSchemeById(std::atoi(dbId), &d) != 0)
            return std::string();
        std::string text;
        XMLAlarmParser::Print(&d, ALARM_SECTION_ALL, text);
        return text;
    }
    std::string File(const std::string& name, const std::string& text)
    {
        std::string path = std::string(::testing::TempDir()) + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    Recorder rec;
};

} // namespace

TEST_F(AlarmSim, LoginDownloadsTemplatesListAndFilesAndSubscribes)
{
    LoginAll();
    // The demo store: 1 "Night intrusion" and 2 "Smoke" open, 3 "Holiday" closed; files in name order.
    ASSERT_TRUE(JournalHas("file:2"));
    EXPECT_EQ("ok journal=template:0,list,file:3,file:1,file:2", Journal());
    // How often each one comes depends on when the alarm server's login
    // lands (it re-sends them); each comes at least once, the closed one never.
    ASSERT_TRUE(Until([&] {
        return EnablesNaming("Smoke") >= 1 && EnablesNaming("Night intrusion") >= 1 && !DefaultEnable().empty();
    }));
    EXPECT_EQ(0u, EnablesNaming("Holiday"));
    std::string def = DefaultEnable();
    EXPECT_EQ(0u, def.find(kDefaultHead));
    EXPECT_EQ(def.size() - (sizeof kDefaultTail - 1), def.rfind(kDefaultTail));
    std::string dump = alarmtest::EtreeDump(def);
    EXPECT_EQ(848, std::count(dump.begin(), dump.end(), '\n') - 10) << "1 + 45 + 802 alarm types";
    EXPECT_NE(std::string::npos, dump.find("AlarmType type=300 baseType=300\n"));
    EXPECT_EQ(std::string::npos, dump.find("AlarmType type=85 "));
    // The alarm session's own empty scheme, the default rule, the two open schemes.
    EXPECT_GE(EnableCount(kEmptyScheme), 1u);
    Wyn::SchemeInfoMap list;
    ASSERT_EQ(0, alarm->GetAlarmSchemeList(list));
    EXPECT_EQ(3u, list.size());
    const size_t empties = EnableCount(kEmptyScheme), defaults = EnableCount(def);
    const size_t smokes = EnablesNaming("Smoke"), nights = EnablesNaming("Night intrusion");

    // The alarm server comes back: the default rule and every open scheme again.
    EXPECT_EQ("ok", sim.command("peer ads-01 stop").substr(0, 2));
    EXPECT_EQ("ok", sim.command("peer ads-01 start").substr(0, 2));
    ASSERT_TRUE(Until(
        [&] {
            return EnableCount(kEmptyScheme) > empties && EnableCount(def) > defaults &&
                   EnablesNaming("Smoke") > smokes && EnablesNaming("Night intrusion") > nights;
        },
        90000));
    EXPECT_EQ(0u, EnablesNaming("Holiday"));
}

TEST_F(AlarmSim, SaveDeleteAndNotices)
{
    LoginAll();
    ASSERT_TRUE(JournalHas("file:2"));
    ASSERT_TRUE(Until([&] { return !StoredXml("2").empty(); }));

    // A new scheme: saved (0); a second one under a name in use (1); one whose document has no link (3).
    AlarmSchemeData doc;
    ASSERT_EQ(0, XMLAlarmParser(&doc).ParseBuffer(alarmtest::SchemeText(77, "Fresh", 2, "").c_str(),
                                                  int(alarmtest::SchemeText(77, "Fresh", 2, "").size()), false));
    ASSERT_EQ(0, alarm->SaveAlarmScheme("Fresh", 0, 1, "new one", 77, &doc));
    int at = rec.Wait("save");
    ASSERT_GE(at, 0);
    EXPECT_EQ(0, rec.Calls()[size_t(at)].value);
    EXPECT_EQ(77, rec.Calls()[size_t(at)].id);
    AlarmSchemeData clash;
    std::string clashText = alarmtest::SchemeText(78, "Smoke", 2, "");
    ASSERT_EQ(0, XMLAlarmParser(&clash).ParseBuffer(clashText.data(), int(clashText.size()), false));
    ASSERT_EQ(0, alarm->SaveAlarmScheme("Smoke", 0, 1, "", 78, &clash));
    at = rec.Wait("save", 10000, size_t(at) + 1);
    ASSERT_GE(at, 0);
    EXPECT_EQ(1, rec.Calls()[size_t(at)].value);
    AlarmSchemeData bare;
    bare.AddMetadata(79)->SetSchemeName("Bare");
    ASSERT_EQ(0, alarm->SaveAlarmScheme("Bare", 0, 0, "", 79, &bare));
    at = rec.Wait("save", 10000, size_t(at) + 1);
    ASSERT_GE(at, 0);
    EXPECT_EQ(3, rec.Calls()[size_t(at)].value);

    // Deleting "Smoke" (database id 2).
    ASSERT_GT(alarm->DelAlarmScheme(2), 0);
    at = rec.Wait("del");
    ASSERT_GE(at, 0);
    EXPECT_EQ(0, rec.Calls()[size_t(at)].value);
    EXPECT_EQ(1002, rec.Calls()[size_t(at)].id);
    EXPECT_EQ("Smoke", rec.Calls()[size_t(at)].text);
    EXPECT_TRUE(JournalHas("delete:2"));
    EXPECT_EQ(-1, alarm->DelAlarmScheme(2));

    // Notices: scheme 1 deleted (6), a template added (1), templates deleted (3).
    size_t from = rec.Calls().size();
    EXPECT_EQ("ok fun sent=1", sim.command("notify fun 89 - gone 1"));
    at = rec.Wait("scheme", 10000, from);
    ASSERT_GE(at, 0);
    EXPECT_EQ(5, rec.Calls()[size_t(at)].value);
    EXPECT_EQ(1001, rec.Calls()[size_t(at)].id);
    EXPECT_EQ("Night intrusion|gone", rec.Calls()[size_t(at)].text);
    from = rec.Calls().size();
    EXPECT_EQ("ok fun sent=1", sim.command("notify fun 184 abc"));
    EXPECT_EQ("ok fun sent=1", sim.command("notify fun 184 2"));
    at = rec.Wait("template", 10000, from);
    ASSERT_GE(at, 0);
    EXPECT_EQ(2, rec.Calls()[size_t(at)].id);
    EXPECT_TRUE(JournalHas("template:2"));
    EXPECT_EQ(std::string::npos, Journal().find("template:0,template"));
    from = rec.Calls().size();
    EXPECT_EQ("ok fun sent=1", sim.command("notify fun 186 1,3"));
    ASSERT_TRUE(Until([&] {
        for (const Call& c : rec.Calls())
            if (c.what == "template" && c.value == 2 && c.text == "(null)")
                return true;
        return false;
    }));
    // "Holiday" named template 1: saved again closed and without template.
    EXPECT_TRUE(JournalHas("save:3:Holiday:0:0"));
}

TEST_F(AlarmSim, MissingTemplateAndAnalysedReports)
{
    ASSERT_NO_FATAL_FAILURE(StartAll());
    // A scheme naming template 9, which the server does not have.
    std::string text = alarmtest::SchemeText(4242, "Orphan", 2, "");
    ASSERT_EQ("ok put=4", sim.command("schemes put 4 1 9 Orphan " + File("orphan.xml", text)));
    ASSERT_EQ(0, alarm->AddListen(&rec));
    ASSERT_EQ(0, Login("s3cret"));
    ASSERT_TRUE(recorder.WaitEnd(60000));
    alarm->SetAnalyseEnable(true);
    EXPECT_TRUE(JournalHas("save:4:Orphan:0:0"));

    // A report reaches the raw listener; its source is a channel of the organisation.
    EXPECT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000002 1 305 X1"));
    int at = rec.Wait("ivs");
    ASSERT_GE(at, 0);
    const std::string source = rec.Calls()[size_t(at)].text;
    Wyn::ChannelInfo channel;
    ASSERT_EQ(0, device->GetChnlBaseInfo(source.c_str(), &channel));
    EXPECT_EQ(-1, rec.Wait("alarm", 0));

    // A scheme covering that channel arrives by notice; the next report is analysed.
    std::string rule = alarmtest::Rule(4343, 0, alarmtest::Type(305),
                                       "<Device id=\"" + channel.strDeviceId + "\"><Channel num=\"" +
                                           std::to_string(channel.nChannelIndex) + "\"/></Device>");
    ASSERT_EQ("ok put=5", sim.command("schemes put 5 1 0 Watch " +
                                      File("watch.xml", alarmtest::SchemeText(4343, "Watch", 2, rule))));
    size_t from = rec.Calls().size();
    EXPECT_EQ("ok fun sent=1", sim.command("notify fun 87 - - 5"));
    at = rec.Wait("scheme", 10000, from);
    ASSERT_GE(at, 0);
    EXPECT_EQ(4, rec.Calls()[size_t(at)].value);
    EXPECT_EQ(4343, rec.Calls()[size_t(at)].id);
    EXPECT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000002 1 305 X2"));
    at = rec.Wait("alarm");
    ASSERT_GE(at, 0);
    Call c = rec.Calls()[size_t(at)];
    EXPECT_EQ(source, c.info->m_strSourceId);
    EXPECT_EQ("X2", c.info->m_strAlarmId);
    EXPECT_EQ("Watch", c.info->m_strSchemeName);
    EXPECT_EQ(2, c.info->m_nAlarmLevel);
    // A channel the organisation does not hold and a type without class: silence.
    EXPECT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 9999999 1 305 X3"));
    EXPECT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000002 1 30 X4"));
    EXPECT_EQ("ok peccancy sent=1", sim.command("peer ads-01 peccancy 1000002 90 60"));
    EXPECT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000002 1 305 X5"));
    ASSERT_TRUE(Until([&] { return rec.Count("alarm") == 2; }));
    EXPECT_EQ("X5", rec.Calls()[size_t(rec.Wait("alarm", 0, size_t(at) + 1))].info->m_strAlarmId);
}

TEST_F(AlarmSim, DemoSchemesAnalyseTheDemoAlarmsFromTheFirstLogin)
{
    LoginAll({"--demo-alarms"});
    ASSERT_TRUE(JournalHas("file:4"));
    // The reception dome's motion: "Camera events", level 3, bringing up the dome.
    ASSERT_TRUE(Until([&] { return sim.command("demo alarm").find(" sent=1") != std::string::npos; }));
    int at = rec.Wait("alarm");
    ASSERT_GE(at, 0);
    Call c = rec.Calls()[size_t(at)];
    EXPECT_EQ("1000002$1$0$1", c.info->m_strSourceId);
    EXPECT_EQ("Camera events", c.info->m_strSchemeName);
    EXPECT_EQ(3, c.info->m_nAlarmLevel);
    EXPECT_EQ(3, c.info->m_nAlarmType);
    EXPECT_EQ("./Sound/sound_en/alarm.wav", c.info->m_strNoticeSound);
    ASSERT_EQ(1u, c.info->m_mapLinkVideo.size());
    EXPECT_EQ("1000002$1$0$1", c.info->m_mapLinkVideo.begin()->first);
    EXPECT_EQ("Reception Dome", c.info->m_mapLinkVideo.begin()->second.m_strDeviceName);
    // A fence zone's input: "Night intrusion", level 2; the behaviour camera's line crossing.
    const size_t from = rec.Calls().size();
    EXPECT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000013 13 2 F13"));
    at = rec.Wait("alarm", 20000, from);
    ASSERT_GE(at, 0);
    c = rec.Calls()[size_t(at)];
    EXPECT_EQ("1000013$3$0$13", c.info->m_strSourceId);
    EXPECT_EQ("Night intrusion", c.info->m_strSchemeName);
    EXPECT_EQ(2, c.info->m_nAlarmLevel);
    EXPECT_EQ(0u, sim.command("demo behaviour").rfind("ok demo behaviour", 0));
    at = rec.Wait("alarm", 20000, size_t(at) + 1);
    ASSERT_GE(at, 0);
    c = rec.Calls()[size_t(at)];
    EXPECT_EQ("1000042$1$0$1", c.info->m_strSourceId);
    EXPECT_EQ("Camera events", c.info->m_strSchemeName);
    EXPECT_EQ(302, c.info->m_nAlarmType);
}
