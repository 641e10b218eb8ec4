#pragma once
// Peripheral-device function module (type 11): door controllers, alarm hosts, road gates, power grid.
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoPec : public IPavoFuncBase {
public:
};

} // namespace Pavo
