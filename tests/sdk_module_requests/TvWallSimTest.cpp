// TV-wall requests against tolva-sim: the walls, the tasks of a wall and a
// task's content, picture-in-picture on the wall decoder, and a wall event
// of a function message told to the simulator.
#include "SimLoginFixture.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

class TvWallSim : public SimLoginFixture {};

} // namespace

TEST_F(TvWallSim, WallsTasksAndContent)
{
    Seen walls;
    ASSERT_TRUE(Ask<GetTvWallListMsg>(
        602, [](GetTvWallListMsg&) {}, walls));
    ASSERT_EQ(0, walls.result);
    GetTvWallListMsg* w = dynamic_cast<GetTvWallListMsg*>(walls.record.get());
    ASSERT_EQ(2, w->entryCount);

    Seen tasks;
    ASSERT_TRUE(Ask<GetTvWallSchemeListMsg>(
        612, [&](GetTvWallSchemeListMsg& m) { m.tvWallId = w->entries[0].dbid; }, tasks));
    ASSERT_EQ(0, tasks.result);
    GetTvWallSchemeListMsg* t = dynamic_cast<GetTvWallSchemeListMsg*>(tasks.record.get());
    ASSERT_EQ(2, t->taskCount);
    EXPECT_STREQ("Day shift", t->tasks[0].name);

    Seen content;
    ASSERT_TRUE(Ask<GetTvWallSchemeInfoMsg>(
        613,
        [&](GetTvWallSchemeInfoMsg& m) {
            m.tvWallId = w->entries[0].dbid;
            m.taskId = t->tasks[1].taskId;
        },
        content));
    ASSERT_EQ(0, content.result);
    GetTvWallSchemeInfoMsg* c = dynamic_cast<GetTvWallSchemeInfoMsg*>(content.record.get());
    std::string text(c->taskText.data());
    EXPECT_EQ(size_t(c->taskTextSize), text.size() + 1);
    EXPECT_NE(std::string::npos, text.find("name=\"Night shift\"")) << text;

    // A task the wall does not have is refused with status 531.
    Seen missing;
    ASSERT_TRUE(Ask<GetTvWallSchemeInfoMsg>(
        613,
        [](GetTvWallSchemeInfoMsg& m) {
            m.tvWallId = 2;
            m.taskId = 11;
        },
        missing));
    EXPECT_EQ(PAVO_RET_SERVER_BASE + 531, missing.result);

    Seen pip;
    ASSERT_TRUE(Ask<PIPMapToTvWallMsg>(
        618,
        [](PIPMapToTvWallMsg& m) {
            strcpy(m.matrixId, "1000003");
            m.entries[0] = PipEntry{1, 0, 0, 1920, 1080, 1, 2, 1};
        },
        pip));
    EXPECT_EQ(0, pip.result);
}

TEST_F(TvWallSim, WallEventOfAFunctionMessage)
{
    Listen(9);
    size_t from = CallbackCount();
    EXPECT_EQ(0u, sim.Command("notify fun 205 Lobby 001002 12 3").find("ok fun sent=1"));
    Seen note;
    TvWallNotifyMsg* r = Note<TvWallNotifyMsg>(611, from, note);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(0, r->changeKind);
    EXPECT_EQ(12, r->wall.dbid);
    EXPECT_EQ(3, r->wall.stat);
    EXPECT_STREQ("Lobby", r->wall.name);
    EXPECT_STREQ("001002", r->wall.orgCode);
}
