#include "control/WynData/FileLocations.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "components/TreeDataManager/HistoryRecord.h"
#include "components/picaccess/CDBHandler.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

// Folders and files of the program folder that the console writes into or makes itself.
bool Written(const QFileInfo& entry)
{
    static const char* const kFolders[] = {"LocalRes", "Picture", "Record", "Download", "FacePictures"};
    const QString name = entry.fileName();
    for (const char* folder : kFolders) {
        if (name == QLatin1String(folder))
            return true;
    }
    return name.endsWith(QLatin1String(".log")) || name.endsWith(QLatin1String(".record")) ||
           name.contains(QLatin1String(".bad")) || name.startsWith(QLatin1Char('.'));
}

// Settings files that the user's folder takes a copy of.
bool Settings(const QFileInfo& entry)
{
    const QString suffix = entry.suffix().toLower();
    return entry.isFile() &&
           (suffix == QLatin1String("ini") || suffix == QLatin1String("xml") || suffix == QLatin1String("ftp"));
}

bool MakeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    // The user's files are the user's own.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

void Fill(const QString& program, const QString& settings)
{
    const QFileInfoList entries =
        QDir(program).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        if (Written(entry))
            continue;
        const QString target = settings + QLatin1Char('/') + entry.fileName();
        const QFileInfo there(target);
        if (Settings(entry)) {
            if (there.exists() || there.isSymLink())
                continue;
            if (!QFile::copy(entry.absoluteFilePath(), target))
                QBX_ERROR("FileLocations", "%s cannot be copied to %s", entry.absoluteFilePath().toUtf8().constData(),
                          target.toUtf8().constData());
            else
                QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            continue;
        }
        // A link of an earlier start that points elsewhere is made again.
        if (there.isSymLink() && there.symLinkTarget() != entry.absoluteFilePath())
            QFile::remove(target);
        else if (there.exists() || there.isSymLink())
            continue;
        if (!QFile::link(entry.absoluteFilePath(), target))
            QBX_ERROR("FileLocations", "%s cannot be linked to %s", entry.absoluteFilePath().toUtf8().constData(),
                      target.toUtf8().constData());
    }
}

} // namespace

bool FolderWritable(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.tolva-write-XXXXXX"));
    return probe.open();
}

QString UserFolder(const char* variable, const char* fallback)
{
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback);
    return QDir::cleanPath(base) + QStringLiteral("/tolva");
}

FileLocations LocateFiles(const QString& programFolder, const QString& workFolder)
{
    FileLocations where;
    where.program = programFolder;
    if (!workFolder.isEmpty() || FolderWritable(programFolder)) {
        where.settings = where.data = where.log = workFolder.isEmpty() ? programFolder : workFolder;
        return where;
    }
    where.user = true;
    where.settings = UserFolder("XDG_CONFIG_HOME", ".config");
    where.data = UserFolder("XDG_DATA_HOME", ".local/share");
    where.log = UserFolder("XDG_STATE_HOME", ".local/state");
    return where;
}

bool PrepareFileLocations(const FileLocations& where)
{
    if (!where.user)
        return true;
    bool made = true;
    for (const QString& folder : {where.settings, where.data, where.log})
        made = MakeFolder(folder) && made;
    if (!made) {
        QBX_ERROR("FileLocations", "the user's folders %s, %s and %s cannot all be made",
                  where.settings.toUtf8().constData(), where.data.toUtf8().constData(), where.log.toUtf8().constData());
        return false;
    }
    Fill(where.program, where.settings);
    const std::string program = QFile::encodeName(where.program).toStdString();
    const std::string data = QFile::encodeName(where.data).toStdString();
    CDBHandler::SetDefaultFolders(data + "/LocalRes/", program + "/LocalRes/");
    SetHistoryFolder(data + "/");
    return true;
}

} // namespace Wyn
