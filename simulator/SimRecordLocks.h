#pragma once
// Record locks of the simulated central server: the locks the clients made
// with "record.lockOperation" and the evidence lock the demo keeps on Roof
// East's recordings, as "record.queryLockInfo" lists them. Held, lock
// requests get no answer, so clients see their time-out.
#include <json/json.h>

#include <mutex>
#include <string>
#include <vector>

namespace tolvasim {

class SimRecordLocks {
public:
    static SimRecordLocks& instance();

    // Fills the answer of a lock operation; false while requests are held (no answer).
    bool operate(const Json::Value& params, Json::Value& out);
    // The locks of a channel that overlap [begin, end] ("yyyy-MM-dd hh:mm:ss").
    Json::Value query(const std::string& channel, const std::string& begin, const std::string& end);
    // "locks": count and the last request's parameters as compact JSON; "locks hold on|off".
    std::string command(const std::vector<std::string>& args);

private:
    struct Lock {
        std::string channel, begin, end, reason;
        int userId = 0;
        std::string clientIp, id;
    };
    std::mutex m_lock;
    std::vector<Lock> m_locks;
    std::string m_last;
    int m_requests = 0;
    int m_made = 0; // locks made so far: their ids
    bool m_hold = false;
};

} // namespace tolvasim
