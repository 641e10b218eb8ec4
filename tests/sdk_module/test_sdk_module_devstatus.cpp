// The device status list of the picture server, against documents written
// out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/Module/CPraserDevStatus.h"

namespace {

DevStatusItem Item(const char* id, int status)
{
    DevStatusItem item;
    snprintf(item.devId, sizeof item.devId, "%s", id);
    item.status = status;
    return item;
}

TEST(DevStatusXml, BuildsTheDeclarationRootAndOneTabIndentedEntryPerItem)
{
    std::vector<DevStatusItem> list = {Item("2000001", 2), Item("2000001$1$0$1", 1)};
    std::vector<char> buffer(4096, 'x');
    int length = 0;
    ASSERT_EQ(0, CPraserDevStatus::BuildDevStatusXml(list, buffer.data(), int(buffer.size()), length));
    const std::string expected = "<?xml Version=\"1.0\" Encoding=\"UTF-8\"?>\n"
                                 "<DevStatus>\n"
                                 "\t<DevStatus devId=\"2000001\" status=\"2\" />\n"
                                 "\t<DevStatus devId=\"2000001$1$0$1\" status=\"1\" />\n"
                                 "</DevStatus>\n";
    EXPECT_EQ(expected, std::string(buffer.data()));
    EXPECT_EQ(int(expected.size()) + 1, length);
}

TEST(DevStatusXml, BuildRefusesAnEmptyListAndCutsAtTheCapacity)
{
    std::vector<char> buffer(16, 'x');
    int length = 7;
    EXPECT_EQ(-1, CPraserDevStatus::BuildDevStatusXml({}, buffer.data(), int(buffer.size()), length));
    EXPECT_EQ('x', buffer[0]);
    EXPECT_EQ(7, length);
    ASSERT_EQ(0, CPraserDevStatus::BuildDevStatusXml({Item("1", 1)}, buffer.data(), int(buffer.size()), length));
    EXPECT_EQ(std::string("<?xml Version=\""), std::string(buffer.data()));
    EXPECT_EQ(16, length);
}

TEST(DevStatusXml, ParsesEntriesWithTheirDefaults)
{
    const char* xml = "<?xml version=\"1.0\"?>\n"
                      "<DevStatus>\n"
                      "\t<DevStatus devId=\"a\" status=\"1\"/>\n"
                      "\t<DevStatus devId=\"b\"/>\n"
                      "\t<DevStatus devId=\"c\" status=\"online\"/>\n"
                      "\t<Other/>\n"
                      "</DevStatus>\n";
    std::vector<DevStatusItem> list = {Item("kept", 5)};
    ASSERT_EQ(0, CPraserDevStatus::ParseDevStatusXml(xml, list));
    ASSERT_EQ(5u, list.size());
    struct {
        const char* id;
        int status;
    } expected[] = {{"kept", 5}, {"a", 1}, {"b", 2}, {"c", 0}, {"", 2}};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_STREQ(expected[i].id, list[i].devId) << i;
        EXPECT_EQ(expected[i].status, list[i].status) << i;
    }
}

TEST(DevStatusXml, RefusesBadDocumentsAndLeavesTheListAlone)
{
    struct {
        const char* xml;
        int result;
    } cases[] = {
        {"<DevStatus><DevStatus devId=\"a\"", CPraserDevStatus::kNotXml},
        {nullptr, CPraserDevStatus::kNotXml},
        {"<Status><DevStatus devId=\"a\"/></Status>", CPraserDevStatus::kNoRoot},
        {"<DevStatus/>", 0},
    };
    for (const auto& c : cases) {
        std::vector<DevStatusItem> list;
        EXPECT_EQ(c.result, CPraserDevStatus::ParseDevStatusXml(c.xml, list)) << (c.xml ? c.xml : "null");
        EXPECT_TRUE(list.empty());
    }
    // An id longer than its field keeps 255 bytes.
    std::string longId(300, 'd');
    std::vector<DevStatusItem> list;
    ASSERT_EQ(0, CPraserDevStatus::ParseDevStatusXml(
                     ("<DevStatus><DevStatus devId=\"" + longId + "\"/></DevStatus>").c_str(), list));
    EXPECT_EQ(std::string(255, 'd'), list[0].devId);
}

} // namespace
