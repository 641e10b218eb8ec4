// Texts of the English console that the sources write as identifiers, in lower
// case or misspelt, as the operator reads them, through the build's catalogues.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "ConsoleLook.h"

namespace {

TEST(EnglishTexts, ReadAsEnglish)
{
    testkit::Translators translators(testkit::LanguageFolder(QStringLiteral("en")));
    ASSERT_GT(translators.Count(), 10u);
    const struct {
        const char* context;
        const char* source;
        const char* shown;
    } cases[] = {
        {"QObject", "begin time", "Begin time"},
        {"QObject", "end time", "End time"},
        {"QObject", "task name", "Task name"},
        {"QObject", "operator", "Operator"},
        {"QObject", "%1 Km/h", "%1 km/h"},
        {"Wyn::QPicViewWnd", "Plate Color:", "Plate colour:"},
        {"Wyn::QAlarmLinkListShowDlg", "No", "No."},
        {"QObject", "Open Ptz Menu", "Open PTZ menu"},
        {"QObject", "Close Ptz Menu", "Close PTZ menu"},
        {"Wyn::QDownLoadMgrDlg", "*double list item to open file directory",
         "*Double-click an item to open its folder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source).toStdString(), c.shown) << c.source;
}

// Texts of the Chinese console that Qt's own catalogue would give, which the console does not load.
TEST(ChineseTexts, ReadAsChinese)
{
    testkit::Translators translators(testkit::LanguageFolder(QStringLiteral("zh")));
    ASSERT_GT(translators.Count(), 10u);
    EXPECT_EQ(QCoreApplication::translate("QDevSystemCfgDlg", "Close").toStdString(), "\xE5\x85\xB3\xE9\x97\xAD");
    EXPECT_EQ(QCoreApplication::translate("Wyn::QAlarmLinkListShowDlg", "No").toStdString(),
              "\xE5\xBA\x8F\xE5\x8F\xB7");
}

} // namespace
