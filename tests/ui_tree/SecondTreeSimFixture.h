#pragma once
// Logged in to tolva-sim with the demo organisation and a second tree of
// patrol routes, with a tree message worker on the SDK entity.
#include <QFile>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

#include "components/TreeDataManager/TreeSharedState.h"
#include "tests/components/LoginSimFixture.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace treetest {

// Patrol Routes (002) holds Night Round (002001) with Roof East, then Roof
// North and the roof hatch contact of the demo's roof encoder 1000001.
class SecondTreeSimFixture : public logintest::LoginSimFixture {
protected:
    void SetUp() override
    {
        QFile demo(QString::fromStdString(simtest::demoOrg()));
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        QByteArray text = demo.readAll();
        const int devices = text.indexOf("  <Devices");
        ASSERT_GT(devices, 0);
        text.insert(devices, "  <Department coding=\"002\" name=\"Patrol Routes\">\n"
                             "    <Department coding=\"002001\" name=\"Night Round\" depsort=\"1\">\n"
                             "      <Channel id=\"1000001$1$0$2\"/>\n"
                             "    </Department>\n"
                             "    <Channel id=\"1000001$1$0$1\"/>\n"
                             "    <Channel id=\"1000001$3$0$1\"/>\n"
                             "  </Department>\n");
        EditOrg(text);
        // Of this process: the tree programs on this fixture run side by side.
        orgFile = std::string(::testing::TempDir()) + "/two-trees-org-" + std::to_string(getpid()) + ".xml";
        QFile out(QString::fromStdString(orgFile));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(text.size(), out.write(text));
        out.close();
        ASSERT_NO_FATAL_FAILURE(StartAll({"--org", orgFile}));
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
        ASSERT_TRUE(WaitUntil([] { return Wyn::TreeShared::Parser() != nullptr; }, 20000));
        ASSERT_TRUE(tree->WaitIdle(20000));
        worker = new Wyn::CTreeMsgTransfer;
        ASSERT_EQ(0, worker->Init(entity));
    }
    void TearDown() override
    {
        if (worker) {
            worker->UnInit();
            worker->release();
        }
        LoginSimFixture::TearDown();
        if (!orgFile.empty())
            std::remove(orgFile.c_str());
    }
    // Further changes to the organisation file before the simulator reads it.
    virtual void EditOrg(QByteArray&) {}
    std::string orgFile;
    Wyn::CTreeMsgTransfer* worker = nullptr;
};

} // namespace treetest
