// Presets and cruises added, renamed, called and deleted through the preset
// page, the preset dialog, the cruise page and the cruise editor.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "PtzFakes.h"
#include "../ui_common/KitTestEnv.h"
#include "ui/Ptz/QCruiseSetDlg.h"
#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QPreSetPosDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/common/QSkinCombox.h"

using namespace Wyn;
using kittest::MessageBoxAnswerer;

namespace {

const char* const kCam = "dev1$1$0$1";

QString Cam(const char* fmt)
{
    return QString::fromLatin1(fmt).arg(QLatin1String(kCam));
}

QStringList Entries(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

class PresetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel = new QPtzCtrl;
        panel->SetPtzComponent(&ptz, &log);
        panel->show();
        play.SetWnd(0, QString::fromLatin1(kCam), 3);
        ptz.presets[kCam] = {ptztest::Preset(3, "Gate"), ptztest::Preset(12, "Door"), ptztest::Preset(5, "Road")};
        ptz.cruises[kCam] = {ptztest::Cruise(1, "North", {{5, 10}, {3, 20}, {5, 30}}),
                             ptztest::Cruise(2, "Tour", {{3, 10}, {12, 10}}),
                             ptztest::Cruise(3, "Gate", {{12, 15}, {5, 15}})};
        ASSERT_EQ(panel->OnClick(0, -1, -1, &play), 0);
        panel->OnQueryPrePoint(&ptz);
        panel->OnQueryCruise(&ptz);
        presets = panel->PresetPage();
        cruises = panel->CruisePage();
        ptz.Clear();
        log.records.clear();
    }
    void TearDown() override { delete panel; }

    // Runs the dialog's first modal run with fill() acting inside it.
    void InModalRun(QPushButton* opener, const std::function<void(QCruiseSetDlg*)>& fill)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = panel->findChild<QCruiseSetDlg*>();
            ASSERT_NE(dlg, nullptr);
            ASSERT_TRUE(dlg->isVisible());
            fill(dlg);
            ran = true;
            if (dlg->isVisible())
                dlg->m_btnCancel->click();
        });
        opener->click();
        EXPECT_TRUE(ran);
    }
    void ClickRow(QTableView* view, int row)
    {
        const QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }

    ptztest::FakePtz ptz;
    ptztest::FakeOprLog log;
    ptztest::TestPlayWnd play;
    QPtzCtrl* panel = nullptr;
    QPresetposTabwndDlg* presets = nullptr;
    QCruiseTabwndDlg* cruises = nullptr;
};

TEST_F(PresetTest, EntriesShowNumberAndName)
{
    EXPECT_EQ(Entries(presets->StabcomBox), (QStringList{"3 Gate", "12 Door", "5 Road"}));
    EXPECT_EQ(presets->StabcomBox->currentIndex(), 0);
    EXPECT_EQ(Entries(cruises->m_comboBoxCruise), (QStringList{"1 North", "2 Tour", "3 Gate"}));
    // The hidden point rows of the current cruise: position, preset name, stay.
    ASSERT_EQ(cruises->PointsModel()->rowCount(), 3);
    EXPECT_EQ(cruises->PointsModel()->item(1, 1)->text(), QStringLiteral("Gate"));
    EXPECT_EQ(cruises->PointsModel()->item(2, 2)->text(), QStringLiteral("30"));
}

TEST_F(PresetTest, ChoosingAnotherPresetReloadsOnce)
{
    presets->StabcomBox->setCurrentIndex(0);
    EXPECT_TRUE(ptz.calls.isEmpty());
    presets->StabcomBox->setCurrentIndex(1);
    EXPECT_EQ(ptz.calls, QStringList{Cam("QueryAllPrePoint(%1)")});
    panel->OnQueryPrePoint(&ptz);
    EXPECT_EQ(presets->StabcomBox->currentText(), QStringLiteral("12 Door"));
    presets->StabcomBox->setCurrentIndex(2);
    ptz.presets[kCam].resize(2);
    panel->OnQueryPrePoint(&ptz);
    EXPECT_EQ(presets->StabcomBox->currentIndex(), 0) << "fewer presets than the remembered index";
}

TEST_F(PresetTest, AddThroughTheDialog)
{
    presets->addButton->click();
    QPreSetPosDlg* dlg = panel->GetPreSetPosDlg();
    ASSERT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->orderEdit->isEnabled());
    QTest::keyClicks(dlg->orderEdit, QStringLiteral("7"));
    QTest::keyClicks(dlg->nameEdit, QStringLiteral("Lobby"));
    dlg->okButton->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(ptz.Commands(), QStringList{Cam("SetPrePoint(%1,7,Lobby)")});
    EXPECT_EQ(log.Texts(), QStringList{"Ptz Add PrePoint"});
    EXPECT_EQ(Entries(presets->StabcomBox), (QStringList{"3 Gate", "12 Door", "5 Road", "7 Lobby"}));
    EXPECT_EQ(presets->StabcomBox->currentIndex(), 3);
    // Return in a field runs OK too; the fields start empty.
    presets->addButton->click();
    EXPECT_TRUE(dlg->orderEdit->text().isEmpty());
    QTest::keyClicks(dlg->orderEdit, QStringLiteral("8"));
    QTest::keyClicks(dlg->nameEdit, QStringLiteral("Hall"));
    QTest::keyClick(dlg->nameEdit, Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible()) << "Escape does not close";
    QTest::keyClick(dlg->nameEdit, Qt::Key_Return);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(ptz.Commands().last(), Cam("SetPrePoint(%1,8,Hall)"));
}

TEST_F(PresetTest, RenameThroughTheDialog)
{
    cruises->m_comboBoxCruise->setCurrentIndex(2);
    cruises->OnQueryCruiseListAck(&ptz);
    ASSERT_EQ(cruises->PointsModel()->item(0, 1)->text(), QStringLiteral("Door"));
    ptz.Clear();
    presets->StabcomBox->setCurrentIndex(1);
    panel->OnQueryPrePoint(&ptz);
    ptz.Clear();
    presets->changeButton->click();
    QPreSetPosDlg* dlg = panel->GetPreSetPosDlg();
    ASSERT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->orderEdit->text(), QStringLiteral("12"));
    EXPECT_FALSE(dlg->orderEdit->isEnabled());
    EXPECT_EQ(dlg->nameEdit->text(), QStringLiteral("Door"));
    dlg->nameEdit->clear();
    QTest::keyClicks(dlg->nameEdit, QStringLiteral("Porch"));
    dlg->okButton->click();
    EXPECT_EQ(ptz.Commands(), QStringList{Cam("SetPrePoint(%1,12,Porch)")});
    EXPECT_EQ(log.Texts(), QStringList{"Ptz Change PrePoint"});
    EXPECT_EQ(Entries(presets->StabcomBox), (QStringList{"3 Gate", "5 Road", "12 Porch"}));
    EXPECT_EQ(presets->StabcomBox->currentText(), QStringLiteral("12 Porch"));
    EXPECT_EQ(cruises->PointsModel()->item(0, 1)->text(), QStringLiteral("Porch"));

    // A renamed preset moves to the end, whatever its number.
    presets->StabcomBox->setCurrentIndex(0);
    presets->changeButton->click();
    ASSERT_EQ(dlg->orderEdit->text(), QStringLiteral("3"));
    dlg->nameEdit->clear();
    QTest::keyClicks(dlg->nameEdit, QStringLiteral("Gap"));
    dlg->okButton->click();
    EXPECT_EQ(Entries(presets->StabcomBox), (QStringList{"5 Road", "12 Porch", "3 Gap"}));
    EXPECT_EQ(presets->StabcomBox->currentIndex(), 2);
}

TEST_F(PresetTest, AddingAnExistingNumberAsksFirst)
{
    presets->addButton->click();
    QPreSetPosDlg* dlg = panel->GetPreSetPosDlg();
    dlg->orderEdit->setText(QStringLiteral("3"));
    dlg->nameEdit->setText(QStringLiteral("Yard"));
    {
        MessageBoxAnswerer answers({"cancel"});
        dlg->okButton->click();
        EXPECT_EQ(answers.Texts(), QStringList{"Number exists,cover or not!"});
    }
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(ptz.Commands().isEmpty());
    EXPECT_EQ(Entries(presets->StabcomBox), (QStringList{"3 Gate", "12 Door", "5 Road"}));
    {
        MessageBoxAnswerer answers({"ok"});
        dlg->okButton->click();
    }
    EXPECT_EQ(ptz.Commands(), QStringList{Cam("SetPrePoint(%1,3,Yard)")});
    // The covered entry leaves; the new one is appended at the end and is current.
    EXPECT_EQ(Entries(presets->StabcomBox), (QStringList{"12 Door", "5 Road", "3 Yard"}));
    EXPECT_EQ(presets->StabcomBox->currentIndex(), 2);
}

TEST_F(PresetTest, PresetDialogRefusesBadInput)
{
    struct Case {
        const char* number;
        const char* name;
        const char* message; // null: accepted
    } const cases[] = {
        {"", "", "please input complate num!"},
        {"5", "", "please input complate name!"},
        {"0", "a", "the range of prepoint is 1-255!"},
        {"256", "a", "the range of prepoint is 1-255!"},
        {"999", "a", "the range of prepoint is 1-255!"},
        {"9", "a\\b", "prepoint name no support of %&\\<>'\""},
        {"9", "a'b", "prepoint name no support of %&\\<>'\""},
        {"9", "abcdefghijk", "PrepointName should be with in 10!"},
        {"1", "abcdefghij", nullptr},
        {"255", "x", nullptr},
    };
    QPreSetPosDlg* dlg = panel->GetPreSetPosDlg();
    for (const Case& c : cases) {
        presets->addButton->click();
        dlg->orderEdit->setText(QString::fromLatin1(c.number));
        dlg->nameEdit->setText(QString::fromLatin1(c.name));
        ptz.Clear();
        MessageBoxAnswerer answers({"ok"});
        dlg->okButton->click();
        if (c.message) {
            EXPECT_EQ(answers.Texts(), QStringList{QString::fromLatin1(c.message)}) << c.number << " " << c.name;
            EXPECT_TRUE(dlg->isVisible()) << c.name;
            EXPECT_TRUE(ptz.Commands().isEmpty()) << c.name;
        } else {
            EXPECT_TRUE(answers.Texts().isEmpty()) << c.name;
            EXPECT_EQ(ptz.Commands().size(), 1) << c.name;
        }
    }
    // The name field's own filter lets a backslash through but not a comma.
    dlg->nameEdit->clear();
    QTest::keyClicks(dlg->nameEdit, QStringLiteral("a\\b,c"));
    EXPECT_EQ(dlg->nameEdit->text(), QStringLiteral("a\\bc"));
    // No space anywhere in a typed name: leading, inner and trailing ones are refused.
    const struct {
        const char* typed;
        const char* kept;
    } spaces[] = {{" Gate", "Gate"}, {"Gate view", "Gateview"}, {"Gate ", "Gate"}, {"Gate_view", "Gate_view"}};
    for (const auto& c : spaces) {
        dlg->nameEdit->clear();
        QTest::keyClicks(dlg->nameEdit, QString::fromLatin1(c.typed));
        EXPECT_EQ(dlg->nameEdit->text(), QString::fromLatin1(c.kept)) << c.typed;
    }
    dlg->orderEdit->setText(QStringLiteral("6"));
    ptz.Clear();
    dlg->okButton->click();
    EXPECT_EQ(ptz.Commands(), QStringList{Cam("SetPrePoint(%1,6,Gate_view)")});
}

TEST_F(PresetTest, DeleteRemovesThePresetFromEveryCruise)
{
    presets->StabcomBox->setCurrentIndex(2);
    panel->OnQueryPrePoint(&ptz);
    ptz.Clear();
    {
        MessageBoxAnswerer answers({"ok"});
        presets->deleteButton->click();
        EXPECT_EQ(answers.Texts(), QStringList{"Are you sure to delete this prepoint?"});
    }
    EXPECT_EQ(ptz.Commands(),
              (QStringList{Cam("DelPrePoint(%1,5,Road)"), Cam("DelCruise(%1,1,1)"), Cam("SetCruise(%1,1,North,3/20,1)"),
                           Cam("DelCruise(%1,3,1)"), Cam("SetCruise(%1,3,Gate,12/15,1)")}));
    EXPECT_EQ(log.Texts(), (QStringList{"Ptz Delete PrePoint", "Ptz Delete Cruise", "Ptz Set Cruise",
                                        "Ptz Delete Cruise", "Ptz Set Cruise"}));
    EXPECT_EQ(cruises->m_comboBoxCruise->currentIndex(), -1) << "the cruise selection is reset";
    EXPECT_TRUE(presets->StabcomBox->findText(QStringLiteral("5 Road")) >= 0) << "until the platform confirms";
    panel->OnPrepointOperResult(QString::fromLatin1(kCam), QStringLiteral("Road"), 5, 3, 0, QString());
    EXPECT_EQ(Entries(presets->StabcomBox), (QStringList{"3 Gate", "12 Door"}));

    ptz.Clear();
    {
        MessageBoxAnswerer answers({"cancel"});
        presets->deleteButton->click();
    }
    EXPECT_TRUE(ptz.Commands().isEmpty());
}

TEST_F(PresetTest, NothingTouchesPresetsWhileACruiseRuns)
{
    cruises->m_btnCruiseTabWndStart->click();
    ASSERT_TRUE(cruises->IsCruiseRunning());
    EXPECT_FALSE(cruises->m_btnCruiseTabWndAdd->isEnabled());
    ptz.Clear();
    MessageBoxAnswerer answers({"ok", "ok", "ok", "ok", "ok", "ok", "ok"});
    presets->addButton->click();
    presets->changeButton->click();
    presets->fixButton->click();
    presets->deleteButton->click();
    presets->HandlePtzCommand(17, 0, 3);
    presets->HandlePtzCommand(18, 0, 3);
    cruises->HandlePtzCommand(28, 0, 1);
    EXPECT_EQ(answers.Texts(),
              (QStringList{"Cruise is running,can't add prepoint", "Cruise is running,can't modify prepoint!",
                           "Cruise is running,can't goto prepoint", "Cruise is running,can't delete prepoint",
                           "Cruise is running,can't goto prepoint", "Cruise is running,can't add prepoint",
                           "Curise is running, can not delete curise!"}));
    EXPECT_TRUE(ptz.Commands().isEmpty());
    EXPECT_FALSE(panel->GetPreSetPosDlg()->isVisible());
}

TEST_F(PresetTest, NumericPresetCommands)
{
    MessageBoxAnswerer answers({"ok", "ok"});
    presets->HandlePtzCommand(20, 0, 3);
    presets->HandlePtzCommand(18, 0, 300);
    presets->HandlePtzCommand(18, 0, 7);
    presets->HandlePtzCommand(17, 0, 12);
    presets->HandlePtzCommand(17, 0, 99);
    EXPECT_EQ(answers.Texts(), (QStringList{"the range of prepoint is 1-255!", "Can't find the prepoint!"}));
    EXPECT_EQ(ptz.Commands(), (QStringList{Cam("SetPrePoint(%1,7,7)"), Cam("GotoPrePoint(%1,12,Door)")}));
    EXPECT_EQ(log.Texts(), QStringList{"Ptz Goto PrePoint,the name of prepoint is :Door"});
    ptz.Clear();
    presets->HandlePtzCommand(19, 0, 12);
    EXPECT_EQ(ptz.Commands(),
              (QStringList{Cam("DelPrePoint(%1,12,Door)"), Cam("DelCruise(%1,2,1)"), Cam("SetCruise(%1,2,Tour,3/10,1)"),
                           Cam("DelCruise(%1,3,1)"), Cam("SetCruise(%1,3,Gate,5/15,1)")}));
}

TEST_F(PresetTest, AddACruiseThroughTheEditor)
{
    InModalRun(cruises->m_btnCruiseTabWndAdd, [this](QCruiseSetDlg* dlg) {
        EXPECT_EQ(dlg->PresetModel()->rowCount(), 3);
        QTest::keyClicks(dlg->m_lineEditName, QStringLiteral("Loop"));
        QTest::keyClicks(dlg->m_lineEditNum, QStringLiteral("4"));
        ClickRow(dlg->m_tabviewPresetpos, 1);
        dlg->m_btnAddPresetpos->click();
        ClickRow(dlg->m_tabviewPresetpos, 0);
        dlg->m_btnAddPresetpos->click();
        dlg->m_btnAddPresetpos->click();
        ClickRow(dlg->m_tabviewAddPresetpos, 2);
        dlg->m_btnDelPresetpos->click();
        EXPECT_EQ(dlg->ChosenPointRow(), 1) << "the choice moves to the new last row";
        dlg->m_btnOK->click();
        EXPECT_FALSE(dlg->isVisible());
    });
    EXPECT_EQ(ptz.Commands(), QStringList{Cam("SetCruise(%1,4,Loop,12/10 3/10,1)")});
    EXPECT_EQ(log.Texts(), QStringList{"Ptz Set Cruise"});
    EXPECT_EQ(cruises->FindCruise(4, nullptr), 0);
    EXPECT_EQ(cruises->m_comboBoxCruise->findText(QStringLiteral("4 Loop")), -1) << "until the next cruise list";
    ptz.cruises[kCam].push_back(ptztest::Cruise(4, "Loop", {{12, 10}, {3, 10}}));
    panel->OnQueryCruise(&ptz);
    EXPECT_EQ(cruises->m_comboBoxCruise->currentText(), QStringLiteral("4 Loop"));
}

TEST_F(PresetTest, ChangeACruiseThroughTheEditor)
{
    cruises->m_comboBoxCruise->setCurrentIndex(1);
    panel->OnQueryCruise(&ptz);
    ptz.Clear();
    InModalRun(cruises->m_btnCruiseTabWndModify, [this](QCruiseSetDlg* dlg) {
        EXPECT_TRUE(dlg->m_lineEditNum->isReadOnly());
        EXPECT_EQ(dlg->m_lineEditNum->text(), QStringLiteral("2"));
        EXPECT_EQ(dlg->m_lineEditName->text(), QStringLiteral("Tour"));
        ASSERT_EQ(dlg->PointModel()->rowCount(), 2);
        dlg->m_lineEditName->setText(QStringLiteral("Tour2"));
        ClickRow(dlg->m_tabviewPresetpos, 2);
        dlg->m_btnAddPresetpos->click();
        dlg->m_btnOK->click();
    });
    EXPECT_EQ(ptz.Commands(), (QStringList{Cam("DelCruise(%1,2,1)"), Cam("SetCruise(%1,2,Tour2,3/10 12/10 5/10,1)")}));
}

TEST_F(PresetTest, DeletedPresetsLeaveTheEditedCruise)
{
    ptz.cruises[kCam][1] = ptztest::Cruise(2, "Tour", {{3, 10}, {40, 10}, {12, 10}});
    panel->OnQueryCruise(&ptz);
    cruises->m_comboBoxCruise->setCurrentIndex(1);
    panel->OnQueryCruise(&ptz);
    InModalRun(cruises->m_btnCruiseTabWndModify,
               [](QCruiseSetDlg* dlg) { EXPECT_EQ(dlg->PointModel()->rowCount(), 2); });
}

TEST_F(PresetTest, CruiseEditorRefusesBadInput)
{
    struct Case {
        const char* name;
        const char* number;
        int points;
        const char* message;
    } const cases[] = {
        {"", "3", 2, "please input Err_PtzCtrl_Err_UncompleteNumAndName!"},
        {"A", "", 2, "please input Err_PtzCtrl_Err_UncompleteNumAndName!"},
        {"A", "0", 2, "the range of cruise num is 1-8!"},
        {"A", "9", 2, "the range of cruise num is 1-8!"},
        {"A<b", "4", 2, "the cruise no support of %&\\<>'\""},
        {"abcdefghijk", "4", 2, "CruiseName should be with in 10!"},
        {"A", "4", 1, "please input Err_DevCtree_Err_AddMoreThanTwoPoint!"},
        {"A", "4", 129, "please input Err_DevCtree_Err_LessThan 128 Points!"},
        {"A", "2", 2, "please input Err_DevCtree_Err_CruiseAlreadyExisted!"},
    };
    for (const Case& c : cases) {
        ptz.Clear();
        MessageBoxAnswerer answers({"ok"});
        InModalRun(cruises->m_btnCruiseTabWndAdd, [&](QCruiseSetDlg* dlg) {
            dlg->m_lineEditName->setText(QString::fromLatin1(c.name));
            dlg->m_lineEditNum->setText(QString::fromLatin1(c.number));
            ClickRow(dlg->m_tabviewPresetpos, 0);
            for (int i = 0; i < c.points; ++i)
                dlg->m_btnAddPresetpos->click();
            dlg->m_btnOK->click();
            EXPECT_TRUE(dlg->isVisible()) << c.name << " " << c.number;
        });
        EXPECT_EQ(answers.Texts(), QStringList{QString::fromLatin1(c.message)}) << c.name << " " << c.number;
        EXPECT_TRUE(ptz.Commands().isEmpty()) << c.message;
    }
    // 128 points and numbers 1 and 8 are taken.
    for (const char* number : {"8", "5"}) {
        ptz.Clear();
        InModalRun(cruises->m_btnCruiseTabWndAdd, [&](QCruiseSetDlg* dlg) {
            dlg->m_lineEditName->setText(QStringLiteral("B"));
            dlg->m_lineEditNum->setText(QString::fromLatin1(number));
            ClickRow(dlg->m_tabviewPresetpos, 0);
            for (int i = 0; i < 128; ++i)
                dlg->m_btnAddPresetpos->click();
            dlg->m_btnOK->click();
            EXPECT_FALSE(dlg->isVisible());
        });
        EXPECT_EQ(ptz.Commands().size(), 1);
    }
}

TEST_F(PresetTest, FailedCruiseSaves)
{
    ptz.setCruiseResult = -1;
    struct Case {
        const char* name;
        const char* number;
        int points;
        const char* message;
        bool staysOpen;
    } const cases[] = {
        {"A", "6", 2, "SaveCruiseFailed,the size of cruise is the max", false},
        {"Gate", "7", 5, "SaveCruiseFailed,please check the cruise name and the prepoint length", true},
    };
    for (const Case& c : cases) {
        MessageBoxAnswerer answers({"ok"});
        InModalRun(cruises->m_btnCruiseTabWndAdd, [&](QCruiseSetDlg* dlg) {
            dlg->m_lineEditName->setText(QString::fromLatin1(c.name));
            dlg->m_lineEditNum->setText(QString::fromLatin1(c.number));
            ClickRow(dlg->m_tabviewPresetpos, 0);
            for (int i = 0; i < c.points; ++i)
                dlg->m_btnAddPresetpos->click();
            dlg->m_btnOK->click();
            EXPECT_EQ(dlg->isVisible(), c.staysOpen) << c.name;
        });
        EXPECT_EQ(answers.Texts(), QStringList{QString::fromLatin1(c.message)});
    }
}

TEST_F(PresetTest, CruiseStartStopDeleteAndReload)
{
    cruises->m_comboBoxCruise->setCurrentIndex(1);
    panel->OnQueryCruise(&ptz);
    ptz.Clear();
    cruises->m_btnCruiseTabWndStart->click();
    EXPECT_EQ(cruises->CurrentCruiseNumber(), 2);
    cruises->m_comboBoxCruise->setCurrentIndex(2);
    EXPECT_EQ(cruises->CurrentCruiseNumber(), 3);
    EXPECT_TRUE(cruises->IsCruiseRunning());
    cruises->m_btnCruiseTabWndStop->click();
    EXPECT_EQ(ptz.Commands(), (QStringList{Cam("EnableCruise(%1,1,2,1)"), Cam("EnableCruise(%1,0,3,1)")}));
    EXPECT_EQ(panel->CamState(kCam)->bCruise, false);

    // A reload keeps the current cruise, or falls back to the first.
    ptz.cruises[kCam] = {ptztest::Cruise(2, "North", {{3, 5}}), ptztest::Cruise(5, "Gate", {{3, 5}})};
    cruises->SetCruiseRunning(false, 5);
    panel->OnQueryCruise(&ptz);
    EXPECT_EQ(cruises->m_comboBoxCruise->currentText(), QStringLiteral("5 Gate"));
    cruises->SetCruiseRunning(false, 7);
    panel->OnQueryCruise(&ptz);
    EXPECT_EQ(cruises->m_comboBoxCruise->currentText(), QStringLiteral("2 North"));
    EXPECT_EQ(cruises->CurrentCruiseNumber(), 2);

    ptz.Clear();
    log.records.clear();
    {
        MessageBoxAnswerer answers({"ok"});
        cruises->m_btnCruiseTabWndDel->click();
        EXPECT_EQ(answers.Texts(), QStringList{"Are you sure to delete this cruise?"});
    }
    EXPECT_TRUE(ptz.Commands().startsWith(Cam("DelCruise(%1,2,1)")));
    EXPECT_EQ(log.Texts(), QStringList{"Ptz Delete Cruise"});
    EXPECT_EQ(cruises->m_comboBoxCruise->findText(QStringLiteral("2 North")), -1);

    MessageBoxAnswerer answers({"ok"});
    cruises->HandlePtzCommand(24, 0, 9);
    EXPECT_EQ(answers.Texts(), QStringList{"Can not find current cruise!"});
}

TEST_F(PresetTest, NoMoreThanEightCruises)
{
    ptz.cruises[kCam].clear();
    for (int id = 1; id <= 8; ++id)
        ptz.cruises[kCam].push_back(ptztest::Cruise(id, "C", {{3, 5}, {5, 5}}));
    panel->OnQueryCruise(&ptz);
    MessageBoxAnswerer answers({"ok"});
    cruises->m_btnCruiseTabWndAdd->click();
    EXPECT_EQ(answers.Texts(), QStringList{"Cruise num cannot more than 8!"});
    EXPECT_EQ(panel->findChild<QCruiseSetDlg*>(), nullptr);
}

} // namespace
