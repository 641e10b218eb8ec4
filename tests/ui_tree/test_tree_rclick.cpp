// Right clicks and the menu key on a favourites tree in a real window under
// Xvfb, with the right-click action the modules hang on the window: one
// menu each, for the item under the mouse or the current item.
#include <gtest/gtest.h>

#include <QMenu>
#include <QProcess>
#include <QSignalSpy>

#include "tests/fakes/XvfbEnvironment.h"
#include "tests/ui_tree/FavWorkerFixture.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"

namespace treetest {
namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_tree_rclick", "800x600x24"));

// Every menu that opens: its entries are kept and it is closed again at once.
class MenuWatch : public QObject {
public:
    MenuWatch() { qApp->installEventFilter(this); }
    ~MenuWatch() override { qApp->removeEventFilter(this); }
    QList<QStringList> menus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && event->type() == QEvent::Show) {
            QStringList texts;
            for (QAction* a : menu->actions())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            menus << texts;
            QTimer::singleShot(50, menu, &QMenu::close);
        }
        return false;
    }
};

// xdotool beside the event loop (a menu's own loop runs inside the wait).
void Tool(const QStringList& args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    EXPECT_TRUE(WaitUntil([&] { return tool.state() == QProcess::NotRunning; }, 20000)) << args.join(' ').toStdString();
    tool.waitForFinished(1000);
    // Time for a second menu, if one were to come.
    WaitUntil([] { return false; }, 500);
}

QPoint ScreenPoint(Wyn::QDeviceTreeCtrl* tree, TreeItem* item)
{
    const QRect r = item ? tree->visualRect(tree->Model()->IndexFromItem(item)) : QRect();
    return tree->viewport()->mapToGlobal(item ? r.center() : QPoint(20, tree->viewport()->height() - 10));
}

TEST_F(FavWorker, EachRightClickAndMenuKeyOpensOneMenuForItsItem)
{
    ServerFavourites(kServerFavourites);
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav);
    Wyn::QDevTreeRClickAction action(&fav, nullptr);
    action.SetTreeWnd(nullptr, &fav, nullptr);
    QObject::connect(&fav, &Wyn::QDeviceTreeWnd::sgnItemRClicked, &action,
                     &Wyn::QDevTreeRClickAction::OnDevTreeItemRc);
    fav.resize(300, 400);
    fav.move(100, 100);
    fav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fav));
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() && fav.GetRootItem()->childCount() == 2; }, 5000));
    Wyn::QDeviceTreeCtrl* ctrl = fav.TreeCtrl();
    ctrl->expandAll();
    WaitUntil([] { return false; }, 200);
    TreeItem* root = fav.GetRootItem();
    TreeItem* gate = fav.FindItem("12");
    ASSERT_TRUE(gate);
    const QStringList rootMenu = {QStringLiteral("New")};
    const QStringList folderMenu = {QStringLiteral("New"), QStringLiteral("Delete"), QStringLiteral("-"),
                                    QStringLiteral("Rename")};
    QSignalSpy clicked(&fav, &Wyn::QDeviceTreeWnd::sgnItemRClicked);
    QSignalSpy wndClicked(&fav, &Wyn::QDeviceTreeWnd::sgnTreeWndRClicked);
    const struct {
        const char* what;
        TreeItem* at;      // right click here, or the menu key on it as current item
        bool key;
        int menus, wnds;
        QStringList entries;
    } cases[] = {
        {"right click on the root", root, false, 1, 1, rootMenu},
        {"right click on a folder", gate, false, 1, 1, folderMenu},
        {"right click on empty space", nullptr, false, 0, 1, {}},
        {"menu key on the folder", gate, true, 1, 0, folderMenu},
        {"menu key on the root", root, true, 1, 0, rootMenu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MenuWatch watch;
        clicked.clear();
        wndClicked.clear();
        if (c.key) {
            fav.SetCurrentItem(c.at);
            fav.activateWindow();
            ctrl->setFocus();
            ASSERT_TRUE(WaitUntil([&] { return ctrl->hasFocus(); }, 3000));
            // Away from the item, so that only the current item can be meant.
            const QPoint away = ScreenPoint(ctrl, nullptr);
            Tool({QStringLiteral("mousemove"), QString::number(away.x()), QString::number(away.y()),
                  QStringLiteral("key"), QStringLiteral("Menu")});
        } else {
            const QPoint at = ScreenPoint(ctrl, c.at);
            Tool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                  QStringLiteral("click"), QStringLiteral("3")});
        }
        ASSERT_EQ(c.menus, watch.menus.size());
        if (c.menus == 1) {
            EXPECT_EQ(c.entries, watch.menus.at(0));
        }
        ASSERT_EQ(c.menus, clicked.count());
        if (c.menus == 1) {
            EXPECT_EQ(c.at, clicked.at(0).at(0).value<TreeItem*>());
        }
        EXPECT_EQ(c.wnds, wndClicked.count());
    }
}

} // namespace
} // namespace treetest
