// The walls the task editor offers and the current wall's stored tasks.
#include <gtest/gtest.h>

#include "ui/tvwall/TVWallTaskBook.h"

using namespace Wyn;

namespace {

std::vector<int> WallIds(const TVWallTaskBook& book)
{
    std::vector<int> ids;
    for (const TVWallNameEntry& w : book.Walls())
        ids.push_back(w.id);
    return ids;
}

std::vector<int> TaskIds(const TVWallTaskBook& book)
{
    std::vector<int> ids;
    for (const TVWallTaskRef& t : book.Tasks())
        ids.push_back(t.id);
    return ids;
}

TVWallTaskRef Task(int id, const char* name, int online = 0)
{
    TVWallTaskRef t;
    t.id = id;
    t.name = name;
    t.desc = "desc";
    t.online = online;
    return t;
}

} // namespace

TEST(TvWallTaskBook, WallsKeepTheirOrderAndARenamedWallGoesLast)
{
    TVWallTaskBook book;
    EXPECT_EQ(-1, book.FirstWallId());
    book.SetWalls({{3, "Hall"}, {1, "Lobby"}, {2, "Gate"}});
    EXPECT_EQ((std::vector<int>{3, 1, 2}), WallIds(book));
    EXPECT_EQ(3, book.FirstWallId());
    EXPECT_EQ("Lobby", book.WallName(1));
    EXPECT_EQ("", book.WallName(9));
    EXPECT_TRUE(book.HasWall(2));
    EXPECT_FALSE(book.HasWall(9));

    EXPECT_FALSE(book.AddWall(1, "Again")) << "listed already";
    EXPECT_EQ("Lobby", book.WallName(1));
    EXPECT_TRUE(book.AddWall(4, "Yard"));
    EXPECT_FALSE(book.RenameWall(3, "Hall")) << "the same name";
    EXPECT_FALSE(book.RenameWall(9, "None")) << "not listed";
    EXPECT_TRUE(book.RenameWall(3, "Main hall"));
    EXPECT_EQ((std::vector<int>{1, 2, 4, 3}), WallIds(book));
    EXPECT_EQ("Main hall", book.WallName(3));
    book.RemoveWall(1);
    book.RemoveWall(9);
    EXPECT_EQ((std::vector<int>{2, 4, 3}), WallIds(book));
    EXPECT_EQ(2, book.FirstWallId());
    book.SetWalls({});
    EXPECT_TRUE(book.Walls().empty());
}

TEST(TvWallTaskBook, ARenamedTaskGoesLastAndKeepsItsOtherFields)
{
    TVWallTaskBook book;
    book.SetTasks({Task(10, "Day", 1), Task(11, "Night"), Task(12, "Event")});
    ASSERT_NE(nullptr, book.FindTask(11));
    EXPECT_EQ("Night", book.FindTask(11)->name);
    EXPECT_EQ(nullptr, book.FindTask(-1)) << "the new layout is no stored task";
    EXPECT_FALSE(book.RenameTask(99, "None"));
    EXPECT_TRUE(book.RenameTask(10, "Daytime"));
    EXPECT_EQ((std::vector<int>{11, 12, 10}), TaskIds(book));
    const TVWallTaskRef* renamed = book.FindTask(10);
    ASSERT_NE(nullptr, renamed);
    EXPECT_EQ("Daytime", renamed->name);
    EXPECT_EQ(1, renamed->online);
    EXPECT_EQ("desc", renamed->desc);
    book.RemoveTask(11);
    book.RemoveTask(99);
    EXPECT_EQ((std::vector<int>{12, 10}), TaskIds(book));
    book.ClearTasks();
    EXPECT_TRUE(book.Tasks().empty());
}
