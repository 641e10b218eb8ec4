#pragma once
// The version the control reports (GetVersion) and the settings page shows.
#include <QString>

inline QString ControlVersion()
{
    return QStringLiteral("3.11.000.427277");
}
