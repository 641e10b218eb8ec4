#pragma once
// The TV-wall task component as the live view's TV-wall dialog uses it: the
// platform's TV walls, the current wall and its task list.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "components/Task/TVWallLayoutRecords.h"
#include "components/Task/TVWallTaskRecords.h"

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
    // A copy of the current wall from its layout document; none before the layout arrived.
    virtual std::unique_ptr<TVWall_Info> GetCurrentWallLayout() = 0;
    // Screens of the current wall from its layout; -1 without a wall in the layout.
    virtual int BuildScreenInfo() = 0;
    // Empties the map and copies the screens into it; -1 for none.
    virtual int GetScreenInfo(TVWallScreenMap* screens) = 0;
    // Appends the ids of the screens with a decoder, ascending; the number appended.
    virtual int GetScreenIdList(std::vector<int>& ids) = 0;
    // The window work set: Get adds its entries to the maps, Set replaces it; -1 for a missing map.
    virtual int GetWndInfo(TVWallWndChannelMap* channels, TVWallScreenWndMap* screens) = 0;
    virtual int SetWndInfo(const TVWallWndChannelMap* channels, const TVWallScreenWndMap* screens) = 0;
    // Kind 1 sends one window of the work set to its decoder, kinds 2 to 7, 12, 14 to 16 and 18
    // a control of one screen (15 and 16 of every screen for screen id -1): the request result,
    // 0 when nothing was sent, -1 on failure, -2 when no screen has a decoder. Whole tasks
    // (kind 0) are not sent from here.
    virtual int SendTaskToMatrix(const TVWallSendParam& param) = 0;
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
