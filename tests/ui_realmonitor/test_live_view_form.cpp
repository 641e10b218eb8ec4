// The live-view form and its right-hand column on a plain owner widget: the
// widget tree with its object names, and the column's width rules.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/RealMonitor/LiveRightColumn.h"
#include "ui/RealMonitor/LiveViewForm.h"
#include "ui/RealMonitor/QRealMonitorBar.h"

namespace Wyn {
namespace {

TEST(LiveViewForm, BuildsTheNamedWidgetTree)
{
    QWidget owner;
    LiveViewForm form;
    form.Build(&owner);
    EXPECT_EQ(QSize(771, 584), owner.size());
    for (const char* name :
         {"verticalLayout", "wgtRoot",      "wgtTop",         "m_pPlayerWidget", "m_pPlayerWnd",        "splTop",
          "wgtRightBar",    "stkTreePtz",   "pgTree",         "widget_3",        "buttonGroup",         "pOrgRadioBtn",
          "pFavRadioBtn",   "pHisRadioBtn", "stkTrees",       "pgTreeDev",       "m_pTreeWnd",          "pgTreeFav",
          "m_pFavTreeWnd",  "pgTreeHis",    "m_pHisTreeWnd",  "wgtCameraFun",    "stkCameraFun",        "pgPtz",
          "m_pPtzCtrl",     "pgFishEye",    "m_pFishEyeCtrl", "pgFocusControl",  "m_pFocusControlCtrl", "m_pBar"})
        EXPECT_NE(nullptr, owner.findChild<QObject*>(QLatin1String(name))) << name;
    EXPECT_EQ(form.bar, owner.findChild<QRealMonitorBar*>(QStringLiteral("m_pBar")));
    EXPECT_EQ(60, form.bar->height());
    EXPECT_EQ(186, form.rightBar->minimumWidth());
    EXPECT_TRUE(form.orgRadio->isChecked());
    EXPECT_EQ(QStringLiteral("org"), form.orgRadio->text());
    EXPECT_EQ(3, form.stkCameraFun->count());
    EXPECT_EQ(form.rightBar->parentWidget(), form.topSplitter);
}

// A splitter of a wide view and a column, with a tree of long labels in the column.
struct ColumnTest : ::testing::Test {
    QWidget owner;
    QSplitter* splitter = new QSplitter(&owner);
    QWidget* view = new QWidget(splitter);
    QWidget* column = new QWidget(splitter);
    QTreeView* tree = new QTreeView(column);
    QWidget* edge = new QWidget(&owner);
    QStandardItemModel model;
    LiveRightColumn* right = nullptr;

    void SetUp() override
    {
        (new QVBoxLayout(&owner))->addWidget(splitter);
        (new QVBoxLayout(column))->addWidget(tree);
        new QVBoxLayout(edge);
        edge->hide();
        model.appendRow(new QStandardItem(QString(60, QLatin1Char('W'))));
        tree->setModel(&model);
        right = new LiveRightColumn(&owner, splitter, column, edge);
        owner.resize(1200, 500);
        owner.show();
        splitter->setSizes({1000, 190});
    }
};

TEST_F(ColumnTest, FollowsTheTreesLabelsUpToHalfTheWidth)
{
    right->FitToTree(tree);
    EXPECT_GT(right->Width(), 264);
    EXPECT_LE(right->Width(), splitter->width() / 2);
    EXPECT_EQ(right->Width(), splitter->sizes().value(1));
    right->FitToTree(nullptr); // no tree: nothing changes
    EXPECT_EQ(right->Width(), splitter->sizes().value(1));
}

TEST_F(ColumnTest, AnEdgeMovedByTheOperatorStays)
{
    emit splitter->splitterMoved(900, 1);
    splitter->setSizes({900, 290});
    const QList<int> chosen = splitter->sizes();
    right->FitToTree(tree);
    right->ApplyWidth();
    EXPECT_EQ(chosen, splitter->sizes());
    EXPECT_FALSE(right->IsOnEdge());
}

} // namespace
} // namespace Wyn
