#pragma once
// The local-file playback module as the hub sees it.

namespace Wyn {

class ILocalPlayback {
public:
    virtual ~ILocalPlayback() = default;
    virtual void Release() = 0;
};

} // namespace Wyn
