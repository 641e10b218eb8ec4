// File names made from device and channel names.
#include <gtest/gtest.h>

#include <cstring>

#include "components/picaccess/SanitizeFileName.h"
#include "components/recordaccess/SnapPicInfo.h"

using namespace Wyn;

TEST(Sanitizer, ReplacesTheNineCharactersByteForByte)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"2026-12-29-10-00-00_Gate: north/2_dev$1$0$0.zav", "2026-12-29-10-00-00_Gate_ north_2_dev$1$0$0.zav"},
        {"\\/:*?\"<>|", "_________"},
        {"", ""},
        {"Kamera \xC3\xBC-1 x.jpg", "Kamera \xC3\xBC-1 x.jpg"},
    };
    for (const Case& c : cases) {
        char out[300] = {};
        EXPECT_EQ(SanitizeFileName(c.in, out, sizeof out), 0);
        EXPECT_STREQ(out, c.out);
        EXPECT_EQ(SanitizeFileName(std::string(c.in)), c.out);
    }
}

TEST(Sanitizer, NullLeavesTheOutputAndLongNamesAreCutOnACharacter)
{
    char out[16] = "keep";
    EXPECT_EQ(SanitizeFileName(nullptr, out, sizeof out), -1);
    EXPECT_STREQ(out, "keep");
    // 200 two-byte characters: 400 bytes, cut to 254 (the last whole character within 255).
    std::string wide;
    for (int i = 0; i < 200; ++i)
        wide += "\xC3\xBC";
    const std::string cut = SanitizeFileName(wide);
    EXPECT_EQ(cut.size(), 254u);
    EXPECT_EQ(cut, wide.substr(0, 254));
    char small[6] = {};
    EXPECT_EQ(SanitizeFileName("ab\xC3\xBC\xC3\xBC", small, sizeof small), 0);
    EXPECT_STREQ(small, "ab\xC3\xBC");
    EXPECT_EQ(SanitizeFileName(std::string(300, 'a')).size(), 255u);
}

TEST(SnapRecord, CopiesAreIndependent)
{
    SnapPicInfo a;
    a.strDevName = "Gate";
    a.strChnlName = "Cam";
    a.nDevType = 5;
    SnapPicInfo b = a;
    a.strDevName = "Changed";
    a.nDevType = 6;
    EXPECT_EQ(b.strDevName, "Gate");
    EXPECT_EQ(b.strChnlName, "Cam");
    EXPECT_EQ(b.nDevType, 5);
    EXPECT_TRUE(b.strDeptId.empty());
}
