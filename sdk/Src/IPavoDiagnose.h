#pragma once
// Video-quality diagnosis function module (type 18).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoDiagnose : public IPavoFuncBase {
public:
};

} // namespace Pavo
