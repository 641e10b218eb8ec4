#pragma once
// A central server client logged in to a tolva-sim of the demo
// organisation (digest login), with the organisation in its stores when a
// test asks for it.
#include "../sdk_module/CmsFixture.h"
#include "../sdk_module/SimProcess.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include <cstring>

namespace cmstest {

class SimLoginFixture : public CmsFixture {
protected:
    void SetUp() override
    {
        CmsFixture::SetUp();
        loginPort = sim.Start({"--port", "0", "--password", "demo123", "--quiet"});
        ASSERT_GT(loginPort, 0);
        Seen a;
        ASSERT_TRUE(Login(3, "demo123", a));
        ASSERT_EQ(1000443, a.result);
        ASSERT_TRUE(Login(5, "demo123", a));
        ASSERT_EQ(0, a.result);
    }
    void TearDown() override
    {
        CmsFixture::TearDown();
        sim.Kill();
    }
    SimProcess sim;
};

} // namespace cmstest
