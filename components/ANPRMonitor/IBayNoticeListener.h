#pragma once
// Listener of the car notices of checkpoint entrances (plate, owner, picture
// servers) that reach the plate-monitor component.
namespace Pavo {
class BayCarInfoNotifyMsg;
}

namespace Wyn {

class IBayNoticeListener {
public:
    virtual ~IBayNoticeListener() = default;
    // The SDK's thread. The notice is the component's copy: a listener that
    // keeps it takes a reference (addref) and releases it when done.
    virtual void OnBayCarNotice(Pavo::BayCarInfoNotifyMsg* notice) = 0;
};

} // namespace Wyn
