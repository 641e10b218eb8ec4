#pragma once
// A central server client on a fixture Base, logged in to a tolva-sim of the
// demo organisation; SimLoginFixture logs in by digest in its set-up.
#include "../sdk_module/CmsFixture.h"
#include "../sdk_module/SimProcess.h"

namespace cmstest {

template <class Base>
class SimOn : public Base {
protected:
    void TearDown() override
    {
        Base::TearDown();
        sim.Kill();
    }
    // Starts the simulator and logs in: by digest (the first, plain try is
    // refused), or plainly to a simulator that takes plain logins only.
    void LogInToSim(bool plainOnly)
    {
        std::vector<std::string> args{"--port", "0", "--password", "demo123", "--quiet"};
        if (plainOnly)
            args.push_back("--plain-only");
        this->loginPort = sim.Start(args);
        ASSERT_GT(this->loginPort, 0);
        Seen a;
        if (!plainOnly) {
            ASSERT_TRUE(this->Login(3, "demo123", a));
            ASSERT_EQ(1000443, a.result);
        }
        ASSERT_TRUE(this->Login(plainOnly ? 4 : 5, "demo123", a));
        ASSERT_EQ(0, a.result);
    }
    SimProcess sim;
};

template <class Base>
class SimLoginOn : public SimOn<Base> {
protected:
    void SetUp() override
    {
        Base::SetUp();
        this->LogInToSim(false);
    }
};

using SimLoginFixture = SimLoginOn<CmsFixture>;

} // namespace cmstest
