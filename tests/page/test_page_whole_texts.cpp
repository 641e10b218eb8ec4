// Names the operator picks from, in English and in Chinese on a 1440 x 860 screen against
// tolva-sim with the demo organisation: each shows whole in its widget, not cut, and not
// elided with only its tool tip to show it whole. Screenshots under screens/.
#include <cstdlib>
#include <string>

#include "tests/page/PageWalk.h"

namespace {

// A widget as the operator reaches it: the module's menu entry, the steps that show it (a
// button's object name to press, "at:X,Y" for a point to click, "dbl:NAME" for a tree item
// to double click, "dblat:X,Y" for a point to double click, "sim:COMMAND" for a command to
// tolva-sim, "log:TEXT" for a line of the control's log to wait for, "out:TEXT" for a line
// of the page's output since the last command to tolva-sim, "gone:NAME" for the widget of
// that object name to leave the screen), and the object names its text-fit place holds (an
// empty name: every text shown). Where the form fixes the widths, a text cut with its whole
// text in the tool tip passes.
struct Place {
    const char* what;
    const char* entry;
    QStringList steps;
    QStringList names;
    const char* shot;
    bool fixedWidths = false;
};

const Place kPlaces[] = {
    {"tour and aspect combo boxes",
     "Live view",
     {},
     {QStringLiteral("QComboBox#comboBox"), QStringLiteral("QComboBox#pCmbScale")},
     "whole_liveview"},
    {"live view's device tree", "Live view", {}, {QStringLiteral("QDeviceTreeCtrl")}, "whole_livetree"},
    {"playback's device tree", "Playback", {}, {QStringLiteral("QDeviceTreeCtrl")}, "whole_playbacktree"},
    {"plates' device tree", "Plates", {}, {QStringLiteral("QDeviceTreeCtrl")}, "whole_platestree"},
    {"talk's device tree", "Talk", {}, {QStringLiteral("QDeviceTreeCtrl")}, "whole_talktree"},
    {"people count's device tree", "People count", {}, {QStringLiteral("QDeviceTreeCtrl")}, "whole_pctree"},
    {"local resources' device tree", "Local resources", {}, {QStringLiteral("QDeviceTreeCtrl")}, "whole_localtree"},
    {"live view tree pane's radios",
     "Live view",
     {},
     {QStringLiteral("#pOrgRadioBtn"), QStringLiteral("#pFavRadioBtn"), QStringLiteral("#pHisRadioBtn")},
     "whole_liveradios"},
    {"scheme wizard's alarm sources",
     "Alarm schemes",
     {QStringLiteral("at:520,87"), QStringLiteral("m_btnModify"), QStringLiteral("m_btnAlarmSource")},
     {QString()},
     "whole_schemesources"},
    {"scheme wizard's linked videos, the same scheme's next page",
     "Alarm schemes",
     {QStringLiteral("m_btnLinkVideo")},
     {QString()},
     "whole_schemevideos"},
    {"task tiles' names", "Tasks", {}, {QStringLiteral("#m_lineEditName")}, "whole_tasks"},
    {"TV-wall editor's wall picker",
     "TV wall",
     {QStringLiteral("m_btnTVWallList")},
     {QStringLiteral("#m_btnTVWallList"), QStringLiteral("#m_lineInfo")},
     "whole_wallpicker"},
    {"plates table, with cars arriving at the access road",
     "Plates",
     {QStringLiteral("dbl:Access Road"), QStringLiteral("log:car list row 1 | ")},
     {QStringLiteral("#picInfoTable")},
     "whole_platestable"},
    {"TV wall's bound videos, Roof North bound to the selected window",
     "TV wall",
     {QStringLiteral("dbl:Roof North")},
     {QStringLiteral("#m_tableViewVideo")},
     "whole_tvwallbound",
     true},
    {"alarm details' record files and live video, from the alarm centre",
     "Alarm centre",
     // The page may take a click after its answer to the next line: the row is double clicked
     // once it is listed and the linkage window over it has closed.
     {QStringLiteral("sim:demo alarm"), QStringLiteral("out:event UpdateAlarmCount("),
      QStringLiteral("QAlarmLinkCtrl/m_btnClose"), QStringLiteral("m_btnOk"),
      QStringLiteral("gone:QAlarmLinkCtrl/m_btnClose"), QStringLiteral("dblat:700,110"),
      QStringLiteral("m_radioRecordInfo"), QStringLiteral("m_pRadioRealVideo")},
     {QStringLiteral("QAlarmManageDetailInfoDlg")},
     "whole_alarmdetail"},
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
        int simSent = page.Output().size();
        for (const QString& step : p.steps) {
            if (step.startsWith(QLatin1String("dbl:"))) {
                ASSERT_FALSE(page.LocateItem(step.mid(4), 60000).isNull()) << p.what;
                page.Line(QStringLiteral("dblclick-item %1").arg(step.mid(4)));
                ASSERT_TRUE(page.Sync()) << p.what;
            } else if (step.startsWith(QLatin1String("dblat:"))) {
                const QStringList xy = step.mid(6).split(QLatin1Char(','));
                ASSERT_TRUE(page.RunTool(QStringLiteral("xdotool"),
                                         {"mousemove", xy[0], xy[1], "click", "--repeat", "2", "--delay", "80", "1"}) &&
                            page.Sync())
                    << p.what;
            } else if (step.startsWith(QLatin1String("sim:"))) {
                simSent = page.Output().size();
                ASSERT_TRUE(page.Sim().send(step.mid(4).toStdString())) << p.what;
            } else if (step.startsWith(QLatin1String("log:"))) {
                ASSERT_TRUE(page.WaitLog(step.mid(4), 60000)) << p.what << ": " << step.toStdString();
            } else if (step.startsWith(QLatin1String("out:"))) {
                ASSERT_GE(page.WaitOutputFrom(simSent, step.mid(4), 60000), 0) << p.what << ": " << step.toStdString();
            } else if (step.startsWith(QLatin1String("gone:"))) {
                const QByteArray name = step.mid(5).toUtf8();
                QElapsedTimer gone;
                gone.start();
                while (!Wait(name.constData(), 0).isNull() && gone.elapsed() < 20000)
                    QThread::msleep(200);
                ASSERT_TRUE(Wait(name.constData(), 0).isNull()) << p.what << ": " << step.toStdString();
                ASSERT_TRUE(page.Sync()) << p.what;
            } else if (step.startsWith(QLatin1String("at:"))) {
                const QStringList xy = step.mid(3).split(QLatin1Char(','));
                ASSERT_TRUE(page.Click(xy[0].toInt(), xy[1].toInt()) && page.Sync()) << p.what;
            } else {
                ASSERT_TRUE(Press(step.toUtf8().constData())) << p.what << ": " << step.toStdString();
            }
        }
        // Asked until three answers alike, a second apart: the names come in from the platform.
        QStringList last;
        int alike = 0;
        QElapsedTimer t;
        t.start();
        while (alike < 3 && t.elapsed() < 30000) {
            QStringList now;
            for (const QString& f :
                 page.Ask(QStringLiteral("text-fit tipped"),
                          p.fixedWidths ? QStringList{QStringLiteral("cut")}
                                        : QStringList{QStringLiteral("cut"), QStringLiteral("tipped")}))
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
