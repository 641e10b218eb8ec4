#pragma once
// The time-playback module as the hub sees it.
#include <QString>

namespace Wyn {

class ITimePlayback {
public:
    virtual ~ITimePlayback() = default;
    virtual void CloseVideo() = 0;
    virtual void SetSplit(int n) = 0;
    virtual void SetPreview(bool on) = 0;
    virtual void SetRecordFolder(QString path) = 0;
};

} // namespace Wyn
