// Texts copied into fixed fields: cut to the destination, and never read
// past a source field filled to its last byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sdk/Module/CmsCopyText.h"

namespace {

struct Record {
    char name[4];
    char after[4];
};

TEST(CmsCopyText, SourceFieldWithoutTerminator)
{
    Record r;
    memcpy(r.name, "abcd", 4); // no terminator in the field
    memcpy(r.after, "XYZ", 4); // what a read past it would take
    char wide[16];
    char exact[5];
    char narrow[3];
    Pavo::CmsCopyText(wide, r.name);
    Pavo::CmsCopyText(exact, r.name);
    Pavo::CmsCopyText(narrow, r.name);
    EXPECT_STREQ("abcd", wide);
    EXPECT_STREQ("abcd", exact);
    EXPECT_STREQ("ab", narrow);
}

TEST(CmsCopyText, PointerSourcesAndTerminatedFields)
{
    char out[6];
    Pavo::CmsCopyText(out, "longer than six");
    EXPECT_STREQ("longe", out);
    const std::string s = "ab";
    Pavo::CmsCopyText(out, s.c_str());
    EXPECT_STREQ("ab", out);
    char field[8] = "cd";
    Pavo::CmsCopyText(out, field);
    EXPECT_STREQ("cd", out);
}

} // namespace
