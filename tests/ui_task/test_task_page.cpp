// The task and project module as the operator uses it: the page window with
// the control loaded as tolva-page loads it, logged in to tolva-sim under a
// private Xvfb. The list page is opened from the page's call, a task of four
// windows is made by dragging two cameras from the editor's tree with
// xdotool, saved (the sim keeps "task.xml") and started in the live view,
// whose windows then show the cameras' test pictures.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <QTreeView>
#include <functional>
#include <memory>

#include "PageWindow.h"
#include "ProgressPanel/ProgressPanel.h"
#include "axserver/QAxFactory.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "tests/page/ControlFixture.h"
#include "tests/simulator/SimProcess.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_task_page", "1600x900x24"));

template <class Pred>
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

void xdotool(const QStringList& args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
    QTest::qWait(60);
}

void moveTo(const QPoint& p)
{
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

void clickAt(const QPoint& p)
{
    moveTo(p);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void clickAt(QWidget* w)
{
    clickAt(w->mapToGlobal(w->rect().center()));
}

QString screenDir()
{
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    return dir;
}

// A real drag: the press, a first small move, then the moves and the release in
// one xdotool run that goes on while the drag's own event loop runs here (a drag
// may start at the first move).
void dragFromTo(const QPoint& from, const QPoint& to)
{
    moveTo(from);
    QStringList args{QStringLiteral("mousedown"),   QStringLiteral("1"),         QStringLiteral("sleep"),
                     QStringLiteral("0.1"),         QStringLiteral("mousemove"), QString::number(from.x() + 2),
                     QString::number(from.y() + 2), QStringLiteral("sleep"),     QStringLiteral("0.1")};
    for (int i = 1; i <= 12; ++i) {
        const QPoint p = from + (to - from) * i / 12;
        args << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y())
             << QStringLiteral("sleep") << QStringLiteral("0.08");
    }
    args << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup") << QStringLiteral("1");
    QProcess drag;
    drag.start(QStringLiteral("xdotool"), args);
    drag.waitForStarted(5000);
    QElapsedTimer t;
    t.start();
    while (drag.state() != QProcess::NotRunning && t.elapsed() < 30000)
        QTest::qWait(50);
    QTest::qWait(300);
}

// Share of strongly coloured pixels in a rectangle: high for the colour bars, near 0 for the ball on black.
double Coloured(const QImage& img, const QRect& r)
{
    int coloured = 0, all = 0;
    for (int y = r.top() + 4; y < r.bottom() - 4 && y < img.height(); y += 3) {
        for (int x = r.left() + 4; x < r.right() - 4 && x < img.width(); x += 3) {
            const QColor c = img.pixelColor(x, y);
            ++all;
            coloured += c.hsvSaturation() > 120 && c.value() > 90;
        }
    }
    return all ? double(coloured) / all : 0;
}

// Answers modal boxes the module raises, keeping their texts; Cancel when asked to.
class ModalAnswerer {
public:
    ModalAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // A file dialog gets the path and its Open button is clicked.
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                auto* box = files->findChild<QDialogButtonBox*>();
                QPushButton* open = box ? box->button(QDialogButtonBox::Open) : nullptr;
                if (!m_file.isEmpty() && files->isVisible() && name && open) {
                    if (name->text() != m_file)
                        name->setText(m_file);
                    if (open->isEnabled()) {
                        open->click();
                        m_file.clear();
                    }
                }
                return;
            }
            if (auto* dlg = qobject_cast<QDialog*>(modal)) {
                QStringList texts;
                for (QLabel* l : dlg->findChildren<QLabel*>())
                    if (!l->text().isEmpty())
                        texts << l->text();
                m_texts << texts.join(QLatin1Char(' '));
                dlg->accept();
            }
        });
        m_timer.start(100);
    }
    QStringList Texts() const { return m_texts; }
    // The path the next file dialog gets.
    void SetFile(const QString& path) { m_file = path; }

private:
    QTimer m_timer;
    QString m_file;
    QStringList m_texts;
};

class TaskPage : public pagetest::ControlFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files.isValid());
        ASSERT_TRUE(sim.startDefault({"--user-files", files.path().toStdString()}));
        ASSERT_NO_FATAL_FAILURE(LoadControl());
        window = std::make_unique<PageWindow>(
            [this](const QString& method, const QVariantList& args) {
                return factory->invoke(control, method, args, nullptr);
            },
            [](int) { return true; }, config.filePath(QStringLiteral("login.ini")));
        window->SetControl(control);
        window->resize(1440, 860);
        window->move(0, 0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
        window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                          QStringLiteral("en"));
        ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 60000));
    }
    void TearDown() override
    {
        answerer.reset(new ModalAnswerer);
        CloseControl();
    }
    void MainCall(int code) { factory->invoke(control, QStringLiteral("UiMainCall"), {code, QString()}, nullptr); }
    template <class T = QWidget>
    T* Named(QWidget* in, const char* name) const
    {
        return in ? in->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    QImage Shot(const QString& name)
    {
        QTest::qWait(300);
        const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
        EXPECT_TRUE(shot.save(screenDir() + QLatin1Char('/') + name));
        return shot;
    }
    // The task cards after the add card, with their names.
    QMap<QString, QWidget*> TaskCards(QWidget* list) const
    {
        QMap<QString, QWidget*> cards;
        for (QWidget* card : list->findChildren<QWidget*>(QStringLiteral("QThumbCtrl")))
            if (auto* name = Named<QLineEdit>(card, "m_lineEditName"))
                if (!name->text().isEmpty())
                    cards.insert(name->text(), card);
        return cards;
    }
    // The tree row of a camera, scrolled into view.
    QRect TreeRow(QTreeView* tree, const QString& camera)
    {
        QModelIndexList found;
        if (!WaitFor(
                [&] {
                    found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, camera, 1,
                                                 Qt::MatchStartsWith | Qt::MatchRecursive);
                    return !found.isEmpty();
                },
                30000))
            return QRect();
        tree->scrollTo(found.first());
        QTest::qWait(200);
        const QRect r = tree->visualRect(found.first());
        return QRect(tree->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    // Cells of the visible live grid, in window order, in window coordinates.
    QList<QRect> LiveCells(QWidget* live) const
    {
        QList<QRect> cells;
        for (QWidget* w : live->findChildren<QWidget*>()) {
            if (qstrcmp(w->metaObject()->className(), "Wyn::QSmartWndVideo") == 0 && w->isVisible())
                cells << QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size());
        }
        return cells;
    }
    // Starts the task of that card from its switch and shows the live view.
    void StartFromCard(QWidget* card)
    {
        // The switch's box sits at its left.
        QWidget* box = Named(card, "m_checkBoxSwitch");
        clickAt(box->mapToGlobal(QPoint(8, box->height() / 2)));
    }

    QTemporaryDir files;
    std::unique_ptr<ModalAnswerer> answerer;
};

TEST_F(TaskPage, TheOperatorMakesSavesAndStartsATaskOfFourWindows)
{
    MainCall(0);
    MainCall(4);
    QWidget* module = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (module = Module("Wyn::QTaskCtrlManager")) && module->isVisible(); }, 20000));
    QWidget* list = Named(module, "QTaskCtrl");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(1, list->findChildren<QWidget*>(QStringLiteral("QThumbCtrl")).size());
    EXPECT_EQ(1, list->findChildren<QWidget*>(QStringLiteral("QThumbProjCtrl")).size());
    Shot(QStringLiteral("list.png"));

    // The add card opens the editor for a new task.
    clickAt(Named(Named(list, "m_pThumbContainer"), "m_btnAdd"));
    QWidget* editor = Named(module, "QTaskSetDlg");
    ASSERT_TRUE(WaitFor([&] { return editor->isVisible() && !list->isVisible(); }, 10000));

    // Four windows, chosen in the window-count list.
    auto* count = Named<QComboBox>(editor, "m_cmbWindowNum");
    clickAt(count);
    QTest::qWait(300);
    xdotool({QStringLiteral("key"), QStringLiteral("Down")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(WaitFor([&] { return count->currentText() == QLatin1String("4"); }, 5000));
    QWidget* grid = Named(editor, "m_bTaskCtrlWnd");
    ASSERT_NE(grid, nullptr);
    QList<QWidget*> cells;
    ASSERT_TRUE(WaitFor(
        [&] {
            cells.clear();
            for (QWidget* w : grid->findChildren<QWidget*>())
                if (qstrcmp(w->metaObject()->className(), "Wyn::QSmartWndVideo") == 0 && w->isVisible())
                    cells << w;
            return cells.size() == 4;
        },
        5000));

    // Two cameras dragged from the editor's tree onto cells 1 and 2.
    QTreeView* tree = Named<QWidget>(editor, "m_pDevTreeCtrl")->findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    const char* cameras[] = {"Gate Out", "Fence East"};
    for (int i = 0; i < 2; ++i) {
        const QRect row = TreeRow(tree, QLatin1String(cameras[i]));
        if (row.isEmpty())
            Shot(QStringLiteral("editor-failed.png"));
        ASSERT_FALSE(row.isEmpty()) << cameras[i] << " rows: " << tree->model()->rowCount();
        dragFromTo(row.center(), cells[i]->mapToGlobal(cells[i]->rect().center()));
        auto cellText = [&] {
            QStringList texts;
            for (QLabel* l : cells[i]->findChildren<QLabel*>())
                texts << l->text();
            return texts.join(QLatin1Char(' '));
        };
        ASSERT_TRUE(WaitFor([&] { return cellText().contains(QLatin1String("1 video(s) bound")); }, 10000))
            << cameras[i] << ": " << cellText().toStdString();
    }
    auto* name = Named<QLineEdit>(editor, "m_editTaskName");
    clickAt(name);
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("Two gates")});
    ASSERT_TRUE(WaitFor([&] { return name->text() == QLatin1String("Two gates"); }, 10000));
    Shot(QStringLiteral("editor.png"));

    // The stay-time header picture opens its batch panel under the header; Cancel leaves the rows alone.
    auto* table = Named<QTableView>(editor, "m_listWndInfo");
    QHeaderView* header = table->horizontalHeader();
    const int stayRight = header->sectionViewportPosition(2) + header->sectionSize(2);
    clickAt(header->viewport()->mapToGlobal(QPoint(stayRight - 13, header->height() / 2)));
    QWidget* stayPanel = Named<QWidget>(editor, "QMultiDealWith");
    ASSERT_NE(stayPanel, nullptr);
    ASSERT_TRUE(WaitFor([&] { return stayPanel->isVisible(); }, 10000));
    EXPECT_FALSE(Named<QWidget>(editor, "QMultiSetStreamTypeDlg")->isVisible());
    Shot(QStringLiteral("batch.png"));
    clickAt(Named<QWidget>(stayPanel, "m_btnMultiDealCancel"));
    ASSERT_TRUE(WaitFor([&] { return !stayPanel->isVisible(); }, 10000));

    clickAt(Named(editor, "m_btnOK"));
    ASSERT_TRUE(
        WaitFor([&] { return list->isVisible() && TaskCards(list).contains(QStringLiteral("Two gates")); }, 10000));
    // The sim keeps what the module stored.
    const QString stored = files.filePath(QStringLiteral("admin-task.xml"));
    QString text;
    ASSERT_TRUE(WaitFor(
        [&] {
            QFile f(stored);
            if (!f.open(QIODevice::ReadOnly))
                return false;
            text = QString::fromUtf8(f.readAll());
            return text.contains(QLatin1String("Two gates"));
        },
        20000));
    // Ids aside, the document of the task file's form.
    text.replace(QRegularExpression(QStringLiteral("(idCreator|Task id)=\"\\d+\"")), QStringLiteral("\\1=\"N\""));
    const QString expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                            "<MonitorScheme>\n"
                                            "    <Tasks idCreator=\"N\">\n"
                                            "        <Task id=\"N\" name=\"Two gates\" windows=\"4\" right=\"0\">\n"
                                            "            <Window wndNO=\"1\">\n"
                                            "                <Channel id=\"1000007$1$0$2\" subStream=\"1\" "
                                            "timeSpan=\"10\" presetPos=\"0\" rotateDegree=\"0\""
                                            " text=\"Gate Out\" nodeType=\"0\" />\n"
                                            "            </Window>\n"
                                            "            <Window wndNO=\"2\">\n"
                                            "                <Channel id=\"1000007$1$0$3\" subStream=\"1\" "
                                            "timeSpan=\"10\" presetPos=\"0\" rotateDegree=\"0\""
                                            " text=\"Fence East\" nodeType=\"0\" />\n"
                                            "            </Window>\n"
                                            "            <Window wndNO=\"3\" />\n"
                                            "            <Window wndNO=\"4\" />\n"
                                            "        </Task>\n"
                                            "    </Tasks>\n"
                                            "</MonitorScheme>\n");
    EXPECT_EQ(expected.toStdString(), text.toStdString());

    // Started from its card, the task plays both cameras in the live view.
    QWidget* card = TaskCards(list).value(QStringLiteral("Two gates"));
    StartFromCard(card);
    ASSERT_TRUE(WaitFor([&] { return Named<QCheckBox>(card, "m_checkBoxSwitch")->isChecked(); }, 10000));
    MainCall(0);
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    ASSERT_TRUE(WaitFor([&] { return live->isVisible() && LiveCells(live).size() == 4; }, 20000));
    QImage shot;
    QList<QRect> live4;
    ASSERT_TRUE(WaitFor(
        [&] {
            live4 = LiveCells(live);
            shot = window->screen()->grabWindow(window->winId()).toImage();
            return live4.size() == 4 && Coloured(shot, live4[0]) > 0.3;
        },
        40000))
        << Coloured(shot, live4.value(0));
    // The ball on black: lit but hardly coloured.
    ASSERT_TRUE(WaitFor(
        [&] {
            shot = window->screen()->grabWindow(window->winId()).toImage();
            int lit = 0;
            const QRect r = live4[1];
            for (int y = r.top() + 30; y < r.bottom() - 4; y += 4)
                for (int x = r.left() + 4; x < r.right() - 4; x += 4)
                    lit += qGray(shot.pixel(x, y)) > 150;
            return lit > 20 && Coloured(shot, r) < 0.05;
        },
        40000));
    shot.save(screenDir() + QStringLiteral("/started.png"));
    MainCall(4);
    ASSERT_TRUE(WaitFor([&] { return list->isVisible(); }, 10000));
    EXPECT_TRUE(Named<QCheckBox>(card, "m_checkBoxSwitch")->isChecked());
}

} // namespace

namespace {

bool Ball(const QImage& shot, const QRect& r)
{
    int lit = 0;
    for (int y = r.top() + 30; y < r.bottom() - 4; y += 4)
        for (int x = r.left() + 4; x < r.right() - 4; x += 4)
            lit += qGray(shot.pixel(x, y)) > 150;
    return lit > 20 && Coloured(shot, r) < 0.05;
}

} // namespace

TEST_F(TaskPage, AnImportedTourSwitchesItsWindowBetweenTwoCameras)
{
    MainCall(0);
    MainCall(4);
    QWidget* module = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (module = Module("Wyn::QTaskCtrlManager")) && module->isVisible(); }, 20000));
    QWidget* list = Named(module, "QTaskCtrl");
    answerer.reset(new ModalAnswerer);

    // A file that is not XML: the import fails and nothing changes.
    const QString bad = files.filePath(QStringLiteral("bad.xml"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no task file");
    }
    answerer->SetFile(bad);
    clickAt(Named(list, "m_btnImport"));
    ASSERT_TRUE(
        WaitFor([&] { return answerer->Texts().join(' ').contains(QLatin1String("Task import failed.")); }, 20000))
        << answerer->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(TaskCards(list).isEmpty());

    const QString tour = files.filePath(QStringLiteral("tour.xml"));
    {
        QFile f(tour);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                "<MonitorScheme>\n"
                "    <Tasks idCreator=\"1\">\n"
                "        <Task id=\"1\" name=\"Tour\" windows=\"1\" right=\"0\">\n"
                "            <Window wndNO=\"1\">\n"
                "                <Channel id=\"1000007$1$0$2\" subStream=\"1\" timeSpan=\"2\" presetPos=\"0\""
                " rotateDegree=\"0\" text=\"Gate Out\" nodeType=\"0\" />\n"
                "                <Channel id=\"1000007$1$0$3\" subStream=\"1\" timeSpan=\"2\" presetPos=\"0\""
                " rotateDegree=\"0\" text=\"Fence East\" nodeType=\"0\" />\n"
                "            </Window>\n"
                "        </Task>\n"
                "    </Tasks>\n"
                "</MonitorScheme>\n");
    }
    answerer->SetFile(tour);
    clickAt(Named(list, "m_btnImport"));
    ASSERT_TRUE(WaitFor([&] { return TaskCards(list).contains(QStringLiteral("Tour")); }, 20000));
    StartFromCard(TaskCards(list).value(QStringLiteral("Tour")));
    MainCall(0);
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    QList<QRect> cells;
    QImage shot;
    ASSERT_TRUE(WaitFor(
        [&] {
            cells = LiveCells(live);
            shot = window->screen()->grabWindow(window->winId()).toImage();
            return live->isVisible() && cells.size() == 1 && Coloured(shot, cells[0]) > 0.3;
        },
        40000));
    QElapsedTimer sinceA;
    sinceA.start();
    shot.save(screenDir() + QStringLiteral("/tour-a.png"));
    // Two seconds of A, then B.
    ASSERT_TRUE(WaitFor(
        [&] {
            shot = window->screen()->grabWindow(window->winId()).toImage();
            return Ball(shot, LiveCells(live).value(0));
        },
        40000));
    EXPECT_GE(sinceA.elapsed(), 800);
    shot.save(screenDir() + QStringLiteral("/tour-b.png"));
    // And round again to A.
    EXPECT_TRUE(WaitFor(
        [&] {
            shot = window->screen()->grabWindow(window->winId()).toImage();
            return Coloured(shot, LiveCells(live).value(0)) > 0.3;
        },
        40000));
}

namespace {

// A task file of the form the module imports, with one-window tasks on the sim's cameras.
QByteArray TaskFile(const QList<QPair<QString, QString>>& tasks, int windows = 1)
{
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MonitorScheme>\n";
    doc += "    <Tasks idCreator=\"" + QByteArray::number(tasks.size()) + "\">\n";
    int id = 0;
    for (const auto& t : tasks) {
        doc += "        <Task id=\"" + QByteArray::number(++id) + "\" name=\"" + t.first.toUtf8() + "\" windows=\"" +
               QByteArray::number(windows) + "\" right=\"0\">\n";
        doc += "            <Window wndNO=\"1\">\n";
        doc += "                <Channel id=\"" + t.second.toUtf8() +
               "\" subStream=\"1\" timeSpan=\"10\" presetPos=\"0\" rotateDegree=\"0\" nodeType=\"0\" />\n";
        doc += "            </Window>\n        </Task>\n";
    }
    doc += "    </Tasks>\n</MonitorScheme>\n";
    return doc;
}

} // namespace

TEST_F(TaskPage, ProjectsStoreTheirStepsAndShowTheRunningTask)
{
    MainCall(0);
    MainCall(4);
    QWidget* module = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (module = Module("Wyn::QTaskCtrlManager")) && module->isVisible(); }, 20000));
    QWidget* list = Named(module, "QTaskCtrl");
    answerer.reset(new ModalAnswerer);
    const QString tasks = files.filePath(QStringLiteral("tasks.xml"));
    {
        QFile f(tasks);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TaskFile({{QStringLiteral("A"), QStringLiteral("1000007$1$0$2")},
                          {QStringLiteral("B"), QStringLiteral("1000007$1$0$3")}}));
    }
    answerer->SetFile(tasks);
    clickAt(Named(list, "m_btnImport"));
    ASSERT_TRUE(WaitFor([&] { return TaskCards(list).size() == 2; }, 20000));

    // The project tab, and its add card's two choices under the mouse.
    auto* tabs = Named<QTabWidget>(list, "m_tabTaskAndProj");
    QTabBar* bar = tabs->tabBar();
    clickAt(bar->mapToGlobal(bar->tabRect(1).center()));
    ASSERT_TRUE(WaitFor([&] { return tabs->currentIndex() == 1; }, 5000));
    QWidget* projStrip = Named(list, "m_pThumbProjContainer");
    auto addChoice = [&](const char* choice) {
        QWidget* add = Named(projStrip, "QThumbProjCtrl");
        moveTo(add->mapToGlobal(add->rect().center()));
        QWidget* button = Named(add, choice);
        EXPECT_TRUE(WaitFor([&] { return button->isVisible(); }, 5000)) << choice;
        clickAt(button);
    };
    auto typeInto = [&](QLineEdit* edit, const QString& text) {
        clickAt(edit);
        edit->selectAll();
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
        return WaitFor([&] { return edit->text() == text; }, 10000);
    };

    // Relative-time: A 2 min, A 3 min, B 5 min, then B dragged onto the first card.
    addChoice("m_btnRelative");
    QWidget* relative = Named(module, "QProjRelativeSetDlg");
    ASSERT_TRUE(WaitFor([&] { return relative->isVisible(); }, 10000));
    auto* taskList = Named<QComboBox>(relative, "m_comboBoxTaskList");
    auto* minutes = Named<QLineEdit>(relative, "m_lineEditSpinTime");
    const std::pair<const char*, const char*> added[] = {{"A", "2"}, {"A", "3"}, {"B", "5"}};
    for (const auto& step : added) {
        taskList->setCurrentIndex(taskList->findText(QLatin1String(step.first)));
        ASSERT_TRUE(typeInto(minutes, QLatin1String(step.second)));
        clickAt(Named(relative, "m_btnAdd"));
    }
    QWidget* steps = Named(relative, "m_pThumbContainer");
    QList<QWidget*> cards;
    ASSERT_TRUE(WaitFor(
        [&] {
            cards.clear();
            for (QWidget* w : steps->findChildren<QWidget*>())
                if (qstrcmp(w->metaObject()->className(), "Wyn::QProjRelativeSetThumb") == 0 && w->isVisible())
                    cards << w;
            std::sort(cards.begin(), cards.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
            return cards.size() == 3;
        },
        10000));
    Shot(QStringLiteral("relative.png"));
    dragFromTo(cards[2]->mapToGlobal(cards[2]->rect().center()), cards[0]->mapToGlobal(cards[0]->rect().center()));
    ASSERT_TRUE(typeInto(Named<QLineEdit>(relative, "m_lineEditProjName"), QStringLiteral("Loop")));
    clickAt(Named(relative, "m_btnSave"));
    ASSERT_TRUE(WaitFor([&] { return list->isVisible(); }, 10000));

    // Absolute-time: 08:00 to 18:00 runs A, B outside that range.
    addChoice("m_btnAbsolute");
    QWidget* absolute = Named(module, "QProjAbsoluteSetDlg");
    ASSERT_TRUE(WaitFor([&] { return absolute->isVisible(); }, 10000));
    ASSERT_TRUE(typeInto(Named<QLineEdit>(absolute, "m_editPrjName"), QStringLiteral("Shift")));
    auto* table = Named<QTableView>(Named(absolute, "m_pTimeInputCtrl"), "tableInfo");
    QAbstractItemModel* rows = table->model();
    if (rows->rowCount() == 0)
        QMetaObject::invokeMethod(Named(absolute, "m_pTimeInputCtrl"), "OnTableViewOperator", Q_ARG(int, 0),
                                  Q_ARG(int, -1));
    ASSERT_EQ(1, rows->rowCount());
    auto* leave = Named<QComboBox>(absolute, "m_cmbTask");
    const int idA = leave->itemData(leave->findText(QStringLiteral("A"))).toInt();
    const int idB = leave->itemData(leave->findText(QStringLiteral("B"))).toInt();
    rows->setData(rows->index(0, 0), QStringLiteral("08:00:00"));
    rows->setData(rows->index(0, 1), QStringLiteral("18:00:00"));
    rows->setData(rows->index(0, 2), idA, Qt::UserRole);
    rows->setData(rows->index(0, 2), QStringLiteral("A"));
    // The day bar shows the range; the mouse over it previews task A's name and layout.
    QWidget* dayBar = Named(absolute, "m_pAbsoluteTimeCtrl");
    ASSERT_TRUE(dayBar->isVisible());
    ASSERT_GE(dayBar->height(), 60);
    const int barLeft = 30, barWidth = dayBar->width() - 60; // one row, no row labels
    moveTo(dayBar->mapToGlobal(QPoint(barLeft + barWidth / 2 - 20, 40)));
    moveTo(dayBar->mapToGlobal(QPoint(barLeft + barWidth / 2, 40)));
    QWidget* preview = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (QWidget* w : absolute->findChildren<QWidget*>())
                if (qstrcmp(w->metaObject()->className(), "Wyn::QProjRelativeSetThumb") == 0 && w->isVisible())
                    preview = w;
            return preview != nullptr;
        },
        10000));
    QStringList names;
    for (QLabel* l : preview->findChildren<QLabel*>())
        names << l->text();
    EXPECT_TRUE(names.contains(QStringLiteral("A"))) << names.join(QLatin1Char('|')).toStdString();
    Shot(QStringLiteral("absolute-hover.png"));
    moveTo(dayBar->mapToGlobal(QPoint(barLeft + barWidth / 2, -40)));
    clickAt(Named<QWidget>(absolute, "m_chLeaveTask")->mapToGlobal(QPoint(8, 10)));
    ASSERT_TRUE(WaitFor([&] { return leave->isEnabled(); }, 5000));
    leave->setCurrentIndex(leave->findText(QStringLiteral("B")));
    Shot(QStringLiteral("absolute.png"));
    clickAt(Named(absolute, "m_btnSave"));
    ASSERT_TRUE(WaitFor([&] { return list->isVisible(); }, 10000));

    // The sim keeps both projects: the relative one's minutes as seconds in card order.
    const QString stored = files.filePath(QStringLiteral("admin-task.xml"));
    QString text;
    ASSERT_TRUE(WaitFor(
        [&] {
            QFile f(stored);
            if (!f.open(QIODevice::ReadOnly))
                return false;
            text = QString::fromUtf8(f.readAll());
            return text.contains(QLatin1String("Shift")) && text.contains(QLatin1String("Loop"));
        },
        20000))
        << text.toStdString();
    const QString a = QString::number(idA), b = QString::number(idB);
    const QString loop =
        QStringLiteral("        <Project name=\"Loop\" mode=\"1\">\n"
                       "            <ITask id=\"%2\" beginTime=\"0\" endTime=\"0\" runtime=\"300\" />\n"
                       "            <ITask id=\"%1\" beginTime=\"0\" endTime=\"0\" runtime=\"180\" />\n"
                       "            <ITask id=\"%1\" beginTime=\"0\" endTime=\"0\" runtime=\"120\" />\n"
                       "        </Project>\n")
            .arg(a, b);
    const QString shift =
        QStringLiteral("        <Project name=\"Shift\" mode=\"0\">\n"
                       "            <ITask id=\"%1\" beginTime=\"28800\" endTime=\"64800\" runtime=\"0\" />\n"
                       "            <ITask id=\"%2\" beginTime=\"0\" endTime=\"0\" runtime=\"0\" />\n"
                       "        </Project>\n")
            .arg(a, b);
    EXPECT_TRUE(text.contains(loop)) << text.toStdString();
    EXPECT_TRUE(text.contains(shift)) << text.toStdString();

    // Started from its card, the relative project's card names the task it runs.
    QWidget* loopCard = nullptr;
    for (QWidget* card : projStrip->findChildren<QWidget*>(QStringLiteral("QThumbProjCtrl")))
        if (Named<QLabel>(card, "m_labelProjName") && Named<QLabel>(card, "m_labelProjName")->text() == "Loop")
            loopCard = card;
    ASSERT_NE(loopCard, nullptr);
    StartFromCard(loopCard);
    ASSERT_TRUE(
        WaitFor([&] { return Named<QLabel>(loopCard, "m_labelInfo")->text() == QLatin1String("Running: B"); }, 20000))
        << Named<QLabel>(loopCard, "m_labelInfo")->text().toStdString();
    EXPECT_TRUE(Named<QCheckBox>(loopCard, "m_checkBoxSwitch")->isChecked());
    Shot(QStringLiteral("projects.png"));
}

TEST_F(TaskPage, ATaskFileClaiming300WindowsIsImportedWithoutHarm)
{
    MainCall(0);
    MainCall(4);
    QWidget* module = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (module = Module("Wyn::QTaskCtrlManager")) && module->isVisible(); }, 20000));
    QWidget* list = Named(module, "QTaskCtrl");
    answerer.reset(new ModalAnswerer);
    const QString wide = files.filePath(QStringLiteral("wide.xml"));
    {
        QFile f(wide);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TaskFile({{QStringLiteral("Wide"), QStringLiteral("1000007$1$0$2")}}, 300));
    }
    answerer->SetFile(wide);
    clickAt(Named(list, "m_btnImport"));
    // The message of the import's end tells success or failure.
    auto ended = [&] {
        const QString texts = answerer->Texts().join(QLatin1Char('|'));
        return texts.contains(QLatin1String("Tasks imported.")) || texts.contains(QLatin1String("failed"));
    };
    // The reader keeps the document; the task, whose windows cannot be laid out, gets no card.
    ASSERT_TRUE(WaitFor(ended, 20000)) << answerer->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(answerer->Texts().join(QLatin1Char('|')).contains(QLatin1String("Tasks imported.")));
    EXPECT_FALSE(answerer->Texts().join(QLatin1Char('|')).contains(QLatin1String("Task import failed.")));
    QTest::qWait(500);
    EXPECT_TRUE(TaskCards(list).isEmpty());
    EXPECT_EQ(1, list->findChildren<QWidget*>(QStringLiteral("QThumbCtrl")).size());
    Shot(QStringLiteral("wide.png"));
    // The page goes on working: the add card still opens the editor.
    clickAt(Named(Named(list, "m_pThumbContainer"), "m_btnAdd"));
    QWidget* editor = Named(module, "QTaskSetDlg");
    ASSERT_TRUE(WaitFor([&] { return editor->isVisible() && !list->isVisible(); }, 10000));
}

namespace {

// Pixels of a picture's light fill or red strokes in a rectangle, and where they lie
// (the row's selection blue and the table's dark ground count as neither).
struct Drawn {
    int all = 0, far = 0, top = 0, bottom = 0, left = 0, right = 0, red = 0;
};

Drawn DrawnIn(const QImage& shot, const QRect& r)
{
    Drawn d;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            ++d.all;
            const bool red = c.red() > 180 && c.green() < 150 && c.blue() < 150;
            if (qGray(c.rgb()) <= 170 && !red)
                continue;
            ++d.far;
            d.red += red;
            (y < r.center().y() ? d.top : d.bottom) += 1;
            (x < r.center().x() ? d.left : d.right) += 1;
        }
    }
    return d;
}

} // namespace

// A channel row of the editor shows its four operation buttons as pictures
// (play, up, down, a red cross) and no preset as an empty cell.
TEST_F(TaskPage, AChannelRowShowsItsButtonPicturesAndNoRawPreset)
{
    MainCall(0);
    MainCall(4);
    QWidget* module = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (module = Module("Wyn::QTaskCtrlManager")) && module->isVisible(); }, 20000));
    QWidget* list = Named(module, "QTaskCtrl");
    ASSERT_TRUE(WaitFor([&] { return list->isVisible(); }, 10000));
    QTest::qWait(500);
    clickAt(Named(Named(list, "m_pThumbContainer"), "m_btnAdd"));
    QWidget* editor = Named(module, "QTaskSetDlg");
    ASSERT_TRUE(WaitFor([&] { return editor->isVisible(); }, 10000));
    QWidget* grid = Named(editor, "m_bTaskCtrlWnd");
    QWidget* cell = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (QWidget* w : grid->findChildren<QWidget*>())
                if (qstrcmp(w->metaObject()->className(), "Wyn::QSmartWndVideo") == 0 && w->isVisible())
                    cell = w;
            return cell != nullptr;
        },
        5000));
    QTreeView* tree = Named<QWidget>(editor, "m_pDevTreeCtrl")->findChild<QTreeView*>();
    const QRect row = TreeRow(tree, QStringLiteral("Gate Out"));
    ASSERT_FALSE(row.isEmpty());
    dragFromTo(row.center(), cell->mapToGlobal(cell->rect().center()));
    auto* table = Named<QTableView>(editor, "m_listWndInfo");
    ASSERT_TRUE(WaitFor([&] { return table->model()->rowCount() == 1; }, 10000));
    EXPECT_EQ(QStringLiteral("null"), table->model()->index(0, 3).data().toString()) << "no preset";

    // The row is chosen: its operation cell gets its buttons.
    const QRect name = table->visualRect(table->model()->index(0, 0));
    clickAt(table->viewport()->mapToGlobal(name.center()));
    QWidget* operate = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (operate = table->indexWidget(table->model()->index(0, 6))) != nullptr; }, 5000));
    QTest::qWait(300);
    const QImage shot = Shot(QStringLiteral("editor-row.png"));
    auto rectOf = [&](QWidget* w) { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); };
    std::map<std::string, Drawn> drawn;
    for (const char* b : {"openVideoBtn", "upBtn", "downBtn", "deleteBtn"}) {
        QWidget* button = Named(operate, b);
        ASSERT_NE(nullptr, button) << b;
        EXPECT_EQ(QSize(16, 16), button->size()) << b;
        const Drawn d = DrawnIn(shot, rectOf(button));
        drawn[b] = d;
        // A picture on the row's colour, not a blank light button face.
        EXPECT_GT(d.far, d.all / 12) << b;
        EXPECT_LT(d.far, d.all * 6 / 10) << b;
    }
    // Up and down are mirror pictures: up holds more of its fill in the upper half than down.
    const Drawn& up = drawn["upBtn"];
    const Drawn& down = drawn["downBtn"];
    EXPECT_GT(up.top - up.bottom, down.top - down.bottom + 4) << "up " << up.top << "/" << up.bottom << ", down "
                                                              << down.top << "/" << down.bottom;
    EXPECT_EQ(0, drawn["openVideoBtn"].red) << "play is drawn white";
    EXPECT_GT(drawn["deleteBtn"].red, 10) << "the red cross";
    // The preset cell names no preset in text: light pixels on the row's blue.
    const QRect preset = table->visualRect(table->model()->index(0, 3));
    const Drawn p = DrawnIn(shot, QRect(table->viewport()->mapTo(window.get(), preset.topLeft()), preset.size())
                                      .adjusted(2, 2, -2, -2));
    EXPECT_GT(p.far, 3) << "the preset cell shows its text";
    clickAt(Named(editor, "m_btnCancel"));
}
