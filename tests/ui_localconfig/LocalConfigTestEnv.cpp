#include "LocalConfigTestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "qbx/DPrintLog.h"
#include "ui/common/QMessageBoxEx.h"

namespace lctest {
namespace {
int g_argc = 1;
char g_name[] = "ui_localconfig_test";
char* g_argv[] = {g_name, nullptr};
QTemporaryDir* g_dir = nullptr;

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        new QApplication(g_argc, g_argv);
        g_dir = new QTemporaryDir;
        ASSERT_TRUE(g_dir->isValid());
        const QString skin = qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin");
        ASSERT_TRUE(QFile::link(skin, g_dir->path() + QStringLiteral("/skin")));
        ASSERT_TRUE(QDir::setCurrent(g_dir->path()));
        qbx::DPrintLog::instance()->SetLogDir(g_dir->path().toLocal8Bit().constData(), "ui_localconfig");
    }
    void TearDown() override { delete g_dir; }
};

const ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

QString WorkDir()
{
    return g_dir->path();
}

QString PathIn(const QString& name)
{
    return g_dir->path() + QLatin1Char('/') + name;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ClearConfig()
{
    // The files, what a test put in their place, and every damaged copy kept
    // aside ("Config.xml.bad", "Config.xml.bad.2", "Config.xml.ftp.bad", ...).
    const QDir dir = QFileInfo(PathIn(QStringLiteral("Config.xml"))).absoluteDir();
    const QStringList names = {QStringLiteral("Config.xml"), QStringLiteral("Config.xml.ftp"),
                               QStringLiteral("Config.xml.bad*"), QStringLiteral("Config.xml.ftp.bad*")};
    for (const QFileInfo& kept :
         dir.entryInfoList(names, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        if (kept.isDir() && !kept.isSymLink())
            QDir(kept.filePath()).removeRecursively();
        else
            QFile::remove(kept.filePath());
    }
}

struct MessageAnswerer::Impl {
    QTimer timer;
};

MessageAnswerer::MessageAnswerer(bool cancelIt) : cancel(cancelIt), d(new Impl)
{
    QObject::connect(&d->timer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->m_txtMsg->text();
        QPushButton* button = cancel && box->m_btnCancel->isVisible() ? box->m_btnCancel : box->m_btnOk;
        button->click();
    });
    d->timer.start(20);
}

MessageAnswerer::~MessageAnswerer()
{
    delete d;
}

} // namespace lctest
