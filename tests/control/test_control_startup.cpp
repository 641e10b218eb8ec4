// Start-up of the real shared library, loaded with dlopen from a folder of
// its own: module directory as current directory, style sheet, language
// settings and translators, the failing login without any component.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "axserver/QAxFactory.h"

namespace {

struct EventLog : IAxEventSink {
    QStringList events;
    void OnEvent(const QString& name, const QVariantList& args) override
    {
        QStringList parts;
        for (const QVariant& a : args)
            parts << a.toString();
        events << name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    }
};

bool copyTree(const QString& from, const QString& to)
{
    QDir src(from);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& e : src.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + e.fileName();
        if (e.isDir() ? !copyTree(e.absoluteFilePath(), target) : !QFile::copy(e.absoluteFilePath(), target))
            return false;
    }
    return true;
}

// The control library, copied with the fixture into a folder of its own.
class Startup : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir();
        const QString root = dir->path();
        const QString bin = QString::fromLocal8Bit(qgetenv("TOLVA_BIN_DIR"));
        const QString fixture = QString::fromLocal8Bit(qgetenv("TOLVA_FIXTURE_DIR"));
        ASSERT_TRUE(QFile::copy(bin + QStringLiteral("/libTolvaOcxQt.so"), root + QStringLiteral("/libTolvaOcxQt.so")));
        ASSERT_TRUE(copyTree(fixture, root + QStringLiteral("/Language")));
        QDir().mkpath(root + QStringLiteral("/skin/theme"));
        QFile qss(root + QStringLiteral("/skin/theme/style.qss"));
        ASSERT_TRUE(qss.open(QIODevice::WriteOnly));
        qss.write("QWidget#TOLVAOCX { background-color: #123456; }\n");
        qss.close();
        QSettings ini(root + QStringLiteral("/Localcfg.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("DST/enable"), 1);
        ini.sync();

        handle = dlopen((root + QStringLiteral("/libTolvaOcxQt.so")).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
        ASSERT_NE(get, nullptr);
        ASSERT_EQ(get("TolvaOcxQt", &factory), AX_OK);
    }
    // The library stays loaded; its folder goes (a loaded file may be unlinked).
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }

    QObject* create()
    {
        QObject* control = factory->createObject(QStringLiteral("TolvaOcxQt"));
        EXPECT_NE(control, nullptr);
        return control;
    }

    int call(QObject* control, const char* method, const QVariantList& args, QVariant* result = nullptr)
    {
        return factory->invoke(control, QLatin1String(method), args, result);
    }

    QString languageType()
    {
        QSettings ini(dir->path() + QStringLiteral("/Localcfg.ini"), QSettings::IniFormat);
        return ini.value(QStringLiteral("Language/type")).toString();
    }

    static QString progressText()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("ProgressPanel") && w->isVisible()) {
                if (auto* label = w->findChild<QLabel*>(QStringLiteral("ProgressText")))
                    return label->text();
            }
        }
        return QString();
    }

    static QTemporaryDir* dir;
    static void* handle;
    static QAxFactory* factory;
};

QTemporaryDir* Startup::dir = nullptr;
void* Startup::handle = nullptr;
QAxFactory* Startup::factory = nullptr;

} // namespace

TEST_F(Startup, ModuleDirectoryBecomesTheCurrentDirectoryAndTheStyleSheetApplies)
{
    QDir::setCurrent(QDir::tempPath());
    QObject* control = create();
    EXPECT_EQ(QDir::currentPath(), QDir(dir->path()).canonicalPath());
    EXPECT_TRUE(QCoreApplication::libraryPaths().contains(QDir(dir->path()).canonicalPath()));
    auto* w = qobject_cast<QWidget*>(control);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("TOLVAOCX"));
    EXPECT_EQ(w->size(), QSize(600, 482));
    EXPECT_TRUE(w->styleSheet().contains(QStringLiteral("#123456")));
    // Inside the page's window, the control paints the sheet's ground behind the modules
    // (they may leave theirs transparent).
    {
        QWidget page;
        page.resize(w->size());
        w->setParent(&page);
        w->show();
        EXPECT_EQ(page.grab().toImage().pixelColor(300, 240), QColor(0x12, 0x34, 0x56));
        w->setParent(nullptr);
    }
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(QApplication::font().pointSize(), 9);

    // DST/enable = 1: the SDK's switch says daylight saving is honoured.
    using Getter = bool (*)();
    auto dst = reinterpret_cast<Getter>(dlsym(handle, "_ZN4Pavo8PavoTime17GetDaylightSavingEv"));
    ASSERT_NE(dst, nullptr);
    EXPECT_TRUE(dst());
    // The date-time of the interface can travel in queued signals.
    EXPECT_NE(QMetaType::type("QNoDstDateTime"), int(QMetaType::UnknownType));

    QVariant version;
    EXPECT_EQ(call(control, "GetVersion", {}, &version), AX_OK);
    EXPECT_EQ(version.toString(), QStringLiteral("3.11.000.427277"));
    factory->destroyObject(control);
}

// DST/enable is read as every local setting is; a damaged file gives the default (off).
TEST_F(Startup, TheDaylightSwitchIsReadAsEveryLocalSetting)
{
    using Getter = bool (*)();
    auto dst = reinterpret_cast<Getter>(dlsym(handle, "_ZN4Pavo8PavoTime17GetDaylightSavingEv"));
    ASSERT_NE(dst, nullptr);
    const QString path = dir->path() + QStringLiteral("/Localcfg.ini");
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const struct {
        QByteArray content;
        bool on;
        bool damaged;
    } cases[] = {
        {"[DST]\nenable=1\n", true, false},
        {"[DST]\r\nenable = 2\r\n", true, false},
        {"[DST]\nenable=0\n", false, false},
        {"[Other]\nenable=1\n", false, false},
        {"[DST]\nenable=yes\n", false, false},
        {"[DST]\nenable=1\n", true, false},
        {"[DST]\nenable=1\n\xc3\x28\n", false, true},
        {"[DST]\nenable=1\n", true, false},
        {QByteArray("[DST]\nenable=1\n\0\n", 17), false, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.content);
            // A size of its own per case: the settings cache re-reads a file whose size changed.
            if (!c.damaged)
                f.write("[Pad]\nn=" + QByteArray(++n * 3, 'x') + "\n");
        }
        QObject* control = create();
        EXPECT_EQ(dst(), c.on) << c.content.toStdString();
        factory->destroyObject(control);
        EXPECT_EQ(QFile::exists(path + QStringLiteral(".bad")), c.damaged) << c.content.toStdString();
        QFile::remove(path + QStringLiteral(".bad"));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(before);
}

// TOLVA_WORK_DIR moves what the control writes (its current folder, its log, the
// language choice) out of its own folder; the translations still come from there.
TEST_F(Startup, TheWorkFolderTakesTheCurrentFolderTheLogAndTheSettings)
{
    // Inside the suite's folder: the log stays there for the tests after this one.
    const QDir work(dir->path() + QStringLiteral("/work"));
    ASSERT_TRUE(work.mkpath(QStringLiteral(".")));
    const QString own = dir->path();
    QFile::remove(own + QStringLiteral("/tolvac3_log.log"));
    const QByteArray iniBefore = [&] {
        QFile f(own + QStringLiteral("/Localcfg.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    qputenv("TOLVA_WORK_DIR", QFile::encodeName(work.path()));
    QObject* control = create();
    EXPECT_EQ(QDir::currentPath(), work.canonicalPath());
    call(control, "Login",
         {QStringLiteral("127.0.0.1"), 1, QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("en")});
    QSettings ini(work.filePath(QStringLiteral("Localcfg.ini")), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Language/type")).toString(), QStringLiteral("2"));
    EXPECT_EQ(QCoreApplication::translate("Fixture", "hello"), QStringLiteral("hello from en"));
    call(control, "Logout", {});
    factory->destroyObject(control);
    qunsetenv("TOLVA_WORK_DIR");
    QFile log(work.filePath(QStringLiteral("tolvac3_log.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("base library started"));
    EXPECT_FALSE(QFile::exists(own + QStringLiteral("/tolvac3_log.log")));
    QFile after(own + QStringLiteral("/Localcfg.ini"));
    EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), iniBefore);
}

TEST_F(Startup, TheFirstLoginChoosesTheLanguageOfTheControl)
{
    struct Case {
        const char* language;
        const char* type;
        const char* hello;
    };
    const Case cases[] = {
        {"en", "2", "hello from en"}, {"EN", "1", "hello from zh"}, {"zh", "1", "hello from zh"},
        {"cn", "1", "hello from zh"}, {"", "1", "hello from zh"},
    };
    for (const Case& c : cases) {
        QObject* control = create();
        // An unreachable server: the language step runs before anything else.
        call(control, "Login",
             {QStringLiteral("127.0.0.1"), 1, QStringLiteral("u"), QStringLiteral("p"), QLatin1String(c.language)});
        EXPECT_EQ(languageType(), QLatin1String(c.type)) << c.language;
        QFile raw(dir->path() + QStringLiteral("/Localcfg.ini"));
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_TRUE(raw.readAll().contains(QByteArray("[Language]\ntype=") + c.type + "\n")) << c.language;
        EXPECT_EQ(QCoreApplication::translate("Fixture", "hello"), QLatin1String(c.hello)) << c.language;
        const bool english = QLatin1String(c.type) == QLatin1String("2");
        // Qt's own dialogs follow the language.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
                  english ? QStringLiteral("Look in:") : QStringLiteral("查找范围："))
            << c.language;
        // The subfolder's file is loaded too; readme.txt is not a translation.
        EXPECT_EQ(QCoreApplication::translate("Fixture", "bye"),
                  english ? QStringLiteral("bye from en sub") : QStringLiteral("bye"))
            << c.language;

        // A second Login on the same control keeps the first one's language.
        call(control, "Login",
             {QStringLiteral("127.0.0.1"), 1, QStringLiteral("u"), QStringLiteral("p"),
              english ? QStringLiteral("zh") : QStringLiteral("en")});
        EXPECT_EQ(languageType(), QLatin1String(c.type)) << c.language;
        EXPECT_EQ(QCoreApplication::translate("Fixture", "hello"), QLatin1String(c.hello)) << c.language;
        EXPECT_EQ(QCoreApplication::translate("Fixture", "bye"),
                  english ? QStringLiteral("bye from en sub") : QStringLiteral("bye"))
            << c.language;
        call(control, "Logout", {});
        factory->destroyObject(control);
        // The translators go with the control.
        EXPECT_EQ(QCoreApplication::translate("Fixture", "hello"), QStringLiteral("hello"));
    }
}

TEST_F(Startup, LoginWithoutReachableServerEndsInACleanFailure)
{
    QObject* control = create();
    EventLog log;
    ASSERT_GT(factory->advise(control, &log), 0);
    EXPECT_EQ(
        call(control, "Login",
             {QStringLiteral("127.0.0.1"), 1, QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("en")}),
        AX_OK);
    // Nothing listens on port 1: the login step machine ends in a failure text.
    EXPECT_TRUE(QTest::qWaitFor([] { return progressText().startsWith(QLatin1String("Login Fail")); }, 60000))
        << progressText().toStdString();
    EXPECT_FALSE(log.events.contains(QStringLiteral("switchMenu(-1)")));

    EXPECT_EQ(call(control, "Logout", {0}), AX_OK);
    EXPECT_EQ(call(control, "Logout", {}), AX_OK);
    EXPECT_EQ(call(control, "UiMainCall", {0, QString()}), AX_OK);
    EXPECT_EQ(call(control, "SwitchTagPage", {0}), AX_OK);
    EXPECT_EQ(call(control, "OnCloseCtrl", {0}), AX_OK);
    EXPECT_EQ(call(control, "CloseAllVideoWindows", {}), AX_OK);
    QVariant version;
    EXPECT_EQ(call(control, "GetVersion", {}, &version), AX_OK);
    EXPECT_EQ(version.toString(), QStringLiteral("3.11.000.427277"));
    EXPECT_TRUE(log.events.isEmpty()) << log.events.join(' ').toStdString();

    // An empty address or an absurd port is refused before the hub starts.
    for (const QVariantList& args :
         {QVariantList{QString(), 80, QString(), QString(), QString()},
          QVariantList{QStringLiteral("127.0.0.1"), 0, QString(), QString(), QString()},
          QVariantList{QStringLiteral("127.0.0.1"), 65536, QString(), QString(), QString()}}) {
        EXPECT_EQ(call(control, "Login", args), AX_OK);
        EXPECT_EQ(progressText(), QStringLiteral("Login Fail - Invalid server address"));
    }
    factory->destroyObject(control);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
