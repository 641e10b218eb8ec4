// Department changes announced by tolva-sim, through the central server
// client: the client applies each to its organisation, fetches the changed
// department where it should, and tells the callback once the change is in.
#include "SimLoginFixture.h"
#include "model/DGroupParser.h"

using namespace cmstest;
using namespace Pavo;

namespace {

class OrgTreeSim : public SimOn<CmsFixture> {
protected:
    void SetUp() override
    {
        CmsFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LogInToSim(true));
        ASSERT_NO_FATAL_FAILURE(LoadOrganisation());
        org = entity->GetGroupParser(2);
        ASSERT_NE(nullptr, org);
    }
    // Sends the command and waits for the change to reach the callback.
    void Change(const std::string& command, int kind)
    {
        size_t from = CallbackCount();
        ASSERT_EQ("ok org-change sent=1", sim.Command(command));
        Seen note;
        ASSERT_TRUE(WaitCallback(8, PAVO_KIND_RESPONSE, note, 10000, from)) << command;
        EXPECT_EQ(0, note.result);
        auto* change = dynamic_cast<OrgChangeMsg*>(note.record.get());
        ASSERT_NE(nullptr, change);
        EXPECT_EQ(kind, change->changeKind) << command;
    }
    Zqo::DGroupParser* org = nullptr;
};

} // namespace

TEST_F(OrgTreeSim, AddedDepartmentIsFetched)
{
    Zqo::DepInfo dep;
    ASSERT_NE(0, org->GetDepInfo("001001003", dep));
    Change("notify org-change 4 001001003", 4);
    ASSERT_EQ(0, org->GetDepInfo("001001003", dep));
    EXPECT_STREQ("001001003", dep.strName.c_str());
    EXPECT_STRNE("", dep.strModifyTime.c_str());
    qbx::DStr parent;
    ASSERT_EQ(0, org->GetParentDepCode("001001003", parent));
    EXPECT_STREQ("001001", parent.c_str());
    // What was there stays.
    EXPECT_EQ(0, org->GetDepInfo("001001001", dep));
    EXPECT_EQ(22, org->GetDevIdCount());
}

TEST_F(OrgTreeSim, RemovedDepartmentLeavesBothSides)
{
    Change("notify org-change 6 001002002", 6);
    Zqo::DepInfo dep;
    EXPECT_NE(0, org->GetDepInfo("001002002", dep));
    EXPECT_EQ(0, org->GetDepInfo("001002001", dep));
    EXPECT_EQ(0u, sim.Command("org").find("ok org departments=8 devices=18 "));
}
