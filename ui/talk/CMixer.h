#pragma once
// The computer's speaker volume and microphone level in the caller's units,
// and their mute switches, through the system's sound mixer (ALSA simple
// mixer). No device stays open between calls.
#include <string>
#include <vector>

namespace Wyn {

class CMixer {
public:
    // Line kinds of the callers: 18 the speakers (playback master), 4 the microphone (recording input).
    enum { LINE_MICROPHONE = 4, LINE_SPEAKERS = 18 };

    CMixer();
    explicit CMixer(int scale);
    // The mixer devices to walk, in order (ALSA control names; "default" when none are given).
    CMixer(int scale, std::vector<std::string> devices);
    virtual ~CMixer();

    // Level in scale units; 0 when no device has such a line with a volume control.
    int GetVolume(int lineKind);
    // True when at least one device took the value.
    bool SetVolume(int lineKind, int level);
    // First device only.
    bool GetMute(int lineKind);
    bool SetMute(int lineKind, bool on);

    // Where a line kind lives: a playback or a capture element of the mixer.
    struct Line {
        const char* element; // simple-mixer element name
        const char* fallback;
        bool capture;
    };
    static Line LineOf(int lineKind);
    // value × scale ÷ max, unsigned, rounded half up; 0 for max 0.
    static int ToScale(unsigned value, unsigned max, int scale);
    // level × max ÷ scale, truncated toward zero.
    static long FromScale(int level, long max, int scale);

private:
    int m_nScale = 100;
    std::vector<std::string> m_devices;
};

} // namespace Wyn
