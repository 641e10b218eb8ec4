// What the reader and the change handlers decide about single items, without a window.
#include <gtest/gtest.h>

#include "ui/DeviceTree/TreeItemRules.h"
#include "ui/common/QCommonSettings.h"

namespace treetest {
namespace {

using Wyn::NodeTypeMask;
using Wyn::TreeItem;

// Items whose device texts are all the same share them; a change to one
// item's text changes that item alone.
TEST(TreeItemRules, SharedDeviceTextsChangeForOneItemAlone)
{
    TreeItem a(nullptr, nullptr), b(nullptr, nullptr), c(nullptr, nullptr);
    for (TreeItem* i : {&a, &b, &c}) {
        i->SetChnlDevId(QStringLiteral("10"));
        i->SetIp(QStringLiteral("192.0.2.1"));
        i->SetSn(QStringLiteral("SN1"));
    }
    c.SetUser(QStringLiteral("admin"));
    b.ShareTextsWith(&a);
    c.ShareTextsWith(&a); // one text differs: kept apart
    b.SetIp(QStringLiteral("192.0.2.2"));
    a.SetPassword(QStringLiteral("secret"));
    EXPECT_EQ(QStringLiteral("192.0.2.1"), a.GetIp());
    EXPECT_EQ(QStringLiteral("192.0.2.2"), b.GetIp());
    EXPECT_EQ(QStringLiteral("secret"), a.GetPassword());
    EXPECT_TRUE(b.GetPassword().isEmpty());
    EXPECT_TRUE(c.GetPassword().isEmpty());
    EXPECT_EQ(QStringLiteral("admin"), c.GetUser());
    EXPECT_TRUE(a.GetUser().isEmpty());
    for (TreeItem* i : {&a, &b, &c}) {
        EXPECT_EQ(QStringLiteral("10"), i->GetChnlDevId());
        EXPECT_EQ(QStringLiteral("SN1"), i->GetSn());
        EXPECT_TRUE(i->GetModel().isEmpty());
        EXPECT_TRUE(i->GetChnlIp().isEmpty());
    }
    // An item without texts shows them empty, and takes none by sharing.
    TreeItem bare(nullptr, nullptr);
    bare.ShareTextsWith(&a);
    EXPECT_TRUE(bare.GetIp().isEmpty());
    bare.SetProvider(QStringLiteral("P"));
    EXPECT_EQ(QStringLiteral("P"), bare.GetProvider());
    EXPECT_TRUE(a.GetProvider().isEmpty());
}

// A channel's kind numbers and its device's type and kinds are shared with
// its texts: channels of one device that differ in one of them keep their
// own, and a change of one shared value reaches only the item changed.
TEST(TreeItemRules, ChannelNumbersAreSharedOnlyWhereAllAreTheSame)
{
    TreeItem a(nullptr, nullptr), b(nullptr, nullptr), c(nullptr, nullptr), bare(nullptr, nullptr);
    for (TreeItem* i : {&a, &b, &c}) {
        i->SetSn(QStringLiteral("SN1"));
        i->SetType(1);
        i->SetUnitType(1);
        i->SetCameraType(2);
        i->SetChnlRight(int(0xFFFFFFFFu));
        i->SetDeviceType(65538);
        i->SetKindMask(NodeTypeMask::Bit(19));
    }
    c.SetType(0);
    b.ShareTextsWith(&a);
    c.ShareTextsWith(&a); // one number differs: kept apart
    b.SetCameraType(3);
    a.SetChnlRight(7);
    EXPECT_EQ(2, a.GetCameraType());
    EXPECT_EQ(3, b.GetCameraType());
    EXPECT_EQ(7, a.GetChnlRight());
    EXPECT_EQ(-1, b.GetChnlRight());
    EXPECT_EQ(0, c.GetType());
    EXPECT_EQ(1, a.GetType());
    EXPECT_EQ(1, b.GetType());
    b.SetKindMask(NodeTypeMask::Bits({19, 20}));
    a.SetDeviceType(1);
    EXPECT_EQ(NodeTypeMask::Bit(19), a.GetKindMask());
    EXPECT_EQ(NodeTypeMask::Bits({19, 20}), b.GetKindMask());
    EXPECT_EQ(NodeTypeMask::Bit(19), c.GetKindMask());
    EXPECT_EQ(1, a.GetDeviceType());
    EXPECT_EQ(65538, b.GetDeviceType());
    EXPECT_EQ(65538, c.GetDeviceType());
    for (TreeItem* i : {&a, &b, &c})
        EXPECT_EQ(1, i->GetUnitType());
    // Two items that differ in their device's kinds alone keep them apart.
    TreeItem d(nullptr, nullptr), e(nullptr, nullptr);
    d.SetSn(QStringLiteral("SN1"));
    e.SetSn(QStringLiteral("SN1"));
    e.SetKindMask(NodeTypeMask::Bit(5));
    e.ShareTextsWith(&d);
    d.SetSn(QStringLiteral("SN2"));
    EXPECT_EQ(QStringLiteral("SN1"), e.GetSn());
    EXPECT_EQ(NodeTypeMask::Bit(5), e.GetKindMask());
    EXPECT_FALSE(d.GetKindMask().Any());
    // An item without them reads 0; a 0 set makes nothing, another number does.
    bare.SetType(0);
    EXPECT_EQ(0, bare.GetType());
    EXPECT_TRUE(bare.GetSn().isEmpty());
    bare.SetUnitType(-5);
    EXPECT_EQ(-5, bare.GetUnitType());
    EXPECT_EQ(0, bare.GetCameraType());
    EXPECT_EQ(0, bare.GetChnlRight());
    bare.SetKindMask(NodeTypeMask());
    EXPECT_FALSE(bare.GetKindMask().Any());
    EXPECT_EQ(0, bare.GetDeviceType());
}

TEST(TreeItemRules, DevicesAndChannelsStandingForThemCountForTheirDepartment)
{
    TreeItem dep(nullptr, nullptr);
    dep.SetTypeMask(NodeTypeMask::Bit(Wyn::KIND_DEPARTMENT));
    auto* device = new TreeItem(nullptr, &dep);
    device->SetTypeMask(NodeTypeMask::Bits({Wyn::KIND_DEVICE, 19}));
    dep.appendChild(device);
    auto* below = new TreeItem(nullptr, device);
    below->SetTypeMask(NodeTypeMask::Bits({Wyn::KIND_CHANNEL, 6}));
    device->appendChild(below);
    auto* standing = new TreeItem(nullptr, &dep);
    standing->SetTypeMask(NodeTypeMask::Bits({Wyn::KIND_CHANNEL, 6}));
    dep.appendChild(standing);
    auto* sub = new TreeItem(nullptr, &dep);
    sub->SetTypeMask(NodeTypeMask::Bit(Wyn::KIND_DEPARTMENT));
    dep.appendChild(sub);
    const struct {
        const char* what;
        const TreeItem* item;
        bool counts;
    } cases[] = {
        {"a device", device, true},
        {"a channel below its device", below, false},
        {"a channel standing for its device", standing, true},
        {"a department", sub, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.counts, Wyn::CountsAsDevice(c.item));
    }
    EXPECT_TRUE(Wyn::KeepsEmptyDevices(15));
    EXPECT_FALSE(Wyn::KeepsEmptyDevices(1));
    EXPECT_FALSE(Wyn::KeepsEmptyDevices(0));
}

TEST(TreeItemRules, LabelsFollowTheNameMode)
{
    TreeItem device(nullptr, nullptr);
    device.SetName(QStringLiteral("Gate NVR"));
    EXPECT_EQ(QStringLiteral("Gate NVR"), Wyn::DeviceLabel(&device, 1)) << "no address: the name";
    device.SetIp(QStringLiteral("198.51.100.9"));
    EXPECT_EQ(QStringLiteral("Gate NVR"), Wyn::DeviceLabel(&device, 0));
    EXPECT_EQ(QStringLiteral("198.51.100.9"), Wyn::DeviceLabel(&device, 1));

    TreeItem channel(nullptr, nullptr);
    channel.SetName(QStringLiteral("Gate"));
    channel.SetKindMask(NodeTypeMask::Bits({Wyn::KIND_DEVICE, 15}));
    channel.SetChnlDevIp(QStringLiteral("198.51.100.10"));
    Wyn::TreeNodeFilter cameras;
    cameras.typeMask = NodeTypeMask::Bits({0, 1, 2, 6, 15});
    cameras.m_bTypeFilter = true;
    Wyn::TreeNodeFilter inputs = cameras;
    inputs.typeMask.Set(4);
    EXPECT_EQ(QStringLiteral("Gate"), Wyn::ChannelLabel(&channel, 0, cameras));
    EXPECT_EQ(QStringLiteral("Gate"), Wyn::ChannelLabel(&channel, 1, inputs)) << "the camera shows as a device";
    EXPECT_EQ(Wyn::QCommon::IsShowOneIpc() ? QStringLiteral("198.51.100.10") : QStringLiteral("Gate"),
              Wyn::ChannelLabel(&channel, 1, cameras));
}

} // namespace
} // namespace treetest
