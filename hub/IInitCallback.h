#pragma once
// Through this a sub-component reports the end of its initialisation.

namespace Wyn {

enum ModuleInitType {
    MODULE_INIT_TYPE_DEVICEINFO = 2,
    MODULE_INIT_TYPE_FAV = 3,
    MODULE_INIT_TYPE_ALARMCTRL = 4,
    MODULE_INIT_TYPE_PREPOINT = 5,
};

class IInitCallback {
public:
    virtual ~IInitCallback() = default;
    // result 0 success, otherwise failure.
    virtual int OnInitCallback(int type, int result) = 0;
};

} // namespace Wyn
