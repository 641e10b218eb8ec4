// The alarm-scheme list in the operator's window under Xvfb, the control
// loaded as tolva-page loads it and logged in to tolva-sim, driven with
// xdotool: the simulator's schemes in byte order with their icons, a status
// toggle saved and answered, the answer watchdog, the refusals, and a
// saved scheme's documents as Python's XML reader sees them.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTimeEdit>
#include <QTreeView>
#include <QTreeWidget>
#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "PageWindow.h"
#include "ProgressPanel/ProgressPanel.h"
#include "axserver/QAxFactory.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "tests/page/ControlFixture.h"
#include "tests/simulator/SimProcess.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("alarm_scheme_sim", "1600x900x24"));

template <typename Pred>
bool WaitFor(Pred pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void ClickAt(const QPoint& at)
{
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
}

// A scheme of two rules: motion on the roof encoder's channel 2, linked to
// the siren and the reception dome, and the server room's smoke input.
std::string YardScheme()
{
    return "<Alarm><AlarmMetadata schemeID=\"7001\" templateID=\"2\" schemeName=\"Yard\" configType=\"0\">"
           "<Other><![CDATA[yard watch]]></Other></AlarmMetadata>"
           "<AlarmLink schemeID=\"7001\" ruleID=\"0\"><Todo><![CDATA[<AlarmConfig><Notice>"
           "<AlarmType id=\"3\" name=\"motion detect\" file=\"./Sound/motion.wav\"/></Notice><Other>"
           "<PlaySoundLoop value=\"1\"/><LoopCount value=\"0\"/><AlarmAlwaysFlash value=\"1\"/>"
           "<AutoShowPic value=\"0\"/><TimePeriod defaultlevel=\"2\" divide=\"1\">"
           "<Period beginhour=\"8\" beginmin=\"0\" beginsec=\"0\" endhour=\"12\" endmin=\"0\" endsec=\"0\" "
           "level=\"4\"/>"
           "</TimePeriod></Other><LinkAction><Action ruleID=\"0\"><Content deviceid=\"1000006$4$0$1\" staytime=\"20\" "
           "autoopen=\"1\" devicename=\"Siren\"/></Action></LinkAction><LinkVideo><Video ruleID=\"0\">"
           "<Content deviceid=\"1000002$1$0$1\" staytime=\"30\" prepoint=\"2\" devicename=\"Reception Dome\"/>"
           "</Video></LinkVideo></AlarmConfig>]]></Todo></AlarmLink>"
           "<AlarmEnable schemeID=\"7001\" ruleID=\"0\"><Type><AlarmType type=\"3\" baseType=\"motion detect\"/></Type>"
           "<Object><Device id=\"1000001\"><Channel num=\"2\"/></Device></Object></AlarmEnable>"
           "<AlarmEnable schemeID=\"7001\" ruleID=\"1\"><Type><AlarmType type=\"2\" baseType=\"external "
           "alarm\"/></Type>"
           "<Object><Device id=\"1000006\"><Input num=\"1\"/></Device></Object></AlarmEnable></Alarm>";
}

std::string Unescape(const std::string& line)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            const char c = line[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += line[i];
        }
    }
    return out;
}

QStringList AllTexts(QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        out << i.data().toString() << AllTexts(model, i);
    }
    return out;
}

QModelIndex FindText(QAbstractItemModel* model, const QString& text, const QModelIndex& parent = QModelIndex())
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        if (i.data().toString() == text)
            return i;
        const QModelIndex below = FindText(model, text, i);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// The organisation tree inside a holder: its tree view with the most rows.
QTreeView* TreeIn(QWidget* holder)
{
    QTreeView* best = nullptr;
    for (QTreeView* v : holder->findChildren<QTreeView*>())
        if (v->model() && (!best || v->model()->rowCount() > best->model()->rowCount()))
            best = v;
    return best;
}

void ClickWidget(QWidget* w)
{
    ClickAt(w->mapToGlobal(w->rect().center()));
}

// Checks a tree row by its text as a click on its box would.
bool CheckTreeRow(QAbstractItemView* tree, const QString& text)
{
    const QModelIndex i = FindText(tree->model(), text);
    return i.isValid() && tree->model()->setData(i, Qt::Checked, Qt::CheckStateRole);
}

class SchemeListSim : public pagetest::ControlFixture {
protected:
    void SetUp() override
    {
        if (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).find("Wizard") !=
            std::string::npos) {
            // The alarm host's smoke detector and siren and the roof hatch contact with
            // every right.
            std::ifstream in(simtest::demoOrg(), std::ios::binary);
            std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const char* id : {"1000006$3$0$1\"", "1000006$4$0$1\"", "1000001$3$0$1\""}) {
                const size_t at = org.find(id);
                ASSERT_NE(at, std::string::npos);
                org.insert(at + std::strlen(id), " rights=\"1111111111111111\"");
            }
            const std::string path = config.filePath(QStringLiteral("org.xml")).toStdString();
            std::ofstream(path, std::ios::binary) << org;
            ASSERT_TRUE(sim.start({"--org", path, "--user", "admin", "--password", "s3cret"}) && sim.waitListening());
        } else {
            ASSERT_TRUE(sim.startDefault());
        }
        Put(20, 0, 0, "NoTemplate", MiniScheme(7020, "NoTemplate"));
        Put(21, 0, 1, "alpha", MiniScheme(7021, "alpha"));
        Put(22, 0, 2, "Yard", YardScheme());
        ASSERT_NO_FATAL_FAILURE(LoadControl());
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ASSERT_NO_FATAL_FAILURE(LogIn());
        ASSERT_EQ(canShow(5), 1);
        QString error;
        ASSERT_TRUE(window->ClickMenu(QStringLiteral("Alarm schemes"), &error)) << error.toStdString();
        ASSERT_TRUE(WaitFor([&] { return Module() && Module()->isVisible() && Table(); }, 30000));
        ASSERT_TRUE(WaitFor([&] { return Rows() == 6; }, 30000)) << Rows();
        // Rows are filled as the schemes' files come in: every file read, the rows stand
        // still, so that a row found is the row a click then reaches.
        ASSERT_TRUE(WaitFor(
            [&] {
                const std::string journal = sim.command("schemes journal") + ",";
                for (const char* id : {"1", "2", "3", "20", "21", "22"})
                    if (journal.find(std::string("file:") + id + ",") == std::string::npos)
                        return false;
                return true;
            },
            30000))
            << sim.command("schemes journal");
        // The module takes its final place once its layout has run: a click aimed
        // before lands a row off, or beside the table.
        ASSERT_TRUE(TableSettled(30000));
        answer.setInterval(50);
        QObject::connect(&answer, &QTimer::timeout, [this] { AnswerModal(); });
        answer.start();
    }
    void TearDown() override
    {
        okAnswers = true;
        CloseControl();
    }
    static std::string MiniScheme(int id, const std::string& name)
    {
        const std::string sid = std::to_string(id);
        return "<Alarm><AlarmMetadata schemeID=\"" + sid + "\" templateID=\"1\" schemeName=\"" + name +
               "\"/><AlarmLink schemeID=\"" + sid +
               "\"><Todo><![CDATA[<AlarmConfig><Other><TimePeriod defaultlevel=\"1\" divide=\"0\"/></Other>"
               "</AlarmConfig>]]></Todo></AlarmLink></Alarm>";
    }
    void Put(int dbId, int status, int templateId, const std::string& name, const std::string& xml)
    {
        const std::string path = config.filePath(QString::fromStdString(name + ".xml")).toStdString();
        std::ofstream(path, std::ios::binary) << xml;
        ASSERT_EQ("ok put=" + std::to_string(dbId),
                  sim.command("schemes put " + std::to_string(dbId) + " " + std::to_string(status) + " " +
                              std::to_string(templateId) + " " + name + " " + path));
    }
    // Every message box is answered (OK, or Cancel for questions when okAnswers is off) and its text kept.
    void AnswerModal()
    {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (auto* files = qobject_cast<QFileDialog*>(box)) {
            files->setDirectory(QFileInfo(filePath).absolutePath());
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(filePath).fileName());
            QMetaObject::invokeMethod(files, "done", Q_ARG(int, QDialog::Accepted));
            return;
        }
        if (auto* text = box->findChild<QLabel*>(QStringLiteral("m_txtMsg")))
            messages << text->text();
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("m_btnOk"));
        auto* cancel = box->findChild<QPushButton*>(QStringLiteral("m_btnCancel"));
        if (!okAnswers && cancel && cancel->isVisible())
            cancel->click();
        else if (ok && ok->isVisible())
            ok->click();
        else
            box->reject();
    }
    // True once the table's place and size on the screen have held for a second.
    bool TableSettled(int ms)
    {
        QRect last;
        QElapsedTimer t, still;
        t.start();
        still.start();
        while (t.elapsed() < ms) {
            const QRect now(Table()->viewport()->mapToGlobal(QPoint(0, 0)), Table()->viewport()->size());
            if (now != last) {
                last = now;
                still.restart();
            } else if (still.elapsed() >= 1000) {
                return true;
            }
            QTest::qWait(50);
        }
        return false;
    }
    QWidget* Module() const
    {
        for (QWidget* w : control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (qstrcmp(w->metaObject()->className(), "Wyn::QAlarmSchemeMainDlg") == 0)
                return w;
        return nullptr;
    }
    QTableView* Table() const { return Module()->findChild<QTableView*>(QStringLiteral("m_listAlarmScheme")); }
    int Rows() const { return Table() ? Table()->model()->rowCount() : -1; }
    QString Cell(int row, int column) const { return Table()->model()->index(row, column).data().toString(); }
    int RowOf(const QString& name) const
    {
        for (int row = 0; row < Rows(); ++row)
            if (Cell(row, 3) == name)
                return row;
        return -1;
    }
    int Status(int row) const { return Table()->model()->index(row, 1).data(Qt::UserRole).toInt(); }
    void ClickCell(int row, int column)
    {
        QTableView* t = Table();
        ClickAt(t->viewport()->mapToGlobal(t->visualRect(t->model()->index(row, column)).center()));
    }
    bool SawMessage(const QString& text, int ms)
    {
        return WaitFor([&] { return messages.contains(text); }, ms);
    }
    QImage Shot(const QString& name)
    {
        const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
        const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + name));
        return shot;
    }
    std::string Shown(int dbId) { return sim.command("schemes show " + std::to_string(dbId)); }
    // A new scheme in the wizard: the general page (the name and description, 08:00:00-12:00:00 at
    // level 3), then the source page.
    void ToSourcePage(const QString& schemeName, const QString& description = QString())
    {
        QWidget* module = Module();
        wizard = module->findChild<QWidget*>(QStringLiteral("QAlarmSchemeConfigDlg"));
        ASSERT_NE(nullptr, wizard);
        ClickWidget(module->findChild<QPushButton*>(QStringLiteral("m_btnAdd")));
        ASSERT_TRUE(WaitFor([&] { return wizard->isVisible(); }, 30000));

        // General page: the name, subsections 08:00:00-12:00:00 at level 3.
        auto* general = wizard->findChild<QWidget*>(QStringLiteral("QAlarmSchemeGlobalDlg"));
        ASSERT_TRUE(general && general->isVisible());
        auto* name = general->findChild<QLineEdit*>(QStringLiteral("m_editSchemeName"));
        ClickWidget(name);
        QTest::keyClicks(name, schemeName);
        if (!description.isEmpty())
            general->findChild<QTextEdit*>(QStringLiteral("m_editSchemeDsc"))->setPlainText(description);
        ClickWidget(general->findChild<QAbstractButton*>(QStringLiteral("m_btnDivide")));
        general->findChild<QTimeEdit*>(QStringLiteral("m_timeEditBegin1"))->setTime(QTime(8, 0));
        general->findChild<QTimeEdit*>(QStringLiteral("m_timeEditEnd1"))->setTime(QTime(12, 0));
        general->findChild<QComboBox*>(QStringLiteral("m_comboBoxLevel1"))->setCurrentIndex(2);
        QTest::qWait(200);
        Shot(QStringLiteral("general.png"));
        ClickWidget(wizard->findChild<QPushButton*>(QStringLiteral("m_btnNext")));

        source = wizard->findChild<QWidget*>(QStringLiteral("QAlarmSchemeSourceDlg"));
        ASSERT_TRUE(WaitFor([&] { return source->isVisible(); }, 10000)) << messages.join('|').toStdString();
    }
    // Chooses the alarm type, which filters the tree, waits for the inputs and, unless
    // rowsAfter is negative, checks and adds them.
    void AddSources(int type, const QStringList& inputs, int rowsAfter)
    {
        auto* types = source->findChild<QTreeWidget*>(QStringLiteral("m_treeAlarmType"));
        types->expandAll();
        QTreeWidgetItem* alert = nullptr;
        QStringList typeTexts;
        for (QTreeWidgetItemIterator it(types); *it; ++it) {
            typeTexts << (*it)->text(0);
            if ((*it)->data(0, Qt::UserRole).toInt() == type)
                alert = *it;
        }
        Shot(QStringLiteral("sources.png"));
        ASSERT_NE(nullptr, alert) << typeTexts.join('|').toStdString();
        types->scrollToItem(alert, QAbstractItemView::PositionAtCenter);
        QTest::qWait(100);
        ClickAt(types->viewport()->mapToGlobal(types->visualItemRect(alert).center()));
        QTreeView* sourceTree = nullptr;
        ASSERT_TRUE(WaitFor(
            [&] {
                return (sourceTree = TreeIn(source->findChild<QWidget*>("m_pTreeWidget"))) &&
                       sourceTree->model()->rowCount() > 0;
            },
            30000));
        const bool listed = WaitFor(
            [&] {
                sourceTree->expandAll();
                for (const QString& input : inputs)
                    if (!FindText(sourceTree->model(), input).isValid())
                        return false;
                return true;
            },
            30000);
        Shot(QStringLiteral("sources.png"));
        ASSERT_TRUE(listed) << AllTexts(sourceTree->model()).join('|').toStdString();
        if (rowsAfter < 0)
            return;
        for (const QString& input : inputs)
            ASSERT_TRUE(CheckTreeRow(sourceTree, input));
        ClickWidget(source->findChild<QPushButton*>(QStringLiteral("m_btnAdd")));
        auto* sources = source->findChild<QTableView*>(QStringLiteral("m_listCtrlSource"));
        QTest::qWait(300);
        ASSERT_TRUE(WaitFor([&] { return sources->model()->rowCount() == rowsAfter; }, 10000))
            << sources->model()->rowCount() << " " << messages.join('|').toStdString();
    }
    void ToLinkPage()
    {
        ClickWidget(wizard->findChild<QPushButton*>(QStringLiteral("m_btnNext")));
        link = wizard->findChild<QWidget*>(QStringLiteral("QAlarmSchemeLinkDlg"));
        ASSERT_TRUE(WaitFor([&] { return link->isVisible(); }, 10000)) << messages.join('|').toStdString();
    }

    QTimer answer;
    QStringList messages;
    bool okAnswers = true;
    QString filePath;
    QWidget* wizard = nullptr;
    QWidget* source = nullptr;
    QWidget* link = nullptr;
};

TEST_F(SchemeListSim, ListsSchemesInByteOrderWithTheirIcons)
{
    const QStringList names = {QStringLiteral("Holiday"),    QStringLiteral("Night intrusion"),
                               QStringLiteral("NoTemplate"), QStringLiteral("Smoke"),
                               QStringLiteral("Yard"),       QStringLiteral("alpha")};
    for (int row = 0; row < names.size(); ++row) {
        EXPECT_EQ(Cell(row, 3), names[row]) << row;
        EXPECT_EQ(Cell(row, 0), QString::number(row + 1)) << row;
    }
    EXPECT_EQ(Cell(RowOf(QStringLiteral("Smoke")), 4), QStringLiteral("server room smoke to siren"));
    EXPECT_EQ(Cell(RowOf(QStringLiteral("Yard")), 2), QStringLiteral("Nights"));
    EXPECT_EQ(Cell(RowOf(QStringLiteral("NoTemplate")), 2).trimmed(), QString());
    QTest::qWait(300);
    const QImage shot = Shot(QStringLiteral("list.png"));
    const QString skin = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/skin/theme/QAlarmCtrl/");
    const QImage launch(skin + QStringLiteral("sch_launch.PNG"));
    const QImage close(skin + QStringLiteral("sch_close.PNG"));
    ASSERT_FALSE(launch.isNull());
    ASSERT_FALSE(close.isNull());
    // Each row's action cell shows its status picture: pixels sampled over the cell match
    // that picture (drawn centred) better than the other one.
    QTableView* t = Table();
    for (int row = 0; row < Rows(); ++row) {
        const QRect cell = t->visualRect(t->model()->index(row, 1));
        const QPoint origin = t->viewport()->mapTo(window.get(), cell.topLeft()) * shot.devicePixelRatio();
        auto distance = [&](const QImage& picture) {
            const int left = cell.width() / 2 - picture.width() / 2, top = cell.height() / 2 - picture.height() / 2;
            long sum = 0;
            int n = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor p = picture.pixelColor(x, y);
                    if (p.alpha() < 250)
                        continue;
                    const QColor s = shot.pixelColor(origin + QPoint(left + x, top + y));
                    sum +=
                        std::abs(p.red() - s.red()) + std::abs(p.green() - s.green()) + std::abs(p.blue() - s.blue());
                    ++n;
                }
            return n ? double(sum) / n : 1e9;
        };
        const bool open = Status(row) == 1;
        const double own = distance(open ? close : launch), other = distance(open ? launch : close);
        EXPECT_LT(own, 12.0) << Cell(row, 3).toStdString();
        EXPECT_LT(own, other) << Cell(row, 3).toStdString();
    }
}

TEST_F(SchemeListSim, ToggleSavesAndTheAnswerReloads)
{
    // A closed scheme with a template opens: a save with status 1 and its template.
    const int yard = RowOf(QStringLiteral("Yard"));
    ASSERT_EQ(Status(yard), 0);
    ClickCell(yard, 1);
    ASSERT_TRUE(
        WaitFor([&] { return sim.command("schemes journal").find("save:22:Yard:1:2") != std::string::npos; }, 30000))
        << sim.command("schemes journal");
    ASSERT_TRUE(WaitFor(
        [&] { return RowOf(QStringLiteral("Yard")) >= 0 && Status(RowOf(QStringLiteral("Yard"))) == 1; }, 30000));

    // What the simulator received, read by Python's xml.etree.
    const std::string shown = Shown(22);
    ASSERT_EQ(shown.rfind("ok status=1 template=2 xml=", 0), 0u) << shown;
    const QString path = config.filePath(QStringLiteral("saved.xml"));
    std::ofstream(path.toStdString(), std::ios::binary) << Unescape(shown.substr(shown.find("xml=") + 4));
    const char* script = R"PY(
import re, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
m = root.find('AlarmMetadata')
print('meta', m.get('schemeID'), m.get('templateID'), m.get('schemeName'), m.findtext('Other'))
todo = root.find('AlarmLink').findall('Todo')[0].text
# The configuration's own declaration spells its names capitalised, which strict readers refuse.
c = ET.fromstring(re.sub(r'^\s*<\?xml[^>]*\?>', '', todo))
o = c.find('Other')
print('other', o.find('PlaySoundLoop').get('value'), o.find('LoopCount').get('value'),
      o.find('AlarmAlwaysFlash').get('value'), o.find('AutoShowPic').get('value'))
tp = o.find('TimePeriod')
print('period', tp.get('defaultlevel'), tp.get('divide'),
      [(p.get('beginhour'), p.get('endhour'), p.get('level')) for p in tp.findall('Period')])
print('notice', [(a.get('id'), a.get('file')) for a in c.find('Notice')])
print('action', [(a.get('ruleID'), [(x.get('deviceid'), x.get('autoopen'), x.get('staytime')) for x in a]) for a in c.find('LinkAction')])
print('video', [(v.get('ruleID'), [(x.get('deviceid'), x.get('prepoint'), x.get('staytime')) for x in v]) for v in c.find('LinkVideo')])
for e in root.findall('AlarmEnable'):
    t = e.find('Type/AlarmType')
    d = e.find('Object/Device')
    print('enable', e.get('schemeID'), e.get('ruleID'), t.get('type'), t.get('baseType'), d.get('id'),
          [x.get('num') for x in d.findall('Channel')], [x.get('num') for x in d.findall('Input')])
)PY";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    ASSERT_TRUE(python.waitForFinished(30000));
    const QString out = QString::fromUtf8(python.readAllStandardOutput());
    EXPECT_EQ(out, QStringLiteral("meta 7001 2 Yard yard watch\n"
                                  "other 1 0 1 0\n"
                                  "period 2 1 [('8', '12', '4')]\n"
                                  "notice [('3', './Sound/motion.wav')]\n"
                                  "action [('0', [('1000006$4$0$1', '1', '20')])]\n"
                                  "video [('0', [('1000002$1$0$1', '2', '30')])]\n"
                                  "enable 7001 0 3 motion detect 1000001 ['2'] []\n"
                                  "enable 7001 1 2 external alarm 1000006 [] ['1']\n"))
        << QString::fromUtf8(python.readAllStandardError()).toStdString();
}

TEST_F(SchemeListSim, RefusalsAndTheAnswerWatchdog)
{
    // A closed scheme without template is not opened.
    ClickCell(RowOf(QStringLiteral("NoTemplate")), 1);
    ASSERT_TRUE(SawMessage(QStringLiteral("Please select launch time first"), 20000))
        << messages.join('|').toStdString();
    EXPECT_EQ(Status(RowOf(QStringLiteral("NoTemplate"))), 0);

    // An open scheme is not deleted.
    QStandardItemModel* model = qobject_cast<QStandardItemModel*>(Table()->model());
    ASSERT_NE(model, nullptr);
    model->item(RowOf(QStringLiteral("Smoke")), 0)->setCheckState(Qt::Checked);
    QWidget* del = Module()->findChild<QWidget*>(QStringLiteral("m_btnDel"));
    ClickAt(del->mapToGlobal(del->rect().center()));
    ASSERT_TRUE(SawMessage(QStringLiteral("Alarm scheme Smoke is on and cannot be deleted"), 20000))
        << messages.join('|').toStdString();
    EXPECT_GE(RowOf(QStringLiteral("Smoke")), 0);
    EXPECT_EQ(sim.command("schemes journal").find("delete:"), std::string::npos);

    // The simulator holds its answers: ten seconds after the save the list gives up and reloads.
    ASSERT_EQ("ok hold on", sim.command("hold on"));
    ClickCell(RowOf(QStringLiteral("Holiday")), 1);
    QElapsedTimer since;
    since.start();
    ASSERT_TRUE(SawMessage(QStringLiteral("Not saved for too long."), 40000)) << messages.join('|').toStdString();
    EXPECT_GE(since.elapsed(), 9000);
    ASSERT_EQ("ok hold off", sim.command("hold off"));
}

TEST_F(SchemeListSim, ChangeOfTheEditedSchemeByAnotherClientAsksAndReloads)
{
    // The operator opens "Yard" for modifying; another client changes it.
    QTableView* t = Table();
    const QPoint at =
        t->viewport()->mapToGlobal(t->visualRect(t->model()->index(RowOf(QStringLiteral("Yard")), 3)).center());
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")});
    QWidget* wizard = Module()->findChild<QWidget*>(QStringLiteral("QAlarmSchemeConfigDlg"));
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(WaitFor([&] { return wizard->isVisible() && !Table()->isVisible(); }, 20000));
    // The wizard holds "Yard": the notice below names it.
    auto* name = wizard->findChild<QLineEdit*>(QStringLiteral("m_editSchemeName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), "Yard");
    ASSERT_EQ(sim.command("notify fun 88 0 10.1.2.3 22 0").rfind("ok", 0), 0u);
    ASSERT_TRUE(SawMessage(QStringLiteral("The scheme has been modified by 10.1.2.3. Update the data?"), 30000))
        << messages.join('|').toStdString();
    ASSERT_TRUE(WaitFor([&] { return !wizard->isVisible() && Table()->isVisible(); }, 20000));
    EXPECT_EQ(Rows(), 6);
}

TEST_F(SchemeListSim, ExportedSchemesImportIntoAFreshSimulator)
{
    QStandardItemModel* model = qobject_cast<QStandardItemModel*>(Table()->model());
    for (const char* name : {"Holiday", "Yard", "alpha"})
        model->item(RowOf(QLatin1String(name)), 0)->setCheckState(Qt::Checked);
    filePath = config.filePath(QStringLiteral("package.xml"));
    QWidget* exportButton = Module()->findChild<QWidget*>(QStringLiteral("m_btnExport"));
    ClickAt(exportButton->mapToGlobal(exportButton->rect().center()));
    ASSERT_TRUE(SawMessage(QStringLiteral("Alarm scheme exported."), 30000)) << messages.join('|').toStdString();
    QFile package(filePath);
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    EXPECT_TRUE(package.readAll().startsWith("3&"));

    // The operator logs out and into a fresh simulator where "alpha" is an open scheme.
    QAbstractButton* logout = nullptr;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->property("english").toString() == QLatin1String("Logout"))
            logout = b;
    ASSERT_NE(logout, nullptr);
    ClickAt(logout->mapToGlobal(logout->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return !window->IsConsoleShown(); }, 30000));
    simtest::SimProcess fresh;
    ASSERT_TRUE(fresh.startDefault());
    const std::string alpha = config.filePath(QStringLiteral("alpha-open.xml")).toStdString();
    std::ofstream(alpha, std::ios::binary) << MiniScheme(8000, "alpha");
    ASSERT_EQ("ok put=30", fresh.command("schemes put 30 1 1 alpha " + alpha));
    window->LoginWith(QStringLiteral("127.0.0.1"), fresh.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 60000));
    QString error;
    ASSERT_TRUE(window->ClickMenu(QStringLiteral("Alarm schemes"), &error)) << error.toStdString();
    ASSERT_TRUE(WaitFor([&] { return Module() && Module()->isVisible() && Rows() == 4; }, 30000)) << Rows();

    messages.clear();
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QWidget* importButton = Module()->findChild<QWidget*>(QStringLiteral("m_btnImport"));
    ClickAt(importButton->mapToGlobal(importButton->rect().center()));
    ASSERT_TRUE(SawMessage(QStringLiteral("Scheme files imported:2."), 30000)) << messages.join('|').toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("Alarm scheme alpha is on and cannot be deleted")));
    ASSERT_TRUE(
        WaitFor([&] { return fresh.command("schemes journal").find("save:32:Yard") != std::string::npos; }, 30000))
        << fresh.command("schemes journal");
    const std::string journal = fresh.command("schemes journal");
    EXPECT_NE(journal.find("delete:3"), std::string::npos) << journal; // the old "Holiday"
    EXPECT_NE(journal.find("save:31:Holiday:0:1"), std::string::npos) << journal;
    EXPECT_NE(journal.find("save:32:Yard:0:2"), std::string::npos) << journal;
    auto schemeId = [&](int dbId) {
        const std::string shown = fresh.command("schemes show " + std::to_string(dbId));
        EXPECT_EQ(shown.rfind("ok status=0 ", 0), 0u) << shown;
        const size_t at = shown.find("schemeID=\"");
        return at == std::string::npos ? 0LL : std::stoll(shown.substr(at + 10));
    };
    const long long t = schemeId(31); // the ids follow the one put first
    EXPECT_GE(t, before);
    EXPECT_LE(t, QDateTime::currentSecsSinceEpoch());
    EXPECT_EQ(schemeId(32), t + 1);
    ASSERT_TRUE(WaitFor([&] { return Rows() == 5 && RowOf(QStringLiteral("Yard")) >= 0; }, 30000)) << Rows();
    EXPECT_EQ(Status(RowOf(QStringLiteral("Yard"))), 0);
    factory->invoke(control, QStringLiteral("Logout"), {}, nullptr);
}

} // namespace

TEST_F(SchemeListSim, SchemeAddedInTheWizardReachesTheServer)
{
    // "control alert" leaves the alarm host's inputs; the smoke detector is added. The description,
    // typed on two lines, holds '='.
    ASSERT_NO_FATAL_FAILURE(ToSourcePage(QStringLiteral("Smoke watch"), QStringLiteral("Hall smoke\nlevel=3")));
    ASSERT_NO_FATAL_FAILURE(AddSources(81, {QStringLiteral("Smoke Detector")}, 1));
    ASSERT_NO_FATAL_FAILURE(ToLinkPage());

    // Link page: the source, its siren (auto start, 20 s) and the reception dome (preset 2, 30 s).
    auto* linkSources = link->findChild<QTableView*>(QStringLiteral("m_listCtrlSource"));
    ASSERT_EQ(linkSources->model()->rowCount(), 1);
    ClickAt(linkSources->viewport()->mapToGlobal(linkSources->visualRect(linkSources->model()->index(0, 1)).center()));
    QTest::qWait(300);
    ClickWidget(link->findChild<QPushButton*>(QStringLiteral("m_btnAlarmOutput")));
    QTest::qWait(300);
    Shot(QStringLiteral("links.png"));
    // No link chosen: finishing asks first, and OK saves the scheme as it is.
    messages.clear();
    ClickWidget(wizard->findChild<QPushButton*>(QStringLiteral("m_btnFinsh")));
    ASSERT_TRUE(WaitFor(
        [&] {
            return RowOf(QStringLiteral("Smoke watch")) >= 0 &&
                   sim.command("schemes journal").find(":Smoke watch:") != std::string::npos;
        },
        30000))
        << messages.join('|').toStdString() << sim.command("schemes journal");
    EXPECT_TRUE(messages.contains(QStringLiteral("Continue without linkage?")));
    const std::string journal = sim.command("schemes journal");
    const size_t at = journal.find(":Smoke watch:");
    ASSERT_NE(at, std::string::npos) << journal;
    const size_t from = journal.rfind("save:", at) + 5;
    const std::string shown = Shown(std::stoi(journal.substr(from, at - from)));
    ASSERT_NE(shown.find("xml="), std::string::npos) << shown;
    EXPECT_EQ("ok desc=Hall smoke\\nlevel=3", sim.command("schemes desc " + journal.substr(from, at - from)));
    const QString path = config.filePath(QStringLiteral("wizard.xml"));
    std::ofstream(path.toStdString(), std::ios::binary) << Unescape(shown.substr(shown.find("xml=") + 4));
    const char* script = R"PY(
import re, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print('name', root.find('AlarmMetadata').get('schemeName'))
c = ET.fromstring(re.sub(r'^\s*<\?xml[^>]*\?>', '', root.find('AlarmLink').findall('Todo')[0].text))
tp = c.find('Other/TimePeriod')
print('period', tp.get('divide'), [(p.get('beginhour'), p.get('endhour'), p.get('level')) for p in tp.findall('Period')])
for e in root.findall('AlarmEnable'):
    d = e.find('Object/Device')
    print('enable', e.find('Type/AlarmType').get('type'), d.get('id'), [x.get('num') for x in d.findall('Input')])
)PY";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardOutput().toStdString(), "name Smoke watch\n"
                                                            "period 1 [('8', '12', '3')]\n"
                                                            "enable 81 1000006 ['1']\n")
        << python.readAllStandardError().toStdString();
}

TEST_F(SchemeListSim, WizardSchemeWithLinksDrivesTheEngineLinkage)
{
    // "external alarm" leaves the ordinary alarm inputs: the roof hatch contact and its encoder.
    ASSERT_NO_FATAL_FAILURE(ToSourcePage(QStringLiteral("Roof watch")));
    ASSERT_NO_FATAL_FAILURE(AddSources(2, {QStringLiteral("Roof Hatch Contact")}, -1));
    // The tree is read again for the chosen type: only the encoder with its alarm input stays.
    QStringList inputTexts;
    const bool filtered = WaitFor(
        [&] {
            QTreeView* t = TreeIn(source->findChild<QWidget*>("m_pTreeWidget"));
            t->expandAll();
            inputTexts = AllTexts(t->model());
            return inputTexts.contains(QStringLiteral("Roof Hatch Contact")) &&
                   !inputTexts.contains(QStringLiteral("Smoke Detector"));
        },
        30000);
    ASSERT_TRUE(filtered) << inputTexts.join('|').toStdString();
    for (const char* gone : {"Server Room Alarm Host", "Main Entrance IPC", "Roof North", "Lobby Front Door"})
        EXPECT_FALSE(inputTexts.contains(QLatin1String(gone))) << inputTexts.join('|').toStdString();
    EXPECT_TRUE(inputTexts.contains(QStringLiteral("HQ Roof Encoder"))) << inputTexts.join('|').toStdString();
    // One alarm-input source: the smoke detector for "control alert".
    ASSERT_NO_FATAL_FAILURE(AddSources(81, {QStringLiteral("Smoke Detector")}, 1));
    ASSERT_NO_FATAL_FAILURE(ToLinkPage());

    auto* linkSources = link->findChild<QTableView*>(QStringLiteral("m_listCtrlSource"));
    ASSERT_EQ(linkSources->model()->rowCount(), 1);
    ClickAt(linkSources->viewport()->mapToGlobal(linkSources->visualRect(linkSources->model()->index(0, 1)).center()));
    QTest::qWait(300);

    // Outputs: only devices with a linkable output are listed; the south encoder's siren, auto
    // start, 20 s.
    ClickWidget(link->findChild<QPushButton*>(QStringLiteral("m_btnAlarmOutput")));
    auto* action = link->findChild<QWidget*>(QStringLiteral("QAlarmSchemeLinkActionDlg"));
    QTreeView* outputs = nullptr;
    const bool sirenListed = WaitFor(
        [&] {
            if (!(outputs = TreeIn(action)))
                return false;
            outputs->expandAll();
            return FindText(outputs->model(), QString::fromUtf8(u8"警笛")).isValid();
        },
        30000);
    ASSERT_TRUE(sirenListed) << (outputs ? AllTexts(outputs->model()).join('|').toStdString() : std::string());
    const QStringList outputTexts = AllTexts(outputs->model());
    for (const char* gone : {"Main Entrance IPC", "HQ Reception IPC", "North Site NVR", "Server Room Alarm Host"})
        EXPECT_FALSE(outputTexts.contains(QLatin1String(gone))) << outputTexts.join('|').toStdString();
    ASSERT_TRUE(CheckTreeRow(outputs, QString::fromUtf8(u8"警笛")));
    action->findChild<QCheckBox*>(QStringLiteral("m_checkBoxAutoStart"))->click();
    action->findChild<QWidget*>(QStringLiteral("widget_5"))
        ->findChild<QPushButton*>(QStringLiteral("m_btnAdd"))
        ->click();
    QAbstractItemModel* actions = action->findChild<QTableView*>(QStringLiteral("m_listCtrlLinkAction"))->model();
    ASSERT_TRUE(WaitFor([&] { return actions->rowCount() == 1; }, 10000)) << messages.join('|').toStdString();
    EXPECT_EQ(actions->index(0, 1).data().toString(), QString::fromUtf8(u8"南区编码器-警笛"));
    EXPECT_EQ(actions->index(0, 2).data().toString(), QStringLiteral("Yes"));
    EXPECT_EQ(actions->index(0, 3).data().toString(), QStringLiteral("20"));

    // Cameras: the reception dome for 30 s, then its preset 2 in the table's editor.
    ClickWidget(link->findChild<QPushButton*>(QStringLiteral("m_btnLinkVideo")));
    auto* video = link->findChild<QWidget*>(QStringLiteral("QAlarmSchemeLinkVideoDlg"));
    QTreeView* cameras = nullptr;
    const bool domeListed = WaitFor(
        [&] {
            if (!(cameras = TreeIn(video)))
                return false;
            cameras->expandAll();
            return FindText(cameras->model(), QStringLiteral("Reception Dome")).isValid();
        },
        30000);
    ASSERT_TRUE(domeListed) << (cameras ? AllTexts(cameras->model()).join('|').toStdString() : std::string());
    ASSERT_TRUE(CheckTreeRow(cameras, QStringLiteral("Reception Dome")));
    auto* stay = video->findChild<QLineEdit*>(QStringLiteral("m_editStaytime"));
    stay->setText(QStringLiteral("30"));
    video->findChild<QWidget*>(QStringLiteral("widget_03"))
        ->findChild<QPushButton*>(QStringLiteral("m_btnAdd"))
        ->click();
    auto* videoTable = video->findChild<QTableView*>(QStringLiteral("m_listCtrlLinkVideo"));
    QAbstractItemModel* videos = videoTable->model();
    ASSERT_TRUE(WaitFor([&] { return videos->rowCount() == 1; }, 10000)) << messages.join('|').toStdString();
    EXPECT_EQ(videos->index(0, 1).data().toString(), QStringLiteral("HQ Reception IPC-Reception Dome"));
    EXPECT_EQ(videos->index(0, 2).data().toString(), QStringLiteral("No"));
    EXPECT_EQ(videos->index(0, 3).data().toString(), QStringLiteral("30"));
    // The presets come from the simulator; the editor opens once they are in.
    QComboBox* presets = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            const QModelIndex cell = videos->index(0, 2);
            ClickAt(videoTable->viewport()->mapToGlobal(videoTable->visualRect(cell).center()));
            QTest::qWait(300);
            return (presets = qobject_cast<QComboBox*>(videoTable->indexWidget(cell))) != nullptr;
        },
        30000));
    QStringList items;
    for (int i = 0; i < presets->count(); ++i)
        items << presets->itemText(i);
    EXPECT_EQ(items, QStringList({"No", "1 Home", "2 Gate", "3 Fence", "4 Yard"}));
    presets->setCurrentIndex(2);
    ASSERT_TRUE(WaitFor([&] { return videos->index(0, 2).data().toString() == QLatin1String("2 Gate"); }, 10000));
    QTest::qWait(200);
    Shot(QStringLiteral("links.png"));
    // The video form on screen: its unit "(10s-12h)", the tree 11 pixels inside the grid, the
    // table's preset column under "Preset".
    auto* unit = video->findChild<QLabel*>(QStringLiteral("m_label4"));
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->isVisible());
    EXPECT_EQ(unit->text(), QStringLiteral("(10s-12h)"));
    EXPECT_EQ(video->findChild<QWidget*>(QStringLiteral("widget"))->pos(), QPoint(11, 11));
    EXPECT_EQ(videos->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Preset"));

    ClickWidget(wizard->findChild<QPushButton*>(QStringLiteral("m_btnFinsh")));
    ASSERT_TRUE(WaitFor(
        [&] {
            return RowOf(QStringLiteral("Roof watch")) >= 0 &&
                   sim.command("schemes journal").find(":Roof watch:") != std::string::npos;
        },
        30000))
        << messages.join('|').toStdString() << sim.command("schemes journal");
    const std::string journal = sim.command("schemes journal");
    const size_t at = journal.find(":Roof watch:");
    ASSERT_NE(at, std::string::npos) << journal;
    const size_t from = journal.rfind("save:", at) + 5;
    const int dbId = std::stoi(journal.substr(from, at - from));
    const std::string shown = Shown(dbId);
    ASSERT_NE(shown.find("xml="), std::string::npos) << shown;
    const QString path = config.filePath(QStringLiteral("links.xml"));
    std::ofstream(path.toStdString(), std::ios::binary) << Unescape(shown.substr(shown.find("xml=") + 4));
    const char* script = R"PY(
import re, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print('name', root.find('AlarmMetadata').get('schemeName'))
c = ET.fromstring(re.sub(r'^\s*<\?xml[^>]*\?>', '', root.find('AlarmLink').findall('Todo')[0].text))
tp = c.find('Other/TimePeriod')
print('period', tp.get('divide'), [(p.get('beginhour'), p.get('endhour'), p.get('level')) for p in tp.findall('Period')])
print('action', [(a.get('ruleID'), [(x.get('deviceid'), x.get('autoopen'), x.get('staytime')) for x in a]) for a in c.find('LinkAction')])
print('video', [(v.get('ruleID'), [(x.get('deviceid'), x.get('prepoint'), x.get('staytime')) for x in v]) for v in c.find('LinkVideo')])
for e in root.findall('AlarmEnable'):
    d = e.find('Object/Device')
    print('enable', e.get('ruleID'), e.find('Type/AlarmType').get('type'), d.get('id'), [x.get('num') for x in d.findall('Input')])
)PY";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardOutput().toStdString(), "name Roof watch\n"
                                                            "period 1 [('8', '12', '3')]\n"
                                                            "action [('0', [('1000010$4$0$1', '1', '20')])]\n"
                                                            "video [('0', [('1000002$1$0$1', '2', '30')])]\n"
                                                            "enable 0 81 1000006 ['1']\n")
        << python.readAllStandardError().toStdString();

    // The operator gives it a template and opens it.
    const int row = RowOf(QStringLiteral("Roof watch"));
    ClickCell(row, 2);
    QComboBox* templates = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] { return (templates = qobject_cast<QComboBox*>(Table()->indexWidget(Table()->model()->index(row, 2)))); },
        10000));
    const int nights = templates->findText(QStringLiteral("Nights"));
    ASSERT_GE(nights, 0);
    templates->setCurrentIndex(nights);
    // "Nights" is the simulator's template 2.
    const std::string saved = "save:" + std::to_string(dbId) + ":Roof watch:";
    ASSERT_TRUE(WaitFor(
        [&] {
            const int r = RowOf(QStringLiteral("Roof watch"));
            return sim.command("schemes journal").find(saved + "0:2") != std::string::npos && r >= 0 &&
                   Cell(r, 2) == QLatin1String("Nights") && !Table()->indexWidget(Table()->model()->index(r, 2));
        },
        30000))
        << sim.command("schemes journal");
    QTest::qWait(500);
    ClickCell(RowOf(QStringLiteral("Roof watch")), 1);
    ASSERT_TRUE(WaitFor(
        [&] {
            const int r = RowOf(QStringLiteral("Roof watch"));
            return sim.command("schemes journal").find(saved + "1:2") != std::string::npos && r >= 0 && Status(r) == 1;
        },
        30000))
        << sim.command("schemes journal") << messages.join('|').toStdString();

    // The simulator reports the smoke detector's alarm: the engine links the siren and the dome.
    QWidget* linkage = nullptr;
    sim.command("ptz clear");
    ASSERT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000006 1 81 R1"));
    ASSERT_TRUE(WaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qstrcmp(w->metaObject()->className(), "Wyn::QAlarmLinkCtrl") == 0 && w->isVisible())
                    linkage = w;
            return linkage != nullptr;
        },
        30000));
    auto table = [&](const char* name) {
        return linkage->findChild<QWidget*>(QStringLiteral("m_pAlarmLinkListShowDlg"))
            ->findChild<QAbstractItemView*>(QLatin1String(name))
            ->model();
    };
    ASSERT_TRUE(WaitFor([&] { return table("m_listAlarmSource")->rowCount() == 1; }, 10000));
    EXPECT_EQ(table("m_listAlarmSource")->index(0, 1).data().toString(),
              QStringLiteral("Server Room Alarm Host-Smoke Detector"));
    ASSERT_TRUE(WaitFor([&] { return table("m_listLinkVideo")->rowCount() == 1; }, 10000));
    EXPECT_EQ(table("m_listLinkVideo")->index(0, 2).data().toString(), QStringLiteral("1000002$1$0$1"));
    ASSERT_TRUE(WaitFor(
        [&] {
            const std::string count = sim.command("ptz");
            const int n = std::atoi(count.c_str() + count.find("count=") + 6);
            for (int i = 0; i < n; ++i)
                if (sim.command("ptz get " + std::to_string(i)).find("cuControlOut output=1000010$1 command=1") !=
                    std::string::npos)
                    return true;
            return false;
        },
        20000))
        << "outputs listed: " << table("m_listOutCtrl")->rowCount();
    // The window lists the linked output among its alarm outputs (name in column 2).
    QAbstractItemModel* outs = table("m_listOutCtrl");
    EXPECT_TRUE(WaitFor(
        [&] {
            return !outs->match(outs->index(0, 2), Qt::DisplayRole, QString::fromUtf8(u8"警笛"), 1, Qt::MatchExactly)
                        .isEmpty();
        },
        10000))
        << outs->rowCount();
}
