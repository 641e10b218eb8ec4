#pragma once
// A pooled picture record of one recognised car.
#include <list>

#include "components/ANPRMonitor/CarInfo.h"

namespace Wyn {

class ICCarPicInfo {
public:
    virtual ~ICCarPicInfo() = default;
    // Resets the record and gives it back to its pool.
    virtual void Release() = 0;
    virtual int GetPicCount() = 0;
    virtual int GetPicNo() = 0;
    // Read the list and the block between Lock and Unlock.
    virtual const std::list<ANPR_PIC_DATA>& GetPicList() = 0;
    virtual CAR_INFO_EX_T* GetCarInfo() = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

} // namespace Wyn
