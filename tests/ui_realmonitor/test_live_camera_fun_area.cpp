// The camera-function area's page choice and height, on plain widgets: no
// grid, no panels.
#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QWidget>

#include "ui/RealMonitor/LiveCameraFunArea.h"

namespace Wyn {
namespace {

struct CameraFunAreaTest : ::testing::Test {
    QWidget area;
    QStackedWidget* pages = new QStackedWidget(&area);
    LiveCameraFunArea fun{&area, pages};

    void SetUp() override
    {
        for (int h : {120, 80, 40}) {
            auto* page = new QWidget(pages);
            page->setFixedHeight(h);
            pages->addWidget(page);
        }
        area.show();
    }
};

TEST_F(CameraFunAreaTest, EachKindShowsItsPageAndNoneHidesTheArea)
{
    struct Case {
        int kind;
        bool visible;
        int page;
    };
    const Case cases[] = {
        {LiveCameraFunArea::FUN_FISHEYE, true, 1},
        {LiveCameraFunArea::FUN_FOCUS, true, 2},
        {LiveCameraFunArea::FUN_NONE, false, 2}, // the page stays
        {LiveCameraFunArea::FUN_PTZ, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fun.SwitchCameraFunPage(c.kind);
        EXPECT_EQ(c.visible, area.isVisible());
        EXPECT_EQ(c.page, pages->currentIndex());
        // Without its panel the area takes the pages' own height.
        EXPECT_EQ(pages->sizeHint().height(), area.minimumHeight());
        EXPECT_EQ(pages->sizeHint().height(), area.maximumHeight());
    }
}

TEST_F(CameraFunAreaTest, WithoutAGridACameraChangesNothing)
{
    fun.SwitchCameraFunPage(LiveCameraFunArea::FUN_FOCUS);
    fun.UpdateCameraFunPage(QStringLiteral("1000001$1$0$1"));
    fun.SetFocusWndFisheye(true);
    EXPECT_TRUE(area.isVisible());
    EXPECT_EQ(2, pages->currentIndex());
}

} // namespace
} // namespace Wyn
