// The hub's organisation tree in a real window under Xvfb, after the login
// components read the demo organisation from tolva-sim: names are read from
// the model, the status icon colours from the pixels of the screenshot.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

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

namespace treetest {
namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_tree_screen", "1024x1280x24"));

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
    Wyn::QDeviceTreeModule module(nullptr, worker);
    Wyn::QDeviceTreeWnd* wnd = module.OrgTreeWindow();
    QSignalSpy loaded(wnd, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    module.resize(480, 1200); // every row of the demo at 20 pixels a row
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

    // Each demo device with the state the organisation gives it and the colour of its icon.
    const QColor green(0, 170, 0), grey(128, 128, 128), folder(190, 140, 40);
    const struct Row {
        const char* id; // empty: the top department
        const char* name;
        bool online;
        QColor colour;
    } rows[] = {
        {"", "", true, folder},
        {"1000001", "HQ Roof Encoder", true, green},
        {"1000002", "HQ Reception IPC", true, green},
        {"1000004", "Main Entrance IPC", true, green},
        {"1000007", "North Site NVR", true, green},
        {"1000008", "Warehouse A IPC", false, grey},
        {"1000009", "Parking Plate Camera", true, green},
        {"1000010", u8"南区编码器", true, green},
        {"1000011", u8"一号楼大厅", true, green},
    };
    // The decoder and the door controller are no video sources: not in the tree (the alarm
    // host is, by the rights of its inputs).
    for (const char* id : {"1000003", "1000005"})
        EXPECT_EQ(nullptr, ctrl->FindItemById(id)) << id;
    auto itemOf = [&](const Row& r) {
        return *r.id ? ctrl->FindItemById(r.id) : ctrl->GetRootItem();
    };
    auto rectOf = [&](Wyn::TreeItem* item) {
        const QRect rect = item ? ctrl->visualRect(ctrl->Model()->IndexFromItem(item)) : QRect();
        return rect.isValid() ? QRect(ctrl->viewport()->mapTo(&module, rect.topLeft()), rect.size()) : QRect();
    };
    // The window once the tree is expanded and drawn: every row shows its colour.
    QImage shot;
    WaitUntil(
        [&] {
            shot = module.screen()->grabWindow(module.winId()).toImage();
            return std::all_of(std::begin(rows), std::end(rows), [&](const Row& r) {
                const QRect rect = rectOf(itemOf(r));
                return rect.isValid() && RowHasColour(shot, rect, r.colour);
            });
        },
        10000);
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(shot.save(dir + QStringLiteral("/tree.png")));
    for (const Row& r : rows) {
        Wyn::TreeItem* item = itemOf(r);
        ASSERT_NE(nullptr, item) << r.id;
        if (*r.id) {
            EXPECT_TRUE(item->IsDevice()) << r.id;
            EXPECT_EQ(QString::fromUtf8(r.name), item->GetName()) << r.id;
            EXPECT_EQ(r.online, bool(item->GetStatus() & 0x1)) << r.id;
        }
        const QRect rect = rectOf(item);
        ASSERT_TRUE(rect.isValid()) << r.id;
        EXPECT_TRUE(RowHasColour(shot, rect, r.colour)) << r.id;
    }
    module.UnInitModule();
}

class TreeScreenSecondTest : public SecondTreeSimFixture {};

// Both organisation trees of the hub module, the second below the first.
TEST_F(TreeScreenSecondTest, BothOrganisationTreesAfterLogin)
{
    Wyn::QDeviceTreeModule module(nullptr, worker);
    Wyn::QDeviceTreeWnd* second = module.SecondOrgTreeWindow();
    module.resize(900, 800);
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    ASSERT_EQ(0, module.LoadTree());
    ASSERT_TRUE(WaitUntil([&] { return second->isVisible() && second->GetRootItem(); }, 30000));
    ASSERT_TRUE(WaitUntil([&] { return module.OrgTreeWindow()->GetRootItem() != nullptr; }, 30000));
    Wyn::QDeviceTreeCtrl* ctrl = second->TreeCtrl();
    const char* const ids[] = {"1000001$1$0$1", "1000001$1$0$2"};
    const QColor green(0, 170, 0); // online channels
    auto rectOf = [&](const char* id) {
        Wyn::TreeItem* item = second->FindItem(id);
        const QRect rect = item ? ctrl->visualRect(ctrl->Model()->IndexFromItem(item)) : QRect();
        return rect.isValid() ? QRect(ctrl->viewport()->mapTo(&module, rect.topLeft()), rect.size()) : QRect();
    };
    // The window once the tree is expanded and drawn.
    QImage shot;
    WaitUntil(
        [&] {
            shot = module.screen()->grabWindow(module.winId()).toImage();
            return std::all_of(std::begin(ids), std::end(ids), [&](const char* id) {
                const QRect rect = rectOf(id);
                return rect.isValid() && RowHasColour(shot, rect, green);
            });
        },
        10000);
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(shot.save(dir + QStringLiteral("/tree2.png")));
    EXPECT_EQ(QStringLiteral("Patrol Routes (3/3)"), second->GetRootItem()->data(0));
    for (const char* id : ids) {
        ASSERT_NE(nullptr, second->FindItem(id)) << id;
        const QRect rect = rectOf(id);
        ASSERT_TRUE(rect.isValid()) << id;
        EXPECT_TRUE(RowHasColour(shot, rect, green)) << id;
    }
    // Sorted descending by name, as the menu's sort does: Roof North first.
    second->SetSortMode(1);
    ASSERT_NE(nullptr, second->GetRootItem());
    QStringList order;
    for (Wyn::TreeItem* c : second->GetRootItem()->children())
        order << c->GetName();
    EXPECT_EQ((QStringList{"Roof North", "Roof Hatch Contact", "Night Round"}), order);
    const char* const north = "1000001$1$0$1";
    ctrl->expandAll();
    WaitUntil(
        [&] {
            shot = module.screen()->grabWindow(module.winId()).toImage();
            const QRect rect = rectOf(north);
            return rect.isValid() && RowHasColour(shot, rect, green);
        },
        10000);
    ASSERT_TRUE(shot.save(dir + QStringLiteral("/tree2-sorted.png")));
    const QRect first = rectOf(north), dep = rectOf("002001");
    ASSERT_TRUE(first.isValid() && dep.isValid());
    EXPECT_LT(first.top(), dep.top());
    EXPECT_TRUE(RowHasColour(shot, first, green));
    module.UnInitModule();
}

} // namespace
} // namespace treetest
