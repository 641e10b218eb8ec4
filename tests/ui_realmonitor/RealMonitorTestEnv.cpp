#include "RealMonitorTestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace rmtest {
namespace {
int g_argc = 1;
char g_name[] = "ui_realmonitor_test";
char* g_argv[] = {g_name, nullptr};
QTemporaryDir* g_dir = nullptr;

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        new QApplication(g_argc, g_argv);
        g_dir = new QTemporaryDir;
        ASSERT_TRUE(g_dir->isValid());
        const QString skin = g_dir->path() + QStringLiteral("/skin/theme1/IvsFace/");
        ASSERT_TRUE(QDir().mkpath(skin));
        // The console's skin pictures, but an invalid-face picture of one colour.
        const QString source =
            qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin/theme1/IvsFace/");
        for (const QString& name : QDir(source).entryList({QStringLiteral("*.png")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(source + name, skin + name));
        QImage invalid(16, 16, QImage::Format_RGB32);
        invalid.fill(InvalidFaceColour());
        ASSERT_TRUE(invalid.save(g_dir->path() + QStringLiteral("/skin/theme1/IvsFace/InvalidFace.bmp"), "BMP"));
        ASSERT_TRUE(QFile::link(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin/theme"),
                                g_dir->path() + QStringLiteral("/skin/theme")));
        ASSERT_TRUE(QDir::setCurrent(g_dir->path()));
    }
    void TearDown() override
    {
        QDir::setCurrent(QDir::tempPath());
        delete g_dir;
        g_dir = nullptr;
    }
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new Environment);
} // namespace

QString WorkDir()
{
    return g_dir ? g_dir->path() : QString();
}

QString ScreenshotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/../tests/ui_realmonitor/screens");
    QDir().mkpath(dir);
    return QDir::cleanPath(dir + QLatin1Char('/') + name);
}

QColor InvalidFaceColour()
{
    return QColor(20, 200, 40);
}

QByteArray SolidJpeg(const QColor& colour, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 100);
    return bytes;
}

bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace rmtest
