// The small widgets of the task editor: thumbnails, the eye, the one-key
// popup, the batch boxes, the bulk stream type, and the title bars.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <fstream>
#include <functional>

#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/PictureLook.h"
#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/common/QLocalIni.h"
#include "tests/fakes/BoxCloser.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/tvwall/QPtzCtrlerWgt.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QCommonScreenDlg.h"
#include "ui/tvwall/QCommonTitleDlg.h"
#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QMulitSetOsdEnableDlg.h"
#include "ui/tvwall/QMultiDealWithTV.h"
#include "ui/tvwall/QOneKeyChangeDlg.h"
#include "ui/tvwall/QOpenWndTitleDlg.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QThumbnailButton.h"
#include "ui/tvwall/QTVPushButton.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"

using namespace Wyn;

namespace {

using testkit::BoxCloser;

TVWallScreenCfg At(int id, float l, float t, float w, float h)
{
    TVWallScreenCfg c;
    c.screenId = id;
    c.left = l;
    c.top = t;
    c.width = w;
    c.height = h;
    return c;
}

TEST(Thumbnail, RectanglesOfWallsSplitsAndOpenWindows)
{
    TVWallScreenMap screens;
    screens[1] = At(1, 0, 0, 50, 100);
    screens[2] = At(2, 50, 0, 50, 100);
    screens[3] = At(3, 0, 0, 10, 10);
    // The wall alone: every screen whole.
    QVector<QRectF> wall = QThumbnailButton::ComputeRects(screens, TVWallScreenWndMap(), 200, 100);
    ASSERT_EQ(3, wall.size());
    EXPECT_EQ(QRectF(100, 0, 100, 100), wall[1]);

    const struct {
        int mode, count, rects;
    } splits[] = {{0, 9, 9}, {0, 8, 4}, {0, 1, 1}, {0, 0, 0}, {0, 20, 16}, {1, 0, 0}, {2, 4, 0}};
    for (const auto& s : splits) {
        TVWallScreenWndMap task;
        task[1].mode = s.mode;
        task[1].wndNum = s.count;
        const QVector<QRectF> r = QThumbnailButton::ComputeRects(screens, task, 200, 100);
        EXPECT_EQ(s.rects + 2, r.size()) << s.mode << "/" << s.count;
    }
    TVWallScreenWndMap nine;
    nine[1].mode = 0;
    nine[1].wndNum = 9;
    const QVector<QRectF> r9 = QThumbnailButton::ComputeRects(screens, nine, 300, 300);
    EXPECT_EQ(QRectF(0, 0, 50, 100), r9[0]);
    EXPECT_EQ(QRectF(0, 100, 50, 100), r9[1]) << "column by column";

    // Open windows are drawn from the lowest z-order up.
    TVWallScreenWndMap open;
    open[2].mode = 1;
    open[2].wndNum = 3;
    const int z[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        TVWallSubTv_t p;
        p.left = float(i * 10);
        p.width = 10;
        p.height = 10;
        p.zorder = z[i];
        open[2].windows[i] = p;
    }
    const QVector<QRectF> ro = QThumbnailButton::ComputeRects(screens, open, 200, 100);
    ASSERT_EQ(5, ro.size());
    EXPECT_DOUBLE_EQ(110, ro[1].left()) << "window 1, z-order 0";
    EXPECT_DOUBLE_EQ(120, ro[2].left()) << "window 2, z-order 1";
    EXPECT_DOUBLE_EQ(100, ro[3].left()) << "window 0, z-order 2";
    // Of windows sharing a z-order only the later one is drawn, in the place of that z-order.
    open[2].windows[3] = open[2].windows[0];
    open[2].windows[3].left = 50;
    open[2].windows[1].zorder = 2;
    const QVector<QRectF> shared = QThumbnailButton::ComputeRects(screens, open, 200, 100);
    ASSERT_EQ(4, shared.size());
    EXPECT_DOUBLE_EQ(120, shared[1].left()) << "window 2, z-order 1";
    EXPECT_DOUBLE_EQ(150, shared[2].left()) << "window 3 over windows 0 and 1, z-order 2";
    // The same in windows already in z-order: z-orders 0, 1, 1.
    TVWallScreenWndMap rising;
    rising[2] = open[2];
    rising[2].windows.erase(3);
    rising[2].windows[0].zorder = 0;
    rising[2].windows[1].zorder = 1;
    rising[2].windows[2].zorder = 1;
    const QVector<QRectF> tied = QThumbnailButton::ComputeRects(screens, rising, 200, 100);
    ASSERT_EQ(4, tied.size());
    EXPECT_DOUBLE_EQ(100, tied[1].left()) << "window 0, z-order 0";
    EXPECT_DOUBLE_EQ(120, tied[2].left()) << "window 2 over window 1, z-order 1";

    QThumbnailButton button;
    QSignalSpy pressed(&button, &QThumbnailButton::sgnMousePress);
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(0, pressed.count()) << "without a view frame no press is reported";
}

// The picture is drawn once and then copied at every paint: the hover frame
// goes over it without staying in it, and a new size or layout draws it anew.
TEST(Thumbnail, PictureUnderTheHoverFrameFollowsSizeAndLayout)
{
    const QRgb line = qRgb(255, 255, 255), fill = qRgb(92, 101, 118), ground = qRgb(53, 59, 72);
    TVWallScreenMap screens;
    screens[1] = At(1, 0, 0, 100, 100);
    QThumbnailButton button;
    button.resize(40, 30);
    button.SetWallLayout(screens, TVWallScreenWndMap());
    QImage shot(60, 50, QImage::Format_RGB32);
    auto draw = [&] {
        shot.fill(Qt::green);
        button.render(&shot);
    };
    draw();
    EXPECT_EQ(line, shot.pixel(0, 0));
    EXPECT_EQ(fill, shot.pixel(20, 1));
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(&button, &enter);
    draw();
    EXPECT_EQ(qRgb(0, 0, 255), shot.pixel(20, 1)) << "hover frame";
    EXPECT_EQ(fill, shot.pixel(20, 15));
    QApplication::sendEvent(&button, &leave);
    draw();
    EXPECT_EQ(fill, shot.pixel(20, 1)) << "the frame left no trace";

    // Larger: the cell stays where it was, the new part is ground.
    button.resize(50, 40);
    draw();
    EXPECT_EQ(line, shot.pixel(40, 15));
    EXPECT_EQ(ground, shot.pixel(45, 35));
    EXPECT_EQ(qRgb(0, 255, 0), shot.pixel(55, 45)) << "nothing outside the button";
    // A new layout is drawn at the new size.
    button.SetWallLayout(screens, TVWallScreenWndMap());
    draw();
    EXPECT_EQ(fill, shot.pixel(45, 35));
    button.ShowAddState();
    draw();
    EXPECT_EQ(ground, shot.pixel(45, 35)) << "the add picture's ground, dark as the screen look's";
}

// A layout set again as it was drawn keeps its picture; one with other
// cells, a blank one after it and the same one again after that are drawn anew.
TEST(Thumbnail, PictureFollowsEveryChangeOfTheCells)
{
    const QRgb line = qRgb(255, 255, 255), fill = qRgb(92, 101, 118), ground = qRgb(53, 59, 72);
    TVWallScreenMap screens;
    screens[1] = At(1, 0, 0, 100, 100);
    auto split = [](int count) {
        TVWallScreenWndMap task;
        task[1].mode = 0;
        task[1].wndNum = count;
        return task;
    };
    QThumbnailButton button;
    button.resize(60, 60);
    QImage shot(60, 60, QImage::Format_RGB32);
    auto draw = [&] {
        shot.fill(Qt::green);
        button.render(&shot);
    };
    // 2 x 2 cells of 30 pixels, then 3 x 3 of 20.
    button.SetWallLayout(screens, split(4));
    draw();
    EXPECT_EQ(fill, shot.pixel(20, 10));
    EXPECT_EQ(line, shot.pixel(30, 10));
    button.SetWallLayout(screens, split(4));
    draw();
    EXPECT_EQ(fill, shot.pixel(20, 10));
    EXPECT_EQ(line, shot.pixel(30, 10));
    button.SetWallLayout(screens, split(9));
    draw();
    EXPECT_EQ(line, shot.pixel(20, 10)) << "the 3 x 3 split";
    EXPECT_EQ(fill, shot.pixel(30, 10));
    button.ShowBlankLayout();
    draw();
    EXPECT_EQ(ground, shot.pixel(20, 10)) << "blank";
    EXPECT_EQ(ground, shot.pixel(0, 0));
    button.SetWallLayout(screens, split(9));
    draw();
    EXPECT_EQ(line, shot.pixel(20, 10)) << "the split again after the blank";
    EXPECT_EQ(fill, shot.pixel(30, 10));

    // One open window moved to the right half: as many cells, in another place.
    TVWallScreenWndMap open;
    open[1].mode = 1;
    open[1].wndNum = 1;
    TVWallSubTv_t& w = open[1].windows[0];
    w.width = w.height = 50;
    button.SetWallLayout(screens, open);
    draw();
    EXPECT_EQ(fill, shot.pixel(10, 10));
    EXPECT_EQ(ground, shot.pixel(45, 10));
    w.left = 50;
    button.SetWallLayout(screens, open);
    draw();
    EXPECT_EQ(ground, shot.pixel(10, 10)) << "the window moved";
    EXPECT_EQ(fill, shot.pixel(45, 10));
}

// Paints the button as a paint event does.
void PaintOnce(QThumbnailButton& button)
{
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    button.Paint(painter);
}

// A component whose every task has the layout it holds.
struct Laid : tvwalltest::TVMatrixTaskFake {
    TVWallScreenWndMap layout;
    int GetTaskWndLayout(int, TVWallScreenWndMap* out) override
    {
        *out = layout;
        return 0;
    }
};

// A task layout read again gives the rectangles of what it was read with:
// the same ones for the same layout, new ones after a change of its split, of
// a window, of a screen or of the button's size, or another picture shown
// between the two reads.
TEST(Thumbnail, RectanglesFollowEveryChangeOfWhatTheyAreLaidFrom)
{
    TVWallScreenMap wall;
    wall[1] = At(1, 0, 0, 50, 100);
    wall[2] = At(2, 50, 0, 50, 100);
    TVWallScreenWndMap task;
    task[1].mode = 0;
    task[1].wndNum = 4;
    TVWallScreenWnds& open = task[2];
    open.mode = 1;
    open.wndNum = 2;
    auto window = [](float left, float top, int zorder) {
        TVWallSubTv_t w;
        w.left = left;
        w.top = top;
        w.width = w.height = 50;
        w.zorder = zorder;
        return w;
    };
    open.windows[0] = window(0, 0, 0);
    open.windows[1] = window(50, 50, 1);

    using Change = std::function<void(TVWallScreenMap&, TVWallScreenWndMap&, QThumbnailButton&)>;
    const struct {
        const char* what;
        bool otherRects; // the change alone gives other rectangles
        Change change;
    } cases[] = {
        {"the same layout", false, [](TVWallScreenMap&, TVWallScreenWndMap&, QThumbnailButton&) {}},
        {"a split of 9", true, [](TVWallScreenMap&, TVWallScreenWndMap& t, QThumbnailButton&) { t[1].wndNum = 9; }},
        {"open windows in place of the split", true,
         [&](TVWallScreenMap&, TVWallScreenWndMap& t, QThumbnailButton&) {
             t[1].mode = 1;
             t[1].wndNum = 1;
             t[1].windows[0] = window(0, 0, 0);
         }},
        {"no open window shown", true,
         [](TVWallScreenMap&, TVWallScreenWndMap& t, QThumbnailButton&) { t[2].wndNum = 0; }},
        {"a window moved left", true,
         [](TVWallScreenMap&, TVWallScreenWndMap& t, QThumbnailButton&) { t[2].windows[1].left = 20; }},
        {"a window moved up", true,
         [](TVWallScreenMap&, TVWallScreenWndMap& t, QThumbnailButton&) { t[2].windows[1].top = 20; }},
        {"a window narrowed", true,
         [](TVWallScreenMap&, TVWallScreenWndMap& t, QThumbnailButton&) { t[2].windows[1].width = 20; }},
        {"a window lowered", true,
         [](TVWallScreenMap&, TVWallScreenWndMap& t, QThumbnailButton&) { t[2].windows[1].height = 20; }},
        {"a window raised over the other", true,
         [](TVWallScreenMap&, TVWallScreenWndMap& t, QThumbnailButton&) { t[2].windows[0].zorder = 2; }},
        {"a window added", true,
         [&](TVWallScreenMap&, TVWallScreenWndMap& t, QThumbnailButton&) { t[2].windows[5] = window(25, 25, 3); }},
        {"a screen moved", true, [](TVWallScreenMap& s, TVWallScreenWndMap&, QThumbnailButton&) { s[2].left = 40; }},
        {"a screen moved down", true,
         [](TVWallScreenMap& s, TVWallScreenWndMap&, QThumbnailButton&) { s[2].top = 10; }},
        {"a screen narrowed", true,
         [](TVWallScreenMap& s, TVWallScreenWndMap&, QThumbnailButton&) { s[1].width = 30; }},
        {"a screen lowered", true,
         [](TVWallScreenMap& s, TVWallScreenWndMap&, QThumbnailButton&) { s[2].height = 50; }},
        {"a screen taken off", true, [](TVWallScreenMap& s, TVWallScreenWndMap&, QThumbnailButton&) { s.erase(1); }},
        {"a screen of the wall only", true,
         [](TVWallScreenMap& s, TVWallScreenWndMap&, QThumbnailButton&) { s[3] = At(3, 0, 0, 10, 10); }},
        {"the button resized", true,
         [](TVWallScreenMap&, TVWallScreenWndMap&, QThumbnailButton& b) { b.resize(80, 50); }},
        {"the add picture between", false,
         [](TVWallScreenMap&, TVWallScreenWndMap&, QThumbnailButton& b) {
             b.ShowAddState();
             PaintOnce(b);
         }},
        {"the unknown picture between", false,
         [](TVWallScreenMap&, TVWallScreenWndMap&, QThumbnailButton& b) {
             b.ShowUnknownState();
             PaintOnce(b);
         }},
        {"a blank picture between", false,
         [](TVWallScreenMap&, TVWallScreenWndMap&, QThumbnailButton& b) {
             b.ShowBlankLayout();
             PaintOnce(b);
         }},
        {"the wall alone between", false,
         [&](TVWallScreenMap&, TVWallScreenWndMap&, QThumbnailButton& b) {
             b.SetWallLayout(wall, TVWallScreenWndMap());
             PaintOnce(b);
         }},
    };
    for (const auto& c : cases) {
        Laid component;
        component.layout = task;
        QThumbnailButton button;
        button.resize(60, 40);
        ASSERT_TRUE(button.LoadTaskLayout(component, 7, wall));
        PaintOnce(button);
        const QVector<QRectF> before = QThumbnailButton::ComputeRects(wall, task, 60, 40);
        ASSERT_EQ(before, button.Rects()) << c.what;

        TVWallScreenMap screens = wall;
        c.change(screens, component.layout, button);
        ASSERT_TRUE(button.LoadTaskLayout(component, 7, screens));
        PaintOnce(button);
        const QVector<QRectF> after =
            QThumbnailButton::ComputeRects(screens, component.layout, button.width(), button.height());
        EXPECT_EQ(after, button.Rects()) << c.what;
        if (c.otherRects) {
            EXPECT_NE(before, after) << c.what << " gives other rectangles";
        }
    }
}

// A task layout is laid out for the size the button has at its first paint,
// also when the button is resized between the load and that paint; a blank
// picture shows no rectangle of the screens it keeps.
TEST(Thumbnail, TaskLayoutIsLaidOutForTheSizeAtItsPaint)
{
    TVWallScreenMap wall;
    wall[1] = At(1, 0, 0, 50, 100);
    wall[2] = At(2, 50, 0, 50, 100);
    Laid component;
    component.layout[1].mode = 0;
    component.layout[1].wndNum = 4;
    QThumbnailButton button;
    button.resize(60, 40);
    ASSERT_TRUE(button.LoadTaskLayout(component, 7, wall));
    button.resize(90, 70);
    PaintOnce(button);
    const QVector<QRectF> wide = QThumbnailButton::ComputeRects(wall, component.layout, 90, 70);
    ASSERT_EQ(5, wide.size());
    EXPECT_EQ(wide, button.Rects());
    EXPECT_NE(QThumbnailButton::ComputeRects(wall, component.layout, 60, 40), button.Rects());

    ASSERT_TRUE(button.LoadTaskLayout(component, 7, wall));
    PaintOnce(button);
    EXPECT_EQ(wide, button.Rects()) << "the same size: the rectangles laid out at the load";
    button.ShowBlankLayout();
    button.resize(60, 40);
    PaintOnce(button);
    EXPECT_TRUE(button.Rects().isEmpty());
}

TEST(Eye, ViewFrameClicksAndTheWheel)
{
    QEyeControlDlg eye;
    eye.Screen()->setFixedSize(100, 50);
    eye.show();
    ASSERT_EQ(QSize(100, 50), eye.Screen()->size());
    eye.UpdateViewRect(-100, 0, 299, 199, 0, 0, 199, 199);
    EXPECT_EQ(QRect(QPoint(25, 0), QPoint(74, 49)), eye.ViewRect());
    EXPECT_EQ(eye.ViewRect(), eye.Screen()->ViewRect());

    QSignalSpy moved(&eye, &QEyeControlDlg::sgnEyePosChange);
    eye.OnMousePress(QPoint(99, 20));
    ASSERT_EQ(1, moved.count());
    const QRect frame = moved.at(0).at(1).toRect();
    EXPECT_EQ(99, frame.right()) << "the frame stops at the right edge";
    EXPECT_EQ(49, frame.width() - 1);
    eye.OnMousePress(QPoint(0, 0));
    EXPECT_EQ(0, moved.at(1).at(1).toRect().left());
    EXPECT_EQ(eye.ViewRect(), QRect(QPoint(25, 0), QPoint(74, 49))) << "the stored frame waits for the editor";

    QSignalSpy wheel(&eye, &QEyeControlDlg::sgnWheelEvent);
    QWheelEvent none(QPointF(10, 10), QPointF(eye.mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, 0), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&eye, &none);
    ASSERT_EQ(1, wheel.count());
    EXPECT_EQ(0, wheel.at(0).at(0).toInt()) << "a delta of 0 is passed on as it is";
    EXPECT_EQ(QRect(QPoint(25, 0), QPoint(74, 49)), eye.ViewRect());
}

TEST(ElidedButton, FullTextInTheToolTip)
{
    QTVPushButton b;
    b.resize(100, 24);
    b.SetElidedText(QStringLiteral("Wall"));
    EXPECT_TRUE(b.toolTip().isEmpty());
    EXPECT_EQ(QStringLiteral("Wall"), b.GetFullText());
    const QString longText = QStringLiteral("Control room wall of the north building, second floor");
    b.SetElidedText(longText);
    EXPECT_EQ(longText, b.toolTip());
    EXPECT_NE(longText, b.text());
    EXPECT_EQ(longText, b.GetFullText());
}

TEST(OneKey, StayTimesAndTheDefaults)
{
    const QString ini = QDir::currentPath() + QStringLiteral("/Localcfg.ini");
    QFile::remove(ini);
    QOneKeyChangeDlg popup;
    popup.SetValues(5, 30);
    EXPECT_EQ(QStringLiteral("Loacl Signal"), popup.StreamBox()->currentText());
    EXPECT_EQ(QStringLiteral("30"), popup.StayEdit()->text());
    const struct {
        const char* text;
        bool accepted;
        const char* passed;
        const char* message;
    } cases[] = {
        {"9", false, "", "Be true that the stay time is not in 10s-65535s"},
        {"10", true, "10", ""},
        {"65535", true, "65535", ""},
        {"65536", false, "", "Be true that the stay time is not in 10s-65535s"},
        {"99999999999", false, "", "Be true that the stay time is not in 10s-65535s"},
        {"1a", false, "", "Be true that the stay time is Digital"},
        {"-5", false, "", "Be true that the stay time is Digital"},
        {"0", true, "", ""},
        {"", true, "", ""},
    };
    BoxCloser closer;
    for (const auto& c : cases) {
        QLocalIni(ini).WriteInt(QStringLiteral("TVWallConfig"), QStringLiteral("spinTimes"), 77);
        QSignalSpy chosen(&popup, &QOneKeyChangeDlg::sgnSetStreamAndTimes);
        popup.show();
        popup.StayEdit()->setText(QString::fromLatin1(c.text));
        const int shown = closer.texts.size();
        popup.OkButton()->click();
        EXPECT_EQ(c.accepted ? 1 : 0, chosen.count()) << c.text;
        EXPECT_EQ(!c.accepted, popup.isVisible()) << c.text;
        if (c.accepted) {
            EXPECT_EQ(QString::fromLatin1(c.passed), chosen.at(0).at(1).toString()) << c.text;
            const int stored = QLocalIni(ini).ReadInt(QStringLiteral("TVWallConfig"), QStringLiteral("spinTimes"), 0);
            EXPECT_EQ(*c.passed ? std::atoi(c.passed) : 77, stored) << c.text << ": 0 and empty write nothing";
        } else {
            ASSERT_EQ(shown + 1, closer.texts.size()) << c.text;
            EXPECT_EQ(QString::fromLatin1(c.message), closer.texts.last()) << c.text;
        }
    }
    // Defaults read back are brought into range.
    const struct {
        int stream, stay, wantStream, wantStay;
    } stored[] = {{5, 30, 5, 30}, {4, 9, 1, 10}, {0, 65536, 1, 10}, {3, 65535, 3, 65535}, {2, 0, 2, 10}};
    for (const auto& s : stored) {
        QLocalIni(ini).WriteInt(QStringLiteral("TVWallConfig"), QStringLiteral("streamType"), s.stream);
        QLocalIni(ini).WriteInt(QStringLiteral("TVWallConfig"), QStringLiteral("spinTimes"), s.stay);
        int stream = 0, stay = 0;
        QOneKeyChangeDlg::ReadDefaults(&stream, &stay);
        EXPECT_EQ(s.wantStream, stream) << s.stream;
        EXPECT_EQ(s.wantStay, stay) << s.stay;
    }
    QFile::remove(ini);
}

TEST(BatchBoxes, StayTimeRangeAndOsdChoice)
{
    QMultiDealWithTV box;
    EXPECT_EQ(QStringLiteral("15"), box.StayEdit()->text());
    const struct {
        const char* text;
        bool accepted;
        const char* message;
    } cases[] = {
        {"", false, "Be true that the stay time is not in 10s-65535s"},
        {"9", false, "Be true that the stay time is not in 10s-65535s"},
        {"10", true, ""},
        {"65535", true, ""},
        {"65536", false, "Be true that the stay time is not in 10s-65535s"},
        {"99999999999", false, "Be true that the stay time is not in 10s-65535s"},
        {"-5", false, "Be true that the stay time is Digital"},
        {"1.5", false, "Be true that the stay time is Digital"},
    };
    BoxCloser closer;
    for (const auto& c : cases) {
        QSignalSpy done(&box, &QMultiDealWithTV::SetFinished);
        box.StayEdit()->setText(QString::fromLatin1(c.text));
        const int shown = closer.texts.size();
        box.OkButton()->click();
        EXPECT_EQ(c.accepted ? 1 : 0, done.count()) << c.text;
        if (!c.accepted) {
            ASSERT_EQ(shown + 1, closer.texts.size()) << c.text;
            EXPECT_EQ(QString::fromLatin1(c.message), closer.texts.last()) << c.text;
        }
    }
    box.StayEdit()->setText(QStringLiteral("300"));
    box.CancelButton()->click();
    EXPECT_EQ(QStringLiteral("15"), box.StayEdit()->text());

    QMulitSetOsdEnableDlg osd;
    QSignalSpy set(&osd, &QMulitSetOsdEnableDlg::sgnSetOsdEnable);
    osd.TypeBox()->setCurrentIndex(1);
    osd.OkButton()->click();
    EXPECT_EQ(1, set.count());
    EXPECT_FALSE(osd.IsOsdEnable());
    osd.CancelButton()->click();
    EXPECT_TRUE(osd.IsOsdEnable());
    EXPECT_EQ(1, set.count());
}

// Encoders 1000001 (one stream), 1000002 (two), 1000006 (three); decoder
// 1000003 (type 301) drives screen 1; 1000009 is a type-101 decoder.
class Streams : public DeviceInfoFake {
public:
    int GetUnitTypeOfChnl(const std::string& id) override { return id.compare(0, 7, "1000009") == 0 ? 5 : 1; }
    int GetChnlDeviceInfo(const char* id, DeviceInfo* out) override
    {
        out->strDeviceId = std::string(id).substr(0, 7);
        out->nType = out->strDeviceId == "1000009" ? 101 : 301;
        return 0;
    }
    int GetChnlInfo(const char* id, ChannelInfo* out, int kind) override
    {
        if (kind == ChannelUnitType<EncChannelInfo>::value)
            static_cast<EncChannelInfo*>(out)->strChannelRemoteType = "1";
        else if (kind == ChannelUnitType<TvWallInChannelInfo>::value)
            static_cast<TvWallInChannelInfo*>(out)->strChannelRemoteType = "4";
        out->strChannelId = id;
        return 0;
    }
    // Streams of an encoder unit; the sub-type says nothing about them.
    int GetUnitAttr(const char* dev, int unitType, int) override
    {
        if (unitType != 1)
            return -1;
        return std::string(dev) == "1000001" ? 1 : std::string(dev) == "1000002" ? 2 : 3;
    }
    int GetEncUnitParam(const char*, int, int* out) override
    {
        *out = 3;
        return 0;
    }
};

TEST(BulkStream, TypesEachChannelCanTake)
{
    const QString path = QDir::currentPath() + QStringLiteral("/streams-Localcfg.ini");
    std::ofstream(path.toStdString()) << "[SpiteWindows]\nDeviceConfig=301$0$1,4,9\n";
    DeviceAbility::LoadFrom(path);
    tvwalltest::TVMatrixTaskFake task;
    TVWallScreenCfg s = At(1, 0, 0, 100, 100);
    s.decoderId = "1000003";
    s.deviceType = 301;
    s.maxWndNum = 4;
    s.online = true;
    task.screens[1] = s;
    Streams devices;
    QGraphicConfigWnd canvas;
    canvas.resize(400, 300);
    canvas.show();
    canvas.SetComponents(&task, &devices, nullptr);
    ASSERT_EQ(0, canvas.LoadTVWallScreens());
    canvas.SplitScreen(4, 1);
    const struct {
        const char* channel;
        int type;
        bool takes;
    } cases[] = {
        {"1000001$1$0$1", 2, false},                              // one stream: no assist stream
        {"1000002$1$0$1", 2, true},  {"1000002$1$0$1", 3, false}, // two streams: no third
        {"1000006$1$0$1", 3, true},  {"1000006$1$0$1", 1, true},
        {"1000002$1$0$1", 5, false},                             // local signal only from the screen's own decoder
        {"1000003$1$0$1", 5, true},  {"1000009$5$0$1", 5, true}, // a type-101 input with sub-type 4
        {"1000009$5$0$1", 2, false},
    };
    for (const auto& c : cases) {
        canvas.ClearWndChannels(1, 0);
        TVWallChannel_t ch;
        ch.channelId = c.channel;
        ch.deviceId = std::string(c.channel).substr(0, 7);
        canvas.AppendWndChannels(1, 0, {ch});
        bool touched = false;
        EXPECT_EQ(c.takes, canvas.SetAllStreamType(c.type, &touched, true)) << c.channel << " " << c.type;
        EXPECT_EQ(c.takes ? c.type : 1, canvas.TaskWindows().at("1-0")[0].subStream) << c.channel << " " << c.type;
    }
    canvas.SetComponents(&task, nullptr, nullptr);
    bool touched = false;
    EXPECT_FALSE(canvas.SetAllStreamType(1, &touched, true)) << "without device information";
}

TEST(TitleBar, ButtonsTogetherAndNoSignalFromCode)
{
    QCommonTitleDlg title;
    title.SetSelectVisible(false);
    title.SetButtonsVisible(false);
    title.SetButtonsVisible(true);
    EXPECT_TRUE(title.IsSelectVisible());
    QSignalSpy start(&title, &QCommonTitleDlg::sgnStartCheck);
    title.SetStartChecked(true);
    EXPECT_EQ(0, start.count());
    EXPECT_TRUE(title.IsStartChecked());
}

} // namespace

namespace {

// Pixels of a picture that are light (a skin's picture lines on a dark bar).
int LightPixels(const QImage& picture)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            n += c.red() > 0xb0 && c.green() > 0xb0 && c.blue() > 0xb0;
        }
    return n;
}

} // namespace

// The canvas and the title bars of its screens and windows are dark like the console, and the names on the
// bars read at 4.5:1 or more against them.
TEST(TvWallLook, CanvasAndTitleBarsAreDarkWithReadableNames)
{
    QGraphicConfigWnd canvas;
    canvas.resize(400, 300);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    const QImage ground = canvas.grab().toImage();
    ground.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("canvas_ground.png")));
    EXPECT_GT(looktest::DarkShare(ground), 0.9);

    // The bars inside a holder with the console's sheet, as the control shows them.
    QFile sheet(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    QWidget console;
    console.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    console.resize(300, 80);
    auto* screen = new QCommonTitleDlg(&console);
    screen->setGeometry(0, 0, 290, 31);
    screen->SetScreenName(QStringLiteral("Screen 1"));
    auto* window = new QOpenWndTitleDlg(&console);
    window->setGeometry(0, 40, 268, 19);
    window->SetTitleText(QStringLiteral("Roof North"));
    console.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&console));
    for (QWidget* bar : {static_cast<QWidget*>(screen), static_cast<QWidget*>(window)}) {
        const QImage shot = bar->grab().toImage();
        shot.save(
            QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(bar->objectName() + QStringLiteral("_dark.png")));
        EXPECT_GT(looktest::DarkShare(shot), 0.6) << bar->objectName().toStdString();
        QLabel* name = bar->findChild<QLabel*>();
        ASSERT_NE(nullptr, name);
        const QRect text(name->mapTo(bar, QPoint(0, 0)), QSize(name->fontMetrics().horizontalAdvance(name->text()),
                                                               qMin(name->height(), bar->height())));
        EXPECT_GE(looktest::TextContrast(shot.copy(text)), 4.5) << bar->objectName().toStdString();
        // The start box's edge stands out from the bar.
        auto* start = bar->findChild<QCheckBox*>(QStringLiteral("m_chStart"));
        ASSERT_NE(nullptr, start);
        const QImage box = shot.copy(QRect(start->mapTo(bar, QPoint(0, 0)), start->size()).adjusted(-1, -1, 1, 1));
        EXPECT_GE(looktest::TextContrast(box), 4.5) << bar->objectName().toStdString() << " start box";
    }
}

// The title bar's clear button shows its light picture from the skin on the dark bar.
TEST(TitleBarSkin, TheClearButtonShowsItsPicture)
{
    QCommonTitleDlg title;
    title.resize(290, 31);
    title.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&title));
    auto* clear = title.findChild<QPushButton*>(QStringLiteral("m_btnClear"));
    ASSERT_NE(nullptr, clear);
    EXPECT_EQ(clear->geometry(), QRect(269, 2, 16, 31));
    EXPECT_GT(LightPixels(clear->grab().toImage()), 20) << "the light clear picture";
}

// The PTZ strip's six buttons each show their own picture.
TEST(PtzStrip, EachButtonShowsItsPicture)
{
    QPtzCtrlerWgt strip(nullptr);
    strip.resize(193, 28);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    const QImage shot = strip.grab().toImage();
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("ptz_strip.png")));
    QList<QImage> pictures;
    for (const char* name : {"m_pBtnFocusIn", "m_pBtnFocusOut", "m_pBtnZoomIn", "m_pBtnZoomOut", "m_pBtnApertureIn",
                             "m_pBtnApertureOut"}) {
        auto* b = strip.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, b) << name;
        EXPECT_TRUE(b->text().isEmpty());
        const QRect r(b->mapTo(&strip, QPoint(0, 0)), b->size());
        const QImage picture = shot.copy(r);
        int drawn = 0;
        const QRgb bg = picture.pixel(0, 0);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                drawn +=
                    std::abs(qRed(c) - qRed(bg)) + std::abs(qGreen(c) - qGreen(bg)) + std::abs(qBlue(c) - qBlue(bg)) >
                    90;
            }
        EXPECT_GT(drawn, 20) << name;
        for (const QImage& other : pictures)
            EXPECT_NE(other, picture) << name << " looks like another button";
        pictures << picture;
    }
}

// The open window's title bar: its four buttons each show their own picture from the skin.
TEST(OpenWndTitle, EachButtonShowsItsPicture)
{
    QOpenWndTitleDlg title(nullptr);
    title.resize(268, 19);
    title.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&title));
    title.grab().save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("openwnd_title.png")));
    QList<QImage> pictures;
    for (const char* name : {"m_btnOpen", "m_btnFull", "m_btnMax", "m_btnClose"}) {
        auto* b = title.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, b) << name;
        const QImage picture = b->grab().toImage();
        EXPECT_GT(LightPixels(picture), 10) << name;
        for (const QImage& other : pictures)
            EXPECT_NE(other, picture) << name << " looks like another button";
        pictures << picture;
    }
}

// The screen switch dialog's close button draws its light cross on the dark title.
TEST(ScreenSwitchDialog, TheCloseButtonShowsItsPicture)
{
    QTVWallScreenSwitchDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("m_btnClose"));
    ASSERT_NE(nullptr, close);
    EXPECT_EQ(close->size(), QSize(20, 20));
    const int light = LightPixels(close->grab().toImage());
    EXPECT_GT(light, 10) << "the light cross";
    EXPECT_LT(light, 200) << "not a flat light button";
}

// A tile's selected and online marks draw their pictures at their places, also
// on a tile of a 255-byte Chinese name; a tile without an id shows neither.
TEST(ScreenTile, TheMarksDrawTheirPictures)
{
    const QRgb blue = qRgb(0x2f, 0x7d, 0xd1), green = qRgb(0x2f, 0xb3, 0x44);
    const QRect sel(0, 0, 24, 24), online(110, 70, 10, 15);
    const struct {
        int mode, w, h;
        QString name;
    } cases[] = {
        {0, 120, 120, QStringLiteral("Hall")},
        {1, 120, 120, QString(85, QChar(0x4E1C))},
        {2, 200, 180, QString(85, QChar(0x4E1C))},
    };
    for (const auto& c : cases) {
        QScreenThumbnail tile(nullptr, c.mode, c.w, c.h);
        tile.SetSelected(true);
        tile.SetOnline(true);
        tile.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tile));
        EXPECT_FALSE(tile.IsSelected() || tile.IsOnline()) << "no marks without an id";
        QImage shot = tile.grab().toImage();
        EXPECT_EQ(0, looktest::Near(shot, sel, blue)) << c.mode;
        tile.SetScreenInfo(7, c.name, c.name);
        tile.SetSelected(true);
        tile.SetOnline(true);
        QTest::qWait(20);
        shot = tile.grab().toImage();
        shot.save(
            QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("tile_marks_%1.png").arg(c.mode)));
        // Near counts every second pixel in both directions.
        EXPECT_GT(looktest::Near(shot, sel, blue), 24 * 24 / 4 / 3) << c.mode;
        EXPECT_GT(looktest::Near(shot, online, green), 6) << c.mode;
        tile.SetSelected(false);
        tile.SetOnline(false);
        shot = tile.grab().toImage();
        EXPECT_LT(looktest::Near(shot, sel, blue), 5) << c.mode;
        EXPECT_LT(looktest::Near(shot, online, green), 3) << c.mode;
    }
}
