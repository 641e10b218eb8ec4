#include "components/AlarmAnalyse/AlarmSchemeData.h"

#include <algorithm>

namespace {

template <class T>
qbx::DRef<T> Append(std::vector<qbx::DRef<T>>& list, uint64_t schemeId)
{
    qbx::DRef<T> e = qbx::DRef<T>::adopt(new T(schemeId));
    list.push_back(e);
    return e;
}

template <class T>
void RemoveOf(std::vector<qbx::DRef<T>>& list, uint64_t schemeId, const std::string& domain)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const qbx::DRef<T>& e) { return e->schemeId == schemeId && e->toDomain == domain; }),
               list.end());
}

template <class T>
void CloneInto(const std::vector<qbx::DRef<T>>& from, std::vector<qbx::DRef<T>>& to)
{
    for (const qbx::DRef<T>& e : from)
        to.push_back(e->Clone());
}

template <class T>
void MoveInto(std::vector<qbx::DRef<T>>& from, std::vector<qbx::DRef<T>>& to)
{
    if (to.empty())
        to.swap(from);
    else
        to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

bool TypeBefore(const AlarmTypeList::Entry& a, int32_t type)
{
    return a.type < type;
}

} // namespace

void AlarmTypeList::Set(int32_t type, const std::string& text)
{
    Settle();
    const Entry e{type, uint32_t(m_texts.size()), uint32_t(text.size())};
    m_texts.insert(m_texts.end(), text.c_str(), text.c_str() + text.size() + 1);
    auto at = std::lower_bound(m_entries.begin(), m_entries.end(), type, &TypeBefore);
    if (at != m_entries.end() && at->type == type)
        *at = e;
    else
        m_entries.insert(at, e);
}

bool AlarmTypeList::Has(int32_t type) const
{
    auto at = std::lower_bound(m_entries.begin(), m_entries.end(), type, &TypeBefore);
    return at != m_entries.end() && at->type == type;
}

void AlarmTypeList::Reserve(size_t entries, size_t textBytes)
{
    m_entries.reserve(m_entries.size() + entries);
    m_texts.reserve(m_texts.size() + textBytes);
}

void AlarmTypeList::Settle()
{
    if (m_ordered)
        return;
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.type < b.type; });
    // Of equal types the last one read is kept.
    size_t out = 0;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (i + 1 == m_entries.size() || m_entries[i + 1].type != m_entries[i].type)
            m_entries[out++] = m_entries[i];
    m_entries.resize(out);
    m_ordered = true;
}

AlarmEnableDevice* AlarmEnable::FindDevice(const std::string& id)
{
    auto it = devices.find(id);
    return it == devices.end() ? nullptr : &it->second;
}

AlarmEnableDevice* AlarmEnable::AddDevice(const std::string& id)
{
    AlarmEnableDevice& d = devices[id];
    d = AlarmEnableDevice();
    d.id = id;
    return &d;
}

qbx::DRef<AlarmEnable> AlarmEnable::Clone() const
{
    qbx::DRef<AlarmEnable> c = qbx::DRef<AlarmEnable>::adopt(new AlarmEnable(schemeId));
    c->ruleId = ruleId;
    c->toDomain = toDomain;
    c->alarmTypes = alarmTypes;
    c->devices = devices;
    c->departments = departments;
    c->soundFile = soundFile;
    return c;
}

qbx::DRef<AlarmPeriod> AlarmPeriod::Clone() const
{
    qbx::DRef<AlarmPeriod> c = qbx::DRef<AlarmPeriod>::adopt(new AlarmPeriod(schemeId));
    c->toDomain = toDomain;
    c->times = times;
    return c;
}

qbx::DRef<AlarmLink> AlarmLink::Clone() const
{
    qbx::DRef<AlarmLink> c = qbx::DRef<AlarmLink>::adopt(new AlarmLink(schemeId));
    c->ruleId = ruleId;
    c->toDomain = toDomain;
    c->todos = todos;
    return c;
}

qbx::DRef<AlarmMetadata> AlarmMetadata::Clone() const
{
    qbx::DRef<AlarmMetadata> c = qbx::DRef<AlarmMetadata>::adopt(new AlarmMetadata(schemeId));
    c->templateId = templateId;
    c->toDomain = toDomain;
    c->schemeName = schemeName;
    c->others = others;
    c->configType = configType;
    return c;
}

qbx::DRef<AlarmPeriod> AlarmSchemeData::AddPeriod(uint64_t schemeId)
{
    return Append(periods, schemeId);
}

qbx::DRef<AlarmEnable> AlarmSchemeData::AddEnable(uint64_t schemeId)
{
    return Append(enables, schemeId);
}

qbx::DRef<AlarmLink> AlarmSchemeData::AddLink(uint64_t schemeId)
{
    return Append(links, schemeId);
}

qbx::DRef<AlarmMetadata> AlarmSchemeData::AddMetadata(uint64_t schemeId)
{
    return Append(metadata, schemeId);
}

void AlarmSchemeData::RemoveScheme(uint64_t schemeId, const std::string& domain)
{
    RemoveOf(periods, schemeId, domain);
    RemoveOf(enables, schemeId, domain);
    RemoveOf(links, schemeId, domain);
    RemoveOf(metadata, schemeId, domain);
}

void AlarmSchemeData::MoveTo(AlarmSchemeData& target)
{
    if (&target == this)
        return;
    MoveInto(periods, target.periods);
    MoveInto(enables, target.enables);
    MoveInto(links, target.links);
    MoveInto(metadata, target.metadata);
}

int AlarmSchemeData::CopyTo(AlarmSchemeData* target) const
{
    if (!target)
        return -1;
    if (target == this) {
        AlarmSchemeData snapshot = *this;
        return snapshot.CopyTo(target);
    }
    CloneInto(periods, target->periods);
    CloneInto(links, target->links);
    CloneInto(enables, target->enables);
    CloneInto(metadata, target->metadata);
    return 0;
}
