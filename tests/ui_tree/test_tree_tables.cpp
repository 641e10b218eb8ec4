// Tables of the device tree: node kinds, status icons, spelling matches,
// department labels, and the item model's edge cases.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "components/TreeDataManager/ShowMask.h"
#include "components/TreeDataManager/TreeItems.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/SpellingTable.h"
#include "ui/DeviceTree/TreeIconTable.h"
#include "ui/DeviceTree/TreeNodeFilter.h"

namespace treetest {
namespace {

using Wyn::NodeTypeMask;

TEST(TreeTables, NodeKindsOfDevicesAndChannels)
{
    EXPECT_FALSE(Wyn::GetDeviceKindMask(8).Any());
    EXPECT_TRUE(Wyn::IsMaskUnset(Wyn::GetDeviceKindMask(8)));
    EXPECT_EQ(NodeTypeMask::Bits({1, 15}), Wyn::GetDeviceKindMask(2));
    EXPECT_EQ(NodeTypeMask::Bits({1, 25}), Wyn::GetDeviceKindMask(407));
    EXPECT_EQ(NodeTypeMask::Bits({1, 43}), Wyn::GetDeviceKindMask(902));
    EXPECT_FALSE(Wyn::GetChannelKindMask(1, 502, 3, 3).Any());
    EXPECT_EQ(NodeTypeMask::Bits({2, 54, 37, 65}), Wyn::GetChannelKindMask(1, 502, 1, 3));
    EXPECT_EQ(NodeTypeMask::Bits({2, 9, 69}), Wyn::GetChannelKindMask(1, 506, 2, 0));
    EXPECT_EQ(NodeTypeMask::Bits({2, 54, 7}), Wyn::GetChannelKindMask(1, 2, 1, 0));
    EXPECT_EQ(NodeTypeMask::Bits({2, 56}), Wyn::GetChannelKindMask(3, 601, 9, 9));
    EXPECT_EQ(NodeTypeMask::Bits({2, 4}), Wyn::GetChannelKindMask(3, 600, 9, 9));
    EXPECT_EQ(NodeTypeMask::Bits({2, 47, 60}), Wyn::GetChannelKindMask(10, 0, 0, 1850));
    EXPECT_EQ(NodeTypeMask::Bits({2, 47, 62}), Wyn::GetChannelKindMask(10, 0, 0, 1849));
    EXPECT_FALSE(Wyn::GetChannelKindMask(9, 0, 0, 0).Any());
    EXPECT_EQ(47, Wyn::GetFav310ChannelType(1, 503, 7, 3));
    EXPECT_EQ(55, Wyn::GetFav310ChannelType(1, 2, 1, 0));
    EXPECT_EQ(-1, Wyn::GetFav310ChannelType(1, 2, 3, 0));
    EXPECT_EQ(36, Wyn::GetFav310DeviceType(408));
    EXPECT_EQ(-1, Wyn::GetFav310DeviceType(8));
    // The unset mask is not empty, but both count as unset.
    EXPECT_TRUE(NodeTypeMask(-1).Any());
    EXPECT_TRUE(Wyn::IsMaskUnset(NodeTypeMask(-1)));
    EXPECT_TRUE(Wyn::IsMaskUnset(NodeTypeMask()));
    EXPECT_FALSE(Wyn::IsMaskUnset(NodeTypeMask::Bit(0)));
    EXPECT_FALSE(Wyn::IsNotKind42(Wyn::GetDeviceKindMask(901)));
    EXPECT_EQ("0x00000000,0x00100000,0x00000005", NodeTypeMask::Bits({0, 2, 52}).ToText());
    NodeTypeMask w;
    w.SetWords(0x5, 0x100000, 0x1);
    EXPECT_EQ(NodeTypeMask::Bits({0, 2, 52, 64}), w);
}

// Masks order by their highest word first; words read back whole, top bits too.
TEST(TreeTables, MasksOrderByTheirWordsFromTheHighest)
{
    NodeTypeMask full;
    full.SetWords(0xffffffffu, 0x80000000u, 0x80000001u);
    EXPECT_EQ("0x80000001,0x80000000,0xffffffff", full.ToText());
    EXPECT_EQ(0x80000000u, full.Word(1));
    NodeTypeMask low;
    low.SetWords(0xffffffffu, 0xffffffffu, 0);
    struct Pair {
        NodeTypeMask less, more;
    };
    const Pair pairs[] = {
        {NodeTypeMask::Bit(0), NodeTypeMask::Bit(1)},
        {NodeTypeMask::Bit(31), NodeTypeMask::Bit(32)},
        {low, NodeTypeMask::Bit(64)},
        {NodeTypeMask::Bits({1, 64}), NodeTypeMask::Bits({0, 65})},
        {NodeTypeMask::Bits({5, 40}), NodeTypeMask::Bits({4, 41})},
        {NodeTypeMask(), NodeTypeMask::Bit(0)},
        {NodeTypeMask::Bit(94), full},
    };
    for (const Pair& p : pairs) {
        EXPECT_TRUE(p.less < p.more) << p.less.ToText() << " " << p.more.ToText();
        EXPECT_FALSE(p.more < p.less) << p.less.ToText() << " " << p.more.ToText();
        EXPECT_FALSE(p.less < p.less) << p.less.ToText();
    }
}

// Every device type code with its node-kind bit and its version-310 favourites code.
TEST(TreeTables, EveryDeviceTypeCodeHasItsBitAndFavouritesCode)
{
    struct Row {
        int code, bit, fav;
    };
    const Row rows[] = {
        {1, 14, 6},    {2, 15, 9},    {3, 16, 10},   {4, 17, 11},   {5, 38, 8},    {6, 19, 13},   {7, 18, 12},
        {9, 46, 14},   {10, 51, 7},   {12, 49, 39},  {14, 50, 40},  {101, 20, 15}, {201, 21, 16}, {202, 22, 17},
        {205, 48, 18}, {301, 23, 19}, {302, 24, 20}, {401, 27, 35}, {402, 28, 36}, {403, 26, 34}, {404, 30, 38},
        {405, 25, 33}, {406, 45, 37}, {407, 25, 33}, {408, 28, 36}, {409, 45, 37}, {501, 31, 21}, {502, 32, 22},
        {503, 33, 23}, {504, 34, 24}, {505, 39, 25}, {506, 44, 26}, {509, 55, 27}, {601, 35, 28}, {701, 40, 29},
        {801, 41, 32}, {901, 42, 30}, {902, 43, 31},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(NodeTypeMask::Bits({1, r.bit}), Wyn::GetDeviceKindMask(r.code)) << r.code;
        EXPECT_EQ(r.fav, Wyn::GetFav310DeviceType(r.code)) << r.code;
    }
    for (int code : {0, -1, 11, 13, 102, 203, 410, 507, 508, 510, 602, 702, 802, 903, 1201})
        EXPECT_TRUE(Wyn::IsMaskUnset(Wyn::GetDeviceKindMask(code))) << code;
}

// Every channel row: unit type, device type code, camera kind, channel type.
TEST(TreeTables, EveryChannelRowHasItsBitsAndFavouritesCode)
{
    struct Row {
        int unit, device, camera, type;
        std::vector<int> bits; // besides 2; empty: no row
        int fav;
    };
    const Row rows[] = {
        {1, 501, 0, 3, {54, 37, 64}, 47},
        {1, 504, 1, 3, {54, 37, 65}, 47},
        {1, 506, 2, 3, {54, 37, 66}, 47},
        {1, 501, 0, 1, {9, 67}, 46},
        {1, 503, 1, 0, {9, 68}, 46},
        {1, 505, 2, 1, {9, 69}, 46},
        {1, 2, 0, 1, {54, 6}, 54},
        {1, 500, 1, 3, {54, 7}, 55},
        {1, 507, 2, 3, {54, 8}, 56},
        {1, 2, 3, 1, {}, -1},
        {1, 502, 3, 0, {}, 46},
        {2, 2, 0, 0, {10}, 45},
        {3, 601, 0, 0, {56}, 50},
        {3, 2, 0, 0, {4}, 43},
        {4, 2, 0, 0, {5}, 44},
        {5, 2, 0, 0, {11}, 48},
        {6, 2, 0, 0, {12}, 49},
        {7, 701, 0, 0, {13}, 51},
        {8, 2, 0, 0, {36}, 52},
        {10, 2, 0, 1881, {47, 57}, 59},
        {10, 2, 0, 1882, {47, 58}, 60},
        {10, 2, 0, 1884, {47, 59}, 61},
        {10, 2, 0, 1850, {47, 60}, 62},
        {10, 2, 0, 1855, {47, 61}, 63},
        {10, 2, 0, 1883, {47, 62}, 64},
        {9, 2, 0, 0, {}, -1},
        {0, 2, 0, 0, {}, -1},
    };
    for (const Row& r : rows) {
        NodeTypeMask expected;
        if (!r.bits.empty()) {
            expected = NodeTypeMask::Bit(2);
            for (int b : r.bits)
                expected = expected | NodeTypeMask::Bit(b);
        }
        EXPECT_EQ(expected, Wyn::GetChannelKindMask(r.unit, r.device, r.camera, r.type))
            << r.unit << "/" << r.device << "/" << r.camera << "/" << r.type;
        EXPECT_EQ(r.fav, Wyn::GetFav310ChannelType(r.unit, r.device, r.camera, r.type))
            << r.unit << "/" << r.device << "/" << r.camera << "/" << r.type;
    }
}

// The single-camera match: switch on, a device of type 2 or 12, a filter for
// camera kind 0 without alarm inputs or outputs ("ShowOne" is absent here: on).
TEST(TreeTables, SingleCameraMatch)
{
    const NodeTypeMask ipc = Wyn::GetDeviceKindMask(2), ipc12 = Wyn::GetDeviceKindMask(12);
    const NodeTypeMask cameras = NodeTypeMask::Bits({2, 54, 6});
    struct Case {
        NodeTypeMask item, filter;
        int on;
        bool match;
    };
    const Case cases[] = {
        {ipc, cameras, 1, true},
        {ipc12, cameras, 2, true},
        {ipc, cameras, 0, false},
        {Wyn::GetDeviceKindMask(1), cameras, 1, false},
        {ipc, NodeTypeMask::Bits({2, 54, 7}), 1, false},
        {ipc, cameras | NodeTypeMask::Bit(4), 1, false},
        {ipc, cameras | NodeTypeMask::Bit(5), 1, false},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; ++i)
        EXPECT_EQ(cases[i].match, Wyn::IsSingleIpcMatch(cases[i].item, cases[i].filter, cases[i].on)) << i;
}

// Plate devices with rule settings (505, 506) have item types of their own,
// so that the tree data keeps them, with their node kinds 39 and 44.
TEST(TreeTables, RuleSettingPlateDevicesAreTreeDevices)
{
    const struct {
        int deviceType, itemType, word;
        unsigned bit;
        int kind;
    } cases[] = {{504, 20, 2, 0x100, 34}, {505, 57, 2, 0x40000, 39}, {506, 58, 2, 0x80000, 44}};
    for (const auto& c : cases) {
        Wyn::DeviceKind kind;
        ASSERT_TRUE(Wyn::DeviceKindOf(c.deviceType, &kind)) << c.deviceType;
        EXPECT_EQ(c.itemType, kind.itemType);
        EXPECT_EQ(c.word, kind.word);
        EXPECT_EQ(c.bit, kind.bit);
        EXPECT_TRUE(Wyn::IsDeviceItemType(c.itemType));
        EXPECT_FALSE(Wyn::IsChannelItemType(c.itemType));
        EXPECT_EQ(c.deviceType, Wyn::DeviceTypeOfItemType(c.itemType));
        EXPECT_EQ(NodeTypeMask::Bits({1, c.kind}), Wyn::ItemTypeMask(c.itemType, c.deviceType)) << c.deviceType;
        EXPECT_TRUE(Wyn::DeviceKindSelected(c.deviceType, 0, int(c.bit)));
    }
    EXPECT_EQ(-1, Wyn::DevTypeToItemType(507));
    EXPECT_TRUE(Wyn::AnyDeviceKindBit(0, 0x80000));
    EXPECT_TRUE(Wyn::IsCheckpointDeviceType(506));
    EXPECT_FALSE(Wyn::IsCheckpointDeviceType(508));
}

TEST(TreeTables, StatusIconsByKindAndStatus)
{
    Wyn::TreeIconTable::LoadIconTable();
    const NodeTypeMask camera = NodeTypeMask::Bits({2, 54, 6});
    const NodeTypeMask host = NodeTypeMask::Bits({1, 35});
    const NodeTypeMask zone = NodeTypeMask::Bits({2, 56});
    const NodeTypeMask door = NodeTypeMask::Bits({2, 13});
    struct Case {
        NodeTypeMask mask;
        int status, flags;
        const char* file;
    } cases[] = {
        {camera, 0, 0xF, "CameraOffline.ico"},
        {camera, 1, 0xF, "CameraNormal.ico"},
        {camera, 0x3, 0xF, "CameraReal.ico"},
        {camera, 0x3, 0x0, "CameraNormal.ico"},
        {camera, 0x5, 0xF, "CameraPlayback.ico"},
        {camera, 0x21, 0x8, "CameraReal.ico"},
        {host, 0x9, 0xF, "AlarmHostArm.ico"},
        {host, 0x11, 0xF, "AlarmHostDisArm.ico"},
        {host, 0x5, 0xF, "AlarmHostNormal.ico"},
        {NodeTypeMask::Bits({1, 15}), 0x5, 0xF, "IPCTalk.ico"},
        {NodeTypeMask::Bits({1, 15}), 0x5, 0x0, "IPCNormal.ico"},
        {zone, 0x3, 0xF, "AHostAlarminArm.ico"},
        {zone, 0x9, 0xF, "AHostAlarminByPass.ico"},
        {zone, 0x5, 0xF, "AHostAlarminDisArm.ico"},
        {door, 0x3, 0xF, "DoorOpen.ico"},
        {door, 0x5, 0xF, "DoorClose.ico"},
        {NodeTypeMask::Bit(0), 1, 0xF, "org.ico"},
        {NodeTypeMask::Bit(52), 0, 0xF, "root.ico"},
        // A kind without icons falls back to the dynamic-channel picture.
        {NodeTypeMask::Bits({1, 17}), 1, 0xF, "ch_dyn_others_Normal.ico"},
    };
    for (const Case& c : cases) {
        const QIcon* icon = Wyn::GetTreeIcon(c.mask, c.status, c.flags);
        NodeTypeMask key;
        const int index = Wyn::TreeIconKey(c.mask, c.status, c.flags, &key);
        const QIcon* expected = Wyn::TreeIconTable::Find(key, index);
        if (!expected)
            expected = Wyn::TreeIconTable::Find(NodeTypeMask::Bit(63), 0);
        EXPECT_EQ(expected, icon) << c.file;
        const QString file = Wyn::TreeIconTable::Find(key, index)
                                 ? Wyn::TreeIconTable::FileName(key, index)
                                 : Wyn::TreeIconTable::FileName(NodeTypeMask::Bit(63), 0);
        EXPECT_EQ(QString::fromLatin1(c.file), file) << c.file;
    }
    // Pictures that are not installed are drawn in the colour of their state.
    const QImage online = Wyn::TreeIconTable::Find(NodeTypeMask::Bit(6), 1)->pixmap(16).toImage();
    EXPECT_EQ(QColor(0, 170, 0), online.pixelColor(8, 8));
    const QImage offline = Wyn::TreeIconTable::Find(NodeTypeMask::Bit(6), 0)->pixmap(16).toImage();
    EXPECT_EQ(QColor(128, 128, 128), offline.pixelColor(8, 8));
}

// The console's skin holds a picture (and its drawing's source) for every file the table names.
TEST(TreeTables, TheSkinHoldsEveryPictureTheTableNames)
{
    Wyn::TreeIconTable::LoadIconTable();
    const QString dir = qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin/dev/");
    int named = 0;
    for (int bit = 0; bit < 70; ++bit)
        for (int key = 0; key < 5; ++key) {
            const QString file = Wyn::TreeIconTable::FileName(NodeTypeMask::Bit(bit), key);
            if (file.isEmpty())
                continue;
            ++named;
            const QIcon icon(dir + file);
            ASSERT_FALSE(icon.availableSizes().isEmpty()) << file.toStdString();
            const QImage picture = icon.pixmap(16).toImage();
            EXPECT_GT(qAlpha(picture.pixel(8, 8)) + qAlpha(picture.pixel(8, 10)) + qAlpha(picture.pixel(5, 8)), 0)
                << file.toStdString() << " draws nothing in its middle";
            EXPECT_TRUE(QFileInfo::exists(dir + QFileInfo(file).completeBaseName() + QStringLiteral(".svg")))
                << file.toStdString();
        }
    EXPECT_GT(named, 60);
    // A state reads by its colour: normal and offline cameras differ.
    EXPECT_NE(QIcon(dir + QStringLiteral("CameraNormal.ico")).pixmap(16).toImage(),
              QIcon(dir + QStringLiteral("CameraOffline.ico")).pixmap(16).toImage());
}

// The table is read in the current directory (the control's working folder,
// where the program folder's files are linked), not next to the program.
TEST(TreeTables, SpellingFileIsReadInTheCurrentDirectory)
{
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString path = Wyn::SpellingTable::DefaultPath();
    QDir::setCurrent(before);
    EXPECT_EQ(QDir(elsewhere.path()).absoluteFilePath(QStringLiteral("Pylist.py")), path);
}

TEST(TreeTables, SpellingMatches)
{
    using Wyn::SpellingTable;
    EXPECT_EQ(QStringList({"q", "o"}), SpellingTable::InitialsOf(QString::fromUtf8(u8"区")));
    EXPECT_EQ(QStringList({"chang", "zhang"}), SpellingTable::SpellingsOf(QString::fromUtf8(u8"长")));
    EXPECT_TRUE(SpellingTable::InitialsOf(QStringLiteral("x")).isEmpty());
    EXPECT_TRUE(SpellingTable::GetItemInitials(QString()).isEmpty());
    struct Case {
        const char* label;
        const char* key;
        bool initials, spellings;
    } cases[] = {
        {u8"南区园区", "nqyq", true, false},   {u8"南区园区", "qyq", true, false},
        {u8"南区园区", "nqyqx", false, false}, {u8"南区园区", "nanqu", false, true},
        {u8"南区园区", "nanou", false, true},  {u8"南区园区", "Nqyq", false, false},
        {u8"停车场", "tjc", true, false},      {u8"停车场", "tingchechang", false, true},
        {u8"停车场", "tingche", false, true},  {u8"长门", "zm", true, false},
        {u8"A1号", "A1h", true, false},        {u8"A1号", "a1h", false, false},
        {u8"南门", "", false, false},
    };
    for (const Case& c : cases) {
        const QString label = QString::fromUtf8(c.label);
        EXPECT_EQ(c.initials,
                  SpellingTable::MatchSpellings(SpellingTable::GetItemInitials(label), QString::fromLatin1(c.key), 0))
            << c.label << " " << c.key;
        EXPECT_EQ(c.spellings,
                  SpellingTable::MatchSpellings(SpellingTable::GetItemSpellings(label), QString::fromLatin1(c.key), 0))
            << c.label << " " << c.key;
    }
    // An empty text is in every label.
    EXPECT_TRUE(SpellingTable::LabelMatches(QStringLiteral("Gate"), QString(), QString()));
    EXPECT_TRUE(SpellingTable::LabelMatches(QStringLiteral("Gate"), QStringLiteral("AB-1"), QStringLiteral("ab-1")));
}

TEST(TreeTables, DepartmentLabelsAndSpellingFile)
{
    struct Case {
        const char* label;
        const char* plain;
    } cases[] = {
        {"North Site (3/10)", "North Site"},
        {"Site (a/b) (3/10)", "Site (a/b)"},
        {"No counts", "No counts"},
        {"Half (open", "Half (open"},
        {"(1/2)", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromLatin1(c.plain), Wyn::PlainLabel(QString::fromLatin1(c.label)));
    // The shipped spelling file is a list of pairs in the local code page (UTF-8 for the console).
    QFile f(ShippedSpellingFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.readLine();
    EXPECT_EQ(QByteArray("\xe5\x8d\x97 nan\n"), head); // 南 in UTF-8
}

TEST(TreeTables, ItemAndModelEdgeCases)
{
    Wyn::QDeviceTreeCtrl view(nullptr, 1);
    Wyn::TreeModel* model = view.Model();
    Wyn::TreeItem* root = model->RootItem();
    auto* top = new Wyn::TreeItem(&view, root);
    root->appendChild(top);
    model->SetTopItem(top);
    auto* child = new Wyn::TreeItem(&view, top);
    top->appendChild(child);
    EXPECT_EQ(nullptr, top->child(-1));
    EXPECT_EQ(nullptr, top->child(1));
    EXPECT_FALSE(model->index(1, 0, model->IndexFromItem(top)).isValid());
    EXPECT_FALSE(model->parent(model->IndexFromItem(top)).isValid());
    EXPECT_FALSE(model->index(0, 1).isValid());
    // Labels: a text equal without regard to case changes nothing.
    EXPECT_TRUE(child->setData(0, QStringLiteral("Gate")));
    EXPECT_FALSE(child->setData(0, QStringLiteral("GATE")));
    EXPECT_EQ(QStringLiteral("Gate"), child->data(0));
    // Name and label stay apart: a label given as the name keeps its text when the name changes.
    auto* dev = new Wyn::TreeItem(&view, top);
    top->appendChild(dev);
    const QModelIndex di = model->IndexFromItem(dev);
    dev->SetName(QStringLiteral("Yard"));
    EXPECT_EQ(QString(), dev->data(0)) << "no label before one is given";
    EXPECT_TRUE(dev->setData(0, dev->GetName()));
    dev->SetName(QStringLiteral("Dock"));
    EXPECT_EQ(QStringLiteral("Yard"), model->data(di, Qt::DisplayRole).toString());
    EXPECT_EQ(QStringLiteral("Dock"), dev->GetName());
    EXPECT_TRUE(dev->setData(0, QStringLiteral("Dock")));
    EXPECT_FALSE(dev->setData(0, QStringLiteral("DOCK")));
    dev->SetName(QStringLiteral("Pier"));
    EXPECT_EQ(QStringLiteral("Dock"), dev->data(0));
    EXPECT_TRUE(dev->setData(0, QString()));
    dev->SetName(QStringLiteral("Quay"));
    EXPECT_EQ(QString(), dev->data(0));
    EXPECT_EQ(1, dev->columnCount());
    // Check states: none until assigned; a partial state changes nothing.
    const QModelIndex ci = model->IndexFromItem(child);
    EXPECT_FALSE(model->data(ci, Qt::CheckStateRole).isValid());
    EXPECT_TRUE(model->setData(ci, 2, Qt::CheckStateRole));
    EXPECT_EQ(2, model->data(ci, Qt::CheckStateRole).toInt());
    EXPECT_TRUE(model->setData(ci, 1, Qt::CheckStateRole));
    EXPECT_EQ(2, model->data(ci, Qt::CheckStateRole).toInt());
    EXPECT_EQ(61, int(model->flags(ci)));
    // Removing the top item clears it.
    view.ClearTree();
    EXPECT_EQ(nullptr, view.GetRootItem());
    EXPECT_EQ(0, model->rowCount());
}

TEST(TreeTables, KindFilters)
{
    Wyn::TreeNodeFilter f;
    f.typeMask = NodeTypeMask::Bits({1, 15, 25, 4, 6});
    // No channel bit: no channel, whatever its kind.
    for (const NodeTypeMask& k : {NodeTypeMask::Bits({2, 54, 6}), NodeTypeMask::Bit(2), NodeTypeMask::Bits({2, 4})})
        EXPECT_FALSE(f.IsChannelKindShown(k));
    EXPECT_TRUE(f.IsDeviceKindShown(NodeTypeMask::Bits({1, 15})));
    EXPECT_FALSE(f.IsDeviceKindShown(NodeTypeMask::Bits({1, 16})));
    EXPECT_FALSE(f.IsDeviceKindShown(NodeTypeMask::Bit(1))) << "a device without a kind bit";
    EXPECT_FALSE(f.IsDeviceKindShown(NodeTypeMask::Bits({1, 29})));
    EXPECT_FALSE(f.IsDeviceKindShown(NodeTypeMask::Bits({1, 15, 25}))) << "two kind bits";
    f.typeMask.Set(1, false);
    EXPECT_FALSE(f.IsDeviceKindShown(NodeTypeMask::Bits({1, 15})));

    f.typeMask = NodeTypeMask::Bits({2, 6, 37, 47});
    const struct {
        NodeTypeMask kind;
        bool shown;
    } channels[] = {
        {NodeTypeMask::Bits({2, 54, 6}), true},
        {NodeTypeMask::Bits({2, 54, 7}), false},
        {NodeTypeMask::Bits({2, 54, 37, 65}), true},
        {NodeTypeMask::Bits({2, 9, 68}), false},
        {NodeTypeMask::Bits({2, 47, 60}), true},
        {NodeTypeMask::Bits({2, 56}), false},
        {NodeTypeMask::Bit(2), true},
        {NodeTypeMask::Bits({2, 70}), true},
    };
    for (const auto& c : channels)
        EXPECT_EQ(c.shown, f.IsChannelKindShown(c.kind)) << c.kind.ToText();
    // An alarm-host input shows on module 12 without bit 4.
    f.m_nModuleType = 12;
    EXPECT_TRUE(f.IsChannelKindShown(NodeTypeMask::Bits({2, 56})));
    // The type filter off passes every kind.
    EXPECT_TRUE(f.PassesTypeFilter(NodeTypeMask::Bits({1, 16})));
}

TEST(TreeTables, RightsFiltersByModule)
{
    Wyn::TreeNodeFilter f;
    auto encoder = [](uint64_t rights, int camera = 0) {
        Wyn::TreeChannelFacts c;
        c.unitType = 1;
        c.deviceType = 1;
        c.cameraType = camera;
        c.rights = rights;
        return c;
    };
    // Right 0x8 needs camera type 1 on an encoder channel.
    EXPECT_FALSE(Wyn::TreeNodeFilter::HasRight(encoder(0x8, 2), 0x8));
    EXPECT_TRUE(Wyn::TreeNodeFilter::HasRight(encoder(0x8, 1), 0x8));
    Wyn::TreeChannelFacts dyn;
    dyn.unitType = 10;
    dyn.rights = ~0ull;
    EXPECT_FALSE(Wyn::TreeNodeFilter::HasRight(dyn, 0x1)) << "unit 10 holds no rights";

    const struct {
        int module;
        uint64_t rights;
        bool passes;
    } encoders[] = {
        {1, 0x1, true},     {1, 0x2, false},   {2, 0x4, true},
        {2, 0x1, false},    {3, 0x200, true},  {3, 0x100000000ull, false},
        {6, 0x4000, true},  {6, 0x1, false},   {16, 0x2000, true},
        {15, ~0ull, false}, {0, ~0ull, false}, {20, ~0ull, false},
        {12, 0, true},
    };
    for (const auto& c : encoders)
        EXPECT_EQ(c.passes, f.ChannelPassesModule(encoder(c.rights), c.module)) << c.module << " " << c.rights;
    Wyn::TreeChannelFacts out;
    out.unitType = 4;
    out.rights = 0x80;
    EXPECT_TRUE(f.ChannelPassesModule(out, 1));
    out.rights = 0x40;
    EXPECT_FALSE(f.ChannelPassesModule(out, 1));
    Wyn::TreeChannelFacts wallIn;
    wallIn.unitType = 5;
    EXPECT_TRUE(f.ChannelPassesModule(wallIn, 5));
    EXPECT_FALSE(f.ChannelPassesModule(wallIn, 1));

    // Devices: module 15 always; otherwise a channel the module may use.
    f.typeMask = NodeTypeMask::Bits({1, 2, 6});
    EXPECT_TRUE(f.DeviceHasModuleChannel(1, {}, 15));
    EXPECT_FALSE(f.DeviceHasModuleChannel(1, {}, 1));
    EXPECT_TRUE(f.DeviceHasModuleChannel(1, {encoder(0x2), encoder(0x1)}, 1));
    EXPECT_FALSE(f.DeviceHasModuleChannel(1, {encoder(0x2)}, 1));
    EXPECT_TRUE(f.DeviceHasModuleChannel(1, {encoder(0x2)}, 2));
    out.rights = 0x80;
    EXPECT_FALSE(f.DeviceHasModuleChannel(601, {out}, 1)) << "bit 6 set, bit 5 not";
    f.typeMask = NodeTypeMask::Bits({1, 2});
    EXPECT_TRUE(f.DeviceHasModuleChannel(601, {out}, 1)) << "no channel kind bit";
    f.typeMask = NodeTypeMask::Bits({1, 21});
    EXPECT_TRUE(f.DeviceHasModuleChannel(203, {}, 1));
}

} // namespace
} // namespace treetest
