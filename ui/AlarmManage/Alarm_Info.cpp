#include "ui/AlarmManage/Alarm_Info.h"

namespace Wyn {

int DealStateFromBit(int64_t bit)
{
    int state = 0;
    while (bit > 1) {
        bit >>= 1;
        ++state;
    }
    return state;
}

} // namespace Wyn
