#pragma once
// A log file's text written since a mark, also when the log was rotated in
// between: the earlier part then lies in the ".1" file, told by its inode.
#include <sys/stat.h>

#include <QFile>
#include <QString>

namespace testkit {

class ControlLog {
public:
    // Marks the end of the file at path as where the text begins.
    void Mark(const QString& path)
    {
        m_path = path;
        Mark();
    }
    void Mark()
    {
        QFile f(m_path);
        m_start = f.exists() ? f.size() : 0;
        m_inode = Inode(m_path);
    }
    QString Since() const
    {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        if (Inode(m_path) == m_inode && f.seek(m_start))
            return QString::fromUtf8(f.readAll());
        QByteArray text;
        const QString rotated = m_path + QStringLiteral(".1");
        QFile old(rotated);
        if (old.open(QIODevice::ReadOnly) && (Inode(rotated) != m_inode || old.seek(m_start)))
            text = old.readAll();
        return QString::fromUtf8(text + f.readAll());
    }

private:
    static ino_t Inode(const QString& path)
    {
        struct stat st;
        return stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
    }

    QString m_path;
    qint64 m_start = 0;
    ino_t m_inode = 0;
};

} // namespace testkit
