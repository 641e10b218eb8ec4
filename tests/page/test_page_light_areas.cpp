// The console has one dark theme: every module tolva-page's menu reaches, each
// of its tabs, and the windows and dialogs they open, in English and in Chinese
// on a 1440 x 860 screen against tolva-sim, shows no large light area, outside
// the pictures the platform gives (the map's site plan, the cameras' video),
// and no on/off switch of a card has a light ground. Screenshots under screens/.
#include <QFile>
#include <QImage>
#include <QVector>

#include "tests/fakes/PictureLook.h"
#include "tests/page/LightArea.h"
#include "tests/page/PageWalk.h"

namespace {

using pagewalk::kMenuWidth;
using pagewalk::kModules;
using pagewalk::Module;

using namespace lightarea;

class PageLightAreas : public pagewalk::PageWalk {
protected:
    // The screenshot named shot_LANGUAGE.png; the module's area right of the menu and every
    // shown window checked, pictures left out. Faults noted under shown.
    void Look(const QString& shown, const QString& shot, const QVector<QRect>& pictures = {})
    {
        ASSERT_TRUE(page.Sync());
        QThread::msleep(800);
        const QImage img = page.Shot(QStringLiteral("light_%1_%2.png").arg(shot, Language()));
        ASSERT_FALSE(img.isNull()) << shown.toStdString();
        Note(shown, img, QRect(kMenuWidth, 0, img.width() - kMenuWidth, img.height()), pictures);
        // "window X Y W H screen X Y W H frame F title T CLASS NAME"
        for (const QString& l : page.Ask(QStringLiteral("windows"), {QStringLiteral("window")})) {
            const QStringList v = l.split(QLatin1Char(' '));
            if (v.size() < 15)
                continue;
            const QRect at(v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt());
            Note(QStringLiteral("%1 / %2").arg(shown, v.mid(14).join(QLatin1Char(' '))), img, at, pictures);
        }
    }
    void Note(const QString& shown, const QImage& img, const QRect& window, const QVector<QRect>& pictures)
    {
        const LightArea a = LightAreaOf(img, window, pictures);
        if (a.share > kLimit)
            report << QStringLiteral("%1 (%2): light areas take %3% of it, the largest at %4")
                          .arg(shown, Where(window))
                          .arg(a.share * 100, 0, 'f', 2)
                          .arg(Where(a.largest));
    }
    // An on/off switch is the size of an icon, below a light area's: its own pixels are
    // checked. Its light knob may stand out; its ground must not be light.
    void Switch(const char* name, const QString& shown, const QString& shot)
    {
        const QRect at = page.LocateButton(QLatin1String(name), 20000);
        if (at.isNull()) {
            report << QStringLiteral("%1: no switch %2").arg(shown, QLatin1String(name));
            return;
        }
        const QImage img = page.Shot(QStringLiteral("light_%1_%2.png").arg(shot, Language()));
        const QRect r = at.intersected(img.rect());
        int light = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                light += LightPixel(img.pixel(x, y));
        const double share = r.isEmpty() ? 0 : double(light) / (r.width() * r.height());
        if (share > kSwitchLimit)
            report << QStringLiteral("%1: the switch at %2 is %3% light")
                          .arg(shown, Where(at))
                          .arg(share * 100, 0, 'f', 0);
    }
    // Escape until the widget of that name has gone, else the button of that name pressed.
    void Close(const char* name, const char* button = nullptr)
    {
        for (int attempt = 0; attempt < 3 && !page.LocateButton(QLatin1String(name), 1000).isNull(); ++attempt) {
            page.Key(QStringLiteral("Escape"));
            page.Sync();
        }
        if (button && !page.LocateButton(QLatin1String(name), 500).isNull())
            Press(button, 2000);
    }
};

TEST_P(PageLightAreas, NoWindowShowsALargeLightArea)
{
    LogIn();
    if (HasFatalFailure())
        return;
    for (const Module& m : kModules) {
        ASSERT_TRUE(Show(m.entry)) << m.entry;
        // The map module's site plan is the platform's picture, right of the module's buttons.
        QVector<QRect> pictures;
        if (QLatin1String(m.entry) == QLatin1String("Map"))
            pictures << QRect(318, 0, 1440, 860);
        Look(QLatin1String(m.entry), QLatin1String(m.shot), pictures);
        const QList<QPair<QRect, QString>> tabs = Tabs();
        for (int i = 0; i < tabs.size(); ++i) {
            ASSERT_TRUE(page.Click(tabs[i].first.center()));
            Look(QStringLiteral("%1 / %2").arg(QLatin1String(m.entry), tabs[i].second),
                 QStringLiteral("%1_tab%2").arg(QLatin1String(m.shot)).arg(i), pictures);
        }
        if (!tabs.isEmpty()) {
            ASSERT_TRUE(page.Click(tabs.first().first.center()));
            ASSERT_TRUE(page.Sync());
        }
    }

    // Playback: Roof North's recordings searched; the calendar marks the days.
    SearchRoofNorth();
    if (HasFatalFailure())
        return;
    // The first row's time axis runs from 00:00 at x 342 to 24:00 at x 1383, at y 784: the
    // noon recording drawn there once the answer is in.
    const QRect noon(342 + 13 * (1383 - 342) / 24 - 6, 781, 12, 6);
    page.ShotUntil([&](const QImage& i) { return looktest::Near(i, noon, qRgb(0, 255, 0)) > 3; }, 30000,
                   QStringLiteral("light_playback_rows_%1.png").arg(Language()));
    Look(QStringLiteral("Playback / searched"), QStringLiteral("playback_searched"));

    // The task editor, with its card of a new task.
    ASSERT_TRUE(Show("Tasks"));
    ASSERT_TRUE(Press("m_btnAdd"));
    Look(QStringLiteral("Tasks / editor"), QStringLiteral("taskeditor"));
    // Saved, it shows as a card with its switch.
    ASSERT_TRUE(Press("m_editTaskName"));
    ASSERT_TRUE(page.Type(QStringLiteral("Lobby watch")));
    ASSERT_TRUE(Press("m_btnOK"));
    Switch("m_checkBoxSwitch", QStringLiteral("Tasks / card"), QStringLiteral("taskcard"));
    Look(QStringLiteral("Tasks / card"), QStringLiteral("taskcard"));

    // The face-recognition results beside the video windows.
    ASSERT_TRUE(Show("Face recognition"));
    ASSERT_TRUE(Press("m_btnFaceDection"));
    ASSERT_FALSE(page.LocateButton(QStringLiteral("QIvsFDialog/m_btnClose")).isNull()) << "no face results";
    Look(QStringLiteral("Face recognition / results"), QStringLiteral("faceresults"));
    ASSERT_TRUE(Press("QIvsFDialog/m_btnClose"));

    // People count: the statistics tab and the picture export's file dialog.
    ASSERT_TRUE(Show("People count"));
    {
        const QList<QPair<QRect, QString>> tabs = Tabs();
        ASSERT_GE(tabs.size(), 2);
        ASSERT_TRUE(page.Click(tabs[1].first.center()));
        ASSERT_TRUE(page.Sync());
        ASSERT_TRUE(Press("btnExportPic"));
        ASSERT_FALSE(page.LocateButton(QStringLiteral("fileNameEdit")).isNull()) << "no file dialog";
        Look(QStringLiteral("People count / export"), QStringLiteral("export"));
        Close("fileNameEdit");
        ASSERT_TRUE(page.Click(tabs[0].first.center()));
        ASSERT_TRUE(page.Sync());
    }

    // The scheme wizard's pages.
    ASSERT_TRUE(Show("Alarm schemes"));
    ASSERT_TRUE(Press("m_btnAdd"));
    ASSERT_TRUE(Press("m_editSchemeName"));
    Look(QStringLiteral("Alarm schemes / wizard"), QStringLiteral("schemewizard"));
    ASSERT_TRUE(page.Type(QStringLiteral("Roof watch")));
    ASSERT_TRUE(Press("m_btnNext"));
    Look(QStringLiteral("Alarm schemes / wizard sources"), QStringLiteral("schemesources"));
    Close("m_btnNext", "m_btnCancel");

    // TV wall: the plan list, its kinds and a fixed-time plan.
    ASSERT_TRUE(Show("TV wall"));
    ASSERT_TRUE(Press("m_btnTvPlan"));
    ASSERT_FALSE(page.LocateButton(QStringLiteral("m_btnClose")).isNull()) << "no plan list";
    Look(QStringLiteral("TV wall / plans"), QStringLiteral("tvplans"));
    ASSERT_TRUE(page.Click(397, 181));
    Look(QStringLiteral("TV wall / plan kinds"), QStringLiteral("tvplankinds"));
    ASSERT_TRUE(page.Click(353, 168));
    Look(QStringLiteral("TV wall / fixed-time plan"), QStringLiteral("tvplan"));
    // Saved, it shows in the list as a card with its switch.
    ASSERT_TRUE(Press("editPlanName"));
    ASSERT_TRUE(page.Type(QStringLiteral("Night")));
    ASSERT_TRUE(Press("m_btnSave"));
    Switch("m_btnSwitchEx", QStringLiteral("TV wall / plan card"), QStringLiteral("tvplancard"));
    Look(QStringLiteral("TV wall / plan card"), QStringLiteral("tvplancard"));
    Close("m_btnClose", "m_btnClose");

    // Alarm centre: the notice, then an alarm and its detail window.
    ASSERT_TRUE(Show("Alarm centre"));
    ASSERT_TRUE(Press("m_pBtnBatchDealWith"));
    Look(QStringLiteral("Alarm centre / notice"), QStringLiteral("notice"));
    page.Key(QStringLiteral("Escape"));
    const int from = page.Output().size();
    ASSERT_TRUE(page.Sim().send("demo alarm"));
    ASSERT_GE(page.WaitOutputFrom(from, QStringLiteral("event UpdateAlarmCount("), 60000), 0);
    // The linkage window's video of the alarm's camera, at its left.
    Look(QStringLiteral("Alarm linkage"), QStringLiteral("linkage"), {QRect(318, 170, 646, 600)});
    ASSERT_TRUE(Press("m_btnClose"));
    ASSERT_TRUE(Press("m_btnOk"));
    ASSERT_TRUE(page.RunTool(QStringLiteral("xdotool"),
                             {"mousemove", "700", "110", "click", "--repeat", "2", "--delay", "80", "1"}));
    ASSERT_FALSE(page.LocateButton(QStringLiteral("m_radioRecordInfo")).isNull()) << "no detail window";
    Look(QStringLiteral("Alarm centre / detail"), QStringLiteral("alarmdetail"));
    // Its picture page: the alarm's picture, or the empty pane when the alarm has none.
    ASSERT_TRUE(Press("m_pRadioPictureShow"));
    Look(QStringLiteral("Alarm centre / detail picture"), QStringLiteral("alarmdetail_picture"));
    Close("m_radioRecordInfo", "m_btnClose");

    // Every style sheet the windows walked ask the skin for is there: a missing one would
    // leave a window with its built-in sheet, out of the skin's hands.
    report << MissingSkinFiles();

    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageLightAreas, ::testing::Values("en", "zh"));

} // namespace
