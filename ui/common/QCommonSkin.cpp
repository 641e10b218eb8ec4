#include "ui/common/QCommonSkin.h"

#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

// Logs a missing file once per process, so a sheet every window reads does not fill the log.
void LogMissingOnce(const QString& what, const QString& path)
{
    static QMutex lock;
    static QSet<QString> logged;
    {
        QMutexLocker hold(&lock);
        if (logged.contains(path))
            return;
        logged.insert(path);
    }
    QBX_INFO("skin", "%s not found: %s", what.toUtf8().constData(), path.toUtf8().constData());
}

// The pictures a style sheet names by url(...) that are not on disk (resource paths aside).
void LogMissingPictures(const QString& sheet)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+?)[\"']?\\s*\\)"));
    for (auto it = url.globalMatch(sheet); it.hasNext();) {
        const QString picture = it.next().captured(1);
        if (!picture.startsWith(QLatin1Char(':')) && !QFile::exists(picture))
            LogMissingOnce(QStringLiteral("picture"), picture);
    }
}

} // namespace

bool QCommon::ReadFileToString(const QString& path, QString& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LogMissingOnce(QStringLiteral("file"), path);
        return false;
    }
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    out = QString::fromLatin1(bytes);
    if (path.endsWith(QLatin1String(".qss"), Qt::CaseInsensitive))
        LogMissingPictures(out);
    return true;
}

bool QCommon::LoadSkin(QWidget* widget, const QString& folder)
{
    QString sheet;
    if (!widget || !ReadFileToString(QStringLiteral("skin/theme/%1/%2.qss").arg(folder, widget->objectName()), sheet))
        return false;
    // A widget not yet polished takes a new sheet without polishing its children again:
    // those polished under the form's own sheet would keep it.
    widget->ensurePolished();
    widget->setStyleSheet(sheet);
    return true;
}

} // namespace Wyn
