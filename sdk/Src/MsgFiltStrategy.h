#pragma once
// Admission filter of a module: decides per record class whether a message may
// enter the module's queue.
#include "qbx/DMutex.h"
#include <atomic>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Pavo {

class PavoCBMessage;

struct MsgFiltRule {
    enum { QUEUE_LENGTH = 0, PROCESS_MEMORY = 1 };
    int nRuleKind = -1;
    long long nLimit = -1; // queue length, or bytes for a memory rule
};

class MsgFiltStrategy {
public:
    // Installs the default rules: alarm reports (ADSReportAlarmMsg) and
    // violation reports (ADSPeccancyAlarmMsg) are refused once 10000 messages wait.
    MsgFiltStrategy();
    virtual ~MsgFiltStrategy();

    // True when the record may be queued; false for a null record.
    virtual bool Filter(PavoCBMessage* record);
    virtual size_t QueueSize() const = 0;

    // Rule for the class of record; an existing rule for that class stays.
    void SetRule(PavoCBMessage* record, const MsgFiltRule& rule);
    void RemoveRule(PavoCBMessage* record);

    // Process-wide counters of the memory rules.
    static int MemCheckCount();
    static int MemDropCount();
    static void ResetMemCounters();
    // Peak resident memory of the process in bytes (0 when unknown).
    static long long PeakMemoryBytes();

private:
    struct RuleEntry {
        const std::type_info* type;
        MsgFiltRule rule;
    };
    typedef std::vector<RuleEntry> RuleList;
    // A published rule list and the record classes met without a rule in it,
    // by the address of their type information, so that the next message of
    // such a class is let in without comparing type names.
    struct RuleTable {
        static const size_t kUnruledSlots = 16;
        explicit RuleTable(RuleList list) : rules(std::move(list)) {}
        const MsgFiltRule* Find(const std::type_info& type) const;
        const RuleList rules;
        mutable std::atomic<const std::type_info*> unruled[kUnruledSlots] = {};
    };
    bool FilterMemory(long long limit);
    void Publish(RuleList rules);

    // Readers use the current table without a lock; a change publishes a new
    // table and keeps the old ones until the filter is destroyed.
    std::atomic<const RuleTable*> m_rules{nullptr};
    qbx::DMutex m_mutex; // writers
    std::vector<std::unique_ptr<RuleTable>> m_tables;
};

} // namespace Pavo
