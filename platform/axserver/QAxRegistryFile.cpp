#include "axserver/QAxRegistryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QVariant>

#include "qbx/DIniText.h"
#include "qbx/DPrintLog.h"

namespace QAxRegistryFile {

namespace {

QByteArray ReadAll(const QString& path, bool* ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return *ok ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

// A copy in the change's own folder, removed with it: no file to keep whole, nothing to sync to disk.
bool WriteCopy(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) && f.write(bytes) == bytes.size();
}

// Settings on a work file, which end with it. QSettings keeps what it read of
// a file, by name, for later settings on it; once the file is gone, a sync
// finds it empty and nothing of it is kept.
struct WorkSettings {
    const QString path;
    QSettings s{path, QSettings::IniFormat};
    ~WorkSettings()
    {
        QFile::remove(path);
        s.sync();
    }
};

// The change's folder, empty at its end unless a step failed: then emptied first.
struct WorkFolder {
    QTemporaryDir dir;
    explicit WorkFolder(const QString& pattern) : dir(pattern) { dir.setAutoRemove(false); }
    ~WorkFolder()
    {
        if (dir.isValid() && !QDir().rmdir(dir.path()))
            dir.remove();
    }
};

QMap<QString, QVariant> Keys(const QSettings& s)
{
    QMap<QString, QVariant> keys;
    for (const QString& k : s.allKeys())
        keys.insert(k, s.value(k));
    return keys;
}

// Every key of the INI file at path, read after it is renamed to name:
// QSettings keeps what it read of a path and reads it again only when its
// size or time changed.
QMap<QString, QVariant> KeysAs(const QString& path, const QString& name, bool* ok)
{
    *ok = QFile::rename(path, name);
    if (!*ok)
        return QMap<QString, QVariant>();
    const WorkSettings read{name};
    *ok = read.s.status() == QSettings::NoError;
    return Keys(read.s);
}

bool Ours(const QString& key, const QStringList& ours)
{
    for (const QString& group : ours)
        if (key.startsWith(group + QLatin1Char('/')))
            return true;
    return false;
}

} // namespace

bool Change(const QString& path, const QStringList& ours, const std::function<void(QSettings&)>& change)
{
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    const bool exists = info.exists() || info.isSymLink();
    bool ok = true;
    const QByteArray was = exists ? ReadAll(path, &ok) : QByteArray();
    if (!ok) {
        QBX_ERROR("axserver", "registration file %s cannot be read", qPrintable(path));
        return false;
    }
    // Such values are no registration's: reading them may ask for any memory or a GUI type.
    if (qbx::DIniText::HoldsSerialisedValue(was.constData(), size_t(was.size()))) {
        QBX_ERROR("axserver", "registration file %s holds serialised values: left as it is", qPrintable(path));
        return false;
    }
    const WorkFolder folder(info.absolutePath() + QStringLiteral("/.axserver-XXXXXX"));
    const QTemporaryDir& work = folder.dir;
    if (!work.isValid()) {
        QBX_ERROR("axserver", "no work folder beside %s", qPrintable(path));
        return false;
    }
    const QString changed = work.filePath(QStringLiteral("changed.ini"));
    if (!WriteCopy(changed, was))
        return false;
    QMap<QString, QVariant> before;
    QMap<QString, QVariant> after;
    QByteArray now;
    {
        // The keys as they are, read by the settings that then make the change.
        WorkSettings edit{changed};
        QSettings& s = edit.s;
        if (s.status() != QSettings::NoError) {
            QBX_ERROR("axserver", "registration file %s is not a settings file: left as it is", qPrintable(path));
            return false;
        }
        before = Keys(s);
        change(s);
        s.sync();
        if (s.status() != QSettings::NoError)
            return false;
        now = ReadAll(changed, &ok);
        if (ok && exists && now == was)
            return true;
        after = ok ? KeysAs(changed, work.filePath(QStringLiteral("after.ini")), &ok) : before;
        if (!ok)
            return false;
    }
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!Ours(it.key(), ours) && (!after.contains(it.key()) || after.value(it.key()) != it.value())) {
            QBX_ERROR("axserver", "registration file %s cannot be rewritten without changing its key %s: left as it is",
                      qPrintable(path), qPrintable(it.key()));
            return false;
        }
    }
    if (!WriteAll(path, now)) {
        QBX_ERROR("axserver", "registration file %s cannot be written", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace QAxRegistryFile
