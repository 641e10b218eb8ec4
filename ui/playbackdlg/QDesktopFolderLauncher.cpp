#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "ui/playbackdlg/IFolderLauncher.h"

namespace Wyn {

bool QDesktopFolderLauncher::ShowFile(const QString& filePath)
{
    const QFileInfo file(filePath);
    const QString uri = QUrl::fromLocalFile(file.absoluteFilePath())
                            .toString(QUrl::FullyEncoded)
                            .replace(',', "%2C"); // dbus-send splits arrays at commas
    const QStringList showItems = {"--session",
                                   "--print-reply",
                                   "--dest=org.freedesktop.FileManager1",
                                   "/org/freedesktop/FileManager1",
                                   "org.freedesktop.FileManager1.ShowItems",
                                   "array:string:" + uri,
                                   "string:"};
    // ShowItems answers at once when a file manager holds the name.
    QProcess ask;
    ask.start("dbus-send", showItems);
    if (ask.waitForFinished(3000) && ask.exitStatus() == QProcess::NormalExit && ask.exitCode() == 0)
        return true;
    if (ask.state() != QProcess::NotRunning) {
        ask.kill();
        ask.waitForFinished(1000);
    }
    return QProcess::startDetached("xdg-open", {file.absolutePath()});
}

} // namespace Wyn
