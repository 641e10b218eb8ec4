#include "control/systemInfo.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QFileInfo>
#include <QTranslator>

#include "ui/common/QLocalIni.h"

namespace {
void moduleAnchor() {}
} // namespace

systemInfo::systemInfo(QObject* parent) : QObject(parent)
{
    GetAppPath();
}

QString systemInfo::GetAppPath()
{
    if (m_appPath.isEmpty()) {
        Dl_info info;
        if (dladdr(reinterpret_cast<void*>(&moduleAnchor), &info) && info.dli_fname)
            m_appPath = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    }
    return m_appPath;
}

QString systemInfo::GetWorkPath()
{
    if (!m_workPath.isEmpty())
        return m_workPath;
    const QString work = qEnvironmentVariable("TOLVA_WORK_DIR");
    return work.isEmpty() ? GetAppPath() : QDir(work).absolutePath();
}

void systemInfo::LoadLanguage(const QString& language)
{
    // The first login chooses the language of this control; later logins keep it.
    if (m_languagePath.isEmpty())
        SetLanguage(language);
    // Installed once: a later login's set would give the same texts.
    if (!m_translators.isEmpty())
        return;
    LoadTranslators(m_languagePath);
    // Qt's own dialogs (the folder chooser, its buttons) speak the console's language too, when Qt's
    // translations are installed.
    if (m_languagePath.endsWith(QLatin1String("Language_zh")))
        LoadTranslator(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm"));
}

void systemInfo::SetLanguage(const QString& language)
{
    GetAppPath();
    // Through the settings reader: a damaged file is kept aside, not merged into.
    QLocalIni ini(GetWorkPath() + QStringLiteral("/Localcfg.ini"));
    // The language asked for holds, also when the settings cannot be written.
    const int type = language == QLatin1String("en") ? 2 : 1;
    ini.WriteString(QStringLiteral("Language"), QStringLiteral("type"), QString::number(type));
    QString folder;
    if (type == 0 || type == 1)
        folder = QStringLiteral("Language/Language_zh");
    else if (type == 2)
        folder = QStringLiteral("Language/Language_en");
    m_languagePath = folder.isEmpty() ? QString() : m_appPath + QLatin1Char('/') + folder;
}

void systemInfo::LoadTranslators(const QString& folder)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            LoadTranslators(entry.absoluteFilePath());
        else if (entry.fileName().endsWith(QLatin1String(".qm")))
            LoadTranslator(entry.absoluteFilePath());
    }
}

void systemInfo::LoadTranslator(const QString& file)
{
    if (file.isEmpty())
        return;
    auto* translator = new QTranslator(this);
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    } else
        delete translator;
}
