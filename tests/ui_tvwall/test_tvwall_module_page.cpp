// The TV-wall module as the operator reaches it: tolva-page logged in to
// tolva-sim under Xvfb, the module shown by UiMainCall(7, "").
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fakes/PageDriver.h"

namespace {

// Share of the pixels of r that are black (the screens' empty windows).
double Black(const QImage& img, const QRect& r)
{
    const QRect in = r.intersected(img.rect());
    if (in.isEmpty())
        return 0;
    int n = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            n += QRgb(img.pixel(x, y)) == qRgb(0, 0, 0);
    return double(n) / (in.width() * in.height());
}

// Share of the pixels of r whose three channels are within 30 of each other.
double Grey(const QImage& img, const QRect& r)
{
    const QRect in = r.intersected(img.rect());
    if (in.isEmpty())
        return 0;
    int n = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += std::abs(qRed(c) - qGreen(c)) < 30 && std::abs(qGreen(c) - qBlue(c)) < 30;
        }
    return double(n) / (in.width() * in.height());
}

} // namespace

TEST(TvWallModulePage, TheEditorFillsTheModuleWithTheFirstDemoWall)
{
    testkit::PageDriver page;
    ASSERT_TRUE(page.StartX());
    ASSERT_TRUE(page.StartLoggedIn()) << page.Output().toStdString();
    page.Line(QStringLiteral("call UiMainCall(7, \"\")"));
    ASSERT_TRUE(page.WaitNext(QStringLiteral("return UiMainCall"), 30000));
    // The editor's save button, right of the wall and task buttons.
    const QRect save = page.LocateButton(QStringLiteral("m_btnSaveTask"), 30000);
    ASSERT_FALSE(save.isNull()) << page.Output().toStdString();
    // The tree of the editor holds the demo cameras.
    EXPECT_FALSE(page.LocateItem(QStringLiteral("Main Entrance"), 30000).isNull());
    // The drawing below the buttons shows the four screens of the wall, mostly their black windows.
    const QRect canvas(save.left() - 150, save.bottom() + 40, 900, 500);
    QImage shot;
    QElapsedTimer t;
    t.start();
    do {
        QThread::msleep(300);
        shot = page.Shot(QStringLiteral("editor.png"));
    } while ((shot.isNull() || Black(shot, canvas) < 0.5) && t.elapsed() < 30000);
    EXPECT_GT(Black(shot, canvas), 0.5);

    // "open video by main stream" from the camera's menu in the tree: the
    // preview under the tree shows the camera's grey test rings.
    const QRect camera = page.LocateItem(QStringLiteral("Main Entrance"), 30000);
    ASSERT_FALSE(camera.isNull());
    const QRect preview(camera.left() - 60, shot.height() - 135, 140, 110);
    EXPECT_GT(Black(shot, preview), 0.9) << "nothing shown before";
    ASSERT_TRUE(page.Click(camera.center(), 3));
    QThread::msleep(500);
    for (const char* key : {"Down", "Right", "Return"}) {
        ASSERT_TRUE(page.Key(QString::fromLatin1(key)));
        QThread::msleep(300);
    }
    t.restart();
    do {
        QThread::msleep(300);
        shot = page.Shot(QStringLiteral("editor_preview.png"));
    } while ((shot.isNull() || Black(shot, preview) > 0.3 || Grey(shot, preview) < 0.9) && t.elapsed() < 60000);
    EXPECT_LT(Black(shot, preview), 0.3);
    EXPECT_GT(Grey(shot, preview), 0.9);
    // Main Entrance is a fixed camera: no PTZ strip under the preview.
    EXPECT_TRUE(page.LocateButton(QStringLiteral("m_pBtnZoomIn"), 3000).isNull());

    // The speed dome "Yard PTZ" in the preview brings the PTZ strip under it.
    const QRect dome = page.LocateItem(QStringLiteral("Yard PTZ"), 30000);
    ASSERT_FALSE(dome.isNull());
    ASSERT_TRUE(page.Click(dome.center(), 3));
    QThread::msleep(500);
    for (const char* key : {"Down", "Right", "Return"}) {
        ASSERT_TRUE(page.Key(QString::fromLatin1(key)));
        QThread::msleep(300);
    }
    const QRect zoom = page.LocateButton(QStringLiteral("m_pBtnZoomIn"), 30000);
    EXPECT_FALSE(zoom.isNull()) << "the PTZ strip";
    shot = page.Shot(QStringLiteral("editor_ptz.png"));

    // The mouse held in the left part of the preview turns the dome left and
    // stops it on release: the preview steers through the PTZ component.
    if (!zoom.isNull()) {
        EXPECT_EQ(page.Sim().command("ptz clear"), "ok ptz cleared");
        const QPoint left(zoom.center().x() - 70, zoom.top() - 80);
        QProcess press;
        press.setProcessEnvironment(page.Env());
        press.start(QStringLiteral("xdotool"), {"mousemove", QString::number(left.x()), QString::number(left.y()),
                                                "mousedown", "1", "sleep", "0.3", "mouseup", "1"});
        press.waitForFinished(30000);
        std::vector<std::string> got;
        t.restart();
        while (t.elapsed() < 20000 && got.size() < 2) {
            QThread::msleep(300);
            got.clear();
            const std::string count = page.Sim().command("ptz");
            const int n = count.rfind("ok ptz count=", 0) == 0 ? std::atoi(count.c_str() + 13) : 0;
            for (int i = 0; i < n; ++i) {
                const std::string line = page.Sim().command("ptz get " + std::to_string(i));
                if (line.find("cuPtz camera=1000007$7 direct=3 ") != std::string::npos)
                    got.push_back(line);
            }
        }
        ASSERT_EQ(2u, got.size()) << "a start and a stop to the left";
        EXPECT_NE(got[0].find("stop=0"), std::string::npos) << got[0];
        EXPECT_NE(got[1].find("stop=1"), std::string::npos) << got[1];
    }

    // The plan button, right of the save button, opens the wall's plan list. Both are located again:
    // the wall button has taken the width of the walls' names since the save button was first found.
    const QRect plan = page.LocateButton(QStringLiteral("m_btnTvPlan"), 3000);
    ASSERT_FALSE(plan.isNull());
    const QRect saveNow = page.LocateButton(QStringLiteral("m_btnSaveTask"), 3000);
    ASSERT_FALSE(saveNow.isNull());
    EXPECT_LT(plan.left() - saveNow.right(), 20);
    EXPECT_GT(plan.left(), saveNow.right());
    ASSERT_TRUE(page.Click(plan.center()));
    QThread::msleep(1500);
    shot = page.Shot(QStringLiteral("editor_plans.png"));
    // The add tile, first in the strip: the mouse over it offers the two kinds.
    ASSERT_TRUE(page.MoveMouse(QPoint(save.right() - 20, save.bottom() + 150)));
    QThread::msleep(800);
    shot = page.Shot(QStringLiteral("editor_plans_add.png"));
    // Each kind's button shows its picture: the clock in blue, the hourglass in orange.
    const struct {
        const char* button;
        QRgb colour;
    } kinds[] = {{"m_btnFixedTime", qRgb(0x2f, 0x7d, 0xd1)}, {"m_btnRelativeTime", qRgb(0xe3, 0x9b, 0x2f)}};
    for (const auto& k : kinds) {
        const QRect b = page.LocateButton(QString::fromLatin1(k.button), 5000);
        ASSERT_FALSE(b.isNull()) << k.button;
        int n = 0;
        for (int y = b.top(); y <= b.bottom(); ++y)
            for (int x = b.left(); x <= b.right(); ++x) {
                const QRgb c = shot.pixel(x, y);
                n += std::abs(qRed(c) - qRed(k.colour)) + std::abs(qGreen(c) - qGreen(k.colour)) +
                         std::abs(qBlue(c) - qBlue(k.colour)) <
                     60;
            }
        EXPECT_GT(n, 40) << k.button << " shows no picture";
    }
    ASSERT_TRUE(page.Click(QPoint(save.right() - 20, save.bottom() + 136)));
    EXPECT_FALSE(page.LocateButton(QStringLiteral("m_pRelativeTimeDlg/m_btnAdd"), 20000).isNull())
        << "the relative-time editor";
    shot = page.Shot(QStringLiteral("editor_plans_relative.png"));
}

namespace {

// Pixels of r within 60 (sum over red, green, blue) of colour.
int Near(const QImage& img, const QRect& r, QRgb colour)
{
    const QRect in = r.intersected(img.rect());
    int n = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += std::abs(qRed(c) - qRed(colour)) + std::abs(qGreen(c) - qGreen(colour)) +
                     std::abs(qBlue(c) - qBlue(colour)) <
                 60;
        }
    return n;
}

} // namespace

// The wall list marks the current wall in its tile's corner, and the task list
// marks the task the platform reports running on the wall beside its picture.
TEST(TvWallModulePage, TheThumbnailsShowTheSelectedAndOnlineMarks)
{
    testkit::PageDriver page;
    ASSERT_TRUE(page.StartX());
    ASSERT_TRUE(page.StartLoggedIn()) << page.Output().toStdString();
    EXPECT_EQ("ok tvwall running", page.Sim().command("tvwall running 1 0 11 -"));
    page.Line(QStringLiteral("call UiMainCall(7, \"\")"));
    ASSERT_TRUE(page.WaitNext(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_FALSE(page.LocateButton(QStringLiteral("m_btnSaveTask"), 30000).isNull()) << page.Output().toStdString();
    const QRgb blue = qRgb(0x2f, 0x7d, 0xd1), green = qRgb(0x2f, 0xb3, 0x44);
    const struct {
        const char* list;
        QRgb colour;
        QRect mark; // of the tile, whose picture starts at its top left
        const char* shot;
    } cases[] = {
        {"m_btnTVWallList", blue, QRect(0, 0, 24, 24), "thumbs_walls.png"},
        {"m_btnTVTaskList", green, QRect(110, 70, 10, 15), "thumbs_tasks.png"},
    };
    for (const auto& c : cases) {
        const QRect list = page.LocateButton(QString::fromLatin1(c.list), 10000);
        ASSERT_FALSE(list.isNull()) << c.list;
        ASSERT_TRUE(page.Click(list.center()));
        const QRect tile = page.LocateButton(QStringLiteral("QScreenThumbnail/m_btnScreen"), 20000);
        ASSERT_FALSE(tile.isNull()) << c.list << " shows no tiles";
        // The band of the strip where the marks of its tiles lie, and the least a mark draws.
        const QRect band(tile.left() - 600, tile.top() + c.mark.top(), tile.width() + 1200, c.mark.height());
        const int least = c.mark.width() * c.mark.height() / 5;
        const QImage shot = page.ShotUntil([&](const QImage& img) { return Near(img, band, c.colour) > least; }, 20000,
                                           QString::fromLatin1(c.shot));
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(Near(shot, band, c.colour), least) << c.list << ": no mark drawn";
        ASSERT_TRUE(page.Click(list.center()));
        QThread::msleep(500);
    }
}

namespace {

// Decoder, output and on flag of each power command the simulated decoders
// recorded, once at least n are there (or after ms).
std::vector<std::string> PowerCommands(testkit::PageDriver& page, size_t n, int ms = 20000)
{
    auto field = [](const std::string& line, const std::string& key) {
        const size_t at = line.find(" " + key + "=");
        if (at == std::string::npos)
            return std::string();
        const size_t from = at + key.size() + 2;
        return line.substr(from, line.find(' ', from) - from);
    };
    std::vector<std::string> out;
    QElapsedTimer t;
    t.start();
    do {
        out.clear();
        const int count = std::atoi(field(page.Sim().command("tvwall records"), "count").c_str());
        for (int i = 0; i < count; ++i) {
            const std::string r = page.Sim().command("tvwall record " + std::to_string(i));
            if (field(r, "kind") == "8")
                out.push_back(field(r, "decoder") + "/" + field(r, "tv") + "/" + field(r, "tvtype"));
        }
        if (out.size() >= n)
            break;
        QThread::msleep(200);
    } while (t.elapsed() < ms);
    return out;
}

} // namespace

// The operator's screen on/off dialog on the demo wall: only combined screens
// of decoder types 101 and 301 switch, so the wall's four single screens of a
// 201 decoder send nothing on "Open All" and "Close All" and keep their look.
TEST(TvWallModulePage, OpenAllAndCloseAllLeaveSingleScreensAlone)
{
    testkit::PageDriver page;
    ASSERT_TRUE(page.StartX());
    ASSERT_TRUE(page.StartLoggedIn()) << page.Output().toStdString();
    page.Line(QStringLiteral("call UiMainCall(7, \"\")"));
    ASSERT_TRUE(page.WaitNext(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_FALSE(page.LocateButton(QStringLiteral("m_btnSaveTask"), 30000).isNull()) << page.Output().toStdString();
    const QRect open = page.LocateButton(QStringLiteral("m_btnSwitch"), 10000);
    ASSERT_FALSE(open.isNull());
    ASSERT_TRUE(page.Click(open.center()));
    const QRect openAll = page.LocateButton(QStringLiteral("btnOpenAll"), 10000);
    const QRect closeAll = page.LocateButton(QStringLiteral("btnCloseAll"), 10000);
    ASSERT_FALSE(openAll.isNull() || closeAll.isNull()) << "the switch dialog";
    // The dialog's canvas above its button row.
    const QRect canvas(closeAll.right() - 610, closeAll.top() - 420, 600, 390);
    const struct {
        QRect button;
        const char* shot;
    } steps[] = {
        {closeAll, "switch_close_all.png"}, {openAll, "switch_open_all.png"}, {closeAll, "switch_close_all_again.png"}};
    QImage looks[3];
    for (int i = 0; i < 3; ++i) {
        const auto& s = steps[i];
        EXPECT_EQ("ok tvwall clear-records", page.Sim().command("tvwall clear-records"));
        ASSERT_TRUE(page.Click(s.button.center()));
        EXPECT_TRUE(PowerCommands(page, 1, 1500).empty()) << s.shot;
        looks[i] = page.Shot(QString::fromLatin1(s.shot)).copy(canvas);
        ASSERT_FALSE(looks[i].isNull());
    }
    EXPECT_EQ(looks[0], looks[1]) << "Open All changed an unswitchable screen";
    EXPECT_EQ(looks[0], looks[2]);
}

namespace {

// Pixels of r within tolerance (sum over red, green, blue) of colour, as a share of r.
double Share(const QImage& img, const QRect& r, QRgb colour, int tolerance)
{
    const QRect in = r.intersected(img.rect());
    if (in.isEmpty())
        return 0;
    int n = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += std::abs(qRed(c) - qRed(colour)) + std::abs(qGreen(c) - qGreen(colour)) +
                     std::abs(qBlue(c) - qBlue(colour)) <
                 tolerance;
        }
    return double(n) / (in.width() * in.height());
}

} // namespace

// The gear of the tool bar opens the one-key popup framed and opaque over the
// drawing; Escape closes it, and one more click on the gear opens it again.
TEST(TvWallModulePage, TheGearPopupIsOpaqueAndClosesWithEscape)
{
    testkit::PageDriver page;
    ASSERT_TRUE(page.StartX());
    ASSERT_TRUE(page.StartLoggedIn()) << page.Output().toStdString();
    page.Line(QStringLiteral("call UiMainCall(7, \"\")"));
    ASSERT_TRUE(page.WaitNext(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_FALSE(page.LocateButton(QStringLiteral("m_btnSaveTask"), 30000).isNull()) << page.Output().toStdString();
    const QRect gear = page.LocateButton(QStringLiteral("m_btnSet"), 10000);
    ASSERT_FALSE(gear.isNull());
    ASSERT_TRUE(page.Click(gear.center()));
    const QRect ok = page.LocateButton(QStringLiteral("QOneKeyChangeDlg/m_btnOK"), 10000);
    ASSERT_FALSE(ok.isNull()) << "the popup is open";
    // Left of its OK button the popup shows its own ground, not the drawing under it.
    const QRgb ground = qRgb(0x2b, 0x32, 0x40);
    const QRect beside(ok.left() - 60, ok.top() + 2, 50, ok.height() - 4);
    QImage shot = page.ShotUntil([&](const QImage& img) { return Share(img, beside, ground, 12) > 0.9; }, 10000,
                                 QStringLiteral("gear_popup.png"));
    EXPECT_GT(Share(shot, beside, ground, 12), 0.9);
    // Its frame runs down the right edge, 9 pixels right of the OK button.
    const QRect frame(ok.right() + 7, ok.top(), 5, ok.height());
    EXPECT_GT(Share(shot, frame, qRgb(0x5c, 0x65, 0x76), 12), 0.15) << "the frame";

    ASSERT_TRUE(page.Key(QStringLiteral("Escape")));
    shot = page.ShotUntil([&](const QImage& img) { return Share(img, beside, ground, 12) < 0.1; }, 10000,
                          QStringLiteral("gear_popup_closed.png"));
    EXPECT_LT(Share(shot, beside, ground, 12), 0.1) << "Escape closes the popup";
    EXPECT_TRUE(page.LocateButton(QStringLiteral("QOneKeyChangeDlg/m_btnOK"), 1000).isNull());
    ASSERT_TRUE(page.Click(gear.center()));
    EXPECT_FALSE(page.LocateButton(QStringLiteral("QOneKeyChangeDlg/m_btnOK"), 10000).isNull())
        << "one click on the released gear opens it again";
}

// Zoomed in through the eye, picking a task from the task list puts the
// drawing back where it was and closes the eye.
TEST(TvWallModulePage, PickingATaskPutsTheZoomedDrawingBack)
{
    testkit::PageDriver page;
    ASSERT_TRUE(page.StartX());
    ASSERT_TRUE(page.StartLoggedIn()) << page.Output().toStdString();
    page.Line(QStringLiteral("call UiMainCall(7, \"\")"));
    ASSERT_TRUE(page.WaitNext(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_FALSE(page.LocateButton(QStringLiteral("m_btnSaveTask"), 30000).isNull()) << page.Output().toStdString();
    // The clear button of a screen's title shows where the drawing lies.
    const QRect before = page.LocateButton(QStringLiteral("m_btnClear"), 20000);
    ASSERT_FALSE(before.isNull());
    const QRect eye = page.LocateButton(QStringLiteral("m_btnEye"), 10000);
    ASSERT_FALSE(eye.isNull());
    ASSERT_TRUE(page.Click(eye.center()));
    const QRect mini = page.LocateButton(QStringLiteral("QEyeControlDlg/m_btnScreen"), 10000);
    ASSERT_FALSE(mini.isNull()) << "the eye is open";
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(page.Click(mini.center(), 4)); // wheel up: zoom in
        QThread::msleep(150);
    }
    QRect zoomed;
    QElapsedTimer t;
    t.start();
    do {
        zoomed = page.LocateButton(QStringLiteral("m_btnClear"), 2000);
    } while (zoomed == before && t.elapsed() < 10000);
    EXPECT_NE(before, zoomed) << "the drawing zoomed in";
    page.Shot(QStringLiteral("eye_zoomed.png"));

    // A tile of the wall's task list: the wall and its screens stay the same.
    const QRect tasks = page.LocateButton(QStringLiteral("m_btnTVTaskList"), 10000);
    ASSERT_FALSE(tasks.isNull());
    ASSERT_TRUE(page.Click(tasks.center()));
    const QRect tile = page.LocateButton(QStringLiteral("QScreenThumbnail/m_btnScreen"), 20000);
    ASSERT_FALSE(tile.isNull());
    ASSERT_TRUE(page.Click(tile.center()));
    QRect after;
    t.restart();
    do {
        after = page.LocateButton(QStringLiteral("m_btnClear"), 2000);
    } while (after != before && t.elapsed() < 10000);
    page.Shot(QStringLiteral("eye_reset.png"));
    EXPECT_EQ(before, after) << "the drawing fills its area again";
    EXPECT_TRUE(page.LocateButton(QStringLiteral("QEyeControlDlg/m_btnScreen"), 1000).isNull()) << "the eye is closed";
}

namespace {

// The tool tip the page shows for the visible widget of that name, the mouse
// brought onto it as an operator's is.
QString TipOf(testkit::PageDriver& page, const QString& name)
{
    const QRect r = page.LocateButton(name, 30000);
    if (r.isNull())
        return QStringLiteral("(no %1 shown)").arg(name);
    QString tip;
    for (int attempt = 0; attempt < 3 && tip.isEmpty(); ++attempt) {
        page.MoveMouse(r.center() + QPoint(0, r.height() * 3));
        for (int step = 3; step >= 0; --step) {
            page.MoveMouse(r.center() + QPoint(step, step));
            QThread::msleep(100);
        }
        tip = page.ToolTip(4000);
    }
    return tip;
}

// The page in a language, logged in to its simulator.
bool LogIn(testkit::PageDriver& page, const char* language)
{
    if (!page.Sim().startDefault() || !page.StartProcess())
        return false;
    page.Line(QStringLiteral("call Login(\"127.0.0.1\", %1, \"admin\", \"s3cret\", \"%2\")")
                  .arg(page.Sim().port())
                  .arg(QLatin1String(language)));
    return page.WaitOutput(QStringLiteral("event switchMenu("), 90000);
}

} // namespace

// The editor's tool buttons and the tracking view's Track button tell what they
// do in the page's language, and the screen on/off dialog opens over the editor.
TEST(TvWallModulePage, ToolButtonsTellWhatTheyDoAndTheScreenDialogOpensOverTheEditor)
{
    const struct {
        const char* language;
        const char* wallEntry;
        const char* trackingEntry;
        std::vector<std::pair<const char*, const char*>> tips;
        const char* track;
    } cases[] = {
        {"en",
         "TV wall",
         "Tracking",
         {{"m_btnClean", "Clear screen"},
          {"m_btnSwitch", "Screen on/off"},
          {"m_btnModelLine", "Model line"},
          {"m_btnMatrix", "Matrix"},
          {"m_btnSet", "One-key set"},
          {"m_btnOperator", "Batch"},
          {"m_btnSaveTask", "Save task"},
          {"m_btnTvPlan", "TV plan"},
          {"m_btnLock", "Lock TV wall"},
          {"m_btnOpenWnd_1", "1 screen"}},
         "Manual tracking"},
        {"zh",
         "电视墙",
         "智能跟踪",
         {{"m_btnClean", "清屏"},
          {"m_btnSwitch", "屏幕开/关"},
          {"m_btnMatrix", "矩阵"},
          {"m_btnSaveTask", "保存任务"},
          {"m_btnTvPlan", "电视墙预案"},
          {"m_btnLock", "锁定电视墙"}},
         "手动跟踪"},
    };
    for (const auto& c : cases) {
        testkit::PageDriver page;
        ASSERT_TRUE(page.StartX());
        ASSERT_TRUE(LogIn(page, c.language)) << page.Output().toStdString();
        // The operator clicks the menu's entry.
        ASSERT_TRUE(page.Click(page.LocateButton(QString::fromUtf8(c.wallEntry)).center()));
        ASSERT_TRUE(page.WaitNext(QStringLiteral("return UiMainCall"), 30000));
        for (const auto& t : c.tips)
            EXPECT_EQ(std::string(t.second), TipOf(page, QLatin1String(t.first)).toStdString())
                << c.language << " " << t.first;
        if (std::string(c.language) == "en") {
            // Screen on/off opens its dialog over the editor, not at the screen's corner over the menu.
            const QRect editor = page.LocateButton(QStringLiteral("m_btnSaveTask"));
            ASSERT_TRUE(page.Click(page.LocateButton(QStringLiteral("m_btnSwitch")).center()));
            QRect dialog;
            QElapsedTimer t;
            t.start();
            do {
                for (const QString& l : page.Ask(QStringLiteral("windows"), {QStringLiteral("window")})) {
                    const QStringList v = l.split(QLatin1Char(' '));
                    if (v.size() > 4 && v[3].toInt() == 660 && v[4].toInt() == 520)
                        dialog = QRect(v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt());
                }
            } while (dialog.isNull() && t.elapsed() < 20000);
            ASSERT_FALSE(dialog.isNull()) << page.Output().toStdString();
            page.Shot(QStringLiteral("screen-switch.png"));
            EXPECT_GE(dialog.left(), 170) << "over the menu at " << dialog.x() << "," << dialog.y();
            EXPECT_GT(dialog.top(), 0) << dialog.x() << "," << dialog.y();
            EXPECT_GT(dialog.bottom(), editor.bottom()) << "not over the editor";
        }
        // The tracking view's Track button.
        ASSERT_TRUE(page.Click(page.LocateButton(QString::fromUtf8(c.trackingEntry)).center()));
        ASSERT_TRUE(page.WaitNext(QStringLiteral("return UiMainCall"), 30000));
        EXPECT_EQ(std::string(c.track), TipOf(page, QStringLiteral("m_btnCheckLock")).toStdString()) << c.language;
    }
}
