// TolvaDevSystemCfg: started by the control for one device, with the device
// in its one argument and the password in its environment.
#include <QApplication>
#include <QFile>

#include <cstdio>

#include "DevCfgLanguage.h"
#include "DevSystemCfgArgs.h"
#include "hub/DevConfigTool.h"
#include "QDevSystemCfgDlg.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DevCfgLanguage::Install(&app);
    // The console's own dark sheet, from the skin beside the program.
    const QString sheet = QCoreApplication::applicationDirPath() + QStringLiteral("/skin/theme/style.qss");
    QFile file(sheet);
    if (file.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(file.readAll()));
    else
        std::fprintf(stderr, "TolvaDevSystemCfg: style sheet not found: %s\n", sheet.toLocal8Bit().constData());
    const QString argument = app.arguments().size() > 1 ? app.arguments().at(1) : QString();
    const DevSystemCfgArgs device =
        DevSystemCfgArgs::Parse(argument, qEnvironmentVariable(Wyn::kDevConfigPasswordVariable));
    if (!device.valid)
        std::fprintf(stderr, "TolvaDevSystemCfg: the argument names no device\n");
    QDevSystemCfgDlg dialog(device);
    dialog.show();
    return app.exec();
}
