#include "ui/common/QCommonSettings.h"

#include <ctime>

#include "ui/common/QLocalIni.h"

namespace Wyn {

namespace {
int g_dstEnabled = -1;
int g_showOneIpc = -1;
} // namespace

bool QCommon::IsDstEnabled()
{
    if (g_dstEnabled < 0) {
        QLocalIni ini(QLocalIni::DefaultPath());
        g_dstEnabled = ini.ReadBool(QStringLiteral("DST"), QStringLiteral("enable"), false) ? 1 : 0;
    }
    return g_dstEnabled == 1;
}

bool QCommon::IsDstTime(qint64 seconds)
{
    if (IsDstEnabled())
        return false;
    const time_t t = static_cast<time_t>(seconds);
    struct tm local;
    if (!localtime_r(&t, &local))
        return false;
    return local.tm_isdst == 1;
}

bool QCommon::IsShowOneIpc()
{
    if (g_showOneIpc < 0) {
        QLocalIni ini(QLocalIni::DefaultPath());
        g_showOneIpc = ini.ReadBool(QStringLiteral("IPC"), QStringLiteral("ShowOne"), true) ? 1 : 0;
    }
    return g_showOneIpc == 1;
}

} // namespace Wyn
