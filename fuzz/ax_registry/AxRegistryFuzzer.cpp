// Any bytes as the user's registration file of the object server, then the
// server registered and removed again. Oracle: both answer AX_OK or
// AX_E_FAIL; a registration that answered AX_OK reads back with the class's
// name, program id, type library and module, a removal that answered AX_OK
// leaves none of them; every other key the file held keeps its value
// through both.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "axserver/QAxBindable.h"
#include "axserver/QAxFactory.h"

class AxRegistryProbe : public QWidget, public QAxBindable {
    Q_OBJECT
public:
    AxRegistryProbe() = default;
public slots:
    int Ping(int n) { return n; }
};

QAXFACTORY_DEFAULT(AxRegistryProbe, "{7A3C0F10-0000-4000-8000-0000000000A1}", "{7A3C0F10-0000-4000-8000-0000000000A2}",
                   "{7A3C0F10-0000-4000-8000-0000000000A3}", "{7A3C0F10-0000-4000-8000-0000000000A4}",
                   "{7A3C0F10-0000-4000-8000-0000000000A5}", "probeLib", "probe 1.00 Type Library",
                   "AxRegistryProbe Interface", "AxRegistryProbe Events Interface", "AxRegistryProbe Class")

namespace {

const QString kClass = QStringLiteral("CLSID/{7A3C0F10-0000-4000-8000-0000000000A1}");
const QString kTypeLib = QStringLiteral("TypeLib/{7A3C0F10-0000-4000-8000-0000000000A4}");

bool Ours(const QString& key)
{
    return key.startsWith(kClass + QLatin1Char('/')) || key.startsWith(kTypeLib + QLatin1Char('/'));
}

// Gives the file a time of its own (seconds since 1970 that count up), so
// that QSettings reads it again whatever it kept of its name.
void Stamp(const QString& file)
{
    static time_t stamp = 0;
    const struct timespec times[2] = {{0, UTIME_OMIT}, {++stamp, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0);
}

// Every key of the INI file with its value, whatever QSettings kept of its
// name; empty when QSettings takes the file as damaged. With rewritten, the
// keys QSettings itself keeps when it writes a key of its own into the file
// (it renames the keys of ill-formed sections), and sound tells whether
// QSettings took the file as it stood.
QMap<QString, QVariant> Keys(const QString& file, bool* sound, bool rewritten = false)
{
    Stamp(file);
    if (rewritten) {
        {
            QSettings w(file, QSettings::IniFormat);
            *sound = w.status() == QSettings::NoError;
            w.setValue(QStringLiteral("FuzzRewrite/key"), 1);
            w.sync();
        }
        Stamp(file);
    }
    QMap<QString, QVariant> keys;
    QSettings s(file, QSettings::IniFormat);
    if (!rewritten)
        *sound = s.status() == QSettings::NoError;
    for (const QString& k : s.allKeys())
        if (k != QLatin1String("FuzzRewrite/key"))
            keys.insert(k, s.value(k));
    return keys;
}

// QSettings keeps what it read of a file, by name, past the settings' end; read
// again once the file is gone, it is found empty and nothing of it is kept.
// The input thus ends with no more blocks than it began with.
void Forget(const QString& file)
{
    QFile::remove(file);
    QSettings s(file, QSettings::IniFormat);
}

void Same(const QMap<QString, QVariant>& before, const QMap<QString, QVariant>& after)
{
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!Ours(it.key()) && (!after.contains(it.key()) || after.value(it.key()) != it.value()))
            abort();
}

// The user's configuration folder of the run with the server's folder in
// it, made once (the environment is set once: each setenv keeps its string)
// and removed at exit.
const QString& Home()
{
    static const struct Folder {
        QString path = QStringLiteral("/dev/shm/tolva-fuzz-ax-%1").arg(getpid());
        Folder()
        {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
            qputenv("TZ", "UTC"); // file times are read in local time: no zone file to read at each look
            QDir().mkpath(path + QStringLiteral("/tolva"));
        }
        ~Folder() { QDir(path).removeRecursively(); }
    } home;
    return home.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    const QString& home = Home();
    const QString path = home + QStringLiteral("/tolva/axserver.ini");
    const QString copy = home + QStringLiteral("/copy.ini");
    const struct Drop {
        const QString& path;
        const QString& copy;
        ~Drop()
        {
            Forget(path);
            Forget(copy);
        }
    } drop{path, copy};
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            return 0;
    }

    const long registered = DllRegisterServer();
    if (registered != AX_OK && registered != AX_E_FAIL)
        abort();
    // The input's keys as QSettings keeps them, of use once registered.
    bool sound = false;
    QMap<QString, QVariant> before;
    if (registered == AX_OK) {
        // Rewritten by QSettings in a copy: the file itself stays as the server left it.
        QFile to(copy);
        if (!to.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
            to.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            return 0;
        to.close();
        before = Keys(copy, &sound, true);
        bool soundAfter = false;
        const QMap<QString, QVariant> after = Keys(path, &soundAfter);
        if (after.value(kClass + QStringLiteral("/Name")).toString() != QLatin1String("AxRegistryProbe") ||
            after.value(kClass + QStringLiteral("/ProgID")).toString() !=
                QLatin1String("AxRegistryProbe.AxRegistryProbe") ||
            after.value(kClass + QStringLiteral("/TypeLib")).toString() !=
                QLatin1String("{7A3C0F10-0000-4000-8000-0000000000A4}") ||
            after.value(kTypeLib + QStringLiteral("/Name")).toString() != QLatin1String("probeLib") ||
            after.value(kClass + QStringLiteral("/InprocServer32")).toString().isEmpty())
            abort();
        if (sound)
            Same(before, after);
    }
    const long removed = DllUnregisterServer();
    if (removed != AX_OK && removed != AX_E_FAIL)
        abort();
    if (removed == AX_OK) {
        bool soundEnd = false;
        const QMap<QString, QVariant> end = Keys(path, &soundEnd);
        for (auto it = end.begin(); it != end.end(); ++it)
            if (Ours(it.key()))
                abort();
        if (sound && registered == AX_OK)
            Same(before, end);
    }
    return 0;
}

#include "AxRegistryFuzzer.moc"
