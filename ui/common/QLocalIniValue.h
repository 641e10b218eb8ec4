#pragma once
// One setting of a settings file for a caller that asks for it often: the
// file is read again only when it changed (another inode, size or
// modification time) or another path is asked for, and a missing file is
// looked for again at each call.
#include <QString>

class QLocalIniValue {
public:
    QLocalIniValue(const QString& group, const QString& key, const QString& def);

    // The setting in the file at path, or the default.
    QString Read(const QString& path);

private:
    struct Stamp {
        bool exists = false;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp& o) const
        {
            return exists == o.exists && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs;
        }
    };
    static Stamp StampOf(const QString& path);

    QString m_group;
    QString m_key;
    QString m_def;
    bool m_read = false;
    QString m_path;
    Stamp m_stamp;
    QString m_value;
};
