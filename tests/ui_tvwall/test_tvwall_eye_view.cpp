// Where the wall drawing goes when the eye's miniature is dragged or wheeled.
#include <gtest/gtest.h>

#include "ui/tvwall/TVWallEyeView.h"

using Wyn::TVWallEyeView;

TEST(TvWallEyeView, TheDrawingNeverLeavesAGapInItsArea)
{
    const struct {
        int offset, size, area, want;
    } cases[] = {
        {10, 800, 400, 0},      // never right of the origin
        {-200, 800, 400, -200}, // inside
        {-500, 800, 400, -400}, // never past the far edge
        {0, 400, 400, 0},       // a drawing as wide as its area stays at the origin
        {-50, 400, 400, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.want, TVWallEyeView::Clamp(c.offset, c.size, c.area)) << c.offset << " " << c.size;
}

TEST(TvWallEyeView, DraggingTheViewFrameMovesTheDrawingByTheMiniaturesScale)
{
    const QRect drawing(0, 0, 800, 600);
    const QSize area(400, 300);
    const QRect eye(0, 0, 200, 150);
    QPoint to;
    ASSERT_TRUE(TVWallEyeView::Pan(drawing, area, eye, QRect(50, 30, 100, 75), &to));
    EXPECT_EQ(QPoint(-200, -120), to);
    ASSERT_TRUE(TVWallEyeView::Pan(drawing, area, eye, QRect(190, 140, 100, 75), &to));
    EXPECT_EQ(QPoint(-400, -300), to) << "held at the far edges";
    to = QPoint(7, 7);
    EXPECT_FALSE(TVWallEyeView::Pan(drawing, area, QRect(0, 0, 0, 150), QRect(50, 30, 10, 10), &to));
    EXPECT_EQ(QPoint(7, 7), to);
}

TEST(TvWallEyeView, TheWheelZoomsByStepsAroundThePointer)
{
    const QSize area(400, 300);
    const QRect eye(0, 0, 200, 150);
    QRect to;
    ASSERT_TRUE(TVWallEyeView::Zoom(120, QPoint(100, 75), eye, QRect(0, 0, 400, 300), area, &to));
    EXPECT_EQ(QRect(-9, -9, 420, 320), to) << "grown by one step, the pointer's point kept in place";
    ASSERT_TRUE(TVWallEyeView::Zoom(-120, QPoint(100, 75), eye, to, area, &to));
    EXPECT_EQ(QRect(0, 0, 400, 300), to) << "shrunk back, held at the origin";
    EXPECT_FALSE(TVWallEyeView::Zoom(-120, QPoint(100, 75), eye, QRect(0, 0, 400, 300), area, &to))
        << "no smaller than the area's width";
    EXPECT_FALSE(TVWallEyeView::Zoom(-120, QPoint(0, 0), eye, QRect(0, 0, 20, 10), QSize(400, 300), &to))
        << "a drawing that would vanish";
    EXPECT_FALSE(TVWallEyeView::Zoom(120, QPoint(0, 0), QRect(0, 0, 200, 0), QRect(0, 0, 400, 300), area, &to));
    ASSERT_TRUE(TVWallEyeView::Zoom(0, QPoint(0, 0), eye, QRect(-30, -20, 800, 600), area, &to));
    EXPECT_EQ(QRect(0, 0, 800, 600), to) << "no turn: the drawing returns to the origin at its size";
}
