// "demo ...": events of the demo site's devices (resources/demo/org.xml),
// each sent through the server that carries it.
#include <cstdlib>
#include <string>
#include <vector>

#include "simulator/SimDmsDevice.h"
#include "simulator/SimPeerServer.h"
#include "simulator/SimServer.h"

namespace tolvasim {

namespace {

const char* const kUsage =
    "error usage: demo alarm [TYPE] | demo face [CANDIDATES] | demo behaviour [TYPE] | demo tracking | "
    "demo count IN OUT";

// A number from lo to hi, or -1.
long Bounded(const std::string& text, long lo, long hi)
{
    char* end = nullptr;
    const long v = text.empty() ? -1 : std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && v >= lo && v <= hi ? v : -1;
}

} // namespace

std::string SimServer::demoCommand(const std::vector<std::string>& a)
{
    static unsigned next = 1;
    const std::string what = a.size() > 1 ? a[1] : std::string();
    if (what == "count") {
        if (a.size() != 4)
            return kUsage;
        return SimPeopleCountCommand({"people", "counts", a[2], a[3]});
    }
    struct Event {
        const char* name;
        const char* device;
        long value; // the alarm type, or the face alarm's candidates
        const char* message;
    };
    static const Event kEvents[] = {{"alarm", "1000002", 3, "Motion at reception"},
                                    {"behaviour", "1000042", 302, "Line crossed at the dock"},
                                    {"tracking", "1000041", 303, "Intruder in the yard"},
                                    {"face", "1000043", 3, ""}};
    const Event* event = nullptr;
    for (const Event& e : kEvents)
        if (what == e.name)
            event = &e;
    if (!event || a.size() > 3)
        return kUsage;
    if (!m_org.hasDevice(event->device))
        return std::string("error the organisation has no device ") + event->device + " (demo " + what +
               " needs resources/demo/org.xml)";
    SimPeerServer* alarms = peer("ads-01");
    if (!alarms)
        return "error no alarm server";
    const long value = a.size() == 3 ? Bounded(a[2], 1, what == "face" ? 50 : 0xffff) : event->value;
    if (value < 0)
        return kUsage;
    if (what == "face")
        return "ok demo face sent=" + std::to_string(alarms->ivsFaceAlarm(event->device, 1, uint32_t(value)));
    const std::string id = std::to_string(880000 + next++);
    return "ok demo " + what + " alarm=" + id +
           " sent=" + std::to_string(alarms->reportAlarm(event->device, 1, uint32_t(value), id, event->message));
}

} // namespace tolvasim
