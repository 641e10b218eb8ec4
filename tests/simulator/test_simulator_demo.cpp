// The demo site as tolva-sim serves it: the demo schemes made from the
// organisation, the demo commands, and refused commands told on standard error.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SimProcess.h"

using simtest::SimProcess;

namespace {

std::string Unescape(const std::string& line)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            out += line[i];
            continue;
        }
        const char c = line[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

// The document "schemes show DBID" prints.
std::string Shown(SimProcess& sim, int id)
{
    const std::string reply = sim.command("schemes show " + std::to_string(id));
    const size_t at = reply.find(" xml=");
    return at == std::string::npos ? std::string() : Unescape(reply.substr(at + 5));
}

std::string Types(const std::vector<int>& types)
{
    std::string out = "\t\t<Type>\n";
    for (int t : types)
        out += "\t\t\t<AlarmType type=\"" + std::to_string(t) + "\" baseType=\"" + std::to_string(t) + "\" />\n";
    return out + "\t\t</Type>\n";
}

} // namespace

TEST(SimulatorDemo, SchemesCoverEveryCameraAndAlarmInputOfTheDemoSite)
{
    SimProcess sim;
    ASSERT_TRUE(sim.startDefault({"--demo-alarms"}));
    EXPECT_EQ("ok org departments=9 devices=22 channels=59", sim.command("org"));
    EXPECT_EQ("ok schemes=1:Night intrusion:1:1,2:Smoke:1:1,3:Holiday:0:1,4:Camera events:1:1",
              sim.command("schemes list"));

    // Camera events: one rule per video channel in table order (the roof
    // encoder's four, then the reception dome), each bringing up its camera.
    const std::string cameras = Shown(sim, 4);
    EXPECT_EQ(0u,
              cameras.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm>\n\t<AlarmMetadata schemeID=\"1004\" "
                           "templateID=\"1\" toDomain=\"\" schemeName=\"Camera events\" configType=\"0\">\n"))
        << cameras.substr(0, 300);
    EXPECT_NE(cameras.find("<LoopCount value=\"-1\" />"), std::string::npos);
    // Each type plays the sound the alarm-type file names for it.
    EXPECT_NE(cameras.find("<AlarmConfig><Notice><AlarmType id=\"1\" name=\"Video lost\" "
                           "file=\"./Sound/sound_en/alarm.wav\" /><AlarmType id=\"3\" name=\"Motion detect\" "
                           "file=\"./Sound/sound_en/alarm.wav\" />"),
              std::string::npos);
    EXPECT_NE(cameras.find("<TimePeriod defaultlevel=\"3\" divide=\"0\" />"), std::string::npos);
    EXPECT_NE(cameras.find("<Video ruleID=\"4\"><Content deviceid=\"1000002$1$0$1\" devicename=\"Reception Dome\" "
                           "staytime=\"30\" prepoint=\"0\" /></Video>"),
              std::string::npos);
    EXPECT_NE(cameras.find("\t<AlarmEnable schemeID=\"1004\" ruleID=\"4\" toDomain=\"\">\n" + Types({1, 3, 4}) +
                           "\t\t<Object><Device id=\"1000002\"><Channel num=\"1\" /></Device></Object>\n"
                           "\t</AlarmEnable>\n"),
              std::string::npos);
    // The analysing devices' channels also carry the video-analysis types.
    const std::string analysing = Types({1, 3, 4, 302, 303, 305, 306, 307, 309, 326, 579});
    for (const char* object :
         {"<Device id=\"1000043\"><Channel num=\"1\" />", "<Device id=\"1000042\"><Channel num=\"2\" />",
          "<Device id=\"1000041\"><Channel num=\"1\" />"})
        EXPECT_NE(cameras.find(analysing + "\t\t<Object>" + object), std::string::npos) << object;
    // Alarm inputs (never outputs) in Night intrusion, each with the camera it shows.
    const std::string inputs = Shown(sim, 1);
    EXPECT_NE(inputs.find(Types({2, 81, 82, 83, 84, 85}) +
                          "\t\t<Object><Device id=\"1000013\"><Input num=\"13\" /></Device></Object>\n"),
              std::string::npos);
    EXPECT_NE(inputs.find("<Device id=\"1000006\"><Input num=\"3\" />"), std::string::npos);
    EXPECT_NE(inputs.find("<Device id=\"1000001\"><Input num=\"1\" />"), std::string::npos);
    EXPECT_EQ(inputs.find("<Device id=\"1000006\"><Channel"), std::string::npos);
    // The roof hatch shows the roof encoder's first camera; the hosts without cameras the site's first.
    EXPECT_NE(inputs.find("<Content deviceid=\"1000001$1$0$1\" devicename=\"Roof North\""), std::string::npos);
    EXPECT_EQ(inputs.find("1000002$1$0$1"), std::string::npos);
    // Holiday names no sources.
    EXPECT_EQ(Shown(sim, 3).find("<Object>"), std::string::npos);

    // Without --demo-alarms the three schemes name no sources (one rule of external alarms each).
    SimProcess plain;
    ASSERT_TRUE(plain.startDefault());
    EXPECT_EQ("ok schemes=1:Night intrusion:1:1,2:Smoke:1:1,3:Holiday:0:1", plain.command("schemes list"));
    const std::string night = Shown(plain, 1);
    EXPECT_EQ(night.find("<Object>"), std::string::npos);
    EXPECT_NE(night.find("\t<AlarmEnable schemeID=\"1001\" ruleID=\"0\" toDomain=\"\">\n" + Types({2}) +
                         "\t</AlarmEnable>\n</Alarm>\n"),
              std::string::npos);
    EXPECT_NE(night.find("<LinkAction /><LinkVideo /></AlarmConfig>"), std::string::npos);
}

TEST(SimulatorDemo, CommandsOfTheDemoDevices)
{
    SimProcess sim;
    ASSERT_TRUE(sim.startDefault());
    // Without a logged-in console nothing is sent, but each names what it sends.
    EXPECT_EQ("ok demo alarm alarm=880001 sent=0", sim.command("demo alarm"));
    EXPECT_EQ("ok demo behaviour alarm=880002 sent=0", sim.command("demo behaviour 303"));
    EXPECT_EQ("ok demo tracking alarm=880003 sent=0", sim.command("demo tracking"));
    EXPECT_EQ("ok demo face sent=0", sim.command("demo face 5"));
    EXPECT_EQ("ok people counts in=12 out=7", sim.command("demo count 12 7"));
    EXPECT_EQ("ok people counts auto", sim.command("people counts auto"));

    // An organisation without the face camera: the command says so.
    std::ifstream in(simtest::demoOrg(), std::ios::binary);
    std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string member = "<Device id=\"1000043\"/>";
    ASSERT_NE(org.find(member), std::string::npos);
    org.erase(org.find(member), member.size());
    const std::string path = std::string(::testing::TempDir()) + "/demo_without_face.xml";
    std::ofstream(path, std::ios::binary) << org;
    SimProcess other;
    ASSERT_TRUE(other.start({"--org", path, "--password", "x"}) && other.waitListening());
    EXPECT_EQ("error the organisation has no device 1000043 (demo face needs resources/demo/org.xml)",
              other.command("demo face"));
    EXPECT_EQ(0u, other.command("demo alarm").rfind("ok demo alarm", 0));
}

TEST(SimulatorDemo, RefusedCommandsAreToldOnOneLineOfStandardError)
{
    SimProcess sim;
    ASSERT_TRUE(sim.startDefault());
    const char* const bad[] = {"frobnicate",
                               "demo",
                               "demo face 51",
                               "demo face -1",
                               "demo alarm 3 4",
                               "demo count 1",
                               "demo count x 2",
                               "people counts 1 -2",
                               "people counts 99999999999999999999 1",
                               "schemes put x 1 1 N /nonexistent",
                               "schemes show 99",
                               "schemes bogus",
                               "peer nobody alarm 1 2 3 4",
                               "peer ads-01 alarm 1000002 one 3 A",
                               "peer ads-01 ivs-face-alarm 1000043 1 999",
                               "notify fun 70000",
                               "org remove-channel 9$9$9$9",
                               "ptz get 99999",
                               "tvwall nonsense",
                               "locks hold maybe",
                               "hold sideways"};
    for (const char* line : bad) {
        const std::string reply = sim.command(line);
        ASSERT_EQ(0u, reply.rfind("error", 0)) << line << ": " << reply;
        std::string err;
        ASSERT_TRUE(sim.readErrLine(err, 5000)) << line;
        EXPECT_EQ("tolva-sim: " + reply, err) << line;
    }
    // Still serving, and nothing more on standard error.
    EXPECT_EQ(0u, sim.command("sessions").rfind("ok sessions=", 0));
    std::string more;
    EXPECT_FALSE(sim.readErrLine(more, 300)) << more;
}
