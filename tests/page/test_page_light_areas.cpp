// The console has one dark theme: every module tolva-page's menu reaches, each
// of its tabs, and the windows and dialogs they open, in English and in Chinese
// on a 1440 x 860 screen against tolva-sim, shows no large light area, outside
// the pictures the platform gives (the map's site plan, the cameras' video). A light area is a run
// of 8 x 8 cells nearly all of light, nearly grey pixels (lighter than any
// surface of the dark theme) that is larger than a glyph or an icon.
// Screenshots under screens/.
#include <QImage>
#include <QVector>
#include <algorithm>

#include "tests/page/PageWalk.h"

namespace {

// A pixel lighter than every surface of the dark theme and nearly grey (the
// theme's accents and the state colours are saturated).
bool LightPixel(QRgb p)
{
    const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
    return qGray(p) >= 90 && hi - lo <= 48;
}

const int kCell = 8;
// A cell is light when nearly all of its pixels are: text and thin lines never fill one.
const int kLightInCell = 58;
// Fewer touching light cells are a glyph or an icon.
const int kSpeckCells = 12;
// The share of a window's area that light areas may take.
const double kLimit = 0.001;
// The share of a switch's pixels that may be light (its knob).
const double kSwitchLimit = 0.5;

struct LightArea {
    double share = 0;
    QRect largest; // in screen coordinates
};

// The light areas of the window at `window` in the screenshot, its pictures left out.
LightArea LightAreaOf(const QImage& shot, const QRect& window, const QVector<QRect>& pictures)
{
    const QRect r = window.intersected(shot.rect());
    const int w = r.width() / kCell, h = r.height() / kCell;
    LightArea out;
    if (w <= 0 || h <= 0)
        return out;
    QVector<char> light(w * h, 0);
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            const QRect cell(r.x() + cx * kCell, r.y() + cy * kCell, kCell, kCell);
            if (std::any_of(pictures.begin(), pictures.end(), [&](const QRect& p) { return p.intersects(cell); }))
                continue;
            int n = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    n += LightPixel(shot.pixel(x, y));
            light[cy * w + cx] = n >= kLightInCell;
        }
    // Touching light cells gathered; runs past a speck's size counted.
    QVector<int> seen(w * h, 0);
    int cells = 0, largest = 0;
    for (int start = 0; start < w * h; ++start) {
        if (!light[start] || seen[start])
            continue;
        QVector<int> todo{start};
        seen[start] = 1;
        int n = 0;
        QRect box;
        while (!todo.isEmpty()) {
            const int c = todo.takeLast();
            const int cx = c % w, cy = c / w;
            ++n;
            box |= QRect(r.x() + cx * kCell, r.y() + cy * kCell, kCell, kCell);
            const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
            for (const auto& p : next) {
                if (p[0] < 0 || p[1] < 0 || p[0] >= w || p[1] >= h)
                    continue;
                const int j = p[1] * w + p[0];
                if (light[j] && !seen[j]) {
                    seen[j] = 1;
                    todo.append(j);
                }
            }
        }
        if (n < kSpeckCells)
            continue;
        cells += n;
        if (n > largest) {
            largest = n;
            out.largest = box;
        }
    }
    out.share = double(cells) / (w * h);
    return out;
}

QString Where(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct Module {
    const char* entry; // the menu entry's English text
    const char* shot;
};

const Module kModules[] = {
    {"Live view", "liveview"},
    {"Playback", "playback"},
    {"Plates", "plates"},
    {"Map", "map"},
    {"Tasks", "tasks"},
    {"Alarm schemes", "schemes"},
    {"Alarm centre", "alarmcentre"},
    {"TV wall", "tvwall"},
    {"Talk", "talk"},
    {"Behaviour analysis", "behaviour"},
    {"Face recognition", "face"},
    {"Tracking", "tracking"},
    {"People count", "peoplecount"},
    {"Local resources", "localres"},
    {"Settings", "settings"},
};

// The page's menu column at the left of the screen.
const int kMenuWidth = 170;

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
    // Clicks the visible widget of that object name; false when none shows.
    bool Press(const char* name, int ms = 20000)
    {
        const QRect r = page.LocateButton(QLatin1String(name), ms);
        return !r.isNull() && page.Click(r.center()) && page.Sync();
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
    for (const QString& line : page.LogSince().split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("file not found: skin/")))
            report << line.mid(line.indexOf(QLatin1String("skin/")));

    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageLightAreas, ::testing::Values("en", "zh"));

} // namespace
