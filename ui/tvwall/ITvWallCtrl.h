#pragma once
// The TV-wall module as the hub sees it.
#include <QString>

namespace Wyn {

class ITvWallCtrl {
public:
    virtual ~ITvWallCtrl() = default;
    // -1 when the task dialog has no window.
    virtual int BoundChnlToWnd(QString channelId) = 0;
    virtual int ChangeConfigInfo(bool multicast) = 0;
};

} // namespace Wyn
