#include <mutex>

#include "hub/IHubComponent.h"

namespace Wyn {
namespace {

std::mutex g_lock;
HubComponentCreator g_creators[HUB_COMPONENT_COUNT] = {};
HubHolderCreator g_holders[HUB_COMPONENT_COUNT] = {};

const char* const kNames[HUB_COMPONENT_COUNT] = {"login",
                                                 "render",
                                                 "live stream",
                                                 "device information",
                                                 "tree data",
                                                 "tree message transfer",
                                                 "picture up/download",
                                                 "record query",
                                                 "PTZ",
                                                 "playback",
                                                 "picture access",
                                                 "local recording",
                                                 "tasks",
                                                 "talk",
                                                 "plate monitoring",
                                                 "download",
                                                 "alarm analysis",
                                                 "operation log",
                                                 "intelligent-video drawing",
                                                 "TV-wall tasks"};

} // namespace

int RegisterHubComponent(int kind, HubComponentCreator creator)
{
    if (kind < 0 || kind >= HUB_COMPONENT_COUNT)
        return -1;
    std::lock_guard<std::mutex> guard(g_lock);
    g_creators[kind] = creator;
    g_holders[kind] = nullptr;
    return 0;
}

int RegisterHubComponentHolder(int kind, HubHolderCreator creator)
{
    if (kind < 0 || kind >= HUB_COMPONENT_COUNT)
        return -1;
    std::lock_guard<std::mutex> guard(g_lock);
    g_holders[kind] = creator;
    g_creators[kind] = nullptr;
    return 0;
}

HubHolderCreator FindHubComponentHolder(int kind)
{
    if (kind < 0 || kind >= HUB_COMPONENT_COUNT)
        return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    return g_holders[kind];
}

HubComponentCreator FindHubComponent(int kind)
{
    if (kind < 0 || kind >= HUB_COMPONENT_COUNT)
        return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    return g_creators[kind];
}

const char* HubComponentName(int kind)
{
    return kind >= 0 && kind < HUB_COMPONENT_COUNT ? kNames[kind] : "unknown";
}

} // namespace Wyn
