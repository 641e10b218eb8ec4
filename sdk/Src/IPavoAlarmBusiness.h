#pragma once
// Alarm-business function module (type 17).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoAlarmBusiness : public IPavoFuncBase {
public:
};

} // namespace Pavo
