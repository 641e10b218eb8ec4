// The record filter window with a test owner: the boxes by index, the
// "All Record" rule with the hidden manual box, and OK, Cancel and close.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/PlaybackDlgFakes.h"
#include "ui/playbackdlg/QRecFilterWnd.h"

using namespace dlgtest;
using Wyn::QRecFilterWnd;

namespace {

void Click(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

std::vector<bool> States(const QRecFilterWnd& w)
{
    std::vector<bool> s;
    for (int i = 0; i < QRecFilterWnd::BOX_COUNT; ++i)
        s.push_back(w.IsRecTypeChecked(i));
    return s;
}

TEST(RecFilterWnd, FormAsDrawn)
{
    TestOwner owner;
    QRecFilterWnd w(&owner);
    EXPECT_EQ("QRecFilterWnd", w.objectName());
    // The form's geometry, where a text that does not fit widens its box and the right
    // column, the close button and the window move right by what the left column grew.
    const int shift = w.width() - 287;
    EXPECT_GE(shift, 0);
    EXPECT_EQ(204, w.height());
    EXPECT_EQ("QRecFilterWnd", w.windowTitle());
    EXPECT_EQ(Qt::WindowModal, w.windowModality());
    struct Box {
        const char* name;
        const char* text;
        QRect geometry;
    } const boxes[] = {
        {"allChkBox", "All Record", {30, 36, 120, 16}},
        {"manuChkBox", "Manu Record", {164, 134, 120, 16}},
        {"alarmChkBox", "Alarm Record", {164, 62, 120, 16}},
        {"detecChkBox", "Move Detec Record", {30, 86, 120, 16}},
        {"lostChkBox", "Video Lost Record", {164, 86, 120, 16}},
        {"shelterChkBox", "Video Shelter Record", {30, 110, 120, 16}},
        {"timeChkBox", "Time Record", {30, 62, 131, 16}},
        {"tagChkBox", "Tag Record", {164, 110, 120, 16}},
        {"intelalarmChkBox", "Smart Alarm Record", {30, 134, 120, 16}},
        {"lockRecChkBox", "Lock Record", {164, 134, 111, 16}},
    };
    for (int i = 0; i < QRecFilterWnd::BOX_COUNT; ++i) {
        QCheckBox* box = w.Box(i);
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(boxes[i].name, box->objectName()) << i;
        EXPECT_EQ(boxes[i].text, box->text()) << i;
        const QRect& form = boxes[i].geometry;
        const bool right = form.x() >= 164;
        EXPECT_EQ(form.x() + (right ? shift : 0), box->x()) << i;
        EXPECT_EQ(form.y(), box->y()) << i;
        EXPECT_EQ(form.height(), box->height()) << i;
        EXPECT_EQ(qMax(form.width(), box->sizeHint().width()), box->width()) << i;
        if (!right) {
            EXPECT_LE(box->geometry().right() + 6, 164 + shift) << i;
        }
        EXPECT_TRUE(box->isChecked()) << "a new window has every box checked";
    }
    EXPECT_EQ(QRect(40, 160, 75, 23), w.okBtn->geometry());
    EXPECT_EQ("OK", w.okBtn->text());
    EXPECT_EQ(QRect(150, 160, 75, 23), w.cancelBtn->geometry());
    EXPECT_EQ("CANCEL", w.cancelBtn->text());
    EXPECT_EQ(QRect(245 + shift, 0, 36, 23), w.m_btnClose->geometry());
    EXPECT_TRUE(w.m_btnClose->text().isEmpty());
    EXPECT_EQ(QRect(10, 3, 120, 23), w.labelvideodownload->geometry());
    EXPECT_EQ("video filter", w.labelvideodownload->text());
    w.show();
    EXPECT_FALSE(w.manuChkBox->isVisible());
    EXPECT_EQ(nullptr, w.Box(10));
}

TEST(RecFilterWnd, AllRecordFollowsTheTypeBoxes)
{
    TestOwner owner;
    QRecFilterWnd w(&owner);
    w.show();
    Click(w.alarmChkBox);
    EXPECT_FALSE(w.alarmChkBox->isChecked());
    EXPECT_FALSE(w.allChkBox->isChecked());
    Click(w.alarmChkBox);
    EXPECT_TRUE(w.allChkBox->isChecked());

    // clearing "All Record" clears the hidden manual box too: only "All Record" brings them back
    Click(w.allChkBox);
    EXPECT_EQ(std::vector<bool>(10, false), States(w));
    for (QCheckBox* b : {w.alarmChkBox, w.detecChkBox, w.lostChkBox, w.shelterChkBox, w.timeChkBox, w.tagChkBox,
                         w.intelalarmChkBox, w.lockRecChkBox})
        Click(b);
    EXPECT_FALSE(w.manuChkBox->isChecked());
    EXPECT_FALSE(w.allChkBox->isChecked());
    Click(w.allChkBox);
    EXPECT_EQ(std::vector<bool>(10, true), States(w));
}

TEST(RecFilterWnd, IndexesOutsideTheTableAreIgnored)
{
    TestOwner owner;
    QRecFilterWnd w(&owner);
    for (int bad : {10, -1, 11, 1000}) {
        w.SetRecTypeChecked(bad, false);
        EXPECT_FALSE(w.IsRecTypeChecked(bad));
    }
    EXPECT_EQ(std::vector<bool>(10, true), States(w));
    w.SetRecTypeChecked(9, false);
    w.SetRecTypeChecked(0, false);
    EXPECT_FALSE(w.IsRecTypeChecked(9));
    EXPECT_FALSE(w.allChkBox->isChecked());
    EXPECT_TRUE(w.IsRecTypeChecked(8));
}

TEST(RecFilterWnd, SingleWindowModeHidesAllRecordButKeepsItInStep)
{
    TestOwner owner;
    QRecFilterWnd w(&owner);
    w.SetAllBoxVisible(false);
    w.show();
    EXPECT_FALSE(w.allChkBox->isVisible());
    EXPECT_FALSE(w.allChkBox->isEnabled());
    Click(w.tagChkBox);
    EXPECT_FALSE(w.IsRecTypeChecked(0));
    Click(w.tagChkBox);
    EXPECT_TRUE(w.IsRecTypeChecked(0));
    w.SetAllBoxVisible(true);
    EXPECT_TRUE(w.allChkBox->isVisible());
    EXPECT_TRUE(w.allChkBox->isEnabled());
}

// The opener loads the boxes from its flags at every opening and reads them back on OK.
TEST(RecFilterWnd, CancelThenReopenShowsTheStoredFlagsAndOkAppliesOnce)
{
    TestOwner owner;
    QRecFilterWnd w(&owner);
    std::vector<bool> flags = {true, true, false, true, true, true, true, false, true, true};
    auto open = [&] {
        for (int i = 1; i < QRecFilterWnd::BOX_COUNT; ++i)
            w.SetRecTypeChecked(i, flags[size_t(i)]);
        w.SetAllBoxVisible(false);
        w.show();
    };
    open();
    Click(w.timeChkBox);
    Click(w.alarmChkBox);
    w.cancelBtn->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(0, owner.applied);
    open();
    for (int i = 1; i < QRecFilterWnd::BOX_COUNT; ++i)
        EXPECT_EQ(flags[size_t(i)], w.IsRecTypeChecked(i)) << i;
    Click(w.tagChkBox);
    w.okBtn->click();
    EXPECT_EQ(1, owner.applied);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.IsRecTypeChecked(7)) << "what the owner reads after OK";
    open();
    w.m_btnClose->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(0, w.result());
    EXPECT_EQ(1, owner.applied);
}

TEST(RecFilterWnd, WithoutAParentOkDoesNothing)
{
    QRecFilterWnd w(nullptr);
    w.show();
    w.okBtn->click();
    EXPECT_TRUE(w.isVisible());
    // a parent that is no playback module: hidden, nothing applied
    QWidget plain;
    QRecFilterWnd other(&plain);
    other.show();
    other.okBtn->click();
    EXPECT_FALSE(other.isVisible());
}

} // namespace
