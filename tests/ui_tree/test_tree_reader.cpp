// Tree documents read into an organisation window: which devices give their
// place to their channels, the node kinds and module rights, the module's
// filter object, labels by name mode, and the department counts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "tests/ui_tree/TreeLabels.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/ITreeCtrlFilter.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"

namespace treetest {
namespace {

using Wyn::NodeTypeMask;
using Wyn::TreeItem;

// One department holding: a single-channel network camera (type 2) with a
// video channel and an alarm input, an NVR (type 6) with two video channels,
// a voice device (901) and a recorder (type 1) without channel rights.
const char* const kDoc = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Department id="001" name="Top">
  <Department id="001001" name="Site">
    <Device id="10" name="Gate cam" type="2" status="1" ip="198.51.100.10">
      <Channel id="10$1$0$1" name="Gate" unit_type="1" device_type="2" chnl_right="1" status="1" chnl_dev_ip="198.51.100.10"/>
      <Channel id="10$3$0$1" name="Gate door" unit_type="3" device_type="2" chnl_right="64" status="1"/>
    </Device>
    <Device id="20" name="Yard NVR" type="6" status="0" ip="198.51.100.20">
      <Channel id="20$1$0$1" name="Yard 1" unit_type="1" device_type="6" chnl_right="1" status="1"/>
      <Channel id="20$1$0$2" name="Yard 2" unit_type="1" device_type="6" chnl_right="1" status="0"/>
    </Device>
    <Device id="30" name="Speaker" type="901" status="1"/>
    <Device id="40" name="Old DVR" type="1" status="1">
      <Channel id="40$1$0$1" name="Old 1" unit_type="1" device_type="1" chnl_right="0" status="1"/>
    </Device>
  </Department>
</Department>
)XML";

// The node kinds of a module showing departments, devices of the kinds used
// here and their video channels, plus the further bits given.
NodeTypeMask Kinds(std::initializer_list<int> more)
{
    NodeTypeMask m = NodeTypeMask::Bits({0, 1, 2, 6, 14, 15, 19, 42});
    for (int b : more)
        m.Set(b);
    return m;
}

// A window showing the document with the type filter on or off.
class Reader {
public:
    Reader(const NodeTypeMask& kinds, int module, bool typeFilter, Wyn::ITreeCtrlFilter* filter = nullptr,
           int nameMode = 0, const char* doc = kDoc)
        : w(nullptr)
    {
        w.SetSecondTreeAllowed(true);
        w.SetShowCount(true);
        w.SetTreeTypeMask(kinds);
        w.SetTreeOption(module);
        w.SetTreeCtrlFilter(filter);
        w.SetNameMode(nameMode);
        ctrl = w.TreeCtrl();
        ctrl->NotifySecondTree(1);
        ok = WaitUntil([&] { return w.IsSecondTreeShown(); }, 5000);
        ctrl->Options().m_filter.m_bTypeFilter = typeFilter;
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        ctrl->NotifyReCreateTree("", doc);
        ok = ok && loaded.wait(5000);
    }
    Wyn::QDeviceTreeWndOrg w;
    Wyn::QDeviceTreeCtrl* ctrl = nullptr;
    bool ok = false;
};

TEST(TreeDocumentReader, DevicesGiveTheirPlaceToTheirChannelsAsTheTypeFilterSays)
{
    const struct {
        const char* what;
        NodeTypeMask kinds;
        int module;
        bool typeFilter;
        QStringList labels;
    } cases[] = {
        {"the single-channel camera stands for itself as its channel",
         Kinds({}),
         0,
         true,
         {"Top (3/4)", "Site (3/4)", "Gate", "Yard NVR", "Yard 1", "Yard 2", "Speaker", "Old DVR", "Old 1"}},
        {"a tree of alarm inputs shows the camera as a device",
         Kinds({4}),
         0,
         true,
         {"Top (3/4)", "Site (3/4)", "Gate cam", "Gate", "Gate door", "Yard NVR", "Yard 1", "Yard 2", "Speaker",
          "Old DVR", "Old 1"}},
        {"type filter off: every device's channels sit under the department (and a device without any is gone)",
         Kinds({}),
         0,
         false,
         {"Top (3/4)", "Site (3/4)", "Gate", "Yard 1", "Yard 2", "Old 1"}},
        {"module rights drop the recorder without rights; the voice device stays",
         Kinds({}),
         1,
         true,
         {"Top (2/3)", "Site (2/3)", "Gate", "Yard NVR", "Yard 1", "Yard 2", "Speaker"}},
        {"without the department kind nothing is read", NodeTypeMask::Bits({1, 2, 6, 15}), 0, true, {}},
        {"without the channel kind every device is left empty and removed, the voice device stays",
         NodeTypeMask::Bits({0, 1, 14, 15, 19, 42}),
         0,
         true,
         {"Top (1/1)", "Site (1/1)", "Speaker"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reader r(c.kinds, c.module, c.typeFilter);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(c.labels, Labels(r.w.GetRootItem())) << Labels(r.w.GetRootItem()).join('|').toStdString();
    }
}

TEST(TreeDocumentReader, ItemsCarryTheirAttributesAndTheSingleCameraShowsItsAddress)
{
    Reader r(Kinds({}), 0, true, nullptr, 1);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ((QStringList{"Top (3/4)", "Site (3/4)", "198.51.100.10", "198.51.100.20", "Yard 1", "Yard 2", "Speaker",
                           "Old DVR", "Old 1"}),
              Labels(r.w.GetRootItem()));
    TreeItem* gate = r.w.FindItem("10$1$0$1");
    ASSERT_NE(nullptr, gate);
    EXPECT_EQ(QStringLiteral("Gate"), gate->GetName());
    EXPECT_EQ(QStringLiteral("198.51.100.10"), gate->GetChnlDevIp());
    EXPECT_EQ(1, gate->GetUnitType());
    EXPECT_EQ(2, gate->GetDeviceType());
    EXPECT_TRUE(gate->GetKindMask().Test(15));
    EXPECT_TRUE(gate->IsVideoChannel());
    EXPECT_TRUE(r.w.GetRootItem()->IsDepartment2());
    // Names again: every label follows.
    r.w.SetNameMode(0);
    EXPECT_EQ(QStringLiteral("Gate"), gate->data(0));
    EXPECT_EQ(QStringLiteral("Yard NVR"), r.w.FindItem("20")->data(0));
}

// Two NVRs of one maker with every device attribute, and channels that carry
// their device's values again (and one of their own).
const char* const kAttributeDoc = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Department id="001" name="Top">
  <Device id="20" name="Yard NVR" type="6" status="1" ip="198.51.100.20" port="37777" sn="SN-20" provider="2" model="NVR-8" user="operator" password="pw20">
    <Channel id="20$1$0$1" name="Yard 1" unit_type="1" device_type="6" chnl_right="1" status="1" sn="" provider="2" chnl_dev_id="20" ip="" chnl_dev_ip="198.51.100.20"/>
    <Channel id="20$1$0$2" name="Yard 2" unit_type="1" device_type="6" chnl_right="1" status="1" sn="CH-2" provider="2" chnl_dev_id="20" ip="192.0.2.2" chnl_dev_ip="198.51.100.20"/>
  </Device>
  <Device id="21" name="Dock NVR" type="6" status="1" ip="198.51.100.21" port="37777" sn="" provider="2" model="NVR-8" user="operator">
    <Channel id="21$1$0$1" name="Dock 1" unit_type="1" device_type="6" chnl_right="1" status="1" provider="2" chnl_dev_id="21" chnl_dev_ip="198.51.100.21"/>
  </Device>
</Department>
)XML";

TEST(TreeDocumentReader, DeviceAndChannelAttributesFillTheItemsAndChannelsShareTheirDevicesTexts)
{
    Reader r(Kinds({}), 0, true, nullptr, 0, kAttributeDoc);
    ASSERT_TRUE(r.ok);
    TreeItem* yard = r.w.FindItem("20");
    TreeItem* dock = r.w.FindItem("21");
    TreeItem* yard1 = r.w.FindItem("20$1$0$1");
    TreeItem* yard2 = r.w.FindItem("20$1$0$2");
    TreeItem* dock1 = r.w.FindItem("21$1$0$1");
    ASSERT_TRUE(yard && dock && yard1 && yard2 && dock1);
    ASSERT_TRUE(yard->IsDevice() && yard1->parent() == yard);
    const struct {
        const char* what;
        QString value, expected;
    } fields[] = {
        {"device ip", yard->GetIp(), "198.51.100.20"},
        {"device sn", yard->GetSn(), "SN-20"},
        {"device provider", yard->GetProvider(), "2"},
        {"device model", yard->GetModel(), "NVR-8"},
        {"device user", yard->GetUser(), "operator"},
        {"device password", yard->GetPassword(), "pw20"},
        {"channel sn", yard2->GetSn(), "CH-2"},
        {"channel provider", yard2->GetProvider(), "2"},
        {"channel device id", yard2->GetChnlDevId(), "20"},
        {"channel ip", yard2->GetChnlIp(), "192.0.2.2"},
        {"channel device ip", yard2->GetChnlDevIp(), "198.51.100.20"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.expected, f.value) << f.what;
    EXPECT_EQ(37777, yard->GetPort());
    EXPECT_EQ(6, yard1->GetDeviceType());
    // Empty and absent attributes are the null text.
    for (const QString& empty : {yard1->GetSn(), yard1->GetChnlIp(), dock->GetSn(), dock->GetPassword(),
                                 dock1->GetSn(), yard->GetChnlDevIp()})
        EXPECT_TRUE(empty.isNull());
    // A channel's copy of its device's value is the device's text itself,
    // and a device's maker, model and user those of the device before it.
    const struct {
        const char* what;
        QString a, b;
    } shared[] = {
        {"device ip", yard1->GetChnlDevIp(), yard->GetIp()},
        {"device ip, second channel", yard2->GetChnlDevIp(), yard->GetIp()},
        {"provider", yard1->GetProvider(), yard->GetProvider()},
        {"device id", yard2->GetChnlDevId(), yard->GetId()},
        {"provider of the next device", dock->GetProvider(), yard->GetProvider()},
        {"model of the next device", dock->GetModel(), yard->GetModel()},
        {"user of the next device", dock->GetUser(), yard->GetUser()},
        {"next device's channel", dock1->GetChnlDevIp(), dock->GetIp()},
    };
    for (const auto& s : shared)
        EXPECT_EQ(s.a.constData(), s.b.constData()) << s.what;
    EXPECT_NE(dock->GetIp().constData(), yard->GetIp().constData());
}

TEST(TreeDocumentReader, ChannelsStandingForTheirDeviceShareTheChannelBeforesTexts)
{
    // The type filter off: every device's channels sit under the department.
    Reader r(Kinds({}), 0, false, nullptr, 0, kAttributeDoc);
    ASSERT_TRUE(r.ok);
    TreeItem* yard1 = r.w.FindItem("20$1$0$1");
    TreeItem* yard2 = r.w.FindItem("20$1$0$2");
    TreeItem* dock1 = r.w.FindItem("21$1$0$1");
    ASSERT_TRUE(yard1 && yard2 && dock1);
    ASSERT_EQ(nullptr, r.w.FindItem("20"));
    EXPECT_EQ(QStringLiteral("198.51.100.20"), yard2->GetChnlDevIp());
    EXPECT_EQ(yard1->GetChnlDevIp().constData(), yard2->GetChnlDevIp().constData());
    EXPECT_EQ(yard1->GetChnlDevId().constData(), yard2->GetChnlDevId().constData());
    EXPECT_EQ(yard2->GetProvider().constData(), dock1->GetProvider().constData());
    EXPECT_EQ(QStringLiteral("198.51.100.21"), dock1->GetChnlDevIp());
}

// Drops the second NVR channel and the recorder's channels, and keeps devices
// of type 1 as they are.
class YardFilter : public Wyn::ITreeCtrlFilter {
public:
    bool FilterNode(const NodeTypeMask& deviceKind, const NodeTypeMask& channelKind, int deviceType, int channelType,
                    bool noChildren) override
    {
        calls.push_back({deviceKind, channelKind, deviceType, channelType, noChildren});
        if (!IsMaskUnset(channelKind))
            return deviceType != 1 && !(deviceType == 6 && ++yardChannels == 2);
        return deviceType == 1;
    }
    struct Call {
        NodeTypeMask device, channel;
        int deviceType, channelType;
        bool noChildren;
    };
    std::vector<Call> calls;
    int yardChannels = 0;
};

TEST(TreeDocumentReader, TheFilterObjectDropsChannelsAndKeepsDevices)
{
    YardFilter filter;
    // Left without channels the recorder would go; the filter keeps it.
    Reader r(NodeTypeMask::Bits({0, 1, 2, 6, 14, 19, 42}), 0, true, &filter);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ((QStringList{"Top (2/3)", "Site (2/3)", "Yard NVR", "Yard 1", "Speaker", "Old DVR"}),
              Labels(r.w.GetRootItem()));
    // Devices are asked with the unset channel mask and -1; channels with 0 for children.
    bool sawDevice = false, sawChannel = false;
    for (const YardFilter::Call& c : filter.calls) {
        if (c.channelType == -1) {
            sawDevice = true;
            EXPECT_TRUE(IsMaskUnset(c.channel));
            // Left without child items: the speaker, and the old DVR whose channel the filter dropped.
            EXPECT_EQ(c.deviceType == 901 || c.deviceType == 1, c.noChildren) << c.deviceType;
        } else {
            sawChannel = true;
            EXPECT_TRUE(c.device.Test(1));
            EXPECT_TRUE(c.channel.Test(2));
            EXPECT_FALSE(c.noChildren);
        }
    }
    EXPECT_TRUE(sawDevice);
    EXPECT_TRUE(sawChannel);
}

TEST(TreeDocumentReader, IntelligentDevicesNeedAnAnalysedChannel)
{
    // Device kind bit 31 (type 501) without the analysis bit 9: read only
    // with a child of type 1 or 3.
    const char* doc = R"XML(<Department id="001" name="Top">
      <Device id="50" name="Analyser A" type="501" status="1">
        <Channel id="50$1$0$1" name="A1" unit_type="1" device_type="501" type="3" status="1"/>
      </Device>
      <Device id="60" name="Analyser B" type="501" status="1">
        <Channel id="60$1$0$1" name="B1" unit_type="1" device_type="501" type="2" status="1"/>
      </Device>
    </Department>)XML";
    for (bool analysis : {false, true}) {
        SCOPED_TRACE(analysis);
        Wyn::QDeviceTreeWndOrg w(nullptr);
        w.SetSecondTreeAllowed(true);
        w.SetTreeTypeMask(analysis ? NodeTypeMask::Bits({0, 1, 2, 9, 31, 37}) : NodeTypeMask::Bits({0, 1, 2, 31, 37}));
        w.TreeCtrl()->NotifySecondTree(1);
        ASSERT_TRUE(WaitUntil([&] { return w.IsSecondTreeShown(); }, 5000));
        w.TreeCtrl()->Options().m_filter.m_bTypeFilter = true;
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        w.TreeCtrl()->NotifyReCreateTree("", doc);
        ASSERT_TRUE(loaded.wait(5000));
        EXPECT_NE(nullptr, w.FindItem("50"));
        EXPECT_EQ(analysis, w.FindItem("60") != nullptr);
    }
}

TEST(TreeDocumentReader, AFirstElementOtherThanADepartmentShowsNothing)
{
    for (const char* doc : {"<Device id=\"1\" name=\"D\" type=\"2\"><Channel id=\"1$1$0$1\" unit_type=\"1\"/></Device>",
                            "<Channel id=\"1$1$0$1\" unit_type=\"1\"/>", "<Other/>", ""}) {
        SCOPED_TRACE(doc);
        Wyn::QDeviceTreeWndOrg w(nullptr);
        w.SetTreeTypeMask(EveryKind());
        w.SetSecondTreeAllowed(true);
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        w.TreeCtrl()->NotifySecondTree(1);
        w.TreeCtrl()->NotifyReCreateTree("", doc);
        ASSERT_TRUE(loaded.wait(5000));
        EXPECT_EQ(nullptr, w.GetRootItem());
        EXPECT_EQ(nullptr, w.FindItem("1$1$0$1"));
    }
}

// A second tree: Routes (002) with Night (002001, one channel) and two channels of its own.
const char* const kSecond = R"XML(<Department id="002" name="Routes">
  <Department id="002001" name="Night">
    <Channel id="1$1$0$2" name="East" unit_type="1" device_type="1" status="1"/>
  </Department>
  <Channel id="1$1$0$1" name="North" unit_type="1" device_type="1" status="1"/>
  <Channel id="1$3$0$1" name="Hatch" unit_type="3" device_type="1" status="0"/>
</Department>)XML";

TEST(TreeDocumentReader, SecondTreeChangesAreMadeInPlace)
{
    const struct {
        const char* what;
        bool department; // a department change, else a device change
        int code;
        const char* doc;
        QStringList labels;
    } cases[] = {
        {"a device removed: its channels go and the counts follow",
         false,
         3,
         "<Device id=\"1\"><Channel id=\"1$1$0$1\"/><Channel id=\"1$1$0$2\"/></Device>",
         {"Routes (0/1)", "Night (0/0)", "Hatch"}},
        {"a channel changed",
         false,
         2,
         "<Department id=\"001\"><Device id=\"1\" type=\"1\"><Channel id=\"1$1$0$1\" name=\"North gate\" "
         "unit_type=\"1\" device_type=\"1\" status=\"0\"/></Device></Department>",
         {"Routes (1/3)", "Night (1/1)", "East", "North gate", "Hatch"}},
        {"a department renamed with its new content",
         true,
         5,
         "<Department id=\"002001\" name=\"Late\"><Channel id=\"1$1$0$3\" name=\"West\" unit_type=\"1\" "
         "device_type=\"1\" status=\"1\"/><Channel id=\"1$1$0$4\" name=\"South\" unit_type=\"1\" device_type=\"1\" "
         "status=\"1\"/></Department>",
         {"Routes (3/4)", "Late (2/2)", "West", "South", "North", "Hatch"}},
        {"a department added after the departments",
         true,
         4,
         "<Department id=\"002\"><Department id=\"002002\" name=\"Day\"><Channel id=\"1$1$0$5\" name=\"Gate\" "
         "unit_type=\"1\" device_type=\"1\" status=\"1\"/></Department></Department>",
         {"Routes (3/4)", "Night (1/1)", "East", "Day (1/1)", "Gate", "North", "Hatch"}},
        {"a department removed", true, 6, "<Department id=\"002001\"/>", {"Routes (1/2)", "North", "Hatch"}},
        {"a change of an unknown department is logged and skipped",
         true,
         5,
         "<Department id=\"009\" name=\"Nowhere\"/>",
         {"Routes (2/3)", "Night (1/1)", "East", "North", "Hatch"}},
        {"an unreadable document changes nothing",
         false,
         3,
         "<Device id=\"1\"><Channel id=",
         {"Routes (2/3)", "Night (1/1)", "East", "North", "Hatch"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Wyn::QDeviceTreeWndOrg w(nullptr);
        w.SetTreeTypeMask(EveryKind());
        w.SetSecondTreeAllowed(true);
        w.SetShowCount(true);
        w.SetShowEmptyDepartments(true);
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        w.TreeCtrl()->NotifySecondTree(1);
        w.TreeCtrl()->NotifyReCreateTree("", kSecond);
        ASSERT_TRUE(loaded.wait(5000));
        TreeItem* top = w.GetRootItem();
        ASSERT_EQ((QStringList{"Routes (2/3)", "Night (1/1)", "East", "North", "Hatch"}), Labels(top));
        QSignalSpy changed(&w, &Wyn::QDeviceTreeWnd::sgnTreeDataChanged);
        if (c.department)
            w.TreeCtrl()->NotifyDepartmentChange(c.code, c.doc);
        else
            w.TreeCtrl()->NotifyDeviceChange(c.code, c.doc);
        ASSERT_TRUE(changed.wait(5000));
        EXPECT_EQ(top, w.GetRootItem()) << "not read again";
        EXPECT_EQ(1, loaded.count());
        EXPECT_EQ(c.labels, Labels(w.GetRootItem())) << Labels(w.GetRootItem()).join('|').toStdString();
    }
}

// When the second tree goes, the first tree's text of the same delivery is read.
TEST(TreeDocumentReader, AWindowReadsTheFirstTreeWhenTheSecondTreeGoes)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetSecondTreeAllowed(true);
    w.SetTreeTypeMask(Kinds({}));
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    w.TreeCtrl()->NotifySecondTree(1);
    w.TreeCtrl()->NotifyReCreateTree(kDoc, kSecond);
    ASSERT_TRUE(loaded.wait(5000));
    ASSERT_NE(nullptr, w.GetRootItem());
    EXPECT_EQ(QStringLiteral("002"), w.GetRootItem()->GetId());
    EXPECT_FALSE(w.IsTypeFilterOn());
    // The organisation is read again without a second tree.
    w.TreeCtrl()->NotifySecondTree(0);
    w.TreeCtrl()->NotifyGroupInfo(kDoc, "", false);
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_FALSE(w.IsSecondTreeShown());
    EXPECT_TRUE(w.IsTypeFilterOn());
    ASSERT_NE(nullptr, w.GetRootItem());
    EXPECT_EQ(QStringLiteral("001"), w.GetRootItem()->GetId());
    EXPECT_EQ(nullptr, w.FindItem("002"));
    EXPECT_EQ(nullptr, w.FindItem("1$1$0$1"));
    EXPECT_NE(nullptr, w.FindItem("10$1$0$1"));
}

} // namespace
} // namespace treetest
