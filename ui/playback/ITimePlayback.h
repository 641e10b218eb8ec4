#pragma once
// The time-playback module as the hub sees it.
#include <QString>

namespace Wyn {

class ISnapPic;

class ITimePlayback {
public:
    virtual ~ITimePlayback() = default;
    // The hub's close: every play window stops.
    virtual void CloseVideo() { StopAllWnds(); }
    virtual void StopAllWnds() = 0;
    // Configuration key 1: the split that shows n windows.
    virtual void SetSplitFromConfig(int n) { SetSplitForCount(n); }
    virtual void SetSplitForCount(int n) = 0;
    virtual void SetPreviewEnabled(bool on) = 0;
    virtual void SetRecordDir(QString path) = 0;
    // The snapshot manager that takes the windows' snapshots.
    virtual void SetSnapPic(ISnapPic* snap) = 0;
};

} // namespace Wyn
