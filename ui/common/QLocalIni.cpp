#include "ui/common/QLocalIni.h"

#include <cstdio>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>
#include <QTextCodec>

#include "qbx/DPrintLog.h"
#include "ui/common/DamagedFiles.h"

namespace {
QString KeyPath(const QString& group, const QString& key)
{
    return QStringLiteral("%1/%2").arg(group, key);
}

// A settings file is text: NUL bytes or broken UTF-8 mean it was damaged, and
// so does a file cut inside a key: its last line, without its line end, is one
// the reader drops (neither blank, a comment, a section nor key=value). A stray
// line elsewhere is a hand edit and only that line is dropped.
bool LooksCorrupt(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (bytes.contains('\0'))
        return true;
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        return true;
    const QByteArray last = bytes.mid(bytes.lastIndexOf('\n') + 1).trimmed();
    return !last.isEmpty() && !last.startsWith(';') && !last.startsWith('#') && !last.startsWith('[') &&
           !last.contains('=');
}

// Whether the settings file at path holds value under key.
bool Holds(const QString& path, const QString& key, const QVariant& value)
{
    QSettings check(path, QSettings::IniFormat);
    check.setIniCodec("UTF-8");
    return check.contains(key) && check.value(key).toString() == value.toString();
}
} // namespace

QLocalIni::QLocalIni(const QString& path) : m_path(path)
{
    Open();
}

QLocalIni::~QLocalIni()
{
    delete m_settings;
}

QString QLocalIni::DefaultPath()
{
    return QDir::currentPath() + QStringLiteral("/Localcfg.ini");
}

void QLocalIni::Open()
{
    delete m_settings;
    m_settings = new QSettings(m_path, QSettings::IniFormat);
    m_settings->setIniCodec("UTF-8");
    const QString name = QFileInfo(m_path).fileName();
    if (!QFileInfo::exists(m_path))
        QBX_INFO("", "settings file %s is missing, using defaults", qPrintable(name));
    m_corrupt = m_settings->status() != QSettings::NoError || LooksCorrupt(m_path);
    if (!m_corrupt)
        return;
    // The damaged file is kept for whoever looks into it; the settings start
    // again from their defaults in a new file.
    delete m_settings;
    m_settings = nullptr;
    const QString kept = DamagedFiles::KeepAside(m_path);
    if (kept.isEmpty()) {
        QBX_ERROR("", "settings file %s is corrupt and cannot be kept aside, using defaults", qPrintable(name));
        m_settings = new QSettings(m_path, QSettings::IniFormat);
        m_settings->setIniCodec("UTF-8");
        return;
    }
    QBX_ERROR("", "settings file %s is corrupt, using defaults; the damaged file is kept as %s", qPrintable(name),
              qPrintable(kept));
    DamagedFiles::Note(QCoreApplication::translate("QLocalIni", "The local settings file %1 was damaged: it was kept "
                                                                "as %2 and the settings are back to their defaults.")
                           .arg(name, kept));
    m_corrupt = false;
    m_settings = new QSettings(m_path, QSettings::IniFormat);
    m_settings->setIniCodec("UTF-8");
}

QVariant QLocalIni::Value(const QString& group, const QString& key, const QVariant& def)
{
    if (m_corrupt)
        return def;
    return m_settings->value(KeyPath(group, key), def);
}

int QLocalIni::ReadInt(const QString& group, const QString& key, int def)
{
    return Value(group, key, def).toInt();
}

bool QLocalIni::ReadBool(const QString& group, const QString& key, bool def)
{
    return Value(group, key, def ? 1 : 0).toInt() > 0;
}

QString QLocalIni::ReadString(const QString& group, const QString& key, const QString& def)
{
    const QVariant v = Value(group, key, def);
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1Char(','));
    if (v.type() == QVariant::String || v.canConvert<QString>())
        return v.toString();
    return QString();
}

qint64 QLocalIni::ReadInt64(const QString& group, const QString& key, qint64 def)
{
    bool ok = false;
    const qint64 n = ReadString(group, key, QString::number(def)).toLongLong(&ok, 10);
    return ok ? n : 0;
}

bool QLocalIni::Write(const QString& group, const QString& key, const QVariant& value)
{
    // The new content is built in a temporary file beside the settings file,
    // flushed to disk and renamed over it.
    const QFileInfo info(m_path);
    QTemporaryFile tmp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!tmp.open()) {
        QBX_ERROR("", "cannot create a temporary file for %s", qPrintable(info.fileName()));
        return false;
    }
    if (!m_corrupt) {
        QFile old(m_path);
        if (old.open(QIODevice::ReadOnly))
            tmp.write(old.readAll());
    }
    tmp.close();
    {
        QSettings next(tmp.fileName(), QSettings::IniFormat);
        next.setIniCodec("UTF-8");
        next.setValue(KeyPath(group, key), value);
        next.sync();
        // A line QSettings cannot read (say one without '=') makes it report a
        // format error although it wrote the file, without that line.
        if (next.status() != QSettings::NoError &&
            !(next.status() == QSettings::FormatError && Holds(tmp.fileName(), KeyPath(group, key), value))) {
            QBX_ERROR("", "cannot write %s", qPrintable(info.fileName()));
            return false;
        }
    }
    QFile done(tmp.fileName());
    if (!done.open(QIODevice::ReadWrite) || ::fsync(done.handle()) != 0) {
        QBX_ERROR("", "cannot flush %s", qPrintable(info.fileName()));
        return false;
    }
    done.close();
    const QDateTime replaced = QFileInfo(m_path).lastModified();
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0) {
        QBX_ERROR("", "cannot replace %s", qPrintable(info.fileName()));
        return false;
    }
    tmp.setAutoRemove(false);
    KeepApart(replaced);
    Open();
    return true;
}

// QSettings keeps what it read of a path and reads the file again only when
// its size or its modification time (in milliseconds) changed: a rewrite of
// the same size within the millisecond of the file it replaced would read as
// the old content. Such a rewrite is dated one millisecond later.
void QLocalIni::KeepApart(const QDateTime& replaced)
{
    if (!replaced.isValid() || QFileInfo(m_path).lastModified() > replaced)
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(replaced.addMSecs(1), QFileDevice::FileModificationTime))
        QBX_ERROR("", "cannot date %s", qPrintable(QFileInfo(m_path).fileName()));
}

bool QLocalIni::WriteString(const QString& group, const QString& key, const QString& value)
{
    return Write(group, key, value);
}

bool QLocalIni::WriteInt(const QString& group, const QString& key, int value)
{
    return Write(group, key, value);
}

bool QLocalIni::WriteBool(const QString& group, const QString& key, bool value)
{
    // Stored as 1 or 0: ReadBool reads numbers, so "true" would read back as false.
    return Write(group, key, value ? 1 : 0);
}

bool QLocalIni::WriteInt64(const QString& group, const QString& key, qint64 value)
{
    return Write(group, key, QString::number(value));
}
