#include "ui/RealMonitor/LiveTreeKinds.h"

namespace Wyn {

NodeTypeMask LiveTreeKinds::Organisation()
{
    return NodeTypeMask::Bits({0,  1,  2,  6,  7,  8,  14, 15, 16, 18, 19, 23, 24, 25, 26,
                               27, 28, 30, 31, 32, 33, 34, 37, 38, 39, 45, 46, 49, 50, 51});
}

} // namespace Wyn
