#pragma once
// Admission filter of a module: decides per record class whether a message may
// enter the module's queue.
#include "qbx/DMutex.h"
#include <cstddef>
#include <map>
#include <typeindex>

namespace Pavo {

class PavoCBMessage;

struct MsgFiltRule {
    enum { QUEUE_LENGTH = 0, PROCESS_MEMORY = 1 };
    int nRuleKind = -1;
    long long nLimit = -1;   // queue length, or bytes for a memory rule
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
    bool FilterMemory(long long limit);
    mutable qbx::DMutex m_mutex;
    std::map<std::type_index, MsgFiltRule> m_rules;
};

} // namespace Pavo
