// The device information's lookups that walk the organisation: a channel or
// department inside a department of the second tree, and the dynamic unit of
// a channel, against tolva-sim.
#include <gtest/gtest.h>

#include "tests/ui_tree/SecondTreeSimFixture.h"

namespace treetest {
namespace {

// The second tree of the fixture, two dynamic units on the reception camera, and
// a roof camera whose platform rights hold bit 63 besides the low sixteen.
class DepLookups : public SecondTreeSimFixture {
protected:
    void EditOrg(QByteArray& text) override
    {
        const QByteArray anchor = "<Channel id=\"1000002$1$0$1\"";
        const int at = text.indexOf("</UnitNodes>", text.indexOf(anchor));
        ASSERT_GT(at, 0);
        const int end = at + int(qstrlen("</UnitNodes>"));
        text.insert(end,
                    "\n      <UnitNodes type=\"10\" index=\"0\" dynType=\"3\" name=\"Patrol Car\" code=\"PC-1\" "
                    "desc=\"first\">\n"
                    "        <Channel id=\"1000002$10$0$1\" name=\"Car GPS\" status=\"1\" channelType=\"1850\"/>\n"
                    "      </UnitNodes>\n"
                    "      <UnitNodes type=\"10\" index=\"1\" dynType=\"4\" name=\"Patrol Bike\" code=\"PB-2\" "
                    "desc=\"second\">\n"
                    "        <Channel id=\"1000002$10$1$1\" name=\"Bike GPS\" status=\"1\" channelType=\"1850\"/>\n"
                    "        <Channel id=\"1000002$10$1$2\" name=\"Bike Door\" status=\"1\" channelType=\"1851\"/>\n"
                    "      </UnitNodes>");
        const int rights = text.indexOf("<ChannelRight>");
        ASSERT_GT(rights, 0);
        text.insert(rights + int(qstrlen("<ChannelRight>")),
                    "\n    <Right id=\"1000001$1$0$4\" right=\"1" + QByteArray(47, '0') + QByteArray(16, '1') + "\"/>");
    }
};

TEST_F(DepLookups, ADeepSearchLooksThroughTheSecondTreesDepartmentsAndChannels)
{
    struct Case {
        const char* dep;
        const char* id;
        bool in;
    } cases[] = {
        {"002", "1000001$1$0$2", true},     // a channel of a sub-department
        {"002", "1000001$1$0$1", true},     // a channel of the department itself
        {"002", "002001", true},            // a sub-department by its code
        {"002001", "1000001$1$0$1", false}, // the parent's channel is not below
        {nullptr, "002001", true},          // from the second tree's root
        {nullptr, "1000001$1$0$2", true},
        {nullptr, "1000001$1$0$3", false}, // a channel of the organisation only
        {nullptr, "001001", false},        // a department of the first tree
        {"009", "1000001$1$0$2", false},   // no such department
        {"002", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.in, device->IsIdInDep(c.dep, c.id, true))
            << (c.dep ? c.dep : "(null)") << " " << (c.id ? c.id : "(null)");
    // Without the deep search: anything the organisation knows.
    EXPECT_TRUE(device->IsIdInDep("009", "001001", false));
    EXPECT_TRUE(device->IsIdInDep(nullptr, "1000001$1$0$3", false));
}

TEST_F(DepLookups, AChannelsDynamicUnitIsTheOneThatHoldsIt)
{
    struct Case {
        const char* channel;
        int result;
        int dynType;
        const char* name;
        const char* code;
    } cases[] = {
        {"1000002$10$0$1", 0, 3, "Patrol Car", "PC-1"},
        {"1000002$10$1$2", 0, 4, "Patrol Bike", "PB-2"},
        {"1000002$10$1$9", -1, 0, "", ""}, // no such channel
        {"1000002$1$0$1", -1, 0, "", ""},  // not a dynamic channel
        {"9999999$10$0$1", -1, 0, "", ""},
    };
    for (const Case& c : cases) {
        Wyn::DynUnitInfo unit;
        EXPECT_EQ(c.result, device->GetDynUnitInfoOfChnl(c.channel, &unit)) << c.channel;
        EXPECT_EQ(c.dynType, unit.nDynType) << c.channel;
        EXPECT_EQ(c.name, unit.strName) << c.channel;
        EXPECT_EQ(c.code, unit.strCode) << c.channel;
    }
    Wyn::DynUnitInfo unit;
    EXPECT_EQ(-1, device->GetDynUnitInfoOfChnl(nullptr, &unit));
}

// A right given as a negative number reaches the rights' upper half.
TEST_F(DepLookups, ANegativeRightAsksTheUpperHalfOfTheRights)
{
    struct Case {
        const char* channel;
        int right;
        bool has;
    } cases[] = {
        {"1000001$1$0$4", int(0x80000000u), true}, // sign-extended: bit 63 answers
        {"1000001$1$0$4", 0x40000000, false},      // bit 30 is not set
        {"1000001$1$0$4", 0x1, true},
        {"1000001$1$0$3", int(0x80000000u), false}, // the low sixteen only
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.has, device->IsRight(c.channel, c.right, 1)) << c.channel << " " << c.right;
}

} // namespace
} // namespace treetest
