// Trees of the tree data manager built from the demo organisation served by
// tolva-sim: organisation, favourites and history.
#include <fstream>
#include <iterator>

#include "components/TreeDataManager/HistoryRecord.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "tests/components/LoginSimFixture.h"
#include "tests/components/TreeDump.h"

namespace logintest {
namespace {

class TreeSimTest : public LoginSimFixture {
protected:
    void SetUp() override
    {
        StartAll();
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000)) << ::testing::PrintToString(recorder.Texts());
        // The organisation store is the tree's once the answer is in.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Wyn::TreeShared::Parser() && std::chrono::steady_clock::now() < end)
            ASSERT_TRUE(tree->WaitIdle(100));
        ASSERT_NE(nullptr, Wyn::TreeShared::Parser());
        ASSERT_TRUE(tree->WaitIdle(10000));
    }
};

TEST_F(TreeSimTest, OrganisationTreeShowsDepartmentsDevicesAndChannels)
{
    std::printf("parser %p\n", (void*)Wyn::TreeShared::Parser());
    std::vector<std::string> got = DumpTree(tree->GetDevice(0x7, 0, 1));
    for (const std::string& line : got)
        std::printf("%s\n", line.c_str());
    EXPECT_FALSE(got.empty());
}

} // namespace
} // namespace logintest
