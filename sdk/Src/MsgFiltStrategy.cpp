#include "sdk/Src/MsgFiltStrategy.h"
#include "sdk/Src/PavoRecords.h"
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
    m_rules[std::type_index(typeid(ADSReportAlarmMsg))] = rule;
    m_rules[std::type_index(typeid(ADSPeccancyAlarmMsg))] = rule;
}

MsgFiltStrategy::~MsgFiltStrategy() = default;

bool MsgFiltStrategy::Filter(PavoCBMessage* record)
{
    if (!record)
        return false;
    MsgFiltRule rule;
    {
        qbx::DMutexGuard guard(m_mutex);
        auto it = m_rules.find(std::type_index(typeid(*record)));
        if (it == m_rules.end())
            return true;
        rule = it->second;
    }
    switch (rule.nRuleKind) {
    case MsgFiltRule::QUEUE_LENGTH:
        return (long long)QueueSize() < rule.nLimit;
    case MsgFiltRule::PROCESS_MEMORY:
        return FilterMemory(rule.nLimit);
    default:
        return true;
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
    m_rules.emplace(std::type_index(typeid(*record)), rule);
}

void MsgFiltStrategy::RemoveRule(PavoCBMessage* record)
{
    if (!record)
        return;
    qbx::DMutexGuard guard(m_mutex);
    m_rules.erase(std::type_index(typeid(*record)));
}

int MsgFiltStrategy::MemCheckCount() { return s_memCheckCount; }
int MsgFiltStrategy::MemDropCount() { return s_memDropCount; }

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
    return (long long)usage.ru_maxrss * 1024;   // kilobytes on Linux
}

} // namespace Pavo
