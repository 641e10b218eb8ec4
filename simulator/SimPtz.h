#pragma once
// The PTZ side of the simulated platform: each camera's presets, cruise
// document and lock holder, and every PTZ request received, for the operator
// and for tests. Cameras are named "<device id>$<channel number>"; a channel
// id "<device>$<unit type>$<unit>$<channel>" names the same camera.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class CFLMessage;

namespace tolvasim {

class SimPtz {
public:
    static const uint32_t kOperatorClient = 0xFFFFFFFFu;

    static SimPtz& instance();

    static std::string cameraKey(const std::string& deviceId, uint32_t channel);
    // The analysis rules every camera answers: the rule count byte, then one
    // rule a line (a red line across the middle and a green region).
    static std::string AnalysisRules();
    // A camera key or channel id as a camera key.
    static std::string keyOf(const std::string& name);

    // Keeps one line of a received request.
    void record(const std::string& line);
    // Holder name of the camera when a client other than clientId holds its
    // lock (the request is then refused), else empty.
    std::string refusedBy(const std::string& camera, uint32_t clientId);
    // Lock (1) or unlock (2) for clientId named user; 0, or 524 when another
    // client holds the camera (holder then names it).
    int lock(const std::string& camera, uint32_t clientId, const std::string& user, int command, std::string& holder);

    // Presets in number order; a camera starts with Home, Gate, Fence and Yard.
    std::vector<std::pair<uint8_t, std::string>> presets(const std::string& camera);
    // 1 go to, 2 set, 3 delete; false for an unknown operation or a missing preset.
    bool presetOperation(const std::string& camera, int type, uint8_t number, const std::string& name);
    std::string cruises(const std::string& camera);
    void saveCruises(const std::string& camera, const std::string& document);

    // The last absolute position a camera was sent to (x, y, zoom; zeros at first).
    void setPosition(const std::string& camera, uint32_t x, uint32_t y, uint32_t zoom);
    std::vector<uint32_t> position(const std::string& camera);
    // Zoom and focus of a motorised lens (0.5 and 0.5 at first).
    void setLens(const std::string& camera, float zoom, float focus);
    std::pair<float, float> lens(const std::string& camera);
    // Alarm inputs ("<device>$<channel>") are enabled until disabled.
    void setAlarmInEnabled(const std::string& input, bool enabled);
    bool alarmInEnabled(const std::string& input);

    // "ptz ..." operator commands; notify(device, channel, user) tells the
    // camera's clients that user took it over and returns how many got it.
    std::string command(const std::vector<std::string>& args,
                        const std::function<int(const std::string&, uint32_t, const std::string&)>& notify);

private:
    struct Holder {
        uint32_t client = 0;
        std::string user;
    };
    void seed(const std::string& camera);

    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::map<std::string, std::map<uint8_t, std::string>> m_presets;
    std::map<std::string, std::string> m_cruises;
    std::map<std::string, Holder> m_holders;
    std::map<std::string, std::vector<uint32_t>> m_positions;
    std::map<std::string, std::pair<float, float>> m_lenses;
    std::map<std::string, bool> m_alarmIns;
};

} // namespace tolvasim
