// Organisation changes of tolva-sim reach both organisation trees of the hub
// module, and the organisation store, in place: departments added, renamed and
// removed in either tree, devices added, moved and removed, and the typed
// device document.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>

#include "pugixml.hpp"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoModule.h"
#include "sdk/Src/PavoRegistry.h"
#include "tests/ui_tree/SecondTreeSimFixture.h"
#include "tests/ui_tree/TreeCtrlProbe.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/QDeviceTreeModule.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"

namespace treetest {
namespace {

using Wyn::TreeItem;

// The two trees, with a checkpoint device in North Site whose lane camera
// is also on the night round.
class OrgChangeSimTest : public SecondTreeSimFixture {
protected:
    // With the picture-server client, which refreshes the checkpoint states.
    void SetUp() override
    {
        Pavo::RegisterPcsModule();
        SecondTreeSimFixture::SetUp();
    }
    void TearDown() override
    {
        SecondTreeSimFixture::TearDown();
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_PCS, nullptr);
    }
    bool PictureClientLoggedIn()
    {
        auto* impl = dynamic_cast<Pavo::PavoEntityImpl*>(entity);
        auto* pcs = impl ? dynamic_cast<Pavo::PCSClientMdl*>(impl->GetServerModule(Pavo::PAVO_MDL_PCS)) : nullptr;
        return pcs && pcs->IsLoggedIn();
    }
    void EditOrg(QByteArray& text) override
    {
        text.replace("<Device id=\"1000007\"/>", "<Device id=\"1000007\"/>\n      <Device id=\"1000020\"/>");
        text.replace("<Channel id=\"1000001$1$0$2\"/>",
                     "<Channel id=\"1000001$1$0$2\"/>\n      <Channel id=\"1000020$1$0$1\"/>");
        const int devices = text.indexOf("<Devices");
        const int first = text.indexOf("<Device id=", text.indexOf('>', devices));
        ASSERT_GT(first, devices);
        text.insert(first,
                    "<Device id=\"1000020\" type=\"327681\" name=\"East Gate Checkpoint\" manufacturer=\"Tolva\" "
                    "model=\"TK-100\" ip=\"127.0.0.1\" port=\"37790\" user=\"admin\" status=\"1\" unitnum=\"1\" "
                    "rights=\"1111111111111111\">\n"
                    "      <UnitNodes type=\"1\" index=\"0\" channelnum=\"1\">\n"
                    "        <Channel id=\"1000020$1$0$1\" name=\"East Gate Lane\" status=\"1\" "
                    "channelType=\"1\" rights=\"1111111111111111\" cameraType=\"1\"/>\n"
                    "      </UnitNodes>\n"
                    "    </Device>\n    ");
    }
    Zqo::DGroupParser* Store()
    {
        auto* general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(1));
        return general ? general->GetOrgParser() : nullptr;
    }
};

QString Label(TreeItem* i)
{
    return i ? i->data(0) : QStringLiteral("(none)");
}

// The kept department of that id in a window's tree.
pugi::xml_node Kept(Wyn::QDeviceTreeWnd* w, const char* id)
{
    return Wyn::TreeCtrlProbe::Kept(*w->TreeCtrl(), id);
}

std::string Parent(TreeItem* i)
{
    return i && i->parent() ? i->parent()->GetId().toStdString() : std::string();
}

// Ids of the typed devices in a device document.
std::vector<std::string> TypedDevices(const std::string& xml)
{
    pugi::xml_document doc;
    std::vector<std::string> ids;
    if (doc.load_string(xml.c_str()))
        for (pugi::xml_node d : doc.children("Device"))
            ids.push_back(std::string(d.attribute("id").value()) + " " + d.attribute("type").value() + " " +
                          d.attribute("status").value() + " " + d.child("Channel").attribute("id").value());
    return ids;
}

TEST_F(OrgChangeSimTest, EveryChangeTypeUpdatesBothTreesAndTheStoreInPlace)
{
    Wyn::QDeviceTreeModule module(nullptr, worker);
    Wyn::QDeviceTreeWnd* first = module.OrgTreeWindow();
    Wyn::QDeviceTreeWnd* second = module.SecondOrgTreeWindow();
    QAbstractItemModelTester t1(first->TreeCtrl()->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester t2(second->TreeCtrl()->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    module.show();
    ASSERT_EQ(0, module.LoadTree());
    ASSERT_TRUE(WaitUntil([&] { return second->IsSecondTreeShown() && second->FindItem("1000020$1$0$1"); }, 30000));
    ASSERT_TRUE(WaitUntil([&] { return first->FindItem("1000020") != nullptr; }, 30000));
    TreeItem* top1 = first->GetRootItem();
    TreeItem* top2 = second->GetRootItem();
    QSignalSpy loaded1(first, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    QSignalSpy loaded2(second, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    RecordingListener listener;
    worker->AddListener(&listener, 1, "");
    Zqo::DGroupParser* store = Store();
    ASSERT_NE(nullptr, store);
    auto name2 = [&](const char* code) {
        Zqo::DepInfo d;
        return store->GetDepInfo2(code, d) == 0 ? d.strName.str() : std::string("(absent)");
    };
    auto name1 = [&](const char* code) {
        Zqo::DepInfo d;
        return store->GetDepInfo(code, d) == 0 ? d.strName.str() : std::string("(absent)");
    };

    ASSERT_TRUE(WaitUntil([&] { return PictureClientLoggedIn(); }, 20000));
    std::vector<std::string> typed;

    struct Step {
        const char* command;
        std::function<bool()> done;
        std::function<std::string()> show;
    } steps[] = {
        // 5 on the second tree: renamed with its channels, counts kept.
        {"notify org-change 5 002001 Late",
         [&] {
             return name2("002001") == "Late" && Label(second->FindItem("002001")) == "Late (2/2)" &&
                    Parent(second->FindItem("1000020$1$0$1")) == "002001";
         },
         [&] { return name2("002001") + " | " + Label(second->FindItem("002001")).toStdString(); }},
        // 5 on the first tree.
        {"notify org-change 5 001002001 Depot",
         [&] { return name1("001002001") == "Depot" && Label(first->FindItem("001002001")).startsWith("Depot ("); },
         [&] { return name1("001002001") + " | " + Label(first->FindItem("001002001")).toStdString(); }},
        // 4 on the second tree, then on the first: new departments hold no
        // device, and are kept out of the trees below their parents.
        {"notify org-change 4 002002 Evening",
         [&] {
             return name2("002002") == "Evening" && !second->FindItem("002002") &&
                    std::string("002") == Kept(second, "002002").parent().attribute("id").value();
         },
         [&] { return name2("002002") + " | " + Label(second->FindItem("002002")).toStdString(); }},
        {"notify org-change 4 001001003 Canteen",
         [&] {
             return name1("001001003") == "Canteen" && !first->FindItem("001001003") &&
                    std::string("001001") == Kept(first, "001001003").parent().attribute("id").value();
         },
         [&] { return name1("001001003") + " | " + Label(first->FindItem("001001003")).toStdString(); }},
        // 6 on each tree.
        {"notify org-change 6 002002",
         [&] {
             return name2("002002") == "(absent)" && !Kept(second, "002002") && !second->FindItem("002002") &&
                    name2("002001") == "Late";
         },
         [&] { return name2("002002") + " | " + Label(second->FindItem("002002")).toStdString(); }},
        {"notify org-change 6 001001003",
         [&] { return name1("001001003") == "(absent)" && !Kept(first, "001001003") && !first->FindItem("001001003"); },
         [&] { return name1("001001003") + " | " + Label(first->FindItem("001001003")).toStdString(); }},
        // 3: the roof encoder leaves both trees.
        {"notify org-change 3 1000001$001",
         [&] { return !first->FindItem("1000001") && !second->FindItem("1000001$1$0$2"); },
         [&] { return Label(first->FindItem("1000001")).toStdString(); }},
        // 1: it comes back in North Site; its channels return to the second tree.
        {"notify org-change 1 1000001$001002",
         [&] {
             return Parent(first->FindItem("1000001")) == "001002" &&
                    Parent(second->FindItem("1000001$1$0$2")) == "002001";
         },
         [&] { return Parent(first->FindItem("1000001")) + " | " + Parent(second->FindItem("1000001$1$0$2")); }},
        // 2: moved on to Headquarters.
        {"notify org-change 2 1000001$001001$001002", [&] { return Parent(first->FindItem("1000001")) == "001001"; },
         [&] { return Parent(first->FindItem("1000001")); }},
        // 13: once a department change is applied, the picture server's
        // refresh brings the document of the typed devices.
        {"notify org-change 5 002001 Dusk",
         [&] {
             for (const ListenerCall& c : listener.Take())
                 if (c.name == "DeviceDocument")
                     typed = TypedDevices(c.text);
             return name2("002001") == "Dusk" && !typed.empty();
         },
         [&] { return name2("002001") + " | typed devices: " + std::to_string(typed.size()); }},
    };
    for (const Step& s : steps) {
        // Devices added are the one change the second tree takes by reading itself again.
        if (std::string(s.command).rfind("notify org-change 1 ", 0) == 0) {
            EXPECT_EQ(top2, second->GetRootItem());
        }
        listener.Take();
        ASSERT_EQ(0u, sim.command(s.command).rfind("ok", 0)) << s.command;
        EXPECT_TRUE(WaitUntil(s.done, 20000)) << s.command << ": " << s.show();
    }
    // Every change was made without reading the first tree again.
    EXPECT_EQ(top1, first->GetRootItem());
    EXPECT_EQ(0, loaded1.count());

    // The checkpoint with its lane, online, after the demo entrance and rule cameras and before
    // the demo's own checkpoint.
    EXPECT_EQ((std::vector<std::string>{"1000017 505 1 1000017$1$0$1", "1000018 508 1 1000018$1$0$1",
                                        "1000020 501 1 1000020$1$0$1", "1000044 501 1 1000044$1$0$1"}),
              typed);
    TreeItem* lane = second->FindItem("1000020$1$0$1");
    ASSERT_NE(nullptr, lane);
    EXPECT_EQ(1, lane->GetStatus() & 0x1);
    worker->RemoveListener(&listener);
    module.UnInitModule();
}

} // namespace
} // namespace treetest
