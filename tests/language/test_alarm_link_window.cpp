// The alarm linkage window as it opens on an alarm, in English and in Chinese
// under the console's sheet: its control bar lies whole inside the window (the
// panels' frames closed at the bottom), every button and box of the bar is
// shown whole at the height the form gives it, and no title, column or button
// text is cut. Screenshots under screens/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QStringList>

#include "ConsoleLook.h"
#include "TextFit.h"
#include "ui/AlarmLink/QAlarmLinkControlBtnDlg.h"
#include "ui/AlarmLink/QAlarmLinkCtrl.h"

namespace {

QApplication* App()
{
    static int argc = 1;
    static char name[] = "test_alarm_link_window";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}
[[maybe_unused]] QApplication* const kApp = App();

// What of w the operator sees: its rectangle in window coordinates, cut by each of its parents.
QRect Shown(const QWidget* w)
{
    QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != w->window(); p = p->parentWidget())
        r &= QRect(p->mapTo(w->window(), QPoint(0, 0)), p->size());
    return r & w->window()->rect();
}

QString Where(const QWidget* w)
{
    const QRect r = Shown(w);
    return QStringLiteral("%1 shows %2x%3 of %4x%5")
        .arg(w->objectName())
        .arg(r.width())
        .arg(r.height())
        .arg(w->width())
        .arg(w->height());
}

class AlarmLinkWindow : public ::testing::TestWithParam<const char*>, protected testkit::ConsoleHolder {
protected:
    void SetUp() override { EnterConsole(); }
    void TearDown() override { LeaveConsole(); }
};

TEST_P(AlarmLinkWindow, BarButtonsAndColumnsAreWhole)
{
    const QString language = QLatin1String(GetParam());
    testkit::Translators translators(testkit::LanguageFolder(language));
    ASSERT_GT(translators.Count(), 10u);
    auto* window = new Wyn::QAlarmLinkCtrl;
    ShowInConsole(window);
    const QString screens = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    if (!screens.isEmpty() && QDir().mkpath(screens))
        window->grab().save(screens + QStringLiteral("/alarmlinkwindow_%1.png").arg(language));
    QStringList faults;
    Wyn::QAlarmLinkControlBtnDlg* bar = window->ControlBtns();
    ASSERT_NE(bar, nullptr);
    // The bar and its two panels, frames and all.
    const QList<QGroupBox*> panels = bar->findChildren<QGroupBox*>();
    EXPECT_GE(panels.size(), 2);
    for (const QWidget* w : QList<const QWidget*>{bar} + QList<const QWidget*>(panels.begin(), panels.end()))
        if (w->isVisible() && Shown(w) != QRect(w->mapTo(window, QPoint(0, 0)), w->size()))
            faults << Where(w);
    // Every button and box of the bar, whole and not below the height it asks for.
    const QList<QAbstractButton*> buttons = bar->findChildren<QAbstractButton*>();
    EXPECT_GE(buttons.size(), 7);
    for (const QAbstractButton* b : buttons) {
        if (!b->isVisible())
            continue;
        if (Shown(b) != QRect(b->mapTo(window, QPoint(0, 0)), b->size()))
            faults << Where(b);
        const int asked = qMax(b->minimumHeight(), b->minimumSizeHint().height());
        if (b->height() < asked)
            faults << QStringLiteral("%1 is %2 high, asks %3").arg(b->objectName()).arg(b->height()).arg(asked);
    }
    for (const TextFit::Fault& f : TextFit::Check(window))
        faults << f.Line();
    EXPECT_TRUE(faults.isEmpty()) << language.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, AlarmLinkWindow, ::testing::Values("en", "zh"));

} // namespace
