// Names the operator picks from, in English and in Chinese on a 1440 x 860 screen against
// tolva-sim with the demo organisation: each shows whole in its widget, not cut, and not
// elided with only its tool tip to show it whole. Screenshots under screens/.
#include <cstdlib>
#include <string>

#include "tests/page/PageWalk.h"

namespace {

// A widget as the operator reaches it: the module's menu entry, the button (by object
// name) that shows it, if any, and the object names its text-fit place holds.
struct Place {
    const char* what;
    const char* entry;
    const char* button;
    QStringList names;
    const char* shot;
};

const Place kPlaces[] = {
    {"tour and aspect combo boxes",
     "Live view",
     nullptr,
     {QStringLiteral("QComboBox#comboBox"), QStringLiteral("QComboBox#pCmbScale")},
     "whole_liveview"},
    {"live view's device tree", "Live view", nullptr, {QStringLiteral("QDeviceTreeCtrl")}, "whole_livetree"},
    {"playback's device tree", "Playback", nullptr, {QStringLiteral("QDeviceTreeCtrl")}, "whole_playbacktree"},
    {"plates' device tree", "Plates", nullptr, {QStringLiteral("QDeviceTreeCtrl")}, "whole_platestree"},
    {"talk's device tree", "Talk", nullptr, {QStringLiteral("QDeviceTreeCtrl")}, "whole_talktree"},
    {"people count's device tree", "People count", nullptr, {QStringLiteral("QDeviceTreeCtrl")}, "whole_pctree"},
    {"local resources' device tree",
     "Local resources",
     nullptr,
     {QStringLiteral("QDeviceTreeCtrl")},
     "whole_localtree"},
    {"live view tree pane's radios",
     "Live view",
     nullptr,
     {QStringLiteral("#pOrgRadioBtn"), QStringLiteral("#pFavRadioBtn"), QStringLiteral("#pHisRadioBtn")},
     "whole_liveradios"},
    {"task tiles' names", "Tasks", nullptr, {QStringLiteral("#m_lineEditName")}, "whole_tasks"},
    {"TV-wall editor's wall picker",
     "TV wall",
     "m_btnTVWallList",
     {QStringLiteral("#m_btnTVWallList"), QStringLiteral("#m_lineInfo")},
     "whole_wallpicker"},
};

class PageWholeTexts : public pagewalk::PageWalk {};

TEST_P(PageWholeTexts, PickedNamesShowWhole)
{
    // The demo's tours, as every user's tasks.
    const char* src = std::getenv("TOLVA_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    LogIn({"--user-file", std::string("task.xml=") + src + "/resources/demo/task.xml"});
    if (HasFatalFailure())
        return;
    for (const Place& p : kPlaces) {
        ASSERT_TRUE(Show(p.entry)) << p.entry;
        if (p.button)
            ASSERT_TRUE(Press(p.button)) << p.what;
        // Asked until three answers alike, a second apart: the names come in from the platform.
        QStringList last;
        int alike = 0;
        QElapsedTimer t;
        t.start();
        while (alike < 3 && t.elapsed() < 30000) {
            QStringList now;
            for (const QString& f :
                 page.Ask(QStringLiteral("text-fit tipped"), {QStringLiteral("cut"), QStringLiteral("tipped")}))
                for (const QString& name : p.names)
                    if (f.contains(name) && !now.contains(f))
                        now << f;
            alike = now == last ? alike + 1 : 1;
            last = now;
            QThread::msleep(1000);
        }
        for (const QString& f : last)
            report << QStringLiteral("%1: %2").arg(QLatin1String(p.what), f);
        page.Shot(QStringLiteral("%1_%2.png").arg(QLatin1String(p.shot), Language()));
    }
    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageWholeTexts, ::testing::Values("en", "zh"));

} // namespace
