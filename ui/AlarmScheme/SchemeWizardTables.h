#pragma once
// The wizard's two tables: every alarm type with its name and sound, and
// which alarm types each kind of source offers.
#include <map>
#include <utility>
#include <vector>

#include "ui/AlarmScheme/AlarmScheme_t.h"
#include "ui/DeviceTree/NodeTypeMask.h"

namespace Wyn {

typedef std::map<int32_t, AlarmTypeSound> AlarmTypeSoundMap;
// Keyed by (node kinds of the device or source, node kinds of the channel or unset).
typedef std::map<std::pair<NodeTypeMask, NodeTypeMask>, std::vector<int>> SourceAlarmTypeMap;

// The alarm types of the alarm-type file of the language (without 1001).
void BuildAlarmTypeMap(int language, AlarmTypeSoundMap& out);
void BuildSourceAlarmTypes(SourceAlarmTypeMap& out);
// The six rows of dynamic-environment channels by sensor kind.
void AddDynamicSourceTypes(SourceAlarmTypeMap& out);
// "Language" "type" of "Localcfg.ini" in the current directory, 1 by default.
int ReadSchemeLanguage();

} // namespace Wyn
