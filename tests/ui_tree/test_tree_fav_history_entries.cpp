// Favourites and history entries without a view: renaming, putting first, trimming.
#include <gtest/gtest.h>

#include "tests/ui_tree/TreeItemsFixture.h"
#include "ui/DeviceTree/FavouriteHistoryEntries.h"
#include "ui/DeviceTree/TreeIdIndex.h"
#include "ui/DeviceTree/TreeModel.h"

namespace treetest {
namespace {

using Wyn::TreeItem;

struct Entries {
    Wyn::TreeModel model{nullptr};
    Wyn::TreeIdIndex ids;
    int iconFlags = 0xF;
    Wyn::FavouriteHistoryEntries entries{ids, iconFlags, nullptr, &model};
    TreeItem* root = AddItem(model.RootItem(), {53}, "History", "History");
    QList<TreeItem*> relabelled;
    Entries()
    {
        model.SetTopItem(root);
        entries.relabelled = [this](TreeItem* i) { relabelled << i; };
        entries.remove = [this](TreeItem* i) {
            const int row = i->row();
            model.BeginRemoveRows(i->parent(), row, row);
            ids.ForgetSubtree(i);
            i->parent()->removeChild(i);
            delete i;
            model.EndRemoveRows();
        };
    }
    QStringList Ids() const
    {
        QStringList out;
        for (TreeItem* c : root->children())
            out << c->GetId();
        return out;
    }
};

TEST(FavouriteHistoryEntries, RefusedNamesLeaveTheItemAndNewNamesMarkTheTreeChanged)
{
    Entries e;
    TreeItem* folder = AddItem(e.root, {53}, "4", "Evening");
    struct Case {
        const char* name;
        const char* refusal;
    } cases[] = {{"a<b", "\"&<>' is forbidden!"},
                 {"x&y", "\"&<>' is forbidden!"},
                 {"50%", "\"&<>' is forbidden!"},
                 {"", "favorite name can't be null!"},
                 {"123456789012345678901234567890123456789012345678901", "The max length of favourate name is 50!"}};
    for (const Case& c : cases) {
        bool changed = false;
        EXPECT_EQ(QString::fromUtf8(c.refusal), e.entries.Rename(folder, e.root, QString::fromUtf8(c.name), &changed))
            << c.name;
        EXPECT_FALSE(changed);
        EXPECT_EQ(QStringLiteral("Evening"), folder->GetName());
        EXPECT_EQ(QStringLiteral("Evening"), folder->data(0));
    }
    bool changed = false;
    EXPECT_EQ(QStringLiteral("-"), e.entries.Rename(e.root, e.root, QStringLiteral("Top"), &changed));
    EXPECT_EQ(QStringLiteral("-"), e.entries.Rename(nullptr, e.root, QStringLiteral("Top"), &changed));
    EXPECT_EQ(QString(), e.entries.Rename(folder, e.root, QStringLiteral("Evening"), &changed));
    EXPECT_FALSE(changed) << "the same name is no change";
    EXPECT_EQ(QString(), e.entries.Rename(folder, e.root, QStringLiteral("Night shift"), &changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(QStringLiteral("Night shift"), folder->data(0));
    EXPECT_EQ(QList<TreeItem*>{folder}, e.relabelled);
}

TEST(FavouriteHistoryEntries, EntriesPutFirstPushTheLastOnesOut)
{
    Entries e;
    for (const char* id : {"a$1$0$0", "b$1$0$0", "c$1$0$0", "d$1$0$0"}) {
        TreeItem* made =
            e.entries.InsertFirst(e.root, 3, Wyn::NodeTypeMask::Bit(Wyn::KIND_CHANNEL), QStringLiteral("Cam"),
                                  QString::fromLatin1(id), 1, 1, 7);
        ASSERT_EQ(e.root->child(0), made);
        EXPECT_EQ(7, made->GetChnlNo());
        EXPECT_EQ(1, made->GetUnitType());
    }
    EXPECT_EQ((QStringList{"d$1$0$0", "c$1$0$0", "b$1$0$0"}), e.Ids());
    EXPECT_EQ(nullptr, e.ids.FirstItemOfId(QStringLiteral("a$1$0$0")));
    EXPECT_NE(nullptr, e.ids.FirstItemOfId(QStringLiteral("b$1$0$0")));
    // At least one entry stays whatever the most.
    e.entries.InsertFirst(e.root, 0, Wyn::NodeTypeMask::Bit(Wyn::KIND_CHANNEL), QStringLiteral("Cam"),
                          QStringLiteral("e$1$0$0"), 1, 1, 0);
    EXPECT_EQ(QStringList{"e$1$0$0"}, e.Ids());
    e.entries.ClearItems(e.root);
    EXPECT_TRUE(e.Ids().isEmpty());
    EXPECT_EQ(0, e.ids.size());
    EXPECT_EQ(nullptr, e.entries.InsertFirst(nullptr, 3, {}, QString(), QString(), 0, 0, 0));
}

TEST(FavouriteHistoryEntries, OptionsRetitleTheRootAndTrimTheOldestEntries)
{
    Entries e;
    for (const char* id : {"a", "b", "c", "d"})
        AddItem(e.root, {2}, id, id);
    e.entries.ApplyOptions(e.root, QStringLiteral("Recently opened"), 2);
    EXPECT_EQ(QStringLiteral("Recently opened"), e.root->data(0));
    EXPECT_EQ((QStringList{"c", "d"}), e.Ids());
    EXPECT_EQ(QList<TreeItem*>{e.root}, e.relabelled);
    // An empty title keeps the label.
    e.entries.ApplyOptions(e.root, QString(), 5);
    EXPECT_EQ(QStringLiteral("Recently opened"), e.root->data(0));
    EXPECT_EQ((QStringList{"c", "d"}), e.Ids());
}

} // namespace
} // namespace treetest
