#include "VideoTestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qbx/DPrintLog.h"

namespace vwtest {

namespace {

int g_argc = 1;
char g_name[] = "ui_videownd";
char* g_argv[] = {g_name, nullptr};
QTemporaryDir* g_dir = nullptr;
qint64 g_logSeen = 0;

class VideoEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        new QApplication(g_argc, g_argv);
        g_dir = new QTemporaryDir;
        QDir::setCurrent(g_dir->path());
        qbx::DPrintLog::instance()->SetLogDir(g_dir->path().toLocal8Bit().constData(), "videownd");
    }
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new VideoEnvironment);

} // namespace

QString WorkDir()
{
    return g_dir->path();
}

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(QDir(WorkDir()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ReadFile(const QString& name)
{
    QFile f(QDir(WorkDir()).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QString NewLogText()
{
    QFile f(QString::fromLocal8Bit(qbx::DPrintLog::instance()->LogPath()));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray all = f.readAll();
    const QByteArray fresh = all.mid(int(qMin<qint64>(g_logSeen, all.size())));
    g_logSeen = all.size();
    return QString::fromUtf8(fresh);
}

} // namespace vwtest
