// Writes "Localcfg.ini" in a loop until killed: for the settings tests.
// Usage: ui_common_ini_writer PATH. Prints "writing" once before the loop.
#include <cstdio>

#include <QString>

#include "ui/common/QLocalIni.h"

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    QLocalIni ini(QString::fromLocal8Bit(argv[1]));
    const QString big(20000, QLatin1Char('x'));
    std::printf("writing\n");
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        ini.WriteInt(QStringLiteral("TaskConfig"), QStringLiteral("spinTimes"), i);
        ini.WriteString(QStringLiteral("Filler"), QStringLiteral("text"), big + QString::number(i));
    }
}
