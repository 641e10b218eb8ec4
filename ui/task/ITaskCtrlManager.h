#pragma once
// The task and project module as the hub sees it.

namespace Wyn {

class ITaskCtrlManager {
public:
    virtual ~ITaskCtrlManager() = default;
    // The instant-playback local setting for the task editor; -1 when the
    // editor or its preview grid is missing.
    virtual int ChangeConfigInfo(bool instantPlayback) = 0;
};

} // namespace Wyn
