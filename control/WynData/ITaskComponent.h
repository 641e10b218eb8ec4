#pragma once
// The task component as the hub uses it, and its listener.
#include "control/WynData/IHubComponent.h"

namespace Wyn {

struct SmartWnd_SplitInfo_t {
    int rows = 0;
    int cols = 0;
};

// Called on the task component's thread.
class ITaskListener {
public:
    virtual ~ITaskListener() = default;
    virtual int OnOpenVideo(const char*, int, int) { return 0; }
    virtual int OnSpliteWindow(SmartWnd_SplitInfo_t) { return 0; }
    virtual int OnSpliteWindow(int) { return 0; }
    virtual int OnRecoverWindow() { return 0; }
    virtual int OnGetPlayWndInfo(int, int*) { return 0; }
    virtual int OnCloseAllWnd() { return 0; }
    virtual int OnTaskNotify(int, int, void*, const char*) { return 0; }
    virtual int OnProjNotify(const char*, int, void*) { return 0; }
};

class IClientInitComponent;

class ITaskComponent : public IHubComponent {
public:
    virtual int SetCapacity(int count) = 0;
    virtual int SetListener(ITaskListener* listener) = 0;
    // Called each time the live view is created.
    virtual int InitLinks(IClientInitComponent* login, IHubComponent* ptz, Pavo::IPavoEntity* entity) = 0;
    // Writes the task list and stores it as "task.xml".
    virtual int SaveTaskList() = 0;
};

} // namespace Wyn
