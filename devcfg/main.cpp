// TolvaDevSystemCfg: started by the control for one device, with the device
// in its one argument and the password in its environment.
#include <QApplication>

#include <cstdio>

#include "DevCfgLanguage.h"
#include "DevSystemCfgArgs.h"
#include "hub/DevConfigTool.h"
#include "QDevSystemCfgDlg.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DevCfgLanguage::Install(&app);
    const QString argument = app.arguments().size() > 1 ? app.arguments().at(1) : QString();
    const DevSystemCfgArgs device =
        DevSystemCfgArgs::Parse(argument, qEnvironmentVariable(Wyn::kDevConfigPasswordVariable));
    if (!device.valid)
        std::fprintf(stderr, "TolvaDevSystemCfg: the argument names no device\n");
    QDevSystemCfgDlg dialog(device);
    dialog.show();
    return app.exec();
}
