// Trees read beside a view-less model and put in place (whole, or under a
// parent), and status changes with their online counts, without a window
// (the icons they take are the control's tests').
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui_tree/TreeItemsFixture.h"
#include "ui/DeviceTree/TreeBuild.h"
#include "ui/DeviceTree/TreeCheckSpread.h"
#include "ui/DeviceTree/TreeCtrlOptions.h"
#include "ui/DeviceTree/TreeDepCounts.h"
#include "ui/DeviceTree/TreeIdIndex.h"
#include "ui/DeviceTree/TreeModel.h"
#include "ui/DeviceTree/TreeStatusChange.h"

namespace treetest {
namespace {

using Wyn::TreeBuild;
using Wyn::TreeItem;

// A reader of one element as the control's is, reduced: departments (the top
// one without a parent) with their children, devices with their status; any
// other element makes nothing.
TreeItem* ReadPlain(TreeBuild::Built* built, pugi::xml_node e, TreeItem* parent, TreeItem* prev)
{
    const bool dep = std::strcmp(e.name(), "Department") == 0;
    if (!dep && std::strcmp(e.name(), "Device") != 0)
        return prev;
    auto* item = new TreeItem(nullptr, parent);
    item->SetTypeMask(Wyn::NodeTypeMask::Bit(dep ? (parent ? 0 : 52) : 1));
    item->SetId(QString::fromUtf8(e.attribute("id").as_string("")));
    item->SetName(QString::fromUtf8(e.attribute("name").as_string("")));
    item->setData(0, item->GetName());
    item->SetStatus(e.attribute("status").as_int(0));
    if (parent)
        parent->insertChild(prev && prev->parent() == parent ? prev->row() + 1 : 0, item);
    built->idItem.insert(item);
    if (dep) {
        built->counts[item];
        TreeItem* after = nullptr;
        for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element)
                after = ReadPlain(built, c, item, after);
    } else {
        Wyn::TreeDepCounts::CountInBuild(built->counts, item, item->GetStatus(), +1);
    }
    return item;
}

const char* const kTree = "<?xml version=\"1.0\"?>\n"
                          "<Department id=\"001\" name=\"Top\">\n"
                          " <Department id=\"002\" name=\"East\">\n"
                          "  <Device id=\"d1\" name=\"Gate\" status=\"1\"/>\n"
                          "  <Device id=\"d2\" name=\"Yard\" status=\"0\"/>\n"
                          " </Department>\n"
                          " <Note id=\"n\"/>\n"
                          "</Department>\n"
                          "<Department id=\"009\" name=\"Second top\"/>\n";

Wyn::SharedTreeText Text(const char* text)
{
    return Wyn::TreeTextOf(std::string(text));
}

// OrgItems shown in a view-less model, indexed, counted and partly checked.
struct Building {
    Wyn::TreeModel model{nullptr};
    Wyn::TreeCtrlOptions options;
    Wyn::TreeIdIndex ids;
    Wyn::TreeDepCounts counts{options};
    Wyn::TreeCheckSpread checked;
    TreeBuild build{ids, counts, checked, &model};
    OrgItems org;
    int swaps = 0;

    Building()
    {
        options.m_bShowCount = true;
        build.readNode = ReadPlain;
        build.swapped = [this] {
            ++swaps;
            // Told with the new tree in place.
            EXPECT_EQ(model.TopItem(), model.RootItem()->childCount() ? model.RootItem()->child(0) : nullptr);
        };
        org.root->removeChild(org.top);
        org.top->setParent(model.RootItem());
        model.RootItem()->appendChild(org.top);
        model.SetTopItem(org.top);
        counts.SetInvisibleRoot(model.RootItem());
        checked.SetInvisibleRoot(model.RootItem());
        for (TreeItem* i : {org.top, org.north, org.n1, org.n2, org.yard, org.y1, org.y1c, org.cam})
            ids.insert(i);
        checked.Mark(org.n1, true);
    }
    TreeItem* Item(const char* id) const { return ids.FirstItemOfId(QString::fromUtf8(id)); }
    std::pair<int, int> Of(TreeItem* dep) const { return {counts.Value(dep).online, counts.Value(dep).total}; }
};

TEST(TreeBuild, AWholeTextReplacesTheTreeWithItsIndexCountsAndLabels)
{
    Building b;
    QSignalSpy reset(&b.model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&b.model, &QAbstractItemModel::rowsInserted);
    ASSERT_TRUE(b.build.ReadWhole(Text(kTree)));
    EXPECT_EQ(1, reset.count());
    ASSERT_EQ(1, inserted.count()); // the top row
    EXPECT_EQ(1, b.swaps);
    ASSERT_EQ(1, b.model.RootItem()->childCount()); // only the first top-level element
    TreeItem* top = b.model.TopItem();
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(b.model.RootItem(), top->parent());
    EXPECT_EQ(top, b.Item("001"));
    TreeItem* east = b.Item("002");
    ASSERT_NE(nullptr, east);
    EXPECT_EQ((QList<TreeItem*>{b.Item("d1"), b.Item("d2")}), east->children());
    EXPECT_EQ(nullptr, b.Item("n1")); // the tree replaced is out of the index
    EXPECT_EQ(nullptr, b.Item("009"));
    EXPECT_TRUE(b.checked.Items().isEmpty());
    EXPECT_EQ(std::make_pair(1, 2), b.Of(east));
    EXPECT_EQ(std::make_pair(1, 2), b.Of(top));
    EXPECT_EQ(2, b.counts.size());
    EXPECT_EQ(QStringLiteral("Top (1/2)"), top->data(0));
    EXPECT_EQ(QStringLiteral("East (1/2)"), east->data(0));
}

TEST(TreeBuild, AWholeTextIsLetGoOnceReadBeforeTheItemsAreShown)
{
    for (const char* text : {kTree, "<Department id=\"001\""}) {
        SCOPED_TRACE(text);
        Building b;
        Wyn::SharedTreeText held = Text(text);
        const std::weak_ptr<const std::string> seen = held.front();
        bool goneAtSwap = false;
        b.build.swapped = [&] { goneAtSwap = seen.expired(); };
        b.build.ReadWhole(std::move(held));
        EXPECT_TRUE(goneAtSwap);
    }
}

TEST(TreeBuild, AnUnreadableOrEmptyTextShowsAnEmptyTree)
{
    for (const char* text : {"<Department id=\"001\" name=\"Top\"><Device id=\"d1\"", "", "<?xml version=\"1.0\"?>"}) {
        SCOPED_TRACE(text);
        Building b;
        EXPECT_FALSE(b.build.ReadWhole(Text(text)));
        EXPECT_EQ(1, b.swaps);
        EXPECT_EQ(nullptr, b.model.TopItem());
        EXPECT_EQ(0, b.model.RootItem()->childCount());
        EXPECT_EQ(0, b.ids.size());
        EXPECT_EQ(0, b.counts.size());
        EXPECT_TRUE(b.checked.Items().isEmpty());
    }
}

TEST(TreeBuild, TreesSwappedOneAfterAnotherLeaveTheLastOneShown)
{
    Building b;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(b.build.ReadWhole(Text(kTree)));
    std::unique_ptr<TreeBuild::Built> none(new TreeBuild::Built);
    b.build.Swap(std::move(none));
    EXPECT_EQ(6, b.swaps);
    EXPECT_EQ(nullptr, b.model.TopItem());
    EXPECT_EQ(0, b.ids.size());
    ASSERT_TRUE(b.build.ReadWhole(Text(kTree)));
    EXPECT_EQ(2, b.model.TopItem()->child(0)->childCount());
}

// The top-level elements of a change document.
std::vector<pugi::xml_node> Elements(pugi::xml_document& doc, const char* text)
{
    EXPECT_TRUE(doc.load_string(text));
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling())
        out.push_back(c);
    return out;
}

TEST(TreeBuild, ChangeElementsUnderAParentAreOneRowInsertionThenIndexedAndCounted)
{
    Building b;
    ASSERT_TRUE(b.build.ReadWhole(Text(kTree)));
    TreeItem* east = b.Item("002");
    QSignalSpy inserted(&b.model, &QAbstractItemModel::rowsInserted);
    pugi::xml_document doc;
    const auto added =
        Elements(doc, "<Device id=\"d3\" name=\"Dock\" status=\"1\"/><Note/>"
                      "<Department id=\"003\" name=\"Pier\"><Device id=\"d4\" status=\"1\"/></Department>");
    EXPECT_EQ(2, b.build.ReadUnder(east, 1, added));
    ASSERT_EQ(1, inserted.count());
    EXPECT_EQ(b.model.IndexFromItem(east), inserted.at(0).at(0).value<QModelIndex>());
    EXPECT_EQ(1, inserted.at(0).at(1).toInt());
    EXPECT_EQ(2, inserted.at(0).at(2).toInt());
    TreeItem* pier = b.Item("003");
    ASSERT_NE(nullptr, pier);
    EXPECT_EQ((QList<TreeItem*>{b.Item("d1"), b.Item("d3"), pier, b.Item("d2")}), east->children());
    EXPECT_EQ(east, b.Item("d3")->parent());
    EXPECT_EQ(pier, b.Item("d4")->parent());
    // Counted where they are now: the new department too, and every one above.
    EXPECT_EQ(std::make_pair(1, 1), b.Of(pier));
    EXPECT_EQ(std::make_pair(3, 4), b.Of(east));
    EXPECT_EQ(QStringLiteral("Top (3/4)"), b.model.TopItem()->data(0));
    EXPECT_EQ(QStringLiteral("Pier (1/1)"), pier->data(0));

    // A row past the end places them last; elements that make nothing announce no row.
    pugi::xml_document more;
    EXPECT_EQ(1, b.build.ReadUnder(east, 99, Elements(more, "<Device id=\"d5\"/>")));
    EXPECT_EQ(b.Item("d5"), east->child(east->childCount() - 1));
    EXPECT_EQ(0, b.build.ReadUnder(east, 0, Elements(more, "<Note/>")));
    EXPECT_EQ(2, inserted.count());
    EXPECT_EQ(std::make_pair(3, 5), b.Of(east));
}

struct StatusChanges : Building {
    int treeType = 1;
    int iconFlags = 0xF;
    Wyn::TreeStatusChange status{counts, treeType, iconFlags};
    std::vector<TreeItem*> repainted;
    StatusChanges()
    {
        status.repaint = [this](TreeItem* i) { repainted.push_back(i); };
        for (TreeItem* d : {org.top, org.north, org.yard})
            counts.Add(d);
        for (TreeItem* d : {org.n1, org.n2, org.y1, org.cam})
            counts.CountDevice(d, +1);
    }
};

TEST(TreeStatusChange, OnlineChangesOfItemsCountedAsDevicesMoveTheCountsAbove)
{
    StatusChanges s;
    ASSERT_EQ(std::make_pair(2, 4), s.Of(s.org.north));
    struct Case {
        TreeItem* item;
        int status;
        std::pair<int, int> yard, north;
    } cases[] = {
        {s.org.n2, 1, {1, 2}, {3, 4}},  // a device goes online
        {s.org.n2, 5, {1, 2}, {3, 4}},  // online still: no count moves
        {s.org.y1c, 0, {1, 2}, {3, 4}}, // a channel below its device counts for nothing
        {s.org.cam, 1, {2, 2}, {4, 4}}, // a channel standing for its camera does
        {s.org.y1, 0, {1, 2}, {3, 4}},  // offline again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->GetId().toStdString() + " " + std::to_string(c.status));
        s.repainted.clear();
        s.status.Set(c.item, c.status);
        EXPECT_EQ(c.status, c.item->GetStatus());
        EXPECT_EQ(std::vector<TreeItem*>{c.item}, s.repainted);
        EXPECT_EQ(c.yard, s.Of(s.org.yard));
        EXPECT_EQ(c.north, s.Of(s.org.north));
    }
    EXPECT_EQ(QStringLiteral("North (3/4)"), s.org.north->data(0));
}

TEST(TreeStatusChange, FavouritesAndHistoryTreesKeepNoCounts)
{
    StatusChanges s;
    s.treeType = 2;
    s.status.Set(s.org.n2, 1);
    s.treeType = 3;
    s.status.Set(s.org.n1, 0);
    EXPECT_EQ(std::make_pair(2, 4), s.Of(s.org.north));
    EXPECT_EQ(0, s.org.n1->GetStatus());
    EXPECT_EQ(1, s.org.n2->GetStatus());
}

} // namespace
} // namespace treetest
