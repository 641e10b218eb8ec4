// The settings module inside the control, logged in to tolva-sim: the operator
// saves "default stream" with the third stream on the settings page, the hub
// hands both keys to the live view, and the next camera opened asks the
// simulator for the third stream.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "axserver/QAxFactory.h"
#include "tests/fakes/ControlFolder.h"
#include "tests/simulator/SimProcess.h"

namespace {

int g_argc = 1;
char g_name[] = "ui_localconfig_hub";
char* g_argv[] = {g_name, nullptr};

typedef long (*DllGetClassObjectFn)(const char*, QAxFactory**);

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

class SettingsThroughTheHub : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!qApp)
            new QApplication(g_argc, g_argv);
    }
    void SetUp() override
    {
        // The demo organisation with three streams on the roof encoder.
        QFile demo(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/demo/org.xml"));
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        QByteArray org = demo.readAll();
        ASSERT_EQ(1, org.count("channelnum=\"4\" streamType=\"1\""));
        org.replace("channelnum=\"4\" streamType=\"1\"", "channelnum=\"4\" streamType=\"3\"");
        const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
        QDir().mkpath(dir);
        m_org = dir + QStringLiteral("/org3-hub.xml");
        QFile out(m_org);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(org);
        out.close();
        ASSERT_TRUE(
            m_sim.start({"--org", m_org.toStdString(), "--user", "admin", "--password", "s3cret", "--verbose"}) &&
            m_sim.waitListening());

        // The control's own settings file is put back afterwards; this test starts from the defaults.
        m_config = testkit::ProcessControlFolder().FilePath(QStringLiteral("Config.xml"));
        for (const QString& f : {m_config, m_config + QStringLiteral(".ftp")}) {
            QFile file(f);
            m_existed << file.exists();
            m_saved << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            file.close();
            QFile::remove(f);
        }
        const QString lib = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/libTolvaOcxQt.so");
        m_handle = dlopen(lib.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(nullptr, m_handle) << dlerror();
        auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(m_handle, "DllGetClassObject"));
        ASSERT_NE(nullptr, get);
        ASSERT_EQ(AX_OK, get("TolvaOcxQt", &m_factory));
        m_control = qobject_cast<QWidget*>(m_factory->createObject(QStringLiteral("TolvaOcxQt")));
        ASSERT_NE(nullptr, m_control);
        m_control->resize(1280, 800);
        m_control->show();
    }
    void TearDown() override
    {
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        answer.start(100);
        if (m_control) {
            Call("Logout", {});
            m_factory->destroyObject(m_control);
        }
        m_sim.stop();
        const QStringList files = {m_config, m_config + QStringLiteral(".ftp")};
        for (int i = 0; i < files.size(); ++i) {
            QFile::remove(files[i]);
            QFile f(files[i]);
            if (m_existed.value(i) && f.open(QIODevice::WriteOnly))
                f.write(m_saved[i]);
        }
    }
    int Call(const char* method, const QVariantList& args)
    {
        return m_factory->invoke(m_control, QLatin1String(method), args, nullptr);
    }
    // Shows a module with UiMainCall until it is visible (calls before the login completes are dropped).
    QWidget* Show(int callType, const char* name)
    {
        QWidget* module = nullptr;
        WaitFor(
            [&] {
                Call("UiMainCall", {callType, QString()});
                module = m_control->findChild<QWidget*>(QLatin1String(name));
                return module && module->isVisible();
            },
            60000);
        return module;
    }

    simtest::SimProcess m_sim;
    QString m_org, m_config;
    QList<QByteArray> m_saved;
    QList<bool> m_existed;
    void* m_handle = nullptr;
    QAxFactory* m_factory = nullptr;
    QWidget* m_control = nullptr;
};

} // namespace

TEST_F(SettingsThroughTheHub, ASavedThirdStreamIsWhatTheNextLiveVideoAsksFor)
{
    ASSERT_EQ(0, Call("Login", {QStringLiteral("127.0.0.1"), int(m_sim.port()), QStringLiteral("admin"),
                                QStringLiteral("s3cret"), QStringLiteral("en")}));
    QWidget* page = Show(16, "QLocalConfigCtrl");
    ASSERT_NE(nullptr, page);
    auto* defaultStream = page->findChild<QRadioButton*>(QStringLiteral("defStreamRdoBtn"));
    auto* streams = page->findChild<QComboBox*>(QStringLiteral("streamComboBox"));
    auto* save = page->findChild<QPushButton*>(QStringLiteral("saveBtn"));
    ASSERT_TRUE(defaultStream && streams && save);

    // The operator picks the default stream, the third one, and saves; the question is answered OK.
    defaultStream->click();
    ASSERT_TRUE(streams->isEnabled());
    streams->setCurrentIndex(2);
    QStringList asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* ok = modal ? modal->findChild<QPushButton*>(QStringLiteral("m_btnOk")) : nullptr;
        if (ok && ok->isVisible()) {
            asked << modal->objectName();
            ok->click();
        }
    });
    answer.start(50);
    save->click();
    answer.stop();
    EXPECT_EQ(1, asked.size());
    QFile file(m_config);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains("\t<AutoAdapt>0</AutoAdapt>\n\t<StreamType>3</StreamType>\n")) << saved.constData();

    // The live view, then a camera double-clicked on its organisation tree.
    QWidget* live = Show(0, "QRealMonitorCtrl");
    ASSERT_NE(nullptr, live);
    QAbstractItemView* tree = nullptr;
    for (QAbstractItemView* v : live->findChildren<QAbstractItemView*>()) {
        if (v->inherits("QTreeView") && v->isVisible() && !tree)
            tree = v;
    }
    ASSERT_NE(nullptr, tree);
    QModelIndexList found;
    ASSERT_TRUE(WaitFor(
        [&] {
            found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Roof North"), 1,
                                         Qt::MatchStartsWith | Qt::MatchRecursive);
            return !found.isEmpty();
        },
        30000));
    std::string line;
    bool third = false;
    for (int attempt = 0; attempt < 20 && !third; ++attempt) {
        tree->setCurrentIndex(found.first());
        emit tree->doubleClicked(found.first());
        QElapsedTimer t;
        t.start();
        while (!third && t.elapsed() < 1500) {
            QTest::qWait(50);
            if (m_sim.waitFor("session ", line, 50))
                third =
                    line.find(" video 1000001$1") != std::string::npos && line.find(" stream 3") != std::string::npos;
        }
    }
    EXPECT_TRUE(third) << "last simulator line: " << line;
}
