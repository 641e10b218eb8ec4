#include "KitTestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "qbx/DPrintLog.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNoDstDateTime.h"

namespace kittest {
namespace {
int g_argc = 1;
char g_name[] = "ui_common_test";
char* g_argv[] = {g_name, nullptr};
QTemporaryDir* g_dir = nullptr;
QTranslator* g_translator = nullptr;

class KitEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        new QApplication(g_argc, g_argv);
        QNoDstDateTime::RegisterMetaType();
        g_dir = new QTemporaryDir;
        ASSERT_TRUE(g_dir->isValid());
        const QString skin = qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin");
        ASSERT_TRUE(QFile::link(skin, g_dir->path() + QStringLiteral("/skin")));
        ASSERT_TRUE(QDir::setCurrent(g_dir->path()));
        qbx::DPrintLog::instance()->SetLogDir(g_dir->path().toLocal8Bit().constData(), "ui_common");
    }
    void TearDown() override
    {
        QDir::setCurrent(QDir::tempPath());
        delete g_dir;
        g_dir = nullptr;
    }
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new KitEnvironment);
} // namespace

QString WorkDir()
{
    return g_dir ? g_dir->path() : QString();
}

void WriteFile(const QString& relPath, const QByteArray& bytes)
{
    const QFileInfo info(relPath);
    QDir().mkpath(info.absolutePath());
    QFile f(relPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relPath.toStdString();
    f.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ScreensDir()
{
    const QString dir = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/../tests/ui_common/screens");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

bool UseLanguage(const QString& lang)
{
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
        g_translator = nullptr;
    }
    auto* t = new QTranslator;
    const QString file =
        qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language/Language_%1/UiCommon_%1.qm").arg(lang);
    if (!t->load(file)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    g_translator = t;
    // The language change reaches the widgets through posted events.
    QCoreApplication::processEvents();
    return true;
}

MessageBoxAnswerer::MessageBoxAnswerer(const QStringList& answers) : m_answers(answers), m_timer(new QTimer)
{
    QObject::connect(m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer->start(10);
}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    delete m_timer;
}

void MessageBoxAnswerer::Poll()
{
    auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("kittest.answered").toBool())
        return;
    box->setProperty("kittest.answered", true);
    m_texts.append(box->m_txtMsg->text());
    const QString answer = m_answers.isEmpty() ? QStringLiteral("close") : m_answers.takeFirst();
    QPushButton* button = answer == QLatin1String("ok")       ? box->m_btnOk
                          : answer == QLatin1String("cancel") ? box->m_btnCancel
                                                              : box->m_btnClose;
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace kittest
