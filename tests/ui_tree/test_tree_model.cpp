// The tree model under QAbstractItemModelTester: a generated organisation of
// 100,000 channels with inserts, removals, moves and status changes, and the
// demo organisation read from tolva-sim after login.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>

#include <QAbstractItemModelTester>
#include <pugixml.hpp>
#include <unistd.h>
#include <QRegularExpression>
#include <QApplication>
#include <QHeaderView>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "components/TreeDataManager/HistoryRecord.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "tests/fakes/BoxCloser.h"
#include "tests/ui_tree/TreeCtrlProbe.h"
#include "tests/components/LoginSimFixture.h"
#include "tests/components/TreeDump.h"
#include "tests/ui_tree/DemoSimFixture.h"
#include "tests/ui_tree/SecondTreeSimFixture.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/OrgWorker.h"
#include "tests/ui_tree/TreeCtrlTest.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/FavouriteRules.h"
#include "ui/DeviceTree/ITreeCtrlFilter.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeModule.h"
#include "ui/DeviceTree/QFavouriteAddWnd.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/QFavouriteBtnWnd.h"
#include "ui/DeviceTree/QHistoryBtnWnd.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QMessageBoxEx.h"

namespace treetest {
using testkit::BoxCloser;
namespace {

using Wyn::QDeviceTreeCtrl;
using Wyn::TreeItem;

// Names of the items under the window's root.
QStringList Entries(Wyn::QDeviceTreeWnd& w)
{
    QStringList names;
    if (TreeItem* top = w.GetRootItem())
        for (TreeItem* c : top->children())
            names << c->GetName();
    return names;
}

// Labels of the model, one line per item, dots for depth.
void Dump(const QAbstractItemModel* m, const QModelIndex& parent, int depth, QStringList& out)
{
    for (int r = 0; r < m->rowCount(parent); ++r) {
        const QModelIndex i = m->index(r, 0, parent);
        out << QString(depth, QLatin1Char('.')) + i.data().toString();
        Dump(m, i, depth + 1, out);
    }
}

QStringList Dump(const QAbstractItemModel* m)
{
    QStringList out;
    Dump(m, QModelIndex(), 0, out);
    return out;
}

// A favourites or history window on the worker as the live view sets one up
// (a history window with its file).
void InitEntries(Wyn::QDeviceTreeWnd& w, Wyn::CTreeMsgTransfer* worker, const std::string& historyPath = std::string())
{
    w.SetTreeMsgTransfer(worker);
    EXPECT_EQ(0,
              w.InitDeviceTreeCtrl(Wyn::NodeTypeMask::Bits({2, 3}), false, false, 0xF, 0, false, historyPath, 0x7fff));
}

// A history file of this test process under the tag.
std::string HistoryPath(const std::string& tag)
{
    return std::string(::testing::TempDir()) + "/" + tag + "-" + std::to_string(getpid()) + "-History.record";
}

// The entry ids of a history file as the worker writes it, in order.
std::vector<std::string> HistoryIds(const std::string& path)
{
    std::vector<std::string> ids;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str()))
        return ids;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.attribute("type").as_int() == 3)
            ids.push_back(n.attribute("id").as_string());
    return ids;
}

TEST(TreeModel, GeneratedOrganisationOf100000ChannelsUnderTheTester)
{
    // "added-1" is in the store and in no department until the server adds it.
    std::string org = GeneratedOrgText(100, 100, 10);
    org.insert(org.find("</Devices>"),
               "<Device id=\"added-1\" type=\"65538\" name=\"Device added-1\" status=\"1\"><UnitNodes type=\"1\" "
               "index=\"0\"><Channel id=\"added-1$1$0$0\" name=\"a0\" channelType=\"1\"/><Channel id=\"added-1$1$0$1\" "
               "name=\"a1\" channelType=\"1\"/><Channel id=\"added-1$1$0$2\" name=\"a2\" channelType=\"1\"/><Channel "
               "id=\"added-1$1$0$3\" name=\"a3\" channelType=\"1\"/></UnitNodes></Device>");
    OrgWorker t(org);
    QDeviceTreeCtrl ctrl(nullptr, 1);
    QAbstractItemModelTester tester(ctrl.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy loaded(&ctrl.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded);
    ctrl.SetTreeMsgTransfer(t.worker);
    ASSERT_EQ(0, ctrl.InitDeviceTreeCtrl(AllOrgKinds(), false, false, 1, 0xF, 0, false, qbx::DStr(), 0));
    ASSERT_TRUE(loaded.wait(60000));
    TreeItem* top = ctrl.GetRootItem();
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(100, top->childCount());
    EXPECT_EQ(10000, Wyn::TreeCtrlProbe::Counts(ctrl, top).total);
    EXPECT_EQ(5000, Wyn::TreeCtrlProbe::Counts(ctrl, top).online);

    // Inserts, removals and moves from the server while the tester watches.
    t.OrgChange(1, "added-1$0017");
    t.OrgChange(3, "D7-0$0017");
    t.OrgChange(2, "D7-1$0018$0017");
    // Every device of department 3 comes online.
    for (int v = 1; v < 100; v += 2)
        t.DeviceStatus(("D3-" + std::to_string(v)).c_str(), 1);
    ctrl.NotifyDepartmentChange(5, "<Department id=\"0018\" name=\"Department renamed\"/>");

    TreeItem* depItem7 = ctrl.FindItemById("0017");
    TreeItem* depItem8 = ctrl.FindItemById("0018");
    TreeItem* depItem3 = ctrl.FindItemById("0013");
    ASSERT_TRUE(WaitUntil([&] { return depItem8->GetName() == "Department renamed"; }, 30000));
    ASSERT_NE(nullptr, ctrl.FindItemById("added-1"));
    EXPECT_EQ(nullptr, ctrl.FindItemById("D7-0"));
    EXPECT_EQ(depItem8, ctrl.FindItemById("D7-1")->parent());
    EXPECT_EQ(top, ctrl.GetRootItem()) << "changes rebuilt the tree";
    EXPECT_EQ(1, loaded.count());
    EXPECT_EQ(99, Wyn::TreeCtrlProbe::Counts(ctrl, depItem7).total); // +1 added, -1 removed, -1 moved away
    EXPECT_EQ(101, Wyn::TreeCtrlProbe::Counts(ctrl, depItem8).total);
    EXPECT_EQ(100, Wyn::TreeCtrlProbe::Counts(ctrl, depItem3).total);
    EXPECT_EQ(100, Wyn::TreeCtrlProbe::Counts(ctrl, depItem3).online);
    EXPECT_EQ(10000, Wyn::TreeCtrlProbe::Counts(ctrl, top).total);
    const int online = Wyn::TreeCtrlProbe::Counts(ctrl, top).online;
    // Department 3's offline half came online, the added device is online, the removed one was.
    EXPECT_EQ(5000 + 50 + 1 - 1, online);
    EXPECT_EQ(100, top->childCount());
}

// The demo organisation of tolva-sim as the hub's tree shows it after login.
class DemoTreeTest : public DemoSimFixture {};

TEST_F(DemoTreeTest, DemoOrganisationUnderTheTesterWithStatusAndChanges)
{
    QDeviceTreeCtrl ctrl(nullptr, 1);
    QAbstractItemModelTester tester(ctrl.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy loaded(&ctrl.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded);
    ctrl.SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, ctrl.InitDeviceTreeCtrl(AllOrgKinds(), false, false, 1, 0xF, 0, false, qbx::DStr(), 0));
    ASSERT_TRUE(loaded.wait(30000));
    const QStringList lines = Dump(ctrl.Model());
    for (const char* line : {"Tolva Demo Group", ".Headquarters", "..Lobby and Entrances", "...Main Entrance IPC",
                             "....Main Entrance", ".North Site", "..Warehouse A", ".南区园区", "..一号楼",
                             "...一号楼大厅", "..南区编码器", "...南门", ".HQ Roof Encoder", "..Roof North"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << lines.join('\n').toStdString();

    TreeItem* roof = ctrl.FindItemById("1000001");
    ASSERT_NE(nullptr, roof);
    EXPECT_EQ(1, roof->GetStatus());
    const QIcon* onlineIcon = roof->icon();
    // The device goes offline: its item and its channels (its document carries them) change icon,
    // and no other item does.
    const QHash<TreeItem*, const QIcon*> before = IconsOf(ctrl.GetRootItem());
    ASSERT_EQ(0u, sim.command("notify fun 76 1000001 x 0 2").rfind("ok", 0));
    ASSERT_TRUE(WaitUntil([&] { return roof->GetStatus() == 0; }, 20000));
    EXPECT_NE(onlineIcon, roof->icon());
    QHash<TreeItem*, const QIcon*> others = before;
    others.remove(roof);
    for (TreeItem* c : roof->children())
        others.remove(c);
    ExpectIconsKept(others, {});

    // A device removed on the platform leaves the tree in place.
    TreeItem* top = ctrl.GetRootItem();
    ASSERT_EQ(0u, sim.command("notify org-change 3 1000001$001").rfind("ok", 0));
    ASSERT_TRUE(WaitUntil([&] { return !ctrl.FindItemById("1000001"); }, 20000));
    EXPECT_EQ(top, ctrl.GetRootItem());
    EXPECT_EQ(1, loaded.count());
    EXPECT_FALSE(Dump(ctrl.Model()).contains(QStringLiteral(".HQ Roof Encoder")));
    ctrl.UnregisterListener();
}

TEST_F(DemoTreeTest, FavouritesMoveIsStoredOnTheServerAndReadBack)
{
    Wyn::QDeviceTreeWndFav fav(nullptr);
    QSignalSpy loaded(&fav, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    InitEntries(fav, worker);
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(30000));
    ASSERT_NE(nullptr, fav.GetRootItem());

    // Folders A and B, a channel in A, one in B.
    TreeItem* dirs[2] = {};
    for (int i = 0; i < 2; ++i) {
        fav.SetCurrentItem(fav.GetRootItem());
        dirs[i] = fav.AddFavourite(Wyn::NodeTypeMask::Bit(Wyn::KIND_FOLDER), QString::fromLatin1(i ? "B" : "A"),
                                   QStringLiteral("0"), 0);
        ASSERT_NE(nullptr, dirs[i]);
    }
    fav.SetCurrentItem(dirs[0]);
    TreeItem* camItem = fav.AddFavourite(Wyn::NodeTypeMask::Bits({2, 7, 54}), QStringLiteral("Gate In"),
                                         QStringLiteral("1000007$1$0$1"), 1);
    ASSERT_NE(nullptr, camItem);
    TreeItem* folderB = dirs[1];
    // Onto a channel is refused; into the other folder it may go.
    EXPECT_FALSE(Wyn::FavouriteRules::DropRefusal(2, folderB, camItem).isEmpty());
    EXPECT_TRUE(Wyn::FavouriteRules::DropRefusal(2, camItem, folderB).isEmpty());
    fav.SetCurrentItem(folderB);
    ASSERT_NE(nullptr, fav.AddFavourite(Wyn::NodeTypeMask::Bits({2, 7, 54}), QStringLiteral("Gate In"),
                                        QStringLiteral("1000007$1$0$1"), 1));
    fav.DeleteItem(camItem);
    ASSERT_EQ(0, fav.SaveFavourites());
    ASSERT_TRUE(worker->WaitIdle(20000));

    // A manager of a later session reads the stored favourites from the server.
    // The stored entry names its channel by id alone: the manager reads it as an encoder camera.
    const std::vector<std::string> want = {"2 Favourite 0", ".4 A 0", ".4 B 0", "..44 Gate In 0"};
    Wyn::CTreeDataManager other;
    ASSERT_EQ(0, other.SetPXK(entity));
    ASSERT_GT(other.GetFavFromSvr(), 0);
    std::vector<std::string> got;
    EXPECT_TRUE(WaitUntil(
        [&] {
            other.ClearTree(); // read again from the favourites last received
            got = logintest::DumpTree(other.GetFavorite(0x8 | 0x4, 0, 1));
            return got == want;
        },
        20000))
        << ::testing::PrintToString(got);
    other.UnInit();
    fav.UnregisterTreeListener();
}

// The hub's module: organisation, favourites and history trees after login,
// each fed by its own manager; favourites edited through the bar, stored on
// the server, and both trees follow one device's status.
TEST_F(DemoTreeTest, HubModuleShowsThreeTreesEditsFavouritesAndFollowsStatus)
{
    Wyn::QDeviceTreeModule module(nullptr, worker);
    Wyn::QDeviceTreeWnd* org = module.OrgTreeWindow();
    Wyn::QDeviceTreeWnd* fav = module.FavTreeWindow();
    Wyn::QDeviceTreeWnd* his = module.HistoryTreeWindow();
    QSignalSpy orgLoaded(org, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    QSignalSpy favLoaded(fav, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    QSignalSpy hisLoaded(his, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    ASSERT_EQ(0, module.LoadTree());
    ASSERT_TRUE(WaitUntil([&] { return orgLoaded.count() && favLoaded.count() && hisLoaded.count(); }, 30000));
    // Every window listens to the hub's worker.
    for (Wyn::QDeviceTreeWnd* w : {org, fav, his})
        EXPECT_EQ(worker, Wyn::TreeCtrlProbe::Worker(*w->TreeCtrl()));
    EXPECT_TRUE(Dump(org->TreeCtrl()->Model()).contains(QStringLiteral(".Headquarters (4/4)")))
        << Dump(org->TreeCtrl()->Model()).join('\n').toStdString();
    ASSERT_NE(nullptr, fav->GetRootItem());
    EXPECT_TRUE(fav->GetRootItem()->GetTypeMask().Test(Wyn::KIND_FAV_ROOT));
    ASSERT_NE(nullptr, his->GetRootItem());
    EXPECT_EQ(QStringLiteral("History"), his->GetRootItem()->GetName());
    EXPECT_TRUE(fav->FavouriteBar()->isVisibleTo(fav));
    EXPECT_FALSE(fav->HistoryBar()->isVisibleTo(fav));
    EXPECT_TRUE(his->HistoryBar()->isVisibleTo(his));
    EXPECT_FALSE(org->FavouriteBar()->isVisibleTo(org) || org->HistoryBar()->isVisibleTo(org));

    // New folder from the bar, renamed in the editor; a bad name is put back.
    fav->SetCurrentItem(fav->GetRootItem());
    fav->OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdAddDir);
    TreeItem* folder = fav->GetCurrentItem();
    ASSERT_NE(nullptr, folder);
    ASSERT_TRUE(folder->GetTypeMask().Test(Wyn::KIND_FOLDER));
    EXPECT_FALSE(folder->GetId().isEmpty());
    Wyn::TreeModel* model = fav->TreeCtrl()->Model();
    model->setData(model->IndexFromItem(folder), QStringLiteral("Night shift"), Qt::EditRole);
    EXPECT_EQ(QStringLiteral("Night shift"), folder->GetName());
    {
        BoxCloser closer;
        model->setData(model->IndexFromItem(folder), QStringLiteral("a<b"), Qt::EditRole);
        EXPECT_EQ(QStringList{QStringLiteral("\"&<>' is forbidden!")}, closer.texts);
    }
    EXPECT_EQ(QStringLiteral("Night shift"), folder->GetName());

    // The roof camera goes into the folder; a second folder is made and deleted.
    TreeItem* roofCam = nullptr;
    for (TreeItem* c : org->TreeCtrl()->FindItemById("1000001")->children())
        roofCam = roofCam ? roofCam : c;
    ASSERT_NE(nullptr, roofCam);
    ASSERT_TRUE(roofCam->IsChannel());
    fav->SetCurrentItem(folder);
    TreeItem* entry =
        fav->AddFavourite(roofCam->GetTypeMask(), roofCam->GetName(), roofCam->GetId(), roofCam->GetStatus());
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(folder, entry->parent());
    EXPECT_EQ(1, entry->GetStatus() & 0x1);
    fav->SetCurrentItem(fav->GetRootItem());
    fav->OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdAddDir);
    TreeItem* spare = fav->GetCurrentItem();
    ASSERT_NE(folder, spare);
    fav->OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdDel);
    EXPECT_EQ(1, fav->GetRootItem()->childCount());
    EXPECT_TRUE(fav->IsFavouritesModified());
    fav->OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdSave);
    EXPECT_FALSE(fav->IsFavouritesModified());
    // A manager of a later session reads them from the server.
    ASSERT_TRUE(worker->WaitIdle(20000));
    const std::string entryLine =
        ".." + std::to_string(roofCam->GetItemType()) + " " + roofCam->GetName().toStdString();
    Wyn::CTreeDataManager other;
    ASSERT_EQ(0, other.SetPXK(entity));
    ASSERT_GT(other.GetFavFromSvr(), 0);
    std::vector<std::string> got;
    EXPECT_TRUE(WaitUntil(
        [&] {
            other.ClearTree();
            got = logintest::DumpTree(other.GetFavorite(0x8 | 0x4, 0, 1));
            return got.size() == 3 && got[1] == ".4 Night shift 0" && got[2].rfind("..", 0) == 0 &&
                   got[2].find(" " + roofCam->GetName().toStdString() + " ") != std::string::npos;
        },
        20000))
        << ::testing::PrintToString(got) << " " << entryLine;
    other.UnInit();

    // The device goes offline: its organisation item and its favourites entry
    // (read again since the server's answer to the save) change.
    TreeItem* roofDev = org->TreeCtrl()->FindItemById("1000001");
    const QString camId = roofCam->GetId();
    ASSERT_TRUE(WaitUntil([&] { return fav->TreeCtrl()->FindItemById(camId.toStdString()) != nullptr; }, 20000));
    EXPECT_EQ(1, fav->TreeCtrl()->FindItemById(camId.toStdString())->GetStatus() & 0x1);
    ASSERT_EQ(0u, sim.command("notify fun 76 1000001 x 0 2").rfind("ok", 0));
    ASSERT_TRUE(WaitUntil(
        [&] {
            TreeItem* e = fav->TreeCtrl()->FindItemById(camId.toStdString());
            return roofDev->GetStatus() == 0 && e && (e->GetStatus() & 0x1) == 0;
        },
        20000));
    // Menus: the favourites top item offers "New"; "Add to Favourite" on the bar
    // offers the organisation's selected camera in the dialog.
    Wyn::QDevTreeRClickAction* action = module.RClickAction();
    ASSERT_TRUE(action->BuildMenu(fav->GetRootItem(), fav));
    EXPECT_EQ(QStringLiteral("New"), action->Menu()->actions().value(0)->text());
    EXPECT_FALSE(action->BuildMenu(roofCam, org)) << "no video grid, no channel menu";
    org->SetCurrentItem(roofCam);
    fav->SetCurrentItem(fav->GetRootItem());
    fav->OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdAddChnl);
    ASSERT_NE(nullptr, action->FavouriteAddWnd());
    EXPECT_TRUE(action->FavouriteAddWnd()->isVisible());
    EXPECT_EQ(1u, action->FavouriteAddWnd()->Waiting());
    action->FavouriteAddWnd()->OnClickCancel();

    // Unregistering leaves the worker: nothing reaches the windows afterwards.
    module.UnInitModule();
    for (Wyn::QDeviceTreeWnd* w : {org, fav, his})
        EXPECT_EQ(nullptr, Wyn::TreeCtrlProbe::Worker(*w->TreeCtrl()));
}

// History windows take channels from another tree, keep the last 20, and
// every history window of the same file shows the same entries.
TEST_F(DemoTreeTest, HistoryWindowsTakeChannelsAndShareTheirFile)
{
    const std::string path = HistoryPath("j19share");
    Wyn::QDeviceTreeWndOrg org(nullptr);
    Wyn::QDeviceTreeWndHistory a(nullptr), b(nullptr);
    QSignalSpy orgLoaded(&org, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    QSignalSpy aLoaded(&a, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    QSignalSpy bLoaded(&b, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    org.SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, InitWithOptions(org));
    InitEntries(a, worker, path);
    InitEntries(b, worker, path);
    ASSERT_TRUE(WaitUntil([&] { return orgLoaded.count() && aLoaded.count() && bLoaded.count(); }, 30000));
    a.ClearHistory();
    ASSERT_TRUE(WaitUntil(
        [&] { return a.GetRootItem() && b.GetRootItem() && Entries(a).isEmpty() && Entries(b).isEmpty(); }, 20000));

    TreeItem* roof = org.TreeCtrl()->FindItemById("1000001");
    ASSERT_NE(nullptr, roof);
    // The encoder's four cameras (its alarm input aside).
    std::vector<TreeItem*> cams;
    for (TreeItem* c : roof->children())
        if (c->IsVideoChannel())
            cams.push_back(c);
    ASSERT_EQ(4u, cams.size());
    EXPECT_EQ(-1, org.UpdateHistory({cams[0]})) << "not a history window";
    EXPECT_EQ(-1, a.UpdateHistory({})) << "nothing given";
    ASSERT_EQ(0, a.UpdateHistory({cams[0], nullptr, cams[1]}));
    const QStringList two = {cams[0]->GetName(), cams[1]->GetName()};
    EXPECT_TRUE(WaitUntil([&] { return Entries(a) == two && Entries(b) == two; }, 20000))
        << Entries(a).join(',').toStdString() << " / " << Entries(b).join(',').toStdString();

    // 25 more: the last 20 of them stay, in the order given.
    std::vector<TreeItem*> many;
    QStringList last;
    for (int i = 0; i < 25; ++i)
        many.push_back(cams[size_t(i % 4)]);
    for (int i = 5; i < 25; ++i)
        last << many[size_t(i)]->GetName();
    ASSERT_EQ(0, a.UpdateHistory(many));
    EXPECT_TRUE(WaitUntil([&] { return Entries(a) == last && Entries(b) == last; }, 20000))
        << Entries(a).join(',').toStdString();

    b.ClearHistory();
    EXPECT_TRUE(WaitUntil([&] { return a.GetRootItem() && Entries(a).isEmpty() && Entries(b).isEmpty(); }, 20000));
}

// A history window's own title and limit; another window of the same file
// keeps 20 until the small window writes the file, which then keeps three.
TEST_F(DemoTreeTest, HistoryTitleAndLimitOfOneWindow)
{
    const std::string path = HistoryPath("j19limit");
    Wyn::QDeviceTreeWndOrg org(nullptr);
    Wyn::QDeviceTreeWndHistory small(nullptr), full(nullptr);
    small.SetHistoryTitle(QStringLiteral("Recently opened"));
    small.SetMaxHistory(3);
    QSignalSpy orgLoaded(&org, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    QSignalSpy smallLoaded(&small, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    QSignalSpy fullLoaded(&full, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    org.SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, InitWithOptions(org));
    InitEntries(small, worker, path);
    InitEntries(full, worker, path);
    ASSERT_TRUE(WaitUntil([&] { return orgLoaded.count() && smallLoaded.count() && fullLoaded.count(); }, 30000));
    small.ClearHistory();
    ASSERT_TRUE(WaitUntil([&] { return small.GetRootItem() && Entries(small).isEmpty(); }, 20000));
    // The other window of the file has taken the cleared history.
    ASSERT_TRUE(worker->WaitIdle(20000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitUntil([&] { return full.GetRootItem() && Entries(full).isEmpty(); }, 20000));
    EXPECT_EQ(QStringLiteral("Recently opened"), small.GetRootItem()->data(0));
    EXPECT_EQ(QStringLiteral("History"), full.GetRootItem()->data(0));
    EXPECT_FALSE(small.TreeCtrl()->IsHistoryFull(3));
    EXPECT_TRUE(small.TreeCtrl()->IsHistoryFull(4));

    std::vector<TreeItem*> cams;
    for (TreeItem* c : org.TreeCtrl()->FindItemById("1000001")->children())
        if (c->IsVideoChannel())
            cams.push_back(c);
    ASSERT_EQ(4u, cams.size());
    ASSERT_EQ(0, full.UpdateHistory({cams[0], cams[1], cams[2], cams[3], cams[0]}));
    const QStringList five = {cams[0]->GetName(), cams[1]->GetName(), cams[2]->GetName(), cams[3]->GetName(),
                              cams[0]->GetName()};
    const QStringList lastThree = five.mid(2);
    EXPECT_TRUE(WaitUntil([&] { return Entries(full) == five && Entries(small) == lastThree; }, 20000))
        << Entries(full).join(',').toStdString() << " / " << Entries(small).join(',').toStdString();
    EXPECT_EQ(QStringLiteral("Recently opened"), small.GetRootItem()->data(0));
    // Given more than it shows, the small window keeps only the last three it
    // was given, and so does the file it writes.
    ASSERT_EQ(0, small.UpdateHistory({cams[3], cams[2], cams[1], cams[0]}));
    const QStringList given = {cams[2]->GetName(), cams[1]->GetName(), cams[0]->GetName()};
    EXPECT_TRUE(WaitUntil([&] { return Entries(small) == given && Entries(full) == given; }, 20000))
        << Entries(small).join(',').toStdString() << " / " << Entries(full).join(',').toStdString();
    small.ClearHistory();
}

// Limits above and below 20: the window and its history file keep the last
// records given, up to the window's limit.
TEST_F(DemoTreeTest, HistoryLimitBoundsTheWindowAndItsFile)
{
    Wyn::QDeviceTreeWndOrg org(nullptr);
    ASSERT_TRUE(LoadWnd(org, worker, 30000));
    std::vector<TreeItem*> cams;
    for (TreeItem* c : org.TreeCtrl()->FindItemById("1000001")->children())
        if (c->IsVideoChannel())
            cams.push_back(c);
    ASSERT_EQ(4u, cams.size());
    const struct {
        int limit;
        int first, second; // entries given in two updates
    } cases[] = {{20, 25, 10}, {30, 25, 10}, {45, 25, 10}, {45, 50, 3}, {1, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const std::string path = HistoryPath("j19max" + std::to_string(c.limit) + "-" + std::to_string(c.first));
        Wyn::QDeviceTreeWndHistory w(nullptr);
        w.SetMaxHistory(c.limit);
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        InitEntries(w, worker, path);
        ASSERT_TRUE(loaded.count() > 0 || loaded.wait(20000));
        w.ClearHistory();
        ASSERT_TRUE(WaitUntil([&] { return w.GetRootItem() && Entries(w).isEmpty(); }, 20000));
        // Channel i of the sequence is camera i % 4; what stays is the tail.
        std::vector<int> kept;
        int next = 0;
        for (int n : {c.first, c.second}) {
            std::vector<TreeItem*> items;
            std::vector<int> given;
            for (int i = 0; i < n; ++i, ++next) {
                items.push_back(cams[size_t(next % 4)]);
                given.push_back(next % 4);
            }
            if (int(given.size()) > c.limit)
                given.erase(given.begin(), given.end() - c.limit);
            kept.insert(kept.end(), given.begin(), given.end());
            if (int(kept.size()) > c.limit)
                kept.erase(kept.begin(), kept.end() - c.limit);
            ASSERT_EQ(0, w.UpdateHistory(items));
        }
        QStringList want;
        for (int k : kept)
            want << cams[size_t(k)]->GetName();
        EXPECT_TRUE(WaitUntil([&] { return Entries(w) == want; }, 20000))
            << Entries(w).join(',').toStdString() << " / " << want.join(',').toStdString();
        ASSERT_TRUE(worker->WaitIdle(20000));
        const std::vector<std::string> records = HistoryIds(path);
        ASSERT_EQ(kept.size(), records.size());
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(cams[size_t(kept[i])]->GetId().toStdString(), records[i]) << i;
        w.ClearHistory();
    }
}

// Sort Up, Sort Down and the delivered order of the organisation window.
TEST_F(DemoTreeTest, SortModesOrderDepartmentsAndTheDefaultGivesTheDeliveredOrderBack)
{
    Wyn::QDeviceTreeWndOrg org(nullptr);
    ASSERT_TRUE(LoadWnd(org, worker, 30000));
    QSignalSpy loaded(&org, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    auto departments = [&] {
        QStringList names;
        if (TreeItem* top = org.GetRootItem())
            for (TreeItem* c : top->children())
                if (c->IsDepartment())
                    names << c->GetName();
        return names;
    };
    const QStringList delivered = departments();
    ASSERT_EQ(3, delivered.size());
    QStringList up = {QStringLiteral("Headquarters"), QStringLiteral("North Site"), QString::fromUtf8(u8"南区园区")};
    QStringList down = up;
    std::reverse(down.begin(), down.end());
    const struct {
        int mode;
        QStringList want;
    } cases[] = {{1, down}, {0, delivered}, {2, up}, {1, down}, {0, delivered}};
    for (const auto& c : cases) {
        loaded.clear();
        org.SetSortMode(c.mode);
        EXPECT_EQ(c.mode, org.GetSortMode());
        // The delivered order is asked of the worker again; the sorted orders are made in place.
        EXPECT_TRUE(WaitUntil([&] { return (c.mode != 0 || loaded.count() > 0) && departments() == c.want; }, 20000))
            << c.mode << ": " << departments().join(',').toStdString();
    }
}

// The owning module's rights filter on the demo organisation, whose cameras
// hold rights 0x1 to 0x8000: live view (1) shows them, module 15 shows the
// devices but none of their cameras, an unknown module (20) neither.
TEST_F(DemoTreeTest, ModuleRightsFilterDevicesAndChannels)
{
    const struct {
        int module;
        std::vector<const char*> present, absent;
    } cases[] = {
        {0, {"HQ Roof Encoder", "Roof North", "North Site NVR", "Gate In"}, {}},
        {1, {"HQ Roof Encoder", "Roof North", "North Site NVR", "Gate In"}, {}},
        {15, {"HQ Roof Encoder", "North Site NVR"}, {"Roof North", "Gate In"}},
        {20, {"Headquarters"}, {"HQ Roof Encoder", "Roof North", "North Site NVR", "Gate In"}},
    };
    for (const auto& c : cases) {
        Wyn::QDeviceTreeWndOrg org(nullptr);
        org.SetTreeOption(c.module);
        ASSERT_TRUE(LoadWnd(org, worker, 30000));
        const QStringList lines = Dump(org.TreeCtrl()->Model());
        QStringList names;
        for (const QString& l : lines)
            names << QString(l).remove(QRegularExpression(QStringLiteral("^\\.*")));
        for (const char* p : c.present)
            EXPECT_TRUE(names.contains(QString::fromUtf8(p))) << c.module << " lost " << p;
        for (const char* a : c.absent)
            EXPECT_FALSE(names.contains(QString::fromUtf8(a))) << c.module << " kept " << a;
        org.UnregisterTreeListener();
    }
}

// A module's filter object that keeps the channels of camera kind 0 only.
class KindZeroFilter : public Wyn::ITreeCtrlFilter {
public:
    bool FilterNode(const Wyn::NodeTypeMask&, const Wyn::NodeTypeMask& channelKind, int, int, bool) override
    {
        ++asked;
        return !channelKind.Test(7) && !channelKind.Test(8);
    }
    std::atomic<int> asked{0};
};

TEST_F(DemoTreeTest, TheFilterObjectDropsChannelsOfTheOrganisation)
{
    KindZeroFilter filter;
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        Wyn::QDeviceTreeWndOrg org(nullptr);
        if (on)
            org.SetTreeCtrlFilter(&filter);
        ASSERT_TRUE(LoadWnd(org, worker, 30000));
        int kindOne = 0, kindZero = 0;
        std::function<void(TreeItem*)> walk = [&](TreeItem* i) {
            kindOne += i->GetTypeMask().Test(7) ? 1 : 0;
            kindZero += i->GetTypeMask().Test(6) ? 1 : 0;
            for (TreeItem* c : i->children())
                walk(c);
        };
        walk(org.GetRootItem());
        EXPECT_GT(kindZero, 0);
        EXPECT_EQ(on, kindOne == 0) << kindOne;
        EXPECT_EQ(on, filter.asked > 0);
        org.UnregisterTreeListener();
    }
}

// Hide Device and Show Device read the organisation again with or without devices.
TEST_F(DemoTreeTest, HideAndShowDevicesReadTheTreeAgain)
{
    Wyn::QDeviceTreeWndOrg org(nullptr);
    ASSERT_TRUE(LoadWnd(org, worker, 30000));
    QSignalSpy loaded(&org, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    auto hasDevice = [&] { return org.TreeCtrl()->FindItemById("1000001") != nullptr; };
    ASSERT_TRUE(hasDevice());
    loaded.clear();
    org.ReloadTree(false);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_FALSE(org.IsTypeFilterOn());
    EXPECT_FALSE(hasDevice());
    // Departments stay visible although they hold no device item now.
    TreeItem* hq = org.TreeCtrl()->FindItemById("001001");
    ASSERT_NE(nullptr, hq);
    const QModelIndex hqIndex = org.TreeCtrl()->Model()->IndexFromItem(hq);
    EXPECT_FALSE(org.TreeCtrl()->isRowHidden(hqIndex.row(), hqIndex.parent()));
    loaded.clear();
    org.ReloadTree(true);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(hasDevice());
}

} // namespace
} // namespace treetest

namespace treetest {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The hub's tree message worker on the logged-in SDK: the demo organisation
// as its document, and a device notice of tolva-sim as a status document
// that the module's organisation tree takes.
TEST_F(DemoTreeTest, WorkerFollowsTheSdkAndFeedsTheModulesTrees)
{
    auto* worker = new Wyn::CTreeMsgTransfer;
    ASSERT_EQ(0, worker->Init(entity));
    RecordingListener org;
    worker->AddListener(&org, 1, "");
    worker->RequestTree(&org);
    ASSERT_TRUE(worker->WaitIdle(20000));
    std::vector<ListenerCall> calls = org.Take();
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ("SecondTree", calls[0].name);
    EXPECT_EQ("ReCreateTree", calls[1].name);
    EXPECT_NE(std::string::npos, calls[1].text.find("<Device id=\"1000001\" name=\"HQ Roof Encoder\""));

    {
        Wyn::QDeviceTreeModule module(nullptr, worker);
        Wyn::QDeviceTreeWnd* orgWnd = module.OrgTreeWindow();
        QSignalSpy loaded(orgWnd, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        ASSERT_EQ(0, module.LoadTree());
        ASSERT_TRUE(loaded.wait(30000));
        EXPECT_EQ(worker, Wyn::TreeCtrlProbe::Worker(*orgWnd->TreeCtrl()));
        TreeItem* roof = orgWnd->TreeCtrl()->FindItemById("1000001");
        ASSERT_NE(nullptr, roof);
        ASSERT_EQ(0u, sim.command("notify fun 76 1000001 x 0 2").rfind("ok", 0));
        ASSERT_TRUE(WaitUntil(
            [&] {
                for (const ListenerCall& c : org.Take())
                    if (c.name == "StatusChange" && c.code == 0 &&
                        c.text.find("<Device id=\"1000001\" type=") != std::string::npos &&
                        c.text.find("status=\"0\"") != std::string::npos)
                        return true;
                return false;
            },
            20000));
        ASSERT_TRUE(WaitUntil([&] { return roof->GetStatus() == 0; }, 20000));
        module.UnInitModule();
        EXPECT_EQ(nullptr, Wyn::TreeCtrlProbe::Worker(*orgWnd->TreeCtrl()));
    }
    worker->RemoveListener(&org);
    worker->UnInit();
    worker->release();
}

QStringList LabelsBelow(TreeItem* top)
{
    QStringList out;
    std::function<void(TreeItem*)> walk = [&](TreeItem* i) {
        out << i->data(0);
        for (TreeItem* c : i->children())
            walk(c);
    };
    if (top)
        walk(top);
    return out;
}

// Read by the hub module after login: the first tree stays in its window,
// the second shows below it with live status, and follows organisation changes.
class SecondTreeSimTest : public SecondTreeSimFixture {};

// With the tree message worker, Save stores the favourites tree on the server
// in the versioned layout; a manager of a later session reads that layout.
TEST_F(SecondTreeSimTest, SaveStoresTheVersionedFavouritesDocument)
{
    Wyn::QDeviceTreeModule module(nullptr, worker);
    Wyn::QDeviceTreeWnd* org = module.OrgTreeWindow();
    Wyn::QDeviceTreeWnd* fav = module.FavTreeWindow();
    ASSERT_EQ(0, module.LoadTree());
    ASSERT_TRUE(WaitUntil([&] { return org->GetRootItem() && fav->GetRootItem(); }, 30000));
    fav->SetCurrentItem(fav->GetRootItem());
    fav->OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdAddDir);
    TreeItem* folder = fav->GetCurrentItem();
    ASSERT_NE(nullptr, folder);
    Wyn::TreeModel* model = fav->TreeCtrl()->Model();
    model->setData(model->IndexFromItem(folder), QStringLiteral("Night shift"), Qt::EditRole);
    TreeItem* north = org->TreeCtrl()->FindItemById("1000001$1$0$1");
    ASSERT_NE(nullptr, north);
    fav->SetCurrentItem(folder);
    ASSERT_NE(nullptr, fav->AddFavourite(north->GetTypeMask(), north->GetName(), north->GetId(), north->GetStatus()));
    fav->SetCurrentItem(fav->GetRootItem());
    ASSERT_NE(nullptr, fav->AddFavourite(north->GetTypeMask(), north->GetName(), QStringLiteral("1000001$1$0$2"),
                                         north->GetStatus()));
    fav->OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdSave);
    EXPECT_FALSE(fav->IsFavouritesModified());
    // The root of version 311, then every entry of the top item as a further top-level element.
    const std::string stored = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                               "<Favourite version=\"311\" type=\"4\" />\n"
                               "<Favourite id=\"" +
                               folder->GetId().toStdString() +
                               "\" name=\"Night shift\" type=\"1\">\n"
                               "\t<Favourite id=\"1000001$1$0$1\" type=\"3\" />\n"
                               "</Favourite>\n"
                               "<Favourite id=\"1000001$1$0$2\" type=\"3\" />\n";
    EXPECT_TRUE(WaitUntil([&] { return Wyn::TreeShared::OwnerFileText() == stored; }, 20000))
        << Wyn::TreeShared::OwnerFileText();

    // Names, kinds and numbers of the entries come from the organisation.
    // (This manager has no device information, so every state reads 0.)
    const std::vector<std::string> want = {"2 Favourite 0", ".4 Night shift 0", "..44 Roof North 0", ".44 Roof East 0"};
    Wyn::CTreeDataManager other;
    ASSERT_EQ(0, other.SetPXK(entity));
    ASSERT_GT(other.GetFavFromSvr(), 0);
    std::vector<std::string> got;
    EXPECT_TRUE(WaitUntil(
        [&] {
            other.ClearTree();
            got = logintest::DumpTree(other.GetFavorite(0x8 | 0x4, 0, 1));
            return got == want;
        },
        20000))
        << ::testing::PrintToString(got);
    other.UnInit();

    // Another client stores a text that is no favourites document: Save then
    // refuses to replace it, and the favourites stay modified.
    const char broken[] = "<Favourite version=\"311\"";
    ASSERT_GT(
        Wyn::TreeShared::General()->SaveOwnerFile("favorite.xml", broken, int(sizeof broken - 1), 0, 0, 0, nullptr, -1),
        0);
    ASSERT_TRUE(WaitUntil([&] { return !tree->IsFavouritesReadable() && !worker->IsFavouritesReadable(); }, 20000));
    fav->TreeCtrl()->SetFavModified(true);
    fav->OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdSave);
    EXPECT_TRUE(fav->IsFavouritesModified());
    ASSERT_TRUE(worker->WaitIdle(20000));
    EXPECT_EQ(broken, Wyn::TreeShared::OwnerFileText());
    module.UnInitModule();
}

TEST_F(SecondTreeSimTest, HubModuleShowsTheSecondTreeBelowTheFirst)
{
    Wyn::QDeviceTreeModule module(nullptr, worker);
    Wyn::QDeviceTreeWnd* first = module.OrgTreeWindow();
    Wyn::QDeviceTreeWnd* second = module.SecondOrgTreeWindow();
    ASSERT_NE(first, second);
    QAbstractItemModelTester tester(second->TreeCtrl()->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    module.resize(900, 700);
    module.show();
    ASSERT_EQ(0, module.LoadTree());
    ASSERT_TRUE(WaitUntil([&] { return second->IsSecondTreeShown() && second->GetRootItem(); }, 30000));
    ASSERT_TRUE(WaitUntil([&] { return first->GetRootItem() != nullptr; }, 30000));
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->IsSecondTreeShown());
    EXPECT_FALSE(second->IsTypeFilterOn());
    EXPECT_TRUE(first->GetRootItem()->data(0).startsWith(QStringLiteral("Tolva Demo Group (")));
    // Channels under their departments, each counted as a device.
    TreeItem* top = second->GetRootItem();
    EXPECT_EQ(QStringLiteral("002"), top->GetId());
    EXPECT_EQ(
        (QStringList{"Patrol Routes (3/3)", "Night Round (1/1)", "Roof East", "Roof Hatch Contact", "Roof North"}),
        LabelsBelow(top))
        << LabelsBelow(top).join('|').toStdString();
    TreeItem* north = second->FindItem("1000001$1$0$1");
    ASSERT_NE(nullptr, north);
    EXPECT_TRUE(north->IsVideoChannel());
    EXPECT_EQ(1, north->GetStatus() & 0x1);

    // The roof encoder goes offline: its channels in the second tree follow.
    ASSERT_EQ(0u, sim.command("notify fun 76 1000001 x 0 2").rfind("ok", 0));
    ASSERT_TRUE(WaitUntil([&] { return (north->GetStatus() & 0x1) == 0; }, 20000));
    EXPECT_TRUE(WaitUntil([&] { return top->data(0) == QStringLiteral("Patrol Routes (0/3)"); }, 20000))
        << top->data(0).toStdString();

    // Changes are made in place, without reading the tree again.
    QSignalSpy loaded(second, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    // The encoder is removed on the platform: its channels leave the second tree.
    ASSERT_EQ(0u, sim.command("notify org-change 3 1000001$001").rfind("ok", 0));
    EXPECT_TRUE(WaitUntil([&] { return second->FindItem("1000001$1$0$1") == nullptr; }, 20000));
    EXPECT_TRUE(second->IsSecondTreeShown());
    EXPECT_EQ(top, second->GetRootItem());
    EXPECT_EQ(0, loaded.count());
    EXPECT_EQ(nullptr, second->FindItem("1000001$3$0$1"));
    EXPECT_EQ(QStringLiteral("Patrol Routes (0/0)"), top->data(0)) << LabelsBelow(top).join('|').toStdString();
    module.UnInitModule();
    EXPECT_EQ(nullptr, Wyn::TreeCtrlProbe::Worker(*second->TreeCtrl()));
}

// The demo organisation has no second tree: the hub module keeps its window hidden.
TEST_F(DemoTreeTest, HubModuleHidesTheSecondTreeWindowWithoutASecondTree)
{
    auto* worker = new Wyn::CTreeMsgTransfer;
    ASSERT_EQ(0, worker->Init(entity));
    {
        Wyn::QDeviceTreeModule module(nullptr, worker);
        module.show();
        QSignalSpy loaded(module.OrgTreeWindow(), &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        ASSERT_EQ(0, module.LoadTree());
        ASSERT_TRUE(loaded.wait(30000));
        // The worker has answered the second window, which has handled the answer.
        ASSERT_TRUE(worker->WaitIdle(20000));
        QCoreApplication::processEvents();
        EXPECT_EQ(nullptr, module.SecondOrgTreeWindow()->GetRootItem());
        EXPECT_FALSE(module.SecondOrgTreeWindow()->IsSecondTreeShown());
        EXPECT_FALSE(module.SecondOrgTreeWindow()->isVisible());
        EXPECT_TRUE(module.OrgTreeWindow()->isVisible());
        module.UnInitModule();
    }
    worker->UnInit();
    worker->release();
}

TEST_F(DemoTreeTest, ImportReplacesTheFavouritesOfEveryWindowAndRefusesOtherFiles)
{
    Wyn::QDeviceTreeWndFav a(nullptr), b(nullptr);
    QSignalSpy aLoaded(&a, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    QSignalSpy bLoaded(&b, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    for (Wyn::QDeviceTreeWnd* w : {&a, &b})
        InitEntries(*w, worker);
    ASSERT_TRUE(WaitUntil([&] { return aLoaded.count() && bLoaded.count(); }, 30000));
    const QStringList before = Dump(a.TreeCtrl()->Model());

    QTemporaryDir dir;
    struct Bad {
        const char* file;
        QByteArray bytes;
    } bad[] = {
        {"broken.xml", "<history><favorite xmltype=\"1\" name=\"A\" id=\"1\">"},
        {"other.xml", "<?xml version=\"1.0\"?><Organization/>"},
        {"empty.xml", ""},
    };
    for (const Bad& f : bad) {
        WriteFile(dir.filePath(f.file), f.bytes);
        BoxCloser closer;
        EXPECT_EQ(-2, a.ImportFavourites(dir.filePath(f.file).toStdString())) << f.file;
        ASSERT_EQ(1, closer.texts.size()) << f.file;
        EXPECT_TRUE(closer.texts[0].contains(QStringLiteral("not a favourites file"))) << closer.texts[0].toStdString();
        EXPECT_TRUE(closer.texts[0].contains(QStringLiteral("unchanged")));
    }
    {
        BoxCloser closer;
        EXPECT_EQ(-2, a.ImportFavourites(dir.filePath("missing.xml").toStdString()));
        EXPECT_EQ(1, closer.texts.size());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(before, Dump(a.TreeCtrl()->Model()));
    EXPECT_FALSE(a.IsFavouritesModified());

    // A file as Export writes it: both windows show it, and Save would store it.
    WriteFile(dir.filePath("good.xml"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<history>\n\t<favorite xmltype=\"1\" name=\"Imported\" "
              "id=\"1\">\n\t\t<favorite xmltype=\"2\" name=\"Gate In\" id=\"1000007$1$0$1\" favtype=\"45\" "
              "chlnum=\"1\" />\n\t</favorite>\n</history>\n");
    ASSERT_EQ(0, a.ImportFavourites(dir.filePath("good.xml").toStdString()));
    for (Wyn::QDeviceTreeWnd* w : {&a, &b}) {
        EXPECT_TRUE(WaitUntil(
            [&] {
                const QStringList now = Dump(w->TreeCtrl()->Model());
                return now.contains(QStringLiteral(".Imported")) && now.contains(QStringLiteral("..Gate In"));
            },
            20000))
            << Dump(w->TreeCtrl()->Model()).join('\n').toStdString();
    }
    EXPECT_TRUE(a.IsFavouritesModified());
    // Files in the versioned layout, as Save stores them, are read; names come
    // from the organisation. (The trees read the entries among the top-level
    // elements: entries nested inside the versioned root are not read.)
    const struct {
        const char* file;
        QByteArray bytes;
    } versioned[] = {
        {"siblings.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Favourite version=\"311\" type=\"4\" />\n"
                         "<Favourite id=\"7\" name=\"Versioned\" type=\"1\">\n"
                         "\t<Favourite id=\"1000007$1$0$1\" type=\"3\" />\n</Favourite>\n"},
    };
    for (const auto& v : versioned) {
        WriteFile(dir.filePath(v.file), v.bytes);
        ASSERT_EQ(0, a.ImportFavourites(dir.filePath(v.file).toStdString())) << v.file;
        for (Wyn::QDeviceTreeWnd* w : {&a, &b}) {
            EXPECT_TRUE(WaitUntil(
                [&] {
                    const QStringList now = Dump(w->TreeCtrl()->Model());
                    return now.contains(QStringLiteral(".Versioned")) && now.contains(QStringLiteral("..Gate In")) &&
                           !now.contains(QStringLiteral(".Imported"));
                },
                20000))
                << v.file << "\n"
                << Dump(w->TreeCtrl()->Model()).join('\n').toStdString();
        }
        // Back to the older file for the next row.
        ASSERT_EQ(0, a.ImportFavourites(dir.filePath("good.xml").toStdString()));
        ASSERT_TRUE(
            WaitUntil([&] { return Dump(a.TreeCtrl()->Model()).contains(QStringLiteral(".Imported")); }, 20000));
    }
    Wyn::QDeviceTreeWndOrg org(nullptr);
    EXPECT_EQ(-1, org.ImportFavourites(dir.filePath("good.xml").toStdString()));
    for (Wyn::QDeviceTreeWnd* w : {&a, &b})
        w->UnregisterTreeListener();
}

} // namespace
} // namespace treetest
namespace treetest {
namespace {

// The widest label the view would need for every expanded row, against the width of column 0.
QStringList CutLabels(Wyn::QDeviceTreeCtrl* ctrl)
{
    QStringList cut;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < ctrl->model()->rowCount(parent); ++r) {
            const QModelIndex i = ctrl->model()->index(r, 0, parent);
            const QRect rect = ctrl->visualRect(i);
            if (rect.isValid()) {
                // indentation and branch, icon and gap, then the text
                const int end = rect.x() + ctrl->iconSize().width() + 4 +
                                ctrl->fontMetrics().horizontalAdvance(i.data().toString());
                if (end > rect.right())
                    cut << i.data().toString();
            }
            if (ctrl->isExpanded(i))
                walk(i);
        }
    };
    walk(QModelIndex());
    return cut;
}

// Labels are never cut at the column's end: a tree read while hidden and
// opened before it shows, rows opened later, and labels made longer.
TEST_F(DemoTreeTest, LabelsAreNotCutAtTheColumnWidth)
{
    QWidget holder;
    holder.resize(200, 700);
    Wyn::QDeviceTreeWndOrg wnd(&holder);
    wnd.resize(200, 700);
    wnd.SetShowCount(true);
    ASSERT_TRUE(LoadWnd(wnd, worker, 30000));
    Wyn::QDeviceTreeCtrl* ctrl = wnd.TreeCtrl();
    ctrl->expandToDepth(2);
    // Read again, as after an organisation reload, and opened again.
    QSignalSpy loaded(&wnd, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    ctrl->RequestTree();
    ASSERT_TRUE(loaded.wait(20000));
    ctrl->expandToDepth(2);
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    EXPECT_TRUE(WaitUntil([&] { return CutLabels(ctrl).isEmpty(); }, 5000)) << CutLabels(ctrl).join('|').toStdString();
    ctrl->expandToDepth(3);
    EXPECT_TRUE(WaitUntil([&] { return CutLabels(ctrl).isEmpty(); }, 5000)) << CutLabels(ctrl).join('|').toStdString();
    // A label grows on a shown row.
    TreeItem* roof = ctrl->FindItemById("1000001");
    ASSERT_NE(nullptr, roof);
    ASSERT_TRUE(roof->setData(0, roof->GetName() + QStringLiteral(" with a much longer label than before")));
    ctrl->RefreshItem(roof);
    EXPECT_TRUE(WaitUntil([&] { return CutLabels(ctrl).isEmpty(); }, 5000)) << CutLabels(ctrl).join('|').toStdString();
    wnd.UnregisterTreeListener();
}

} // namespace
} // namespace treetest
