// Drops inside a favourites tree fed by the tree message worker, dragged
// with the mouse in a real window under Xvfb.
#include <gtest/gtest.h>

#include <QProcess>
#include <QScreen>
#include <QSignalSpy>

#include "tests/fakes/XvfbEnvironment.h"
#include "tests/ui_tree/TreeCtrlProbe.h"
#include "tests/ui_tree/FavWorkerFixture.h"
#include "ui/DeviceTree/QFavouriteBtnWnd.h"

namespace treetest {
namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_tree_fav_drop", "800x600x24"));

// Pressed on the item, moved in steps with the button held, released over the target.
void Drag(Wyn::QDeviceTreeCtrl* tree, TreeItem* dragged, TreeItem* target)
{
    const QPoint from = tree->viewport()->mapToGlobal(tree->visualRect(tree->Model()->IndexFromItem(dragged)).center());
    const QPoint to = tree->viewport()->mapToGlobal(tree->visualRect(tree->Model()->IndexFromItem(target)).center());
    QStringList args = {QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                        QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= 6; ++step) {
        const QPoint at = from + (to - from) * step / 6;
        args << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousemove")
             << QString::number(at.x()) << QString::number(at.y());
    }
    args << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup") << QStringLiteral("1");
    // Beside the event loop: the drag's own loop runs inside the wait.
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    EXPECT_TRUE(WaitUntil([&] { return tool.state() == QProcess::NotRunning; }, 20000));
    tool.waitForFinished(1000);
    WaitUntil([] { return false; }, 300);
}

TEST_F(FavWorker, DropsMoveCopiesIntoFoldersAndWaitForSave)
{
    ServerFavourites(kServerFavourites);
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav);
    fav.resize(300, 400);
    fav.move(100, 100);
    fav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fav));
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() && fav.GetRootItem()->childCount() == 2; }, 5000));
    Wyn::QDeviceTreeCtrl* ctrl = fav.TreeCtrl();
    ctrl->expandAll();
    WaitUntil([] { return false; }, 200);
    TreeItem* gate = fav.FindItem("12");
    TreeItem* empty = fav.FindItem("3");
    ASSERT_TRUE(gate && empty);
    TreeItem* lobby = gate->child(0);
    const std::string stored = worker->FavouritesText().str();
    // Moving entries inside the tree is no drag the modules are told of.
    QSignalSpy windowDrags(&fav, &Wyn::QDeviceTreeWnd::sgnItemDrag);
    {
        // A channel is no place to drop on; a folder does not go into itself.
        Answerer answers;
        Drag(ctrl, empty, gate->child(1));
        EXPECT_TRUE(WaitUntil([&] { return !answers.texts.isEmpty(); }, 5000));
        EXPECT_EQ(QStringList({"Can not move to channel node!"}), answers.texts);
    }
    EXPECT_FALSE(fav.IsFavouritesModified());
    {
        Answerer none;
        Drag(ctrl, lobby, empty);
        EXPECT_TRUE(WaitUntil([&] { return empty->childCount() == 1; }, 5000))
            << Labels(fav.GetRootItem()).join('|').toStdString();
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join('|').toStdString();
    }
    EXPECT_EQ(QStringList({"Favourite", ".Gate", "..Yard", ".Empty", "..Lobby"}), Labels(fav.GetRootItem()));
    TreeItem* moved = empty->child(0);
    EXPECT_EQ(QStringLiteral("10$1$0$1"), moved->GetId());
    EXPECT_EQ(QList<TreeItem*>({moved}), Wyn::TreeCtrlProbe::ItemsOfId(*ctrl, QStringLiteral("10$1$0$1")));
    EXPECT_TRUE(fav.IsFavouritesModified());
    EXPECT_EQ(0, windowDrags.count());
    // Nothing goes to the server before Save.
    ASSERT_TRUE(worker->WaitIdle(5000));
    EXPECT_EQ(stored, worker->FavouritesText().str());
    fav.OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdSave);
    ASSERT_TRUE(worker->WaitIdle(5000));
    EXPECT_NE(std::string::npos, worker->FavouritesText().str().find("<Favourite id=\"3\" name=\"Empty\" type=\"1\">\n"
                                                                     "\t<Favourite id=\"10$1$0$1\" type=\"3\" />\n"))
        << worker->FavouritesText().str();
    {
        // A folder dropped with its entries opens where it lands (a new item starts closed).
        Answerer none;
        Drag(ctrl, gate, empty);
        EXPECT_TRUE(WaitUntil([&] { return empty->childCount() == 2; }, 5000))
            << Labels(fav.GetRootItem()).join('|').toStdString();
    }
    EXPECT_EQ(QStringList({"Favourite", ".Empty", "..Lobby", "..Gate", "...Yard"}), Labels(fav.GetRootItem()));
    EXPECT_TRUE(ctrl->isExpanded(ctrl->Model()->IndexFromItem(empty)));
    EXPECT_TRUE(ctrl->isExpanded(ctrl->Model()->IndexFromItem(empty->child(1))));
    fav.UnregisterTreeListener();
}

} // namespace
} // namespace treetest
