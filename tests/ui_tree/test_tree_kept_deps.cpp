// Departments without devices in an organisation tree read from a worker's
// store: kept out of the tree (and logged), brought back after the
// departments shown under their parent when a device arrives in one, shown and kept again with the show-empty setting,
// kept again when a move or a removal empties them, and changed where they
// are kept.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecords.h"
#include "tests/ui_tree/TreeCtrlProbe.h"
#include "tests/ui_tree/TreeLabels.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace treetest {
namespace {

using Wyn::TreeItem;

// HQ (001): Alpha (empty), Bravo holding Inner (both empty), Charlie with
// the alarm host 20, Delta (empty), then the encoder 10. The encoder 30 is
// known to the store but placed nowhere yet.
const char* const kKeptOrg = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ">
    <Department coding="001001" name="Alpha"/>
    <Department coding="001002" name="Bravo">
      <Department coding="001002001" name="Inner"/>
    </Department>
    <Department coding="001003" name="Charlie">
      <Device id="20"/>
    </Department>
    <Department coding="001004" name="Delta"/>
    <Device id="10"/>
  </Department>
  <Devices>
    <Device id="10" type="65538" name="Gate" manufacturer="2" status="1" deviceIp="198.51.100.10" devicePort="37777">
      <UnitNodes type="1" index="0">
        <Channel id="10$1$0$1" name="Lobby" channelType="1"/>
      </UnitNodes>
    </Device>
    <Device id="20" type="196609" name="Host" manufacturer="3" status="2" deviceIp="198.51.100.20" devicePort="8000">
      <UnitNodes type="3" index="0">
        <Channel id="20$3$0$1" name="Zone 1"/>
      </UnitNodes>
    </Device>
    <Device id="30" type="65538" name="Dock" manufacturer="2" status="1" deviceIp="198.51.100.30" devicePort="37777">
      <UnitNodes type="1" index="0">
        <Channel id="30$1$0$1" name="Dock 1" channelType="1"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

const QStringList kLoaded{"HQ", "Charlie", "Host", "Zone 1", "Gate", "Lobby"};

class KeptDeps : public ::testing::Test {
protected:
    void SetUp() override
    {
        entity = NewOrgEntity(kKeptOrg);
        ASSERT_NE(entity, nullptr);
        worker = new Wyn::CTreeMsgTransfer;
        worker->Init(entity);
        w.SetTreeMsgTransfer(worker);
        w.InitDeviceTreeCtrl(EveryKind(), false, false, 0, 0, false, std::string(), 0);
        ASSERT_TRUE(WaitUntil([&] { return w.GetRootItem() != nullptr; }, 10000));
        ctrl = w.TreeCtrl();
    }
    void TearDown() override
    {
        w.UnregisterTreeListener();
        worker->UnInit();
        worker->release();
        ReleaseOrgEntity(entity);
    }
    // An organisation change as the platform reports it, handled by the tree.
    void Change(int type, const char* text)
    {
        QSignalSpy changed(&w, &Wyn::QDeviceTreeWnd::sgnTreeDataChanged);
        auto* m = new Pavo::OrgChangeMsg;
        m->changeKind = type;
        qbx::DStr::strcpy_x(m->changeText, sizeof m->changeText, text);
        Wyn::CTreeMsgTransfer::PavoMsgCallBack(0, m, worker);
        m->release();
        ASSERT_TRUE(worker->WaitIdle(5000));
        ASSERT_TRUE(changed.count() > 0 || changed.wait(5000)) << text;
        QCoreApplication::processEvents();
    }
    // The id of the element the kept department of that id is kept under; "(none)" when not kept.
    std::string KeptUnder(const char* id)
    {
        pugi::xml_node kept = Wyn::TreeCtrlProbe::Kept(*ctrl, id);
        return kept ? kept.parent().attribute("id").as_string("") : "(none)";
    }
    QStringList Shown() { return Labels(w.GetRootItem()); }

    Pavo::IPavoEntity* entity = nullptr;
    Wyn::CTreeMsgTransfer* worker = nullptr;
    Wyn::QDeviceTreeWndOrg w{nullptr};
    Wyn::QDeviceTreeCtrl* ctrl = nullptr;
};

// The trace log of the tree, written while f runs.
QByteArray TraceOf(const std::function<void()>& f)
{
    QTemporaryDir dir;
    qbx::DPrintLog* log = qbx::DPrintLog::instance();
    const std::string oldDir = log->LogDir();
    const int level = log->IsEnabled(qbx::LOG_TRACE)  ? qbx::LOG_TRACE
                      : log->IsEnabled(qbx::LOG_INFO) ? qbx::LOG_INFO
                                                      : qbx::LOG_ERROR;
    log->SetLogDir(dir.path().toUtf8().constData(), "keptdeps");
    log->SetLevel(qbx::LOG_TRACE);
    f();
    QFile file(QString::fromUtf8(log->LogPath()));
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    log->SetLevel(level);
    log->SetLogDir(oldDir.c_str());
    return text;
}

TEST_F(KeptDeps, DepartmentsWithoutDevicesAreKeptOutOfTheTreeAndLogged)
{
    EXPECT_EQ(kLoaded, Shown());
    EXPECT_EQ(nullptr, w.FindItem("001001"));
    EXPECT_EQ(nullptr, w.FindItem("001002001"));
    // Each under its parent: the shown HQ, or the kept Bravo.
    EXPECT_EQ("001", KeptUnder("001001"));
    EXPECT_EQ("001", KeptUnder("001002"));
    EXPECT_EQ("001002", KeptUnder("001002001"));
    EXPECT_EQ("001", KeptUnder("001004"));
    EXPECT_EQ("(none)", KeptUnder("001003"));

    // Delivered again, the tree logs the document of its kept departments.
    const QByteArray log = TraceOf([&] {
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        w.ReloadTree(true);
        ASSERT_TRUE(loaded.wait(5000));
    });
    EXPECT_EQ(kLoaded, Shown());
    EXPECT_NE(-1, log.indexOf("Empty Dep:\r\n <Department id=\"001\" name=\"HQ\">\n"
                              "\t<Department id=\"001001\" name=\"Alpha\""))
        << log.toStdString();
    EXPECT_NE(-1, log.indexOf("\t<Department id=\"001002\" name=\"Bravo\"")) << log.toStdString();
    EXPECT_NE(-1, log.indexOf("\t\t<Department id=\"001002001\" name=\"Inner\"")) << log.toStdString();
}

TEST_F(KeptDeps, AFirstDeviceBringsItsDepartmentBackAfterTheShownDepartments)
{
    const struct {
        const char* what;
        const char* change;
        QStringList shown;
        const char* log; // names the department made and its parent
    } cases[] = {
        {"a kept department after a shown one",
         "30$001004",
         {"HQ", "Charlie", "Host", "Zone 1", "Delta", "Dock", "Dock 1", "Gate", "Lobby"},
         "add Delta:001004 after HQ:001"},
        {"the first department, after the shown ones",
         "30$001001",
         {"HQ", "Charlie", "Host", "Zone 1", "Alpha", "Dock", "Dock 1", "Gate", "Lobby"},
         "add Alpha:001001 after HQ:001"},
        {"a kept department below a kept one: both come back, after Charlie",
         "30$001002001",
         {"HQ", "Charlie", "Host", "Zone 1", "Bravo", "Inner", "Dock", "Dock 1", "Gate", "Lobby"},
         "add Inner:001002001 after Bravo:001002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
            w.ReloadTree(true);
            ASSERT_TRUE(loaded.wait(5000));
        }
        const QByteArray log = TraceOf([&] { Change(1, c.change); });
        EXPECT_EQ(c.shown, Shown());
        EXPECT_NE(-1, log.indexOf(c.log)) << log.toStdString();
        // Shown departments are no longer kept; the others stay kept.
        for (const char* id : {"001001", "001002", "001002001", "001004"})
            EXPECT_EQ(w.FindItem(id) == nullptr, KeptUnder(id) != "(none)") << id;
    }
    // The last departments of the table come back too, each after the departments shown then.
    Change(1, "30$001001");
    Change(1, "30$001004");
    EXPECT_EQ((QStringList{"HQ", "Charlie", "Host", "Zone 1", "Bravo", "Inner", "Dock", "Dock 1", "Alpha", "Dock",
                           "Dock 1", "Delta", "Dock", "Dock 1", "Gate", "Lobby"}),
              Shown());
}

TEST_F(KeptDeps, MovesAndRemovalsThatEmptyADepartmentKeepIt)
{
    // The host moves from Charlie to Alpha: Alpha shows first, Charlie is kept.
    Change(2, "20$001001$001003");
    EXPECT_EQ((QStringList{"HQ", "Alpha", "Host", "Zone 1", "Gate", "Lobby"}), Shown());
    EXPECT_EQ("001", KeptUnder("001003"));
    // And back: Charlie returns after the kept Alpha and Bravo, Alpha is kept again.
    Change(2, "20$001003$001001");
    EXPECT_EQ(kLoaded, Shown());
    EXPECT_EQ("001", KeptUnder("001001"));
    // The encoder moves from HQ into Delta, which shows after Charlie.
    Change(2, "10$001004$001");
    EXPECT_EQ((QStringList{"HQ", "Charlie", "Host", "Zone 1", "Delta", "Gate", "Lobby"}), Shown());
    // The host removed: Charlie is kept; the setting then has the worker deliver the
    // store's tree again, every department in its order (the store still holds the host).
    Change(3, "20$001003");
    EXPECT_EQ((QStringList{"HQ", "Delta", "Gate", "Lobby"}), Shown());
    EXPECT_EQ("001", KeptUnder("001003"));
    ctrl->SetShowEmptyDep(true);
    const QStringList all{"HQ", "Alpha", "Bravo", "Inner", "Charlie", "Host", "Zone 1", "Delta", "Gate", "Lobby"};
    EXPECT_TRUE(WaitUntil([&] { return Shown() == all; }, 5000)) << Shown().join('|').toStdString();
}

// A tree sorted again from its own items still knows its kept departments.
TEST_F(KeptDeps, ASortedTreeKeepsItsKeptDepartments)
{
    w.SetSortMode(2);
    ASSERT_EQ(2, Wyn::TreeCtrlProbe::SortMode(*ctrl));
    EXPECT_EQ("001", KeptUnder("001004"));
    Change(1, "30$001004");
    EXPECT_EQ((QStringList{"HQ", "Charlie", "Host", "Zone 1", "Delta", "Dock", "Dock 1", "Gate", "Lobby"}), Shown());
}

TEST_F(KeptDeps, TheShowEmptySettingShowsAndKeepsThemAgain)
{
    worker->SetShowDepWithoutDev(true);
    const QStringList all{"HQ", "Alpha", "Bravo", "Inner", "Charlie", "Host", "Zone 1", "Delta", "Gate", "Lobby"};
    EXPECT_TRUE(WaitUntil([&] { return Shown() == all; }, 5000)) << Shown().join('|').toStdString();
    EXPECT_EQ("(none)", KeptUnder("001001"));
    worker->SetShowDepWithoutDev(false);
    EXPECT_TRUE(WaitUntil([&] { return Shown() == kLoaded; }, 5000)) << Shown().join('|').toStdString();
    EXPECT_EQ("001002", KeptUnder("001002001"));
}

// Without a worker to deliver the tree again, the kept departments are read
// back after the departments shown, also around one that came back with a device.
TEST(KeptDepsRead, ShownAgainInTheirOrderWithoutAWorker)
{
    const char* const tree = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Department id="001" name="HQ">
  <Department id="001001" name="Alpha"/>
  <Department id="001002" name="Bravo"><Department id="001002001" name="Inner"/></Department>
  <Department id="001003" name="Charlie">
    <Device id="20" name="NVR" type="6" status="1">
      <Channel id="20$1$0$1" name="Yard" unit_type="1" device_type="6" chnl_right="1" status="1"/>
    </Device>
  </Department>
  <Department id="001004" name="Delta"/>
</Department>
)XML";
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetTreeTypeMask(Wyn::NodeTypeMask::Bits({0, 1, 2, 6, 19}));
    Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    ctrl->NotifySecondTree(0);
    ctrl->NotifyReCreateTree(tree, "");
    ASSERT_TRUE(loaded.wait(5000));
    ASSERT_EQ((QStringList{"HQ", "Charlie", "NVR", "Yard"}), Labels(w.GetRootItem()));
    QSignalSpy changed(&w, &Wyn::QDeviceTreeWnd::sgnTreeDataChanged);
    ctrl->NotifyDeviceChange(1, R"XML(<Department id="001002001">
  <Device id="30" name="Dock" type="6" status="1">
    <Channel id="30$1$0$1" name="Pier" unit_type="1" device_type="6" chnl_right="1" status="1"/>
  </Device>
</Department>)XML");
    ASSERT_TRUE(changed.wait(5000));
    ASSERT_EQ((QStringList{"HQ", "Charlie", "NVR", "Yard", "Bravo", "Inner", "Dock", "Pier"}), Labels(w.GetRootItem()));
    ctrl->NotifyShowEmptyDepartments(true);
    const QStringList all{"HQ", "Charlie", "NVR", "Yard", "Bravo", "Inner", "Dock", "Pier", "Alpha", "Delta"};
    EXPECT_TRUE(WaitUntil([&] { return Labels(w.GetRootItem()) == all; }, 5000))
        << Labels(w.GetRootItem()).join('|').toStdString();
    ctrl->NotifyShowEmptyDepartments(false);
    EXPECT_TRUE(WaitUntil([&] { return Labels(w.GetRootItem()).size() == 8; }, 5000));
    EXPECT_EQ((QStringList{"HQ", "Charlie", "NVR", "Yard", "Bravo", "Inner", "Dock", "Pier"}), Labels(w.GetRootItem()));
}

TEST_F(KeptDeps, DepartmentChangesReachKeptDepartments)
{
    auto departments = [&](int code, const char* xml) {
        QSignalSpy changed(&w, &Wyn::QDeviceTreeWnd::sgnTreeDataChanged);
        ctrl->NotifyDepartmentChange(code, xml);
        ASSERT_TRUE(changed.wait(5000)) << xml;
    };
    // Renamed in one message: the kept Alpha where it is kept, the shown Charlie in the tree.
    departments(5, "<Department id=\"001001\" name=\"Apex\"/><Department id=\"001003\" name=\"Cedar\"/>");
    EXPECT_EQ(std::string("Apex"), Wyn::TreeCtrlProbe::Kept(*ctrl, "001001").attribute("name").value());
    EXPECT_EQ(QStringLiteral("Cedar"), w.FindItem("001003")->data(0));
    // A department added below the kept Bravo is kept below it.
    departments(4, "<Department id=\"001002\"><Department id=\"001002002\" name=\"Annex\"/></Department>");
    EXPECT_EQ("001002", KeptUnder("001002002"));
    // Kept departments removed are no longer kept.
    Change(6, "001002001");
    EXPECT_EQ("(none)", KeptUnder("001002001"));
    EXPECT_EQ("001002", KeptUnder("001002002"));
    Change(6, "001001");
    EXPECT_EQ("(none)", KeptUnder("001001"));
    // Annex comes back with its parent Bravo, after the shown Cedar.
    Change(1, "30$001002002");
    EXPECT_EQ((QStringList{"HQ", "Cedar", "Host", "Zone 1", "Bravo", "Annex", "Dock", "Dock 1", "Gate", "Lobby"}),
              Shown());
    // Delta comes back after Cedar and Bravo.
    Change(1, "30$001004");
    EXPECT_EQ((QStringList{"HQ", "Cedar", "Host", "Zone 1", "Bravo", "Annex", "Dock", "Dock 1", "Delta", "Dock",
                           "Dock 1", "Gate", "Lobby"}),
              Shown());
}

} // namespace
} // namespace treetest
