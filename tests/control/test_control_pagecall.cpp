// Lines the page host reads and the values it prints.
#include <gtest/gtest.h>

#include "page/PageCall.h"

TEST(PageCall, WellFormedCallsGiveTheirMethodAndArguments)
{
    struct Case {
        const char* line;
        const char* method;
        QVariantList args;
    };
    const Case cases[] = {
        {"call GetVersion()", "GetVersion", {}},
        {"  call   Logout ( )  ", "Logout", {}},
        {"call Logout(0)", "Logout", {0}},
        {"call OpenVideoWindows(\"ch-1\", -20, +30)", "OpenVideoWindows", {QStringLiteral("ch-1"), -20, 30}},
        {"call Login(\"10.0.0.1\",9000,\"ad\\\"min\",\"p,w)\",\"en\")",
         "Login",
         {QStringLiteral("10.0.0.1"), 9000, QStringLiteral("ad\"min"), QStringLiteral("p,w)"), QStringLiteral("en")}},
        {"call BayLinkRecord(\"\")", "BayLinkRecord", {QString()}},
        {"call SetNetFlag(abc)", "SetNetFlag", {QStringLiteral("abc")}},
        {"call SetNetFlag(99999999999)", "SetNetFlag", {QStringLiteral("99999999999")}}, // not an int: left as text
        {"call CallTvWall(\"\xe4\xb8\xad\")", "CallTvWall", {QStringLiteral("\u4e2d")}},
    };
    for (const Case& c : cases) {
        PageCall call;
        QString error;
        ASSERT_TRUE(ParsePageCall(QString::fromUtf8(c.line), &call, &error)) << c.line << ": " << error.toStdString();
        EXPECT_EQ(call.method, QLatin1String(c.method)) << c.line;
        EXPECT_EQ(call.args, c.args) << c.line;
    }
}

TEST(PageCall, MalformedLinesAreRefusedWithAReason)
{
    const char* const lines[] = {
        "",
        "GetVersion()",
        "call",
        "call GetVersion",
        "call 9lives()",
        "call Get-Version()",
        "call Login(\"open",
        "call Login(1,,2)",
        "call Login(1,)",
        "call Login(\"a\" \"b\")",
        "call Login(1) trailing",
        "CALL GetVersion()",
    };
    for (const char* line : lines) {
        PageCall call;
        QString error;
        EXPECT_FALSE(ParsePageCall(QLatin1String(line), &call, &error)) << line;
        EXPECT_FALSE(error.isEmpty()) << line;
    }
}

TEST(PageCall, EventValuesPrintAsNumbersOrQuotedTexts)
{
    EXPECT_EQ(FormatPageValue(-1), QStringLiteral("-1"));
    EXPECT_EQ(FormatPageValue(true), QStringLiteral("true"));
    EXPECT_EQ(FormatPageValue(QStringLiteral("pic \"a\\b\"\nnext")), QStringLiteral("\"pic \\\"a\\\\b\\\"\\nnext\""));
    EXPECT_EQ(FormatPageValue(QString()), QStringLiteral("\"\""));
}
