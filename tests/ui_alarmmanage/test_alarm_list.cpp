// The live alarm list: numbering, pages, counts, the row cap, the pause
// buffer, check boxes and confirmations.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include "tests/ui_alarmmanage/AlarmManageFakes.h"
#include "ui/AlarmManage/QAlarmManageAlarmDealWithDlgEx.h"
#include "ui/AlarmManage/QAlarmManageAlarmShowDlg.h"
#include "ui/AlarmManage/QAlarmManageTableView.h"
#include "ui/common/QBmpDialog.h"
#include "ui/common/QCommonNames.h"

namespace alarmtest {
namespace {

using Wyn::QAlarmManageAlarmShowDlg;

class AlarmList : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.SetDeviceInfoComponent(&devices);
        list.resize(916, 480);
        list.show();
    }
    void Add(int level, const QString& id = QString())
    {
        Wyn::Alarm_Info a;
        a.nLevel = level;
        a.strAlarmId = id;
        a.nAlarmType = 100;
        a.strDevName = QStringLiteral("Lobby");
        list.AddAlarm(&a);
    }
    QString Cell(int page, int row, int column) const
    {
        QStandardItem* item = list.Page(page).model->item(row, column);
        return item ? item->text() : QString();
    }
    DevicesFake devices;
    QAlarmManageAlarmShowDlg list{nullptr};
};

TEST_F(AlarmList, NumbersAlarmsPerLevelNewestFirst)
{
    QSignalSpy counts(&list, &QAlarmManageAlarmShowDlg::sgnAlarmCount);
    Add(3, "a");
    Add(1, "b");
    Add(3, "c");
    EXPECT_EQ(Cell(0, 0, 0), "3-2");
    EXPECT_EQ(Cell(0, 1, 0), "1-1");
    EXPECT_EQ(Cell(0, 2, 0), "3-1");
    EXPECT_EQ(Cell(0, 0, 1), "UnProcessed");
    EXPECT_EQ(Cell(0, 0, 7), "Level3");
    EXPECT_EQ(Cell(0, 0, 8), "c");
    EXPECT_TRUE(list.Page(0).view->isColumnHidden(8));
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(counts.last().at(0).toInt(), 3);
    EXPECT_EQ(list.Page(0).badge->text(), "3");
    EXPECT_EQ(list.Page(3).badge->text(), "2");
    EXPECT_EQ(list.UnhandledText(), "3");
    EXPECT_EQ(list.HandledText(), "0");

    list.SwitchPage(3);
    ASSERT_EQ(list.Page(3).model->rowCount(), 2);
    EXPECT_EQ(Cell(3, 0, 0), "3-2");
    EXPECT_EQ(Cell(3, 1, 0), "3-1");
    EXPECT_EQ(list.UnhandledText(), "2");
}

// A face alarm is named in the type column in each language, never "unknown".
TEST_F(AlarmList, FaceAlarmsAreNamed)
{
    const QString bin = qEnvironmentVariable("TOLVA_BIN_DIR");
    const struct {
        const char* file;
        const char* name;
    } cases[] = {{"Language_en/UiCommon_en.qm", "Face recognition"},
                 {"Language_zh/UiCommon_zh.qm", "\xe4\xba\xba\xe8\x84\xb8\xe8\xaf\x86\xe5\x88\xab"}};
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(bin + "/Language/" + c.file)) << c.file;
        QCoreApplication::installTranslator(&translator);
        Wyn::QCommon::InitNameMaps();
        Wyn::Alarm_Info a;
        a.nLevel = 1;
        a.nAlarmType = 579;
        a.strDevName = QStringLiteral("Gate");
        list.AddAlarm(&a);
        EXPECT_EQ(Cell(0, 0, 2), QString::fromUtf8(c.name)) << c.file;
        QCoreApplication::removeTranslator(&translator);
    }
    Wyn::QCommon::InitNameMaps();
}

TEST_F(AlarmList, AlarmsListedTogetherAreNumberedAsOneByOneWithOneCount)
{
    // Two alarms of level 2 and one of level 4 in one batch, the last without id, one of level 0.
    QSignalSpy counts(&list, &QAlarmManageAlarmShowDlg::sgnAlarmCount);
    QList<Wyn::AlarmInfoPtr> batch;
    for (const auto& c :
         {std::make_pair(2, "a"), std::make_pair(4, "b"), std::make_pair(0, "bad"), std::make_pair(2, "")}) {
        Wyn::AlarmInfoPtr a = Wyn::AdoptAlarm(new Wyn::Alarm_Info);
        a->nLevel = c.first;
        a->strAlarmId = QString::fromLatin1(c.second);
        a->nAlarmType = 100;
        batch << a;
    }
    list.AddAlarms(batch);
    ASSERT_EQ(list.Page(0).model->rowCount(), 3);
    EXPECT_EQ(Cell(0, 0, 0), "2-2");
    EXPECT_EQ(Cell(0, 0, 8), "3");
    EXPECT_EQ(Cell(0, 1, 0), "4-1");
    EXPECT_EQ(Cell(0, 2, 0), "2-1");
    EXPECT_EQ(list.Page(0).badge->text(), "3");
    EXPECT_EQ(list.Page(2).badge->text(), "2");
    EXPECT_EQ(list.UnhandledText(), "3");
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts.first().at(0).toInt(), 3);

    // Paused, a batch of 101 keeps the newest 100 with one pause count.
    QSignalSpy waiting(&list, &QAlarmManageAlarmShowDlg::sgnUpdatePauseCount);
    list.SetPause(true);
    batch.clear();
    for (int i = 1; i <= 101; ++i) {
        Wyn::AlarmInfoPtr a = Wyn::AdoptAlarm(new Wyn::Alarm_Info);
        a->nLevel = 1;
        a->strAlarmId = QStringLiteral("p%1").arg(i);
        batch << a;
    }
    list.AddAlarms(batch);
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting.first().at(0).toInt(), 100);
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts.last().at(0).toInt(), 103);
    EXPECT_EQ(list.PauseBuffer().first()->strAlarmId, "p2");
    // Resuming lists them in one go, oldest first.
    list.SetPause(false);
    EXPECT_EQ(list.PauseBufferSize(), 0);
    ASSERT_EQ(list.Page(0).model->rowCount(), 103);
    EXPECT_EQ(Cell(0, 0, 8), "p101");
    EXPECT_EQ(Cell(0, 0, 0), "1-100");
    EXPECT_EQ(Cell(0, 99, 8), "p2");
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(counts.last().at(0).toInt(), 103);
}

TEST_F(AlarmList, IgnoresBadLevelsAndAlarmsWithoutDevices)
{
    QSignalSpy counts(&list, &QAlarmManageAlarmShowDlg::sgnAlarmCount);
    Add(0, "a");
    Add(6, "b");
    list.AddAlarm(nullptr);
    list.ClearDeviceInfoComponent();
    Add(2, "c");
    EXPECT_EQ(counts.size(), 0);
    EXPECT_EQ(list.Page(0).rows.size(), 0);
    EXPECT_EQ(list.Page(0).model->rowCount(), 0);
    EXPECT_EQ(list.SetDeviceInfoComponent(nullptr), -1);
}

TEST_F(AlarmList, AlarmWithoutIdTakesTheCounter)
{
    Add(2, "x");
    Add(2, "y");
    Wyn::Alarm_Info a;
    a.nLevel = 2;
    list.AddAlarm(&a);
    EXPECT_EQ(a.strAlarmId, "3");
    EXPECT_EQ(Cell(0, 0, 8), "3");
}

TEST_F(AlarmList, RowCapDropsTheOldestOfTheLevelFromAllPages)
{
    Add(1, "keep");
    for (int i = 0; i < 1000; ++i)
        Add(2, QStringLiteral("l2-%1").arg(i));
    EXPECT_EQ(list.Page(2).rows.size(), 1000);
    Add(2, "newest");
    EXPECT_EQ(list.Page(2).rows.size(), 1000);
    EXPECT_EQ(list.Page(0).rows.size(), 1001);
    EXPECT_EQ(list.Page(2).rows.first()->strAlarmId, "l2-1");
    EXPECT_EQ(list.Page(0).rows.first()->strAlarmId, "keep");
    EXPECT_EQ(list.Page(0).model->rowCount(), 1001);
    EXPECT_EQ(Cell(0, 0, 0), "2-1001");
    for (int r = 0; r < list.Page(0).model->rowCount(); ++r)
        ASSERT_NE(Cell(0, r, 8), "l2-0") << r;
    EXPECT_EQ(list.Page(0).counts[4], 1001);
    EXPECT_EQ(list.Page(2).counts[4], 1000);
}

// An id the server sent twice: the All page drops the row of the record the
// level dropped (its oldest), so the page and its records stay one list.
TEST_F(AlarmList, RowCapDropsTheOldestOfARepeatedIdFromTheAllPage)
{
    list.SetRowCap(2);
    Add(1, "twice");
    Add(1, "twice");
    Add(1, "third");
    ASSERT_EQ(list.Page(0).rows.size(), 2);
    EXPECT_EQ(list.Page(0).rows[0]->nSequence, 2);
    EXPECT_EQ(list.Page(0).rows[1]->nSequence, 3);
    ASSERT_EQ(list.Page(0).model->rowCount(), 2);
    EXPECT_EQ(Cell(0, 0, 0), "1-3");
    EXPECT_EQ(Cell(0, 1, 0), "1-2");
    EXPECT_EQ(Cell(0, 1, 8), "twice");
}

TEST_F(AlarmList, ShowNumSettingSetsTheRowCap)
{
    // Outside 1 to 1000: the cap stays.
    for (int bad : {0, -5, 1001})
        list.SetRowCap(bad);
    EXPECT_EQ(list.RowCap(), 1000);
    for (int i = 0; i < 5; ++i)
        Add(3, QStringLiteral("l3-%1").arg(i));
    Add(4, "other");
    // A smaller cap drops the oldest of the page with its next alarm, on the All page too.
    list.SetRowCap(3);
    EXPECT_EQ(list.Page(3).rows.size(), 5);
    Add(3, "newest");
    EXPECT_EQ(list.Page(3).rows.size(), 3);
    EXPECT_EQ(list.Page(3).rows.first()->strAlarmId, "l3-3");
    EXPECT_EQ(list.Page(0).rows.size(), 4);
    EXPECT_EQ(list.Page(0).model->rowCount(), 4);
    EXPECT_EQ(Cell(0, 0, 8), "newest");
    EXPECT_EQ(Cell(0, 3, 8), "l3-3");
    EXPECT_EQ(list.Page(4).rows.size(), 1);
    EXPECT_EQ(list.Page(3).counts[4], 3);
}

TEST_F(AlarmList, PauseBuffersAHundredAndReplaysOldestFirst)
{
    QSignalSpy pauses(&list, &QAlarmManageAlarmShowDlg::sgnUpdatePauseCount);
    QSignalSpy counts(&list, &QAlarmManageAlarmShowDlg::sgnAlarmCount);
    list.SetPause(true);
    for (int i = 0; i < 101; ++i)
        Add(1 + i % 5, QStringLiteral("p%1").arg(i));
    ASSERT_EQ(pauses.size(), 101);
    EXPECT_EQ(pauses.last().at(0).toInt(), 100);
    EXPECT_EQ(counts.last().at(0).toInt(), 100);
    EXPECT_EQ(list.PauseBufferSize(), 100);
    EXPECT_EQ(list.Page(0).model->rowCount(), 0);
    EXPECT_EQ(list.PauseBuffer().first()->strAlarmId, "p1");
    list.SetPause(false);
    EXPECT_EQ(list.PauseBufferSize(), 0);
    ASSERT_EQ(list.Page(0).model->rowCount(), 100);
    EXPECT_EQ(Cell(0, 0, 8), "p100");
    EXPECT_EQ(Cell(0, 99, 8), "p1");
}

TEST_F(AlarmList, HeaderChecksAllRowsAndCollectsByIdBytes)
{
    Add(1, "9");
    Add(1, "10");
    Add(2, "11");
    list.OnSelAllRows(0, true);
    EXPECT_EQ(list.Page(0).selected, 3);
    EXPECT_EQ(list.SelectedText(), "3");
    QList<Wyn::Alarm_Info> picked;
    list.CollectSelectedAlarms(picked);
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(picked[0].strAlarmId, "10");
    EXPECT_EQ(picked[2].strAlarmId, "9");

    // Switching pages and back restores the marks.
    list.SwitchPage(1);
    EXPECT_EQ(list.Page(1).selected, 0);
    list.SwitchPage(0);
    EXPECT_EQ(list.Page(0).model->item(1, 0)->checkState(), Qt::Checked);

    list.OnSelAllRows(1, false);
    EXPECT_EQ(list.Page(0).selected, 0);
}

TEST_F(AlarmList, ConfirmationMovesCountsAndUnchecksTheRow)
{
    QSignalSpy counts(&list, &QAlarmManageAlarmShowDlg::sgnAlarmCount);
    Add(2, "a");
    Add(2, "b");
    list.Page(0).model->item(1, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(list.Page(0).selected, 1);
    Wyn::Alarm_Info change;
    change.nDealState = 1;
    change.strDealIdea = QStringLiteral("checked");
    list.UpdateAlarmState(QStringLiteral("a"), change);
    EXPECT_EQ(Cell(0, 1, 1), "Reslove");
    EXPECT_EQ(list.Page(0).model->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list.Page(0).selected, 0);
    EXPECT_EQ(list.Page(0).counts[4], 1);
    EXPECT_EQ(list.Page(0).counts[1], 1);
    EXPECT_EQ(list.Page(2).counts[4], 1);
    EXPECT_EQ(list.Page(2).counts[1], 1);
    EXPECT_EQ(list.Page(2).rows.first()->strDealIdea, "checked");
    EXPECT_EQ(list.UnhandledText(), "1");
    EXPECT_EQ(list.HandledText(), "1");
    EXPECT_EQ(counts.last().at(0).toInt(), 1);

    // Unknown ids and states outside 0 to 4 leave every count as it was.
    const int before = counts.size();
    list.UpdateAlarmState(QStringLiteral("nope"), change);
    EXPECT_EQ(counts.size(), before);
    change.nDealState = 9;
    list.UpdateAlarmState(QStringLiteral("b"), change);
    EXPECT_EQ(list.Page(0).counts[4], 0);
    EXPECT_EQ(Cell(0, 0, 1), "Unknow");
}

TEST_F(AlarmList, BatchWithoutSelectionAsksForOne)
{
    Add(1, "a");
    BoxCloser closer;
    list.OnBatchDealWithClicked();
    EXPECT_EQ(closer.texts, QStringList{"Please select one alarm"});
    EXPECT_EQ(list.DealWithDialog(), nullptr);
}

TEST_F(AlarmList, ProcessIconOpensTheDealWithDialogOnTheRow)
{
    Add(1, "a");
    Add(1, "b");
    QSignalSpy relay(&list, &QAlarmManageAlarmShowDlg::sgnAlarmStateChange);
    list.OnProcessClicked(1);
    ASSERT_NE(list.DealWithDialog(), nullptr);
    EXPECT_TRUE(list.DealWithDialog()->isVisible());
    EXPECT_EQ(list.DealWithDialog()->Alarm()->strAlarmId, "a");
    EXPECT_EQ(list.DealWithDialog()->Sender(), ALARM_SENDER_LIST_SINGLE);
    list.DealWithDialog()->SetChoice(ALARM_DEALWITH_RESOLVED, QStringLiteral("checked"));
    QTest::mouseClick(list.DealWithDialog()->findChild<QPushButton*>("m_btnOK"), Qt::LeftButton);
    ASSERT_EQ(relay.size(), 1);
    EXPECT_EQ(relay.at(0).at(0).value<Alarm_DealWith_Sender_e>(), ALARM_SENDER_LIST_SINGLE);
    EXPECT_EQ(relay.at(0).at(1).value<Alarm_DealWith_e>(), ALARM_DEALWITH_RESOLVED);
    EXPECT_EQ(relay.at(0).at(2).toString(), "checked");
}

TEST_F(AlarmList, DealWithDialogLeavesWithThePage)
{
    Add(1, "a");
    list.OnProcessClicked(0);
    ASSERT_NE(list.DealWithDialog(), nullptr);
    ASSERT_TRUE(list.DealWithDialog()->isVisible());
    // The operator opens another module: the page goes out of sight, and its dialog with it.
    list.hide();
    EXPECT_FALSE(list.DealWithDialog()->isVisible());
}

TEST_F(AlarmList, DealWithIdeaIsChecked)
{
    Add(1, "a");
    list.OnProcessClicked(0);
    auto* dialog = list.DealWithDialog();
    ASSERT_NE(dialog, nullptr);
    QSignalSpy relay(&list, &QAlarmManageAlarmShowDlg::sgnAlarmStateChange);
    const QString refusedChars = QStringLiteral("Be true that the DealIdea is not include \\%\"&<>'");
    const QString tooLong = QStringLiteral("Be true that the length of deal Idea is not more than 60!");
    const struct {
        QString idea;
        QString message; // empty: accepted
    } cases[] = {
        {QString(60, QLatin1Char('x')), QString()},
        {QString(61, QLatin1Char('x')), tooLong},
        {QString(60, QChar(0x00e9)), QString()},
        {QStringLiteral("a\\b"), refusedChars},
        {QStringLiteral("50%"), refusedChars},
        {QStringLiteral("say \"hi\""), refusedChars},
        {QStringLiteral("R&D"), refusedChars},
        {QStringLiteral("<b>"), refusedChars},
        {QStringLiteral("a>b"), refusedChars},
        {QStringLiteral("it's"), refusedChars},
        {QStringLiteral("checked; fine (ok) #1"), QString()},
    };
    for (const auto& c : cases) {
        BoxCloser closer;
        dialog->show();
        relay.clear();
        dialog->SetChoice(ALARM_DEALWITH_RESOLVED, c.idea);
        QTest::mouseClick(dialog->findChild<QPushButton*>("m_btnOK"), Qt::LeftButton);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(closer.texts.isEmpty()) << c.idea.toStdString();
            EXPECT_EQ(relay.size(), 1) << c.idea.toStdString();
            EXPECT_FALSE(dialog->isVisible());
        } else {
            EXPECT_EQ(closer.texts, QStringList{c.message}) << c.idea.toStdString();
            EXPECT_EQ(relay.size(), 0) << c.idea.toStdString();
            EXPECT_TRUE(dialog->isVisible());
        }
    }
}

// The handling dialog is the skinned form: 500 x 300, a title bar with its
// close button, the five state radios in a column, the idea and two buttons.
TEST_F(AlarmList, HandlingDialogIsTheSkinnedForm)
{
    Add(1, "a");
    list.OnProcessClicked(0);
    Wyn::QAlarmManageAlarmDealWithDlgEx* dialog = list.DealWithDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_NE(qobject_cast<QBmpDialog*>(dialog), nullptr);
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog->windowFlags() & Qt::Dialog, Qt::Dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Form"));
    EXPECT_EQ(dialog->size(), QSize(500, 300));
    EXPECT_EQ(dialog->minimumSize(), QSize(500, 300));
    EXPECT_EQ(dialog->maximumSize(), QSize(500, 300));
    auto* title = dialog->findChild<QLabel*>(QStringLiteral("m_labelTitle"));
    auto* close = dialog->findChild<QPushButton*>(QStringLiteral("m_btnClose"));
    ASSERT_TRUE(title && close);
    EXPECT_EQ(title->text(), QStringLiteral("AlarmDealwith"));
    EXPECT_EQ(close->size(), QSize(36, 23));
    const struct {
        const char* name;
        const char* text;
    } radios[] = {{"m_radioUnProcess", "unprocessed"},
                  {"m_radioResolve", "resolve"},
                  {"m_radioPending", "pending"},
                  {"m_radioSuggest", "suggestted"},
                  {"m_radioIngored", "ingored"}};
    int lastTop = -1, left = -1;
    for (const auto& r : radios) {
        auto* radio = dialog->findChild<QRadioButton*>(QLatin1String(r.name));
        ASSERT_NE(radio, nullptr) << r.name;
        EXPECT_EQ(radio->text(), QLatin1String(r.text));
        EXPECT_EQ(radio->height(), 30) << r.name;
        const QPoint at = radio->mapTo(dialog, QPoint(0, 0));
        EXPECT_GT(at.y(), lastTop) << r.name << ": one column, top to bottom";
        EXPECT_GE(at.y(), title->mapTo(dialog, QPoint(0, 0)).y() + title->height()) << r.name;
        if (left >= 0) {
            EXPECT_EQ(at.x(), left) << r.name;
        }
        left = at.x();
        lastTop = at.y();
        EXPECT_TRUE(dialog->rect().contains(QRect(at, radio->size()))) << r.name;
    }
    auto* idea = dialog->findChild<QLabel*>(QStringLiteral("m_labelIdea"));
    auto* edit = dialog->findChild<QTextEdit*>(QStringLiteral("m_editIdea"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("m_btnOK"));
    auto* reset = dialog->findChild<QPushButton*>(QStringLiteral("m_btnReset"));
    ASSERT_TRUE(idea && edit && ok && reset);
    EXPECT_EQ(idea->text(), QString::fromUtf8("dealwith idea\xef\xbc\x9a"));
    EXPECT_EQ(idea->height(), 30);
    EXPECT_FALSE(edit->acceptRichText());
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->width(), 57);
    EXPECT_GE(ok->height(), 23);
    EXPECT_LE(ok->height(), 53);
    EXPECT_EQ(reset->text(), QStringLiteral("reset"));
    EXPECT_EQ(reset->size(), QSize(57, 23));
    for (QWidget* w : std::initializer_list<QWidget*>{edit, ok, reset})
        EXPECT_TRUE(dialog->rect().contains(QRect(w->mapTo(dialog, QPoint(0, 0)), w->size())))
            << w->objectName().toStdString();
}

// The radios choose the state, reset goes back to "unprocessed" with an
// empty idea and the same sender, the close button hides the dialog without
// a request, and a state the platform should not send shows and sends as
// unprocessed.
TEST_F(AlarmList, HandlingDialogRadiosResetAndClose)
{
    Add(1, "a");
    list.OnProcessClicked(0);
    Wyn::QAlarmManageAlarmDealWithDlgEx* dialog = list.DealWithDialog();
    ASSERT_NE(dialog, nullptr);
    QSignalSpy relay(&list, &QAlarmManageAlarmShowDlg::sgnAlarmStateChange);
    EXPECT_TRUE(dialog->Radio(ALARM_DEALWITH_UNPROCESSED)->isChecked());
    QTest::mouseClick(dialog->Radio(ALARM_DEALWITH_SUGGESTED), Qt::LeftButton);
    EXPECT_EQ(dialog->State(), ALARM_DEALWITH_SUGGESTED);
    dialog->IdeaEdit()->setPlainText(QStringLiteral("look again"));
    QTest::mouseClick(dialog->ResetButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog->IdeaEdit()->toPlainText().isEmpty());
    EXPECT_TRUE(dialog->Radio(ALARM_DEALWITH_UNPROCESSED)->isChecked());
    EXPECT_EQ(dialog->State(), ALARM_DEALWITH_UNPROCESSED);
    EXPECT_EQ(dialog->Sender(), ALARM_SENDER_LIST_SINGLE);
    const struct {
        Alarm_DealWith_e state;
        int sent;
    } radios[] = {{ALARM_DEALWITH_RESOLVED, 1},
                  {ALARM_DEALWITH_PENDING, 0},
                  {ALARM_DEALWITH_IGNORED, 3},
                  {ALARM_DEALWITH_SUGGESTED, 2},
                  {ALARM_DEALWITH_UNPROCESSED, 4}};
    for (const auto& r : radios) {
        relay.clear();
        list.OnProcessClicked(0);
        QTest::mouseClick(dialog->Radio(r.state), Qt::LeftButton);
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        ASSERT_EQ(relay.size(), 1) << r.sent;
        EXPECT_EQ(int(relay[0][1].value<Alarm_DealWith_e>()), r.sent);
        EXPECT_FALSE(dialog->isVisible());
    }

    // The close button: hidden and accepted, nothing sent.
    relay.clear();
    list.OnProcessClicked(0);
    ASSERT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
    EXPECT_EQ(relay.size(), 0);

    // After "pending" was chosen, an alarm of an unknown state shows "unprocessed" and OK sends that.
    list.OnProcessClicked(0);
    QTest::mouseClick(dialog->Radio(ALARM_DEALWITH_PENDING), Qt::LeftButton);
    Wyn::AlarmInfoPtr odd = Wyn::AdoptAlarm(new Wyn::Alarm_Info);
    odd->strAlarmId = QStringLiteral("odd");
    odd->nDealState = 9;
    odd->strDealIdea = QStringLiteral("from elsewhere");
    dialog->SetAlarmInfo(odd);
    EXPECT_TRUE(dialog->Radio(ALARM_DEALWITH_UNPROCESSED)->isChecked());
    EXPECT_FALSE(dialog->Radio(ALARM_DEALWITH_PENDING)->isChecked());
    EXPECT_EQ(dialog->IdeaEdit()->toPlainText(), QStringLiteral("from elsewhere"));
    relay.clear();
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    ASSERT_EQ(relay.size(), 1);
    EXPECT_EQ(relay[0][1].value<Alarm_DealWith_e>(), ALARM_DEALWITH_UNPROCESSED);
    Wyn::Alarm_Info out;
    EXPECT_EQ(dialog->GetAlarmInfo(&out), 0);
    EXPECT_EQ(out.strAlarmId, QStringLiteral("odd"));
    EXPECT_EQ(out.nDealState, int(ALARM_DEALWITH_UNPROCESSED));
    EXPECT_EQ(dialog->GetAlarmInfo(nullptr), -1);
}

// While the central server is lost the list disables the dialog's choice and
// buttons; its title bar and close button stay usable.
TEST_F(AlarmList, HandlingDialogFollowsTheListsEnabledState)
{
    Add(1, "a");
    list.OnProcessClicked(0);
    Wyn::QAlarmManageAlarmDealWithDlgEx* dialog = list.DealWithDialog();
    ASSERT_NE(dialog, nullptr);
    list.SetControlsEnabled(false);
    for (int state = 0; state < 5; ++state)
        EXPECT_FALSE(dialog->Radio(state)->isEnabled()) << state;
    EXPECT_FALSE(dialog->IdeaEdit()->isEnabled());
    EXPECT_FALSE(dialog->OkButton()->isEnabled());
    EXPECT_FALSE(dialog->ResetButton()->isEnabled());
    EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("m_labelIdea"))->isEnabled());
    EXPECT_TRUE(dialog->CloseButton()->isEnabled());
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("m_labelTitle"))->isEnabled());
    list.SetControlsEnabled(true);
    EXPECT_TRUE(dialog->Radio(ALARM_DEALWITH_IGNORED)->isEnabled());
    EXPECT_TRUE(dialog->OkButton()->isEnabled());
}

// The dialog places its widgets by its size: the background group box under
// everything and covering it all, the rows of the top and bottom lines and
// the table views at their rectangles.
TEST_F(AlarmList, WidgetsArePlacedByTheDialogsSize)
{
    for (const QSize size : {QSize(916, 480), QSize(1200, 600)}) {
        list.resize(size);
        QCoreApplication::processEvents();
        const int w = size.width(), h = size.height();
        auto* box = list.findChild<QGroupBox*>(QStringLiteral("m_lableBkgGroupBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), QRect(0, 0, w, h));
        EXPECT_EQ(list.children().indexOf(box), 0) << "the box is behind every other widget";
        auto* batch = list.findChild<QPushButton*>(QStringLiteral("m_pBtnBatchDealWith"));
        const int t = batch->fontMetrics().horizontalAdvance(batch->text());
        EXPECT_EQ(batch->geometry(), QRect(9, 5, t + 25, 23));
        EXPECT_EQ(list.findChild<QLabel*>(QStringLiteral("m_labelUnhandleNum"))->geometry(), QRect(t + 141, 5, 60, 25));
        EXPECT_EQ(list.findChild<QLabel*>(QStringLiteral("m_labelHandleNum"))->geometry(), QRect(t + 196, 5, 60, 25));
        for (int i = 0; i < QAlarmManageAlarmShowDlg::PAGE_COUNT; ++i) {
            EXPECT_EQ(list.Page(i).button->geometry(), QRect(w - 565 + 90 * i, 5, 98, 23)) << i;
            EXPECT_EQ(list.Page(i).badge->geometry(), QRect(w - 505 + 90 * i, 0, 30, 23)) << i;
            EXPECT_EQ(list.Page(i).view->geometry(), QRect(9, 34, w - 20, h - 55)) << i;
        }
        auto* select = list.findChild<QLabel*>(QStringLiteral("m_labelSelect"));
        EXPECT_EQ(select->geometry(), QRect(9, h - 23, select->width(), 23));
        EXPECT_EQ(list.findChild<QLabel*>(QStringLiteral("m_labelSelectNum"))->geometry(),
                  QRect(select->width() + 14, h - 23, 40, 23));
        // The hint stands on the selected count's row, wholly inside the dialog: its text is not cut.
        auto* hint = list.findChild<QLabel*>(QStringLiteral("m_labelDbclickInfo"));
        EXPECT_EQ(hint->geometry(), QRect(w - 400, h - 25, 370, 25));
        EXPECT_TRUE(list.rect().contains(hint->geometry()));
        // The nine fixed columns share the spare width.
        const int spare = list.Page(0).view->width() - 680;
        EXPECT_EQ(list.Page(0).view->columnWidth(0), spare / 9 + 60);
    }
}

// A double-click on a row hands on the stored record of that row, not a copy.
TEST_F(AlarmList, DoubleClickHandsOnTheRowsRecord)
{
    Add(1, "a");
    Add(2, "b");
    QList<Wyn::Alarm_Info*> opened;
    QObject::connect(&list, &QAlarmManageAlarmShowDlg::sgnDbClickedAlarmInfo,
                     [&](Wyn::Alarm_Info* record) { opened << record; });
    QTableView* view = list.Page(0).view;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QPoint at = view->visualRect(list.Page(0).model->index(1, 3)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(opened.size(), 1);
    Wyn::Alarm_Info* record = opened[0];
    ASSERT_EQ(record, list.Page(0).rows.first().get());
    EXPECT_EQ(record->strAlarmId, QStringLiteral("a"));
}

// Checking the box of a highlighted row checks every highlighted row; a row
// outside the highlight is checked alone.
TEST_F(AlarmList, CheckingAHighlightedRowChecksTheHighlight)
{
    for (const char* id : {"a", "b", "c", "d"})
        Add(1, QLatin1String(id));
    QStandardItemModel* model = list.Page(0).model;
    QTableView* view = list.Page(0).view;
    view->selectionModel()->clearSelection();
    for (int row : {0, 1, 3})
        view->selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    model->item(1, 0)->setCheckState(Qt::Checked);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model->item(row, 0)->checkState(), row == 2 ? Qt::Unchecked : Qt::Checked) << row;
    EXPECT_EQ(list.Page(0).selected, 3);
    EXPECT_EQ(list.SelectedText(), QStringLiteral("3"));
    model->item(2, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(list.Page(0).selected, 4);
    model->item(3, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(list.Page(0).selected, 1);
    EXPECT_EQ(model->item(2, 0)->checkState(), Qt::Checked);
}

// An alarm checked and then dropped by the row cap is still collected until
// the next tick of the list's timer, which takes it out of the selection.
TEST_F(AlarmList, TheTimerForgetsCheckedAlarmsTheRowCapDropped)
{
    list.SetRowCap(2);
    Add(1, "a");
    Add(1, "b");
    list.Page(0).model->item(1, 0)->setCheckState(Qt::Checked); // "a"
    ASSERT_EQ(list.SelectedText(), QStringLiteral("1"));
    Add(1, "c");
    ASSERT_EQ(list.Page(1).rows.size(), 2);
    QList<Wyn::Alarm_Info> selected;
    list.CollectSelectedAlarms(selected);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].strAlarmId, QStringLiteral("a"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.Page(0).selected == 0; }, 3000));
    EXPECT_EQ(list.SelectedText(), QStringLiteral("0"));
    selected.clear();
    list.CollectSelectedAlarms(selected);
    EXPECT_TRUE(selected.isEmpty());
}

} // namespace
} // namespace alarmtest
