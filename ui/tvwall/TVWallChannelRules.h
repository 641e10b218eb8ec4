#pragma once
// How a channel is bound to a wall window: the stream type and stay time it
// starts with, the streams its table row offers, its presets, and the
// operator's text for a bind the layout refuses.
#include <string>
#include <vector>

#include "components/Task/ITVMatrixTaskComponent.h"

namespace Wyn {

class IDeviceInfoComponent;
class IPtzComponent;

// Stream types of a bound channel.
enum TVWallStreamType { kStreamMain = 1, kStreamAssist = 2, kStreamThird = 3, kStreamLocalSignal = 5 };

// The layout's answers to a bind check of the selected screen and window.
enum TVWallBindCheck {
    kBindFits = 0,
    kBindNoDecoder = -1,    // the screen has no decoder
    kBindNoWindow = -2,     // the screen has no open window
    kBindOtherDecoder = -3, // a TV-wall input of another decoder
    kBindNoSelection = -4,  // no window selected
};

class TVWallChannelRules {
public:
    void SetComponents(IDeviceInfoComponent* deviceInfo, IPtzComponent* ptz);

    // The last stream type and stay time set for many channels at once; new
    // bindings start with them (shared by every editor of the process).
    static int DefaultStreamType();
    static int DefaultStayTime();
    static void SetDefaultStreamType(int type);
    static void SetDefaultStayTime(int seconds);

    // The stream a channel dropped or double-clicked onto a screen of a
    // decoder of deviceType starts with; refused when the channel may not go
    // to another decoder than its own. screenDecoder: the decoder of the
    // selected screen, null when it has none.
    int StreamForBinding(const std::string& channelId, int deviceType, const std::string* screenDecoder,
                         bool* refused) const;
    // The stream of a channel the page binds by its id: by the stream count alone.
    int StreamForPageBinding(const std::string& channelId) const;
    // The stream editor of the channel's row offers the local signal.
    bool LocalSignalOffered(const std::string& channelId, const std::string* screenDecoder) const;
    // The preset numbers cached for an encoder channel of a PTZ camera; false
    // when the channel, its record or the PTZ component is missing.
    bool ChannelPresets(const std::string& channelId, std::vector<int>* numbers) const;
    // The untranslated text of a refusal of the layout's bind check (a
    // TVWallBindCheck), null for none.
    static const char* BindRefusalText(int code, bool showNoWnd);
    // Whether the preview may open the channel on that stream (1 main, 2 sub,
    // 3 third): 0 with the device's manufacturer code; -1 without the records,
    // and for a stream the unit does not have with *refusal set to the
    // untranslated text (context QObject).
    int PreviewStream(const std::string& channelId, int streamType, int* manufacturer, const char** refusal) const;

private:
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
};

} // namespace Wyn
