#pragma once
#include "sdk/Src/IPavoTvWall.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoTvWall : public PavoFuncBaseImp<IPavoTvWall> {
public:
    explicit PavoTvWall(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoTvWall>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_TVWALL; }
};

} // namespace Pavo
