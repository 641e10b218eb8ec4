#pragma once
// Logged in to tolva-sim as the hub does, with the demo organisation read
// into the tree store, and a tree message worker on the entity.
#include <chrono>
#include <gtest/gtest.h>

#include "components/TreeDataManager/TreeSharedState.h"
#include "tests/components/LoginSimFixture.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace treetest {

class DemoSimFixture : public logintest::LoginSimFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartAll());
        // A simulator that did not start fails the test here, not in the login.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
        // The organisation store is the tree's once the answer is in.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Wyn::TreeShared::Parser() && std::chrono::steady_clock::now() < end)
            tree->WaitIdle(100);
        ASSERT_NE(nullptr, Wyn::TreeShared::Parser());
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
    }
    // The tree message worker on the logged-in entity.
    Wyn::CTreeMsgTransfer* worker = nullptr;
};

} // namespace treetest
