#include <map>
#include <mutex>

#include "hub/ModuleRegistry.h"

namespace Wyn {
namespace {

std::mutex g_lock;
std::map<int, HubModuleDescriptor> g_modules;

} // namespace

int RegisterHubModule(const HubModuleDescriptor& d)
{
    if (d.kind < 0)
        return -1;
    std::lock_guard<std::mutex> guard(g_lock);
    g_modules[d.kind] = d;
    return 0;
}

int RegisterHubModule(int kind, HubModuleCreator creator)
{
    if (kind < 0)
        return -1;
    std::lock_guard<std::mutex> guard(g_lock);
    HubModuleDescriptor& d = g_modules[kind];
    d.kind = kind;
    d.create = creator;
    return 0;
}

HubModuleCreator FindHubModule(int kind)
{
    std::lock_guard<std::mutex> guard(g_lock);
    const auto it = g_modules.find(kind);
    return it != g_modules.end() ? it->second.create : nullptr;
}

const char* HubModuleName(int kind)
{
    std::lock_guard<std::mutex> guard(g_lock);
    const auto it = g_modules.find(kind);
    return it != g_modules.end() ? it->second.name : "unknown";
}

HubModuleDescriptor DescribedHubModule(int kind)
{
    std::lock_guard<std::mutex> guard(g_lock);
    const auto it = g_modules.find(kind);
    return it != g_modules.end() ? it->second : HubModuleDescriptor();
}

int HubModuleOfCall(int callType)
{
    if (callType < 0)
        return -1;
    std::lock_guard<std::mutex> guard(g_lock);
    for (const auto& entry : g_modules) {
        if (entry.second.callType == callType)
            return entry.first;
    }
    return -1;
}

std::vector<HubModuleDescriptor> DescribedHubModules()
{
    std::lock_guard<std::mutex> guard(g_lock);
    std::vector<HubModuleDescriptor> all;
    for (const auto& entry : g_modules)
        all.push_back(entry.second);
    return all;
}

} // namespace Wyn
