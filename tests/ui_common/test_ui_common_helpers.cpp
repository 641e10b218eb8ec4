// Static helpers of the kit: eliding, identifiers, versions, parsers, file names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "KitTestEnv.h"
#include "ui/common/QCommonDevice.h"
#include "ui/common/QCommonParse.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNoDstDateTime.h"
#include "tests/fakes/PictureLook.h"
#include "tests/fakes/TestLog.h"

namespace QCommon = Wyn::QCommon;

TEST(Helpers, ReadFileToStringStopsAtZeroAndKeepsOutOnFailure)
{
    kittest::WriteFile(QStringLiteral("plain.qss"), QByteArray("QWidget { color: red; }\0tail", 29));
    QString out = QStringLiteral("old");
    ASSERT_TRUE(QCommon::ReadFileToString(QStringLiteral("plain.qss"), out));
    EXPECT_EQ(out, QStringLiteral("QWidget { color: red; }"));
    out = QStringLiteral("old");
    EXPECT_FALSE(QCommon::ReadFileToString(QStringLiteral("missing.qss"), out));
    EXPECT_EQ(out, QStringLiteral("old"));
}

// A missing sheet leaves the widget as it was; a sheet whose picture is missing is
// applied and the button still shows its text and clicks. The log names each missing
// file, once however often it is read.
TEST(Helpers, MissingSheetsAndPicturesAreLoggedAndLeaveTheWidgetUsable)
{
    testkit::LogMark mark;
    QPushButton button(QStringLiteral("Refresh"));
    button.setObjectName(QStringLiteral("m_btnRefresh"));
    button.setStyleSheet(QStringLiteral("QPushButton { color: #ffffff; background: #202020; border: none; }"));
    const QString builtIn = button.styleSheet();
    EXPECT_FALSE(QCommon::LoadSkin(&button, QStringLiteral("NoSuchModule")));
    EXPECT_EQ(button.styleSheet(), builtIn);

    kittest::WriteFile(
        QStringLiteral("own/refresh.qss"),
        "#m_btnRefresh { color: #ffffff; background: #202020; border: none;"
        " image: url(own/refresh_gone.svg); }\n#m_btnRefresh:hover { image: url(\"own/hover_gone.svg\"); }");
    QString sheet;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(QCommon::ReadFileToString(QStringLiteral("own/refresh.qss"), sheet));
    button.setStyleSheet(sheet);
    button.resize(100, 30);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    EXPECT_GT(looktest::DrawnPixels(button.grab().toImage()), 20) << "the text is drawn";
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    const QString log = QString::fromUtf8(mark.Since());
    for (const char* missing : {"file not found: skin/theme/NoSuchModule/m_btnRefresh.qss",
                                "picture not found: own/refresh_gone.svg", "picture not found: own/hover_gone.svg"})
        EXPECT_EQ(log.count(QLatin1String(missing)), 1) << missing << "\n" << log.toStdString();
}

TEST(Helpers, ElideBothWays)
{
    const QFontMetrics fm(QApplication::font());
    const QString text = QStringLiteral("Camera 12 at the north gate of building seven");
    QString out;
    for (auto elide : {&QCommon::ElideTextRight, &QCommon::ElideTextMiddle}) {
        elide(fm, fm.horizontalAdvance(text), text, out);
        EXPECT_EQ(out, text);
        elide(fm, fm.horizontalAdvance(QStringLiteral("...")) - 1, text, out);
        EXPECT_EQ(out, QStringLiteral("..."));
        for (int width : {40, 80, 120, 200}) {
            elide(fm, width, text, out);
            EXPECT_LE(fm.horizontalAdvance(out), width) << width << " " << out.toStdString();
            EXPECT_TRUE(out.contains(QLatin1String("...")));
        }
    }
    QCommon::ElideTextRight(fm, 120, text, out);
    EXPECT_TRUE(out.endsWith(QLatin1String("...")));
    EXPECT_TRUE(text.startsWith(out.left(out.size() - 3)));
    QCommon::ElideTextMiddle(fm, 120, text, out);
    const int dots = out.indexOf(QLatin1String("..."));
    EXPECT_TRUE(text.startsWith(out.left(dots)));
    EXPECT_TRUE(text.endsWith(out.mid(dots + 3)));
    EXPECT_GT(out.size() - dots - 3, 0) << "middle elision keeps a tail";
}

TEST(Helpers, DeviceIdFromChannelId)
{
    struct Case {
        std::string channel;
        int result;
        std::string device;
    } cases[] = {
        {"DEV01$1$0$3", 0, "DEV01"},
        {"DEV01$1$0", 0, "DEV01"},
        {"DEV01$1", -1, "DEV01$1"},
        {"DEV01", -1, "DEV01"},
        {std::string(48, 'a') + "$1$0$3", -1, std::string(48, 'a') + "$1$0$3"},
        {std::string(47, 'a') + "$1$0$3", 0, std::string(47, 'a')},
    };
    for (const Case& c : cases) {
        std::string device;
        EXPECT_EQ(QCommon::GetDeviceIdFromChannelId(c.channel, device), c.result) << c.channel;
        EXPECT_EQ(device, c.device) << c.channel;
    }
    char buffer[8];
    unsigned length = sizeof(buffer);
    EXPECT_FALSE(QCommon::GetDollarFieldFromEnd("LONGDEVICE$1", 1, buffer, length));
    EXPECT_EQ(length, 10u);
}

TEST(Helpers, VersionsAndAddresses)
{
    EXPECT_EQ(QCommon::CompareVersion("2.1.0", "2.10"), -1);
    EXPECT_EQ(QCommon::CompareVersion("2.10", "2.1.0"), 1);
    EXPECT_EQ(QCommon::CompareVersion("3.0.1", "3.0.1"), 1);
    EXPECT_EQ(QCommon::CompareVersion("3.0.1.4", "3.0.1.5"), -1);
    EXPECT_EQ(QCommon::CompareVersion(std::string(200, '9').c_str(), "1"), 1);
    EXPECT_EQ(QCommon::CompareIpAddress("10.0.0.9", "10.0.0.10"), -1);
    char buffer[16];
    EXPECT_EQ(QCommon::IpToString(0x0100A8C0u, buffer), 11);
    EXPECT_STREQ(buffer, "192.168.0.1");
}

TEST(Helpers, SmallParsersAndTests)
{
    EXPECT_EQ(QCommon::IsDigits(QString()), 0);
    EXPECT_EQ(QCommon::IsDigits(QStringLiteral("0123")), 0);
    EXPECT_EQ(QCommon::IsDigits(QStringLiteral("01a3")), -1);
    for (int t : {12, 14, 401, 405, 410})
        EXPECT_TRUE(QCommon::IsIntelligentDevice(t)) << t;
    for (int t : {0, 13, 400, 411})
        EXPECT_FALSE(QCommon::IsIntelligentDevice(t)) << t;
    struct Log {
        int base, n, result;
    } logs[] = {{2, 1, 0}, {2, 2, 1}, {2, 8, 3}, {2, 9, 3}, {0, 8, 0}, {2, -1, 0}, {1, 100, 0}, {3, 27, 3}};
    for (const Log& l : logs)
        EXPECT_EQ(QCommon::GetLogarithm(l.base, l.n), l.result) << l.base << "," << l.n;
    EXPECT_EQ(QCommon::StringToRect(QStringLiteral(" 10, 20, 110, 70 ")), QRect(10, 20, 100, 50));
    EXPECT_TRUE(QCommon::StringToRect(QStringLiteral("10,20,110")).isNull());
    EXPECT_TRUE(QCommon::StringToRect(QString()).isNull());
    EXPECT_EQ(QCommon::StringToPoint(QStringLiteral(" 3,4 ")), QPoint(3, 4));
    EXPECT_EQ(QCommon::StringToPoint(QStringLiteral("3,4,5")), QPoint(0, 0));
    EXPECT_EQ(QCommon::StringToPoint(QStringLiteral("x,4")), QPoint(0, 4));
    EXPECT_EQ(QCommon::StringToColor(QStringLiteral("71,79,119")), QColor(71, 79, 119));
    EXPECT_FALSE(QCommon::StringToColor(QStringLiteral("71,79")).isValid());
    EXPECT_EQ(QCommon::JoinPath(QStringLiteral("a"), QStringLiteral("b.txt")), QStringLiteral("a/b.txt"));
    EXPECT_EQ(QCommon::JoinPath(QStringLiteral("a/"), QStringLiteral("b.txt")), QStringLiteral("a/b.txt"));
    EXPECT_EQ(QCommon::JoinPath(QString(), QStringLiteral("b.txt")), QStringLiteral("b.txt"));
    EXPECT_EQ(QCommon::TruncateUtf8(QString::fromUtf8("监控abc"), 4), QString::fromUtf8("监"));
    EXPECT_EQ(QCommon::TruncateUtf8(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(QCommon::TruncateUtf8(QStringLiteral("abc"), -3), QString());
    QString out;
    QCommon::AnsiToQString(std::string(3000, 'x').c_str(), out);
    EXPECT_EQ(out.size(), 1023);
}

TEST(Helpers, CleanFileNameKeepsOneNameInsideTheFolder)
{
    struct Case {
        QString typed, clean;
    } cases[] = {
        {QStringLiteral("gate camera"), QStringLiteral("gate camera")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("_._etc_passwd")},
        {QStringLiteral("/abs/path"), QStringLiteral("_abs_path")},
        {QStringLiteral("a\\b:c*d?e\"f<g>h|i"), QStringLiteral("a_b_c_d_e_f_g_h_i")},
        {QStringLiteral("line\nbreak\t"), QStringLiteral("line_break_")},
        {QStringLiteral(".."), QStringLiteral("_")},
        {QStringLiteral(""), QStringLiteral("_")},
        {QString::fromUtf8("北门.jpg"), QString::fromUtf8("北门.jpg")},
    };
    for (const Case& c : cases) {
        const QString clean = QCommon::CleanFileName(c.typed);
        EXPECT_EQ(clean, c.clean) << c.typed.toStdString();
        EXPECT_FALSE(clean.contains(QLatin1Char('/')));
        EXPECT_FALSE(clean.contains(QLatin1String("..")));
    }
}

TEST(Helpers, NoDstDateTimeDropsMillisecondsAndMoves)
{
    const QNoDstDateTime now = QNoDstDateTime::currentDateTime();
    EXPECT_EQ(now.time().msec(), 0);
    const QNoDstDateTime a(QDate(2024, 12, 31), QTime(23, 59, 30, 500));
    EXPECT_EQ(a.time(), QTime(23, 59, 30));
    EXPECT_EQ(a.addSecs(45).date(), QDate(2025, 1, 1));
    EXPECT_EQ(a.addDays(60).date(), QDate(2025, 3, 1));
    QNoDstDateTime copy = a;
    EXPECT_EQ(copy, a);
    EXPECT_EQ(
        QNoDstDateTime::fromString(QStringLiteral("2024-02-29 08:00:00"), QStringLiteral("yyyy-MM-dd hh:mm:ss")).date(),
        QDate(2024, 2, 29));
}
