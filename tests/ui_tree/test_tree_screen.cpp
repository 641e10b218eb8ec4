// The hub's organisation tree in a real window under Xvfb, after the login
// components read the demo organisation from tolva-sim: names are read from
// the model, the status icon colours from the pixels of the screenshot.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "tests/fakes/XvfbEnvironment.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "tests/components/LoginSimFixture.h"
#include "tests/ui_tree/DemoSimFixture.h"
#include "tests/ui_tree/SecondTreeSimFixture.h"
#include "ui/DeviceTree/QDeviceTreeModule.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeIconTable.h"

namespace treetest {
namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_tree_screen", 90, 200, "1024x1024x24"));

class TreeScreenTest : public DemoSimFixture {};

// Whether a pixel near the left end of the row has the colour (the icon).
bool RowHasColour(const QImage& shot, const QRect& row, const QColor& want)
{
    for (int x = row.left(); x < row.left() + 40 && x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, row.center().y());
        if (std::abs(c.red() - want.red()) < 12 && std::abs(c.green() - want.green()) < 12 &&
            std::abs(c.blue() - want.blue()) < 12)
            return true;
    }
    return false;
}

TEST_F(TreeScreenTest, OrganisationTreeOfTheDemoAfterLogin)
{
    Wyn::QDeviceTreeModule module(nullptr, tree);
    Wyn::QDeviceTreeWnd* wnd = module.OrgTreeWindow();
    QSignalSpy loaded(wnd, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    module.resize(480, 1000);
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    ASSERT_EQ(0, module.LoadTree());
    ASSERT_TRUE(loaded.wait(30000));
    Wyn::QDeviceTreeCtrl* ctrl = wnd->TreeCtrl();

    // Department names with their counts, from the model.
    QStringList labels;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < ctrl->model()->rowCount(parent); ++r) {
            const QModelIndex i = ctrl->model()->index(r, 0, parent);
            labels << i.data().toString();
            walk(i);
        }
    };
    walk(QModelIndex());
    for (const char* name : {"Headquarters (", "Lobby and Entrances (", "Server Room (", "North Site (",
                             "Warehouse A (", "Parking (", u8"南区园区 (", u8"一号楼 ("}) {
        const QString want = QString::fromUtf8(name);
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QString& l) { return l.startsWith(want); }))
            << name << "\n"
            << labels.join('\n').toStdString();
    }

    QTest::qWait(300); // the expansion animation
    const QImage shot = module.screen()->grabWindow(module.winId()).toImage();
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(shot.save(dir + QStringLiteral("/tree.png")));

    struct Row {
        const char* id;
        QColor colour;
    } rows[] = {
        {"1000001", Wyn::TreeIconTable::StateColour(QStringLiteral("DVRNormal.ico"))}, // online encoder
        {"", Wyn::TreeIconTable::StateColour(QStringLiteral("root.ico"))},             // the top department
    };
    for (const Row& r : rows) {
        Wyn::TreeItem* item = *r.id ? ctrl->FirstItemOfId(QString::fromLatin1(r.id)) : ctrl->GetRootItem();
        ASSERT_NE(nullptr, item) << r.id;
        const QRect rect = ctrl->visualRect(ctrl->Model()->IndexFromItem(item));
        ASSERT_TRUE(rect.isValid()) << r.id;
        const QRect inWindow(ctrl->viewport()->mapTo(&module, rect.topLeft()), rect.size());
        EXPECT_TRUE(RowHasColour(shot, inWindow, r.colour)) << r.id;
    }
    // An offline camera device is grey, an online one green.
    int grey = 0, green = 0;
    std::function<void(Wyn::TreeItem*)> devices = [&](Wyn::TreeItem* i) {
        for (Wyn::TreeItem* c : i->children()) {
            if (c->IsDevice()) {
                const QRect rect = ctrl->visualRect(ctrl->Model()->IndexFromItem(c));
                if (rect.isValid()) {
                    const QRect inWindow(ctrl->viewport()->mapTo(&module, rect.topLeft()), rect.size());
                    const bool online = c->GetStatus() & 0x1;
                    const QColor want =
                        Wyn::TreeIconTable::StateColour(online ? QStringLiteral("Normal") : QStringLiteral("Offline"));
                    EXPECT_TRUE(RowHasColour(shot, inWindow, want)) << c->GetName().toStdString();
                    (online ? green : grey)++;
                }
            }
            devices(c);
        }
    };
    devices(ctrl->GetRootItem());
    EXPECT_GE(green, 3);
    EXPECT_GE(grey, 1);
    module.UnInitModule();
}

class TreeScreenSecondTest : public SecondTreeSimFixture {};

// Both organisation trees of the hub module, the second below the first.
TEST_F(TreeScreenSecondTest, BothOrganisationTreesAfterLogin)
{
    Wyn::QDeviceTreeModule module(nullptr, tree, worker);
    Wyn::QDeviceTreeWnd* second = module.SecondOrgTreeWindow();
    module.resize(900, 800);
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    ASSERT_EQ(0, module.LoadTree());
    ASSERT_TRUE(WaitUntil([&] { return second->isVisible() && second->GetRootItem(); }, 30000));
    ASSERT_TRUE(WaitUntil([&] { return module.OrgTreeWindow()->GetRootItem() != nullptr; }, 30000));
    QTest::qWait(300); // the expansion animation
    const QImage shot = module.screen()->grabWindow(module.winId()).toImage();
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(shot.save(dir + QStringLiteral("/tree2.png")));
    Wyn::QDeviceTreeCtrl* ctrl = second->TreeCtrl();
    EXPECT_EQ(QStringLiteral("Patrol Routes (3/3)"), second->GetRootItem()->data(0));
    for (const char* id : {"1000001$1$0$1", "1000001$1$0$2"}) {
        Wyn::TreeItem* item = second->FindItem(id);
        ASSERT_NE(nullptr, item) << id;
        const QRect rect = ctrl->visualRect(ctrl->Model()->IndexFromItem(item));
        ASSERT_TRUE(rect.isValid()) << id;
        const QRect inWindow(ctrl->viewport()->mapTo(&module, rect.topLeft()), rect.size());
        EXPECT_TRUE(RowHasColour(shot, inWindow, Wyn::TreeIconTable::StateColour(QStringLiteral("Normal")))) << id;
    }
    module.UnInitModule();
}

} // namespace
} // namespace treetest
