// Every module tolva-page's menu reaches, and dialogs they open, in English and
// in Chinese on a 1440 x 860 screen against tolva-sim with the demo
// organisation: no shown text is cut or elided without its whole text in the
// tool tip, and no text key is shown in place of its text. Screenshots of
// each module under screens/.
#include "tests/page/PageWalk.h"

namespace {

using pagewalk::kModules;
using pagewalk::Module;

// A dialog as the operator opens it: the button (by object name) of a module that opens it.
struct Dialog {
    const char* entry;
    const char* button;
    const char* shot;
};

const Dialog kDialogs[] = {
    {"Playback", "btnDownloadMgr", "downloadmanager"},
    {"Alarm centre", "m_pBtnBatchDealWith", "notice"},
    {"Tasks", "m_btnAdd", "taskeditor"},
};

class PageTexts : public pagewalk::PageWalk {};

TEST_P(PageTexts, EveryModuleShowsItsTextsWhole)
{
    const QString language = Language();
    LogIn();
    if (HasFatalFailure())
        return;
    auto note = [&](const QString& shown, const QStringList& faults) {
        for (const QString& f : faults)
            report << QStringLiteral("%1: %2").arg(shown, f);
    };
    for (const Module& m : kModules) {
        ASSERT_TRUE(Show(m.entry)) << m.entry;
        note(QLatin1String(m.entry), SettledFaults());
        page.Shot(QStringLiteral("%1_%2.png").arg(QLatin1String(m.shot), language));
        // Each tab of the module, as the operator clicks it.
        const QList<QPair<QRect, QString>> tabs = Tabs();
        for (int i = 0; i < tabs.size(); ++i) {
            ASSERT_TRUE(page.Click(tabs[i].first.center()));
            ASSERT_TRUE(page.Sync());
            note(QStringLiteral("%1 / %2").arg(QLatin1String(m.entry), tabs[i].second), SettledFaults());
            page.Shot(QStringLiteral("%1_tab%2_%3.png").arg(QLatin1String(m.shot)).arg(i).arg(language));
        }
        // Back to the tab the module opened with.
        if (!tabs.isEmpty()) {
            ASSERT_TRUE(page.Click(tabs.first().first.center()));
            ASSERT_TRUE(page.Sync());
        }
    }
    for (const Dialog& d : kDialogs) {
        ASSERT_TRUE(Show(d.entry)) << d.entry;
        const QRect button = page.LocateButton(QLatin1String(d.button));
        ASSERT_FALSE(button.isNull()) << d.entry << " " << d.button;
        ASSERT_TRUE(page.Click(button.center()));
        ASSERT_TRUE(page.Sync());
        note(QStringLiteral("%1 / %2").arg(QLatin1String(d.entry), QLatin1String(d.shot)), SettledFaults());
        page.Shot(QStringLiteral("%1_%2.png").arg(QLatin1String(d.shot), language));
        ASSERT_TRUE(page.Key(QStringLiteral("Escape")));
        ASSERT_TRUE(page.Sync());
    }
    // The scheme wizard's first page, then its source page with the tree of alarm sources.
    ASSERT_TRUE(Show("Alarm schemes"));
    for (const char* name : {"m_btnAdd", "m_editSchemeName"}) {
        const QRect r = page.LocateButton(QLatin1String(name));
        ASSERT_FALSE(r.isNull()) << name;
        ASSERT_TRUE(page.Click(r.center()));
        ASSERT_TRUE(page.Sync());
    }
    note(QStringLiteral("Alarm schemes / schemewizard"), SettledFaults());
    page.Shot(QStringLiteral("schemewizard_%1.png").arg(language));
    ASSERT_TRUE(page.Type(QStringLiteral("Roof watch")));
    const QRect next = page.LocateButton(QStringLiteral("m_btnNext"));
    ASSERT_FALSE(next.isNull());
    ASSERT_TRUE(page.Click(next.center()));
    ASSERT_TRUE(page.Sync());
    note(QStringLiteral("Alarm schemes / schemewizard sources"), SettledFaults());
    page.Shot(QStringLiteral("schemesources_%1.png").arg(language));
    // The tree of sources expanded whole ('*' on its root), read at its top and at its end.
    const QRect root = page.LocateItem(QStringLiteral("Tolva Demo Group"));
    ASSERT_FALSE(root.isNull());
    ASSERT_TRUE(page.Click(root.center()));
    ASSERT_TRUE(page.Key(QStringLiteral("asterisk")));
    ASSERT_TRUE(page.Sync());
    note(QStringLiteral("Alarm schemes / schemewizard sources expanded"), SettledFaults());
    page.Shot(QStringLiteral("schemesources_tree_%1.png").arg(language));
    // The wheel turned over the tree down to its end.
    ASSERT_TRUE(page.Click(root.center().x(), root.center().y() + 300, 5, 40));
    ASSERT_TRUE(page.Sync());
    note(QStringLiteral("Alarm schemes / schemewizard sources at the end"), SettledFaults());
    page.Shot(QStringLiteral("schemesources_end_%1.png").arg(language));
    // An alarm of the demo's schemes brings up the linkage window, and the alarm centre lists it.
    ASSERT_TRUE(Show("Alarm centre"));
    const int from = page.Output().size();
    ASSERT_TRUE(page.Sim().send("demo alarm"));
    ASSERT_GE(page.WaitOutputFrom(from, QStringLiteral("event UpdateAlarmCount("), 60000), 0);
    note(QStringLiteral("Alarm linkage"), SettledFaults());
    page.Shot(QStringLiteral("linkage_%1.png").arg(language));
    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageTexts, ::testing::Values("en", "zh"));

} // namespace
