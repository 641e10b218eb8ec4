#include "simulator/SimPtz.h"

#include <functional>

namespace tolvasim {

namespace {

const size_t kKeptRequests = 4096;

// The cruise document a camera starts with.
std::string DefaultCruises()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<CruiseConfig>\n"
           "  <Cruise id=\"1\" name=\"Perimeter\" pointId=\"2\">\n"
           "    <PrePoint id=\"1\" code=\"1\" stay=\"10\" />\n"
           "    <PrePoint id=\"2\" code=\"2\" stay=\"15\" />\n"
           "  </Cruise>\n</CruiseConfig>\n";
}

std::string OneLine(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '\n' && c != '\r')
            out += c;
    return out;
}

} // namespace

SimPtz& SimPtz::instance()
{
    static SimPtz ptz;
    return ptz;
}

std::string SimPtz::cameraKey(const std::string& deviceId, uint32_t channel)
{
    return deviceId + "$" + std::to_string(channel);
}

std::string SimPtz::AnalysisRules()
{
    return std::string(1, '\x02') + "line name=Fence color=FF0000 points=1024,4096;7168,4096\n"
                                    "region name=Yard color=00FF00 points=1024,1024;3072,1024;3072,3072;1024,3072\n";
}

std::string SimPtz::keyOf(const std::string& name)
{
    size_t dollars = 0;
    for (char c : name)
        dollars += c == '$' ? 1 : 0;
    if (dollars < 3)
        return name;
    return name.substr(0, name.find('$')) + name.substr(name.rfind('$'));
}

void SimPtz::record(const std::string& line)
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (m_requests.size() >= kKeptRequests)
        m_requests.erase(m_requests.begin());
    m_requests.push_back(line);
}

std::string SimPtz::refusedBy(const std::string& camera, uint32_t clientId)
{
    std::lock_guard<std::mutex> g(m_mutex);
    auto it = m_holders.find(camera);
    return it != m_holders.end() && it->second.client != clientId ? it->second.user : std::string();
}

int SimPtz::lock(const std::string& camera, uint32_t clientId, const std::string& user, int command,
                 std::string& holder)
{
    std::lock_guard<std::mutex> g(m_mutex);
    auto it = m_holders.find(camera);
    if (it != m_holders.end() && it->second.client != clientId) {
        holder = it->second.user;
        return 524;
    }
    if (command == 1)
        m_holders[camera] = {clientId, user};
    else if (it != m_holders.end())
        m_holders.erase(it);
    return 0;
}

void SimPtz::seed(const std::string& camera)
{
    if (m_presets.count(camera))
        return;
    m_presets[camera] = {{1, "Home"}, {2, "Gate"}, {3, "Fence"}, {4, "Yard"}};
}

std::vector<std::pair<uint8_t, std::string>> SimPtz::presets(const std::string& camera)
{
    std::lock_guard<std::mutex> g(m_mutex);
    seed(camera);
    return {m_presets[camera].begin(), m_presets[camera].end()};
}

bool SimPtz::presetOperation(const std::string& camera, int type, uint8_t number, const std::string& name)
{
    std::lock_guard<std::mutex> g(m_mutex);
    seed(camera);
    auto& list = m_presets[camera];
    switch (type) {
    case 1: return list.count(number) != 0;
    case 2: list[number] = name; return true;
    case 3: return list.erase(number) != 0;
    default: return false;
    }
}

std::string SimPtz::cruises(const std::string& camera)
{
    std::lock_guard<std::mutex> g(m_mutex);
    auto it = m_cruises.find(camera);
    return it == m_cruises.end() ? DefaultCruises() : it->second;
}

void SimPtz::saveCruises(const std::string& camera, const std::string& document)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_cruises[camera] = document;
}

void SimPtz::setPosition(const std::string& camera, uint32_t x, uint32_t y, uint32_t zoom)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_positions[camera] = {x, y, zoom};
}

std::vector<uint32_t> SimPtz::position(const std::string& camera)
{
    std::lock_guard<std::mutex> g(m_mutex);
    auto it = m_positions.find(camera);
    return it == m_positions.end() ? std::vector<uint32_t>{0, 0, 0} : it->second;
}

void SimPtz::setLens(const std::string& camera, float zoom, float focus)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_lenses[camera] = {zoom, focus};
}

std::pair<float, float> SimPtz::lens(const std::string& camera)
{
    std::lock_guard<std::mutex> g(m_mutex);
    auto it = m_lenses.find(camera);
    return it == m_lenses.end() ? std::make_pair(0.5f, 0.5f) : it->second;
}

void SimPtz::setAlarmInEnabled(const std::string& input, bool enabled)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_alarmIns[input] = enabled;
}

bool SimPtz::alarmInEnabled(const std::string& input)
{
    std::lock_guard<std::mutex> g(m_mutex);
    auto it = m_alarmIns.find(input);
    return it == m_alarmIns.end() || it->second;
}

std::string SimPtz::command(const std::vector<std::string>& a,
                            const std::function<int(const std::string&, uint32_t, const std::string&)>& notify)
{
    const std::string usage =
        "error usage: ptz [get N|clear|presets CAMERA|cruises CAMERA|holder CAMERA|hold CAMERA USER|release CAMERA]";
    if (a.size() == 1) {
        std::lock_guard<std::mutex> g(m_mutex);
        return "ok ptz count=" + std::to_string(m_requests.size()) +
               (m_requests.empty() ? std::string() : " last=" + m_requests.back());
    }
    const std::string& what = a[1];
    if (what == "clear" && a.size() == 2) {
        std::lock_guard<std::mutex> g(m_mutex);
        m_requests.clear();
        return "ok ptz cleared";
    }
    if (what == "get" && a.size() == 3) {
        std::lock_guard<std::mutex> g(m_mutex);
        size_t n = 0;
        for (char c : a[2])
            if (c < '0' || c > '9' || (n = n * 10 + size_t(c - '0')) > m_requests.size())
                return usage;
        if (n >= m_requests.size())
            return "error ptz get: no request " + a[2];
        return "ok ptz " + a[2] + " " + m_requests[n];
    }
    if (a.size() < 3)
        return usage;
    const std::string camera = keyOf(a[2]);
    if (what == "presets" && a.size() == 3) {
        std::string list;
        for (const auto& p : presets(camera))
            list += (list.empty() ? "" : ",") + std::to_string(p.first) + ":" + p.second;
        return "ok ptz presets " + camera + " " + list;
    }
    if (what == "cruises" && a.size() == 3)
        return "ok ptz cruises " + camera + " " + OneLine(cruises(camera));
    if (what == "holder" && a.size() == 3) {
        std::lock_guard<std::mutex> g(m_mutex);
        auto it = m_holders.find(camera);
        return "ok ptz holder " + camera + " " + (it == m_holders.end() ? std::string("none") : it->second.user);
    }
    if (what == "hold" && a.size() == 4) {
        bool takenOver = false;
        {
            std::lock_guard<std::mutex> g(m_mutex);
            auto it = m_holders.find(camera);
            takenOver = it != m_holders.end() && it->second.client != kOperatorClient;
            m_holders[camera] = {kOperatorClient, a[3]};
        }
        int told = 0;
        const size_t dollar = camera.rfind('$');
        uint32_t channel = 0;
        bool number = dollar != std::string::npos && dollar + 1 < camera.size() && camera.size() - dollar < 10;
        for (size_t i = dollar + 1; number && i < camera.size(); ++i) {
            number = camera[i] >= '0' && camera[i] <= '9';
            channel = channel * 10 + uint32_t(camera[i] - '0');
        }
        if (takenOver && number && notify)
            told = notify(camera.substr(0, dollar), channel, a[3]);
        return "ok ptz hold " + camera + " " + a[3] + " notified=" + std::to_string(told);
    }
    if (what == "release" && a.size() == 3) {
        std::lock_guard<std::mutex> g(m_mutex);
        m_holders.erase(camera);
        return "ok ptz release " + camera;
    }
    return usage;
}

} // namespace tolvasim
