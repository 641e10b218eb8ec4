#include "ui/RealMonitor/ShareVideoMetaTypes.h"

namespace Wyn {

void RegisterShareVideoMetaTypes()
{
    qRegisterMetaType<Pavo::ShareVideoInfo*>("Pavo::ShareVideoInfo*");
    qRegisterMetaType<Pavo::PavoCBMessage*>("Pavo::PavoCBMessage*");
}

} // namespace Wyn
