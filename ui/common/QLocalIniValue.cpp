#include "ui/common/QLocalIniValue.h"

#include <sys/stat.h>

#include <QFile>

#include "ui/common/QLocalIni.h"

QLocalIniValue::QLocalIniValue(const QString& group, const QString& key, const QString& def)
    : m_group(group), m_key(key), m_def(def)
{
}

QLocalIniValue::Stamp QLocalIniValue::StampOf(const QString& path)
{
    Stamp stamp;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

QString QLocalIniValue::Read(const QString& path)
{
    // Taken before the read: a change while reading is read at the next call.
    const Stamp stamp = StampOf(path);
    if (m_read && path == m_path && stamp == m_stamp)
        return m_value;
    QLocalIni ini(path);
    m_value = ini.ReadString(m_group, m_key, m_def);
    m_read = true;
    m_path = path;
    m_stamp = stamp;
    return m_value;
}
