// The alarm server's storm: report alarms at a fixed rate for a bounded time.
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "simulator/SimPeerServer.h"

namespace tolvasim {

namespace {

const uint32_t kMaxRate = 5000;
const uint32_t kMaxSeconds = 60;
const int kTickMs = 10;

} // namespace

bool SimPeerServer::startStorm(const std::string& deviceId, uint32_t channel, uint32_t type, uint32_t rate,
                               uint32_t seconds)
{
    if (m_kind != SimPeerKind::Alarm || rate == 0 || rate > kMaxRate || seconds == 0 || seconds > kMaxSeconds)
        return false;
    stopStorm();
    auto timer = std::make_shared<asio::steady_timer>(m_io);
    m_storm = timer;
    m_stormSent = 0;
    const auto begin = std::chrono::steady_clock::now();
    const uint64_t total = uint64_t(rate) * seconds;
    auto tick = std::make_shared<std::function<void(const asio::error_code&)>>();
    std::weak_ptr<std::function<void(const asio::error_code&)>> weakTick = tick;
    *tick = [this, timer, weakTick, begin, total, rate, deviceId, channel, type](const asio::error_code& ec) {
        if (ec || m_storm != timer)
            return;
        auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
        uint64_t due = std::min<uint64_t>(total, uint64_t(elapsed) * rate / 1000);
        for (; m_stormSent < due; ++m_stormSent)
            reportAlarm(deviceId, channel, type, "S" + std::to_string(m_stormSent + 1));
        if (m_stormSent >= total) {
            m_storm.reset();
            return;
        }
        auto next = weakTick.lock();
        if (!next)
            return;
        timer->expires_after(std::chrono::milliseconds(kTickMs));
        timer->async_wait([next](const asio::error_code& e) { (*next)(e); });
    };
    timer->expires_after(std::chrono::milliseconds(kTickMs));
    timer->async_wait([tick](const asio::error_code& e) { (*tick)(e); });
    return true;
}

void SimPeerServer::stopStorm()
{
    if (!m_storm)
        return;
    try {
        m_storm->cancel();
    } catch (const std::exception&) {
        // The handler then runs once more and finds the storm gone.
    }
    m_storm.reset();
}

} // namespace tolvasim
