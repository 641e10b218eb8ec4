// Every #include of product code runs down the layers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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

TEST(Layering, ProductIncludesRunDownTheLayers)
{
    const char* root = std::getenv("TOLVA_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(fs::is_directory(fs::path(root) / "control"));
    const std::vector<std::string> faults = layering::UpwardIncludes(root);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(Layering, LayersOfPaths)
{
    struct Case {
        const char* path;
        int layer;
    } const cases[] = {
        {"platform/qbx/DMutex.h", 0},
        {"streamparser/StreamParser.h", 0},
        {"protocol/messages/CFLCULogin.h", 1},
        {"model/OrgStore.h", 2},
        {"sdk/toolkit/XmlCodec.h", 3},
        {"sdk/Src/IPavoEntity.h", 4},
        {"sdk/Module/CMSClientMdl.h", 5},
        {"transport/RTSP/RtspClient.h", 5},
        {"control/WynData/IHubComponent.h", 6},
        {"control/WynData/ModuleRegistry.h", 6},
        {"control/WynData/Init.cpp", 9}, // a capital I alone does not make an interface
        {"control/WynData/IHubComponent.cpp", 9},
        {"components/Login/CLoginEngine.h", 7},
        {"ui/LiveView/ILiveView.h", 8},
        {"control/WynData/WynData.h", 9},
        {"simulator/SimServer.h", 10},
        {"tests/control/HubFakes.h", -1},
        {"bench/org_load/main.cpp", -1},
        {"README.md", -1},
        {"newfolder/Thing.h", -2},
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
    }
    void TearDown() override { fs::remove_all(m_root); }
    void Write(const std::string& rel, const std::string& text)
    {
        const fs::path p = m_root / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::vector<std::string> Faults() { return layering::UpwardIncludes(m_root.string()); }
    fs::path m_root;
};

TEST_F(LayeringFixture, DownwardAndSideIncludesPass)
{
    Write("platform/qbx/DMutex.h", "#pragma once\n");
    Write("protocol/Msg.h", "#include \"qbx/DMutex.h\"\n#include <qbx/DMutex.h>\n#include <string>\n");
    Write("protocol/messages/Login.h", "#include \"protocol/Msg.h\"\n");
    Write("protocol/Factory.cpp", "#include \"protocol/messages/Login.h\"\n");
    Write("sdk/Src/Entity.h", "#include \"protocol/Msg.h\"\n");
    Write("control/WynData/IHubComponent.h", "#include \"sdk/Src/Entity.h\"\n");
    Write("components/Login/Login.cpp", "#include \"control/WynData/IHubComponent.h\"\n#include \"Local.h\"\n");
    Write("components/Login/Local.h", "\n");
    Write("ui/LiveView/ILiveView.h", "#include \"components/Login/Local.h\"\n");
    Write("control/WynData/WynData.cpp", "#include \"ui/LiveView/ILiveView.h\"\n#include \"ui_form.h\"\n");
    Write("tests/control/t.cpp", "#include \"control/WynData/WynData.cpp\"\n");
    const std::vector<std::string> faults = Faults();
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(LayeringFixture, UpwardIncludesAreReported)
{
    Write("platform/qbx/DMutex.h", "#pragma once\n");
    Write("model/Store.h", "#pragma once\n");
    Write("sdk/Module/Cms.h", "#pragma once\n");
    Write("control/WynData/WynData.h", "#pragma once\n");
    Write("ui/Notice/INotice.h", "#pragma once\n");
    // Each planted file includes one header above its own layer.
    Write("protocol/Msg.cpp", "// protocol\n#include \"model/Store.h\"\n");
    Write("sdk/Src/Entity.cpp", "#include \"sdk/Module/Cms.h\"\n");
    Write("platform/qbx/Log.cpp", "  #  include <model/Store.h>\n");
    Write("components/Talk/Talk.cpp", "#include \"control/WynData/WynData.h\"\n");
    Write("components/Talk/Popup.cpp", "#include \"ui/Notice/INotice.h\"\n");
    Write("control/WynData/ITalk.h", "#include \"ui/Notice/INotice.h\"\n");
    Write("odd/Thing.cpp", "\n");
    EXPECT_EQ(Joined(Faults()), "components/Talk/Popup.cpp:1: ui/Notice/INotice.h (ui) above components\n"
                                "components/Talk/Talk.cpp:1: control/WynData/WynData.h (control) above components\n"
                                "control/WynData/ITalk.h:1: ui/Notice/INotice.h (ui) above hub interfaces\n"
                                "odd/Thing.cpp: folder has no layer\n"
                                "platform/qbx/Log.cpp:1: model/Store.h (model) above platform\n"
                                "protocol/Msg.cpp:2: model/Store.h (model) above protocol\n"
                                "sdk/Src/Entity.cpp:1: sdk/Module/Cms.h (sdk modules) above sdk\n");
}

} // namespace
