#pragma once
// What the TV-wall module asks of its task editor beside the editor's own
// operations: the tree to give the organisation's data before the editor's
// set-up, the device checks, the busy indicator of a failed fetch and the
// wall being edited.
namespace Wyn {

class QDeviceTreeWnd;

class ITVWallTaskEditor {
public:
    // The tree of the editor's mode while the editor has not taken its tree yet; null after.
    virtual QDeviceTreeWnd* TreeAwaitingData() = 0;
    // Whether binding and sending check the channel's device.
    virtual void SetCheckDevice(bool on) = 0;
    // Closes the busy indicator of a task fetch (the fetch failed).
    virtual void CloseBusyIndicator() = 0;
    // The wall being edited, -1 for none.
    virtual int CurrentWallId() const = 0;

protected:
    ~ITVWallTaskEditor() = default;
};

} // namespace Wyn
