#pragma once
// Local settings file "Localcfg.ini": one INI section per group, one line per key.
#include <QString>
#include <QVariant>

class QDateTime;
class QSettings;

class QLocalIni {
public:
    explicit QLocalIni(const QString& path);
    ~QLocalIni();
    QLocalIni(const QLocalIni&) = delete;
    QLocalIni& operator=(const QLocalIni&) = delete;

    int ReadInt(const QString& group, const QString& key, int def);
    bool ReadBool(const QString& group, const QString& key, bool def);
    QString ReadString(const QString& group, const QString& key, const QString& def);
    qint64 ReadInt64(const QString& group, const QString& key, qint64 def);

    // Each write reaches the file at once, through a temporary file and a
    // rename, so the file on disk is always either the old or the new one.
    bool WriteString(const QString& group, const QString& key, const QString& value);
    bool WriteInt(const QString& group, const QString& key, int value);
    bool WriteBool(const QString& group, const QString& key, bool value);
    bool WriteInt64(const QString& group, const QString& key, qint64 value);

    // The path the control and the modules use: current directory + "/Localcfg.ini".
    static QString DefaultPath();

private:
    QVariant Value(const QString& group, const QString& key, const QVariant& def);
    bool Write(const QString& group, const QString& key, const QVariant& value);
    void Open();
    void KeepApart(const QDateTime& replaced);

    QString m_path;
    QSettings* m_settings = nullptr;
    bool m_corrupt = false;
};
