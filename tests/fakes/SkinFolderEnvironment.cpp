// One QApplication for the suite, run in a folder that links the skins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
int g_argc = 1;
char g_name[] = "tolva_ui_tests";
char* g_argv[] = {g_name, nullptr};

class SkinFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        new QApplication(g_argc, g_argv);
        m_dir = new QTemporaryDir;
        ASSERT_TRUE(m_dir->isValid());
        const QString skin = qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin");
        ASSERT_TRUE(QFile::link(skin, m_dir->path() + QStringLiteral("/skin")));
        ASSERT_TRUE(QDir::setCurrent(m_dir->path()));
    }
    void TearDown() override
    {
        delete m_dir;
        delete qApp;
    }

private:
    QTemporaryDir* m_dir = nullptr;
};

const auto* g_env = ::testing::AddGlobalTestEnvironment(new SkinFolderEnvironment);
} // namespace
