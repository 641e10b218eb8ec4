#pragma once
// What the tour asks of the PTZ component: the right to steer a camera and
// the call of a preset.
namespace Wyn {

class ITaskPtz {
public:
    virtual ~ITaskPtz() = default;
    // Above 0 when the user may steer the camera.
    virtual int HasPtzRight(const char* channelId) = 0;
    virtual int GotoPrePoint(const char* channelId, int preset) = 0;
};

} // namespace Wyn
