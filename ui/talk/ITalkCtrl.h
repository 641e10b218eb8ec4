#pragma once
// The talk module's settings as the hub sets them.

namespace Wyn {

class ITalkCtrl {
public:
    virtual ~ITalkCtrl() = default;
    virtual int SetAutoAdapt(bool on) = 0;
    virtual int SetStreamType(int type) = 0;
    virtual int SetMultiCast(bool on) = 0;
    virtual int SetAutoAdjustTalk(bool on) = 0;
};

} // namespace Wyn
