#pragma once
// Who shows a device's alarm-output list for the live window's menu. The
// alarm centre, which owns the list, registers itself; without it the menu
// offers no such command.
#include <QString>

class QWidget;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IDeviceInfoComponent;
class IPtzComponent;

// Shows the list of the device's outputs as a modal dialog over the parent;
// ptz switches the outputs, sdk those of power-and-energy devices.
using AlarmOutListOpener = void (*)(QWidget* parent, Pavo::IPavoEntity* sdk, IPtzComponent* ptz,
                                    IDeviceInfoComponent* deviceInfo, const QString& deviceId);

void SetAlarmOutListOpener(AlarmOutListOpener opener);
AlarmOutListOpener GetAlarmOutListOpener();

} // namespace Wyn
