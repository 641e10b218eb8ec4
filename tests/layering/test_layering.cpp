// Every #include of product code resolves and runs down the layers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "IncludeLayers.h"

namespace fs = std::filesystem;

namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}

fs::path SourceRoot()
{
    const char* root = std::getenv("TOLVA_SOURCE_DIR");
    return root ? fs::path(root) : fs::path();
}

TEST(Layering, ProductIncludesResolveAndRunDownTheLayers)
{
    ASSERT_TRUE(fs::is_directory(SourceRoot() / "control"));
    const std::vector<std::string> faults = layering::IncludeFaults(SourceRoot().string());
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(Layering, EveryLayerAndGeneratedHeaderHasItsFolder)
{
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_directory(root / "control"));
    for (const layering::Layer& l : layering::Layers())
        EXPECT_TRUE(fs::is_directory(root / l.folder)) << l.folder << " is listed but does not exist";
    const std::vector<std::string> generated = layering::GeneratedHeaders(root.string());
    EXPECT_EQ(generated, (std::vector<std::string>{"protocol/CFLOperationIds.h", "sdk/Src/PavoCmdIds.h"}));
    for (const std::string& g : generated) {
        EXPECT_GE(layering::LayerOf(g), 0) << g;
        EXPECT_FALSE(fs::exists(root / g)) << g << " is generated, yet a file of that name stands in the tree";
    }
}

// The README's Layout names every layer folder, lowest first.
TEST(Layering, LayersFollowTheReadmeLayout)
{
    std::ifstream in(SourceRoot() / "README.md");
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    const std::string::size_type begin = readme.find("\n## Layout\n");
    ASSERT_NE(begin, std::string::npos);
    const std::string layout = readme.substr(begin, readme.find("\n## ", begin + 1) - begin);
    int lastRank = -1;
    std::string::size_type lastAt = 0;
    std::string lastFolder;
    for (const layering::Layer& l : layering::Layers()) {
        const std::string::size_type at = layout.find(std::string("`") + l.folder + "/`");
        ASSERT_NE(at, std::string::npos) << l.folder << " is not in the README's Layout";
        if (l.rank > lastRank) {
            EXPECT_GT(at, lastAt) << l.folder << " (rank " << l.rank << ") is listed before " << lastFolder;
        }
        lastRank = l.rank;
        lastAt = at;
        lastFolder = l.folder;
    }
}

TEST(Layering, LayersOfPaths)
{
    struct Case {
        const char* path;
        int layer;
    } const cases[] = {
        {"platform/qbx/DMutex.h", 0},
        {"platform/sip/SipAgent.h", 1},
        {"streamparser/StreamParser.h", 2},
        {"platform/player/Player.h", 3},
        {"protocol/messages/CFLCULogin.h", 4},
        {"model/OrgStore.h", 5},
        {"sdk/toolkit/XmlCodec.h", 6},
        {"sdk/Src/IPavoEntity.h", 7},
        {"transport/RTSP/RtspClient.h", 8},
        {"sdk/Module/CMSClientMdl.h", 9},
        {"hub/IHubComponent.h", 10},
        {"components/Common/ListenerSet.h", 11},
        {"components/DeviceInfo/IDeviceInfoComponent.h", 12},
        {"components/AlarmAnalyse/IAlarmAnalyseComponent.h", 13},
        {"components/picaccess/PicRecords.h", 13},
        {"components/Login/IClientInitComponent.h", 14},
        {"components/recordaccess/IRecordAccessComponent.h", 16},
        {"ui/common/QCommon.h", 17},
        {"ui/VideoWnd/ISnapPic.h", 18},
        {"ui/AlarmLink/QAlarmSound.h", 19},
        {"ui/AlarmManage/QAlarmManageCtrl.h", 20},
        {"ui/RealMonitor/IRealMonitorCtrl.h", 21},
        {"ui/task/QTaskCtrlManager.h", 22},
        {"ui/talk/TalkSession.h", 19},
        {"ui/playback/TimePlaybackRecords.h", 20},
        {"ui/tvwall/TVWallTreeBinding.h", 20},
        {"ui/RealMonitor/LiveInstantPlayback.h", 21},
        {"ui/RealMonitor/face/CIvsFDlg.h", 21},
        {"control/WynData/WynData.h", 23},
        {"control/WynData/IHubComponent.h", 23}, // a hub interface outside hub/ is the module hub's
        {"control/TolvaOcxQt.h", 24},
        {"simulator/SimServer.h", 25},
        {"tests/control/HubFakes.h", -1},
        {"bench/org_load/main.cpp", -1},
        {"README.md", -1},
        {"newfolder/Thing.h", -2},
        {"platform/newlib/Thing.h", -2},
        {"testsuite/Thing.h", -2},          // not tests/
        {"hubs/Thing.h", -2},               // not hub/
        {"components/NewPart/Thing.h", -2}, // every folder of components/ has its rank
        {"components/Thing.h", -2},
        {"ui/NewModule/Thing.h", -2}, // and every folder of ui/
        {"ui/Thing.h", -2},
        {"sdk/Other/Thing.h", -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layering::LayerOf(c.path), c.layer) << c.path;
}

class LayeringFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() /
                 ("tolva-layering-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        Write("cmake/Names.cmake", "  tolva_write_if_changed(${TOLVA_GENERATED_DIR}/protocol/OpIds.h\n");
    }
    void TearDown() override { fs::remove_all(m_root); }
    void Write(const std::string& rel, const std::string& text)
    {
        const fs::path p = m_root / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::vector<std::string> Faults() { return layering::IncludeFaults(m_root.string()); }
    fs::path m_root;
};

TEST_F(LayeringFixture, DownwardOwnFolderGeneratedAndSystemIncludesPass)
{
    Write("platform/qbx/DMutex.h", "#pragma once\n");
    Write("platform/RuleSketch/Rule.h", "#include <qbx/DMutex.h>\n");
    Write("platform/zvconfigsdk/Cfg.h", "#include \"RuleSketch/Rule.h\"\n");
    Write("protocol/Msg.h", "#include \"qbx/DMutex.h\"\n#include <string>\n#include <sys/socket.h>\n");
    Write("protocol/messages/Login.h", "#include \"protocol/Msg.h\"\n#include \"protocol/OpIds.h\"\n");
    Write("protocol/Factory.cpp", "#include \"protocol/messages/Login.h\"\n");
    Write("sdk/Src/Entity.h", "#include \"protocol/Msg.h\"\n#include <protocol/OpIds.h>\n");
    Write("transport/Rtp.h", "#include \"protocol/Msg.h\"\n");
    Write("sdk/Module/Cms.h", "#include \"transport/Rtp.h\"\n#include \"sdk/Src/Entity.h\"\n");
    Write("hub/IHubComponent.h", "#include <cstring>\n");
    Write("components/Common/Queue.h", "#include \"hub/IHubComponent.h\"\n");
    Write("components/DeviceInfo/IDevice.h", "#include \"components/Common/Queue.h\"\n");
    Write("components/Login/Login.cpp", "#include \"hub/IHubComponent.h\"\n#include \"Local.h\"\n"
                                        "#include \"components/DeviceInfo/IDevice.h\"\n");
    Write("components/Login/Local.h", "\n");
    Write("components/Task/Task.cpp", "#include \"components/Login/Local.h\"\n");
    Write("ui/common/Kit.h", "#include \"components/Login/Local.h\"\n#include <QWidget>\n");
    Write("ui/RealMonitor/ILiveView.h", "#include \"ui/common/Kit.h\"\n#include \"components/Task/Task.cpp\"\n");
    Write("ui/task/TaskHubPlugin.cpp", "#include \"ui/RealMonitor/ILiveView.h\"\n");
    Write("control/WynData/WynData.cpp", "#include \"ui/RealMonitor/ILiveView.h\"\n#include \"ui_form.h\"\n");
    Write("simulator/Sim.cpp", "#include \"protocol/Msg.h\"\n#include \"Sim.moc\"\n");
    Write("tests/control/t.cpp", "#include \"control/WynData/WynData.cpp\"\n#include \"missing.h\"\n");
    Write("build-asan/CMakeCache.txt", "\n");
    Write("build-asan/generated/x.cpp", "#include \"control/Missing.h\"\n");
    const std::vector<std::string> faults = Faults();
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(LayeringFixture, PlantedFaultsAreReported)
{
    Write("platform/qbx/DMutex.h", "#pragma once\n");
    Write("platform/axserver/Ax.h", "#pragma once\n");
    Write("model/Store.h", "#pragma once\n");
    Write("sdk/Module/Cms.h", "#pragma once\n");
    Write("simulator/SimServer.h", "#pragma once\n");
    Write("control/WynData/WynData.h", "#pragma once\n");
    Write("ui/common/INotice.h", "#pragma once\n");
    // Upward.
    Write("protocol/Msg.cpp", "// protocol\n#include \"model/Store.h\"\n");
    Write("platform/qbx/Log.cpp", "  #  include <model/Store.h>\n");
    Write("components/TalkStream/Talk.cpp", "#include \"control/WynData/WynData.h\"\n");
    Write("components/TalkStream/Popup.cpp", "#include \"ui/common/INotice.h\"\n");
    Write("transport/Rtp.cpp", "#include \"sdk/Module/Cms.h\"\n"); // of one rank before the ranks were split
    // A new hub interface outside hub/: its users include upward.
    Write("control/WynData/ITalkComponent.h", "#include \"hub/IHubComponent.h\"\n");
    Write("hub/IHubComponent.h", "#pragma once\n");
    Write("components/TalkStream/TalkOper.h", "#include \"control/WynData/ITalkComponent.h\"\n");
    // The hub reaching the control that owns it.
    Write("control/TolvaOcxQt.h", "#include \"control/WynData/WynData.h\"\n");
    Write("control/WynData/WynDataRelay.cpp", "#include \"control/TolvaOcxQt.h\"\n");
    // Unresolved product code, generated headers that nothing generates.
    Write("model/Tree.cpp", "#include \"sdk/Src/PavoCmdIds.h\"\n#include <qbx/Gone.h>\n#include \"Gone.h\"\n");
    // Same rank.
    Write("platform/sip/Sip.cpp", "#include \"axserver/Ax.h\"\n");
    Write("page/Page.cpp", "#include \"simulator/SimServer.h\"\n");
    // Folders without a layer, by name and not by prefix.
    Write("odd/Thing.cpp", "\n");
    Write("platform/newlib/Lib.h", "\n");
    Write("testsuite/Case.cpp", "\n");
    Write("buildtools/Gen.cpp", "\n");
    EXPECT_EQ(Joined(Faults()),
              "buildtools/Gen.cpp: folder has no layer\n"
              "components/TalkStream/Popup.cpp:1: ui/common/INotice.h (ui/common) above components/TalkStream\n"
              "components/TalkStream/Talk.cpp:1: control/WynData/WynData.h (control/WynData) above "
              "components/TalkStream\n"
              "components/TalkStream/TalkOper.h:1: control/WynData/ITalkComponent.h (control/WynData) above "
              "components/TalkStream\n"
              "control/WynData/WynDataRelay.cpp:1: control/TolvaOcxQt.h (control) above control/WynData\n"
              "model/Tree.cpp:1: sdk/Src/PavoCmdIds.h not found\n"
              "model/Tree.cpp:2: qbx/Gone.h not found\n"
              "model/Tree.cpp:3: Gone.h not found\n"
              "odd/Thing.cpp: folder has no layer\n"
              "page/Page.cpp:1: simulator/SimServer.h (simulator) beside page\n"
              "platform/newlib/Lib.h: folder has no layer\n"
              "platform/qbx/Log.cpp:1: model/Store.h (model) above platform/qbx\n"
              "platform/sip/Sip.cpp:1: platform/axserver/Ax.h (platform/axserver) beside platform/sip\n"
              "protocol/Msg.cpp:2: model/Store.h (model) above protocol\n"
              "testsuite/Case.cpp: folder has no layer\n"
              "transport/Rtp.cpp:1: sdk/Module/Cms.h (sdk/Module) above transport\n");
}

// The helpers of the four modules split into widgets and helpers are their
// folders' own: inside the folder they are reached freely, from outside only
// the modules' interfaces and widgets are.
TEST_F(LayeringFixture, ModuleHelpersAreReachedOnlyInsideTheirFolder)
{
    Write("ui/common/Kit.h", "#pragma once\n");
    Write("ui/VideoWnd/QRealMonitorWnd.h", "#pragma once\n");
    Write("ui/talk/TalkSession.h", "#pragma once\n");
    Write("ui/talk/CMixer.h", "#pragma once\n");
    Write("ui/talk/ITalkCtrl.h", "#pragma once\n");
    Write("ui/talk/QTalkMonitorCtrl.cpp", "#include \"ui/talk/TalkSession.h\"\n#include \"ui/talk/CMixer.h\"\n");
    Write("ui/talk/TalkHubPlugin.cpp", "#include \"ui/talk/TalkSession.h\"\n");
    Write("ui/playback/TimePlaybackRecords.h", "#pragma once\n");
    Write("ui/playback/QLocalPlayBackCtrl.h", "#pragma once\n");
    Write("ui/playback/QTimePlayBackCtrl.cpp", "#include \"TimePlaybackRecords.h\"\n");
    Write("ui/RealMonitor/LiveTaskRunner.h", "#pragma once\n");
    Write("ui/RealMonitor/ILiveView.h", "#pragma once\n");
    Write("ui/RealMonitor/face/CIvsFDlg.cpp", "#include \"ui/RealMonitor/LiveTaskRunner.h\"\n");
    Write("ui/tvwall/TVWallSelection.h", "#pragma once\n");
    Write("ui/tvwall/DeviceAbility.h", "#pragma once\n");
    Write("ui/tvwall/ITvMatrixWindow.h", "#pragma once\n");
    // From outside: interfaces and widgets pass, helpers do not.
    Write("ui/localres/QLocalResMgrCtrl.cpp", "#include \"ui/playback/QLocalPlayBackCtrl.h\"\n"
                                              "#include \"ui/playback/TimePlaybackRecords.h\"\n");
    Write("ui/task/QTaskCtrlManager.cpp", "#include \"ui/RealMonitor/LiveTaskRunner.h\"\n"
                                          "#include \"ui/RealMonitor/ILiveView.h\"\n"
                                          "#include \"ui/tvwall/TVWallSelection.h\"\n");
    Write("ui/emap/QEmapCtrl.cpp", "#include \"ui/tvwall/ITvMatrixWindow.h\"\n#include \"ui/tvwall/DeviceAbility.h\"\n"
                                   "#include \"ui/talk/TalkSession.h\"\n#include \"ui/talk/ITalkCtrl.h\"\n");
    Write("control/WynData/WynDataModules.cpp", "#include \"ui/talk/TalkSession.h\"\n");
    EXPECT_EQ(Joined(Faults()),
              "control/WynData/WynDataModules.cpp:1: ui/talk/TalkSession.h (ui/talk) is a class, not an interface\n"
              "ui/emap/QEmapCtrl.cpp:2: ui/tvwall/DeviceAbility.h (ui/tvwall) is a helper of its module\n"
              "ui/emap/QEmapCtrl.cpp:3: ui/talk/TalkSession.h (ui/talk) is a helper of its module\n"
              "ui/localres/QLocalResMgrCtrl.cpp:2: ui/playback/TimePlaybackRecords.h (ui/playback) is a helper of "
              "its module\n"
              "ui/task/QTaskCtrlManager.cpp:1: ui/RealMonitor/LiveTaskRunner.h (ui/RealMonitor) is a helper of its "
              "module\n"
              "ui/task/QTaskCtrlManager.cpp:3: ui/tvwall/TVWallSelection.h (ui/tvwall) is a helper of its module\n");
}

// The loops that were inside components/: a contract of the login included by
// the components the login drives, the tree reaching the login, the picture
// and recording catalogues including each other.
TEST_F(LayeringFixture, LoopsInsideComponentsAreReported)
{
    Write("components/Login/IInitCallback.h", "#pragma once\n");
    Write("components/Login/IClientInitComponent.h", "#pragma once\n");
    Write("components/Login/CLogin.cpp", "#include \"components/DeviceInfo/IDeviceInfoComponent.h\"\n"
                                         "#include \"components/AlarmAnalyse/IAlarmAnalyseComponent.h\"\n"
                                         "#include \"components/TreeDataManager/ITreeDataMgrComponent.h\"\n");
    Write("components/DeviceInfo/IDeviceInfoComponent.h", "#include \"components/Login/IInitCallback.h\"\n");
    Write("components/AlarmAnalyse/IAlarmAnalyseComponent.h",
          "#include \"components/Login/IInitCallback.h\"\n#include \"components/DeviceInfo/IDeviceInfoComponent.h\"\n");
    Write("components/TreeDataManager/ITreeDataMgrComponent.h",
          "#include \"components/Login/IClientInitComponent.h\"\n"
          "#include \"components/AlarmAnalyse/IAlarmAnalyseComponent.h\"\n");
    Write("components/picaccess/PicRecords.h", "#include \"components/recordaccess/LocalRecInfo.h\"\n");
    Write("components/recordaccess/LocalRecInfo.h", "#pragma once\n");
    Write("components/recordaccess/CRecordAccess.cpp", "#include \"components/picaccess/PicRecords.h\"\n");
    EXPECT_EQ(Joined(Faults()),
              "components/AlarmAnalyse/IAlarmAnalyseComponent.h:1: components/Login/IInitCallback.h "
              "(components/Login) above components/AlarmAnalyse\n"
              "components/DeviceInfo/IDeviceInfoComponent.h:1: components/Login/IInitCallback.h "
              "(components/Login) above components/DeviceInfo\n"
              "components/TreeDataManager/ITreeDataMgrComponent.h:1: components/Login/IClientInitComponent.h "
              "(components/Login) above components/TreeDataManager\n"
              "components/TreeDataManager/ITreeDataMgrComponent.h:2: "
              "components/AlarmAnalyse/IAlarmAnalyseComponent.h (components/AlarmAnalyse) beside "
              "components/TreeDataManager\n"
              "components/picaccess/PicRecords.h:1: components/recordaccess/LocalRecInfo.h "
              "(components/recordaccess) above components/picaccess\n");
}

// The loops that were inside ui/: the snapshot manager's interface in local
// resources, which includes the playback and video windows that use it; the
// alarm speech in the alarm centre, which includes the linkage that uses it;
// the task module and the hub reaching the live view's class; the live view
// reaching up into the task module or a peer.
TEST_F(LayeringFixture, LoopsInsideUiAreReported)
{
    Write("ui/localres/ISnapPic.h", "#pragma once\n");
    Write("ui/localres/QLocalResMgrCtrl.cpp", "#include \"ui/playback/QLocalPlayBackCtrl.h\"\n");
    Write("ui/playback/QLocalPlayBackCtrl.h", "#include \"ui/VideoWnd/QRealMonitorWnd.h\"\n");
    Write("ui/playback/QTimePlayBackCtrlPlay.cpp", "#include \"ui/localres/ISnapPic.h\"\n");
    Write("ui/VideoWnd/QRealMonitorWnd.h", "#pragma once\n");
    Write("ui/VideoWnd/QRealMonitorWndLocal.cpp", "#include \"ui/localres/ISnapPic.h\"\n");
    Write("ui/AlarmManage/QAlarmSound.h", "#pragma once\n");
    Write("ui/AlarmManage/QAlarmManageAlarmShowDlg.cpp", "#include \"ui/AlarmLink/QAlarmLinkCtrl.h\"\n");
    Write("ui/AlarmLink/QAlarmLinkCtrl.h", "#pragma once\n");
    Write("ui/AlarmLink/QAlarmLinkCtrl.cpp", "#include \"ui/AlarmManage/QAlarmSound.h\"\n");
    Write("ui/RealMonitor/QRealMonitorCtrl.h", "#include \"ui/tvwall/QEmapTVMatrixWnd.h\"\n");
    Write("ui/RealMonitor/QRealMonitorCtrl.cpp", "#include \"ui/task/QTaskCtrlManager.h\"\n"
                                                 "#include \"ui/emap/IEmapCtrl.h\"\n");
    Write("ui/tvwall/QEmapTVMatrixWnd.h", "#pragma once\n");
    Write("ui/emap/IEmapCtrl.h", "#pragma once\n");
    Write("ui/task/QTaskCtrlManager.h", "#pragma once\n");
    Write("ui/task/TaskHubPlugin.cpp", "#include \"ui/RealMonitor/QRealMonitorCtrl.h\"\n"
                                       "#include \"ui/RealMonitor/ILiveView.h\"\n"
                                       "#include \"ui/DeviceTree/TreeItem.h\"\n");
    Write("ui/RealMonitor/ILiveView.h", "#pragma once\n");
    Write("control/WynData/WynDataModules.cpp", "#include \"ui/RealMonitor/QRealMonitorCtrl.h\"\n"
                                                "#include \"ui/RealMonitor/ILiveView.h\"\n"
                                                "#include \"ui/DeviceTree/TreeItem.h\"\n");
    Write("ui/common/QCommon.h", "#include \"ui/DeviceTree/TreeItem.h\"\n");
    Write("ui/DeviceTree/TreeItem.h", "#include \"ui/common/QCommon.h\"\n");
    EXPECT_EQ(Joined(Faults()),
              "control/WynData/WynDataModules.cpp:1: ui/RealMonitor/QRealMonitorCtrl.h (ui/RealMonitor) is a class, "
              "not an interface\n"
              "ui/AlarmLink/QAlarmLinkCtrl.cpp:1: ui/AlarmManage/QAlarmSound.h (ui/AlarmManage) above ui/AlarmLink\n"
              "ui/RealMonitor/QRealMonitorCtrl.cpp:1: ui/task/QTaskCtrlManager.h (ui/task) above ui/RealMonitor\n"
              "ui/RealMonitor/QRealMonitorCtrl.cpp:2: ui/emap/IEmapCtrl.h (ui/emap) beside ui/RealMonitor\n"
              "ui/VideoWnd/QRealMonitorWndLocal.cpp:1: ui/localres/ISnapPic.h (ui/localres) above ui/VideoWnd\n"
              "ui/common/QCommon.h:1: ui/DeviceTree/TreeItem.h (ui/DeviceTree) above ui/common\n"
              "ui/playback/QTimePlayBackCtrlPlay.cpp:1: ui/localres/ISnapPic.h (ui/localres) above ui/playback\n"
              "ui/task/TaskHubPlugin.cpp:1: ui/RealMonitor/QRealMonitorCtrl.h (ui/RealMonitor) is a class, not an "
              "interface\n");
}

// ui/ reaches the SDK's function modules only where no component carries
// that traffic yet: each file below, through the entity and the modules named
// (space-separated headers of sdk/Src/), for its reason. A file that no longer
// does leaves the list.
struct SdkModuleUser {
    const char* file;
    const char* modules;
    const char* reason;
};
const SdkModuleUser kSdkModuleUsers[] = {
    {"ui/AlarmLink/QAlarmLinkListShowLink.cpp", "IPavoPowerEnergy.h",
     "outputs of power-and-energy devices: no component"},
    {"ui/AlarmManage/QAlarmManageAlarmOutListDlg.cpp", "IPavoPowerEnergy.h",
     "outputs of power-and-energy devices: no component"},
    {"ui/query/QQueryAlarmCtrl.cpp", "IPavoPowerEnergy.h", "outputs of power-and-energy devices: no component"},
    {"ui/DeviceTree/TreeMsgTransfer.cpp", "IPavoGeneral.h IPavoPec.h",
     "the tree's messages, groups and owner files: no component"},
    {"ui/DeviceTree/TreeMsgTransferStatus.cpp", "IPavoPec.h",
     "the tree's status queries of doors and alarm hosts: no component"},
    {"ui/IvsPcStat/QIvsPcStatCtrl.cpp", "IPavoIntelligent.h", "people-count queries: no component"},
    {"ui/IvsPcStat/QIvsPcStatCtrlQuery.cpp", "IPavoIntelligent.h", "people-count queries: no component"},
    {"ui/RealMonitor/QAlarmSendCtrl.cpp", "IPavoGeneral.h", "alarm send and video sharing between users: no component"},
    {"ui/VideoWnd/QRealMonitorWndIvs.cpp", "IPavoIntelligent.h",
     "a tracking target drawn by range: the overlay's port link takes the module once, the window at each call"},
    {"ui/emap/QEmapCtrl.cpp", "IPavoGeneral.h", "the map's configuration: no component"},
};

// The use is one the file's entry allows: any use but the include of a module not named.
bool Allowed(const SdkModuleUser& u, const std::string& use)
{
    const std::string tail = " is an SDK function module";
    if (use.size() < tail.size() || use.compare(use.size() - tail.size(), tail.size(), tail) != 0)
        return true;
    const std::string header = use.substr(0, use.size() - tail.size());
    const std::string name = header.substr(header.rfind('/') + 1);
    std::istringstream modules(u.modules);
    for (std::string m; modules >> m;)
        if (m == name)
            return true;
    return name == "IPavoEntity.h";
}

TEST(Layering, UiReachesSdkFunctionModulesOnlyWhereNoComponentCarriesTheTraffic)
{
    ASSERT_TRUE(fs::is_directory(SourceRoot() / "ui"));
    std::map<std::string, const SdkModuleUser*> allowed;
    for (const SdkModuleUser& u : kSdkModuleUsers)
        allowed[u.file] = &u;
    std::set<std::string> seen;
    std::vector<std::string> unexpected;
    for (const std::string& use : layering::UiSdkModuleUses(SourceRoot().string())) {
        const std::string file = use.substr(0, use.find(':'));
        seen.insert(file);
        const auto entry = allowed.find(file);
        if (entry == allowed.end() || !Allowed(*entry->second, use))
            unexpected.push_back(use);
    }
    EXPECT_TRUE(unexpected.empty()) << Joined(unexpected);
    for (const auto& entry : allowed)
        EXPECT_TRUE(seen.count(entry.first)) << entry.first << " (" << entry.second->reason
                                             << ") no longer uses an SDK function module: take it off the list";
}

TEST_F(LayeringFixture, UiUsesOfSdkFunctionModulesAreReported)
{
    Write("sdk/Src/IPavoPtz.h", "#pragma once\n");
    Write("sdk/Src/IPavoEntity.h", "#pragma once\n");
    Write("sdk/Src/PavoRecordsAlarm.h", "#pragma once\n");
    Write("sdk/Module/CMSClientMdl.h", "#pragma once\n");
    Write("components/Ptz/CPtz.cpp", "#include \"sdk/Src/IPavoPtz.h\"\n"
                                     "    m_ptz->AddCallbackInfo(&OnSdk, this);\n");
    Write("ui/common/Kit.h", "#pragma once\n");
    // Record types, an own header, comments and other calls pass.
    Write("ui/query/Panel.cpp", "#include \"sdk/Src/PavoRecordsAlarm.h\"\n#include \"ui/common/Kit.h\"\n"
                                "// no AddCallbackInfo( here, nor GetFuncMdl(\n"
                                "    m_pPtz->PtzCtrlOut(id, open); // not GetFuncMdl(0)\n"
                                "    list.AddCallbackInfoLater();\n");
    // Module interfaces, the entity's modules taken, callbacks registered.
    Write("ui/plate/Entrance.cpp", "#include \"sdk/Src/IPavoEntity.h\"\n"
                                   "#include <sdk/Module/CMSClientMdl.h>\n"
                                   "    m_bay = entity->GetFuncMdl(7);\n"
                                   "    m_bay->AddCallbackInfo (&Cb, this);\n");
    Write("ui/emap/Map.h", "  #  include \"sdk/Src/IPavoPtz.h\"\n");
    EXPECT_EQ(Joined(layering::UiSdkModuleUses(m_root.string())),
              "ui/emap/Map.h:1: sdk/Src/IPavoPtz.h is an SDK function module\n"
              "ui/plate/Entrance.cpp:1: sdk/Src/IPavoEntity.h is an SDK function module\n"
              "ui/plate/Entrance.cpp:2: sdk/Module/CMSClientMdl.h is an SDK function module\n"
              "ui/plate/Entrance.cpp:3: takes an SDK function module\n"
              "ui/plate/Entrance.cpp:4: registers an SDK callback\n");
}

// A folder of platform/ is written one way: here qbx/ without "platform/"
// (two against one), sip/ with it (the only way it is written).
TEST_F(LayeringFixture, EachPlatformFolderIsWrittenOneWay)
{
    Write("platform/qbx/DMutex.h", "#pragma once\n");
    Write("platform/qbx/DLog.h", "#include \"qbx/DMutex.h\"\n#include \"DMutex.h\"\n");
    Write("platform/sip/ISip.h", "#include \"platform/qbx/DMutex.h\"\n");
    Write("protocol/Msg.h", "#include <qbx/DMutex.h>\n#include \"platform/sip/ISip.h\"\n");
    EXPECT_EQ(Joined(Faults()), "platform/sip/ISip.h:1: platform/qbx/DMutex.h spelled apart from qbx/...\n");
    // One against one: the short way is the one.
    Write("protocol/Msg.h", "#include \"platform/sip/ISip.h\"\n");
    EXPECT_EQ(Joined(Faults()), "platform/sip/ISip.h:1: platform/qbx/DMutex.h spelled apart from qbx/...\n");
    // Two against one the other way.
    Write("protocol/Msg.h", "#include \"platform/qbx/DMutex.h\"\n");
    EXPECT_EQ(Joined(Faults()), "platform/qbx/DLog.h:1: qbx/DMutex.h spelled apart from platform/qbx/...\n");
}

// A generated header stands in the folder that generates it.
TEST_F(LayeringFixture, GeneratedHeadersTakeTheirFoldersRank)
{
    Write("platform/qbx/Log.cpp", "#include \"protocol/OpIds.h\"\n");
    EXPECT_EQ(Joined(Faults()), "platform/qbx/Log.cpp:1: protocol/OpIds.h (protocol) above platform/qbx\n");
}

} // namespace
