// The operator's tasks and plans as the platform stores them, under Xvfb with
// the control loaded as tolva-page loads it, against tolva-sim: a plan saved
// with tasks whose texts hold '&', '<' and Chinese comes back whole at the
// next login, byte for byte; a stored task file that cannot be read is told.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "PageMenu.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "tests/page/ControlFixture.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("page_task_file", "1600x900x24"));

// Two tasks whose names and texts hold '&', '<', '>', a quote and Chinese, and a plan of the first.
const char kSeed[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                     "<MonitorScheme>\n"
                     "    <Tasks idCreator=\"2\">\n"
                     "        <Task id=\"1\" name=\"\xe5\xa4\xa7\xe9\x97\xa8 &amp; \xe9\x99\xa2\xe5\xad\x90\" "
                     "text=\"the north site&apos;s &lt;gates&gt; &amp; fences\" windows=\"1\" right=\"0\">\n"
                     "            <Window wndNO=\"1\">\n"
                     "                <Channel id=\"1000007$1$0$1\" subStream=\"1\" timeSpan=\"10\" presetPos=\"0\" "
                     "rotateDegree=\"0\" text=\"Gate In &amp; Out\" nodeType=\"0\" />\n"
                     "            </Window>\n"
                     "        </Task>\n"
                     "        <Task id=\"2\" name=\"Roof &lt;A&gt;\" text=\"\xe5\xb1\x8b\xe9\xa1\xb6=1\" windows=\"1\" "
                     "right=\"0\">\n"
                     "            <Window wndNO=\"1\">\n"
                     "                <Channel id=\"1000001$1$0$1\" subStream=\"1\" timeSpan=\"10\" presetPos=\"0\" "
                     "rotateDegree=\"0\" text=\"Roof North\" nodeType=\"0\" />\n"
                     "            </Window>\n"
                     "        </Task>\n"
                     "    </Tasks>\n"
                     "    <Projects>\n"
                     "        <Project name=\"\xe5\xa4\x9c\xe5\xb7\xa1\" mode=\"1\">\n"
                     "            <ITask id=\"1\" beginTime=\"0\" endTime=\"0\" runtime=\"600\" />\n"
                     "        </Project>\n"
                     "    </Projects>\n"
                     "</MonitorScheme>\n";

class PageTaskFile : public pagetest::ControlFixture {
protected:
    void SetUp() override
    {
        // Skinned boxes and questions are answered no and closed.
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        answer.start(100);
    }
    void TearDown() override { CloseControl(); }

    void Start(const QByteArray& seed)
    {
        ASSERT_TRUE(config.isValid());
        const QString seedPath = config.filePath(QStringLiteral("seed-task.xml"));
        QFile f(seedPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(seed);
        f.close();
        ASSERT_TRUE(QDir().mkpath(Stored()));
        ASSERT_TRUE(sim.startDefault(
            {"--user-file", "task.xml=" + seedPath.toStdString(), "--user-files", Stored().toStdString()}));
        ASSERT_NO_FATAL_FAILURE(LoadControl());
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
    }
    QString Stored() const { return config.filePath(QStringLiteral("stored")); }
    QString StoredTaskFile() const { return Stored() + QStringLiteral("/admin-task.xml"); }
    QByteArray StoredBytes() const
    {
        QFile f(StoredTaskFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QWidget* Find(const char* className) const
    {
        for (QWidget* w : control->findChildren<QWidget*>())
            if (qstrcmp(w->metaObject()->className(), className) == 0)
                return w;
        return nullptr;
    }
    QList<QWidget*> All(const char* className) const
    {
        QList<QWidget*> out;
        for (QWidget* w : control->findChildren<QWidget*>())
            if (qstrcmp(w->metaObject()->className(), className) == 0)
                out << w;
        return out;
    }
    void ShowTasks()
    {
        QAbstractButton* tasks = window->Menu()->ButtonOfText(QStringLiteral("Tasks"));
        ASSERT_NE(nullptr, tasks);
        tasks->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Find("Wyn::QTaskCtrl") != nullptr; }, 30000));
    }
    // The names of the task cards, and how many plan cards hold a plan.
    QStringList TaskNames() const
    {
        QStringList names;
        for (QWidget* card : All("Wyn::QThumbCtrl"))
            if (auto* name = card->findChild<QLineEdit*>(QStringLiteral("m_lineEditName")))
                if (!name->text().isEmpty())
                    names << name->text();
        names.sort();
        return names;
    }
    int PlanCards() const
    {
        int n = 0;
        for (QWidget* card : All("Wyn::QThumbProjCtrl"))
            if (auto* pages = card->findChild<QStackedWidget*>(QStringLiteral("m_stackedWidget")))
                n += pages->currentIndex() == 1;
        return n;
    }
    void LogOut()
    {
        QAbstractButton* logout = window->Menu()->ButtonOfText(QStringLiteral("Logout"));
        ASSERT_NE(nullptr, logout);
        logout->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsConsoleShown(); }, 20000));
    }

    QTimer answer;
};

const QStringList kTaskNames = {QStringLiteral("Roof <A>"), QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8 & "
                                                                              "\xe9\x99\xa2\xe5\xad\x90")};

} // namespace

TEST_F(PageTaskFile, APlanSavedWithAmpersandsAndChineseComesBackByteForByte)
{
    ASSERT_NO_FATAL_FAILURE(Start(QByteArray(kSeed)));
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_NO_FATAL_FAILURE(ShowTasks());
    ASSERT_TRUE(QTest::qWaitFor([&] { return TaskNames() == kTaskNames && PlanCards() == 1; }, 30000))
        << TaskNames().join('|').toStdString() << " plans " << PlanCards();

    // A new relative plan with a Chinese name and a step of the first task, saved.
    QPushButton* relative = nullptr;
    for (QWidget* card : All("Wyn::QThumbProjCtrl"))
        if (card->findChild<QStackedWidget*>(QStringLiteral("m_stackedWidget"))->currentIndex() == 0)
            relative = card->findChild<QPushButton*>(QStringLiteral("m_btnRelative"));
    ASSERT_NE(nullptr, relative);
    relative->click();
    QWidget* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (dialog = Find("Wyn::QProjRelativeSetDlg")) != nullptr && dialog->isVisible(); }, 10000));
    const QString planName = QString::fromUtf8("\xe5\x8c\x97\xe9\x97\xa8\xe6\x96\xb9\xe6\xa1\x88");
    dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditProjName"))->setText(planName);
    auto* taskList = dialog->findChild<QComboBox*>(QStringLiteral("m_comboBoxTaskList"));
    ASSERT_NE(nullptr, taskList);
    const int first = taskList->findText(kTaskNames[1]);
    ASSERT_GE(first, 0);
    taskList->setCurrentIndex(first);
    dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditSpinTime"))->setText(QStringLiteral("5"));
    dialog->findChild<QPushButton*>(QStringLiteral("m_btnAdd"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("m_btnSave"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return StoredBytes().contains(planName.toUtf8()); }, 30000))
        << StoredBytes().toStdString();
    const QByteArray saved = StoredBytes();
    for (const char* text : {"&amp;", "&lt;", "\xe5\xa4\x9c\xe5\xb7\xa1", "&apos;s &lt;gates&gt; &amp; fences",
                             "Gate In &amp; Out", "\xe5\xb1\x8b\xe9\xa1\xb6=1"})
        EXPECT_TRUE(saved.contains(text)) << text << "\n" << saved.toStdString();
    ASSERT_TRUE(saved.trimmed().endsWith("</MonitorScheme>")) << saved.toStdString();

    // Logged out and in again: every task and both plans are back.
    ASSERT_NO_FATAL_FAILURE(LogOut());
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_NO_FATAL_FAILURE(ShowTasks());
    ASSERT_TRUE(QTest::qWaitFor([&] { return TaskNames() == kTaskNames && PlanCards() == 2; }, 30000))
        << TaskNames().join('|').toStdString() << " plans " << PlanCards();

    // The document read back is the one saved: storing it again gives the same bytes.
    ASSERT_TRUE(QFile::remove(StoredTaskFile()));
    QWidget* planCard = nullptr;
    for (QWidget* card : All("Wyn::QThumbProjCtrl"))
        if (card->findChild<QAbstractButton*>(QStringLiteral("m_btnSetting")) &&
            card->findChild<QStackedWidget*>(QStringLiteral("m_stackedWidget"))->currentIndex() == 1)
            planCard = card;
    ASSERT_NE(nullptr, planCard);
    planCard->findChild<QAbstractButton*>(QStringLiteral("m_btnSetting"))->click();
    QWidget* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const char* kind : {"Wyn::QProjRelativeSetDlg", "Wyn::QProjAbsoluteSetDlg"})
                if (QWidget* w = Find(kind))
                    if (w->isVisible())
                        editor = w;
            return editor != nullptr;
        },
        10000));
    editor->findChild<QPushButton*>(QStringLiteral("m_btnSave"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !StoredBytes().isEmpty(); }, 30000));
    EXPECT_EQ(saved, StoredBytes());
}

TEST_F(PageTaskFile, AStoredTaskFileThatCannotBeReadIsTold)
{
    // Cut where a task's text holds its first '&'.
    const QByteArray seed(kSeed);
    ASSERT_NO_FATAL_FAILURE(Start(seed.left(seed.indexOf("&amp;"))));
    ASSERT_NO_FATAL_FAILURE(LogIn());
    QString told;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String("QNotifyDlg") && w->isVisible())
                    if (auto* text = w->findChild<QTextEdit*>(QStringLiteral("label")))
                        told = text->toPlainText();
            return told.contains(QLatin1String("cannot be read"));
        },
        30000))
        << told.toStdString();
    EXPECT_EQ(QStringLiteral("The tasks and plans stored on the platform cannot be read: none are shown, and they are "
                             "not overwritten."),
              told);
    // Nothing was stored over it.
    EXPECT_FALSE(QFile::exists(StoredTaskFile()));
}
