#pragma once
// The task engine without its worker and the components the editor and the
// list page need: a device-information component that knows every channel
// (and, as the real one, no device named like a channel).
#include <QLineEdit>
#include <QPushButton>
#include <cstring>
#include <map>
#include <string>

#include "components/Task/Task.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_ptz/PtzFakes.h"

namespace tasktest {

class KnownChannels : public Wyn::DeviceInfoFake {
public:
    // Flag 0 asks about a channel, flag 1 about a device.
    bool IsExist(const char* id, int flag) override
    {
        return id && gone.count(id) == 0 && (std::strchr(id, '$') != nullptr) == (flag == 0);
    }
    std::map<std::string, int> gone;
};

struct Components {
    Wyn::Task engine{nullptr, false};
    ptztest::FakePtz ptz;
    ptztest::FakeOprLog oprLog;
    KnownChannels devices;

    int AddTask(const char* name, int windows, std::list<Wyn::Task_Wnd_Info> wnds = {})
    {
        Wyn::Task_Info info;
        info.windows = std::move(wnds);
        return engine.AddTaskEx(name, windows, "", info);
    }
    int IdOf(const std::string& name)
    {
        std::map<int, std::string> tasks;
        engine.GetTaskList(tasks);
        for (const auto& t : tasks)
            if (t.second == name)
                return t.first;
        return -1;
    }
};

inline Wyn::Task_Wnd_Info Window(std::initializer_list<const char*> channels)
{
    Wyn::Task_Wnd_Info w;
    for (const char* id : channels) {
        Wyn::Task_Chnl_Info c;
        c.channelId = id;
        c.streamType = 1;
        w.channels.push_back(c);
    }
    return w;
}

} // namespace tasktest
