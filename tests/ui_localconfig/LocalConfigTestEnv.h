#pragma once
// Application and working folder of the local settings tests, and helpers.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace lctest {

// The test's working folder (the current directory), with skin/ of the sources.
QString WorkDir();
QString PathIn(const QString& name);
bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
// Removes Config.xml and the files beside it from the working folder.
void ClearConfig();

// Answers every skinned message box shown while it lives: OK, or Cancel when
// cancel is set; the texts shown are kept in order.
class MessageAnswerer {
public:
    explicit MessageAnswerer(bool cancel = false);
    ~MessageAnswerer();
    QStringList texts;
    bool cancel;

private:
    struct Impl;
    Impl* d;
};

} // namespace lctest
