#include "sdk/Src/PavoRegistry.h"
#include "qbx/DMutex.h"
#include <map>

namespace Pavo {

namespace {

struct Registry {
    qbx::DMutex mutex;
    std::map<int, ServerModuleCreator> serverModules;
    std::map<int, FuncModuleCreator> funcModules;
    LastEntityRelease lastEntityRelease = nullptr;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

template <class Creator>
int Store(std::map<int, Creator>& map, int type, Creator creator)
{
    qbx::DMutexGuard guard(TheRegistry().mutex);
    if (creator)
        map[type] = creator;
    else
        map.erase(type);
    return 0;
}

template <class Creator>
Creator Find(const std::map<int, Creator>& map, int type)
{
    qbx::DMutexGuard guard(TheRegistry().mutex);
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second;
}

} // namespace

bool IsFuncModuleType(int type)
{
    return (type >= 1 && type <= 20) || type == 50;
}

int RegisterServerModule(int moduleType, ServerModuleCreator creator)
{
    if (moduleType < 1 || moduleType > 12)
        return -1;
    return Store(TheRegistry().serverModules, moduleType, creator);
}

ServerModuleCreator FindServerModule(int moduleType)
{
    return Find(TheRegistry().serverModules, moduleType);
}

int RegisterFuncModule(int type, FuncModuleCreator creator)
{
    if (!IsFuncModuleType(type))
        return -1;
    return Store(TheRegistry().funcModules, type, creator);
}

FuncModuleCreator FindFuncModule(int type)
{
    return Find(TheRegistry().funcModules, type);
}

void RegisterLastEntityRelease(LastEntityRelease release)
{
    qbx::DMutexGuard guard(TheRegistry().mutex);
    TheRegistry().lastEntityRelease = release;
}

LastEntityRelease FindLastEntityRelease()
{
    qbx::DMutexGuard guard(TheRegistry().mutex);
    return TheRegistry().lastEntityRelease;
}

} // namespace Pavo
