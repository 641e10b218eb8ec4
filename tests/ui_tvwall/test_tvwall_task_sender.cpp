// The task editor's sends to the wall and its checks before a task is stored,
// on a TV-wall task component without a platform.
#include <gtest/gtest.h>

#include <QString>

#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/tvwall/TVWallTaskSender.h"

using namespace Wyn;

namespace {

// Numbers each send; answers the plan, decoder and name questions as set.
class SendingWall : public tvwalltest::TVMatrixTaskFake {
public:
    int nextSequence = 100;
    int planResult = 0;
    std::string planName;
    std::vector<int> decoders;
    int nameAnswer = 1;
    std::vector<std::string> namesAsked;

    int SendTaskToMatrix(const TVWallSendParam& p) override
    {
        sent.push_back(p);
        return nextSequence++;
    }
    int GetCurrentProjectName(int, std::string& name) override
    {
        name = planName;
        return planResult;
    }
    int GetScreenIdList(std::vector<int>& out) override
    {
        out = decoders;
        return int(decoders.size());
    }
    int CheckTaskName(const char* name) override
    {
        namesAsked.push_back(name);
        return nameAnswer;
    }
};

struct Sent {
    int kind, wallId, screenId, value, task;
};

Sent Of(const TVWallSendParam& p)
{
    return {p.kind, p.wallId, p.screenId, p.value, p.extra[0]};
}

} // namespace

// The request fields of each send, and the sequence the component gives back.
TEST(TvWallTaskSender, EachSendFillsItsOwnFields)
{
    SendingWall wall;
    TVWallTaskSender sender;
    sender.SetComponent(&wall);
    const struct {
        const char* what;
        int sequence;
        Sent want;
    } cases[] = {
        {"whole task", sender.SendWholeTask(7, 42), {0, 7, 0, 0, 42}},
        {"one window", sender.SendWindow(7, 3, 2), {1, 7, 3, 2, 0}},
        {"window emptied", sender.ClearWindow(7, 3, 2), {2, 7, 3, 2, 0}},
        // The task of a cleared screen travels as the integer parameter.
        {"screen cleared", sender.ClearScreen(7, 3, 42), {12, 7, 3, 42, 0}},
        {"start all", sender.StartOrStop(true, 7, -1, -1), {15, 7, -1, -1, 0}},
        {"stop one window", sender.StartOrStop(false, 7, 3, 1), {16, 7, 3, 1, 0}},
    };
    ASSERT_EQ(std::size(cases), wall.sent.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Sent got = Of(wall.sent[i]);
        const Sent& want = cases[i].want;
        EXPECT_EQ(100 + int(i), cases[i].sequence) << cases[i].what;
        EXPECT_EQ(want.kind, got.kind) << cases[i].what;
        EXPECT_EQ(want.wallId, got.wallId) << cases[i].what;
        EXPECT_EQ(want.screenId, got.screenId) << cases[i].what;
        EXPECT_EQ(want.value, got.value) << cases[i].what;
        EXPECT_EQ(want.task, got.task) << cases[i].what;
        EXPECT_TRUE(wall.sent[i].projName.empty()) << cases[i].what;
    }
}

TEST(TvWallTaskSender, WithoutAComponentNothingIsSentOrAllowed)
{
    TVWallTaskSender sender;
    EXPECT_EQ(-1, sender.SendWholeTask(1, 2));
    EXPECT_EQ(-1, sender.ClearScreen(1, 2, 3));
    EXPECT_FALSE(sender.HasRunningPlan(1));
    EXPECT_FALSE(sender.HasDecoders());
    EXPECT_EQ(TaskNameRefusal::None, sender.CheckTaskName(QStringLiteral("Night"), QStringLiteral("Add Task")))
        << "only the component knows the stored names";
    SendingWall wall;
    sender.SetComponent(&wall);
    sender.SetComponent(nullptr);
    EXPECT_EQ(-1, sender.SendWindow(1, 2, 3));
    EXPECT_TRUE(wall.sent.empty());
}

TEST(TvWallTaskSender, SingleSendsReachTheWallOnlineOrForTheRunningTask)
{
    const struct {
        bool online;
        int running, current;
        bool drives;
    } cases[] = {
        {true, -1, -1, true}, {true, 5, 6, true},   {false, -1, -1, false},
        {false, 5, 5, true},  {false, 5, 6, false}, {false, -1, 5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.drives, TVWallTaskSender::CanDriveWall(c.online, c.running, c.current))
            << c.online << " running " << c.running << " current " << c.current;
}

TEST(TvWallTaskSender, RunningPlanAndDecodersComeFromTheComponent)
{
    SendingWall wall;
    TVWallTaskSender sender;
    sender.SetComponent(&wall);
    EXPECT_FALSE(sender.HasRunningPlan(1)) << "no plan name";
    wall.planName = "Night";
    EXPECT_TRUE(sender.HasRunningPlan(1));
    wall.planResult = -1;
    EXPECT_FALSE(sender.HasRunningPlan(1)) << "a failed query is no plan";
    EXPECT_FALSE(sender.HasDecoders());
    wall.decoders = {4};
    EXPECT_TRUE(sender.HasDecoders());
}

TEST(TvWallTaskSender, TaskNamesAreCheckedInOrder)
{
    SendingWall wall;
    TVWallTaskSender sender;
    sender.SetComponent(&wall);
    const QString reserved = QStringLiteral("Add Task");
    const struct {
        QString name;
        TaskNameRefusal want;
    } cases[] = {
        {QString(), TaskNameRefusal::Empty},
        {QStringLiteral("   "), TaskNameRefusal::Empty},
        {QStringLiteral("a\\b"), TaskNameRefusal::BadCharacter},
        {QStringLiteral("50%"), TaskNameRefusal::BadCharacter},
        {QStringLiteral("say \"hi\""), TaskNameRefusal::BadCharacter},
        {QStringLiteral("A&B"), TaskNameRefusal::BadCharacter},
        {QStringLiteral("<x>"), TaskNameRefusal::BadCharacter},
        {QStringLiteral("it's"), TaskNameRefusal::BadCharacter},
        {QString(22, QLatin1Char('n')), TaskNameRefusal::TooLong},
        {QString(21, QLatin1Char('n')), TaskNameRefusal::None},
        {QStringLiteral(" ") + QString(21, QChar(0x5927)) + QStringLiteral(" "), TaskNameRefusal::None},
        {QStringLiteral(" Add Task "), TaskNameRefusal::Reserved},
        {QStringLiteral("Morning"), TaskNameRefusal::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(c.want), int(sender.CheckTaskName(c.name, reserved))) << c.name.toStdString();
    // The stored names are asked last, with the trimmed name.
    wall.namesAsked.clear();
    wall.nameAnswer = 0;
    EXPECT_EQ(TaskNameRefusal::Taken, sender.CheckTaskName(QStringLiteral(" Morning "), reserved));
    EXPECT_EQ(std::vector<std::string>{"Morning"}, wall.namesAsked);
    wall.namesAsked.clear();
    EXPECT_EQ(TaskNameRefusal::TooLong, sender.CheckTaskName(QString(30, QLatin1Char('n')), reserved));
    EXPECT_TRUE(wall.namesAsked.empty()) << "a refused name is not looked up";
}
