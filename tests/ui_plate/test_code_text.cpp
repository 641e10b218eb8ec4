// The code tables and the region lookup of the plate widgets.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/plate/CANPRCodeText.h"

namespace {

TEST(CodeText, Tables)
{
    Wyn::CANPRCodeText codes(QStringLiteral("/nonexistent/AscriptionOfCar.ini"));
    struct Case {
        const char* table;
        int code;
        const char* text;
    } const cases[] = {
        {"plate", 0, "blue"},
        {"plate", 3, "black"},
        {"plate", 4, "other"},
        {"plate", -1, "other"},
        {"car", 0, "white"},
        {"car", 11, "brown"},
        {"car", 12, "unknown"},
        {"car", 99, "unknown"},
        {"car", 100, "other"},
        {"car", 101, "unknown"},
        {"car", -1, "unknown"},
        {"brand", 0, "UnRecognition"},
        {"brand", 13, "Citroen"},
        {"brand", 25, "Jinbei"},
        {"brand", 26, ""},
        {"brand", -1, ""},
        {"violation", 0, "None"},
        {"violation", 128, "None"},
        {"violation", 3, "Cross red light,Incorrect road"},
        {"violation", 8, "Over upper speed "},
        {"violation", int(0xE0000000u), "None"},
        {"violation", 1 << 28, "Pedestrain"},
        {"violation", (1 << 7) | (1 << 8) | (1 << 19), "Survey,Manual snap"},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        QString got = table == "plate"   ? codes.GetPlateColorText(c.code)
                      : table == "car"   ? codes.GetCarColorText(c.code)
                      : table == "brand" ? codes.GetCarBrandText(c.code)
                                         : codes.GetViolationText(c.code);
        EXPECT_EQ(QString::fromUtf8(c.text), got) << c.table << " " << c.code;
    }
}

TEST(CodeText, RegionsOfTheSettingsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("AscriptionOfCar.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[AscriptionCarInfo]\r\n"
            "\xE4\xBA\xAC"
            "A=\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82 ; Beijing\r\n"
            "\xE6\xB2\xAA"
            "B = \"Shanghai, east\"\r\n"
            "Empty=\r\n"
            "Quotes=\"\"\r\n");
    f.close();
    Wyn::CANPRCodeText codes(path);
    EXPECT_EQ(QString::fromUtf8("\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82"),
              codes.GetValue(QString::fromUtf8("AscriptionCarInfo/\xE4\xBA\xAC"
                                               "A"),
                             QString()));
    EXPECT_EQ(QStringLiteral("Shanghai, east"), codes.GetValue(QString::fromUtf8("AscriptionCarInfo/\xE6\xB2\xAA"
                                                                                 "B"),
                                                               QString()));
    EXPECT_EQ(QStringLiteral("dflt"),
              codes.GetValue(QStringLiteral("AscriptionCarInfo/Empty"), QStringLiteral("dflt")));
    EXPECT_EQ(QStringLiteral("dflt"),
              codes.GetValue(QStringLiteral("AscriptionCarInfo/Quotes"), QStringLiteral("dflt")));
    EXPECT_EQ(QStringLiteral("dflt"), codes.GetValue(QStringLiteral("AscriptionCarInfo/XX"), QStringLiteral("dflt")));
}

} // namespace
