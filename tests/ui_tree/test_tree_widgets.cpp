// Offscreen widget tests of the tree windows: search, drag data and drag
// checks, status icons, changes in place and right-click menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include <QDragEnterEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMimeData>
#include <QSignalSpy>

#include "components/TreeDataManager/TreeSharedState.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "model/DGroupParser.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/OrgWorker.h"
#include "tests/ui_tree/TreeCtrlTest.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/TreeLateAreas.h"
#include "ui/DeviceTree/FavouriteRules.h"
#include "ui/DeviceTree/ITreePlayGrid.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/QTreeSearch.h"
#include <QPushButton>
#include <QTest>
#include "ui/DeviceTree/TreeIconTable.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/ui_tree/TreeCtrlProbe.h"

namespace treetest {
namespace {

using Wyn::QDeviceTreeWnd;
using Wyn::TreeItem;

// All item names of a tree, depth first.
QStringList Names(TreeItem* top)
{
    QStringList out;
    if (!top)
        return out;
    out << top->GetName();
    for (TreeItem* c : top->children())
        out << Names(c);
    return out;
}

// The demo's southern campus, a roof encoder and a department with counts.
const char* const kSearchOrg = u8R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="Tolva Demo Group">
    <Department coding="001003" name="南区园区">
      <Department coding="001003001" name="一号楼"><Device id="3000001"/></Department>
      <Device id="3000002"/>
    </Department>
    <Department coding="001001" name="Headquarters"><Device id="1000001"/><Device id="1000002"/></Department>
  </Department>
  <Devices>
    <Device id="3000001" type="65537" name="一号楼大厅" status="1" deviceSN="SN-HALL"><UnitNodes type="1" index="0">
      <Channel id="3000001$1$0$0" name="大厅" status="1" channelType="1"/></UnitNodes></Device>
    <Device id="3000002" type="65537" name="南区编码器" status="1" deviceSN="SN-SOUTH"><UnitNodes type="1" index="0">
      <Channel id="3000002$1$0$0" name="南门" status="1" channelType="1"/>
      <Channel id="3000002$1$0$1" name="停车场" status="1" channelType="1"/></UnitNodes></Device>
    <Device id="1000001" type="65537" name="HQ Roof Encoder" status="1" deviceSN="SNroof" deviceIp="192.0.2.10">
      <UnitNodes type="1" index="0">
      <Channel id="1000001$1$0$0" name="Roof North" status="1" channelType="1"/>
      <Channel id="1000001$1$0$1" name="Roof East" status="1" channelType="1"/></UnitNodes></Device>
    <Device id="1000002" type="65537" name="HQ Lobby IPC" status="0" deviceSN="SN-LOBBY"><UnitNodes type="1" index="0">
      <Channel id="1000002$1$0$0" name="Lobby" status="0" channelType="1"/></UnitNodes></Device>
  </Devices>
</Organization>
)XML";

bool Load(QDeviceTreeWnd& w)
{
    QSignalSpy loaded(&w, &QDeviceTreeWnd::sgnTreeLoaded);
    return loaded.wait(10000);
}

TEST(TreeSearch, FindsLabelsBySubstringSpellingsInitialsAndSerialNumber)
{
    OrgWorker t(kSearchOrg);
    QDeviceTreeWnd w(nullptr, 1);
    w.SetShowCount(true);
    ASSERT_TRUE(LoadWnd(w, t.worker, 10000));
    struct Case {
        const char* query;
        std::vector<const char*> present, absent;
    } cases[] = {
        // Initials of every character, from the first and from the second character on.
        {"nqyq", {u8"南区园区", u8"一号楼", u8"南门", u8"大厅"}, {"Headquarters"}},
        {"qyq", {u8"南区园区"}, {"Headquarters"}},
        {"yhl", {u8"南区园区", u8"一号楼", u8"一号楼大厅", u8"大厅"}, {u8"南区编码器", u8"南门"}},
        // Whole spellings, and initials of a channel: a match keeps its ancestors, not its siblings.
        {"nanmen", {u8"南区编码器", u8"南门"}, {u8"停车场", u8"一号楼"}},
        {"tcc", {u8"停车场"}, {u8"南门", "Headquarters"}},
        // Spellings are case-sensitive; labels and serial numbers are not.
        {"TCC", {}, {u8"停车场", u8"南区园区"}},
        {"roof", {"HQ Roof Encoder", "Roof North", "Roof East"}, {"HQ Lobby IPC", u8"南区园区"}},
        {"sn-lobby", {"HQ Lobby IPC", "Lobby"}, {"HQ Roof Encoder"}},
        // Longer than the label's characters can give.
        {"nqyqx", {}, {u8"南区园区"}},
        // The counts of a department label are not searched.
        {"(1/2)", {}, {"Headquarters"}},
        {"1/2", {}, {"Headquarters"}},
    };
    for (const Case& c : cases) {
        w.Search(QString());
        ASSERT_TRUE(Load(w));
        w.Search(QString::fromUtf8(c.query));
        const QStringList names = Names(w.TreeCtrl()->GetRootItem());
        for (const char* p : c.present)
            EXPECT_TRUE(names.contains(QString::fromUtf8(p))) << c.query << " lost " << p;
        for (const char* a : c.absent)
            EXPECT_FALSE(names.contains(QString::fromUtf8(a))) << c.query << " kept " << a;
    }
    // An empty text gives the whole tree back.
    w.Search(QString());
    ASSERT_TRUE(Load(w));
    EXPECT_EQ(14, Names(w.TreeCtrl()->GetRootItem()).size());
    // The box searches on return, on the tree delivered again for it.
    w.SearchBox()->setText(QStringLiteral("tcc"));
    emit w.SearchBox()->returnPressed();
    ASSERT_TRUE(Load(w));
    EXPECT_FALSE(Names(w.TreeCtrl()->GetRootItem()).contains(QStringLiteral("Lobby")));
}

TEST(TreeSearch, SearchBoxRepeatsNothingAndClearsOnEscape)
{
    Wyn::QTreeSearch box(nullptr);
    box.resize(200, 30);
    box.show();
    QSignalSpy searched(&box, &Wyn::QTreeSearch::sgnSearchBtnClicked);
    QLineEdit* edit = box.Edit();
    EXPECT_EQ(32, edit->maxLength());
    EXPECT_FALSE(box.ClearButton()->isVisibleTo(&box));
    edit->setText(QStringLiteral("gate"));
    EXPECT_TRUE(box.ClearButton()->isVisibleTo(&box));
    EXPECT_EQ(0, searched.count());
    // Searched twice with the same text once the window kept it: one signal.
    box.SearchButton()->click();
    ASSERT_EQ(1, searched.count());
    EXPECT_EQ(QStringLiteral("gate"), searched.takeFirst().at(0).toString());
    box.SetLastSearch(QStringLiteral("gate"));
    box.SearchButton()->click();
    EXPECT_EQ(0, searched.count());
    // Return or Enter typed in the field searches once.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        edit->setText(key == Qt::Key_Return ? QStringLiteral("gat") : QStringLiteral("ga"));
        box.activateWindow();
        edit->setFocus();
        QTest::keyClick(edit, key);
        ASSERT_EQ(1, searched.count()) << key;
        searched.clear();
    }
    // Deleting the last character asks for the whole tree and hides the clear button.
    edit->setText(QStringLiteral("g"));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_EQ(1, searched.count());
    EXPECT_EQ(QString(), searched.takeFirst().at(0).toString());
    EXPECT_FALSE(box.ClearButton()->isVisibleTo(&box));
    EXPECT_TRUE(box.LastSearch().isEmpty());
    // Escape clears the field, asks for the whole tree and leaves the field.
    edit->setText(QStringLiteral("yard"));
    box.activateWindow();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(edit->text().isEmpty());
    ASSERT_EQ(1, searched.count());
    EXPECT_FALSE(edit->hasFocus());
}

TEST(TreeSearch, WindowFindsLocatesAndListsDynamicChannels)
{
    OrgWorker t(GeneratedOrgText(2, 2, 2));
    Wyn::QDeviceTreeWnd w(nullptr, 1);
    ASSERT_TRUE(LoadWnd(w, t.worker, 10000));
    EXPECT_EQ(nullptr, w.FindItem("nothing"));
    TreeItem* ch = w.FindItem("D1-1$1$0$1");
    ASSERT_NE(nullptr, ch);
    EXPECT_EQ(w.GetRootItem(), w.GetParentItem(nullptr));
    EXPECT_EQ(ch->parent(), w.GetParentItem(ch));
    w.LocateItem("D1-1$1$0$1");
    EXPECT_EQ(ch, w.GetCurrentItem());
    EXPECT_TRUE(w.TreeCtrl()->isExpanded(w.TreeCtrl()->Model()->IndexFromItem(ch->parent())));
    w.SetCurrentItem(nullptr);
    EXPECT_EQ(ch, w.GetCurrentItem()) << "null changes nothing";
    // Dynamic channels in tree order, below the given item only.
    w.FindItem("D0-1$1$0$0")->SetTypeMask(Wyn::NodeTypeMask::Bits({2, 47, 60}));
    ch->SetTypeMask(Wyn::NodeTypeMask::Bits({2, 47, 62}));
    std::list<TreeItem*> dyn;
    w.GetDynamicChannels(dyn, nullptr);
    ASSERT_EQ(2u, dyn.size());
    EXPECT_EQ(QStringLiteral("D0-1$1$0$0"), dyn.front()->GetId());
    EXPECT_EQ(ch, dyn.back());
    w.GetDynamicChannels(dyn, ch->parent());
    EXPECT_EQ(std::list<TreeItem*>{ch}, dyn);
    // Clearing the box asks for nothing.
    QSignalSpy searched(w.TreeSearch(), &Wyn::QTreeSearch::sgnSearchBtnClicked);
    w.SearchBox()->setText(QStringLiteral("x"));
    searched.clear();
    w.ClearSearch();
    EXPECT_TRUE(w.SearchBox()->text().isEmpty());
    EXPECT_EQ(0, searched.count());
    w.UnregisterTreeListener();
}

TEST(TreeDrag, DragDataNamesTheWindowAndTheItem)
{
    OrgWorker t(kSearchOrg);
    QDeviceTreeWnd w(nullptr, 1);
    ASSERT_TRUE(LoadWnd(w, t.worker, 10000));
    Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
    TreeItem* roof = ctrl->FindItemById("1000001$1$0$0");
    ASSERT_NE(nullptr, roof);

    // No current item: no drag.
    EXPECT_EQ(nullptr, ctrl->MakeDragData(nullptr));
    ctrl->SetCurrentItem(roof);
    TreeItem* dragged = nullptr;
    std::unique_ptr<QMimeData> data(ctrl->MakeDragData(&dragged));
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(roof, dragged);
    const std::string expected = std::to_string(reinterpret_cast<uintptr_t>(static_cast<QWidget*>(&w))) + "," +
                                 std::to_string(reinterpret_cast<uintptr_t>(roof));
    EXPECT_EQ(QStringList{QStringLiteral("QTreeWnd-Dragdrop")}, data->formats());
    EXPECT_EQ(QByteArray::fromStdString(expected), data->data(QStringLiteral("QTreeWnd-Dragdrop")));
    QWidget* window = nullptr;
    TreeItem* item = nullptr;
    ASSERT_TRUE(Wyn::ParseTreeDragData(data.get(), &window, &item));
    EXPECT_EQ(&w, window);
    EXPECT_EQ(roof, item);

    // A view whose owner window was never set starts no drag.
    Wyn::QDeviceTreeCtrl bare(nullptr, 1);
    ASSERT_TRUE(LoadCounted(bare, t.worker));
    bare.SetCurrentItem(bare.GetRootItem());
    EXPECT_EQ(nullptr, bare.MakeDragData(nullptr));

    // Data that is not a tree drag is refused by the receivers.
    const char* bad[] = {"", "12", "12,", ",34", "a,34", "12,b", "1,2,3", "0,5", "5,0", "-1,5", "12 ,34"};
    for (const char* b : bad) {
        QMimeData m;
        m.setData(QStringLiteral("QTreeWnd-Dragdrop"), QByteArray(b));
        EXPECT_FALSE(Wyn::ParseTreeDragData(&m, &window, &item)) << b;
    }
    QMimeData other;
    other.setData(QStringLiteral("text/plain"), QByteArray("12,34"));
    EXPECT_FALSE(Wyn::ParseTreeDragData(&other, &window, &item));

    // A drag from another widget is refused when it enters the tree.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    enter.accept();
    QCoreApplication::sendEvent(ctrl->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // And at every move over it.
    for (const QPoint& at : {QPoint(5, 5), QPoint(20, 30), QPoint(40, 60)}) {
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ctrl->viewport(), &move);
        EXPECT_FALSE(move.isAccepted()) << at.x() << "," << at.y();
    }

    // The video windows report a drop back; the window names itself and the item.
    QSignalSpy drags(&w, &QDeviceTreeWnd::sgnItemDrag);
    w.OnAcceptDropEvent(&w, roof);
    w.OnAcceptDropEvent(&bare, roof); // another tree's drag
    ASSERT_EQ(1, drags.count());
    EXPECT_EQ(roof, drags.at(0).at(0).value<TreeItem*>());
    EXPECT_EQ(static_cast<QWidget*>(&w), drags.at(0).at(3).value<QWidget*>());
}

// A favourites tree: root, a chain of 9 nested folders, a folder holding two
// levels of folders, one holding three, and channel entries.
TEST(TreeDrag, FavouritesDropsRefuseWhatTheRulesRefuse)
{
    std::string chain, close;
    for (int i = 1; i <= 9; ++i) {
        chain += "<Favourite id=\"" + std::to_string(i) + "\" name=\"L" + std::to_string(i) + "\" type=\"1\">";
        close += "</Favourite>";
    }
    OrgWorker t(kFavOrg);
    t.ServerFavourites(("<?xml version=\"1.0\" encoding=\"utf-8\"?><Favourite version=\"311\" type=\"4\"/>" + chain +
                        close +
                        "<Favourite id=\"20\" name=\"Two\" type=\"1\"><Favourite id=\"21\" name=\"Two.1\" "
                        "type=\"1\"/></Favourite>"
                        "<Favourite id=\"30\" name=\"Three\" type=\"1\"><Favourite id=\"31\" name=\"Three.1\" "
                        "type=\"1\"><Favourite id=\"32\" name=\"Three.2\" type=\"1\"/></Favourite></Favourite>"
                        "<Favourite id=\"40\" name=\"A\" type=\"1\"><Favourite id=\"900$1$0$0\" type=\"3\"/>"
                        "</Favourite>"
                        "<Favourite id=\"900$1$0$0\" type=\"3\"/><Favourite id=\"901$1$0$0\" type=\"3\"/>")
                           .c_str());

    Wyn::QDeviceTreeCtrl fav(nullptr, 2);
    QSignalSpy loaded(&fav.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded);
    fav.SetTreeMsgTransfer(t.worker);
    ASSERT_EQ(
        0, fav.InitDeviceTreeCtrl(Wyn::NodeTypeMask::Bits({2, 3}), false, false, 2, 1, 0, true, qbx::DStr(), 0x7fff));
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(10000));
    auto item = [&](const char* id) { return fav.FindItemById(id); };
    TreeItem* rootGate = nullptr;
    for (TreeItem* c : fav.GetRootItem()->children())
        if (c->GetName() == QLatin1String("Gate"))
            rootGate = c;
    ASSERT_NE(nullptr, rootGate);
    TreeItem* l8 = item("8");
    ASSERT_NE(nullptr, l8);
    struct Case {
        TreeItem* dragged;
        TreeItem* target;
        const char* refusal;
    } cases[] = {
        {item("1"), item("5"), "Do not allow the parent node is moved to the child node below!"},
        {item("20"), item("901$1$0$0"), "Can not move to channel node!"},
        {rootGate, item("40"), "Move failed! This channel has existed!"},
        {item("20"), l8, ""}, // 9 ancestors and 2 levels: 10
        {item("30"), l8, "Favourite level limits 10"},
        {item("901$1$0$0"), item("9"), ""}, // a channel goes anywhere
        {item("901$1$0$0"), item("40"), ""},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, c.dragged);
        ASSERT_NE(nullptr, c.target);
        EXPECT_EQ(QString::fromLatin1(c.refusal), Wyn::FavouriteRules::DropRefusal(2, c.dragged, c.target))
            << c.dragged->GetName().toStdString() << " onto " << c.target->GetName().toStdString();
    }
    // The organisation tree takes no drops at all.
    EXPECT_FALSE(Wyn::FavouriteRules::DropRefusal(1, item("20"), item("40")).isEmpty());
    fav.UnregisterListener();
}

TEST(TreeChecks, CheckedItemsComeInTreeOrderAndIdsMustBeKnown)
{
    OrgWorker t(GeneratedOrgText(2, 2, 2));
    Wyn::QDeviceTreeWnd w(nullptr, 1);
    ASSERT_TRUE(LoadWnd(w, t.worker, 10000));
    EXPECT_FALSE(w.SetItemCheckedById("", true));
    EXPECT_FALSE(w.SetItemCheckedById("no-such-id", true));
    // Checked out of order: a channel, its device, a department after both.
    ASSERT_TRUE(w.SetItemCheckedById("D1-0$1$0$1", true));
    ASSERT_TRUE(w.SetItemCheckedById("D0-1", true));
    ASSERT_TRUE(w.SetItemCheckedById("D1-0", true));
    ASSERT_TRUE(w.SetItemCheckedById("0010", true));
    std::list<TreeItem*> checked;
    w.GetCheckedItems(checked);
    QStringList ids;
    for (TreeItem* i : checked)
        ids << i->GetId();
    EXPECT_EQ(QStringList({"0010", "D0-1", "D1-0", "D1-0$1$0$1"}), ids);
    // Unchecking takes the item out; the model shows the state.
    ASSERT_TRUE(w.SetItemCheckedById("D0-1", false));
    w.GetCheckedItems(checked);
    EXPECT_EQ(3u, checked.size());
    TreeItem* dev = w.TreeCtrl()->FindItemById("D1-0");
    EXPECT_EQ(int(Qt::Checked), w.TreeCtrl()->Model()->IndexFromItem(dev).data(Qt::CheckStateRole).toInt());
    w.UnregisterTreeListener();
}

TEST(TreeChanges, EmptyDepartmentsAreKeptOutUntilTheyHoldADevice)
{
    std::string org = GeneratedOrgText(2, 2, 1);
    org.insert(org.find("</Department><Devices>"), "<Department coding=\"001e\" name=\"Empty\"><Department "
                                                   "coding=\"001e1\" name=\"Inner\"/></Department>"
                                                   "<Department coding=\"001s\" name=\"Spare\"/>");
    OrgWorker t(org);
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    ctrl.SetTreeMsgTransfer(t.worker);
    QSignalSpy loaded(&ctrl.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded);
    ASSERT_EQ(0, ctrl.InitDeviceTreeCtrl(AllOrgKinds(), false, false, 1, 0xF, 0, false, qbx::DStr(), 0));
    ASSERT_TRUE(loaded.wait(10000));
    // An empty department is kept out of the tree until it holds a device.
    auto hidden = [&](const char* id) { return ctrl.FindItemById(id) == nullptr; };
    EXPECT_TRUE(hidden("001e"));
    EXPECT_TRUE(hidden("001e1"));
    EXPECT_TRUE(hidden("001s"));
    EXPECT_FALSE(hidden("0010"));
    EXPECT_NE(ctrl.GetRootItem(), nullptr) << "the top item stays";

    // A device in the inner department shows it and the one above it; Spare stays hidden.
    ctrl.NotifyDeviceChange(1, "<Department id=\"001e1\"><Device id=\"late-1\" name=\"Late\" type=\"2\" status=\"1\">"
                               "<Channel id=\"late-1$1$0$0\" name=\"Late 0\" unit_type=\"1\" device_type=\"2\" "
                               "chnl_right=\"1\"/></Device></Department>");
    ASSERT_TRUE(WaitUntil([&] { return !hidden("001e1"); }, 10000));
    EXPECT_FALSE(hidden("001e"));
    EXPECT_TRUE(hidden("001s"));
    // The setting shows every department, and hides the empty ones again.
    ctrl.SetShowEmptyDep(true);
    EXPECT_FALSE(hidden("001s"));
    ctrl.SetShowEmptyDep(false);
    EXPECT_TRUE(hidden("001s"));
    EXPECT_FALSE(hidden("001e1"));
    ctrl.UnregisterListener();

    // Other trees never hide.
    Wyn::QDeviceTreeCtrl fav(nullptr, 2);
    fav.SetShowEmptyDep(true);
    EXPECT_FALSE(Wyn::TreeCtrlProbe::ShowEmptyDep(fav));
}

TEST(TreeStatus, NoticesChangeTheIconsOfExactlyTheirItems)
{
    OrgWorker t(GeneratedOrgText(2, 3, 4));
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    ASSERT_TRUE(LoadCounted(ctrl, t.worker));
    TreeItem* top = ctrl.GetRootItem();
    EXPECT_EQ(QStringLiteral("Generated Group (4/6)"), top->data(0));
    EXPECT_EQ(QStringLiteral("Department 0 (2/3)"), top->child(0)->data(0));

    // Channel 1 of the online device D1-0 went offline before.
    TreeItem* chan = ctrl.FindItemById("D1-0$1$0$1");
    ASSERT_NE(nullptr, chan);
    t.ChannelStatus("D1-0$1$0$1", 2);
    ASSERT_TRUE(WaitUntil([&] { return chan->GetStatus() == 0; }, 10000));
    const QHash<TreeItem*, const QIcon*> before = IconsOf(top);
    // The server tells device D0-0 offline, and that channel online again.
    QSignalSpy status(&ctrl, &Wyn::QDeviceTreeCtrl::sgnTreeDevStatusChanged);
    t.DeviceStatus("D0-0", 2);
    t.ChannelStatus("D1-0$1$0$1", 1);
    TreeItem* dev = ctrl.FindItemById("D0-0");
    ASSERT_NE(nullptr, dev);
    ASSERT_TRUE(WaitUntil([&] { return chan->GetStatus() == 1 && dev->GetStatus() == 0; }, 10000));
    using Wyn::NodeTypeMask;
    using Wyn::TreeIconTable;
    EXPECT_EQ(TreeIconTable::Find(NodeTypeMask::Bit(15), 0), dev->icon()); // IPCOffline.ico
    EXPECT_EQ(TreeIconTable::Find(NodeTypeMask::Bit(6), 1), chan->icon()); // CameraNormal.ico
    EXPECT_EQ(QStringLiteral("IPCOffline.ico"), TreeIconTable::FileName(NodeTypeMask::Bit(15), 0));
    EXPECT_EQ(QStringLiteral("CameraNormal.ico"), TreeIconTable::FileName(NodeTypeMask::Bit(6), 1));
    // The device's document carries its channels, which go offline with it.
    ExpectIconsKept(before, {dev, chan, dev->child(0), dev->child(1), dev->child(2), dev->child(3)});
    for (TreeItem* c : dev->children())
        EXPECT_EQ(0, c->GetStatus()) << c->GetId().toStdString();
    // The device's departments count one online device less; the channel changes no count.
    EXPECT_EQ(QStringLiteral("Generated Group (3/6)"), top->data(0));
    EXPECT_EQ(QStringLiteral("Department 0 (1/3)"), top->child(0)->data(0));
    EXPECT_EQ(QStringLiteral("Department 1 (2/3)"), top->child(1)->data(0));
    EXPECT_GE(status.count(), 1);
    // The same state again: icon stays, counts stay.
    t.DeviceStatus("D0-0", 2);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(QStringLiteral("Generated Group (3/6)"), top->data(0));
}

// The worker's change documents: devices added, moved and changed, departments
// added, changed and deleted, each handled in place.
TEST(TreeChanges, DevicesAndDepartmentsChangeWithoutARebuild)
{
    OrgWorker t(GeneratedOrgText(2, 2, 2));
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    QSignalSpy loaded(&ctrl.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded);
    ASSERT_TRUE(LoadCounted(ctrl, t.worker));
    TreeItem* top = ctrl.GetRootItem();
    TreeItem* depItem0 = ctrl.FindItemById("0010");
    TreeItem* depItem1 = ctrl.FindItemById("0011");
    ASSERT_NE(nullptr, depItem0);
    ASSERT_NE(nullptr, depItem1);

    QSignalSpy changed(&ctrl, &Wyn::QDeviceTreeCtrl::sgnTreeDataChanged);
    // A device added (online, three channels), D0-0 moved to department 1, department 1 renamed, a department added.
    ctrl.NotifyDeviceChange(1,
                            "<Department id=\"0010\"><Device id=\"new\" name=\"Device new\" type=\"2\" status=\"1\">"
                            "<Channel id=\"new$1$0$0\" name=\"n0\" unit_type=\"1\" device_type=\"2\" chnl_right=\"1\"/>"
                            "<Channel id=\"new$1$0$1\" name=\"n1\" unit_type=\"1\" device_type=\"2\" chnl_right=\"1\"/>"
                            "<Channel id=\"new$1$0$2\" name=\"n2\" unit_type=\"1\" device_type=\"2\" chnl_right=\"1\"/>"
                            "</Device></Department>");
    ctrl.NotifyDeviceChange(
        2, "<Department id=\"0011\"><Device id=\"D0-0\" name=\"Device D0-0\" type=\"2\" status=\"1\">"
           "<Channel id=\"D0-0$1$0$0\" name=\"c0\" unit_type=\"1\" device_type=\"2\" chnl_right=\"1\"/>"
           "</Device></Department>");
    ctrl.NotifyDepartmentChange(5, "<Department id=\"0011\" name=\"Renamed (a/b)\"/>");
    ctrl.NotifyDepartmentChange(4, "<Department id=\"001\"><Department id=\"0019\" name=\"Annex\"/></Department>");
    ASSERT_TRUE(WaitUntil([&] { return changed.count() >= 4; }, 10000));
    TreeItem* addedItem = ctrl.FindItemById("new");
    ASSERT_NE(nullptr, addedItem);
    EXPECT_EQ(3, addedItem->childCount());
    EXPECT_EQ(depItem0, addedItem->parent());
    // 2 devices, one moved away, one added (online); the department that got the moved one.
    EXPECT_EQ(QStringLiteral("Department 0 (1/2)"), depItem0->data(0));
    EXPECT_EQ(QStringLiteral("Renamed (a/b) (2/3)"), depItem1->data(0));
    EXPECT_EQ(QStringLiteral("Generated Group (3/5)"), top->data(0));
    // The new department holds no device: it is kept out of the tree.
    EXPECT_EQ(nullptr, ctrl.FindItemById("0019"));
    EXPECT_TRUE(Wyn::TreeCtrlProbe::Kept(ctrl, "0019"));

    // Removals, and changes of items the tree does not hold, which are skipped.
    changed.clear();
    ctrl.NotifyDepartmentChange(6, "<Department id=\"0011\"/>");
    ctrl.NotifyDeviceChange(3, "<Device id=\"no-such-device\"/>");
    ctrl.NotifyDepartmentChange(6, "<Department id=\"no-such-department\"/>");
    ASSERT_TRUE(WaitUntil([&] { return changed.count() >= 3; }, 10000));
    EXPECT_EQ(nullptr, ctrl.FindItemById("0011"));
    EXPECT_EQ(QStringLiteral("Generated Group (1/2)"), top->data(0));
    EXPECT_EQ(top, ctrl.GetRootItem());
    EXPECT_EQ(1, loaded.count());
    EXPECT_TRUE(Wyn::TreeCtrlProbe::ItemsOfId(ctrl, QStringLiteral("D0-0")).isEmpty());
    EXPECT_EQ(1, Wyn::TreeCtrlProbe::ItemsOfId(ctrl, QStringLiteral("D0-1")).size());
}

class FakeGrid final : public Wyn::ITreePlayGrid {
public:
    bool IsTaskRunning() const override { return task; }
    bool IsStreamLocked() const override { return locked; }
    bool task = false;
    bool locked = false;
};

// Entry texts of a menu, with "-" for a disabled entry's prefix and the submenu after ">".
QStringList Entries(const QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        QString s = (a->isEnabled() ? QString() : QStringLiteral("-")) + a->text();
        if (a->menu())
            s += QStringLiteral(" >") + Entries(a->menu()).join(QLatin1Char('|'));
        out << s;
    }
    return out;
}

TEST(TreeMenu, OffersWhatFitsTheItemTheWindowAndTheGrid)
{
    OrgWorker orgData(kSearchOrg);
    OrgWorker entries(kFavOrg);
    entries.ServerFavourites("<?xml version=\"1.0\" encoding=\"utf-8\"?><Favourite version=\"311\" type=\"4\"/>"
                             "<Favourite id=\"1\" name=\"Mine\" type=\"1\"><Favourite id=\"900$1$0$0\" type=\"3\"/>"
                             "</Favourite>");
    QTemporaryDir dir;
    const QString history = dir.filePath(QStringLiteral("History.record"));
    {
        QFile f(history);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><History version=\"311\" type=\"4\"/>"
                "<History id=\"900$1$0$0\" type=\"3\"/>");
    }
    QDeviceTreeWnd org(nullptr, 1), fav(nullptr, 2), his(nullptr, 3);
    ASSERT_TRUE(LoadWnd(org, orgData.worker, 10000));
    for (QDeviceTreeWnd* w : {&fav, &his}) {
        w->SetTreeMsgTransfer(entries.worker);
        QSignalSpy loaded(w, &QDeviceTreeWnd::sgnTreeLoaded);
        ASSERT_EQ(0, w->InitDeviceTreeCtrl(Wyn::NodeTypeMask::Bits({2, 3}), false, false, 0xF, 0, false,
                                           w == &his ? history.toStdString() : std::string(), 0x7fff));
        ASSERT_TRUE(loaded.count() > 0 || loaded.wait(10000));
    }
    FakeGrid grid;
    Wyn::QDevTreeRClickAction withGrid(nullptr, nullptr), noGrid(nullptr, nullptr);
    withGrid.SetTreeWnd(&org, &fav, &his);
    noGrid.SetTreeWnd(&org, &fav, &his);
    EXPECT_EQ(0, withGrid.SetPlayWnd(&grid));
    auto o = [&](const char* id) { return org.TreeCtrl()->FindItemById(id); };
    TreeItem* favRoot = fav.TreeCtrl()->GetRootItem();
    TreeItem* folder = favRoot->child(0);
    TreeItem* favChan = folder->child(0);
    TreeItem* hisChan = his.TreeCtrl()->GetRootItem()->child(0);
    const QString streams = QStringLiteral("Exchange Stream >Main Stream|Assist Stream|Third Stream");
    const QString offline = QStringLiteral("-Exchange Stream >Main Stream|Assist Stream|Third Stream");
    const QString locked = QStringLiteral("Exchange Stream >Main Stream|-Assist Stream|-Third Stream");
    struct Case {
        const char* what;
        Wyn::QDevTreeRClickAction* action;
        TreeItem* item;
        QWidget* wnd;
        bool task, lock;
        QStringList entries;
    } cases[] = {
        {"top department",
         &noGrid,
         org.TreeCtrl()->GetRootItem(),
         &org,
         false,
         false,
         {"Show Title", "Show Ip", "Sort Up", "Sort Down", "Sort Default", "Hide Device"}},
        {"department", &withGrid, o("001001"), &org, false, false, {}},
        {"online channel", &withGrid, o("1000001$1$0$0"), &org, false, false, {streams, "Add to Favourite"}},
        {"offline channel", &withGrid, o("1000002$1$0$0"), &org, false, false, {offline, "Add to Favourite"}},
        {"channel, task running", &withGrid, o("1000001$1$0$0"), &org, true, false, {offline, "Add to Favourite"}},
        {"channel, streams locked", &withGrid, o("1000001$1$0$0"), &org, false, true, {locked, "Add to Favourite"}},
        {"channel without grid", &noGrid, o("1000001$1$0$0"), &org, false, false, {}},
        {"online device", &withGrid, o("1000001"), &org, false, false, {"Multi video preview"}},
        {"online device, task running",
         &withGrid,
         o("1000001"),
         &org,
         true,
         false,
         {"-Multi video preview"}},
        {"offline device", &withGrid, o("1000002"), &org, false, false, {}},
        {"device without grid", &noGrid, o("1000001"), &org, false, false, {}},
        {"favourites root", &noGrid, favRoot, &fav, false, false, {"New"}},
        {"favourites folder", &noGrid, folder, &fav, false, false, {"New", "Delete", "Rename"}},
        {"favourites channel", &withGrid, favChan, &fav, false, false, {streams}},
        {"favourites channel without grid", &noGrid, favChan, &fav, false, false, {}},
        {"history channel", &withGrid, hisChan, &his, false, false, {streams, "Add to Favourite"}},
        {"history channel without grid", &noGrid, hisChan, &his, false, false, {}},
        {"no window", &withGrid, o("1000001"), nullptr, false, false, {}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, c.item) << c.what;
        grid.task = c.task;
        grid.locked = c.lock;
        const bool shown = c.action->BuildMenu(c.item, c.wnd);
        EXPECT_EQ(c.entries, Entries(c.action->Menu())) << c.what;
        EXPECT_EQ(!c.entries.isEmpty(), shown) << c.what;
    }

    // Commands act on the item of the last right-click.
    QSignalSpy main(&withGrid, &Wyn::QDevTreeRClickAction::sgnExchangMainStream);
    QSignalSpy zero(&withGrid, &Wyn::QDevTreeRClickAction::sgnDeviceZeroEncode);
    QSignalSpy config(&withGrid, &Wyn::QDevTreeRClickAction::sgnShowSysConfig);
    grid.task = grid.locked = false;
    withGrid.BuildMenu(o("1000001$1$0$0"), &org);
    withGrid.RunCommand(Wyn::TMC_MAIN_STREAM);
    withGrid.BuildMenu(o("1000001"), &org);
    withGrid.RunCommand(Wyn::TMC_MULTI_PREVIEW);
    withGrid.RunCommand(19); // no entry of the menu asks for the configuration tool
    EXPECT_EQ(0, config.count());
    ASSERT_EQ(1, main.count());
    EXPECT_EQ(QStringLiteral("1000001$1$0$0"), main.at(0).at(0).toString());
    ASSERT_EQ(1, zero.count());
    EXPECT_EQ(QStringLiteral("1000001"), zero.at(0).at(0).toString());
    // Display commands change the organisation window.
    withGrid.RunCommand(Wyn::TMC_SHOW_IP);
    withGrid.RunCommand(Wyn::TMC_SORT_DOWN);
    EXPECT_EQ(1, org.GetNameMode());
    EXPECT_EQ(1, org.GetSortMode());
    // Devices with an address show it; the others keep their names.
    EXPECT_EQ(QStringLiteral("192.0.2.10"), o("1000001")->data(0));
    EXPECT_EQ(QStringLiteral("HQ Lobby IPC"), o("1000002")->data(0));
    noGrid.BuildMenu(org.TreeCtrl()->GetRootItem(), &org);
    const QStringList checked = [&] {
        QStringList out;
        for (QAction* a : noGrid.Menu()->actions())
            if (a->isChecked())
                out << a->text();
        return out;
    }();
    EXPECT_EQ((QStringList{"Show Ip", "Sort Down"}), checked);
    withGrid.RunCommand(Wyn::TMC_SHOW_TITLE);
    EXPECT_EQ(QStringLiteral("HQ Roof Encoder"), o("1000001")->data(0));
    // The mode in place answers itself; a change answers 0. Only mode 1 shows
    // addresses: the sorted tree, read again for mode 2, shows names.
    EXPECT_EQ(0, org.SetNameMode(1));
    EXPECT_EQ(1, org.SetNameMode(1));
    EXPECT_EQ(QStringLiteral("192.0.2.10"), o("1000001")->data(0));
    EXPECT_EQ(0, org.SetNameMode(2));
    EXPECT_EQ(2, org.GetNameMode());
    EXPECT_EQ(QStringLiteral("HQ Roof Encoder"), o("1000001")->data(0));
    for (QDeviceTreeWnd* w : {&org, &fav, &his})
        w->UnregisterTreeListener();
}

} // namespace
} // namespace treetest

namespace treetest {
namespace {

// A manager keeps its listener: notices after the control went reach nobody.
// Device information over an organisation store that holds right 0x80 on the
// alarm outputs it lists; the menu reads the outputs only through it.
class AlarmRights : public Wyn::DeviceInfoFake {
public:
    Zqo::DGroupParser* store = nullptr;
    std::set<std::string> allowed;
    bool IsRight(const char* id, int right, int unitType) override
    {
        return right == 0x80 && unitType == 4 && allowed.count(id) > 0;
    }
    int GetChnlCount(const char* dev, int unitType, int unitIndex) override
    {
        return store->GetChnlCount(dev, unitType, unitIndex);
    }
    int GetUnitCount(const char* dev, int unitType, int* out) override
    {
        return store->GetUnitCount(dev, unitType, *out);
    }
    // Only the read by position; the read by channel number stays refused.
    int GetChnlInfoByIndexEx(const char* dev, int unitType, int unitIndex, int pos, Wyn::ChannelInfo* out,
                             int recordUnitType) override
    {
        return Read(recordUnitType, out, [&](Zqo::ChannelInfo* c) {
            return unitType == recordUnitType ? store->GetChnlInfoByPos(dev, unitType, unitIndex, pos, c) : -1;
        });
    }
    int GetChnlInfo(const char* id, Wyn::ChannelInfo* out, int recordUnitType) override
    {
        return Read(recordUnitType, out, [&](Zqo::ChannelInfo* c) { return store->GetChnlInfo(c, id); });
    }

private:
    template <typename F>
    int Read(int recordUnitType, Wyn::ChannelInfo* out, F read)
    {
        Zqo::AlarmOutChannelInfo alarmOut;
        Zqo::DynChannelInfo dyn;
        Zqo::ChannelInfo* c = recordUnitType == 4    ? static_cast<Zqo::ChannelInfo*>(&alarmOut)
                              : recordUnitType == 10 ? &dyn
                                                     : nullptr;
        if (!c || read(c) != 0)
            return -1;
        out->strChannelId = c->strChannelId.c_str();
        out->strName = c->strName.c_str();
        out->nChannelType = c->nChannelType;
        return 0;
    }
};

// Alarm host "h7" with seven alarm outputs (o3 without the right) and dynamic
// channels of types 1849, 1850, 1855 and 1868; "h5" with exactly five; "h0" with none.
std::string AlarmHostsDocument()
{
    std::string doc = "<Organization><Devices>";
    doc += R"(<Device id="h7" type="196609" name="Host 7"><UnitNodes type="4" index="0">)";
    for (int i = 1; i <= 7; ++i)
        doc += "<Channel id=\"h7$4$0$" + std::to_string(i) + "\" name=\"Output " + std::to_string(i) + "\"/>";
    doc += R"(</UnitNodes><UnitNodes type="10" index="0">)"
           R"(<Channel id="h7$10$0$1" name="Dyn 1849" channelType="1849"/>)"
           R"(<Channel id="h7$10$0$2" name="Siren only" channelType="1850"/>)"
           R"(<Channel id="h7$10$0$3" name="Dyn 1855" channelType="1855"/>)"
           R"(<Channel id="h7$10$0$4" name="Dyn 1868" channelType="1868"/>)"
           R"(</UnitNodes></Device>)";
    doc += R"(<Device id="h5" type="196609" name="Host 5"><UnitNodes type="10" index="0">)"
           R"(<Channel id="h5$10$0$1" name="Siren only" channelType="1850"/>)"
           R"(<Channel id="h5$10$0$2" name="A very long alarm output name that is cut" channelType="1851"/>)"
           R"(<Channel id="h5$10$0$3" name="Three" channelType="1852"/>)"
           R"(<Channel id="h5$10$0$4" name="Four" channelType="1853"/>)"
           R"(<Channel id="h5$10$0$5" name="Five" channelType="1867"/>)"
           R"(</UnitNodes></Device>)";
    doc += R"(<Device id="h0" type="196609" name="Host 0"/>)";
    doc += "</Devices></Organization>";
    return doc;
}

TEST(TreeMenu, AlarmOutputMenuListsFiveOutputsWithTheirCommands)
{
    Zqo::DGroupParser store;
    std::string doc = AlarmHostsDocument();
    ASSERT_EQ(0, store.LoadBuffer(&doc[0], int(doc.size()), 0));
    AlarmRights rights;
    rights.store = &store;
    for (int i : {1, 2, 4, 5, 6, 7})
        rights.allowed.insert("h7$4$0$" + std::to_string(i));
    Wyn::QDeviceTreeWnd org(nullptr, 1);
    Wyn::QDevTreeRClickAction action(nullptr, nullptr);
    action.SetTreeWnd(&org, nullptr, nullptr);
    action.SetAlarmOutMenuEnabled(true);
    auto device = [](const char* id, int status) {
        auto* d = new TreeItem(nullptr, nullptr);
        d->SetId(QString::fromLatin1(id));
        d->SetTypeMask(Wyn::NodeTypeMask::Bits({1, 25}));
        d->SetStatus(status);
        return d;
    };
    auto entries = [&] {
        QStringList out;
        for (QAction* a : action.Menu()->actions()) {
            QString line = a->text() + (a->isEnabled() ? "" : " (off)");
            if (a->menu())
                for (QAction* s : a->menu()->actions())
                    line += " [" + s->text() + " " + s->data().toString() + " " +
                            static_cast<Wyn::QAlarmLinkAction*>(s)->GetChannelId() + "]";
            out << line;
        }
        return out;
    };
    std::unique_ptr<TreeItem> h7(device("h7", 1)), h5(device("h5", 0)), h0(device("h0", 1));

    // Without device information there is no menu.
    EXPECT_FALSE(action.BuildMenu(h7.get(), &org));
    action.SetDeviceInfoComponent(&rights);

    // Seven usable outputs (o3 lacks the right): the first five and "More...".
    ASSERT_TRUE(action.BuildMenu(h7.get(), &org));
    EXPECT_EQ(QStringList(
                  {"Output 1 [Open 35 h7$4$0$1] [Close 36 h7$4$0$1]", "Output 2 [Open 35 h7$4$0$2] [Close 36 h7$4$0$2]",
                   "Output 4 [Open 35 h7$4$0$4] [Close 36 h7$4$0$4]", "Output 5 [Open 35 h7$4$0$5] [Close 36 h7$4$0$5]",
                   "Output 6 [Open 35 h7$4$0$6] [Close 36 h7$4$0$6]", "More..."}),
              entries());
    QSignalSpy more(&action, &Wyn::QDevTreeRClickAction::sgnAlarmLinkActionMore);
    action.RunAction(action.Menu()->actions().last());
    ASSERT_EQ(1, more.count());
    EXPECT_EQ(QStringLiteral("h7"), more.takeFirst().at(0).toString());
    QSignalSpy link(&action, &Wyn::QDevTreeRClickAction::sgnDoAlarmLinkAction);
    action.RunAction(action.Menu()->actions().at(1)->menu()->actions().at(1));
    ASSERT_EQ(1, link.count());
    EXPECT_EQ(QStringLiteral("h7$4$0$2"), link.at(0).at(0).toString());
    EXPECT_FALSE(link.at(0).at(1).toBool());

    // Exactly five, dynamic: 1850 has only "Open"; an offline device's entries are off.
    ASSERT_TRUE(action.BuildMenu(h5.get(), &org));
    const QStringList five = entries();
    ASSERT_EQ(5, five.size());
    EXPECT_EQ(QStringLiteral("Siren only (off) [Open 35 h5$10$0$1]"), five[0]);
    EXPECT_TRUE(five[1].startsWith(QStringLiteral("A very long"))) << five[1].toStdString();
    EXPECT_TRUE(five[1].contains(QStringLiteral("..."))) << five[1].toStdString();
    EXPECT_TRUE(five[4].startsWith(QStringLiteral("Five (off) [Open 35")));

    // None: the disabled notice.
    ASSERT_TRUE(action.BuildMenu(h0.get(), &org));
    EXPECT_EQ(QStringList({"No Alarm output chanel (off)"}), entries());

    // Without the switch a device without a grid gets no menu.
    action.SetAlarmOutMenuEnabled(false);
    EXPECT_FALSE(action.BuildMenu(h7.get(), &org));
}

// Commands the embedding modules connect though no entry of this menu issues them.
TEST(TreeMenu, ActionDeclaresTheModulesCommandSignals)
{
    const QMetaObject& meta = Wyn::QDevTreeRClickAction::staticMetaObject;
    const char* const signatures[] = {
        "sgnShowSysConfig(QString)",
        "sgnShowChnlInfo(QString)",
        "sgnDeviceReboot(QString,QString)",
        "sgnOpenManualKinescope(QString,QString)",
        "sgnCloseManualKinescope(QString,QString)",
        "sgnOpenDeviceContral(QString,QString)",
        "sgnCloseDeviceContral(QString,QString)",
        "sgnDeviceAlarmReset(QString,QString)",
        "sgnDeviceInfoQuery(QString,QString)",
        "sgnDeviceStatusQuery(QString,QString)",
        "sgnDeviceZeroEncode(QString)",
        "sgnDirSearch(QString)",
        "sgnChannelRepare(QString)",
        "sgnShowDevIvsCfgDlg(QString)",
        "sgnShowChnlIvsCfgDlg(QString)",
        "sgnSetDecoderDeviceReboot(QString)",
        "sgnDecoderDeviceInfoQuery(QString)",
        "sgnDecoderDeviceStatusQuery(QString)",
        "sgnDoAlarmLinkAction(QString,bool)",
        "sgnAlarmLinkActionMore(QString)",
    };
    int previous = -1;
    for (const char* signature : signatures) {
        const int index = meta.indexOfSignal(signature);
        EXPECT_GT(index, previous) << signature << ": declared, in this order";
        previous = std::max(previous, index);
    }
    const QMetaMethod search = meta.method(meta.indexOfSignal("sgnDirSearch(QString)"));
    ASSERT_TRUE(search.isValid());
    EXPECT_EQ(QList<QByteArray>{"strCoding"}, search.parameterNames());
}

TEST(TreeChanges, NoticesAfterTheControlWentReachNobody)
{
    OrgWorker t(GeneratedOrgText(1, 2, 2));
    {
        Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
        ASSERT_TRUE(LoadCounted(ctrl, t.worker));
    }
    Wyn::QDeviceTreeCtrl next(nullptr, 1);
    QSignalSpy status(&next, &Wyn::QDeviceTreeCtrl::sgnTreeDevStatusChanged);
    t.DeviceStatus("D0-0", 2);
    t.OrgChange(3, "D0-1$0010");
    QCoreApplication::processEvents();
    EXPECT_EQ(0, status.count());
    // A new control of the same worker gets them again.
    ASSERT_TRUE(LoadCounted(next, t.worker));
    t.DeviceStatus("D0-0", 2);
    ASSERT_TRUE(status.wait(10000));
    ASSERT_NE(nullptr, next.FindItemById("D0-0"));
    EXPECT_EQ(0, next.FindItemById("D0-0")->GetStatus());
}

// The worker's whole tree among other messages in one pass of the pump: every
// message queued behind it is handled (on the tree read again, or at once by a
// hidden tree that waits to be shown), and a queue longer than one pass goes on.
TEST(TreeChanges, NoticesBehindAResetAreNotLost)
{
    const struct {
        const char* name;
        bool late;
        int filler; // show-empty notices between the reset and the others
    } cases[] = {
        {"the tree read again", false, 0},
        {"a hidden tree of a late area", true, 0},
        {"more than a pass behind the reset", false, 2000},
        {"more than a pass, hidden and late", true, 2000},
    };
    // An unknown id of 255 bytes of Chinese (85 characters of 3 bytes).
    std::string longId;
    for (int i = 0; i < 85; ++i)
        longId += "\xe9\x80\x9a";
    ASSERT_EQ(255u, longId.size());
    const std::string camera = "D0-0$1$0$0";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrgWorker t(GeneratedOrgText(2, 2, 2));
        QWidget area;
        Wyn::QDeviceTreeCtrl ctrl(&area, 1);
        ASSERT_TRUE(LoadCounted(ctrl, t.worker));
        ASSERT_FALSE(Wyn::TreeCtrlProbe::ShowEmptyDep(ctrl));
        ASSERT_EQ(1, ctrl.FindItemById(camera)->GetStatus());
        Wyn::TreeLateAreas::Mark(&area, c.late);

        // All queued before the pump runs once: the worker's answer to a tree request first.
        t.worker->RequestTree(&ctrl);
        ASSERT_TRUE(t.worker->WaitIdle(5000));
        // Fillers that ask nothing of the worker (showing the empty departments asks for the tree again).
        for (int i = 0; i < c.filler; ++i)
            ctrl.NotifyShowEmptyDepartments(false);
        ctrl.NotifyStatusChange(1, qbx::DStr(""));
        ctrl.NotifyStatusChange(1, qbx::DStr("<Channel id=\"" + longId + "\" status=\"2147483647\"/>"));
        ctrl.NotifyStatusChange(1, qbx::DStr("<Channel id=\"" + camera + "\" status=\"3\"/>"));

        auto status = [&] {
            TreeItem* item = ctrl.FindItemById(camera);
            return item ? item->GetStatus() : -1;
        };
        EXPECT_TRUE(WaitUntil([&] { return status() == 3; }, 10000)) << status();
        EXPECT_EQ(c.late, Wyn::TreeCtrlProbe::IsTreeWaiting(ctrl));
        // The queue still runs: a later notice is handled.
        ctrl.NotifyStatusChange(1, qbx::DStr("<Channel id=\"" + camera + "\" status=\"1\"/>"));
        EXPECT_TRUE(WaitUntil([&] { return status() == 1; }, 10000));
        ctrl.UnregisterListener();
    }
}

} // namespace
} // namespace treetest
