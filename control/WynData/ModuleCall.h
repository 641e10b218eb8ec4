#pragma once
// Calls an operation of a module through its meta-object; a module without
// that operation is logged and skipped.
#include <QObject>

namespace Wyn {

bool ModuleCall(QObject* module, const char* method, QGenericArgument a0 = QGenericArgument(nullptr),
                QGenericArgument a1 = QGenericArgument(nullptr), QGenericArgument a2 = QGenericArgument(nullptr));
bool ModuleCall(QObject* module, const char* method, QGenericReturnArgument ret,
                QGenericArgument a0 = QGenericArgument(nullptr), QGenericArgument a1 = QGenericArgument(nullptr));
// Connects when both ends exist; removes an earlier identical connection first when asked.
bool ModuleConnect(QObject* sender, const char* signal, QObject* receiver, const char* slot,
                   Qt::ConnectionType type = Qt::AutoConnection, bool disconnectFirst = false);

} // namespace Wyn
