// The TV-wall module as the operator reaches it: tolva-page logged in to
// tolva-sim under Xvfb, the module shown by UiMainCall(7, "").
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "tests/page/PageSession.h"

namespace {

int g_argc = 1;
char g_name[] = "ui_tvwall_module_page";
char* g_argv[] = {g_name, nullptr};

// Share of the pixels of r that differ from the colour of its top-left pixel.
double Varied(const QImage& img, const QRect& r)
{
    const QRect in = r.intersected(img.rect());
    if (in.isEmpty())
        return 0;
    const QRgb first = img.pixel(in.topLeft());
    int n = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            n += QRgb(img.pixel(x, y)) != first;
    return double(n) / (in.width() * in.height());
}

} // namespace

TEST(TvWallModulePage, TheEditorFillsTheModuleWithTheFirstDemoWall)
{
    if (!QCoreApplication::instance())
        new QCoreApplication(g_argc, g_argv);
    pagetest::PageSession page(880, 940);
    ASSERT_TRUE(page.StartX());
    ASSERT_TRUE(page.StartLoggedIn()) << page.Output().toStdString();
    page.Line(QStringLiteral("call UiMainCall(7, \"\")"));
    ASSERT_TRUE(page.WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    // The editor's save button, right of the wall and task buttons.
    const QRect save = page.LocateButton(QStringLiteral("savetask"), 30000);
    ASSERT_FALSE(save.isNull()) << page.Output().toStdString();
    // The tree of the editor holds the demo cameras.
    const QRect camera = page.LocateItem(QStringLiteral("Main Entrance"), 30000);
    const QImage shot = page.Shot(QStringLiteral("editor.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_FALSE(camera.isNull());
    // The drawing below the wall button shows the wall's screens.
    const QRect canvas(save.left() - 150, save.bottom() + 10, 600, 300);
    EXPECT_GT(Varied(shot, canvas), 0.05);
}
