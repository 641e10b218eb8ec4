// Alarm-scheme requests against tolva-sim: the scheme list, the time
// templates its schemes refer to, a scheme event of a function message told
// to the simulator, and a saved scheme file fetched back.
#include <cstring>
#include <string>

#include "SimLoginFixture.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

class SchemeSim : public SimLoginFixture {};

} // namespace

TEST_F(SchemeSim, SchemesAndTheirEvents)
{
    Seen list;
    ASSERT_TRUE(Ask<GetSchemeListMsg>(
        452, [](GetSchemeListMsg&) {}, list));
    ASSERT_EQ(0, list.result);
    GetSchemeListMsg* l = dynamic_cast<GetSchemeListMsg*>(list.record.get());
    ASSERT_EQ(3, l->nCount);
    EXPECT_STREQ("Night intrusion", l->pSchemes[0].szSchemeName);

    Seen templates;
    ASSERT_TRUE(Ask<TimeTemplateMsg>(
        456, [](TimeTemplateMsg&) {}, templates));
    ASSERT_EQ(0, templates.result);
    TimeTemplateMsg* t = dynamic_cast<TimeTemplateMsg*>(templates.record.get());
    ASSERT_EQ(3, t->nCount);
    EXPECT_EQ(l->pSchemes[0].nTemplateId, t->pTemplates[0].nId);
    EXPECT_STREQ("0111110", t->pTemplates[2].szFlag);

    Listen(7);
    size_t from = CallbackCount();
    EXPECT_EQ(0u, sim.Command("notify fun 88 -5 gate-scheme 2 7").find("ok fun sent=1"));
    Seen note;
    CMSAlarmNotifyMsg* r = Note<CMSAlarmNotifyMsg>(465, from, note);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(5, r->nNotifyType);
    EXPECT_EQ(2, r->nSchemeId);
    EXPECT_EQ(7, r->nParam1);
    EXPECT_EQ(-5, r->nValue);
    EXPECT_STREQ("gate-scheme", r->szText);
}

TEST_F(SchemeSim, SavedFileHoldingAmpersandComesBackWhole)
{
    const std::string file = "<?xml version=\"1.0\"?>\n<Alarm name=\"Gate &amp; yard\">&lt;x&gt;</Alarm>\n";
    Seen saved;
    ASSERT_TRUE(Ask<SaveSchemeFileMsg>(
        454,
        [&](SaveSchemeFileMsg& m) {
            m.nStatus = 1;
            strcpy(m.szSchemeName, "Gate and yard");
            m.nTemplateId = 1;
            m.data.Set(file.c_str(), int32_t(file.size()));
        },
        saved));
    ASSERT_EQ(0, saved.result);
    const int id = dynamic_cast<SaveSchemeFileMsg*>(saved.record.get())->nDBId;
    ASSERT_GT(id, 0);

    Seen fetched;
    ASSERT_TRUE(Ask<GetSchemeFileMsg>(
        453, [&](GetSchemeFileMsg& m) { m.nSchemeId = id; }, fetched));
    ASSERT_EQ(0, fetched.result);
    GetSchemeFileMsg* r = dynamic_cast<GetSchemeFileMsg*>(fetched.record.get());
    ASSERT_EQ(int32_t(file.size()), r->data.Length());
    EXPECT_EQ(file, std::string(r->data.Data(), size_t(r->data.Length())));
    EXPECT_EQ(1, r->nTemplateId);
}
