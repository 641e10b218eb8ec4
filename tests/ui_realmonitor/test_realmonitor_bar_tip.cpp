// The live-view bar's split tip: the picture of the window count under the
// pointer, shown just above the split slider, with the skin's pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHoverEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include "ui/RealMonitor/QRealMonitorBar.h"
#include "ui/common/QSliderX.h"

using namespace Wyn;

namespace {

QLabel* TipOf()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label && (label->windowFlags() & Qt::ToolTip) == Qt::ToolTip)
            return label;
    }
    return nullptr;
}

QImage Picture(int windows)
{
    return QPixmap(QStringLiteral("./skin/theme/public/tip_%1.png").arg(windows)).toImage();
}

bool Hover(QSliderX* slider, QEvent::Type type, const QPoint& at)
{
    QHoverEvent event(type, at, at);
    return QApplication::sendEvent(slider, &event);
}

TEST(LiveBarTip, ShowsTheWindowCountUnderThePointerAboveTheSlider)
{
    QRealMonitorBar bar;
    bar.resize(867, 60);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QSliderX* slider = bar.SplitSlider();
    QLabel* tip = TipOf();
    ASSERT_TRUE(slider && tip);
    slider->setValue(6); // 16 windows
    ASSERT_FALSE(Picture(1).isNull()) << "the skin's tip pictures";
    const int mid = slider->height() / 2;
    int onHandle = -1;
    for (int x = 0; x < slider->width() && onHandle < 0; ++x)
        if (slider->IsOnHandle(QPoint(x, mid)))
            onHandle = x;
    ASSERT_GT(onHandle, 0);
    ASSERT_FALSE(slider->IsOnHandle(QPoint(0, mid)));

    // The near end is 1 window; the tip sits 39 pixels above the slider's top.
    Hover(slider, QEvent::HoverMove, QPoint(0, mid));
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(QSize(39, 39), tip->size());
    EXPECT_EQ(Picture(1), tip->pixmap()->toImage());
    EXPECT_EQ(bar.mapToGlobal(QPoint(0, slider->geometry().top())).y() - 39, tip->y());
    EXPECT_EQ(QCursor::pos().x() - 19, tip->x());

    // The far end is 64 windows, with a picture of its own.
    ASSERT_FALSE(Picture(64).isNull()) << "the skin's 64-window tip";
    EXPECT_NE(Picture(36), Picture(64));
    Hover(slider, QEvent::HoverMove, QPoint(slider->width() - 1, mid));
    EXPECT_EQ(QSize(39, 39), tip->size());
    EXPECT_EQ(Picture(64), tip->pixmap()->toImage());

    // On the handle: the tip of the slider's own value, not of the place under the pointer.
    Hover(slider, QEvent::HoverMove, QPoint(onHandle, mid));
    EXPECT_EQ(Picture(16), tip->pixmap()->toImage());

    // Left of the slider: hidden, and the event goes no further.
    EXPECT_TRUE(Hover(slider, QEvent::HoverMove, QPoint(-3, mid)));
    EXPECT_EQ(QSize(0, 0), tip->size());
    Hover(slider, QEvent::HoverMove, QPoint(0, mid));
    Hover(slider, QEvent::HoverLeave, QPoint(-1, -1));
    EXPECT_EQ(QSize(0, 0), tip->size());

    // A press jumps the slider to the pressed place.
    QSignalSpy split(&bar, &QRealMonitorBar::sgnOnSplitValueChanged);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, mid));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, mid));
    EXPECT_EQ(0, slider->value());
    ASSERT_FALSE(split.isEmpty());
    EXPECT_EQ(1, split.first().at(0).toInt());

    // A disabled slider shows no tip.
    slider->setEnabled(false);
    Hover(slider, QEvent::HoverMove, QPoint(0, mid));
    EXPECT_EQ(QSize(0, 0), tip->size());
}

} // namespace
