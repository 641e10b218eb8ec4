// The split pop-up: its window, buttons, tool tips and signals; a click
// never closes it.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "TestApp.h"
#include "ui/playbackdlg/QPopupSplitDlg.h"

using namespace Wyn;

TEST(SplitPopup, WindowAndButtons)
{
    playbacktest::App();
    QWidget owner;
    QPopupSplitDlg popup(&owner);
    EXPECT_EQ(popup.objectName(), QStringLiteral("QPopupSplitDlg"));
    EXPECT_EQ(popup.windowType(), Qt::Popup);
    EXPECT_EQ(int(popup.windowFlags() & Qt::WindowType_Mask), 9);
    EXPECT_EQ(popup.minimumSize(), QSize(50, 316));
    EXPECT_EQ(popup.maximumSize(), QSize(50, 316));
    EXPECT_EQ(popup.windowTitle(), QStringLiteral("QPopupSplitDlg"));

    const char* names[] = {"btnSplit_1",  "btnSplit_4",  "btnSplit_6",  "btnSplit_8", "btnSplit_9",
                           "btnSplit_16", "btnSplit_25", "btnSplit_36", "btnEdit"};
    const char* tips[] = {"one split",     "four split",        "six split",        "eight split", "nine split",
                          "sixteen split", "twenty-five split", "thirty-six split", "custom split"};
    const QList<QPushButton*> buttons = popup.Buttons();
    ASSERT_EQ(buttons.size(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(buttons.at(i)->objectName(), QString::fromLatin1(names[i]));
        EXPECT_EQ(buttons.at(i)->toolTip(), QString::fromLatin1(tips[i]));
        EXPECT_TRUE(buttons.at(i)->text().isEmpty());
        EXPECT_EQ(buttons.at(i)->minimumSize(), QSize(30, 24));
        EXPECT_EQ(buttons.at(i)->maximumSize(), QSize(30, 24));
    }
}

TEST(SplitPopup, EachButtonEmitsOnceAndThePopupStaysOpen)
{
    playbacktest::App();
    QPopupSplitDlg popup(nullptr);
    popup.move(200, 200);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    QSignalSpy split(&popup, &QPopupSplitDlg::sgnOnNormalSplit);
    QSignalSpy custom(&popup, &QPopupSplitDlg::sgnCustomSplitClicked);
    const int counts[] = {1, 4, 6, 8, 9, 16, 25, 36};
    const QList<QPushButton*> buttons = popup.Buttons();
    for (int i = 0; i < 8; ++i) {
        QTest::mouseClick(buttons.at(i), Qt::LeftButton);
        ASSERT_EQ(split.count(), i + 1) << counts[i];
        EXPECT_EQ(split.last().at(0).toInt(), counts[i]);
        EXPECT_TRUE(popup.isVisible()) << counts[i];
    }
    QTest::mouseClick(buttons.at(8), Qt::LeftButton);
    EXPECT_EQ(custom.count(), 1);
    EXPECT_EQ(split.count(), 8);
    EXPECT_TRUE(popup.isVisible());
}
