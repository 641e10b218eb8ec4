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

} // namespace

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
