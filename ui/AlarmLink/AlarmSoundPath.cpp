#include "ui/AlarmLink/AlarmSoundPath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Wyn {

QString ResolveAlarmSoundPath(const QString& path, const QString& folder, QString* why)
{
    QString note;
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.startsWith(QLatin1String("./")))
        p.remove(0, 2);
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    QString found;
    if (p.isEmpty()) {
        note = QStringLiteral("empty");
    } else if (p.startsWith(QLatin1Char('/')) || drive.match(p).hasMatch()) {
        note = QStringLiteral("absolute");
    } else if (p.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        note = QStringLiteral("leaves the folder");
    } else if (!p.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
        note = QStringLiteral("not a wav file");
    } else {
        const QFileInfo file(QDir(folder).filePath(p));
        const QFileInfo other(file.absolutePath() + QStringLiteral("/sound_zh/") + file.fileName());
        if (file.isFile())
            found = file.absoluteFilePath();
        else if (other.isFile())
            found = other.absoluteFilePath();
        else
            note = QStringLiteral("missing");
    }
    if (why)
        *why = note;
    return found;
}

} // namespace Wyn
