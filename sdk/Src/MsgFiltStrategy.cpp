#include "sdk/Src/MsgFiltStrategy.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include <sys/resource.h>
#include <atomic>
#include <cstdint>

namespace Pavo {

namespace {
std::atomic<int> s_memCheckCount{0};
std::atomic<int> s_memDropCount{0};
const long long kAlarmQueueLimit = 10000;
} // namespace

MsgFiltStrategy::MsgFiltStrategy()
{
    MsgFiltRule rule;
    rule.nRuleKind = MsgFiltRule::QUEUE_LENGTH;
    rule.nLimit = kAlarmQueueLimit;
    Publish({{&typeid(ADSReportAlarmMsg), rule}, {&typeid(ADSPeccancyAlarmMsg), rule}});
}

void MsgFiltStrategy::Publish(RuleList rules)
{
    qbx::DMutexGuard guard(m_mutex);
    m_tables.emplace_back(new RuleTable(std::move(rules)));
    m_rules.store(m_tables.back().get(), std::memory_order_release);
}

const MsgFiltRule* MsgFiltStrategy::RuleTable::Find(const std::type_info& type) const
{
    std::atomic<const std::type_info*>& slot = unruled[(uintptr_t(&type) / alignof(std::type_info)) % kUnruledSlots];
    if (slot.load(std::memory_order_relaxed) == &type)
        return nullptr;
    // The same class seen through another library may have its own type information.
    for (const RuleEntry& e : rules)
        if (e.type == &type)
            return &e.rule;
    for (const RuleEntry& e : rules)
        if (*e.type == type)
            return &e.rule;
    slot.store(&type, std::memory_order_relaxed);
    return nullptr;
}

MsgFiltStrategy::~MsgFiltStrategy() = default;

bool MsgFiltStrategy::Filter(PavoCBMessage* record)
{
    if (!record)
        return false;
    const MsgFiltRule* rule = m_rules.load(std::memory_order_acquire)->Find(typeid(*record));
    if (!rule)
        return true;
    switch (rule->nRuleKind) {
    case MsgFiltRule::QUEUE_LENGTH: return (long long)QueueSize() < rule->nLimit;
    case MsgFiltRule::PROCESS_MEMORY: return FilterMemory(rule->nLimit);
    default: return true;
    }
}

bool MsgFiltStrategy::FilterMemory(long long limit)
{
    if (s_memCheckCount < 100) {
        ++s_memCheckCount;
        return true;
    }
    if (s_memCheckCount >= 200 && s_memDropCount > 0) {
        --s_memDropCount;
        return false;
    }
    if (PeakMemoryBytes() > limit) {
        s_memCheckCount = 200;
        s_memDropCount = 10;
        return false;
    }
    s_memDropCount = 0;
    s_memCheckCount = 1;
    return true;
}

void MsgFiltStrategy::SetRule(PavoCBMessage* record, const MsgFiltRule& rule)
{
    if (!record)
        return;
    qbx::DMutexGuard guard(m_mutex);
    const std::type_info& type = typeid(*record);
    RuleList rules = m_rules.load()->rules;
    for (const RuleEntry& e : rules)
        if (*e.type == type)
            return;
    rules.push_back({&type, rule});
    Publish(std::move(rules));
}

void MsgFiltStrategy::RemoveRule(PavoCBMessage* record)
{
    if (!record)
        return;
    qbx::DMutexGuard guard(m_mutex);
    const std::type_info& type = typeid(*record);
    RuleList rules = m_rules.load()->rules;
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        if (*it->type == type) {
            rules.erase(it);
            Publish(std::move(rules));
            return;
        }
    }
}

int MsgFiltStrategy::MemCheckCount()
{
    return s_memCheckCount;
}
int MsgFiltStrategy::MemDropCount()
{
    return s_memDropCount;
}

void MsgFiltStrategy::ResetMemCounters()
{
    s_memCheckCount = 0;
    s_memDropCount = 0;
}

long long MsgFiltStrategy::PeakMemoryBytes()
{
    struct rusage usage = {};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return (long long)usage.ru_maxrss * 1024; // kilobytes on Linux
}

} // namespace Pavo
