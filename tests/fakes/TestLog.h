#pragma once
// A print-log folder of the test's own, and the text written since a mark, so
// that a log check sees only what the test itself caused.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <string>

#include "qbx/DPrintLog.h"

namespace testkit {

// Moves the print log into a fresh folder under the test temp dir; the folder
// goes with the object, and the log returns to where it was.
class OwnLogFolder {
public:
    explicit OwnLogFolder(const char* baseName)
    {
        qbx::DPrintLog* log = qbx::DPrintLog::instance();
        m_oldDir = log->LogDir();
        const std::string oldPath = log->LogPath();
        const size_t slash = oldPath.rfind('/');
        m_oldBase = oldPath.substr(slash + 1, oldPath.size() - slash - 1 - 4); // without ".log"
        std::string pattern = ::testing::TempDir() + baseName + "-XXXXXX";
        if (mkdtemp(&pattern[0]))
            m_dir = pattern;
        qbx::DPrintLog::instance()->SetLogDir(m_dir.empty() ? ::testing::TempDir().c_str() : m_dir.c_str(), baseName);
    }
    ~OwnLogFolder()
    {
        qbx::DPrintLog::instance()->SetLogDir(m_oldDir.c_str(), m_oldBase.c_str());
        if (!m_dir.empty())
            QDir(QString::fromStdString(m_dir)).removeRecursively();
    }
    OwnLogFolder(const OwnLogFolder&) = delete;
    OwnLogFolder& operator=(const OwnLogFolder&) = delete;

private:
    std::string m_dir, m_oldDir, m_oldBase;
};

// The log text written after the mark was taken.
class LogMark {
public:
    LogMark() : m_path(Path()), m_start(QFile(m_path).size()) {}
    QByteArray Since() const
    {
        const QString path = Path();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        // A renamed or rotated file is new since the mark.
        if (path == m_path && f.size() >= m_start)
            f.seek(m_start);
        return f.readAll();
    }

private:
    static QString Path() { return QString::fromLocal8Bit(qbx::DPrintLog::instance()->LogPath()); }
    QString m_path;
    qint64 m_start;
};

} // namespace testkit
