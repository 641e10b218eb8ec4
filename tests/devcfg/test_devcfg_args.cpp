// The tool's argument: keys in any order, missing keys, values with blanks,
// and the password from the environment.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "DevSystemCfgArgs.h"

TEST(DevCfgArgs, KeysAreReadWhereverTheyStand)
{
    struct Case {
        const char* argument;
        const char* env;
        const char* address;
        int port;
        const char* user;
        const char* password;
        int type;
        bool valid;
    } cases[] = {
        {"DevIP:10.0.0.5 DevPort:37777 UserName:admin Password: DevType:1", "pw", "10.0.0.5", 37777, "admin", "pw", 1,
         true},
        {"DevType:3 UserName:op DevIP:192.168.1.9 DevPort:80 Password:", "", "192.168.1.9", 80, "op", "", 3, true},
        {"DevIP:10.0.0.5 UserName:John Smith DevType:2", "", "10.0.0.5", 0, "John Smith", "", 2, true},
        {"DevIP:10.0.0.5 DevPort:37777 UserName:admin Password:old DevType:6", "", "10.0.0.5", 37777, "admin", "old", 6,
         true},
        {"UserName:xDevIP:1 DevPort:2", "", "", 2, "xDevIP:1", "", 0, true},
        {"just some words", "", "", 0, "", "", 0, false},
        {"", "pw", "", 0, "", "pw", 0, false},
    };
    for (const Case& c : cases) {
        const DevSystemCfgArgs a = DevSystemCfgArgs::Parse(QString::fromUtf8(c.argument), QString::fromUtf8(c.env));
        EXPECT_EQ(QString::fromUtf8(c.address), a.address) << c.argument;
        EXPECT_EQ(c.port, a.port) << c.argument;
        EXPECT_EQ(QString::fromUtf8(c.user), a.user) << c.argument;
        EXPECT_EQ(QString::fromUtf8(c.password), a.password) << c.argument;
        EXPECT_EQ(c.type, a.devType) << c.argument;
        EXPECT_EQ(c.valid, a.valid) << c.argument;
    }
}

TEST(DevCfgArgs, TypesAreNamed)
{
    EXPECT_EQ(QStringLiteral("NVR"), DevSystemCfgArgs::TypeText(1));
    EXPECT_EQ(QStringLiteral("DVR"), DevSystemCfgArgs::TypeText(2));
    EXPECT_EQ(QStringLiteral("IPC"), DevSystemCfgArgs::TypeText(3));
    EXPECT_EQ(QStringLiteral("Unknown"), DevSystemCfgArgs::TypeText(0));
}
