// Every dialog and pop-up the modules open, in English and in Chinese under the
// console's sheet: no shown text is cut or elided without its whole text in the
// tool tip, no text key is shown, and no button without text draws one flat
// colour. Screenshots under screens/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <tuple>

#include "ConsoleLook.h"
#include "DialogCase.h"
#include "TextFit.h"

namespace {

QApplication* App()
{
    static int argc = 1;
    static char name[] = "test_dialog_texts";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}
[[maybe_unused]] QApplication* const kApp = App();

using Param = std::tuple<DialogCase, const char*>;

class DialogTexts : public ::testing::TestWithParam<Param>, protected testkit::ConsoleHolder {
protected:
    void SetUp() override { EnterConsole(); }
    void TearDown() override { LeaveConsole(); }
};

TEST_P(DialogTexts, ShowTheirTextsWhole)
{
    const DialogCase& dialog = std::get<0>(GetParam());
    const QString language = QLatin1String(std::get<1>(GetParam()));
    testkit::Translators translators(testkit::LanguageFolder(language));
    ASSERT_GT(translators.Count(), 10u);
    QWidget* shown = ShowInConsole(dialog.make(), dialog.size);
    const QString screens = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    if (!screens.isEmpty() && QDir().mkpath(screens))
        shown->grab().save(screens + QStringLiteral("/dialog_%1_%2.png").arg(QLatin1String(dialog.name), language));
    QStringList faults;
    for (const TextFit::Fault& f : TextFit::Check(shown))
        faults << f.Line();
    EXPECT_TRUE(faults.isEmpty()) << dialog.name << " (" << language.toStdString() << "):\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

std::string ParamName(const ::testing::TestParamInfo<Param>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(AlarmAndWall, DialogTexts,
                         ::testing::Combine(::testing::ValuesIn(AlarmAndWallDialogs()), ::testing::Values("en", "zh")),
                         ParamName);
INSTANTIATE_TEST_SUITE_P(Media, DialogTexts,
                         ::testing::Combine(::testing::ValuesIn(MediaDialogs()), ::testing::Values("en", "zh")),
                         ParamName);

} // namespace
