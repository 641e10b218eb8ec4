#include "DevCfgLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

#include "ui/common/QLocalIni.h"

QString DevCfgLanguage::Folder(const QString& settingsFile)
{
    if (!QFile::exists(settingsFile))
        return QString();
    QLocalIni ini(settingsFile);
    bool number = false;
    const int type = ini.ReadString(QStringLiteral("Language"), QStringLiteral("type"), QString()).toInt(&number);
    if (!number)
        return QString();
    if (type == 0 || type == 1)
        return QStringLiteral("Language/Language_zh");
    return type == 2 ? QStringLiteral("Language/Language_en") : QString();
}

int DevCfgLanguage::Install(QObject* owner)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString work = qEnvironmentVariable("TOLVA_WORK_DIR");
    const QString folder = Folder((work.isEmpty() ? appDir : work) + QStringLiteral("/Localcfg.ini"));
    if (folder.isEmpty())
        return 0;
    const QDir dir(appDir + QLatin1Char('/') + folder);
    int installed = 0;
    for (const QString& file : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        auto* translator = new QTranslator(owner);
        if (translator->load(dir.filePath(file)) && QCoreApplication::installTranslator(translator))
            ++installed;
        else
            delete translator;
    }
    return installed;
}
