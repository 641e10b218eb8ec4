#pragma once
// Record pointers that cross threads in queued signals of the sharing feature.
#include <QMetaType>

#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsUsers.h"

Q_DECLARE_METATYPE(Pavo::ShareVideoInfo*)
Q_DECLARE_METATYPE(Pavo::PavoCBMessage*)

namespace Wyn {
// Registers both types for queued connections; safe to call again.
void RegisterShareVideoMetaTypes();
} // namespace Wyn
