// The alarm-type names of the English catalogue: every word spelled (the
// system's British word list), no two types under one name, and each name
// whole where the scheme wizard lists it (the alarm-type tree of its source
// page, whatever group holds it, and the drop-down lists of its alarm-type
// boxes) and in the alarm query's condition box, in English and in Chinese
// under the console's sheet.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>

#include "ConsoleLook.h"
#include "TextFit.h"
#include "components/AlarmAnalyse/AlarmTypeInfo.h"
#include "ui/AlarmScheme/IConfigAlarmSchemeProvider.h"
#include "ui/AlarmScheme/QAlarmSchemeConfigDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeGlobalDlg.h"
#include "ui/AlarmScheme/SchemePages.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeSourceDlg.h"
#include "ui/AlarmScheme/SchemeWizardTables.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QZVComboBox.h"
#include "ui/query/QQueryAlarmCtrl.h"
#include "ui/query/qqueryalarmcondwnd.h"

namespace {

QApplication* App()
{
    static int argc = 1;
    static char name[] = "test_alarm_type_names";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}
[[maybe_unused]] QApplication* const kApp = App();

// Trade words of power and environment sensors that the general word list lacks.
const char* const kTradeWords[] = {"inverter", "conductance"};

QSet<QString> WordList()
{
    QSet<QString> words;
    QFile file(QStringLiteral("/usr/share/dict/british-english"));
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& w : file.readAll().split('\n'))
            words.insert(QString::fromUtf8(w).toLower());
    for (const char* w : kTradeWords)
        words.insert(QLatin1String(w));
    return words;
}

// The words of name the list lacks; codes in capitals ("UPS", "DBCB") stand as they are.
QStringList Misspelt(const QString& name, const QSet<QString>& words)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QStringList out;
    for (auto it = word.globalMatch(name); it.hasNext();) {
        const QString w = it.next().captured(0);
        const bool code = w.size() <= 5 && w == w.toUpper();
        if (!code && !words.contains(w.toLower()))
            out << w;
    }
    return out;
}

class Provider : public Wyn::IConfigAlarmSchemeProvider {
public:
    void LockConfigAlarmScheme() override {}
    Wyn::AlarmScheme_t* GetConfigAlarmScheme() override { return &scheme; }
    void UnLockConfigAlarmScheme() override {}
    Wyn::AlarmScheme_t scheme;
};

// The shipped English table's types, named as the wizard names them.
Wyn::AlarmTypeSoundMap ShippedTypes()
{
    static bool loaded = false;
    if (!loaded) {
        const QByteArray path = qgetenv("TOLVA_BIN_DIR") + "/AlarmTypeInfo_en.xml";
        EXPECT_EQ(LoadAlarmTypeInfoFile(path.constData()), 0) << path.constData();
        loaded = true;
    }
    Wyn::AlarmTypeSoundMap types;
    Wyn::BuildAlarmTypeMap(2, types);
    return types;
}

TEST(AlarmTypeNames, EnglishNamesAreSpelledAndEachTypeHasItsOwn)
{
    testkit::Translators translators(testkit::LanguageFolder(QStringLiteral("en")));
    ASSERT_GT(translators.Count(), 10u);
    const QSet<QString> words = WordList();
    ASSERT_GT(words.size(), 50000);
    const Wyn::AlarmTypeSoundMap types = ShippedTypes();
    ASSERT_GT(types.size(), 100u);
    QMap<QString, int> owner;
    QStringList faults;
    for (const auto& e : types) {
        const QString shown = Wyn::QCommon::CovertAlarmNameByType(e.first);
        for (const QString& name : {shown, QString::fromStdString(e.second.strName)}) {
            const QStringList bad = Misspelt(name, words);
            if (!bad.isEmpty())
                faults << QStringLiteral("%1 \"%2\": %3").arg(e.first).arg(name, bad.join(QLatin1Char(' ')));
        }
        if (owner.contains(shown))
            faults << QStringLiteral("%1 and %2 both \"%3\"").arg(owner[shown]).arg(e.first).arg(shown);
        owner.insert(shown, e.first);
    }
    // The shipped file's own names, read as the file holds them.
    QFile file(QString::fromUtf8(qgetenv("TOLVA_BIN_DIR")) + QStringLiteral("/AlarmTypeInfo_en.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression named(QStringLiteral("id=\"(\\d+)\" name=\"([^\"]*)\""));
    int read = 0;
    for (auto it = named.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext(); ++read) {
        const auto m = it.next();
        const QStringList bad = Misspelt(m.captured(2), words);
        if (!bad.isEmpty())
            faults
                << QStringLiteral("file %1 \"%2\": %3").arg(m.captured(1), m.captured(2), bad.join(QLatin1Char(' ')));
    }
    EXPECT_GT(read, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

class AlarmTypeLists : public ::testing::TestWithParam<const char*>, protected testkit::ConsoleHolder {
protected:
    void SetUp() override { EnterConsole(); }
    void TearDown() override { LeaveConsole(); }

    // Every cut text of view's rows, each row scrolled into sight with the view at its left edge.
    static QStringList CutRows(QAbstractItemView* view, const QModelIndexList& rows)
    {
        QStringList cut;
        for (const QModelIndex& row : rows) {
            view->scrollTo(row);
            view->horizontalScrollBar()->setValue(0);
            QCoreApplication::processEvents();
            const QString text = row.data().toString();
            for (const TextFit::Fault& f : TextFit::Check(view))
                if (f.text == text && !cut.contains(f.Line()))
                    cut << f.Line();
        }
        return cut;
    }
    static QModelIndexList Rows(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
    {
        QModelIndexList rows;
        for (int r = 0; r < model->rowCount(parent); ++r) {
            const QModelIndex i = model->index(r, 0, parent);
            rows << i;
            rows += Rows(model, i);
        }
        return rows;
    }
    // The cut names of box's drop-down list, opened as the operator opens it.
    static QStringList CutInList(QComboBox* box)
    {
        box->showPopup();
        QCoreApplication::processEvents();
        const QStringList cut = CutRows(box->view(), Rows(box->model()));
        box->hidePopup();
        return cut;
    }
};

TEST_P(AlarmTypeLists, EveryNameIsWholeInTheSchemeWizard)
{
    testkit::Translators translators(testkit::LanguageFolder(QLatin1String(GetParam())));
    ASSERT_GT(translators.Count(), 10u);
    Wyn::AlarmTypeSoundMap types = ShippedTypes();
    Provider provider;
    provider.scheme.mapSoundTable = types;
    QStringList faults;

    auto* source = new Wyn::QAlarmSchemeSourceDlg(nullptr);
    source->SetConfigProvider(&provider);
    const Wyn::SourceAlarmTypeMap sources;
    source->LoadScheme(&types, &sources);
    ShowInConsole(source, QSize(1007, 570));
    source->m_treeAlarmType->expandAll();
    QCoreApplication::processEvents();
    const QModelIndexList rows = Rows(source->m_treeAlarmType->model());
    EXPECT_GT(rows.size(), 100);
    const QString screens = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    if (!screens.isEmpty() && QDir().mkpath(screens))
        source->grab().save(screens + QStringLiteral("/alarmtypes_%1.png").arg(QLatin1String(GetParam())));
    // The tree keeps the width its names need, and no widget beside it covers them.
    QTreeWidget* tree = source->m_treeAlarmType;
    EXPECT_GE(tree->width(), tree->minimumWidth());
    for (QWidget* other : tree->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != tree && other->isVisible() && other->geometry().intersects(tree->geometry()))
            faults << QStringLiteral("source tree covered by ") + other->objectName();
    for (const QString& f : CutRows(tree, rows))
        faults << QStringLiteral("source tree: ") + f;
    for (const QString& f : CutInList(source->m_cmbAlarmType))
        faults << QStringLiteral("source filter: ") + f;

    auto* global = new Wyn::QAlarmSchemeGlobalDlg(nullptr);
    global->SetConfigProvider(&provider);
    global->LoadScheme(types, Wyn::OPERATOR_SCHEME_ADD);
    ShowInConsole(global, QSize(1007, 570));
    for (const QString& f : CutInList(global->m_comboAlarmType))
        faults << QStringLiteral("sound type: ") + f;

    auto* link = new Wyn::QAlarmSchemeLinkDlg(nullptr);
    link->SetConfigProvider(&provider);
    link->InitLinkSources(&types);
    ShowInConsole(link, QSize(1007, 570));
    for (const QString& f : CutInList(link->m_cmbAlarmType))
        faults << QStringLiteral("link filter: ") + f;
    // The link page's filter row: the type box beside its caption and the name's, none over another.
    QList<QWidget*> row;
    for (QWidget* w :
         link->m_cmbAlarmType->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && qAbs(w->geometry().center().y() - link->m_cmbAlarmType->geometry().center().y()) < 8)
            row << w;
    EXPECT_GE(row.size(), 4);
    for (int i = 0; i < row.size(); ++i)
        for (int j = i + 1; j < row.size(); ++j)
            if (row[i]->geometry().intersects(row[j]->geometry()))
                faults << QStringLiteral("link filter row: %1 %2 over %3 %4")
                              .arg(row[i]->objectName())
                              .arg(row[i]->geometry().right())
                              .arg(row[j]->objectName())
                              .arg(row[j]->geometry().left());

    // The alarm query's condition box.
    auto* query = new Wyn::qqueryalarmcondwnd(nullptr);
    ShowInConsole(query, QSize(240, 60));
    for (const QString& f : CutInList(query->AlarmTypeBox()))
        faults << QStringLiteral("query condition: ") + f;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The alarm query's condition boxes lie inside the query panel at the 190 pixels the alarm
// centre gives it, their captions whole beside them.
TEST_P(AlarmTypeLists, QueryConditionBoxesStayInsideThePanel)
{
    testkit::Translators translators(testkit::LanguageFolder(QLatin1String(GetParam())));
    ASSERT_GT(translators.Count(), 10u);
    auto* panel = new Wyn::QQueryAlarmCtrl(nullptr);
    ShowInConsole(panel, QSize(190, 633));
    auto* conditions = panel->findChild<Wyn::qqueryalarmcondwnd*>();
    ASSERT_NE(conditions, nullptr);
    const QRect inside(conditions->mapTo(panel, QPoint(0, 0)), conditions->size());
    for (QWidget* box :
         {static_cast<QWidget*>(conditions->AlarmTypeBox()), static_cast<QWidget*>(conditions->DealWithBox())}) {
        const QRect at(box->mapTo(panel, QPoint(0, 0)), box->size());
        EXPECT_TRUE(inside.contains(at) && panel->rect().contains(at))
            << box->objectName().toStdString() << " at " << at.x() << "+" << at.width() << " in " << inside.x() << "+"
            << inside.width() << " of " << panel->width();
    }
    QStringList cut;
    for (const TextFit::Fault& f : TextFit::Check(conditions))
        cut << f.Line();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The wizard's info step: the step marks whole below the window's top edge, and the sound
// rows' captions apart from the fields beside them.
TEST_P(AlarmTypeLists, WizardInfoStepKeepsItsMarksAndCaptionsApart)
{
    testkit::Translators translators(testkit::LanguageFolder(QLatin1String(GetParam())));
    ASSERT_GT(translators.Count(), 10u);
    auto* wizard = new Wyn::QAlarmSchemeConfigDlg(nullptr, Wyn::DefaultSchemePages());
    Wyn::AlarmScheme_t scheme;
    scheme.strName = "HQ Roof North";
    scheme.mapSoundTable = ShippedTypes();
    wizard->InitAlarmScheme(&scheme, Wyn::OPERATOR_SCHEME_ADD);
    ShowInConsole(wizard);
    QStringList faults;
    for (const char* name : {"m_btnGlobal", "m_btnAlarmSource", "m_btnLinkVideo"}) {
        auto* mark = wizard->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(mark, nullptr) << name;
        if (mark->y() < 2 || mark->height() < mark->sizeHint().height())
            faults << QStringLiteral("%1 at %2, %3 high of %4")
                          .arg(QLatin1String(name))
                          .arg(mark->y())
                          .arg(mark->height())
                          .arg(mark->sizeHint().height());
    }
    const std::pair<const char*, const char*> pairs[] = {{"m_label9", "m_comboAlarmType"},
                                                         {"m_label10", "m_editSoundPath"},
                                                         {"m_labelSounLoopCount", "m_LineEditSounLoopCount"}};
    for (const auto& p : pairs) {
        auto* caption = wizard->findChild<QWidget*>(QLatin1String(p.first));
        auto* field = wizard->findChild<QWidget*>(QLatin1String(p.second));
        ASSERT_TRUE(caption && field) << p.first;
        const int gap =
            field->mapTo(wizard, QPoint(0, 0)).x() - caption->mapTo(wizard, QPoint(caption->width(), 0)).x();
        if (gap < 4)
            faults
                << QStringLiteral("%1 %2 px from %3").arg(QLatin1String(p.first)).arg(gap).arg(QLatin1String(p.second));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, AlarmTypeLists, ::testing::Values("en", "zh"));

} // namespace
