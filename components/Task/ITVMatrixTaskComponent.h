#pragma once
// The TV-wall task component as the live view's TV-wall dialog uses it: the
// platform's TV walls, the current wall and its task list.
#include <string>
#include <utility>
#include <vector>

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IClientInitComponent;
class IDeviceInfoComponent;

// Listener of the TV-wall task component; called on the SDK's callback thread.
class IMatrixTaskListener {
public:
    virtual ~IMatrixTaskListener() = default;
    // An answer or notice of command id was handled for the current wall.
    virtual int TaskNotify(int cmd, int result, int sequence, int wallId) = 0;
    // kind 0 usable, 1 changed, 2 removed, 3 no longer usable.
    virtual int NotifyTVWallInfo(int kind, int wallId) = 0;
};

struct TVWallTaskEntry {
    int id = 0;
    std::string name;
    std::string desc;
};

class ITVMatrixTaskComponent {
public:
    virtual ~ITVMatrixTaskComponent() = default;
    // 0, or -1 when an argument is missing or the entity has no TV-wall module.
    virtual int Init(IClientInitComponent* login, Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo) = 0;
    virtual int AddListener(IMatrixTaskListener* listener) = 0;
    virtual int DelListener(IMatrixTaskListener* listener) = 0;
    // Request results: the SDK's sequence number, or -1.
    virtual int GetTVWallList() = 0;
    // Id and name of every usable wall (stat and right not 0), in id order; their count.
    virtual int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) = 0;
    virtual int SelectTVWall(int wallId) = 0;
    virtual int GetTaskListFromServer(int wallId) = 0;
    // The current wall's tasks as the platform listed them.
    virtual int GetTaskList(std::vector<TVWallTaskEntry>& tasks) = 0;
    virtual int GetSchemeFile() = 0;
    virtual int GetCurrentTask() = 0;
    // Tells the decoder devId the port a playback reaches it on and its
    // speed (1.0 normal): 0 when sent, -1 without TV-wall module, for a
    // null or empty id, or when the request could not be sent.
    virtual int SetPlayPort(const char* devId, int port, float speed) = 0;
    virtual int UnInit() = 0;
};

} // namespace Wyn
