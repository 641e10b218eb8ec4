#pragma once
// A central server client logged in to a tolva-sim whose media side
// (recordings, talk, FTP root) works in the test's media folder.
#include <cstdlib>

#include "../sdk_module_requests/SimLoginFixture.h"
#include "MediaFixture.h"

namespace comptest {

class MediaSimFixture : public cmstest::SimOn<cmstest::CmsFixture> {
protected:
    void SetUp() override
    {
        setenv("TOLVA_MEDIA_CACHE", media::CacheDir().c_str(), 1);
        SimOn<CmsFixture>::SetUp();
        if (HasFatalFailure())
            return;
        LogInToSim(false);
    }
};

} // namespace comptest
