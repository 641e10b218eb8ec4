// Departments kept out of a tree without a view: the document of kept
// departments, and their items made again after their parents' leading departments.
#include <gtest/gtest.h>

#include "tests/ui_tree/TreeItemsFixture.h"
#include "ui/DeviceTree/TreeCtrlOptions.h"
#include "ui/DeviceTree/TreeDepCounts.h"
#include "ui/DeviceTree/TreeIdIndex.h"
#include "ui/DeviceTree/TreeKeptDepartments.h"
#include "ui/DeviceTree/TreeModel.h"

namespace treetest {
namespace {

using Wyn::TreeItem;

// Roof > North holding the device n1, then the empty departments Yard (with
// the empty Shed) and East.
struct Kept {
    Wyn::TreeModel model{nullptr};
    Wyn::TreeCtrlOptions options;
    Wyn::TreeIdIndex ids;
    Wyn::TreeDepCounts counts{options};
    pugi::xml_document doc;
    int iconFlags = 0xF;
    Wyn::TreeKeptDepartments kept{doc, ids, counts, options, iconFlags, nullptr, &model};
    TreeItem* top = AddItem(model.RootItem(), {52}, "001", "Roof");
    TreeItem* north = AddItem(top, {0}, "0011", "North");
    TreeItem* n1 = AddItem(north, {1}, "n1", "Door", 1);
    TreeItem* yard = AddItem(north, {0}, "00111", "Yard");
    TreeItem* shed = AddItem(yard, {0}, "001111", "Shed");
    TreeItem* east = AddItem(north, {0}, "00112", "East");

    Kept()
    {
        model.SetTopItem(top);
        counts.SetInvisibleRoot(model.RootItem());
        for (TreeItem* i : {top, north, n1, yard, shed, east}) {
            ids.insert(i);
            if (!i->IsDevice())
                counts.Add(i);
        }
        counts.CountDevice(n1, +1);
    }
    // As the control does: kept in the document, then the item goes.
    void KeepAndRemove(TreeItem* dep)
    {
        kept.Keep(dep);
        const int row = dep->row();
        model.BeginRemoveRows(dep->parent(), row, row);
        counts.TakeBack(dep);
        ids.ForgetSubtree(dep, [&](TreeItem* i) { counts.Forget(i); });
        dep->parent()->removeChild(dep);
        delete dep;
        model.EndRemoveRows();
    }
    std::string Text() const
    {
        pugi::xml_string_writer w;
        doc.print(w, "\t");
        return w.result;
    }
    QStringList Children(TreeItem* parent) const
    {
        QStringList out;
        for (TreeItem* c : parent->children())
            out << c->GetId();
        return out;
    }
};

TEST(TreeKeptDepartments, EmptyDepartmentsAreKeptWithTheirEmptyChildren)
{
    Kept k;
    const std::vector<TreeItem*> chosen = k.kept.EmptyDepartments(k.top);
    ASSERT_EQ((std::vector<TreeItem*>{k.yard, k.east}), chosen);
    for (TreeItem* d : chosen)
        k.KeepAndRemove(d);
    EXPECT_EQ("<Department id=\"0011\" name=\"North\">\n"
              "\t<Department id=\"00111\" name=\"Yard\">\n"
              "\t\t<Department id=\"001111\" name=\"Shed\" />\n"
              "\t</Department>\n"
              "\t<Department id=\"00112\" name=\"East\" />\n"
              "</Department>\n",
              k.Text());
    EXPECT_EQ(QStringList{QStringLiteral("n1")}, k.Children(k.north));
    EXPECT_TRUE(k.kept.EmptyDepartments(k.top).empty());
}

TEST(TreeKeptDepartments, AKeptDepartmentComesBackAfterTheLeadingDepartmentsAndItsKeptSiblingsStay)
{
    Kept k;
    k.options.m_bShowCount = true;
    k.options.m_bCheckable = true;
    k.KeepAndRemove(k.yard);
    k.KeepAndRemove(k.east);
    TreeItem* east = k.kept.ReadBack("00112");
    ASSERT_NE(nullptr, east);
    // North leads with no department: East goes first, before the device it followed.
    EXPECT_EQ((QStringList{QStringLiteral("00112"), QStringLiteral("n1")}), k.Children(k.north));
    EXPECT_EQ(QStringLiteral("East (0/0)"), east->data(0));
    EXPECT_EQ(Qt::Unchecked, east->checkState(0));
    EXPECT_TRUE(east->GetTypeMask().Test(Wyn::KIND_DEPARTMENT));
    EXPECT_EQ(east, k.ids.FirstItemOfId(QStringLiteral("00112")));
    EXPECT_TRUE(k.counts.Contains(east));
    // Yard and its Shed stay kept under North's element.
    EXPECT_EQ("<Department id=\"0011\" name=\"North\">\n"
              "\t<Department id=\"00111\" name=\"Yard\">\n"
              "\t\t<Department id=\"001111\" name=\"Shed\" />\n"
              "\t</Department>\n"
              "</Department>\n",
              k.Text());
    // Shed back: Yard comes with it (above it), after the leading East; Shed's element goes.
    TreeItem* shed = k.kept.ReadBack("001111");
    ASSERT_NE(nullptr, shed);
    EXPECT_EQ((QStringList{QStringLiteral("00112"), QStringLiteral("00111"), QStringLiteral("n1")}),
              k.Children(k.north));
    EXPECT_EQ(QStringLiteral("00111"), shed->parent()->GetId());
    EXPECT_EQ("", k.Text());
}

TEST(TreeKeptDepartments, AllComeBackAndForgottenOnesDoNot)
{
    Kept k;
    k.KeepAndRemove(k.yard);
    k.KeepAndRemove(k.east);
    EXPECT_FALSE(k.kept.Forget("0011")) << "a shown department's element";
    EXPECT_FALSE(k.kept.Forget("none"));
    EXPECT_TRUE(k.kept.Forget("001111"));
    k.kept.ReadAllBack();
    EXPECT_EQ((QStringList{QStringLiteral("00111"), QStringLiteral("00112"), QStringLiteral("n1")}),
              k.Children(k.north));
    EXPECT_EQ(0, k.north->child(0)->childCount());
    EXPECT_EQ(nullptr, k.ids.FirstItemOfId(QStringLiteral("001111")));
    EXPECT_EQ("", k.Text());
}

TEST(TreeKeptDepartments, ABranchUnderNoShownDepartmentIsDroppedWithoutItems)
{
    Kept k;
    k.KeepAndRemove(k.yard);
    // North itself goes (say, moved away): its kept branch names no shown department.
    k.ids.Forget(k.north);
    EXPECT_EQ(nullptr, k.kept.ReadBack("00111"));
    EXPECT_EQ(2, k.north->childCount());
    EXPECT_EQ("<Department id=\"00111\" name=\"Yard\">\n"
              "\t<Department id=\"001111\" name=\"Shed\" />\n"
              "</Department>\n",
              k.Text());
}

} // namespace
} // namespace treetest
