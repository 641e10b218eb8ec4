// The language folder the tool takes from the console's settings file,
// read as the console reads its local settings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DevCfgLanguage.h"

namespace {

TEST(DevCfgLanguage, TheFolderComesFromTheLanguageTypeOfTheSettingsFile)
{
    const QString zh = QStringLiteral("Language/Language_zh"), en = QStringLiteral("Language/Language_en");
    const struct {
        QByteArray content;
        QString folder;
    } cases[] = {
        {"[Language]\ntype=0\n", zh},
        {"[Language]\ntype=1\n", zh},
        {"[Language]\ntype=2\n", en},
        {"[Language]\r\ntype = 2\r\n", en},
        {"[Other]\nx=1\n[Language]\ntype=2\n[Local]\nSerialPort=3\n", en},
        {"[Language]\ntype=3\n", QString()},
        {"[Language]\ntype=-1\n", QString()},
        {"[Language]\ntype=2x\n", QString()},
        {"[Language]\ntype=\n", QString()},
        {"[Language]\nkind=2\n", QString()},
        {"", QString()},
        // Damaged (broken UTF-8, a NUL byte): the console's settings are back
        // to their defaults, and so is the tool's language.
        {"[Language]\ntype=2\n\xff\xfe\n", QString()},
        {QByteArray("[Language]\ntype=2\n\0\n", 20), QString()},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Localcfg.ini"));
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(c.content);
        ini.close();
        EXPECT_EQ(DevCfgLanguage::Folder(path), c.folder) << c.content.toStdString();
    }
}

TEST(DevCfgLanguage, ADamagedSettingsFileIsKeptAsideAsTheConsoleKeepsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Localcfg.ini"));
    const QByteArray damaged("[Language]\ntype=2\n\xc3\x28\n");
    {
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(damaged);
    }
    EXPECT_EQ(DevCfgLanguage::Folder(path), QString());
    QFile kept(path + QStringLiteral(".bad"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
}

TEST(DevCfgLanguage, NoFileNoFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Localcfg.ini"));
    EXPECT_EQ(DevCfgLanguage::Folder(path), QString());
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
