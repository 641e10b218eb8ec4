#pragma once
// TV-wall function module (type 9).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoTvWall : public IPavoFuncBase {
public:
};

} // namespace Pavo
