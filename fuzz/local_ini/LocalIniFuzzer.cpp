// A local settings file of any content, read through the settings class,
// then one key written. Oracle: the written key reads back, and a file that
// was read keeps every other key's value through the write.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QTextCodec>
#include <QVariant>

#include "ui/common/QLocalIni.h"

namespace {

// The keys and values of a file the settings class takes as sound (text
// without NUL bytes, valid UTF-8, readable by QSettings); empty otherwise.
QMap<QString, QVariant> SoundValues(const QString& path, const uint8_t* data, size_t size)
{
    QMap<QString, QVariant> values;
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(reinterpret_cast<const char*>(data), int(size), &state);
    if (memchr(data, 0, size) || state.invalidChars > 0)
        return values;
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    if (settings.status() != QSettings::NoError)
        return values;
    for (const QString& key : settings.allKeys())
        values[key] = settings.value(key);
    return values;
}

QMap<QString, QVariant> Values(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values[key] = settings.value(key);
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
        return 0;
    // On memory, so the write's flush costs nothing.
    static const QString path = QStringLiteral("/dev/shm/tolva-fuzz-%1.ini").arg(getpid());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString group = QStringLiteral("Fuzz"), key = QStringLiteral("Written");
    const QMap<QString, QVariant> before = SoundValues(path, data, size);
    {
        QLocalIni ini(path);
        ini.ReadString(group, key, QString());
        ini.ReadInt(QStringLiteral("Local"), QStringLiteral("SerialPort"), 0);
        ini.ReadBool(QStringLiteral("Local"), QStringLiteral("EnableNKBControl"), false);
        ini.ReadInt64(QStringLiteral("Local"), QStringLiteral("Size"), -1);
        if (!ini.WriteString(group, key, QStringLiteral("value=1;x")) ||
            ini.ReadString(group, key, QString()) != QStringLiteral("value=1;x"))
            abort();
    }
    const QMap<QString, QVariant> after = Values(path);
    for (auto it = before.begin(); it != before.end(); ++it)
        if (it.key() != group + QLatin1Char('/') + key && after.value(it.key()) != it.value())
            abort();
    std::remove(QFile::encodeName(path).constData());
    return 0;
}
