#pragma once
// What the tree's right-click menu reads of the live video grid it serves.

namespace Wyn {

class ITreePlayGrid {
public:
    // A monitor task runs in the grid.
    virtual bool IsTaskRunning() const = 0;
    // Windows of the grid keep their stream type.
    virtual bool IsStreamLocked() const = 0;

protected:
    ~ITreePlayGrid() = default;
};

} // namespace Wyn
