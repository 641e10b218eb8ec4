#pragma once
// Client components the hub creates at login, and their registration point.
//
// The hub creates its components in a fixed order (HubComponentKind) through
// the creators registered here. A library that provides a component
// registers its creator once, before the first login, from an explicit
// registration function of its own that the program or the test calls:
//
//     static Wyn::IHubComponent* NewRender() { return new Wyn::Render(); }
//     void RegisterRenderComponent() { Wyn::RegisterHubComponent(Wyn::HUB_RENDER, &NewRender); }
//
// The hub then calls Attach with the entity and the components created
// before it (a component takes the links it needs), and at logout Detach,
// then deletes it. A kind without a creator makes the login fail at that
// step with a progress text and a log line. Registering null removes a creator.
#include <cstring>

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

enum HubComponentKind {
    HUB_LOGIN,
    HUB_RENDER,
    HUB_LIVE_STREAM,
    HUB_DEVICE_INFO,
    HUB_TREE_DATA,
    HUB_TREE_TRANSFER,
    HUB_PIC_TRANSFER,
    HUB_RECORD_QUERY,
    HUB_PTZ,
    HUB_PLAYBACK,
    HUB_PIC_ACCESS,
    HUB_LOCAL_RECORD,
    HUB_TASK,
    HUB_TALK,
    HUB_PLATE,
    HUB_DOWNLOAD,
    HUB_ALARM_ANALYSE,
    HUB_OPR_LOG,
    HUB_IVS_DRAW,
    HUB_TVWALL_TASK,
    HUB_COMPONENT_COUNT
};

class IHubComponent;

// What a component sees of the hub when it is attached.
struct HubComponents {
    Pavo::IPavoEntity* entity = nullptr;
    IHubComponent* item[HUB_COMPONENT_COUNT] = {};
    char serverAddress[20] = {};

    template <class T>
    T* get(int kind) const
    {
        return kind >= 0 && kind < HUB_COMPONENT_COUNT ? dynamic_cast<T*>(item[kind]) : nullptr;
    }
};

class IHubComponent {
public:
    virtual ~IHubComponent() = default;
    // 0 on success; any other value makes the hub's step fail.
    virtual int Attach(const HubComponents& hub) = 0;
    // Releases the component's links and stops its threads before deletion.
    virtual void Detach() = 0;
};

typedef IHubComponent* (*HubComponentCreator)();

// A component's holder: it creates the component on the first GetHubComponent
// and deletes it with itself. The hub keeps the holder and deletes it at logout.
class IHubComponentHolder {
public:
    virtual ~IHubComponentHolder() = default;
    virtual IHubComponent* GetHubComponent() = 0;
};

typedef IHubComponentHolder* (*HubHolderCreator)();

// 0, or -1 for a kind outside HubComponentKind. A kind has either a creator
// or a holder creator: registering one removes the other.
int RegisterHubComponent(int kind, HubComponentCreator creator);
int RegisterHubComponentHolder(int kind, HubHolderCreator creator);
HubComponentCreator FindHubComponent(int kind);
HubHolderCreator FindHubComponentHolder(int kind);
// Short name of a kind for texts and logs ("login", "render", ...).
const char* HubComponentName(int kind);

} // namespace Wyn
