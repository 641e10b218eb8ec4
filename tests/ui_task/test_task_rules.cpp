// Checks of the task editor and the project dialogs, as tables of cases.
#include <gtest/gtest.h>

#include <set>

#include "tests/fakes/DeviceInfoFake.h"
#include "ui/task/ProjNameRules.h"
#include "ui/task/PurgeTaskChannels.h"
#include "ui/task/TaskEditRules.h"

using namespace Wyn;

namespace {
QString Repeat(const char* utf8, int n)
{
    return QString::fromUtf8(utf8).repeated(n);
}
} // namespace

TEST(TaskEditRules, NamesAndDescriptions)
{
    struct Case {
        QString name, desp;
        const char* refusal; // "" passes
    } cases[] = {
        {Repeat("a", 20), Repeat("d", 80), ""},
        {Repeat("a", 21), QString(), "Task name is not longer than 20!"},
        {QStringLiteral("T"), Repeat("d", 81), "Task description is not longer than 80!"},
        // 20 characters of three bytes are 60 bytes: within 63.
        {Repeat("\xe9\x97\xa8", 20), QString(), ""},
        // Four-byte characters: 15 are 60 bytes, 16 are 64, beyond the 63 the task file holds.
        {Repeat("\xf0\x9f\x93\xb7", 15), QString(), ""},
        {Repeat("\xf0\x9f\x93\xb7", 16), QString(), "Task name is not longer than 20!"},
        {Repeat("\xf0\x9f\x93\xb7", 21), QString(), "Task name is not longer than 20!"},
        // 64 three-byte characters would fit 80 characters but not 255 bytes... 85 would; 80 are 240 bytes.
        {QStringLiteral("T"), Repeat("\xe9\x97\xa8", 80), ""},
        {QStringLiteral("T"), Repeat("\xf0\x9f\x93\xb7", 64), "Task description is not longer than 80!"},
        {QString(), QString(), "task cannot be null!"},
        // The character checks come before the lengths.
        {Repeat("a", 29) + QStringLiteral("<"), QString(), "Be true that the schemeName is not include \\%\"&<>'"},
        {QStringLiteral("T"), QStringLiteral("a&b"), "Be true that the schemedes is not include \\%\"&<>'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.refusal), TaskEditRules::CheckTaskTexts(c.name, c.desp)) << c.name.toStdString();
    for (const char* ch : {"\\", "%", "\"", "&", "<", ">", "'"})
        EXPECT_TRUE(TaskEditRules::HasForbiddenChar(QStringLiteral("a") + QLatin1String(ch))) << ch;
    for (const char* ch : {"/", "$", "#", "*", "?", ":", "|"})
        EXPECT_FALSE(TaskEditRules::HasForbiddenChar(QStringLiteral("a") + QLatin1String(ch))) << ch;
}

TEST(TaskEditRules, StayTimes)
{
    const char* const digital = "Be true that the stay time is Digital";
    const char* const range = "Be true that the stay time is not in 10s-12h";
    struct Case {
        const char* text;
        const char* refusal;
    } cases[] = {{"9", range},
                 {"10", ""},
                 {"43200", ""},
                 {"43201", range},
                 {"0010", ""},
                 {"1e3", digital},
                 {"abc", digital},
                 {"", range},
                 {"-10", digital},
                 {" 15", digital},
                 {"99999999999999999999", range}};
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.refusal), TaskEditRules::CheckStayTime(QString::fromUtf8(c.text))) << c.text;
}

TEST(TaskEditRules, SettingsAndStreams)
{
    const std::pair<int, int> streamTypes[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {-1, 1}};
    for (auto c : streamTypes)
        EXPECT_EQ(c.second, TaskEditRules::ClampStreamType(c.first)) << c.first;
    const std::pair<int, int> stayTimes[] = {{9, 10}, {10, 10}, {43200, 43200}, {43201, 10}, {0, 10}, {600, 600}};
    for (auto c : stayTimes)
        EXPECT_EQ(c.second, TaskEditRules::ClampStayTime(c.first)) << c.first;
    // (default, unit streams) -> stream type of a channel taken from the tree.
    const int streams[][3] = {{1, 1, 1}, {2, 1, 1}, {2, 2, 2}, {3, 2, 1}, {3, 3, 3}, {2, 3, 2}};
    for (auto& c : streams)
        EXPECT_EQ(c[2], TaskEditRules::StreamTypeForUnit(c[0], c[1])) << c[0] << " " << c[1];
}

TEST(TaskEditRules, DeviceIdOfAChannel)
{
    const std::pair<const char*, const char*> cases[] = {
        {"100$1$0$1", "100"}, {"1000$1$0$1", "1000"}, {"a$b$1$0$2", "a$b"}, {"100$1$0", ""}, {"100", ""}, {"", ""}};
    for (auto c : cases)
        EXPECT_EQ(c.second, TaskEditRules::DeviceIdOfChannel(c.first)) << c.first;
}

TEST(ProjNameRules, TheDialogsRefuseNames)
{
    const std::list<std::string> existing = {"Day", "\xe5\xa4\x9c"};
    struct Case {
        QString typed;
        bool adding;
        const char* refusal;
    } cases[] = {
        {QString(), true, "Be sure that the projName is not empty."},
        {QStringLiteral("   "), true, "Be sure that the projName is not include space."},
        {QStringLiteral("a'b"), true, "Be sure that the projName is not include \\%\"&<>'"},
        {Repeat("\xe9\x97\xa8", 20), true, ""},
        {Repeat("\xe9\x97\xa8", 21), true, "Be sure that the length of projName is not more than 20"},
        {QStringLiteral(" Day "), true, "The projName has used, please use other name!"},
        {QString::fromUtf8("\xe5\xa4\x9c"), true, "The projName has used, please use other name!"},
        {QStringLiteral("Day"), false, ""},
        {QStringLiteral("day"), true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.refusal), ProjNameRules::CheckProjName(c.typed, c.adding, existing))
            << c.typed.toStdString();
}

namespace {
// Knows the channels of a set.
class KnownChannels : public DeviceInfoFake {
public:
    std::set<std::string> known;
    bool IsExist(const char* id, int flag) override { return flag == 0 && known.count(id) > 0; }
};

std::list<Task_Wnd_Info> Windows(const std::vector<std::vector<const char*>>& ids)
{
    std::list<Task_Wnd_Info> out;
    for (const auto& w : ids) {
        Task_Wnd_Info window;
        for (const char* id : w) {
            Task_Chnl_Info c;
            c.channelId = id;
            window.channels.push_back(c);
        }
        out.push_back(window);
    }
    return out;
}
} // namespace

TEST(PurgeTaskChannels, VanishedChannelsLeaveTheirWindowsWhichStay)
{
    KnownChannels devices;
    devices.known = {"A$1$0$1", "A$1$0$3"};
    std::list<Task_Wnd_Info> windows = Windows({{"A$1$0$1", "B$1$0$1", "A$1$0$3"}, {"B$1$0$2"}, {}, {"A$1$0$3"}});
    PurgeTaskChannels(&devices, windows);
    const std::vector<std::vector<std::string>> expected = {{"A$1$0$1", "A$1$0$3"}, {}, {}, {"A$1$0$3"}};
    ASSERT_EQ(expected.size(), windows.size());
    size_t i = 0;
    for (const Task_Wnd_Info& w : windows) {
        std::vector<std::string> got;
        for (const Task_Chnl_Info& c : w.channels)
            got.push_back(c.channelId);
        EXPECT_EQ(expected[i], got) << "window " << i;
        ++i;
    }
    // Without a component nothing is taken out.
    std::list<Task_Wnd_Info> kept = Windows({{"B$1$0$1"}});
    PurgeTaskChannels(nullptr, kept);
    EXPECT_EQ(1u, kept.front().channels.size());
}
