#pragma once
// The components the alarm centre hands to its detail window; none owned.
namespace Wyn {

class IDeviceInfoComponent;
class IIvsDrawComponent;
class IPlaybackComponent;
class IRealStreamComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ISnapPic;
class ITalkStreamComponent;

struct AlarmDetailComponents {
    IRealStreamComponent* live = nullptr;
    IRenderComponent* render = nullptr;
    IDeviceInfoComponent* deviceInfo = nullptr;
    IPlaybackComponent* playback = nullptr;
    ITalkStreamComponent* talk = nullptr;
    // Optional: without it the live pane offers no local recording.
    IRecordAccessComponent* record = nullptr;
    // Optional.
    ISnapPic* snap = nullptr;
    IIvsDrawComponent* ivsDraw = nullptr;

    // Everything but the optional ones is set.
    bool Complete() const { return live && render && deviceInfo && playback && talk && ivsDraw; }
};

} // namespace Wyn
