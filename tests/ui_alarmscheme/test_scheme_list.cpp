// The scheme list over an in-memory alarm-analysis component: the maximum
// count setting, status toggles and template choices, the status change
// that takes its template from the row, batches, deletion, export, import
// and the notice of a change by another client.
#include <gtest/gtest.h>

#include <QFile>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "tests/ui_alarmscheme/SchemeFakes.h"
#include "ui/AlarmScheme/QAlarmMultiSetSattusDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeListDlg.h"
#include "ui/AlarmScheme/SchemePackage.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QNoDstDateTime.h"

namespace {

using schemetest::AnalyseFake;
using schemetest::BoxAnswerer;
using schemetest::SchemeXml;
using schemetest::WaitUntil;

class SchemeList : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(QStringLiteral("Localcfg.ini"));
        fake.AddTemplate(1, "All day");
        fake.AddTemplate(2, "Nights");
    }
    void TearDown() override { QFile::remove(QStringLiteral("Localcfg.ini")); }
    void Open()
    {
        list = std::make_unique<Wyn::QAlarmSchemeListDlg>(nullptr);
        list->resize(900, 600);
        list->show();
        list->Init(nullptr, &fake);
    }
    QStandardItemModel* Model() const { return qobject_cast<QStandardItemModel*>(list->m_listAlarmScheme->model()); }
    int Row(const char* name) const
    {
        for (int r = 0; r < Model()->rowCount(); ++r)
            if (Model()->item(r, 3)->text() == QLatin1String(name))
                return r;
        return -1;
    }
    void Click(const char* name, int column) { list->OnTableViewAlarmSchemeClicked(Model()->index(Row(name), column)); }
    void Check(const char* name) { Model()->item(Row(name), 0)->setCheckState(Qt::Checked); }
    void Add(int dbId, const std::string& name, int status, int templateId)
    {
        fake.AddScheme(dbId, name, status, templateId, SchemeXml(9000 + dbId, name, templateId));
    }
    // The component answers the last save: the list now says status.
    void AnswerSave(const std::string& name, int status, int result = 0)
    {
        fake.list[name].nStatus = status;
        fake.listener->OnSaveAlarmScheme(result, 0, name.c_str());
        QTest::qWait(50);
    }
    std::string Path(const char* name) const { return dir.filePath(QLatin1String(name)).toStdString(); }

    AnalyseFake fake;
    BoxAnswerer boxes;
    QTemporaryDir dir;
    std::unique_ptr<Wyn::QAlarmSchemeListDlg> list;
};

TEST_F(SchemeList, MaximumSchemeCountSetting)
{
    const struct {
        const char* ini;
        int max;
    } cases[] = {{nullptr, 80},
                 {"[AlarmSchemeMaxNum]\nmaxnum=0\n", 80},
                 {"[AlarmSchemeMaxNum]\nmaxnum=abc\n", 80},
                 {"[AlarmSchemeMaxNum]\nmaxnum=-4\n", 80},
                 {"[AlarmSchemeMaxNum]\nmaxnum=3\n", 3}};
    for (int i = 0; i < 80; ++i)
        Add(100 + i, "S" + std::to_string(100 + i), 0, 1);
    for (const auto& c : cases) {
        QFile::remove(QStringLiteral("Localcfg.ini"));
        if (c.ini)
            std::ofstream("Localcfg.ini") << c.ini;
        Open();
        QSignalSpy init(list.get(), &Wyn::QAlarmSchemeListDlg::sgnInitAlarmScheme);
        boxes.texts.clear();
        list->OnBnClickedBtnAdd();
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("The max count of scheme is %1!").arg(c.max)})
            << (c.ini ? c.ini : "(none)");
        EXPECT_EQ(init.count(), 0);
    }
    // Below the maximum the wizard is asked for with a new scheme.
    std::ofstream("Localcfg.ini") << "[AlarmSchemeMaxNum]\nmaxnum=81\n";
    Open();
    QSignalSpy init(list.get(), &Wyn::QAlarmSchemeListDlg::sgnInitAlarmScheme);
    list->OnBnClickedBtnAdd();
    ASSERT_EQ(init.count(), 1);
    const auto* scheme = init.at(0).at(0).value<Wyn::AlarmScheme_t*>();
    ASSERT_NE(scheme, nullptr);
    EXPECT_NEAR(double(scheme->nSchemeId), double(QNoDstDateTime::currentDateTime().toTime_t()), 5.0);
    EXPECT_EQ(init.at(0).at(1).toInt(), 0);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(SchemeList, ListsInByteOrderWithTemplatesAndDescriptions)
{
    Add(1, "a", 0, 1);
    Add(2, "B", 1, 2);
    Add(3, "Gone", 0, 9);
    std::strcpy(fake.list["a"].szDesc, "two\nlines");
    Open();
    ASSERT_EQ(Model()->rowCount(), 3);
    EXPECT_EQ(Model()->item(0, 3)->text(), QStringLiteral("B"));
    EXPECT_EQ(Model()->item(1, 3)->text(), QStringLiteral("Gone"));
    EXPECT_EQ(Model()->item(2, 3)->text(), QStringLiteral("a"));
    EXPECT_EQ(Model()->item(0, 2)->text(), QStringLiteral("Nights"));
    EXPECT_EQ(Model()->item(1, 2)->text(), QStringLiteral(" "));
    EXPECT_EQ(Model()->item(2, 4)->text(), QStringLiteral("twolines"));
    EXPECT_EQ(Model()->item(0, 1)->data(Qt::UserRole).toInt(), 1);
    // The template that no longer exists cannot be opened.
    Click("Gone", 1);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Please select launch time first")});
    EXPECT_TRUE(fake.saves.empty());
}

TEST_F(SchemeList, ToggleSavesAndTheAnswerReloads)
{
    Add(1, "Closed", 0, 1);
    Add(2, "NoTemplate", 0, 0);
    Open();
    Click("NoTemplate", 1);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Please select launch time first")});
    EXPECT_TRUE(fake.saves.empty());

    Click("Closed", 1);
    ASSERT_EQ(fake.saves.size(), 1u);
    EXPECT_EQ(fake.saves[0].status, 1);
    EXPECT_EQ(fake.saves[0].templateId, 1);
    EXPECT_EQ(fake.saves[0].schemeId, 9001u);
    // Pending until the answer: a second click is refused.
    Click("Closed", 1);
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("Alarm scheme: Closed is uploading, please wait a moment"));
    EXPECT_EQ(fake.saves.size(), 1u);
    AnswerSave("Closed", 1);
    EXPECT_EQ(Model()->item(Row("Closed"), 1)->data(Qt::UserRole).toInt(), 1);
    Click("Closed", 1);
    ASSERT_EQ(fake.saves.size(), 2u);
    EXPECT_EQ(fake.saves[1].status, 0);
    // A failed answer says so.
    AnswerSave("Closed", 1, 1);
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("Failed save scheme"));
}

TEST_F(SchemeList, StatusChangeTakesTheTemplateFromTheRow)
{
    fake.AddScheme(1, "Old", 1, 5, SchemeXml(9001, "Old", 5));
    Open();
    EXPECT_EQ(Model()->item(0, 2)->text(), QStringLiteral(" "));
    Click("Old", 1);
    ASSERT_EQ(fake.saves.size(), 1u);
    EXPECT_EQ(fake.saves[0].status, 0);
    EXPECT_EQ(fake.saves[0].templateId, 5);
    EXPECT_NE(fake.saves[0].xml.find("templateID=\"0\""), std::string::npos) << fake.saves[0].xml;
}

TEST_F(SchemeList, TemplateChosenInTheTable)
{
    Add(1, "S", 0, 1);
    Open();
    Click("S", 2);
    auto* combo = qobject_cast<QComboBox*>(list->m_listAlarmScheme->indexWidget(Model()->index(0, 2)));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("All day"));
    combo->setCurrentIndex(1);
    EXPECT_EQ(list->m_listAlarmScheme->indexWidget(Model()->index(0, 2)), nullptr);
    ASSERT_EQ(fake.saves.size(), 1u);
    EXPECT_EQ(fake.saves[0].templateId, 2);
    EXPECT_EQ(fake.saves[0].status, 0);
    EXPECT_NE(fake.saves[0].xml.find("templateID=\"2\""), std::string::npos);
}

TEST_F(SchemeList, BatchesSubmitEveryRowAndAStoppedBatchBlocksTheNext)
{
    Add(1, "A", 0, 1);
    Add(2, "B", 0, 2);
    Add(3, "C", 1, 1);
    Open();
    // The header opens the status pop-up under the "Action" column.
    auto* header = list->m_listAlarmScheme->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    auto* status = list->findChild<Wyn::QAlarmMultiSetSattusDlg*>();
    ASSERT_TRUE(status && status->isVisible());
    status->m_btnMultiDealOk->click();
    EXPECT_FALSE(status->isVisible());
    ASSERT_EQ(fake.saves.size(), 2u); // C was open already
    EXPECT_EQ(fake.saves[0].name, "A");
    EXPECT_EQ(fake.saves[1].name, "B");
    EXPECT_EQ(fake.saves[1].status, 1);
    // Every row pending now: the next batch is refused for the first of them.
    list->OnMultiSetStatusFinished();
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("Alarm scheme: A is uploading, please wait a moment"));

    // A batch that stops on a pending row leaves later batches refused until a reload.
    list->ReloadSchemeList();
    Click("B", 1); // B pending (opening)
    const size_t before = fake.saves.size();
    list->SetMultiStatus(0);
    EXPECT_EQ(fake.saves.size(), before); // A is closed already, B stops it before C
    list->OnMultiSetAlarmTempFinished();
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("Please wait until other operation complete"));
    list->OnMultiSetStatusFinished();
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("Please wait until other operation complete"));
    list->ReloadSchemeList();
    boxes.texts.clear();
    list->OnMultiSetAlarmTempFinished();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}

TEST_F(SchemeList, DeletesClosedSchemesOnly)
{
    Add(1, "Open", 1, 1);
    Add(2, "Closed", 0, 1);
    Open();
    list->OnBnClickedBtnDel();
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("no scheme is selected."));
    Check("Open");
    Check("Closed");
    list->OnBnClickedBtnDel();
    EXPECT_TRUE(boxes.texts.contains(QStringLiteral("Sure to delete the selected alarm schemes")));
    EXPECT_TRUE(boxes.texts.contains(QStringLiteral("Alarm scheme: Open is opened, can not be deleted")));
    EXPECT_EQ(fake.deletes, std::vector<int32_t>{2});
    EXPECT_EQ(Model()->rowCount(), 1);
    EXPECT_EQ(Row("Open"), 0);
}

TEST_F(SchemeList, ExportsCheckedClosedSchemesInTableOrder)
{
    Add(1, "B2", 0, 1);
    Add(2, "A1", 0, 2);
    Add(3, "Live", 1, 1);
    Open();
    std::string out = Path("export.xml");
    boxes.onBox = [&](QDialog* box) {
        auto* files = qobject_cast<QFileDialog*>(box);
        if (!files)
            return false;
        // Typed whole into the name field, as an operator may: taken as it
        // stands, whatever folder the dialog's file list is still reading.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        name->setText(QString::fromStdString(out));
        QMetaObject::invokeMethod(files, "done", Q_ARG(int, QDialog::Accepted));
        return true;
    };
    Check("Live");
    list->OnBnClickedBtnExport();
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("Can't export alarm scheme which is opening"));
    Model()->item(Row("Live"), 0)->setCheckState(Qt::Unchecked);
    Check("A1");
    Check("B2");
    list->OnBnClickedBtnExport();
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("Succeeded to export alarm scheme."));
    Wyn::SchemeTextList texts;
    ASSERT_EQ(0, Wyn::ReadSchemePackage(texts, out));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("schemeName=\"A1\""), std::string::npos);
    EXPECT_NE(texts[1].find("schemeName=\"B2\""), std::string::npos);
    std::ifstream in(out, std::ios::binary);
    std::string head(2, '\0');
    in.read(&head[0], 2);
    EXPECT_EQ(head, "2&");
    // A package that cannot be written is not reported as exported.
    const std::string kept = out;
    out = Path("no/such/folder/export.xml");
    list->OnBnClickedBtnExport();
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("The scheme file could not be written."));
    out = kept;
    // A scheme whose document the component does not have fails alone.
    fake.documents.erase(1);
    list->OnBnClickedBtnExport();
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("B2shcheme export failed!"));
}

TEST_F(SchemeList, ImportsPackagesAsNewClosedSchemes)
{
    Add(1, "Live", 1, 1);
    Add(2, "Replaced", 0, 1);
    Open();
    const std::string bad = "<Alarm><AlarmMetadata schemeID=\"5\" schemeName=\"BadConfig\"/><AlarmLink schemeID=\"5\">"
                            "<Todo>not a config</Todo></AlarmLink></Alarm>";
    const Wyn::SchemeTextList package = {
        SchemeXml(11, "I1", 2),       SchemeXml(12, "Live", 1),     "no scheme here",      bad,
        SchemeXml(13, "Bad&Name", 1), SchemeXml(14, "Replaced", 2), SchemeXml(15, "I2", 1)};
    const std::string path = Path("import.xml");
    ASSERT_EQ(0, Wyn::WriteSchemePackage(package, path));
    boxes.onBox = [&](QDialog* box) {
        auto* files = qobject_cast<QFileDialog*>(box);
        if (!files)
            return false;
        // Typed whole into the name field, as an operator may: taken as it
        // stands, whatever folder the dialog's file list is still reading.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        name->setText(QString::fromStdString(path));
        QMetaObject::invokeMethod(files, "done", Q_ARG(int, QDialog::Accepted));
        return true;
    };
    QSignalSpy init(list.get(), &Wyn::QAlarmSchemeListDlg::sgnInitAlarmScheme);
    const quint32 before = QNoDstDateTime::currentDateTime().toTime_t();
    list->OnBnClickedBtnImport();
    ASSERT_EQ(fake.saves.size(), 3u) << boxes.texts.join('|').toStdString();
    EXPECT_EQ(fake.saves[0].name, "I1");
    EXPECT_EQ(fake.saves[1].name, "Replaced");
    EXPECT_EQ(fake.saves[2].name, "I2");
    const uint64_t t = fake.saves[0].schemeId;
    EXPECT_GE(t, before);
    EXPECT_EQ(fake.saves[1].schemeId, t + 5); // index 5 of the package
    EXPECT_EQ(fake.saves[2].schemeId, t + 6);
    for (const auto& s : fake.saves)
        EXPECT_EQ(s.status, 0) << s.name;
    EXPECT_EQ(fake.saves[0].templateId, 2);
    EXPECT_EQ(fake.deletes, std::vector<int32_t>{2});
    EXPECT_TRUE(boxes.texts.contains(QStringLiteral("Alarm scheme: Live is opened, can not be deleted")));
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("The count of scheme file that Imported is:3."));
    ASSERT_EQ(init.count(), 3);
    EXPECT_FALSE(init.at(0).at(2).toBool());
    EXPECT_NE(fake.saves[0].xml.find("about I1"), std::string::npos);

    // Consecutive ids from one start: t and t + 1 for the first two texts.
    fake.saves.clear();
    ASSERT_EQ(0, Wyn::WriteSchemePackage({SchemeXml(21, "N1", 1), SchemeXml(22, "N2", 1)}, path));
    list->OnBnClickedBtnImport();
    ASSERT_EQ(fake.saves.size(), 2u);
    EXPECT_EQ(fake.saves[1].schemeId, fake.saves[0].schemeId + 1);

    // Unreadable packages.
    std::ofstream(path, std::ios::binary) << "2&5&ab&";
    list->OnBnClickedBtnImport();
    EXPECT_EQ(boxes.texts.last(), QStringLiteral("Scheme parse failed!"));
    std::ofstream(path, std::ios::binary) << "0&";
    list->OnBnClickedBtnImport();
    EXPECT_EQ(boxes.texts.last(), QStringLiteral(" The scheme file was failed to import!"));
}

TEST_F(SchemeList, ChangeByAnotherClientAsksAndReloads)
{
    Add(1, "Edited", 0, 1);
    Open();
    QSignalSpy init(list.get(), &Wyn::QAlarmSchemeListDlg::sgnInitAlarmScheme);
    QSignalSpy visible(list.get(), &Wyn::QAlarmSchemeListDlg::sgnSetConfigDlgVisible);
    list->OnDoubleClickedAlarmScheme(Model()->index(0, 3));
    ASSERT_EQ(init.count(), 1);
    EXPECT_EQ(init.at(0).at(1).toInt(), 1);
    // Another scheme's change only reloads.
    fake.listener->OnUpdateAlarmScheme(ALARMCTRL_NOTIFY_SCHEME_CHANGE, 4242, "Other", "10.0.0.9");
    QTest::qWait(50);
    EXPECT_TRUE(boxes.texts.isEmpty());
    // Cancel keeps the edit and fills the wizard again.
    boxes.cancelQuestions = true;
    fake.listener->OnUpdateAlarmScheme(ALARMCTRL_NOTIFY_SCHEME_CHANGE, 9001, "Edited", "10.0.0.7");
    ASSERT_TRUE(WaitUntil([&] { return !boxes.texts.isEmpty(); }));
    EXPECT_EQ(boxes.texts.last(),
              QStringLiteral("The current shceme has been modified by IP:10.0.0.7! Are you want to update data?"));
    EXPECT_EQ(init.count(), 2);
    EXPECT_EQ(visible.count(), 0);
    // OK reloads it and hides the wizard.
    boxes.cancelQuestions = false;
    fake.listener->OnUpdateAlarmScheme(ALARMCTRL_NOTIFY_SCHEME_CHANGE, 9001, "Edited", "10.0.0.7");
    ASSERT_TRUE(WaitUntil([&] { return visible.count() == 1; }));
    EXPECT_FALSE(visible.at(0).at(0).toBool());
    EXPECT_TRUE(list->isVisible());
}

} // namespace

namespace {

TEST_F(SchemeList, TemplatePopUpGivesEveryRowItsTemplate)
{
    fake.templates.clear();
    fake.AddTemplate(7, "Seven");
    fake.AddTemplate(3, "Three");
    Add(1, "A", 0, 3);
    Add(2, "B", 1, 7);
    Open();
    auto* header = list->m_listAlarmScheme->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    auto* popup = list->findChild<Wyn::QAlarmMultiSetAlarmTemDlg*>();
    ASSERT_TRUE(popup && popup->isVisible());
    EXPECT_FALSE(list->findChild<Wyn::QAlarmMultiSetSattusDlg*>()->isVisible());
    // Under the header of its column, entries in id order.
    EXPECT_EQ(popup->comboBox->itemText(0), QStringLiteral("Three"));
    EXPECT_EQ(popup->GetSelectedTemplateId(), 3);
    const int x = header->sectionViewportPosition(2) + header->sectionSize(2) - 79;
    EXPECT_EQ(popup->x(), list->m_listAlarmScheme->mapTo(list.get(), QPoint(x, 0)).x());
    popup->comboBox->setCurrentIndex(1);
    popup->m_btnMultiDealOk->click();
    EXPECT_FALSE(popup->isVisible());
    ASSERT_EQ(fake.saves.size(), 1u); // B has template 7 already
    EXPECT_EQ(fake.saves[0].name, "A");
    EXPECT_EQ(fake.saves[0].templateId, 7);
    EXPECT_EQ(fake.saves[0].status, 0);
    // Cancel brings the choice back to the first entry.
    popup->show();
    popup->comboBox->setCurrentIndex(1);
    popup->m_btnMultiDealCancel->click();
    EXPECT_EQ(popup->comboBox->currentIndex(), 0);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(SchemeList, FailedSubmissionReloadsAndForgetsANewScheme)
{
    Add(1, "A", 0, 1);
    Open();
    fake.saveResult = -1;
    QSignalSpy init(list.get(), &Wyn::QAlarmSchemeListDlg::sgnInitAlarmScheme);
    list->OnBnClickedBtnAdd();
    ASSERT_EQ(init.count(), 1);
    init.at(0).at(0).value<Wyn::AlarmScheme_t*>()->strName = "New";
    EXPECT_EQ(6, list->SubmitAlarmScheme(false));
    EXPECT_EQ(Model()->rowCount(), 1);
    EXPECT_TRUE(boxes.texts.isEmpty());
    // The maximum still counts only the listed scheme's record.
    std::ofstream("Localcfg.ini") << "[AlarmSchemeMaxNum]\nmaxnum=2\n";
    Open();
    fake.saveResult = 0;
    list->OnBnClickedBtnAdd();
    EXPECT_TRUE(boxes.texts.isEmpty());
    // Adding a listed name changes nothing.
    QSignalSpy again(list.get(), &Wyn::QAlarmSchemeListDlg::sgnInitAlarmScheme);
    list->OnBnClickedBtnAdd();
    ASSERT_EQ(again.count(), 1);
    again.at(0).at(0).value<Wyn::AlarmScheme_t*>()->strName = "A";
    EXPECT_EQ(2, list->SubmitAlarmScheme(false));
    EXPECT_EQ(fake.saves.size(), 1u); // only the refused one
}

} // namespace

namespace {

TEST_F(SchemeList, HeaderBoxChecksEveryRowAndFollowsThem)
{
    Add(1, "A", 0, 1);
    Add(2, "B", 0, 1);
    Open();
    auto* header = qobject_cast<Wyn::QCheckBoxHeader*>(list->m_listAlarmScheme->horizontalHeader());
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(5, header->height() / 2));
    EXPECT_EQ(Model()->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(Model()->item(1, 0)->checkState(), Qt::Checked);
    Model()->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(header->CheckState(0), int(QStyle::State_Off));
    Model()->item(1, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(header->CheckState(0), int(QStyle::State_On));
    // A box of a selected row sets the box of every selected row (one row here).
    list->m_listAlarmScheme->selectRow(0);
    Model()->item(0, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Model()->item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(header->CheckState(0), int(QStyle::State_Off));
}

// A list that goes without UnInit takes its listener off the analysis
// component, which would deliver to it otherwise.
TEST_F(SchemeList, AListThatGoesTakesItsListenerOffTheComponent)
{
    Open();
    ASSERT_EQ(static_cast<Wyn::IAlarmListener*>(list.get()), fake.listener);
    list.reset();
    EXPECT_EQ(nullptr, fake.listener);
}

} // namespace
