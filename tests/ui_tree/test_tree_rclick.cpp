// Right clicks and the menu key on a favourites tree in a real window under
// Xvfb, with the right-click action the modules hang on the window: one
// menu each, for the item under the mouse or the current item.
#include <gtest/gtest.h>

#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>

#include "tests/fakes/XvfbEnvironment.h"
#include "tests/ui_tree/FavWorkerFixture.h"
#include "ui/DeviceTree/ITreePlayGrid.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QFavouriteAddWnd.h"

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

class Grid final : public Wyn::ITreePlayGrid {
public:
    bool IsTaskRunning() const override { return false; }
    bool IsStreamLocked() const override { return false; }
};

// "Add to Favourite" on an organisation channel, chosen from the menu with the
// keyboard: the dialog opens centred on the screen that holds the mouse.
TEST_F(FavWorker, AddToFavouriteFromTheChannelMenuOpensTheDialogCentredOnTheMousesScreen)
{
    ServerFavourites(kServerFavourites);
    Wyn::QDeviceTreeWndOrg org(nullptr);
    org.SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, org.InitDeviceTreeCtrl(NodeTypeMask::Bits({0, 1, 2, 6, 14, 15, 19, 42}), false, false, 1, 0, false,
                                        std::string(), 0));
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav);
    Grid grid;
    Wyn::QDevTreeRClickAction action(&org, nullptr);
    action.SetTreeWnd(&org, &fav, nullptr);
    action.SetPlayWnd(&grid);
    // As the live view does: the right-clicked channel is what the dialog is offered.
    QObject::connect(&org, &Wyn::QDeviceTreeWnd::sgnItemRClicked, &action, [&](TreeItem* item, QWidget*) {
        if (item && item->IsVideoChannel())
            action.SetFavouriteItems({item});
    });
    QObject::connect(&org, &Wyn::QDeviceTreeWnd::sgnItemRClicked, &action,
                     &Wyn::QDevTreeRClickAction::OnDevTreeItemRc);
    org.resize(300, 400);
    org.move(20, 20);
    org.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&org));
    ASSERT_TRUE(WaitUntil([&] { return org.FindItem("10$1$0$1") != nullptr; }, 5000));
    TreeItem* lobby = org.FindItem("10$1$0$1");
    ASSERT_TRUE(lobby->IsVideoChannel());
    org.TreeCtrl()->expandAll();
    WaitUntil([] { return false; }, 200);
    QStringList entries;
    struct Choose : QObject {
        QStringList* seen;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* menu = qobject_cast<QMenu*>(watched);
            if (!menu || event->type() != QEvent::Show || menu->parent() == nullptr ||
                qobject_cast<QMenu*>(menu->parent()))
                return false;
            for (QAction* a : menu->actions())
                *seen << a->text();
            QTimer::singleShot(50, menu, [menu] {
                for (QAction* a : menu->actions())
                    if (a->text() == QLatin1String("Add to Favourite"))
                        menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            return false;
        }
    } choose;
    choose.seen = &entries;
    qApp->installEventFilter(&choose);
    const QPoint at = ScreenPoint(org.TreeCtrl(), lobby);
    Tool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
          QStringLiteral("3")});
    qApp->removeEventFilter(&choose);
    ASSERT_EQ((QStringList{QStringLiteral("Exchange Stream"), QStringLiteral("Add to Favourite")}), entries);
    auto* dialog = fav.findChild<Wyn::QFavouriteAddWnd*>();
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(WaitUntil([&] { return dialog->isVisible(); }, 3000));
    const QRect screen = QGuiApplication::screenAt(at)->geometry();
    EXPECT_EQ(QPoint(screen.left() + screen.width() / 2 - dialog->width() / 2,
                     screen.top() + screen.height() / 2 - dialog->height() / 2),
              dialog->pos());
    dialog->close();
}

} // namespace
} // namespace treetest
