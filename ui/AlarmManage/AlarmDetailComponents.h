#pragma once
// The components the alarm centre hands to its detail window; none owned.
namespace Wyn {

class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IPtzComponent;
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
    IRecordAccessComponent* record = nullptr;
    IPtzComponent* ptz = nullptr;
    // Optional.
    ISnapPic* snap = nullptr;
    IOprLogHandleComponent* oprLog = nullptr;
    // Optional: without it the pictures show without their rules.
    IIvsDrawComponent* ivsDraw = nullptr;

    // Everything but the optional ones is set.
    bool Complete() const { return live && render && deviceInfo && playback && talk && record && ptz && oprLog; }
};

} // namespace Wyn
