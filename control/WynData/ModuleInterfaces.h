#pragma once
// The typed interfaces a module of each kind must implement for the hub.
#include <QObject>

namespace Wyn {

// Name of the first interface that a module of kind lacks, or null when it
// has them all.
const char* MissingModuleInterface(int kind, QObject* module);

} // namespace Wyn
