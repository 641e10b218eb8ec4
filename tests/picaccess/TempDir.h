#pragma once
// A fresh folder under the system's temporary folder, removed with the object.
#include <QDir>
#include <QTemporaryDir>
#include <string>

class TempDir {
public:
    std::string Path(const std::string& rel = std::string()) const
    {
        return (m_dir.path() + QLatin1Char('/')).toStdString() + rel;
    }

private:
    QTemporaryDir m_dir;
};
