// How the TV-wall editor is put together and wired: the instant-playback
// setting reaching the component, the form's wrappers, the batch popups
// closing with the editor, the header's batch pictures and the one-key popup
// following a resize.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QImage>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "tests/fakes/PictureLook.h"
#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/tvwall/QButtonHeaderTV.h"
#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QThumbnailButton.h"
#include "ui/tvwall/QTVPushButton.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QMultiDealWithTV.h"
#include "ui/tvwall/QMultiDeleteTV.h"
#include "ui/tvwall/QMultiSetStreamTypeDlgTV.h"
#include "ui/tvwall/QOneKeyChangeDlg.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTVMatrixTableView.h"
#include "ui/tvwall/QTVMatrixTaskCtrl.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"
#include "tests/ui_tvwall/EditorParts.h"
#include "tests/ui_tvwall/EditorProbe.h"

using namespace Wyn;
using namespace tvwalltest;

// The hub's settings broadcast reaches the component through the module.
TEST(TvWallEditorWiring, TheInstantPlaybackSettingReachesTheComponent)
{
    tvwalltest::TVMatrixTaskFake fake;
    QTVMatrixTaskCtrl module(nullptr, 0);
    EXPECT_EQ(-1, module.ChangeConfigInfo(true)) << "no component yet";
    ASSERT_EQ(0, module.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(0, module.ChangeConfigInfo(true));
    EXPECT_EQ(0, module.ChangeConfigInfo(false));
    EXPECT_EQ((std::vector<bool>{true, false}), fake.instantPlayback);
    module.UnInitModule();
}

TEST(TvWallEditorWiring, TheFormWrapsItsButtonsInTheNamedPanels)
{
    const struct {
        const char* panel;
        const char* button;
    } wraps[] = {{"wgtSave", "m_btnSaveTask"}, {"widget_8", "m_btnTvPlan"}, {"m_pHideBtnBk", "m_btnShow"}};
    QSetMatrixTaskDlg editor(nullptr, 0);
    for (const auto& w : wraps) {
        auto* panel = editor.findChild<QWidget*>(QLatin1String(w.panel));
        auto* button = editor.findChild<QPushButton*>(QLatin1String(w.button));
        ASSERT_TRUE(panel && button) << w.panel;
        EXPECT_TRUE(panel->isAncestorOf(button)) << w.button << " in " << w.panel;
    }
    auto* showPanel = editor.findChild<QWidget*>(QStringLiteral("wgtVideoTableShowBtn"));
    EXPECT_TRUE(showPanel->isAncestorOf(editor.findChild<QWidget*>(QStringLiteral("m_pHideBtnBk"))));
}

// Hiding the editor (another module shown) closes every batch popup and the switch dialog.
TEST(TvWallEditorWiring, HidingTheEditorClosesItsPopups)
{
    tvwalltest::TVMatrixTaskFake fake;
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    const QList<QWidget*> popups = {editor.findChild<QMultiDealWithTV*>(),
                                    editor.findChild<QMultiSetStreamTypeDlgTV*>(), editor.findChild<QMultiDeleteTV*>(),
                                    ScreenSwitchDlg(&editor)};
    for (QWidget* p : popups) {
        ASSERT_NE(nullptr, p);
        p->show();
    }
    editor.hide();
    editor.show(); // back to the module: the popups stay closed
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    for (QWidget* p : popups)
        EXPECT_FALSE(p->isVisible()) << p->metaObject()->className();
    editor.UnInit();
}

// The four batch columns start unchecked, so their header sections show the batch picture.
TEST(TvWallEditorWiring, TheBatchColumnsShowTheirPictureInTheHeader)
{
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    auto* table = editor.findChild<QTVMatrixTableView*>(QStringLiteral("m_tableViewVideo"));
    ASSERT_NE(nullptr, table);
    auto* header = qobject_cast<QButtonHeaderTV*>(table->horizontalHeader());
    ASSERT_NE(nullptr, header);
    const QImage shot = header->grab().toImage();
    for (int section = 0; section < 9; ++section) {
        const bool batch = section == 3 || section == 4 || section == 5 || section == 8;
        EXPECT_EQ(batch ? QStyle::State_Off : QStyle::State_None, header->SectionState(section)) << section;
        const QRect r(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
        if (r.width() < 30 || r.right() >= shot.width())
            continue;
        const QImage picture = shot.copy(QButtonHeaderTV::PictureRect(r));
        if (batch) {
            EXPECT_GT(looktest::DrawnPixels(picture), 10) << "section " << section << " shows its picture";
        }
    }
}

// The one-key popup keeps its place over the drawing when the editor is resized.
TEST(TvWallEditorWiring, TheOneKeyPopupFollowsAResize)
{
    tvwalltest::TVMatrixTaskFake fake;
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    auto* set = editor.findChild<QPushButton*>(QStringLiteral("m_btnSet"));
    auto* popup = editor.findChild<QOneKeyChangeDlg*>();
    ASSERT_TRUE(set && popup);
    QTest::mouseClick(set, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    for (const QSize size : {QSize(1000, 620), QSize(1400, 900)}) {
        editor.resize(size);
        QTest::qWait(50);
        const QWidget* oper = editor.findChild<QWidget*>(QStringLiteral("wgtOperator"));
        const QRect area(WndBk(&editor)->mapTo(&editor, QPoint(0, 0)), WndBk(&editor)->size());
        const int a = oper->mapTo(&editor, QPoint(0, 0)).x();
        EXPECT_EQ(area.bottom() - 85, popup->y()) << size.width();
        EXPECT_EQ(area.right() < a + popup->width() + 30 ? area.right() - popup->width() + 20 : a + 30, popup->x())
            << size.width();
    }
    editor.UnInit();
}

// Picking a wall from the wall list starts the eye again: the drawing fills
// its area once more, the eye button is unchecked and the miniature closed.
TEST(TvWallEditorWiring, PickingAWallThumbnailResetsTheEye)
{
    struct Walls : tvwalltest::TVMatrixTaskFake {
        int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
        {
            walls = {{3, "Hall"}, {4, "Yard"}};
            return 2;
        }
    } fake;
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.LoadTVWallList();
    QWidget* area = Canvas(&editor)->parentWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Canvas(&editor)->size() == area->size(); }, 2000));
    QPushButton* eye = EyeButton(&editor);
    QEyeControlDlg* mini = EyeDlg(&editor);
    QTest::mouseClick(eye, Qt::LeftButton);
    ASSERT_TRUE(mini->isVisible());
    QWheelEvent up(QPointF(20, 20), QPointF(mini->mapToGlobal(QPoint(20, 20))), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    for (int i = 0; i < 3; ++i)
        QApplication::sendEvent(mini, &up);
    ASSERT_NE(area->size(), Canvas(&editor)->size()) << "zoomed in";

    WallListButton(&editor)->click();
    QScreenThumbnail* yard = TVWallEditorProbe::Thumbs(editor).Walls().value(4);
    ASSERT_NE(nullptr, yard);
    auto* picture = yard->findChild<QPushButton*>(QStringLiteral("m_btnScreen"));
    ASSERT_NE(nullptr, picture);
    picture->click();
    EXPECT_EQ(4, TVWallEditorProbe::State(editor).CurTVWallId());
    EXPECT_EQ(QRect(QPoint(0, 0), area->size()), Canvas(&editor)->geometry());
    EXPECT_FALSE(eye->isChecked());
    EXPECT_FALSE(mini->isVisible());
    EXPECT_FALSE(ListArea(&editor)->isVisible());
    editor.UnInit();
}

// A tile refreshed with a screen id takes the screen look again after the
// empty look: its text and remove button come back, the picture's ground is dark.
TEST(TvWallEditorWiring, ATileWithAScreenIdTakesTheScreenLook)
{
    QScreenThumbnail tile(nullptr, 1, 120, 120);
    tile.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tile));
    auto* remove = tile.findChild<QWidget*>(QStringLiteral("m_btnRemove"));
    auto* text = tile.findChild<QWidget*>(QStringLiteral("m_lineInfo"));
    ASSERT_TRUE(remove && text);
    const auto ground = [&] {
        QWidget* picture = tile.Picture();
        QImage image(picture->size(), QImage::Format_RGB32);
        picture->render(&image);
        return QColor(image.pixel(2, 2));
    };
    tile.SetScreenInfo(-1, QString(), QString());
    tile.RefreshScreenButton();
    EXPECT_TRUE(remove->isHidden());
    EXPECT_TRUE(text->isHidden());
    EXPECT_EQ(QColor(53, 59, 72), ground()) << "the add look, on the screen look's dark ground";
    tile.SetScreenInfo(7, QStringLiteral("Night"), QString());
    tile.RefreshScreenButton();
    EXPECT_FALSE(remove->isHidden());
    EXPECT_FALSE(text->isHidden());
    EXPECT_EQ(QColor(53, 59, 72), ground()) << "the screen look";
}

// The gear's popup is framed and opaque over the drawing, Escape closes it and
// releases the gear, Return acts as its OK.
TEST(TvWallEditorWiring, TheOneKeyPopupIsOpaqueAndClosesWithEscape)
{
    tvwalltest::TVMatrixTaskFake fake;
    QSetMatrixTaskDlg editor(nullptr, 0);
    editor.resize(1200, 800);
    ASSERT_EQ(0, editor.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    auto* set = editor.findChild<QPushButton*>(QStringLiteral("m_btnSet"));
    auto* popup = editor.findChild<QOneKeyChangeDlg*>();
    ASSERT_TRUE(set && popup);
    QTest::mouseClick(set, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    QTest::qWait(50);
    const QImage shot = editor.grab().toImage();
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("onekey_popup.png")));
    const QRect r = popup->geometry();
    EXPECT_EQ(QColor(0x5c, 0x65, 0x76), QColor(shot.pixel(r.left(), r.center().y()))) << "the frame";
    EXPECT_EQ(QColor(0x2b, 0x32, 0x40), QColor(shot.pixel(r.left() + 3, r.bottom() - 3))) << "the opaque ground";
    EXPECT_EQ(QColor(0x2b, 0x32, 0x40), QColor(shot.pixel(r.right() - 3, r.top() + 3)));

    QTest::keyClick(popup->StayEdit(), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(set->isChecked()) << "the gear is released";
    QTest::mouseClick(set, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible()) << "one click opens it again";
    QSignalSpy applied(popup, &QOneKeyChangeDlg::sgnSetStreamAndTimes);
    popup->StayEdit()->setText(QStringLiteral("30"));
    QTest::keyClick(popup->StayEdit(), Qt::Key_Return);
    EXPECT_EQ(1, applied.count());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(set->isChecked());
    popup->SaveDefaults(1, QStringLiteral("10")); // the usual defaults in "Localcfg.ini" again
    TVWallChannelRules::SetDefaultStreamType(1);
    TVWallChannelRules::SetDefaultStayTime(10);
    editor.UnInit();
}

// A null component leaves the editor without one; the server's loss and the
// next login switch the tool bar off and on again through the module.
TEST(TvWallEditorWiring, TheServersLossAndTheNextLoginSwitchTheToolBar)
{
    tvwalltest::TVMatrixTaskFake fake;
    QTVMatrixTaskCtrl module(nullptr, 0);
    QSetMatrixTaskDlg* editor = module.Editor();
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(-1, editor->Init(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(-1, editor->ChangeConfigInfo(true)) << "still without a component";
    ASSERT_EQ(0, module.Init(&fake, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
    module.resize(1200, 800);
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    const char* const followers[] = {"m_btnModelLine", "m_btnClean",    "m_btnSaveTask",    "m_btnMatrix",
                                     "m_btnTVWallList", "m_btnTVTaskList", "m_btnTvPlan",     "m_btnSwitch",
                                     "m_btnSet",        "m_btnOperator",  "m_btnEye",         "m_btnLock",
                                     "m_btnOpenWnd_1",  "m_btnOpenWnd_64", "m_btnCustomNum",   "m_chAddFrame",
                                     "m_tableViewVideo"};
    auto* lock = editor->findChild<QPushButton*>(QStringLiteral("m_btnLock"));
    lock->setChecked(true);
    WallListButton(editor)->click();
    ASSERT_TRUE(ListArea(editor)->isVisible());
    module.OnCmsDisconnected();
    for (const char* name : followers) {
        QWidget* w = editor->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(nullptr, w) << name;
        EXPECT_FALSE(w->isEnabled()) << name << " offline";
    }
    EXPECT_FALSE(lock->isChecked());
    EXPECT_FALSE(WallListButton(editor)->isChecked());
    EXPECT_FALSE(ListArea(editor)->isVisible());
    EXPECT_FALSE(StartBox(editor)->isEnabled());
    module.OnLoginComplete();
    for (const char* name : followers)
        EXPECT_TRUE(editor->findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name << " online";
    EXPECT_FALSE(StartBox(editor)->isEnabled()) << "no task is loaded";
    module.UnInitModule();
}
