// On-screen-display configuration documents: exact text, line cutting in the
// device code page, channel grouping.
#include "sdk/toolkit/XMLArea.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace PavoToolKit;

namespace {

std::string Osd(const std::string& index, const std::string& name)
{
    return "\t\t\t<OSDInfo>\n"
           "\t\t\t\t<Index>" +
           index +
           "</Index>\n"
           "\t\t\t\t<FG>0</FG>\n"
           "\t\t\t\t<BG>0</BG>\n"
           "\t\t\t\t<TOP>0</TOP>\n"
           "\t\t\t\t<Bottom>0</Bottom>\n"
           "\t\t\t\t<Left>0</Left>\n"
           "\t\t\t\t<Right>0</Right>\n"
           "\t\t\t\t<Preview>1</Preview>\n"
           "\t\t\t\t<Encode>1</Encode>\n"
           "\t\t\t\t<Name>" +
           name +
           "</Name>\n"
           "\t\t\t</OSDInfo>\n";
}

std::string Build(XMLArea& store, const std::string& text, int channel = -1)
{
    std::vector<char> buf(65536);
    int32_t len = 0;
    int r = channel < 0
                ? store.BuildDeviceOsdConfig("DEV9", text.c_str(), buf.data(), int32_t(buf.size()), &len)
                : store.BuildChannelOsdConfig("DEV9", channel, text.c_str(), buf.data(), int32_t(buf.size()), &len);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(size_t(len), std::string(buf.data()).size());
    return std::string(buf.data());
}

// The "Name" texts of a document, in order.
std::vector<std::string> Names(const std::string& doc)
{
    std::vector<std::string> out;
    for (size_t at = doc.find("<Name>"); at != std::string::npos; at = doc.find("<Name>", at + 1)) {
        size_t end = doc.find("</Name>", at);
        out.push_back(doc.substr(at + 6, end - at - 6));
    }
    return out;
}

size_t Count(const std::string& doc, const std::string& what)
{
    size_t n = 0;
    for (size_t at = doc.find(what); at != std::string::npos; at = doc.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(OsdConfig, OneLineText)
{
    XMLArea store;
    EXPECT_EQ(Build(store, "Gate 1"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<Config>\n"
                                      "\t<Device>\n"
                                      "\t\t<ID>DEV9</ID>\n"
                                      "\t\t<Channel>\n"
                                      "\t\t\t<ChannelNo>1</ChannelNo>\n" +
                                          Osd("2", "Gate 1") +
                                          "\t\t</Channel>\n"
                                          "\t</Device>\n"
                                          "</Config>\n");
}

TEST(OsdConfig, EmptyTextGivesOneEmptyItem)
{
    XMLArea store;
    std::string doc = Build(store, "");
    EXPECT_EQ(Count(doc, "<Channel>"), 1u);
    EXPECT_EQ(Count(doc, "<OSDInfo>"), 1u);
    EXPECT_NE(doc.find("<Index>2</Index>"), std::string::npos);
    EXPECT_EQ(Names(doc), std::vector<std::string>{""});
}

TEST(OsdConfig, LinesOfThirtyFourBytes)
{
    XMLArea store;
    EXPECT_EQ(Names(Build(store, std::string(34, 'a'))), std::vector<std::string>{std::string(34, 'a')});
    EXPECT_EQ(Names(Build(store, std::string(35, 'a'))), (std::vector<std::string>{std::string(34, 'a'), "a"}));

    // Two-byte characters: at most 17 per line.
    std::string zh;
    for (int i = 0; i < 18; ++i)
        zh += "\xE4\xB8\xAD"; // one Chinese character, two bytes in the device page
    std::vector<std::string> names = Names(Build(store, zh));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], zh.substr(0, 17 * 3));
    EXPECT_EQ(names[1], "\xE4\xB8\xAD");

    // After 33 bytes a single-byte character still fits, a two-byte one does not.
    EXPECT_EQ(Names(Build(store, std::string(33, 'b') + "c")), std::vector<std::string>{std::string(33, 'b') + "c"});
    EXPECT_EQ(Names(Build(store, std::string(33, 'b') + "\xE4\xB8\xAD")),
              (std::vector<std::string>{std::string(33, 'b'), "\xE4\xB8\xAD"}));
}

TEST(OsdConfig, SixLinesPerChannel)
{
    XMLArea store;
    std::string seven;
    for (char c = 'a'; c < 'a' + 7; ++c)
        seven += std::string(34, c);
    std::string doc = Build(store, seven);
    EXPECT_EQ(Count(doc, "<Channel>"), 2u);
    EXPECT_EQ(Count(doc, "<OSDInfo>"), 7u);
    size_t second = doc.find("<ChannelNo>2</ChannelNo>");
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(doc.find("<Index>7</Index>"), std::string::npos);
    EXPECT_NE(doc.find("<Index>2</Index>", second), std::string::npos);
    EXPECT_EQ(doc.find("<Index>3</Index>", second), std::string::npos);
    EXPECT_EQ(Names(doc)[6], std::string(34, 'g'));

    std::string fixed = Build(store, seven, 3);
    EXPECT_EQ(Count(fixed, "<ChannelNo>4</ChannelNo>"), 2u);
    EXPECT_EQ(Count(fixed, "<ChannelNo>1</ChannelNo>"), 0u);
}

TEST(OsdConfig, TextBeyondTheConversionAreaIsDropped)
{
    XMLArea store;
    std::string doc = Build(store, std::string(5000, 'z'));
    size_t total = 0;
    for (const std::string& n : Names(doc))
        total += n.size();
    EXPECT_EQ(total, 1023u);
}
