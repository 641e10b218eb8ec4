// The first organisation tree as the worker delivers it to a window, and the
// worker's first-tree document read in the second tree's place: both must give
// one and the same tree: items, order, labels, counts, kinds, states, folded
// single cameras and devices without channels removed.
#include <gtest/gtest.h>

#include <functional>

#include <QSignalSpy>

#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/OrgWorker.h"
#include "tests/ui_tree/TreeCtrlTest.h"
#include "tests/ui_tree/SecondTreeSimFixture.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace treetest {
namespace {

using Wyn::TreeItem;

// One line per item, parents first: depth, label, id, kinds, status.
QStringList Lines(TreeItem* top)
{
    QStringList out;
    std::function<void(TreeItem*, int)> walk = [&](TreeItem* i, int depth) {
        out << QStringLiteral("%1%2 | %3 | %4 | %5")
                   .arg(QString(depth, QLatin1Char('.')), i->data(0), i->GetId(),
                        QString::fromStdString(i->GetTypeMask().ToText()))
                   .arg(i->GetStatus() & 0x1);
        for (TreeItem* c : i->children())
            walk(c, depth + 1);
    };
    if (top)
        walk(top, 0);
    return out;
}

// The live view's organisation tree: departments, devices, channels, encoder
// channels of camera types 0-2 and the device kinds it plays; its module option 1.
Wyn::NodeTypeMask LiveKinds()
{
    return Wyn::NodeTypeMask::Bits({0,  1,  2,  6,  7,  8,  14, 15, 16, 18, 19, 23, 24, 25, 26,
                                    27, 28, 30, 31, 32, 33, 34, 37, 38, 39, 45, 46, 49, 50, 51});
}

// A window's settings: its node kinds and module option.
struct View {
    Wyn::NodeTypeMask kinds;
    int module;
};

View LiveView()
{
    return {LiveKinds(), 1};
}

// The plate monitor's tree: checkpoint and intelligent devices, module option 16.
View PlateView()
{
    return {Wyn::NodeTypeMask::Bits({0, 1, 2, 9, 31, 32, 33, 34, 37, 39}), 16};
}

void Configure(Wyn::QDeviceTreeWndOrg& w, const View& v)
{
    w.SetShowCount(true);
    w.SetTreeTypeMask(v.kinds);
    w.SetTreeOption(v.module);
}

class FirstTreePaths : public SecondTreeSimFixture {
protected:
    // The first tree as the window reads it from the worker.
    QStringList FromManager(const View& v)
    {
        Wyn::QDeviceTreeWndOrg w(nullptr);
        Configure(w, v);
        w.SetTreeMsgTransfer(worker);
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        // The module's own call.
        EXPECT_EQ(0, w.InitDeviceTreeCtrl(v.kinds, false, true, 0xF, 0, false, std::string(), 0));
        EXPECT_TRUE(loaded.wait(30000));
        QStringList lines = Lines(w.GetRootItem());
        w.UnregisterTreeListener();
        return lines;
    }
    // The worker's first-tree document read by the organisation reader.
    QStringList FromDocument(const View& v)
    {
        RecordingListener org;
        worker->AddListener(&org, 1, "");
        worker->RequestTree(&org);
        EXPECT_TRUE(worker->WaitIdle(20000));
        std::string first;
        for (const ListenerCall& c : org.Take())
            if (c.name == "ReCreateTree")
                first = c.text;
        worker->RemoveListener(&org);
        EXPECT_FALSE(first.empty());
        Wyn::QDeviceTreeWndOrg w(nullptr);
        Configure(w, v);
        w.SetSecondTreeAllowed(true);
        Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
        ctrl->NotifySecondTree(1);
        EXPECT_TRUE(WaitUntil([&] { return w.IsSecondTreeShown(); }, 5000));
        ctrl->Options().m_filter.m_bTypeFilter = true;
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        ctrl->NotifyReCreateTree("", first);
        EXPECT_TRUE(loaded.wait(5000));
        return Lines(w.GetRootItem());
    }
};

TEST_F(FirstTreePaths, DemoOrganisationIsTheSameTreeOnBothRoads)
{
    const QStringList manager = FromManager(LiveView()), document = FromDocument(LiveView());
    ASSERT_FALSE(manager.isEmpty());
    EXPECT_EQ(manager.join('\n').toStdString(), document.join('\n').toStdString());
    // The single network cameras stand as their channels under their departments.
    EXPECT_TRUE(
        manager.contains(QStringLiteral("...Main Entrance | 1000004$1$0$1 | 0x00000000,0x00400000,0x00000044 | 1")))
        << manager.join('\n').toStdString();
}

// The demo's checkpoint keeps its only channel (channel type 2) in its
// checkpoint list; the plate monitor shows it on both roads.
TEST_F(FirstTreePaths, PlateMonitorShowsTheDemoCheckpoint)
{
    const QStringList manager = FromManager(PlateView()), document = FromDocument(PlateView());
    const QString joined = manager.join('\n');
    EXPECT_TRUE(joined.contains(QStringLiteral("..North Gate Checkpoint | 1000044 |"))) << joined.toStdString();
    EXPECT_TRUE(joined.contains(QStringLiteral("...Access Road | 1000044$1$0$1 |"))) << joined.toStdString();
    EXPECT_EQ(joined.toStdString(), document.join('\n').toStdString());
}

// Devices of every kind the organisation can hold, added to the demo: a
// recorder with channels of every unit, a single-channel camera, an NVR, a
// decoder, an alarm host, a door controller, a voice device, an intelligent
// device, a TV-wall controller, devices without channels, one offline,
// devices whose channels carry no rights and devices of type 9.
class FirstTreePathsEveryKind : public FirstTreePaths {
protected:
    void EditOrg(QByteArray& text) override
    {
        struct Kind {
            int type;
            const char* units; // unit type:channel count, ...
            int status;
            const char* rights = "1111111111111111";
            int channelType = 1;
        } kinds[] = {
            {65537, "1:3,3:2,4:2", 1},
            {65538, "1:1", 1},
            {65542, "1:2", 0},
            {131073, "2:2", 1},
            {196609, "3:2,4:1", 1},
            {458752, "7:2", 1},
            {901, "", 1},
            {65540, "1:1", 1},
            {262145, "5:1,6:1", 1},
            {65537, "", 1},
            {65538, "3:1", 2},
            {1, "1:2", 1},
            {2, "1:1", 1},
            {6, "1:2", 1},
            {65537, "1:2,3:1,4:1", 1, nullptr},
            {65538, "1:1", 1, nullptr},
            {196609, "3:2,4:1", 1, nullptr},
            {9, "1:2", 1},
            {9, "1:1,3:1", 1, nullptr},
            {65537, "1:2", 1, "10"},                   // playback only
            {65537, "1:2", 1, "100000000000000"},      // talk only
            {327681, "1:2", 1, "1111111111111111", 2}, // checkpoint channels only
            {327681, "1:1", 1, "1111111111111111", 3}, // checkpoint and video channel
        };
        QByteArray refs, devices;
        int n = 0;
        for (const Kind& k : kinds) {
            const QByteArray id = QByteArray::number(2000001 + n++);
            refs += "      <Device id=\"" + id + "\"/>\n";
            devices += "    <Device id=\"" + id + "\" type=\"" + QByteArray::number(k.type) + "\" name=\"Kind " + id +
                       "\" ip=\"192.0.2." + QByteArray::number(n) + "\" port=\"37777\" status=\"" +
                       QByteArray::number(k.status) + "\" deviceSN=\"SN" + id + "\">\n";
            for (const QByteArray& unit : QByteArray(k.units).split(',')) {
                if (unit.isEmpty())
                    continue;
                const QList<QByteArray> parts = unit.split(':');
                devices += "      <UnitNodes type=\"" + parts[0] + "\" index=\"0\">\n";
                for (int c = 1; c <= parts[1].toInt(); ++c)
                    devices += "        <Channel id=\"" + id + "$" + parts[0] + "$0$" + QByteArray::number(c) +
                               "\" name=\"Kind " + id + " " + parts[0] + "/" + QByteArray::number(c) + "\" status=\"" +
                               QByteArray::number(c % 2) + "\" channelType=\"" + QByteArray::number(k.channelType) +
                               "\"" + (k.rights ? QByteArray(" rights=\"") + k.rights + "\"" : QByteArray()) +
                               " cameraType=\"" + QByteArray::number(c) + "\"/>\n";
                devices += "      </UnitNodes>\n";
            }
            devices += "    </Device>\n";
        }
        const int dep = text.indexOf("    <Department coding=\"001002\"");
        ASSERT_GT(dep, 0);
        text.insert(dep, "    <Department coding=\"001009\" name=\"Every Kind\" depsort=\"9\">\n" + refs +
                             "      <Department coding=\"001009001\" name=\"Empty\" depsort=\"1\"/>\n"
                             "    </Department>\n");
        const int end = text.indexOf("  </Devices>");
        ASSERT_GT(end, 0);
        text.insert(end, devices);
    }
};

// Every module's view of the organisation: its node kinds and module option.
std::vector<std::pair<const char*, View>> EveryView()
{
    using Wyn::NodeTypeMask;
    const NodeTypeMask query = NodeTypeMask::Bits(
        {0, 1, 2, 6, 7, 8, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51});
    return {
        {"live view", LiveView()},
        {"record query", {query | NodeTypeMask::Bits({32, 33, 34}), 2}},
        {"base query", {query, 13}},
        {"task editor", {query, 19}},
        {"intelligent live view", {LiveKinds(), 7}},
        {"talk",
         {NodeTypeMask::Bits(
              {0, 1, 2, 6, 7, 8, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 38, 45, 46, 49, 50, 51}),
          6}},
        {"alarm inputs and outputs, option 18",
         {NodeTypeMask::Bits(
              {0, 1, 2, 4, 5, 6, 7, 8, 13, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 38, 45, 46, 49, 50, 51}),
          18}},
        {"plate monitor", PlateView()},
        {"alarm query",
         {NodeTypeMask::Bits({0,  1,  2,  4,  6,  7,  8,  9,  13, 14, 15, 16, 18, 19, 23, 24, 25,
                              26, 27, 28, 30, 31, 35, 37, 38, 40, 41, 45, 46, 47, 49, 50, 51}),
          4}},
        {"local resources", {query | NodeTypeMask::Bit(9), 14}},
        {"TV-wall sources, option 5",
         {NodeTypeMask::Bits(
              {0, 1, 2, 6, 7, 8, 11, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 38, 45, 46, 48, 49, 50, 51}),
          5}},
    };
}

TEST_F(FirstTreePathsEveryKind, GeneratedOrganisationIsTheSameTreeOnBothRoads)
{
    for (const auto& view : EveryView()) {
        SCOPED_TRACE(view.first);
        const QStringList manager = FromManager(view.second), document = FromDocument(view.second);
        EXPECT_TRUE(manager.join('\n').contains(QStringLiteral("Every Kind")));
        EXPECT_EQ(manager.join('\n').toStdString(), document.join('\n').toStdString());
    }
}

// Single network cameras shown as their channels stay so through the
// organisation's changes: added, removed and moved devices move their channels.
TEST(FoldedCameras, FollowTheManagersChanges)
{
    // Network cameras, two channels each; "added" is in the store but in no department yet.
    std::string org = GeneratedOrgText(2, 2, 2);
    org.insert(org.find("</Devices>"),
               "<Device id=\"added\" type=\"65538\" name=\"Device added\" status=\"1\" deviceSN=\"SNadded\">"
               "<UnitNodes type=\"1\" index=\"0\"><Channel id=\"added$1$0$0\" name=\"Camera added/0\" "
               "channelType=\"1\"/><Channel id=\"added$1$0$1\" name=\"Camera added/1\" channelType=\"1\"/>"
               "</UnitNodes></Device>");
    OrgWorker t(org);
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    ctrl.SetTreeMsgTransfer(t.worker);
    QSignalSpy loaded(&ctrl.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded);
    ASSERT_EQ(0, ctrl.InitDeviceTreeCtrl(LiveKinds(), false, true, 1, 0xF, 0, false, qbx::DStr(), 0));
    ASSERT_TRUE(loaded.wait(30000));
    auto labels = [&](const char* dep) {
        QStringList out;
        if (TreeItem* d = ctrl.FindItemById(dep)) {
            out << d->data(0);
            for (TreeItem* c : d->children())
                out << c->data(0) + " " + c->GetChnlDevId();
        }
        return out;
    };
    EXPECT_EQ(labels("0010"), (QStringList{"Department 0 (2/4)", "Camera D0-0/0 D0-0", "Camera D0-0/1 D0-0",
                                           "Camera D0-1/0 D0-1", "Camera D0-1/1 D0-1"}));
    EXPECT_EQ(nullptr, ctrl.FindItemById("D0-0")) << "no device item";

    // Added, and its second channel goes offline.
    t.OrgChange(1, "added$0011");
    t.ChannelStatus("added$1$0$1", 2);
    ASSERT_TRUE(
        WaitUntil([&] { return labels("0011").size() == 7 && labels("0011").first().endsWith("(3/6)"); }, 30000))
        << labels("0011").join('|').toStdString();
    EXPECT_EQ(labels("0011").first(), QStringLiteral("Department 1 (3/6)"));
    EXPECT_TRUE(labels("0011").contains(QStringLiteral("Camera added/1 added")));

    t.OrgChange(2, "added$0010$0011");
    ASSERT_TRUE(WaitUntil([&] { return labels("0011").size() == 5; }, 30000)) << labels("0011").join('|').toStdString();
    EXPECT_EQ(labels("0011").first(), QStringLiteral("Department 1 (2/4)"));
    // The moved device comes with the statuses the worker gives it: a network camera's channels follow
    // their online device, so both count online now.
    EXPECT_EQ(labels("0010").first(), QStringLiteral("Department 0 (4/6)"));

    t.OrgChange(3, "added$0010");
    ASSERT_TRUE(WaitUntil([&] { return labels("0010").size() == 5; }, 30000)) << labels("0010").join('|').toStdString();
    EXPECT_EQ(labels("0010").first(), QStringLiteral("Department 0 (2/4)"));
    ctrl.UnregisterListener();
}

// A channel listed twice under its device (as a checkpoint channel is) shows
// once, whether read with the tree or inserted later; devices not folded here.
TEST(ChannelsListedTwice, ShowOnce)
{
    const char* org = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="Root"><Department coding="001001" name="Gate"><Device id="d1"/></Department></Department>
  <Devices>
    <Device id="d1" type="65537" name="Lane Camera" status="1" deviceSN="SN1"><UnitNodes type="1" index="0">
      <Channel id="d1$1$0$0" name="Lane" channelType="1"/><Channel id="d1$1$0$0" name="Lane" channelType="1"/>
    </UnitNodes></Device>
    <Device id="d2" type="65537" name="Second Lane" status="1" deviceSN="SN2"><UnitNodes type="1" index="0">
      <Channel id="d2$1$0$0" name="Lane 2" channelType="1"/><Channel id="d2$1$0$0" name="Lane 2" channelType="1"/>
    </UnitNodes></Device>
  </Devices>
</Organization>
)XML";
    OrgWorker t(org);
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    ASSERT_TRUE(LoadCounted(ctrl, t.worker));
    ASSERT_NE(nullptr, ctrl.FindItemById("d1"));
    EXPECT_EQ(1, ctrl.FindItemById("d1")->childCount());
    EXPECT_EQ(QStringLiteral("Gate (1/1)"), ctrl.FindItemById("001001")->data(0));

    t.OrgChange(1, "d2$001001");
    ASSERT_TRUE(WaitUntil([&] { return ctrl.FindItemById("d2") != nullptr; }, 30000));
    EXPECT_EQ(1, ctrl.FindItemById("d2")->childCount());
    EXPECT_EQ(QStringLiteral("Gate (2/2)"), ctrl.FindItemById("001001")->data(0));
    ctrl.UnregisterListener();
}

} // namespace
} // namespace treetest
