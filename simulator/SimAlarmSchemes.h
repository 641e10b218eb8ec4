#pragma once
// The central server's alarm-scheme store (scheme list, scheme files, saving
// and deleting them), its journal of scheme and template requests, and the
// alarm-enable documents the alarm server received.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "simulator/SimOrg.h"

namespace tolvasim {

struct SimScheme {
    std::string name, desc, xml;
    int32_t status = 0;
    uint32_t templateId = 0;
};

class SimSchemeStore {
public:
    static SimSchemeStore& instance();
    // The demo schemes: "Night intrusion" and "Smoke" (open) and "Holiday"
    // (closed), each one rule of external alarms naming no source. With
    // sources, rules made from the organisation: "Night intrusion" covers
    // every alarm input, and "Camera events" (open) every video channel.
    void seedDemo(const SimOrg& org, bool sources);

    // One line of the journal ("template:ID", "list", "file:DBID", "save:DBID", "delete:DBID").
    void note(const std::string& entry);
    void noteAlarmEnable(const std::string& xml);

    std::map<uint32_t, SimScheme> schemes();
    // Stores a scheme; id 0 gets a new one. The id stored under.
    uint32_t put(uint32_t id, const SimScheme& s);
    bool remove(uint32_t id);
    bool get(uint32_t id, SimScheme& out);

    // "schemes journal|enables|enable N|clear|list|put DBID STATUS TEMPLATE NAME FILE|show DBID|delete DBID|fail-file DBID".
    std::string command(const std::vector<std::string>& a);
    // Whether file requests of the id are refused (once).
    bool takeFailure(uint32_t id);

private:
    SimSchemeStore();
    std::mutex m_lock;
    std::map<uint32_t, SimScheme> m_schemes;
    uint32_t m_nextId = 1;
    std::vector<std::string> m_journal;
    std::vector<std::string> m_enables;
    std::map<uint32_t, int> m_failures;
};

} // namespace tolvasim
