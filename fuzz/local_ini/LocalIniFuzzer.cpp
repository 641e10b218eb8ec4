// A local settings file of any content, read through the settings class,
// then one key written; every input starts from the same state. Oracle: the
// written key reads back, and the file is byte for byte what QSettings itself
// writes when it adds that key to the file (or to an empty one, when the
// class took the file as damaged): nothing else is lost.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTextCodec>

#include "fuzz/common/ScratchFolder.h"
#include "fuzz/common/SettingsCache.h"
#include "ui/common/DamagedFiles.h"
#include "ui/common/QLocalIni.h"

namespace {

// Whether the settings class takes the file as sound: text without NUL
// bytes, valid UTF-8, readable by QSettings.
bool Sound(const QString& path, const uint8_t* data, size_t size)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(reinterpret_cast<const char*>(data), int(size), &state);
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    // Cut inside a key: a last line without its line end that is no blank, comment, section or pair.
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QByteArray last = bytes.mid(bytes.lastIndexOf('\n') + 1).trimmed();
    const bool cut = !last.isEmpty() && !last.startsWith(';') && !last.startsWith('#') && !last.startsWith('[') &&
                     !last.contains('=');
    return !memchr(data, 0, size) && state.invalidChars == 0 && settings.status() == QSettings::NoError && !cut;
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

// Ends an input: its files (the damaged copy kept aside too) and the
// operator's notices go, and QSettings forgets both paths, as it does a file
// that is empty when its last reader closes.
struct Reset {
    const QString& folder;
    const QString& a;
    const QString& b;
    ~Reset()
    {
        for (const QString& p : {a, b}) {
            QFile::remove(p);
            QFile::remove(p + QStringLiteral(".bad"));
            QSettings forget(p, QSettings::IniFormat);
        }
        (void)DamagedFiles::TakeNotes();
        fuzzkit::DropCachedSettings(folder); // the settings class writes through a temporary file
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
        return 0;
    // File times are read in local time: one without a zone file to read at each look.
    static const bool utc = setenv("TZ", "UTC", 1) == 0;
    (void)utc;
    // On memory, so the write's flush costs nothing. QSettings keeps what it
    // read of a path while the file keeps its size and time; the same two
    // names serve every input, their kept copies dropped when it ends.
    static const QString folder = QString::fromStdString(fuzzkit::ScratchFolder("local_ini"));
    static const QString path = folder + QStringLiteral("/local.ini");
    static const QString reference = folder + QStringLiteral("/reference.ini");
    const Reset reset{folder, path, reference};
    if (!WriteFile(path, data, size) || !WriteFile(reference, data, size))
        return 0;
    const QString group = QStringLiteral("Fuzz"), key = QStringLiteral("Written"), value = QStringLiteral("value=1;x");
    // Asked of the copy: QSettings reports a format error only to its first reader of a path.
    const bool sound = Sound(reference, data, size);
    {
        QLocalIni ini(path);
        ini.ReadString(group, key, QString());
        ini.ReadInt(QStringLiteral("Local"), QStringLiteral("SerialPort"), 0);
        ini.ReadBool(QStringLiteral("Local"), QStringLiteral("EnableNKBControl"), false);
        ini.ReadInt64(QStringLiteral("Local"), QStringLiteral("Size"), -1);
        if (!ini.WriteString(group, key, value) || ini.ReadString(group, key, QString()) != value)
            abort();
    }
    // A sound file ends as QSettings itself writes the key into it; a damaged
    // one is started afresh with the key alone.
    if (!sound)
        QFile::remove(reference);
    {
        QSettings direct(reference, QSettings::IniFormat);
        direct.setIniCodec("UTF-8");
        direct.setValue(group + QLatin1Char('/') + key, value);
        direct.sync();
    }
    if (Bytes(path) != Bytes(reference))
        abort();
    return 0;
}
