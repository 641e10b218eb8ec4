// The UTF-8 INI format: reader, writer and escapes against hand-written bytes.
#include <QBuffer>
#include <QByteArray>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/plate/Utf8IniFormat.h"

namespace {

QSettings::SettingsMap Read(const QByteArray& text, bool* ok = nullptr)
{
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    const bool result = Wyn::ReadUtf8IniFile(buffer, map);
    if (ok)
        *ok = result;
    return map;
}

QByteArray Write(const QSettings::SettingsMap& map)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(Wyn::WriteUtf8IniFile(buffer, map));
    return out;
}

TEST(Utf8Ini, ReaderCases)
{
    struct Case {
        const char* text;
        const char* key;
        QVariant value;
        bool ok;
    } const cases[] = {
        {"[s]\nk=a,b\n", "s/k", QVariantList{QString("a"), QString("b")}, true},
        {"[s]\nk=\"a,b\"\n", "s/k", QString("a,b"), true},
        {"[s]\nk=value ; remark\n", "s/k", QString("value"), true},
        {"[s]\nk=value # remark\n", "s/k", QString("value"), true},
        {"[GeNeRaL]\nk=v\n", "k", QString("v"), true},
        {"[%gEnErAl]\nk=v\n", "general/k", QString("v"), true},
        {"[open\nk=v\n", "open/k", QString("v"), false},
        {"  [s]\nk=v\n", "  [s]", QVariant(), true}, // a key line without "=": skipped
        {"k=a\\tb\\x41\\101\\\"\n", "k", QString("a\tbAA\""), true},
        {"k=\"\\\\x\"\n", "k", QString("\\x"), true},
        {"k\\1=v\n", "k\\1", QString("v"), true},
        {"k=ab\\\n", "k", QString("ab"), false},
        {"k=@@at\n", "k", QString("@at"), true},
        {"k=@single\n", "k", QString("@single"), true},
        {"k=\r\n", "k", QVariant(QString()), true},
        {"[s]\r\nk = v \r\n", "s/k", QString("v"), true},
    };
    for (const Case& c : cases) {
        bool ok = false;
        const QSettings::SettingsMap map = Read(c.text, &ok);
        EXPECT_EQ(c.ok, ok) << c.text;
        if (!c.value.isValid()) {
            EXPECT_FALSE(map.contains(c.key)) << c.text;
            continue;
        }
        ASSERT_TRUE(map.contains(c.key)) << c.text;
        EXPECT_EQ(c.value, map.value(c.key)) << c.text;
    }
}

TEST(Utf8Ini, CommentLinesAndEmptyValues)
{
    const QSettings::SettingsMap map = Read("; a=1\n# b=2\n=3\nc=\nd=\"\"\n");
    EXPECT_EQ(QStringList({"c", "d"}), map.keys());
    EXPECT_TRUE(map.value("c").toString().isNull());
    EXPECT_TRUE(map.value("d").toString().isNull());
}

TEST(Utf8Ini, WriterBytes)
{
    QSettings::SettingsMap map;
    map["sec/key"] = QString("a;b");
    map["plain"] = QString(" x");
    map["General/g"] = 5;
    map["sec2/list"] = QVariantList{1, 2, 3};
    map["sec2/nul"] = QString(QChar(0)) + "5";
    map["sec2/at"] = QString("@x");
    EXPECT_EQ(QByteArray("[%General]\r\ng = 5\r\n"
                         "\r\n[General]\r\nplain = \" x\"\r\n"
                         "\r\n[sec]\r\nkey = \"a;b\"\r\n"
                         "\r\n[sec2]\r\nat = @@x\r\nlist = 1, 2, 3\r\nnul = \\0\\x35\r\n"),
              Write(map));
}

TEST(Utf8Ini, RoundTrips)
{
    QSettings::SettingsMap map;
    map["s/at"] = QString("@lead");
    map["s/text"] = QString::fromUtf8("\xE4\xBA\xAC \t\"\\;=,#\x01");
    map["s/ints"] = QVariantList{7, -8};
    const QSettings::SettingsMap back = Read(Write(map));
    EXPECT_EQ(QString("@lead"), back.value("s/at").toString());
    EXPECT_EQ(map["s/text"], back.value("s/text"));
    EXPECT_EQ((QVariantList{QString("7"), QString("-8")}), back.value("s/ints"));
}

// A stored "@Variant(" value is read back as the value it holds, whatever its
// type; values of the user interface (pictures among them) and lists or maps
// that could hold them are never built from file bytes, damaged bytes give no value.
TEST(Utf8Ini, VariantValuesAreReadAsTheirType)
{
    struct Case {
        QByteArray line; // the value as it stands in the file
        QVariant want;
    } const cases[] = {
        // A text (type 10): 4 bytes of length, then UTF-16 big-endian.
        {"@Variant(\\0\\0\\0\\n\\0\\0\\0\\x4\\0h\\0i)", QVariant(QString("hi"))},
        // Bytes (type 12): 4 bytes of length, then the bytes.
        {"@Variant(\\0\\0\\0\\f\\0\\0\\0\\x3\\x61\\x80\\x1)", QVariant(QByteArray("a\x80\x01", 3))},
        // A rectangle (type 19): left, top, right, bottom as 32-bit integers.
        {"@Variant(\\0\\0\\0\\x13\\0\\0\\0\\x1\\0\\0\\0\\x2\\0\\0\\0\\x3\\0\\0\\0\\x4)",
         QVariant(QRect(QPoint(1, 2), QPoint(3, 4)))},
        // A picture (type 65, QPixmap): a PNG follows, never decoded.
        {"@Variant(\\0\\0\\0\\x41\\0\\0\\0\\x1\\x89PNG\\r\\n\\x1a\\n\\0\\0\\0\\rIHDR)", QVariant()},
        // A polygon (type 71) and a list (type 9) holding a picture: no value
        // of the user interface is built from file bytes, neither inside a list.
        {"@Variant(\\0\\0\\0G\\0\\0\\0\\x1\\0\\0\\0\\x1\\0\\0\\0\\x2)", QVariant()},
        {"@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1\\0\\0\\0\\x41\\0\\0\\0\\0)", QVariant()},
        // Bytes announcing 4 GiB, a rectangle cut short, an unknown type.
        {"@Variant(\\0\\0\\0\\f\\xff\\xff\\xff\\xfe\\x61)", QVariant()},
        {"@Variant(\\0\\0\\0\\x13\\0\\0\\0\\x1\\0\\0)", QVariant()},
        {"@Variant(\\0\\0\\x3\\xe7\\0)", QVariant()},
    };
    for (const Case& c : cases) {
        const QSettings::SettingsMap map = Read("[s]\nk=" + c.line + "\n");
        EXPECT_EQ(c.want, map.value("s/k")) << c.line.toStdString();
    }
    // Written and read back: bytes of 128 and above and control bytes, a rectangle.
    QSettings::SettingsMap map;
    map["s/bytes"] = QByteArray("\x00\x01\n\r\"\\=;,#\x7f\x80\xe4\xff", 14);
    map["s/rect"] = QRect(-5, 2, 300, 400);
    const QSettings::SettingsMap back = Read(Write(map));
    EXPECT_EQ(map["s/bytes"], back.value("s/bytes"));
    EXPECT_EQ(QVariant::ByteArray, back.value("s/bytes").type());
    EXPECT_EQ(map["s/rect"], back.value("s/rect"));
}

TEST(Utf8Ini, PlainFileReadsAsTheOwnIniFormatReadsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plain.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("top=1\n[General]\ng=two\n[Region]\nA=North\nB = \"quoted, text\" ; note\nC=x,y,z\nD=\\t\n"
            "[Other]\nE=@@at\nF=\n");
    f.close();
    QSettings own(path, QSettings::IniFormat);
    QSettings ours(path, Wyn::Utf8IniFormat());
    EXPECT_EQ(own.allKeys(), ours.allKeys());
    for (const QString& key : own.allKeys())
        EXPECT_EQ(own.value(key), ours.value(key)) << key.toStdString();
}

TEST(Utf8Ini, EscapeTable)
{
    struct Case {
        QString in;
        QByteArray out;
    } const cases[] = {
        {QString("plain"), "plain"},
        {QString(" lead"), "\" lead\""},
        {QString("trail "), "\"trail \""},
        {QString("a=b"), "\"a=b\""},
        {QString("\x01"
                 "a"),
         "\\x1\\x61"},
        {QString("\x01"
                 "g"),
         "\\x1g"},
        {QString("\t\n\r\"\\"), "\\t\\n\\r\\\"\\\\"},
        {QString::fromUtf8("\xE4\xBA\xAC"), "\xE4\xBA\xAC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.out, Wyn::IniEscapedString(c.in)) << c.in.toStdString();
    }
}

} // namespace

namespace {

TEST(Utf8Ini, DamagedVariantBytesGiveNoValue)
{
    // A string of 0x7fffff00 bytes announced, none following; and a cut-off rectangle.
    for (const char* text : {"@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\0)", "@Variant(\\0\\0\\0\\x13\\0\\0)"}) {
        const QVariant v = Wyn::IniStringToVariant(Wyn::IniUnescapedString(QString::fromLatin1(text)));
        EXPECT_FALSE(v.isValid()) << text;
    }
}

} // namespace
