#pragma once
// Hands out the scheme list's rows by name (the rows stay the list's).
#include <map>
#include <string>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"

namespace Wyn {

// A scheme's row as the list keeps it.
typedef Pavo::SchemeInfo SchemeListInfo_t;
typedef std::map<std::string, SchemeListInfo_t*> SchemeListMap;

class IAlarmSchemeListProvider {
public:
    virtual ~IAlarmSchemeListProvider() = default;
    // Replaces list with the names and rows of the scheme list.
    virtual void GetAlarmSchemeList(SchemeListMap& list) = 0;
};

} // namespace Wyn
