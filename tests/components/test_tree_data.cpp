// Trees of the tree data manager built from the demo organisation served by
// tolva-sim: organisation, favourites and history, and changes applied in place.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "components/TreeDataManager/HistoryRecord.h"
#include "components/TreeDataManager/ITreeDataMgrListener.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "sdk/Src/IPavoGeneral.h"
#include "tests/components/LoginSimFixture.h"
#include "tests/components/TreeDump.h"

namespace logintest {
namespace {

// Remembers what the manager told; waits for a kind of call.
class TreeEvents final : public Wyn::ITreeDataMgrListener {
public:
    void OnItemStateChange(Wyn::TreeDataNode*, bool) override { Note("state"); }
    void OnItemDelete(Wyn::TreeDataNode*) override { Note("delete"); }
    void OnItemInsert(Wyn::TreeDataNode*, Wyn::TreeDataNode*, Wyn::TreeDataNode*) override { Note("insert"); }
    void OnItemModify(Wyn::TreeDataNode*) override { Note("modify"); }
    void OnTreeReset(int, int) override { Note("reset"); }
    void OnFavoriteReload() override { Note("reload"); }
    void OnTreeReload() override { Note("treereload"); }
    void OnItemMove(Wyn::TreeDataNode*, Wyn::TreeDataNode*, Wyn::TreeDataNode*) override { Note("move"); }
    void OnDeviceInsert(Wyn::TreeDataNode*, Wyn::TreeDataNode*, Wyn::TreeDataNode*) override { Note("devinsert"); }
    void OnFavoriteChange() override { Note("favchange"); }

    bool Wait(const std::string& what, int timeoutMs)
    {
        std::unique_lock<std::mutex> g(m_lock);
        return m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs),
                             [&] { return std::find(m_seen.begin(), m_seen.end(), what) != m_seen.end(); });
    }

    void Clear()
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_seen.clear();
    }

private:
    void Note(const char* what)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_seen.push_back(what);
        m_cv.notify_all();
    }
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<std::string> m_seen;
};

class TreeSimTest : public LoginSimFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartAll());
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000)) << ::testing::PrintToString(recorder.Texts());
        // The organisation store is the tree's once the answer is in.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Wyn::TreeShared::Parser() && std::chrono::steady_clock::now() < end)
            tree->WaitIdle(100);
        ASSERT_NE(nullptr, Wyn::TreeShared::Parser());
        ASSERT_TRUE(tree->WaitIdle(10000));
        ASSERT_EQ(0, tree->SetListener(&events));
    }
    TreeEvents events;
};

// Item type, name and state of every node, departments before devices.
const std::vector<std::string> kDemoTree = {
    "1 Tolva Demo Group 0",
    ".3 Headquarters 0",
    "..3 Lobby and Entrances 0",
    "...7 Main Entrance IPC 1",
    "....44 Main Entrance 0",
    "...31 Lobby Face Camera 1",
    "....44 Lobby Faces 0",
    "..3 Server Room 0",
    "...21 Server Room Alarm Host 1",
    "....41 Smoke Detector 0",
    "....41 Door Contact 0",
    "....41 Water Leak 0",
    "....36 Siren 0",
    "....36 Strobe Light 0",
    "..7 HQ Reception IPC 1",
    "...46 Reception Dome 0",
    ".3 North Site 0",
    "..3 Warehouse A 0",
    "...7 Warehouse A IPC 0",
    "....44 Aisle 1 1",
    "....44 Aisle 2 1",
    "...29 Warehouse Behaviour Camera 1",
    "....44 Dock Line 0",
    "....44 Rack Aisle 0",
    "..3 Parking 0",
    "...7 Parking Plate Camera 1",
    "....44 Entry Lane 0",
    "....38 Entry Lane 0",
    "...6 Patrol Van 1",
    "....44 Dash Camera 0",
    "...57 Lane Rule Camera 1",
    "....44 Rule Lane 0",
    "....38 Rule Lane 0",
    "..6 North Site NVR 1",
    "...44 Gate In 0",
    "...44 Gate Out 0",
    "...44 Fence East 0",
    "...44 Fence West 0",
    "...44 Loading Bay 1 0",
    "...44 Loading Bay 2 0",
    "...45 Yard PTZ 0",
    "...44 Spare 0",
    "..21 Perimeter Alarm Host 1",
    "...41 Fence Zone 1 0",
    "...41 Fence Zone 2 0",
    "...41 Fence Zone 3 0",
    "...41 Fence Zone 4 0",
    "...41 Fence Zone 5 0",
    "...41 Fence Zone 6 0",
    "...41 Fence Zone 7 0",
    "...41 Fence Zone 8 0",
    "...41 Fence Zone 9 0",
    "...41 Fence Zone 10 0",
    "...41 Fence Zone 11 0",
    "...41 Fence Zone 12 0",
    "...41 Fence Zone 13 0",
    "..28 Yard Tracking Dome 1",
    "...45 Yard Tracking 0",
    ".3 南区园区 0",
    "..3 一号楼 0",
    "...7 一号楼大厅 1",
    "....44 大厅 0",
    "...26 一号楼客流计数 1",
    "....44 东门客流 0",
    "....44 西门客流 0",
    "..5 南区编码器 1",
    "...44 南门 0",
    "...44 停车场 0",
    "...36 警笛 0",
    ".5 HQ Roof Encoder 1",
    "..44 Roof North 0",
    "..44 Roof East 0",
    "..44 Roof South 0",
    "..44 Roof West 0",
};

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(TreeSimTest, OrganisationTreeOfTheDemoOrganisation)
{
    Wyn::TreeDataNode* root = tree->GetDevice(0x7, 0, 1);
    EXPECT_EQ(kDemoTree, DumpTree(root));
    // Read once: other masks later give the same tree.
    EXPECT_EQ(root, tree->GetDevice(0x1, 0, 1));
    EXPECT_EQ("001", tree->IdOfNode(root));
}

TEST_F(TreeSimTest, ShowMasksSelectWhatTheTreeHolds)
{
    struct Case {
        int mask1, mask2, kind;
        std::vector<std::string> present, absent;
    } cases[] = {
        // Without channels shown no device has a right in a live tree.
        {0x3, 0, 1, {"1 Tolva Demo Group 0", ".3 Headquarters 0"}, {".5 HQ Roof Encoder 1", "..44 Roof North 0"}},
        // Tree kind 12 takes every device; without 0x10000 those without a shown channel go again.
        {0x3, 0, 12, {".3 Headquarters 0"}, {".5 HQ Roof Encoder 1"}},
        {0x10003,
         0,
         12,
         {".5 HQ Roof Encoder 1", "..6 North Site NVR 1", "..13 HQ Video Wall Decoder 1"},
         {"..44 Roof North 0"}},
        // In kind 12 the alarm inputs without rights stay, and the doors without rights do not.
        {0x7, 0, 12, {"..35 Roof Hatch Contact 0", ".5 HQ Roof Encoder 1"}, {"....42 Lobby Front Door 0"}},
        // A decoder comes with its device-kind bit (201: 0x8000000), then only the kinds set.
        {0x7 | 0x8000000,
         0,
         1,
         {"..13 HQ Video Wall Decoder 1", "...37 Wall Output 1 0", "...37 Wall Output 2 0"},
         {".5 HQ Roof Encoder 1"}},
        {0x7 | 0x8000000 | 0x100000,
         0,
         1,
         {"..13 HQ Video Wall Decoder 1", ".5 HQ Roof Encoder 1", "..44 Roof North 0"},
         {"..6 North Site NVR 1"}},
        // Channels without devices hang only under departments that list them.
        {0x5, 0, 1, {".3 Headquarters 0"}, {".5 HQ Roof Encoder 1", "..44 Roof North 0"}},
        // Camera kind 1 only: the PTZ dome.
        {0x7 | 0x80, 0, 1, {"...45 Yard PTZ 0"}, {"...46 Reception Dome 0", "..44 Roof North 0"}},
        // Camera kind 2 only: the fixed dome.
        {0x7 | 0x100,
         0,
         1,
         {"...46 Reception Dome 0"},
         {"...45 Yard PTZ 0", "..44 Roof North 0", "....38 Entry Lane 0"}},
        // Device kind bit of code 5 (word 2, 0x4000): only the NVR.
        {0x7,
         0x4000,
         1,
         {"..6 North Site NVR 1", "...44 Gate In 0"},
         {".5 HQ Roof Encoder 1", "...7 Main Entrance IPC 1"}},
    };
    for (const Case& c : cases) {
        tree->ClearTree();
        const std::vector<std::string> got = DumpTree(tree->GetDevice(c.mask1, c.mask2, c.kind));
        for (const std::string& line : c.present)
            EXPECT_TRUE(Has(got, line)) << std::hex << c.mask1 << "/" << c.kind << " lacks " << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(Has(got, line)) << std::hex << c.mask1 << "/" << c.kind << " has " << line;
        if (::testing::Test::HasFailure())
            std::printf("%s\n", ::testing::PrintToString(got).c_str());
    }
}

// The state of a device item as status notices of the central server arrive.
TEST_F(TreeSimTest, DeviceStatusNoticesUpdateTheItemInPlace)
{
    Wyn::TreeDataNode* root = tree->GetDevice(0x7, 0, 1);
    Wyn::TreeDataNode* roof = nullptr;
    for (Wyn::TreeDataNode* n = root->pFirstChild; n; n = n->pNextSibling)
        if (n->pItem->strName == "HQ Roof Encoder")
            roof = n;
    ASSERT_NE(nullptr, roof);
    ASSERT_EQ(1, roof->pItem->nState);
    const struct {
        int status, state;
    } cases[] = {{2, 0}, {1, 1}, {4, 2}, {16, 3}, {1, 1}};
    for (const auto& c : cases) {
        // Function code 76: a device's status (its low byte) for the id in the first text.
        ASSERT_EQ(0u, sim.command("notify fun 76 1000001 x 0 " + std::to_string(c.status)).rfind("ok", 0));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int state = -1;
        for (;;) {
            tree->WaitIdle(100);
            tree->LockTree();
            state = roof->pItem->nState;
            tree->UnlockTree();
            if (state == c.state || std::chrono::steady_clock::now() > end)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(c.state, state) << "status " << c.status;
    }
    EXPECT_EQ(root, tree->GetDevice(0x7, 0, 1));
}

TEST_F(TreeSimTest, DeviceAndDepartmentChangesApplyWithoutARebuild)
{
    Wyn::TreeDataNode* root = tree->GetDevice(0x7, 0, 1);
    ASSERT_TRUE(Has(DumpTree(root), ".5 HQ Roof Encoder 1"));
    ASSERT_EQ(0u, sim.command("notify org-change 3 1000001$001").rfind("ok", 0));
    ASSERT_TRUE(events.Wait("delete", 20000));
    ASSERT_TRUE(tree->WaitIdle(10000));
    tree->LockTree();
    std::vector<std::string> got = DumpTree(root);
    tree->UnlockTree();
    EXPECT_FALSE(Has(got, ".5 HQ Roof Encoder 1"));
    EXPECT_FALSE(Has(got, "..44 Roof North 0"));
    EXPECT_TRUE(Has(got, ".3 North Site 0"));
    EXPECT_EQ(root, tree->GetDevice(0x7, 0, 1));

    ASSERT_EQ(0u, sim.command("notify org-change 6 001003").rfind("ok", 0));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        ASSERT_TRUE(tree->WaitIdle(10000));
        tree->LockTree();
        got = DumpTree(root);
        tree->UnlockTree();
        if (!Has(got, ".3 南区园区 0") || std::chrono::steady_clock::now() > end)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(Has(got, ".3 南区园区 0"));
    EXPECT_FALSE(Has(got, "...44 南门 0"));
    EXPECT_TRUE(Has(got, ".3 Headquarters 0"));
}

// A change of the user's rights drops the tree; the next read builds it anew.
TEST_F(TreeSimTest, RightsChangeResetsTheTree)
{
    ASSERT_NE(nullptr, tree->GetDevice(0x7, 0, 1));
    ASSERT_EQ(0u, sim.command("notify org-change 7 001").rfind("ok", 0));
    ASSERT_TRUE(events.Wait("reset", 20000));
    ASSERT_TRUE(tree->WaitIdle(10000));
    EXPECT_EQ(kDemoTree, DumpTree(tree->GetDevice(0x7, 0, 1)));
}

// A favourites tree with every field its document keeps: depth dots, type,
// name and state, then a folder's id, or a channel's id and number.
void DumpFavourites(const Wyn::TreeDataNode* node, int depth, std::vector<std::string>& out)
{
    for (; node; node = node->pNextSibling) {
        std::string line = std::string(size_t(depth), '.') + std::to_string(node->pItem->nType) + " " +
                           node->pItem->strName + " " + std::to_string(node->pItem->nState);
        if (const auto* dir = dynamic_cast<const Wyn::Device_Tree_Item_Dir*>(node->pItem))
            line += " dir=" + dir->strDirId;
        if (const auto* ch = dynamic_cast<const Wyn::Device_Tree_Item_Chnl*>(node->pItem))
            line += " channel=" + ch->strChannelId + " number=" + std::to_string(ch->nChannelIndex);
        out.push_back(line);
        DumpFavourites(node->pFirstChild, depth + 1, out);
    }
}

std::vector<std::string> DumpFavourites(const Wyn::TreeDataNode* root)
{
    std::vector<std::string> out;
    DumpFavourites(root, 0, out);
    return out;
}

TEST_F(TreeSimTest, FavouritesAreKeptOnTheServerPerUser)
{
    // Nothing stored yet: the root alone.
    Wyn::TreeDataNode* root = tree->GetFavorite(0x8 | 0x4, 0, 1);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(std::vector<std::string>{"2 Favourite 0"}, DumpTree(root));
    EXPECT_EQ("0", tree->IdOfNode(root));

    Wyn::Device_Tree_Item_Dir folder;
    folder.nType = Wyn::TREE_ITEM_DIR;
    folder.strName = "Gates";
    Wyn::TreeDataNode* dir = tree->InsertItemNode(folder, root, nullptr);
    ASSERT_NE(nullptr, dir);
    Wyn::Device_Tree_Item_Chnl cam;
    cam.nType = 45;
    cam.strName = "Gate In";
    cam.strChannelId = "1000007$1$0$1";
    cam.nChannelIndex = 1;
    ASSERT_NE(nullptr, tree->InsertItemNode(cam, dir, nullptr));
    ASSERT_EQ(0, tree->SaveOwnerFile());
    // The server's answer carries the saved text back.
    ASSERT_TRUE(events.Wait("reload", 20000));

    // A manager of a later session reads it from the server.
    Wyn::CTreeDataManager other;
    TreeEvents otherEvents;
    ASSERT_EQ(0, other.SetListener(&otherEvents));
    ASSERT_EQ(0, other.SetPXK(entity));
    ASSERT_GT(other.GetFavFromSvr(), 0);
    ASSERT_TRUE(otherEvents.Wait("reload", 20000));
    const auto* made = dynamic_cast<const Wyn::Device_Tree_Item_Dir*>(dir->pItem);
    ASSERT_NE(nullptr, made);
    ASSERT_FALSE(made->strDirId.empty());
    const std::vector<std::string> want = {"2 Favourite 0", ".4 Gates 0 dir=" + made->strDirId,
                                           "..45 Gate In 0 channel=1000007$1$0$1 number=1"};
    EXPECT_EQ(want, DumpFavourites(root));
    EXPECT_EQ(want, DumpFavourites(other.GetFavorite(0x8 | 0x4, 0, 1)));
    other.UnInit();
}

TEST_F(TreeSimTest, UnreadableFavouritesAreSkippedAndNotOverwritten)
{
    Wyn::TreeDataNode* root = tree->GetFavorite(0x8 | 0x4, 0, 1);
    Wyn::Device_Tree_Item_Dir folder;
    folder.nType = Wyn::TREE_ITEM_DIR;
    folder.strName = "Gates";
    ASSERT_NE(nullptr, tree->InsertItemNode(folder, root, nullptr));
    ASSERT_EQ(0, tree->SaveOwnerFile());
    ASSERT_TRUE(events.Wait("reload", 20000));

    // Another client stores a text that is no favourites document.
    const char broken[] = "<history><favorite name=\"x";
    ASSERT_GT(
        Wyn::TreeShared::General()->SaveOwnerFile("favorite.xml", broken, int(sizeof broken - 1), 0, 0, 0, nullptr, -1),
        0);
    // Once that answer is in, the document stays as it was and is not sent over the server's file.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Wyn::TreeShared::OwnerFileText() != broken && std::chrono::steady_clock::now() < end)
        tree->WaitIdle(50);
    ASSERT_EQ(broken, Wyn::TreeShared::OwnerFileText());
    ASSERT_TRUE(tree->WaitIdle(10000));
    EXPECT_EQ(-7002, tree->SaveOwnerFile());
    EXPECT_EQ(std::vector<std::string>({"2 Favourite 0", ".4 Gates 0"}), DumpTree(root));
}

// The bytes of one record, written out from the file's layout.
std::string RecordBytes(const std::string& name, const std::string& id, uint32_t type, uint32_t number)
{
    std::string b(332, '\0');
    b.replace(0, name.size(), name);
    b.replace(260, id.size(), id);
    for (int i = 0; i < 4; ++i) {
        b[size_t(324 + i)] = char((type >> (8 * i)) & 0xFF);
        b[size_t(328 + i)] = char((number >> (8 * i)) & 0xFF);
    }
    return b;
}

// The history lies in the working folder given to the process, else next to the program.
TEST_F(TreeSimTest, HistoryFileLiesInTheGivenWorkingFolder)
{
    ASSERT_EQ(0, tree->SetClientInfo(login));
    tree->SetHistoryTag("t18");
    const char* before = std::getenv("TOLVA_WORK_DIR");
    const std::string saved = before ? before : "";
    const std::string work = ::testing::TempDir() + "history-work";
    setenv("TOLVA_WORK_DIR", work.c_str(), 1);
    EXPECT_EQ(work + "/127.0.0.1-admin-t18History.record", tree->GetHistoryFileName());
    // "%s-%s-%sHistory.record" of server, user and tag: an empty tag ends in "-History.record".
    const struct {
        const char* tag;
        const char* name;
    } names[] = {{"", "/127.0.0.1-admin-History.record"}, {"ISD", "/127.0.0.1-admin-ISDHistory.record"}};
    for (const auto& c : names) {
        tree->SetHistoryTag(c.tag);
        EXPECT_EQ(work + c.name, tree->GetHistoryFileName()) << c.tag;
    }
    tree->SetHistoryTag("t18");
    unsetenv("TOLVA_WORK_DIR");
    char exe[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    const std::string program(exe);
    EXPECT_EQ(program.substr(0, program.rfind('/') + 1) + "127.0.0.1-admin-t18History.record",
              tree->GetHistoryFileName());
    if (before)
        setenv("TOLVA_WORK_DIR", saved.c_str(), 1);
}

// A history stored under the former name (a hyphen before "History.record") is kept.
TEST_F(TreeSimTest, HistoryUnderTheFormerNameIsTakenOver)
{
    ASSERT_EQ(0, tree->SetClientInfo(login));
    for (const char* tag : {"", "m17"}) {
        tree->SetHistoryTag(tag);
        const std::string path = tree->GetHistoryFileName();
        ASSERT_FALSE(path.empty());
        unlink(path.c_str());
        const std::string former =
            path.substr(0, path.size() - std::string("History.record").size()) + "-History.record";
        {
            std::ofstream out(former, std::ios::binary | std::ios::trunc);
            out << RecordBytes("Gate In", "1000007$1$0$1", 44, 1);
        }
        const std::vector<std::string> want = {"4 History 0", ".44 Gate In 0"};
        EXPECT_EQ(want, DumpTree(tree->GetHistory(0x4, 0, 1))) << tag;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(RecordBytes("Gate In", "1000007$1$0$1", 44, 1), bytes) << tag;
        EXPECT_NE(0, access(former.c_str(), F_OK)) << tag;

        // A file under the present name wins; the former one is left alone.
        {
            std::ofstream out(former, std::ios::binary | std::ios::trunc);
            out << RecordBytes("Old Yard", "1000007$1$0$9", 44, 9);
        }
        EXPECT_EQ(want, DumpTree(tree->GetHistory(0x4, 0, 1))) << tag;
        EXPECT_EQ(0, access(former.c_str(), F_OK)) << tag;
        unlink(former.c_str());
        unlink(path.c_str());
    }
}

TEST_F(TreeSimTest, HistoryFileHoldsRecordsOfItsOwnForm)
{
    ASSERT_EQ(0, tree->SetClientInfo(login));
    tree->SetHistoryTag("t17");
    const std::string path = tree->GetHistoryFileName();
    ASSERT_FALSE(path.empty());
    EXPECT_NE(std::string::npos, path.find("/127.0.0.1-admin-t17History.record")) << path;
    unlink(path.c_str());

    Wyn::Device_Tree_Item_Chnl a, b;
    a.nType = 44;
    a.strName = "Gate In";
    a.strChannelId = "1000007$1$0$1";
    a.nChannelIndex = 1;
    b.nType = 46;
    b.strName = "Yard PTZ";
    b.strChannelId = "1000007$1$0$7";
    b.nChannelIndex = 7;
    ASSERT_EQ(0, tree->UpdateHistory({&a, &b}));

    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(664u, bytes.size());
    // "Gate In", "1000007$1$0$1", type 44 = 2C 00 00 00, number 1.
    std::string first(332, '\0');
    const char name[] = {'G', 'a', 't', 'e', ' ', 'I', 'n'};
    const char id[] = {'1', '0', '0', '0', '0', '0', '7', '$', '1', '$', '0', '$', '1'};
    first.replace(0, sizeof name, name, sizeof name);
    first.replace(260, sizeof id, id, sizeof id);
    first[324] = '\x2C';
    first[328] = '\x01';
    EXPECT_EQ(first, bytes.substr(0, 332));
    EXPECT_EQ(RecordBytes("Yard PTZ", "1000007$1$0$7", 46, 7), bytes.substr(332));

    const std::vector<std::string> want = {"4 History 0", ".44 Gate In 0", ".46 Yard PTZ 0"};
    EXPECT_EQ(want, DumpTree(tree->GetHistory(0x4, 0, 1)));
    unlink(path.c_str());
}

TEST_F(TreeSimTest, CorruptHistoryIsSkippedAndNotLost)
{
    ASSERT_EQ(0, tree->SetClientInfo(login));
    tree->SetHistoryTag("c17");
    const std::string path = tree->GetHistoryFileName();
    ASSERT_FALSE(path.empty());
    {
        // A sound record, a record whose name fills its field, and a short tail.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << RecordBytes("Gate In", "1000007$1$0$1", 44, 1);
        std::string bad = RecordBytes("", "1000007$1$0$2", 44, 2);
        bad.replace(0, 260, std::string(260, 'x'));
        out << bad << std::string(100, 'y');
    }
    Wyn::Device_Tree_Item_Chnl c;
    c.nType = 44;
    c.strName = "Spare";
    c.strChannelId = "1000007$1$0$8";
    c.nChannelIndex = 8;
    ASSERT_EQ(0, tree->UpdateHistory({&c}));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The sound record was read before the file was rewritten; the new one follows.
    EXPECT_EQ(RecordBytes("Gate In", "1000007$1$0$1", 44, 1) + RecordBytes("Spare", "1000007$1$0$8", 44, 8), bytes);
    // The file made again is its owner's only.
    struct stat st;
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    unlink(path.c_str());
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void RemoveAll(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode))
        rmdir(path.c_str());
    else
        unlink(path.c_str());
}

// Bytes no history writer made, the same on every run.
std::string RandomBytes(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string b(n, '\0');
    for (char& c : b)
        c = char(gen() & 0xFF);
    return b;
}

// A damaged history file is kept aside as it was found, the file is written
// again with the records that read whole and valid, and the operator is told;
// an empty file is a history without records, not a damage.
TEST_F(TreeSimTest, DamagedHistoryIsKeptAsideAndItsSoundRecordsKept)
{
    ASSERT_EQ(0, tree->SetClientInfo(login));
    const std::string gate = RecordBytes("Gate In", "1000007$1$0$1", 44, 1);
    const std::string yard = RecordBytes("Yard PTZ", "1000007$1$0$7", 46, 7);
    const std::string hall = RecordBytes("大厅", "1000013$1$0$1", 44, 1);
    // A record whose texts end inside their fields but are no names.
    std::string control = RecordBytes("Gate\x01\x02", "1000007$1$0$2", 44, 2);
    std::string notType = RecordBytes("Spare", "1000007$1$0$8", 7, 8);
    std::string badUtf8 = RecordBytes("\xC3\x28", "1000007$1$0$3", 44, 3);
    std::string huge;
    huge.reserve(Wyn::kHistoryReadLimit + 3 * 332);
    huge += RecordBytes("Old One", "1000007$1$0$5", 44, 5) + RecordBytes("Old Two", "1000007$1$0$6", 44, 6);
    while (huge.size() < Wyn::kHistoryReadLimit + 2 * 332)
        huge += gate;
    const struct {
        const char* form;
        std::string bytes; // empty with folder: a folder stands in the file's place
        bool folder;
        std::vector<std::string> tree;
        std::string rewritten;
        bool told;
    } cases[] = {
        {"cut",
         gate + yard + yard.substr(0, 100),
         false,
         {"4 History 0", ".44 Gate In 0", ".46 Yard PTZ 0"},
         gate + yard,
         true},
        {"random bytes between records",
         gate + RandomBytes(332 * 6, 17) + hall,
         false,
         {"4 History 0", ".44 Gate In 0", ".44 大厅 0"},
         gate + hall,
         true},
        {"random bytes only", RandomBytes(332 * 40 + 7, 23), false, {"4 History 0"}, std::string(), true},
        {"texts that are no names",
         control + yard + notType + badUtf8,
         false,
         {"4 History 0", ".46 Yard PTZ 0"},
         yard,
         true},
        {"a folder in its place", std::string(), true, {"4 History 0"}, std::string(), true},
        {"empty", std::string(), false, {"4 History 0"}, std::string(), false},
        {"sound", gate + hall, false, {"4 History 0", ".44 Gate In 0", ".44 大厅 0"}, gate + hall, false},
    };
    tree->SetHistoryLimit(40000);
    Wyn::TakeDamagedHistories();
    for (const auto& c : cases) {
        tree->SetHistoryTag("d17");
        const std::string path = tree->GetHistoryFileName();
        ASSERT_FALSE(path.empty());
        RemoveAll(path);
        RemoveAll(path + ".bad");
        if (c.folder) {
            ASSERT_EQ(0, mkdir(path.c_str(), 0700));
        } else {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        EXPECT_EQ(c.tree, DumpTree(tree->GetHistory(0x4, 0, 1))) << c.form;
        EXPECT_EQ(c.rewritten, FileBytes(path)) << c.form;
        const std::vector<Wyn::DamagedHistory> told = Wyn::TakeDamagedHistories();
        struct stat st;
        if (c.told) {
            ASSERT_EQ(1u, told.size()) << c.form;
            EXPECT_EQ(path, told[0].path) << c.form;
            EXPECT_EQ(path + ".bad", told[0].kept) << c.form;
            EXPECT_EQ(c.rewritten.size() / 332, told[0].recordsKept) << c.form;
            ASSERT_EQ(0, lstat((path + ".bad").c_str(), &st)) << c.form;
            if (c.folder)
                EXPECT_TRUE(S_ISDIR(st.st_mode)) << c.form;
            else
                EXPECT_EQ(c.bytes, FileBytes(path + ".bad")) << c.form;
            ASSERT_EQ(0, stat(path.c_str(), &st)) << c.form;
            EXPECT_TRUE(S_ISREG(st.st_mode)) << c.form;
        } else {
            EXPECT_TRUE(told.empty()) << c.form;
            EXPECT_NE(0, lstat((path + ".bad").c_str(), &st)) << c.form;
        }
        RemoveAll(path + ".bad");
        RemoveAll(path);
    }

    // A second damage of the same file keeps the first copy and takes the next name.
    tree->SetHistoryTag("d18");
    const std::string path = tree->GetHistoryFileName();
    RemoveAll(path + ".bad");
    RemoveAll(path + ".bad.2");
    for (const std::string& bytes : {gate + yard.substr(0, 5), yard + hall.substr(0, 9)}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        tree->GetHistory(0x4, 0, 1);
    }
    EXPECT_EQ(gate + yard.substr(0, 5), FileBytes(path + ".bad"));
    EXPECT_EQ(yard + hall.substr(0, 9), FileBytes(path + ".bad.2"));
    EXPECT_EQ(yard, FileBytes(path));
    EXPECT_EQ(2u, Wyn::TakeDamagedHistories().size());
    RemoveAll(path + ".bad");
    RemoveAll(path + ".bad.2");

    // A file longer than any history: its last records are read, none of the sound ones is lost.
    tree->SetHistoryTag("d19");
    const std::string big = tree->GetHistoryFileName();
    RemoveAll(big + ".bad");
    std::ofstream(big, std::ios::binary | std::ios::trunc) << huge;
    const std::vector<std::string> lines = DumpTree(tree->GetHistory(0x4, 0, 1));
    EXPECT_EQ(1u + Wyn::kHistoryReadLimit / 332, lines.size());
    EXPECT_FALSE(Has(lines, ".44 Old One 0"));
    EXPECT_EQ(Wyn::kHistoryReadLimit, FileBytes(big).size());
    EXPECT_EQ(huge.size(), FileBytes(big + ".bad").size());
    const std::vector<Wyn::DamagedHistory> told = Wyn::TakeDamagedHistories();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(Wyn::kHistoryReadLimit / 332, told[0].recordsKept);
    RemoveAll(big + ".bad");
    RemoveAll(big);
    unlink(path.c_str());
}

} // namespace
} // namespace logintest

namespace logintest {
namespace {

// The central server stops after the login and starts again on its port.
// While it is away no device has a known status and no channel a state;
// after the SDK's re-login the listener is told to reload, and the tree read
// again shows every device and channel with its status as before.
TEST_F(TreeSimTest, ServerStoppedAndStartedAgainStatusesComeBack)
{
    const struct {
        const char* device;
        int status; // after the login and again after the re-login
    } devices[] = {{"1000001", 1}, {"1000002", 1}, {"1000003", 1}, {"1000004", 1}, {"1000005", 1}, {"1000006", 1},
                   {"1000007", 1}, {"1000008", 2}, {"1000009", 1}, {"1000010", 1}, {"1000011", 1}};
    auto statusOf = [&](const char* id) {
        int status = 0;
        return device->GetDeviceStatus(id, &status) == 0 ? status : -1;
    };
    ASSERT_EQ(kDemoTree, DumpTree(tree->GetDevice(0x7, 0, 1)));
    for (const auto& d : devices)
        EXPECT_EQ(d.status, statusOf(d.device)) << d.device;

    const int port = sim.port();
    sim.stop();
    ASSERT_TRUE(recorder.WaitDisconnect(20000));
    // The connection's end empties the organisation store.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (statusOf("1000001") != -1 && std::chrono::steady_clock::now() < end)
        tree->WaitIdle(50);
    for (const auto& d : devices)
        EXPECT_EQ(-1, statusOf(d.device)) << d.device;
    int flags = 0;
    EXPECT_EQ(-1, device->GetChnlStatus("1000001$1$0$1", &flags));

    recorder.Clear();
    events.Clear();
    ASSERT_TRUE(sim.startDefault({"--port", std::to_string(port)}));
    ASSERT_TRUE(recorder.WaitText("Client Init OK", 60000)) << ::testing::PrintToString(recorder.Texts());
    // The organisation answer of the re-login tells the tree to be read again.
    ASSERT_TRUE(events.Wait("treereload", 20000));
    ASSERT_TRUE(tree->WaitIdle(10000));
    tree->ClearTree();
    EXPECT_EQ(kDemoTree, DumpTree(tree->GetDevice(0x7, 0, 1)));
    for (const auto& d : devices)
        EXPECT_EQ(d.status, statusOf(d.device)) << d.device;
}

} // namespace
} // namespace logintest
