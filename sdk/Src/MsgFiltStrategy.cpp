#include "sdk/Src/MsgFiltStrategy.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include <sys/resource.h>
#include <atomic>
#include <typeinfo>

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
    RuleTable table;
    table[std::type_index(typeid(ADSReportAlarmMsg))] = rule;
    table[std::type_index(typeid(ADSPeccancyAlarmMsg))] = rule;
    Publish(std::move(table));
}

void MsgFiltStrategy::Publish(RuleTable table)
{
    qbx::DMutexGuard guard(m_mutex);
    m_tables.emplace_back(new RuleTable(std::move(table)));
    m_rules.store(m_tables.back().get(), std::memory_order_release);
}

MsgFiltStrategy::~MsgFiltStrategy() = default;

bool MsgFiltStrategy::Filter(PavoCBMessage* record)
{
    if (!record)
        return false;
    const RuleTable* rules = m_rules.load(std::memory_order_acquire);
    auto it = rules->find(std::type_index(typeid(*record)));
    if (it == rules->end())
        return true;
    const MsgFiltRule& rule = it->second;
    switch (rule.nRuleKind) {
    case MsgFiltRule::QUEUE_LENGTH: return (long long)QueueSize() < rule.nLimit;
    case MsgFiltRule::PROCESS_MEMORY: return FilterMemory(rule.nLimit);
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
    RuleTable table(*m_rules.load());
    table.emplace(std::type_index(typeid(*record)), rule);
    Publish(std::move(table));
}

void MsgFiltStrategy::RemoveRule(PavoCBMessage* record)
{
    if (!record)
        return;
    qbx::DMutexGuard guard(m_mutex);
    RuleTable table(*m_rules.load());
    table.erase(std::type_index(typeid(*record)));
    Publish(std::move(table));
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
