// The link window's right-click menu: the "IVS Cover" states.
#include <gtest/gtest.h>

#include "ui/AlarmLink/QAlarmLinkRMMenu.h"

namespace {

TEST(LinkMenu, IvsCoverStates)
{
    const struct {
        bool complete, ivs, rule, object;
        bool enabled, checkable, ruleChecked, objectChecked;
    } cases[] = {
        {false, true, true, false, false, true, true, false},     {true, false, true, true, false, false, false, false},
        {true, true, false, true, true, true, false, true},       {true, true, true, false, true, true, true, false},
        {false, false, false, false, false, false, false, false},
    };
    Wyn::QAlarmLinkRMMenu menu(nullptr);
    for (const auto& c : cases) {
        ASSERT_EQ(menu.BuildMenu(c.complete, true, c.ivs, c.rule, c.object), 0);
        ASSERT_EQ(menu.actions().size(), 1) << "rebuilt, not appended";
        QAction* cover = menu.actions()[0];
        EXPECT_EQ(cover->text(), "IVS Cover");
        EXPECT_EQ(cover->isEnabled(), c.enabled);
        ASSERT_NE(cover->menu(), nullptr);
        const QList<QAction*> sub = cover->menu()->actions();
        ASSERT_EQ(sub.size(), 2);
        EXPECT_EQ(sub[0]->text(), "IVS Rule");
        EXPECT_EQ(sub[0]->data().toInt(), 21);
        EXPECT_EQ(sub[1]->text(), "IVS Object");
        EXPECT_EQ(sub[1]->data().toInt(), 22);
        EXPECT_EQ(sub[0]->isCheckable(), c.checkable);
        EXPECT_EQ(sub[1]->isCheckable(), c.checkable);
        EXPECT_EQ(sub[0]->isChecked(), c.ruleChecked);
        EXPECT_EQ(sub[1]->isChecked(), c.objectChecked);
    }
    EXPECT_EQ(menu.ApplyStyle(), 0);
}

} // namespace
