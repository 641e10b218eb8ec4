// The tree container: where a new node lands among its siblings, how
// children are sorted by name, address and sort value, and what removing and
// moving refuse.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "components/TreeDataManager/CTreeData.h"
#include "components/TreeDataManager/CTreeDataManager.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "components/TreeDataManager/HistoryRecord.h"
#include "components/TreeDataManager/ITreeDataMgrListener.h"
#include "components/TreeDataManager/ShowMask.h"
#include "hub/ClientInfo.h"
#include "hub/ComponentResult.h"
#include "model/DGroupParser.h"
#include "model/DeviceInfo.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoFuncModules.h"
#include "tests/components/TreeDump.h"
#include "tests/fakes/DeviceInfoFake.h"

using namespace Wyn;

namespace {

Device_Tree_Item Dep(const std::string& name)
{
    Device_Tree_Item_Dep d;
    d.nType = TREE_ITEM_DEP;
    d.strName = name;
    return d;
}

Device_Tree_Item_Dev Dev(const std::string& name, const std::string& ip = "", int sortValue = 0)
{
    Device_Tree_Item_Dev d;
    d.nType = 12;
    d.strName = name;
    d.strIp = ip;
    d.nSortValue = sortValue;
    return d;
}

Device_Tree_Item_Chnl Chnl(const std::string& name)
{
    Device_Tree_Item_Chnl c;
    c.nType = TREE_ITEM_ENCODER_0;
    c.strName = name;
    return c;
}

std::vector<std::string> Names(const TreeDataNode* parent)
{
    std::vector<std::string> out;
    const TreeDataNode* prev = nullptr;
    for (const TreeDataNode* c = parent->pFirstChild; c; c = c->pNextSibling) {
        EXPECT_EQ(parent, c->pParent) << c->pItem->strName;
        EXPECT_EQ(prev, c->pPrevSibling) << c->pItem->strName;
        prev = c;
        out.push_back(c->pItem->strName);
    }
    return out;
}

using V = std::vector<std::string>;

} // namespace

TEST(TreeStore, NullParentMakesTheRootThenAppendsUnderIt)
{
    CTreeData tree;
    Device_Tree_Item rootItem(TREE_ITEM_ORG_ROOT, 0, "org");
    TreeDataNode* root = tree.AppendNode(nullptr, rootItem);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(root, tree.Root());
    TreeDataNode* second = tree.AppendNode(nullptr, Dep("d1"));
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(root, second->pParent);
    EXPECT_EQ(V({"d1"}), Names(root));
    // The tree keeps its own copy of the item, of the item's kind.
    Device_Tree_Item_Dev dev = Dev("cam", "10.0.0.1");
    TreeDataNode* d = tree.AppendNode(root, dev);
    dev.strIp = "changed";
    ASSERT_NE(nullptr, dynamic_cast<Device_Tree_Item_Dev*>(d->pItem));
    EXPECT_EQ("10.0.0.1", static_cast<Device_Tree_Item_Dev*>(d->pItem)->strIp);
}

TEST(TreeStore, DepartmentsComeFirstInInsertionOrder)
{
    CTreeData tree;
    TreeDataNode* root = tree.AppendNode(nullptr, Device_Tree_Item(TREE_ITEM_ORG_ROOT, 0, "org"));
    tree.AppendNode(root, Dev("devA"));
    tree.AppendNode(root, Dev("devB"));
    tree.AppendNode(root, Dep("dep1"));
    EXPECT_EQ(V({"dep1", "devA", "devB"}), Names(root));
    tree.AppendNode(root, Dep("dep2"));
    tree.AppendNode(root, Chnl("ch"));
    EXPECT_EQ(V({"dep1", "dep2", "devA", "devB", "ch"}), Names(root));
}

TEST(TreeStore, SortingByNameAddressAndValue)
{
    struct Case {
        const char* what;
        int sortType, sortOrder, devSortMode;
        V expected;
    } cases[] = {
        // Names: "b-dev" at 10.0.0.10 (value 1), "a-dev" at 10.0.0.9 (value 3), "z-dep", "c-dev" at 9.1.1.1 (value 2).
        {"by name ascending", 1, 1, 1, {"z-dep", "a-dev", "b-dev", "c-dev"}},
        {"by name descending keeps the department first", 1, 2, 1, {"z-dep", "c-dev", "b-dev", "a-dev"}},
        {"by address ascending", 1, 1, 2, {"z-dep", "c-dev", "a-dev", "b-dev"}},
        {"by address descending", 1, 2, 2, {"z-dep", "b-dev", "a-dev", "c-dev"}},
        {"by sort value", 2, 1, 1, {"z-dep", "b-dev", "c-dev", "a-dev"}},
        {"by channel type leaves the order", 3, 1, 1, {"z-dep", "b-dev", "a-dev", "c-dev"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTreeData tree;
        tree.m_nSortType = c.sortType;
        tree.m_nSortOrder = c.sortOrder;
        tree.m_nDevSortMode = c.devSortMode;
        TreeDataNode* root = tree.AppendNode(nullptr, Device_Tree_Item(TREE_ITEM_ORG_ROOT, 0, "org"));
        tree.AppendNode(root, Dev("b-dev", "10.0.0.10", 1));
        tree.AppendNode(root, Dev("a-dev", "10.0.0.9", 3));
        Device_Tree_Item dep = Dep("z-dep");
        dep.nSortValue = 0;
        tree.AppendNode(root, dep);
        tree.AppendNode(root, Dev("c-dev", "9.1.1.1", 2));
        EXPECT_EQ(c.expected, Names(root));
    }
}

TEST(TreeStore, ChannelsAreNeverReordered)
{
    CTreeData tree;
    tree.m_nSortType = 1;
    tree.m_nSortOrder = 1;
    TreeDataNode* root = tree.AppendNode(nullptr, Device_Tree_Item(TREE_ITEM_ORG_ROOT, 0, "org"));
    TreeDataNode* dev = tree.AppendNode(root, Dev("dev"));
    for (const char* n : {"z", "m", "a"})
        tree.AppendNode(dev, Chnl(n));
    tree.SortAll();
    EXPECT_EQ(V({"z", "m", "a"}), Names(dev));
    // A parent whose first child is a channel keeps its order, devices too.
    TreeDataNode* dep = tree.AppendNode(root, Dep("dep"));
    tree.m_nSortType = -1;
    tree.AppendNode(dep, Chnl("ch"));
    tree.AppendNode(dep, Dev("zz"));
    tree.AppendNode(dep, Dev("aa"));
    tree.m_nSortType = 1;
    tree.SortChildren(dep);
    EXPECT_EQ(V({"ch", "zz", "aa"}), Names(dep));
}

TEST(TreeStore, RemoveAndMoveRefuseWhatIsNotTheirs)
{
    CTreeData tree, other;
    EXPECT_EQ(-1, tree.RemoveNode(nullptr));
    TreeDataNode* root = tree.AppendNode(nullptr, Device_Tree_Item(TREE_ITEM_ORG_ROOT, 0, "org"));
    TreeDataNode* dep = tree.AppendNode(root, Dep("dep"));
    TreeDataNode* dev = tree.AppendNode(root, Dev("dev"));
    TreeDataNode* foreign = other.AppendNode(nullptr, Dep("x"));
    EXPECT_EQ(-1, tree.RemoveNode(foreign));
    EXPECT_EQ(-1, tree.MoveNode(dev, nullptr, nullptr));
    EXPECT_EQ(-1, tree.MoveNode(dev, root, dep)); // the hint is no child of dep
    EXPECT_EQ(-1, tree.MoveNode(dep, nullptr, dep));
    ASSERT_EQ(0, tree.MoveNode(dev, nullptr, dep));
    EXPECT_EQ(V({"dep"}), Names(root));
    EXPECT_EQ(V({"dev"}), Names(dep));
    EXPECT_EQ(0, tree.RemoveNode(dep));
    EXPECT_TRUE(Names(root).empty());
    EXPECT_EQ(0, tree.RemoveNode(root));
    EXPECT_EQ(nullptr, tree.Root());
    EXPECT_EQ(nullptr, tree.InsertNodeAfter(nullptr, Dep("late")));
}

// A manager's edits on a favourites tree of kind 12 (every right granted):
// which items the show masks let in, the folder ids, and the refusals.
TEST(TreeEdits, ShowMasksDecideWhatMayBeInserted)
{
    struct Case {
        int mask1, mask2, itemType;
        bool shown;
    } cases[] = {
        {0x7, 0, 12, true},
        {0x7, 0, 44, true},
        {0x7, 0, 35, true},
        {0x7, 0, TREE_ITEM_DEP, true},
        {0x6, 0, TREE_ITEM_DEP, false},
        {0x5, 0, 12, false},
        {0x3, 0, 44, false},
        {0x4 | 0x40, 0, 44, true},
        {0x4 | 0x40, 0, 45, false},
        {0x4 | 0x40, 0, 46, false},
        {0x4 | 0x40, 0, 41, true},
        {0x4 | 0x40, 0, 47, true},
        {0x6 | 0x4000000, 0, 12, true},
        {0x6 | 0x4000000, 0, 13, false},
        {0x6, 0x8, 12, false},
        {0x6, 0x8, 33, true},
        {0x6, 0x4000, 6, true},
        {0x7, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << std::hex << c.mask1 << "/" << c.mask2 << std::dec << " type " << c.itemType);
        CTreeDataManager m;
        TreeDataNode* root = m.GetFavorite(c.mask1 | 0x8, c.mask2, 12);
        ASSERT_NE(nullptr, root);
        Device_Tree_Item_Dev dev = Dev("d");
        dev.strDeviceId = "D1";
        Device_Tree_Item_Chnl ch = Chnl("c");
        ch.strChannelId = "D1$1$0$1";
        Device_Tree_Item_Dep dep;
        dep.strDepCode = "001001";
        Device_Tree_Item plain(c.itemType, 0, "p");
        Device_Tree_Item* item = &plain;
        if (IsDeviceItemType(c.itemType))
            item = &dev;
        else if (IsChannelItemType(c.itemType))
            item = &ch;
        else if (c.itemType == TREE_ITEM_DEP)
            item = &dep;
        item->nType = c.itemType;
        EXPECT_EQ(c.shown, m.InsertItemNode(*item, root, nullptr) != nullptr);
    }
}

TEST(TreeEdits, FolderIdsMovesAndUnknownNodes)
{
    CTreeDataManager m;
    TreeDataNode* root = m.GetFavorite(0xF, 0, 12);
    ASSERT_NE(nullptr, root);
    Device_Tree_Item_Dir folder;
    folder.nType = TREE_ITEM_DIR;
    folder.strName = "f";
    folder.strDirId = "ignored";
    // Empty favourites: the counter starts at 0.
    TreeDataNode* f0 = m.InsertItemNode(folder, root, nullptr);
    TreeDataNode* f1 = m.InsertItemNode(folder, root, nullptr);
    ASSERT_TRUE(f0 && f1);
    EXPECT_EQ("0", static_cast<Device_Tree_Item_Dir*>(f0->pItem)->strDirId);
    EXPECT_EQ("1", static_cast<Device_Tree_Item_Dir*>(f1->pItem)->strDirId);
    Device_Tree_Item_Chnl ch = Chnl("cam");
    ch.strChannelId = "D1$1$0$1";
    TreeDataNode* cam = m.InsertItemNode(ch, f0, nullptr);
    ASSERT_NE(nullptr, cam);

    // Moving with an insert-after node of another parent moves nothing.
    TreeDataNode* wrong = f1;
    EXPECT_EQ(COMP_NOT_ALLOWED, m.SetItemNode(cam, f0, &wrong));
    EXPECT_EQ(f0, cam->pParent);
    EXPECT_EQ(COMP_BAD_ARGUMENT, m.SetItemNode(nullptr, f0, nullptr));
    EXPECT_EQ(COMP_BAD_ARGUMENT, m.SetItemNode(cam, nullptr, nullptr));
    EXPECT_EQ(0, m.SetItemNode(cam, f1, nullptr));
    EXPECT_EQ(f1, cam->pParent);

    // Nodes of another tree are unknown here.
    CTreeData other;
    TreeDataNode* stranger = other.AppendNode(nullptr, Dep("x"));
    Device_Tree_Item out;
    EXPECT_EQ(7, m.GetNodeItem(stranger, &out));
    EXPECT_EQ(COMP_BAD_ARGUMENT, m.GetNodeItem(nullptr, &out));
    EXPECT_EQ(COMP_UNKNOWN_NODE, m.ModifyItemNode(stranger, out));
    EXPECT_EQ(COMP_UNKNOWN_NODE, m.ModifyItemNodeName(stranger, "n"));
    EXPECT_EQ(COMP_UNKNOWN_NODE, m.SetItemNode(stranger, f1, nullptr));
    EXPECT_EQ(nullptr, m.GetNodeParentPtr(stranger));
    EXPECT_EQ(nullptr, m.InsertItemNode(ch, stranger, nullptr));
    EXPECT_EQ(0, m.GetNodeItem(cam, &out));
    EXPECT_EQ("cam", out.strName);
    EXPECT_EQ(0, m.ModifyItemNodeName(cam, "renamed"));
    EXPECT_EQ("renamed", cam->pItem->strName);
    // A deleted node is unknown afterwards.
    m.DeleteItemNode(f1);
    EXPECT_EQ(nullptr, m.GetNodeFirstChildPtr(f0));
    EXPECT_EQ(nullptr, m.GetNodeNextSiblingPtr(f0));
}

namespace {

const char* kOneDevice = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ" modifytime="1700000000">
    <Device id="D1"/>
  </Department>
  <Devices>
    <Device id="D1" type="101" name="Encoder" status="1">
      <UnitNodes type="1" index="0" channelnum="1">
        <Channel id="D1$1$0$1" name="Front" channelType="1" status="1"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

// Knows device D1 (of the type given) and reports it in the finer online
// state it was given.
class TalkStateInfo : public DeviceInfoFake {
public:
    int finer = 1;
    int type = 101;
    int GetDeviceInfo(const char* id, DeviceInfo* out) override
    {
        if (std::string(id) != "D1")
            return -1;
        out->strDeviceId = id;
        out->nType = type;
        return 0;
    }
    int GetChnlDeviceInfo(const char* id, DeviceInfo* out) override
    {
        return std::string(id).rfind("D1$", 0) == 0 ? GetDeviceInfo("D1", out) : -1;
    }
    int GetDevTalkStatusEx(const char* id, int* status) override
    {
        if (std::string(id) != "D1" || *status != 1)
            return -1;
        *status = finer;
        return 0;
    }
};

} // namespace

// A device reported online takes the finer state the device information
// gives for it (status 8: state 2), not the plain online state.
TEST(TreeChanges, OnlineDeviceTakesItsFinerState)
{
    Pavo::RegisterFuncModules();
    Pavo::IPavoEntity* entity = Pavo::PavoFactory::CreateSDKEntity(1);
    ASSERT_NE(nullptr, entity);
    Zqo::DGroupParser parser;
    std::string doc = kOneDevice;
    ASSERT_EQ(0, parser.LoadBuffer(&doc[0], int(doc.size()), 0));
    Zqo::DeviceInfo known;
    ASSERT_EQ(0, parser.GetDeviceInfo(&known, "D1"));
    struct Case {
        int finer, state;
    } cases[] = {{8, 2}, {16, 3}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finer);
        TalkStateInfo info;
        info.finer = c.finer;
        CTreeDataManager m;
        // The organisation store is shared while a manager lives.
        TreeShared::SetParser(&parser);
        ASSERT_EQ(0, m.SetDataMgrModule(&info));
        ASSERT_EQ(0, m.SetPXK(entity));
        TreeDataNode* root = m.GetFavorite(0xF, 0, 12);
        ASSERT_NE(nullptr, root);
        Device_Tree_Item_Dev dev = Dev("Encoder");
        dev.strDeviceId = "D1";
        dev.nState = 0;
        TreeDataNode* node = m.InsertItemNode(dev, root, nullptr);
        ASSERT_NE(nullptr, node);
        ASSERT_EQ(0, m.OnStatusChange("D1", 1, 1));
        int state = -1;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            m.WaitIdle(100);
            m.LockTree();
            state = node->pItem->nState;
            m.UnlockTree();
            if (state != 0)
                break;
        }
        EXPECT_EQ(c.state, state);
        m.UnInit();
    }
    Pavo::PavoFactory::ReleaseSDKEntity(entity);
}

namespace {

// TalkStateInfo whose channels report the flags given.
class ChannelStateInfo : public TalkStateInfo {
public:
    int flags = 0;
    int GetChnlStatus(const char* id, int* out) override
    {
        if (std::string(id).rfind("D1$", 0) != 0)
            return -1;
        *out = flags;
        return 0;
    }
};

} // namespace

// A channel's new state reaches every node of its id in a favourites tree (a
// channel in two folders); so does its device's, which leaves a recording
// channel as it is when the device reports status 8.
TEST(TreeChanges, StatesReachEveryFavouriteOfTheChannel)
{
    Zqo::DGroupParser parser;
    std::string doc = kOneDevice;
    ASSERT_EQ(0, parser.LoadBuffer(&doc[0], int(doc.size()), 0));
    Pavo::RegisterFuncModules();
    Pavo::IPavoEntity* entity = Pavo::PavoFactory::CreateSDKEntity(1);
    ASSERT_NE(nullptr, entity);
    {
        ChannelStateInfo info;
        info.flags = 0x9; // offline and recording
        CTreeDataManager m;
        TreeShared::SetParser(&parser);
        ASSERT_EQ(0, m.SetDataMgrModule(&info));
        ASSERT_EQ(0, m.SetPXK(entity));
        TreeDataNode* root = m.GetFavorite(0xF, 0, 12);
        ASSERT_NE(nullptr, root);
        TreeDataNode* parents[2] = {nullptr, nullptr};
        Device_Tree_Item_Dir folder;
        folder.nType = TREE_ITEM_DIR;
        folder.strName = "f";
        for (TreeDataNode*& p : parents)
            ASSERT_NE(nullptr, p = m.InsertItemNode(folder, root, nullptr));
        Device_Tree_Item_Chnl front = Chnl("Front");
        front.strChannelId = "D1$1$0$1";
        front.nState = 0;
        TreeDataNode* first = m.InsertItemNode(front, parents[0], nullptr);
        TreeDataNode* second = m.InsertItemNode(front, parents[1], nullptr);
        ASSERT_TRUE(first && second);
        ASSERT_EQ(0, m.OnStatusChange("D1$1$0$1", 2, 1));
        auto states = [&] {
            m.LockTree();
            const std::pair<int, int> s{first->pItem->nState, second->pItem->nState};
            m.UnlockTree();
            return s;
        };
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (states().first == 0 && std::chrono::steady_clock::now() < end)
            m.WaitIdle(100);
        m.WaitIdle(100);
        EXPECT_EQ(0x9, states().first);
        EXPECT_EQ(0x9, states().second);

        // Status 8: channel value 2; the recording one (0x8) stays, the offline one takes 2.
        m.LockTree();
        first->pItem->nState = 0x8;
        second->pItem->nState = 0x1;
        m.UnlockTree();
        ASSERT_EQ(0, m.OnStatusChange("D1", 1, 8));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (states().second == 0x1 && std::chrono::steady_clock::now() < until)
            m.WaitIdle(100);
        m.WaitIdle(100);
        EXPECT_EQ(0x8, states().first);
        EXPECT_EQ(0x2, states().second);
        m.UnInit();
    }
    Pavo::PavoFactory::ReleaseSDKEntity(entity);
}

// A status notice needs the device's record from the device information; a
// host-kind device is ignored unless its kind is shown.
TEST(TreeChanges, StatusNoticesNeedTheDeviceRecord)
{
    struct Case {
        const char* id;
        int nodeType, type, mask2, result;
    } cases[] = {
        {"D1", 1, 101, 0, 0},       {"D2", 1, 101, 0, COMP_BAD_ARGUMENT},
        {"D1$1$0$1", 2, 101, 0, 0}, {"D2$1$0$1", 2, 101, 0, COMP_BAD_ARGUMENT},
        {"D1", 1, 601, 0, 0},       {"D1", 1, 601, 0x200, 0},
        {"anything", 3, 101, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " type " << c.type);
        TalkStateInfo info;
        info.type = c.type;
        CTreeDataManager m;
        ASSERT_EQ(0, m.SetDataMgrModule(&info));
        m.GetFavorite(0xF, c.mask2, 12);
        EXPECT_EQ(c.result, m.OnStatusChange(c.id, c.nodeType, 1));
    }
    CTreeDataManager m;
    EXPECT_EQ(COMP_BAD_ARGUMENT, m.OnStatusChange(nullptr, 1, 1));
    EXPECT_EQ(COMP_BAD_ARGUMENT, m.OnStatusChange("D1", 1, 1)); // no device information
}

// The favourites tree read from the owner file: only with the folder bit, a
// favourite keeps its stored channel type, and a new folder's id follows
// the largest folder id read.
TEST(TreeFavourites, TreeFromTheOwnerFileAndTheNextFolderId)
{
    TreeShared::SetOwnerFileText(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
        "<history>\n"
        "  <favorite name=\"A\" xmltype=\"1\" id=\"3\">\n"
        "    <favorite name=\"A1\" xmltype=\"1\" id=\"12\"/>\n"
        "  </favorite>\n"
        "  <favorite name=\"B\" xmltype=\"1\" id=\"7\"/>\n"
        "  <favorite name=\"Cam\" xmltype=\"2\" id=\"D1$1$0$1\" favtype=\"45\" chlnum=\"1\"/>\n"
        "</history>\n");
    CTreeDataManager m;
    EXPECT_EQ(nullptr, m.GetFavorite(0x7, 0, 12));
    TreeDataNode* root = m.GetFavorite(0xF, 0, 12);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(TREE_ITEM_FAV_ROOT, root->pItem->nType);
    EXPECT_EQ("Favourite", root->pItem->strName);
    EXPECT_EQ(V({"A", "B", "Cam"}), Names(root));
    EXPECT_EQ(V({"A1"}), Names(root->pFirstChild));
    TreeDataNode* cam = root->pFirstChild->pNextSibling->pNextSibling;
    EXPECT_EQ(45, cam->pItem->nType);
    EXPECT_EQ(1, static_cast<Device_Tree_Item_Chnl*>(cam->pItem)->nChannelIndex);
    Device_Tree_Item_Dir folder;
    folder.nType = TREE_ITEM_DIR;
    folder.strName = "new";
    TreeDataNode* made = m.InsertItemNode(folder, root, nullptr);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("13", static_cast<Device_Tree_Item_Dir*>(made->pItem)->strDirId);
}

namespace {

// A client record naming a server no other test uses.
class HistoryClient : public IClientInfoSource {
public:
    int GetClientInfo(ClientInfo* out) override
    {
        std::strcpy(out->szServerIp, "198.51.100.7");
        std::strcpy(out->szUserName, "histuser");
        return 0;
    }
};

std::vector<Device_Tree_Item_Chnl> Channels(int first, int count)
{
    std::vector<Device_Tree_Item_Chnl> out;
    for (int i = first; i < first + count; ++i) {
        Device_Tree_Item_Chnl c = Chnl("ch" + std::to_string(i));
        c.strChannelId = "D1$1$0$" + std::to_string(i);
        c.nChannelIndex = i;
        out.push_back(c);
    }
    return out;
}

std::vector<Device_Tree_Item_Chnl*> Pointers(std::vector<Device_Tree_Item_Chnl>& items)
{
    std::vector<Device_Tree_Item_Chnl*> out;
    for (Device_Tree_Item_Chnl& c : items)
        out.push_back(&c);
    return out;
}

std::vector<int> NumbersInFile(const std::string& path)
{
    std::vector<HistoryRecord> records;
    ReadHistoryFile(path, &records);
    std::vector<int> out;
    for (const HistoryRecord& r : records)
        out.push_back(r.nChannelNum);
    return out;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

} // namespace

// The history keeps the last 20 channels: more than 20 at once keep their
// last 20, and older records give way to new ones in the file too.
TEST(TreeHistory, TheLastTwentyChannelsAreKept)
{
    HistoryClient client;
    CTreeDataManager m;
    ASSERT_EQ(0, m.SetClientInfo(&client));
    m.SetHistoryTag("limit");
    const std::string path = m.GetHistoryFileName();
    ASSERT_FALSE(path.empty());
    unlink(path.c_str());

    std::vector<Device_Tree_Item_Chnl> many = Channels(1, 25);
    ASSERT_EQ(0, m.UpdateHistory(Pointers(many)));
    EXPECT_EQ(Range(6, 25), NumbersInFile(path));

    m.ClearHistory();
    EXPECT_TRUE(NumbersInFile(path).empty());
    std::vector<Device_Tree_Item_Chnl> fifteen = Channels(1, 15), ten = Channels(16, 10);
    ASSERT_EQ(0, m.UpdateHistory(Pointers(fifteen)));
    ASSERT_EQ(0, m.UpdateHistory(Pointers(ten)));
    EXPECT_EQ(Range(6, 25), NumbersInFile(path));
    // The history tree shows what the file holds.
    TreeDataNode* root = m.GetHistory(0x4, 0, 1);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("History", root->pItem->strName);
    EXPECT_EQ(20u, Names(root).size());
    EXPECT_EQ("Temp Node", m.GetHistory(0x4, 0, 5)->pItem->strName);
    EXPECT_EQ(COMP_BAD_ARGUMENT, m.UpdateHistory({}));
    unlink(path.c_str());
}

namespace {

const char* kVoiceDevice = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ" modifytime="1700000000">
    <Device id="V1"/>
  </Department>
  <Devices>
    <Device id="V1" type="101" name="Speaker Box" status="1">
      <UnitNodes type="8" index="0" channelnum="1">
        <Channel id="V1$8$0$0" name="Speaker" channelType="1" status="1" rights="1"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

// The tree's lines after the device's change notice was handled.
std::vector<std::string> TreeAfter(CTreeDataManager& m, TreeDataNode* root, int type)
{
    EXPECT_EQ(0, m.OnDeviceChange(type, "001", "V1", "Speaker Box", ""));
    EXPECT_TRUE(m.WaitIdle(5000));
    m.LockTree();
    std::vector<std::string> lines = logintest::DumpTree(root);
    m.UnlockTree();
    return lines;
}

} // namespace

// Under the camera selector alone, a changed device lists its voice channels
// and a device added does not, in whichever order the two come.
TEST(TreeChanges, VoiceChannelsOfAChangedAndOfAnAddedDeviceUnderTheCameraSelector)
{
    Pavo::RegisterFuncModules();
    Pavo::IPavoEntity* entity = Pavo::PavoFactory::CreateSDKEntity(1);
    ASSERT_NE(nullptr, entity);
    Zqo::DGroupParser parser;
    std::string doc = kVoiceDevice;
    ASSERT_EQ(0, parser.LoadBuffer(&doc[0], int(doc.size()), 0));
    for (bool addedFirst : {true, false}) {
        SCOPED_TRACE(addedFirst ? "added first" : "changed first");
        DeviceInfoFake info;
        CTreeDataManager m;
        // The organisation store is shared while a manager lives.
        TreeShared::SetParser(&parser);
        ASSERT_EQ(0, m.SetDataMgrModule(&info));
        ASSERT_EQ(0, m.SetPXK(entity));
        TreeDataNode* root =
            m.GetDevice(SHOW_DEP | SHOW_DEV | SHOW_CHNL | SHOW_CAMERA_SELECT | SHOW_KEEP_EMPTY_DEV, 0, 12);
        ASSERT_NE(nullptr, root);
        for (int step = 0; step < 2; ++step) {
            const bool adding = (step == 0) == addedFirst;
            if (adding) {
                EXPECT_EQ((V{"1 HQ 0"}), TreeAfter(m, root, 1)); // deleted
            }
            const V added{"1 HQ 0", ".5 Speaker Box 1"};
            const V changed{"1 HQ 0", ".5 Speaker Box 0", "..43 Speaker 0"};
            EXPECT_EQ(adding ? added : changed, TreeAfter(m, root, adding ? 0 : 2));
        }
        m.UnInit();
    }
    Pavo::PavoFactory::ReleaseSDKEntity(entity);
}

// A changed device whose department differs from the tree's goes from its old
// department and comes back, as added, under the one the notice names.
TEST(TreeChanges, AChangedDeviceOfAnotherDepartmentMovesThere)
{
    Pavo::RegisterFuncModules();
    Pavo::IPavoEntity* entity = Pavo::PavoFactory::CreateSDKEntity(1);
    ASSERT_NE(nullptr, entity);
    Zqo::DGroupParser parser;
    std::string doc = kVoiceDevice;
    doc.insert(doc.find("  </Department>"), "    <Department coding=\"001001\" name=\"Annex\" modifytime=\"1700000000\"/>\n");
    ASSERT_EQ(0, parser.LoadBuffer(&doc[0], int(doc.size()), 0));
    DeviceInfoFake info;
    CTreeDataManager m;
    TreeShared::SetParser(&parser);
    ASSERT_EQ(0, m.SetDataMgrModule(&info));
    ASSERT_EQ(0, m.SetPXK(entity));
    TreeDataNode* root = m.GetDevice(SHOW_DEP | SHOW_DEV | SHOW_CHNL | SHOW_CAMERA_SELECT | SHOW_KEEP_EMPTY_DEV, 0, 12);
    ASSERT_NE(nullptr, root);
    m.LockTree();
    EXPECT_EQ((V{"1 HQ 0", ".3 Annex 0", ".5 Speaker Box 0", "..43 Speaker 0"}), logintest::DumpTree(root));
    m.UnlockTree();
    EXPECT_EQ(0, m.OnDeviceChange(2, "001001", "V1", "Speaker Box", ""));
    EXPECT_TRUE(m.WaitIdle(5000));
    // Added again: online, without the voice channels an added device leaves out.
    m.LockTree();
    EXPECT_EQ((V{"1 HQ 0", ".3 Annex 0", "..5 Speaker Box 1"}), logintest::DumpTree(root));
    m.UnlockTree();
    m.UnInit();
    Pavo::PavoFactory::ReleaseSDKEntity(entity);
}

namespace {

// Remembers the parent of every move the manager tells.
class MoveEvents final : public ITreeDataMgrListener {
public:
    void OnItemStateChange(TreeDataNode*, bool) override {}
    void OnItemDelete(TreeDataNode*) override { ++others; }
    void OnItemInsert(TreeDataNode*, TreeDataNode*, TreeDataNode*) override { ++others; }
    void OnItemModify(TreeDataNode*) override { ++others; }
    void OnTreeReset(int, int) override {}
    void OnFavoriteReload() override {}
    void OnTreeReload() override {}
    void OnItemMove(TreeDataNode*, TreeDataNode* parent, TreeDataNode*) override { parents.push_back(parent); }
    void OnDeviceInsert(TreeDataNode*, TreeDataNode*, TreeDataNode*) override { ++others; }
    void OnFavoriteChange() override {}
    std::vector<TreeDataNode*> parents;
    int others = 0;
};

} // namespace

// A move notice takes the device node, channels and all, under the department
// it names; in a favourites tree an added or changed device is moved too.
TEST(TreeChanges, AMovedDeviceGoesUnderTheNamedDepartmentWithItsChannels)
{
    Pavo::RegisterFuncModules();
    Pavo::IPavoEntity* entity = Pavo::PavoFactory::CreateSDKEntity(1);
    ASSERT_NE(nullptr, entity);
    Zqo::DGroupParser parser;
    std::string doc = kVoiceDevice;
    doc.insert(doc.find("  </Department>"), "    <Department coding=\"001001\" name=\"Annex\" modifytime=\"1700000000\"/>\n");
    ASSERT_EQ(0, parser.LoadBuffer(&doc[0], int(doc.size()), 0));
    struct Case {
        bool favourites;
        int type;
    } cases[] = {{false, 3}, {false, 7}, {true, 0}, {true, 2}, {true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.favourites ? " favourites" : " organisation"));
        DeviceInfoFake info;
        MoveEvents events;
        CTreeDataManager m;
        TreeShared::SetParser(&parser);
        ASSERT_EQ(0, m.SetDataMgrModule(&info));
        ASSERT_EQ(0, m.SetPXK(entity));
        TreeDataNode* root = nullptr;
        TreeDataNode* target = nullptr;
        std::string code;
        V after;
        if (c.favourites) {
            ASSERT_NE(nullptr, root = m.GetFavorite(0xF, 0, 12));
            Device_Tree_Item_Dir folder;
            folder.nType = TREE_ITEM_DIR;
            folder.strName = "first";
            TreeDataNode* first = m.InsertItemNode(folder, root, nullptr);
            folder.strName = "second";
            ASSERT_NE(nullptr, target = m.InsertItemNode(folder, root, nullptr));
            code = static_cast<Device_Tree_Item_Dir*>(target->pItem)->strDirId;
            Device_Tree_Item_Dev dev = Dev("Speaker Box");
            dev.strDeviceId = "V1";
            TreeDataNode* devNode = m.InsertItemNode(dev, first, nullptr);
            ASSERT_NE(nullptr, devNode);
            Device_Tree_Item_Chnl ch = Chnl("Speaker");
            ch.strChannelId = "V1$8$0$0";
            ASSERT_NE(nullptr, m.InsertItemNode(ch, devNode, nullptr));
            after = V{"2 Favourite 0", ".4 first 0", ".4 second 0", "..12 Speaker Box 0", "...44 Speaker 0"};
        } else {
            ASSERT_NE(nullptr, root = m.GetDevice(SHOW_DEP | SHOW_DEV | SHOW_CHNL | SHOW_KEEP_EMPTY_DEV, 0, 12));
            code = "001001";
            m.LockTree();
            target = root->pFirstChild;
            m.UnlockTree();
            ASSERT_NE(nullptr, target);
            after = V{"1 HQ 0", ".3 Annex 0", "..5 Speaker Box 0", "...43 Speaker 0"};
        }
        ASSERT_EQ(0, m.SetListener(&events));
        EXPECT_EQ(0, m.OnDeviceChange(c.type, code.c_str(), "V1", "Speaker Box", ""));
        EXPECT_TRUE(m.WaitIdle(5000));
        m.LockTree();
        EXPECT_EQ(after, logintest::DumpTree(root));
        m.UnlockTree();
        EXPECT_EQ(std::vector<TreeDataNode*>{target}, events.parents);
        EXPECT_EQ(0, events.others);
        m.SetListener(nullptr);
        m.UnInit();
    }
    Pavo::PavoFactory::ReleaseSDKEntity(entity);
}
