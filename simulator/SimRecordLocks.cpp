#include "simulator/SimRecordLocks.h"

namespace tolvasim {

namespace {
// The demo camera whose recordings are always held as evidence.
const char* kEvidenceCamera = "1000001$1$0$2";
// The archive desk that holds them.
const int kEvidenceUser = 1;

std::string Compact(const Json::Value& v)
{
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, v);
}
} // namespace

SimRecordLocks& SimRecordLocks::instance()
{
    static SimRecordLocks store;
    return store;
}

bool SimRecordLocks::operate(const Json::Value& params, Json::Value& out)
{
    std::lock_guard<std::mutex> g(m_lock);
    ++m_requests;
    m_last = Compact(params);
    if (m_hold)
        return false;
    const int kind = params["OperationType"].asInt();
    for (const Json::Value& f : params["RecordFileList"]) {
        Lock l{f["ChannelId"].asString(),
               f["BeginTime"].asString(),
               f["EndTime"].asString(),
               params["Reason"].asString(),
               params["UserId"].asInt(),
               params["ClientIp"].asString(),
               ""};
        if (kind == 1) {
            l.id = "lock-" + std::to_string(++m_made);
            m_locks.push_back(l);
            continue;
        }
        for (auto it = m_locks.begin(); it != m_locks.end();)
            it = it->channel == l.channel && it->begin == l.begin && it->end == l.end ? m_locks.erase(it) : it + 1;
    }
    out["result"] = 0;
    return true;
}

Json::Value SimRecordLocks::query(const std::string& channel, const std::string& begin, const std::string& end)
{
    Json::Value list(Json::arrayValue);
    auto add = [&](const std::string& b, const std::string& e, const Lock& l) {
        Json::Value lock(Json::objectValue);
        lock["ChannelId"] = channel;
        lock["BeginTime"] = b;
        lock["EndTime"] = e;
        lock["UserId"] = l.userId;
        if (l.userId == kEvidenceUser)
            lock["UserName"] = "archive";
        lock["ClientIp"] = l.clientIp;
        lock["Reason"] = l.reason;
        lock["LockTime"] = b;
        lock["LockId"] = l.id;
        list.append(lock);
    };
    if (channel == kEvidenceCamera)
        add(begin, end, Lock{channel, begin, end, "evidence", kEvidenceUser, "10.0.0.9", "evidence-1"});
    std::lock_guard<std::mutex> g(m_lock);
    // The texts sort as the times they name.
    for (const Lock& l : m_locks)
        if (l.channel == channel && l.begin <= end && l.end >= begin)
            add(l.begin, l.end, l);
    return list;
}

std::string SimRecordLocks::command(const std::vector<std::string>& a)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (a.size() == 3 && a[1] == "hold" && (a[2] == "on" || a[2] == "off")) {
        m_hold = a[2] == "on";
        return "ok locks hold " + a[2];
    }
    if (a.size() != 1)
        return "error usage: locks [hold on|off]";
    return "ok locks requests=" + std::to_string(m_requests) + " count=" + std::to_string(m_locks.size()) +
           " last=" + m_last;
}

} // namespace tolvasim
