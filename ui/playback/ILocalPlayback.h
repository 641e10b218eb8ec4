#pragma once
// The local-file playback module as the hub and the local-resource manager see it.

namespace Wyn {

struct LocalRecInfo;

class ILocalPlayback {
public:
    virtual ~ILocalPlayback() = default;
    // Gives the play window the recording, stopped: 0, or -1 for a null record.
    virtual int PlayRecord(const LocalRecInfo* record) = 0;
    // Play or pause the given recording.
    virtual void OnPlayBtnClicked() = 0;
    // Stops playback and lets go of the components.
    virtual void StopAllPlay() = 0;
};

} // namespace Wyn
