#pragma once
// Components that hold the listeners registered with them, so a test sees
// what a window leaves behind: a listener still held after its window went
// is one the component would deliver to.
#include <map>
#include <set>

#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/NullPtz.h"

namespace Wyn {

class ListeningDeviceInfo : public DeviceInfoFake {
public:
    int AddListen(IDeviceInfoListener* listener) override
    {
        ++adds;
        held.insert(listener);
        return 0;
    }
    int DeleteListen(IDeviceInfoListener* listener) override
    {
        held.erase(listener);
        return 0;
    }
    int adds = 0;
    std::set<IDeviceInfoListener*> held;
};

class ListeningPtz : public NullPtz {
public:
    int AddListener(IPtzListener* listener, int* id) override
    {
        *id = ++m_lastId;
        held[*id] = listener;
        return 0;
    }
    int DelListener(int id) override
    {
        held.erase(id);
        return 0;
    }
    std::map<int, IPtzListener*> held;

private:
    int m_lastId = 0;
};

} // namespace Wyn
