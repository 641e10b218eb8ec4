#pragma once
// The time-playback module as the hub sees it.
#include <QString>

namespace Wyn {

class ISnapPic;

class ITimePlayback {
public:
    virtual ~ITimePlayback() = default;
    virtual void CloseVideo() = 0;
    virtual void SetSplit(int n) = 0;
    virtual void SetPreview(bool on) = 0;
    virtual void SetRecordFolder(QString path) = 0;
    // The snapshot manager that takes the windows' snapshots.
    virtual void SetSnapPic(ISnapPic* snap) = 0;
};

} // namespace Wyn
