#include "tests/ui_playbackdlg/DlgTestKit.h"

#include <QDir>

namespace dlgtest {

QString ScreensDir()
{
    const QString dir = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/../tests/ui_playbackdlg/screens");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

} // namespace dlgtest
