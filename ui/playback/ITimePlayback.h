#pragma once
// The time-playback module as the hub sees it.
#include <QString>

namespace Wyn {

class ISnapPic;

class ITimePlayback {
public:
    virtual ~ITimePlayback() = default;
    virtual void CloseVideo() = 0;
    virtual void SetSplitFromConfig(int n) = 0;
    virtual void SetPreviewEnabled(bool on) = 0;
    virtual void SetRecordDir(QString path) = 0;
    // The snapshot manager that takes the windows' snapshots.
    virtual void SetSnapPic(ISnapPic* snap) = 0;
};

} // namespace Wyn
