// The table operate widget places its buttons once, when each is added.
#include <gtest/gtest.h>

#include <QPushButton>

#include "ui/playbackdlg/QTableOperateWidget.h"

using Wyn::QTableOperateWidget;

namespace {

QPushButton* Button16()
{
    auto* b = new QPushButton;
    b->setFixedSize(16, 16);
    return b;
}

TEST(TableOperateWidget, ThreeButtonsTwentyPixelsApart)
{
    struct Case {
        int width, x0;
    } const cases[] = {{100, 21}, {100 - 1, 20}, {58, 0}, {57, 0}, {0, -29}, {820, 381}};
    for (const Case& c : cases) {
        QTableOperateWidget w;
        w.resize(c.width, 26);
        QPushButton* b[3];
        for (auto*& button : b) {
            button = Button16();
            w.AddButton(button);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(QRect(c.x0 + 20 * i, 3, 16, 16), b[i]->geometry()) << "width " << c.width << " button " << i;
            EXPECT_EQ(&w, b[i]->parentWidget());
        }
        ASSERT_EQ(3u, w.Buttons().size());
        EXPECT_EQ(b[2], w.Buttons()[2]);
    }
}

TEST(TableOperateWidget, NullButtonChangesNothingAndSizesAreKept)
{
    QTableOperateWidget w;
    w.resize(100, 26);
    auto* wide = new QPushButton;
    wide->setFixedSize(30, 12);
    w.AddButton(wide);
    w.AddButton(nullptr);
    EXPECT_EQ(1u, w.Buttons().size());
    QPushButton* next = Button16();
    w.AddButton(next);
    EXPECT_EQ(QRect(21, 3, 30, 12), wide->geometry());
    // right edge of the first (21 + 30 - 1) plus 5
    EXPECT_EQ(QRect(55, 3, 16, 16), next->geometry());
    // a later resize moves nothing
    w.resize(400, 26);
    EXPECT_EQ(QRect(55, 3, 16, 16), next->geometry());
}

} // namespace
