#pragma once
// The platform side of the overlay's ports for the video windows: asks for
// the analysis rules of a port's camera and hands the answer to the overlay,
// sends the tracked object under a click as the camera's target, and sets a
// port's show switches.
#include <map>
#include <mutex>

namespace Pavo {
class IPavoEntity;
class IPavoIntelligent;
class PavoCBMessage;
} // namespace Pavo

namespace Wyn {

class IIvsDrawComponent;

class CIvsPortLink {
public:
    explicit CIvsPortLink(IIvsDrawComponent* draw);
    ~CIvsPortLink();
    CIvsPortLink(const CIvsPortLink&) = delete;
    CIvsPortLink& operator=(const CIvsPortLink&) = delete;

    // The SDK's intelligent-video module of entity (null detaches); -1 when it has none.
    int SetEntity(Pavo::IPavoEntity* entity);
    // Asks for the rules of camera shown on port; the answer goes to the
    // overlay's InputRuleConfig. The request's sequence, or -1 (no module,
    // unbound port, null camera, refused request).
    int QueryRules(int port, const char* cameraId);
    // The id of the tracked object at window point (x, y) of port, sent as
    // the target of cameraId; -1 when no object is there or nothing was sent.
    int TrackObjectAt(int port, const char* cameraId, int x, int y);
    // Rules, objects and object tails of port shown or hidden; -1 for an unbound port.
    int SetShowSwitches(int port, bool rules, bool objects, bool tails);
    // Before the port is removed: an answer still to come for it is dropped.
    void ForgetPort(int port);
    // Rule queries not answered yet.
    int Pending() const;

private:
    static int OnCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);
    void OnRules(Pavo::PavoCBMessage* msg);

    IIvsDrawComponent* m_draw;
    Pavo::IPavoIntelligent* m_ivs = nullptr;
    mutable std::mutex m_mutex;
    std::map<int, int> m_pending; // request sequence -> port
};

} // namespace Wyn
