// The skinned dialog base: border hit-test, drags that keep a strip inside the
// available area, border resizing and the window mask of its picture; and the
// notice that holds while the mouse rests on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "KitTestEnv.h"
#include "ui/common/QBmpDialog.h"
#include "ui/common/QNotifyDlg.h"

namespace {

void Send(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void MoveTo(QWidget* w, const QPoint& global, Qt::MouseButtons held)
{
    QMouseEvent e(QEvent::MouseMove, w->mapFromGlobal(global), global, Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QRect Area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

TEST(BmpDialog, BordersAreFivePixelsWideWithTheCornersFirst)
{
    QBmpDialog dialog;
    dialog.resize(200, 150);
    const struct {
        int x, y, code;
    } cases[] = {
        {0, 0, QBmpDialog::TopLeft},         {5, 5, QBmpDialog::TopLeft},         {0, 6, QBmpDialog::Left},
        {5, 143, QBmpDialog::Left},          {0, 144, QBmpDialog::BottomLeft},    {5, 149, QBmpDialog::BottomLeft},
        {194, 0, QBmpDialog::TopRight},      {199, 5, QBmpDialog::TopRight},      {199, 6, QBmpDialog::Right},
        {194, 144, QBmpDialog::BottomRight}, {199, 149, QBmpDialog::BottomRight}, {6, 0, QBmpDialog::Top},
        {193, 5, QBmpDialog::Top},           {6, 144, QBmpDialog::Bottom},        {6, 6, QBmpDialog::None},
        {193, 143, QBmpDialog::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, dialog.HitTestBorder(c.x, c.y)) << c.x << "," << c.y;
}

TEST(BmpDialog, ADragLeavesAStripInsideTheAvailableArea)
{
    const QRect a = Area();
    QBmpDialog dialog;
    dialog.setGeometry(a.left() + 100, a.top() + 100, 200, 150);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    Send(&dialog, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    const QPoint grip = start + QPoint(10, 10); // the global press point
    // Inside: the dialog follows the mouse.
    MoveTo(&dialog, grip + QPoint(30, 20), Qt::LeftButton);
    EXPECT_EQ(start + QPoint(30, 20), dialog.pos());
    // Far up and left: five columns and rows stay inside.
    MoveTo(&dialog, QPoint(a.left() - 1000, a.top() - 1000), Qt::LeftButton);
    EXPECT_EQ(QPoint(a.left() - 199 + 4, a.top() - 149 + 4), dialog.pos());
    // Far down and right: six columns and rows stay inside.
    MoveTo(&dialog, QPoint(a.right() + 1000, a.bottom() + 1000), Qt::LeftButton);
    EXPECT_EQ(QPoint(a.right() - 5, a.bottom() - 5), dialog.pos());
    Send(&dialog, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    const QPoint left = dialog.pos();
    MoveTo(&dialog, QPoint(a.left() + 300, a.top() + 300), Qt::NoButton);
    EXPECT_EQ(left, dialog.pos()); // released: no drag
}

TEST(BmpDialog, ABorderResizesOnlyWhenResizingIsOn)
{
    const QRect a = Area();
    QBmpDialog dialog;
    dialog.setGeometry(a.left() + 100, a.top() + 100, 200, 150);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect start = dialog.geometry();
    // Off: the border is dragged like the rest.
    MoveTo(&dialog, dialog.mapToGlobal(QPoint(199, 75)), Qt::NoButton);
    EXPECT_EQ(Qt::ArrowCursor, dialog.cursor().shape());
    Send(&dialog, QEvent::MouseButtonPress, QPoint(199, 75), Qt::LeftButton, Qt::LeftButton);
    MoveTo(&dialog, dialog.mapToGlobal(QPoint(209, 75)), Qt::LeftButton);
    Send(&dialog, QEvent::MouseButtonRelease, QPoint(209, 75), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(start.size(), dialog.size());
    EXPECT_EQ(start.topLeft() + QPoint(10, 0), dialog.pos());
    dialog.move(start.topLeft());

    dialog.SetResizable(true);
    // The right border follows the mouse: width = X - left + 1.
    MoveTo(&dialog, dialog.mapToGlobal(QPoint(199, 75)), Qt::NoButton);
    EXPECT_EQ(Qt::SizeHorCursor, dialog.cursor().shape());
    Send(&dialog, QEvent::MouseButtonPress, QPoint(199, 75), Qt::LeftButton, Qt::LeftButton);
    MoveTo(&dialog, dialog.mapToGlobal(QPoint(249, 75)), Qt::LeftButton);
    Send(&dialog, QEvent::MouseButtonRelease, QPoint(249, 75), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(QRect(start.left(), start.top(), 250, 150), dialog.geometry());
    // The top-left corner: the left and top edges move, the others stay.
    MoveTo(&dialog, dialog.mapToGlobal(QPoint(2, 2)), Qt::NoButton);
    EXPECT_EQ(Qt::SizeFDiagCursor, dialog.cursor().shape());
    Send(&dialog, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    MoveTo(&dialog, dialog.mapToGlobal(QPoint(-18, -28)), Qt::LeftButton);
    Send(&dialog, QEvent::MouseButtonRelease, QPoint(-18, -28), Qt::LeftButton, Qt::NoButton);
    // The edges go where the mouse is (px - 18, py - 28); the far edges stay.
    EXPECT_EQ(QRect(start.left() - 18, start.top() - 28, 268, 178), dialog.geometry());
    // Not below the least width: an edge that would leave 100 or fewer stays.
    const QRect wide = dialog.geometry();
    MoveTo(&dialog, dialog.mapToGlobal(QPoint(1, 90)), Qt::NoButton);
    Send(&dialog, QEvent::MouseButtonPress, QPoint(1, 90), Qt::LeftButton, Qt::LeftButton);
    MoveTo(&dialog, dialog.mapToGlobal(QPoint(200, 90)), Qt::LeftButton);
    Send(&dialog, QEvent::MouseButtonRelease, QPoint(200, 90), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(wide.left(), dialog.geometry().left());
    EXPECT_GE(dialog.width(), 100);
    // The hover away from the borders shows the arrow again.
    MoveTo(&dialog, dialog.mapToGlobal(QPoint(60, 60)), Qt::NoButton);
    EXPECT_EQ(Qt::ArrowCursor, dialog.cursor().shape());
}

TEST(BmpDialog, TheTransparentPixelsOfThePictureLieOutsideTheWindow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("skin/theme/public/popup")));
    // 40 x 30, opaque but for a transparent 10 x 10 square at the top left.
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("skin/theme/public/popup/bg.png"))));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QBmpDialog dialog;
    QDir::setCurrent(before);
    // Larger than the picture: stretched around its middle, the corner stays 10 x 10.
    dialog.resize(200, 150);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRegion shape = dialog.mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(9, 9)));
    EXPECT_TRUE(shape.contains(QPoint(10, 10)));
    EXPECT_TRUE(shape.contains(QPoint(199, 149)));
    EXPECT_TRUE(shape.contains(QPoint(199, 0)));
    // Smaller than the picture: its top-left part.
    dialog.setMinimumSize(1, 1);
    dialog.resize(20, 20);
    EXPECT_FALSE(dialog.mask().contains(QPoint(5, 5)));
    EXPECT_TRUE(dialog.mask().contains(QPoint(15, 15)));
}

TEST(Notice, ANoticeHoldsWhileTheMouseRestsOnIt)
{
    Wyn::QNotifyDlg notice;
    ASSERT_EQ(0, notice.SetInterval(1));
    notice.ShowNotify(QStringLiteral("Disk nearly full"));
    notice.show();
    // Risen and resting: the cursor on it keeps it up past its hold.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice.y() + notice.height() <= notice.BaseY(); }, 10000));
    QCursor::setPos(notice.geometry().center());
    ASSERT_TRUE(notice.IsMouseOver());
    const QPoint up = notice.pos();
    // Far past its hold of 50 ticks of 1 ms.
    EXPECT_FALSE(QTest::qWaitFor([&] { return notice.pos() != up || !notice.isVisible(); }, 1000));
    // The cursor away: it sinks and hides.
    QCursor::setPos(QPoint(0, 0));
    if (notice.geometry().contains(QPoint(0, 0)))
        GTEST_SKIP() << "the notice covers the screen's corner";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notice.isVisible(); }, 10000));
}
