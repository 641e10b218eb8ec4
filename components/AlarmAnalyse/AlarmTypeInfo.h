#pragma once
// The alarm-type table: name and default sound file of each alarm type, read
// from "./AlarmTypeInfo_zh.xml" or "./AlarmTypeInfo_en.xml" (root "AlarmTypeInfo").
#include <cstdint>
#include <map>
#include <string>

#include "components/AlarmAnalyse/AlarmConfig.h"

typedef std::map<int32_t, AlarmNotice> AlarmTypeInfoMap;

// One table; the process-wide one lies behind the free functions below.
class AlarmTypeTable {
public:
    // 0 ok, 1 the file was not loaded or did not parse, 2 no root "AlarmTypeInfo",
    // 4 a "Type" lacks an attribute (the entries before it stay).
    int LoadFile(const char* path);
    // As LoadFile, with 3 for a text that did not parse.
    int LoadBuffer(const char* text, int length);
    // 0 written, 1 not.
    int SaveFile(const char* path) const;
    // 0 ok, 2 no buffer, 3 buffer too small; length gets the full text length.
    int SaveBuffer(char* buffer, unsigned capacity, int& length) const;

    void Set(const AlarmNotice& notice) { m_entries[notice.id] = notice; }
    bool Empty() const { return m_entries.empty(); }
    const AlarmTypeInfoMap& Entries() const { return m_entries; }

private:
    AlarmTypeInfoMap m_entries;
};

// Loads the table of the language (1 Chinese, 2 English) while the table is
// empty, then sets every entry into out. Called on the user-interface thread.
void GetAlarmTypeInfoMap(AlarmTypeInfoMap& out, int32_t language);
// The type's name, loading the Chinese file while the table is empty; empty when unknown.
std::string GetAlarmTypeName(int32_t type);
void SetAlarmTypeInfo(const AlarmNotice& notice);
bool IsAlarmTypeInfoEmpty();
int LoadAlarmTypeInfoFile(const char* path);
int LoadAlarmTypeInfoBuffer(const char* text, int length);
int SaveAlarmTypeInfoFile(const char* path);
int SaveAlarmTypeInfoBuffer(char* buffer, unsigned capacity, int& length);
