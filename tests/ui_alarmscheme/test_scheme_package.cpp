// The scheme package file against bytes written out by hand.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "ui/AlarmScheme/SchemePackage.h"

namespace {

using Wyn::SchemeTextList;

class SchemePackage : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir.filePath(QLatin1String(name)).toStdString(); }
    std::string Write(const std::string& bytes)
    {
        const std::string path = Path("in.xml");
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Bytes(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    QTemporaryDir dir;
};

TEST_F(SchemePackage, WritesCountThenEachLengthAndText)
{
    const struct {
        SchemeTextList list;
        std::string bytes;
    } cases[] = {
        {{"ab", "c&d"}, "2&2&ab&3&c&d&"},
        {{""}, "1&0&&"},
        {{"<Alarm a=\"1&amp;\">\n</Alarm>"}, "1&27&<Alarm a=\"1&amp;\">\n</Alarm>&"},
        {{std::string("ab\0cd", 5)}, "1&2&ab&"},
    };
    for (const auto& c : cases) {
        const std::string path = Path("out.xml");
        ASSERT_EQ(0, Wyn::WriteSchemePackage(c.list, path)) << c.bytes;
        EXPECT_EQ(Bytes(path), c.bytes);
    }
    // An empty list leaves an empty file and fails.
    const std::string path = Write("old contents");
    EXPECT_EQ(-1, Wyn::WriteSchemePackage({}, path));
    EXPECT_EQ(Bytes(path), "");
    EXPECT_EQ(-1, Wyn::WriteSchemePackage({"x"}, Path("no/such/folder/out.xml")));
}

TEST_F(SchemePackage, ReadsTheTextsOfAFile)
{
    const struct {
        std::string bytes;
        int result;
        SchemeTextList texts;
    } cases[] = {
        {"2&2&ab&3&c&d&", 0, {"ab", "c&d"}},
        {"2&2&ab&3&c&d&x", 0, {"ab", "c&d"}}, // whatever follows the last entry is ignored
        {"", 0, {}},                          // an empty file is an empty list
        {"0&", 0, {}},
        {"1&0&&", -1, {}},                    // a length below 1
        {"3&2&ab&3&c&d&", -1, {"ab", "c&d"}}, // a count larger than the entries
        {"1&5&abc", -1, {}},                  // a length longer than the file
        {"1&99999999999999999999999999&a&", -1, {}},
        {"9999999&1&a&", -1, {}}, // a count larger than the file
        {"abc&", -1, {}},         // tokens are digits only
        {"1&-3&abc&", -1, {}},
        {"1& 3&abc&", -1, {}},
        {"2&3&a\r\nb&1&c&", 0, {"a\nb", "c"}},   // "\r\n" is one character
        {std::string("1&3&a\0b&", 8), 0, {"a"}}, // a text ends at a zero byte
        {std::string(1024, '1') + "&", -1, {}},  // a token longer than 1023 characters
    };
    for (const auto& c : cases) {
        SchemeTextList texts;
        EXPECT_EQ(c.result, Wyn::ReadSchemePackage(texts, Write(c.bytes))) << c.bytes;
        EXPECT_EQ(texts, c.texts) << c.bytes;
    }
    SchemeTextList texts{"kept"};
    EXPECT_EQ(-1, Wyn::ReadSchemePackage(texts, Path("missing.xml")));
    EXPECT_EQ(texts, SchemeTextList{"kept"});
}

TEST_F(SchemePackage, TextsWithSeparatorsSurviveAWriteAndARead)
{
    const SchemeTextList list = {"a&b&&", "&", "line\nnext", std::string(5000, 'z')};
    const std::string path = Path("round.xml");
    ASSERT_EQ(0, Wyn::WriteSchemePackage(list, path));
    SchemeTextList back;
    ASSERT_EQ(0, Wyn::ReadSchemePackage(back, path));
    EXPECT_EQ(back, list);
}

} // namespace
