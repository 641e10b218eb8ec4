#pragma once
// A request fixture whose collector hears every callback category, so that
// notifications of any command reach the test.
#include "RequestFixture.h"
#include "sdk/Src/MsgCallbackModule.h"
#include <vector>

namespace cmstest {

class EveryCallbackFixture : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        std::vector<bool> seen(Pavo::MsgCallbackModule::kCategoryCount, false);
        seen[Pavo::MsgCallbackModule::CategoryOfType(1)] = true;
        for (int type = 0; type < 4096; ++type) {
            int category = Pavo::MsgCallbackModule::CategoryOfType(type);
            if (category < 0 || seen[category])
                continue;
            seen[category] = true;
            Listen(type);
        }
    }
};

} // namespace cmstest
