#pragma once
// An alarm scheme document in memory: its rules (AlarmEnable), time periods
// (AlarmPeriod), linkage texts (AlarmLink) and identity (AlarmMetadata).
// Elements are reference counted; a holder handed out stays valid after the
// element left the document.
#include <cstdint>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "qbx/DRefObj.h"

// One source device of a rule.
struct AlarmEnableDevice {
    std::string id;
    std::vector<int32_t> channels;
    std::vector<int32_t> inputs;

    void AddChannel(int32_t number) { channels.push_back(number); }
    void AddInput(int32_t number) { inputs.push_back(number); }
};

// The alarm types of a rule with their base-type texts: ascending by type,
// one entry per type; the texts share one block of memory.
class AlarmTypeList {
public:
    struct Entry {
        int32_t type;
        uint32_t at;
        uint32_t size;
    };
    typedef std::vector<Entry>::const_iterator const_iterator;

    // Sets or replaces the entry of the type.
    void Set(int32_t type, const std::string& text);
    bool Has(int32_t type) const;
    // The zero-terminated base-type text of an entry of this list.
    const char* TextOf(const Entry& e) const { return m_texts.data() + e.at; }
    // Appends without ordering (a reader's fast path); Settle puts the list
    // in order again, the last entry of a type winning.
    void Append(int32_t type, const char* text, size_t size)
    {
        if (m_ordered && !m_entries.empty() && m_entries.back().type >= type)
            m_ordered = false;
        m_entries.push_back(Entry{type, uint32_t(m_texts.size()), uint32_t(size)});
        m_texts.insert(m_texts.end(), text, text + size);
        m_texts.push_back('\0');
    }
    void Settle();
    void Reserve(size_t entries, size_t textBytes);
    // Bytes of the texts with their terminators.
    size_t TextBytes() const { return m_texts.size(); }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::vector<char> m_texts;
    bool m_ordered = true;
};

// One alarm rule: which alarm types, from which devices and departments, with which sound.
class AlarmEnable : public qbx::DRefObj {
public:
    explicit AlarmEnable(uint64_t schemeId) : schemeId(schemeId) {}

    int32_t GetRuleId() const { return ruleId; }
    void SetRuleId(int32_t id) { ruleId = id; }
    void SetToDomain(const std::string& domain) { toDomain = domain; }
    // Sets or replaces the entry of the type.
    void SetAlarmType(int32_t type, const std::string& text) { alarmTypes.Set(type, text); }
    void AddDepartment(const std::string& code) { departments.push_back(code); }
    // The entry of the id, or null.
    AlarmEnableDevice* FindDevice(const std::string& id);
    // A new entry with empty lists under the id (an existing one is replaced).
    AlarmEnableDevice* AddDevice(const std::string& id);
    void SetSoundFile(const std::string& file) { soundFile = file; }
    std::string GetSoundFile() const { return soundFile; }
    qbx::DRef<AlarmEnable> Clone() const;

    const uint64_t schemeId;
    int32_t ruleId = 0;
    std::string toDomain;
    AlarmTypeList alarmTypes;
    std::map<std::string, AlarmEnableDevice> devices;
    std::vector<std::string> departments;
    std::string soundFile;

protected:
    ~AlarmEnable() override = default;
};

struct AlarmPeriodTime {
    int32_t id = 0;
    int32_t beginHour = 0, beginMinute = 0, beginSecond = 0;
    int32_t endHour = 0, endMinute = 0, endSecond = 0;
    int32_t grade = 1;
};

// Time periods of a scheme with their alarm grades.
class AlarmPeriod : public qbx::DRefObj {
public:
    explicit AlarmPeriod(uint64_t schemeId) : schemeId(schemeId) {}

    void SetToDomain(const std::string& domain) { toDomain = domain; }
    void AddTime(const AlarmPeriodTime& t) { times.push_back(t); }
    size_t TimeCount() const { return times.size(); }
    const AlarmPeriodTime& TimeAt(size_t i) const { return times[i]; }
    qbx::DRef<AlarmPeriod> Clone() const;

    const uint64_t schemeId;
    std::string toDomain;
    std::vector<AlarmPeriodTime> times;

protected:
    ~AlarmPeriod() override = default;
};

// Linkage texts of a scheme; the first text of the first link is the alarm configuration.
class AlarmLink : public qbx::DRefObj {
public:
    explicit AlarmLink(uint64_t schemeId) : schemeId(schemeId) {}

    int32_t GetRuleId() const { return ruleId; }
    void SetRuleId(int32_t id) { ruleId = id; }
    void SetToDomain(const std::string& domain) { toDomain = domain; }
    void AddTodo(const std::string& text) { todos.push_back(text); }
    // The text at index, or null when out of range.
    const std::string* GetTodo(size_t index) const { return index < todos.size() ? &todos[index] : nullptr; }
    size_t TodoCount() const { return todos.size(); }
    qbx::DRef<AlarmLink> Clone() const;

    const uint64_t schemeId;
    int32_t ruleId = 0;
    std::string toDomain;
    std::vector<std::string> todos;

protected:
    ~AlarmLink() override = default;
};

// The identity of a scheme; the first "other" text is its description.
class AlarmMetadata : public qbx::DRefObj {
public:
    explicit AlarmMetadata(uint64_t schemeId) : schemeId(schemeId) {}

    int32_t GetTemplateId() const { return templateId; }
    void SetTemplateId(int32_t id) { templateId = id; }
    int32_t GetConfigType() const { return configType; }
    void SetConfigType(int32_t type) { configType = type; }
    void SetToDomain(const std::string& domain) { toDomain = domain; }
    void SetSchemeName(const std::string& name) { schemeName = name; }
    std::string GetSchemeName() const { return schemeName; }
    void AddOther(const std::string& text) { others.push_back(text); }
    const std::string* GetOther(size_t index) const { return index < others.size() ? &others[index] : nullptr; }
    size_t OtherCount() const { return others.size(); }
    qbx::DRef<AlarmMetadata> Clone() const;

    const uint64_t schemeId;
    int32_t templateId = 0;
    std::string toDomain;
    std::string schemeName;
    std::vector<std::string> others;
    int32_t configType = 0;

protected:
    ~AlarmMetadata() override = default;
};

// Section bits of the scheme XML.
enum AlarmSchemeSection {
    ALARM_SECTION_PERIOD = 1,
    ALARM_SECTION_ENABLE = 2,
    ALARM_SECTION_LINK = 4,
    ALARM_SECTION_METADATA = 8,
    ALARM_SECTION_ALL = 15
};

class AlarmSchemeData {
public:
    typedef std::vector<qbx::DRef<AlarmPeriod>> PeriodList;
    typedef std::vector<qbx::DRef<AlarmEnable>> EnableList;
    typedef std::vector<qbx::DRef<AlarmLink>> LinkList;
    typedef std::vector<qbx::DRef<AlarmMetadata>> MetadataList;

    // A new element of the scheme, appended and also handed to the caller.
    qbx::DRef<AlarmPeriod> AddPeriod(uint64_t schemeId);
    qbx::DRef<AlarmEnable> AddEnable(uint64_t schemeId);
    qbx::DRef<AlarmLink> AddLink(uint64_t schemeId);
    qbx::DRef<AlarmMetadata> AddMetadata(uint64_t schemeId);

    // Removes every element whose scheme id and domain both equal the given ones.
    void RemoveScheme(uint64_t schemeId, const std::string& domain);
    // Appends every element to target (each list in order) and leaves this empty.
    void MoveTo(AlarmSchemeData& target);
    // Appends a clone of every element to target (periods, links, enables,
    // metadata, each in list order); 0, or -1 for a null target.
    int CopyTo(AlarmSchemeData* target) const;

    const PeriodList& Periods() const { return periods; }
    const EnableList& Enables() const { return enables; }
    const LinkList& Links() const { return links; }
    const MetadataList& Metadata() const { return metadata; }

private:
    PeriodList periods;
    EnableList enables;
    LinkList links;
    MetadataList metadata;

    friend class XMLAlarmParser;
};
