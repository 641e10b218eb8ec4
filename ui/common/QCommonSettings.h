#pragma once
// Switches of the local settings file the user interface reads once.
#include <QtGlobal>

namespace Wyn {

namespace QCommon {

bool IsDstEnabled();
bool IsDstTime(qint64 seconds);
bool IsShowOneIpc();

} // namespace QCommon

} // namespace Wyn
