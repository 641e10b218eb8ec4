#pragma once
// What the TV-wall module asks of its task editor beside the editor's own
// operations: the device checks, the busy indicator of a failed fetch and
// the wall being edited.
namespace Wyn {

class ITVWallTaskEditor {
public:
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
