// The in-process object server: factory entry points, calls by name, events
// to sinks, registration file and interface description.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <thread>

#include "axserver/QAxBindable.h"
#include "axserver/QAxFactory.h"

class AxProbe : public QWidget, public QAxBindable {
    Q_OBJECT
public:
    AxProbe() = default;
    int lastFlags = -1;

public slots:
    QString Echo(QString strText, int nTimes) { return strText.repeated(nTimes); }
    void Reset(int nFlags = 7)
    {
        lastFlags = nFlags;
        emit changed(nFlags, QStringLiteral("reset"));
    }

signals:
    void changed(int nValue, QString strWhy);
    void done();

protected slots:
    void hidden() {}
};

QAXFACTORY_DEFAULT(AxProbe, "{11111111-2222-3333-4444-555555555501}", "{11111111-2222-3333-4444-555555555502}",
                   "{11111111-2222-3333-4444-555555555503}", "{11111111-2222-3333-4444-555555555504}",
                   "{11111111-2222-3333-4444-555555555505}", "probeLib", "probe 1.00 Type Library", "AxProbe Interface",
                   "AxProbe Events Interface", "AxProbe Class")

namespace {

struct RecordingSink : IAxEventSink {
    QStringList lines;
    void OnEvent(const QString& name, const QVariantList& args) override
    {
        QStringList parts;
        for (const QVariant& a : args)
            parts << a.toString();
        lines << name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    }
};

QAxFactory* factory()
{
    QAxFactory* f = nullptr;
    EXPECT_EQ(DllGetClassObject("AxProbe", &f), AX_OK);
    return f;
}

} // namespace

TEST(AxServer, FactoryIsFoundByNameOrClassIdOnly)
{
    QAxFactory* byName = nullptr;
    QAxFactory* byId = nullptr;
    QAxFactory* other = reinterpret_cast<QAxFactory*>(1);
    EXPECT_EQ(DllGetClassObject("AxProbe", &byName), AX_OK);
    EXPECT_EQ(DllGetClassObject("{11111111-2222-3333-4444-555555555501}", &byId), AX_OK);
    EXPECT_EQ(byName, byId);
    EXPECT_EQ(DllGetClassObject("{11111111-2222-3333-4444-555555555502}", &other), AX_E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(DllGetClassObject(nullptr, &other), AX_E_INVALIDARG);
    EXPECT_EQ(DllGetClassObject("AxProbe", nullptr), AX_E_INVALIDARG);

    EXPECT_EQ(byName->createObject(QStringLiteral("Other")), nullptr);
    EXPECT_EQ(byName->metaObject(QStringLiteral("Other")), nullptr);
    EXPECT_TRUE(byName->classID(QStringLiteral("Other")).isNull());
    EXPECT_EQ(byName->featureList(), QStringList(QStringLiteral("AxProbe")));
}

TEST(AxServer, OnlyTheFirstThreadIsServed)
{
    factory();
    long rc = AX_OK;
    std::thread other([&] {
        QAxFactory* f = nullptr;
        rc = DllGetClassObject("AxProbe", &f);
    });
    other.join();
    EXPECT_EQ(rc, AX_E_WRONGTHREAD);
}

TEST(AxServer, MethodsAreCalledByNameWithCheckedArguments)
{
    QAxFactory* f = factory();
    QObject* probe = f->createObject(QStringLiteral("AxProbe"));
    ASSERT_NE(probe, nullptr);
    QVariant result;
    EXPECT_EQ(f->invoke(probe, QStringLiteral("Echo"), {QStringLiteral("ab"), 3}, &result), AX_OK);
    EXPECT_EQ(result.toString(), QStringLiteral("ababab"));
    // A number given as text converts; a text that is not a number does not.
    EXPECT_EQ(f->invoke(probe, QStringLiteral("Echo"), {QStringLiteral("x"), QStringLiteral("2")}, &result), AX_OK);
    EXPECT_EQ(result.toString(), QStringLiteral("xx"));

    struct Case {
        const char* method;
        QVariantList args;
        int rc;
    };
    const Case cases[] = {
        {"Echo", {QStringLiteral("x"), QStringLiteral("two")}, AX_E_TYPEMISMATCH},
        {"Echo", {QStringLiteral("x")}, AX_E_BADPARAMCOUNT},
        {"Echo", {}, AX_E_BADPARAMCOUNT},
        {"Nothing", {}, AX_E_UNKNOWNNAME},
        {"hidden", {}, AX_E_UNKNOWNNAME},      // not public
        {"deleteLater", {}, AX_E_UNKNOWNNAME}, // not the class's own
        {"Reset", {1, 2}, AX_E_BADPARAMCOUNT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f->invoke(probe, QLatin1String(c.method), c.args, &result), c.rc) << c.method;
    EXPECT_EQ(f->invoke(nullptr, QStringLiteral("Echo"), {}, &result), AX_E_INVALIDARG);

    auto* p = static_cast<AxProbe*>(probe);
    EXPECT_EQ(f->invoke(probe, QStringLiteral("Reset"), {}, nullptr), AX_OK);
    EXPECT_EQ(p->lastFlags, 7);
    EXPECT_EQ(f->invoke(probe, QStringLiteral("Reset"), {3}, nullptr), AX_OK);
    EXPECT_EQ(p->lastFlags, 3);
    f->destroyObject(probe);
}

TEST(AxServer, EventsReachEveryAdvisedSinkUntilUnadvised)
{
    QAxFactory* f = factory();
    QObject* probe = f->createObject(QStringLiteral("AxProbe"));
    RecordingSink a, b;
    const int ca = f->advise(probe, &a);
    const int cb = f->advise(probe, &b);
    EXPECT_GT(ca, 0);
    EXPECT_GT(cb, ca);
    f->invoke(probe, QStringLiteral("Reset"), {5}, nullptr);
    QMetaObject::invokeMethod(probe, "done");
    EXPECT_EQ(a.lines, QStringList({QStringLiteral("changed(5,reset)"), QStringLiteral("done()")}));
    EXPECT_EQ(b.lines, a.lines);

    EXPECT_EQ(f->unadvise(probe, ca), AX_OK);
    EXPECT_EQ(f->unadvise(probe, ca), AX_E_INVALIDARG);
    f->invoke(probe, QStringLiteral("Reset"), {6}, nullptr);
    EXPECT_EQ(a.lines.size(), 2);
    EXPECT_EQ(b.lines.size(), 3);
    QObject plain;
    EXPECT_EQ(f->advise(&plain, &a), AX_E_NOINTERFACE);
    f->destroyObject(probe);
}

TEST(AxServer, CanUnloadOnlyWithoutLiveObjects)
{
    QAxFactory* f = factory();
    EXPECT_EQ(DllCanUnloadNow(), AX_OK);
    QObject* probe = f->createObject(QStringLiteral("AxProbe"));
    EXPECT_EQ(DllCanUnloadNow(), AX_FALSE);
    f->destroyObject(probe);
    EXPECT_EQ(DllCanUnloadNow(), AX_OK);
}

TEST(AxServer, RegistrationWritesAndRemovesTheUserRegistryFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    ASSERT_EQ(DllRegisterServer(), AX_OK);
    const QString path = home.path() + QStringLiteral("/tolva/axserver.ini");
    ASSERT_TRUE(QFile::exists(path));
    {
        QSettings reg(path, QSettings::IniFormat);
        const QString key = QStringLiteral("CLSID/{11111111-2222-3333-4444-555555555501}/");
        EXPECT_EQ(reg.value(key + QStringLiteral("Name")).toString(), QStringLiteral("AxProbe"));
        EXPECT_EQ(reg.value(key + QStringLiteral("ProgID")).toString(), QStringLiteral("AxProbe.AxProbe"));
        EXPECT_FALSE(reg.value(key + QStringLiteral("InprocServer32")).toString().isEmpty());
        EXPECT_EQ(reg.value(QStringLiteral("TypeLib/{11111111-2222-3333-4444-555555555504}/Name")).toString(),
                  QStringLiteral("probeLib"));
    }
    ASSERT_EQ(DllUnregisterServer(), AX_OK);
    QSettings reg(path, QSettings::IniFormat);
    EXPECT_FALSE(reg.contains(QStringLiteral("CLSID/{11111111-2222-3333-4444-555555555501}/Name")));
    EXPECT_FALSE(reg.contains(QStringLiteral("TypeLib/{11111111-2222-3333-4444-555555555504}/Name")));
    qunsetenv("XDG_CONFIG_HOME");
}

// A registration file with nested and empty group names: the server's keys
// are written and removed only where every other key reads back as it was;
// an empty group name ("[]"), which QSettings renames when it writes the
// file, leaves the file as it was and the registration fails.
TEST(AxServer, RegistrationKeepsEveryOtherKeyOrLeavesTheFile)
{
    const struct {
        const char* file;
        bool kept;
        int unregistered = AX_OK; // nothing of the server's to remove, unless the file is refused whole
    } cases[] = {
        {"[G0]\nk=0\n[G1[G0]\nk=1\n[G5[G21]\nk=21\n", true},
        {"[G0]\nk=0\n[G1[G0]\nk=1\n[]\nk=15\n[G5[G21]\nk=21\n", false},
        // Serialised values, of a GUI type too, are no registration's: the file is refused whole.
        {"[G]\nv=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aQPixmap\\0\\0\\0\\0)\n", false, AX_E_FAIL},
        {"[G]\nwhen=@DateTime(\\0\\0\\0\\x10\\0)\n", false, AX_E_FAIL},
        {"[G]\nv=\"@Var\\x69\\x61nt(\\0\\0\\0\\x45\\0)\"\n", false, AX_E_FAIL},
    };
    const QString ours = QStringLiteral("CLSID/{11111111-2222-3333-4444-555555555501}/Name");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/tolva")));
        const QString path = home.path() + QStringLiteral("/tolva/axserver.ini");
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        // Read under a new name each time: QSettings keeps what it read of a path.
        int reads = 0;
        const auto keys = [&] {
            const QString copy = home.path() + QStringLiteral("/read%1.ini").arg(++reads);
            EXPECT_TRUE(QFile::copy(path, copy));
            QSettings reg(copy, QSettings::IniFormat);
            QStringList all;
            for (const QString& k : reg.allKeys())
                all << k + QLatin1Char('=') + reg.value(k).toString();
            return all;
        };
        const auto bytes = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        if (!c.kept) {
            EXPECT_EQ(DllRegisterServer(), AX_E_FAIL);
            EXPECT_EQ(bytes(), QByteArray(c.file));
            EXPECT_EQ(DllUnregisterServer(), c.unregistered);
            EXPECT_EQ(bytes(), QByteArray(c.file));
        } else {
            ASSERT_EQ(DllRegisterServer(), AX_OK);
            const QStringList registered = keys();
            EXPECT_TRUE(registered.contains(ours + QStringLiteral("=AxProbe")));
            for (const char* other : {"G0/k=0", "G1[G0/k=1", "G5[G21/k=21"})
                EXPECT_TRUE(registered.contains(QLatin1String(other))) << other;
            ASSERT_EQ(DllUnregisterServer(), AX_OK);
            EXPECT_EQ(keys(), (QStringList{"G0/k=0", "G1[G0/k=1", "G5[G21/k=21"}));
        }
        EXPECT_EQ(QDir(home.path() + QStringLiteral("/tolva"))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("axserver.ini")}); // no work files left
        qunsetenv("XDG_CONFIG_HOME");
    }
}

// The file as the server writes it, byte for byte: the sections in the order
// of their names, the server's keys under their escaped ids, a blank line
// between sections; the removal gives back the user's file alone.
TEST(AxServer, RegistrationFileIsWrittenInItsOwnFormat)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/tolva")));
    const QString path = home.path() + QStringLiteral("/tolva/axserver.ini");
    const QByteArray user = "[G0]\nk=0\n";
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    write(user);
    ASSERT_EQ(DllRegisterServer(), AX_OK);
    // The module is the test program itself, its path as the loader gives it.
    const QByteArray written = bytes();
    const QByteArray key = "%7B11111111-2222-3333-4444-555555555501%7D\\";
    const int at = written.indexOf(key + "InprocServer32=");
    ASSERT_GE(at, 0) << written.constData();
    const int from = at + key.size() + int(strlen("InprocServer32="));
    const QByteArray module = written.mid(from, written.indexOf('\n', from) - from);
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(module)).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    const QByteArray lib = "%7B11111111-2222-3333-4444-555555555504%7D\\";
    const QByteArray lines[] = {"[CLSID]",
                                key + "InprocServer32=" + module,
                                key + "Name=AxProbe",
                                key + "ProgID=AxProbe.AxProbe",
                                key + "TypeLib={11111111-2222-3333-4444-555555555504}",
                                "",
                                "[G0]",
                                "k=0",
                                "",
                                "[TypeLib]",
                                lib + "HelpString=probe 1.00 Type Library",
                                lib + "Name=probeLib",
                                lib + "Path=" + module};
    QByteArray expected;
    for (const QByteArray& line : lines)
        expected += line + '\n';
    EXPECT_EQ(written, expected);
    ASSERT_EQ(DllUnregisterServer(), AX_OK);
    EXPECT_EQ(bytes(), user);
    // Registered once more over its own keys: the same bytes again.
    write(written);
    ASSERT_EQ(DllRegisterServer(), AX_OK);
    EXPECT_EQ(bytes(), written);
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(AxServer, InterfaceDescriptionListsOwnMembersWithPrefixedNames)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/probe.idl");
    ASSERT_EQ(DumpIDL(file.toLocal8Bit().constData(), "1.0"), AX_OK);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray expected = "import \"ocidl.idl\";\n"
                                "#include <olectl.h>\n"
                                "\n"
                                "[\n"
                                "\tuuid(11111111-2222-3333-4444-555555555504),\n"
                                "\tversion(1.0),\n"
                                "\thelpstring(\"probe 1.00 Type Library\")\n"
                                "]\n"
                                "library probeLib\n"
                                "{\n"
                                "\timportlib(\"stdole32.tlb\");\n"
                                "\timportlib(\"stdole2.tlb\");\n"
                                "\n"
                                "\t[\n"
                                "\t\tuuid(11111111-2222-3333-4444-555555555502),\n"
                                "\t\thelpstring(\"AxProbe Interface\")\n"
                                "\t]\n"
                                "\tdispinterface IAxProbe\n"
                                "\t{\n"
                                "\tproperties:\n"
                                "\tmethods:\n"
                                "\t\t[id(1)] BSTR Echo(BSTR p_strText, int p_nTimes);\n"
                                "\t\t[id(2)] void Reset([optional] int p_nFlags);\n"
                                "\t};\n"
                                "\n"
                                "\t[\n"
                                "\t\tuuid(11111111-2222-3333-4444-555555555503),\n"
                                "\t\thelpstring(\"AxProbe Events Interface\")\n"
                                "\t]\n"
                                "\tdispinterface IAxProbeEvents\n"
                                "\t{\n"
                                "\tproperties:\n"
                                "\tmethods:\n"
                                "\t\t[id(1)] void changed(int p_nValue, BSTR p_strWhy);\n"
                                "\t\t[id(2)] void done();\n"
                                "\t};\n"
                                "\n"
                                "\t[\n"
                                "\t\tuuid(11111111-2222-3333-4444-555555555501),\n"
                                "\t\thelpstring(\"AxProbe Class\")\n"
                                "\t]\n"
                                "\tcoclass AxProbe\n"
                                "\t{\n"
                                "\t\t[default] dispinterface IAxProbe;\n"
                                "\t\t[default, source] dispinterface IAxProbeEvents;\n"
                                "\t};\n"
                                "};\n";
    EXPECT_EQ(f.readAll(), expected);
    EXPECT_EQ(DumpIDL("/nonexistent-dir/x.idl", "1.0"), AX_E_FAIL);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "test_axserver_server.moc"
