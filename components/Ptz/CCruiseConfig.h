#pragma once
// One camera's cruise document "CruiseConfig": the cruises in document order,
// their reader and their writer.
//
//   <?xml version="1.0" encoding="UTF-8" ?>
//   <CruiseConfig>
//     <Cruise id="1" name="Gate" pointId="2">
//       <PrePoint id="1" code="3" stay="10" />
//     </Cruise>
//   </CruiseConfig>
//
// Results: 0; -101 null buffer or path, or a text that does not parse;
// -102 no room in the buffer, or a file that cannot be written or read;
// -201 no "CruiseConfig"; -202 an element lacks an attribute; -205 and -206
// a cruise or point that could not be added.
#include <list>
#include <memory>
#include <string>

#include "components/Ptz/CCruise.h"

class TiXmlDocument;

namespace Wyn {

class CCruiseConfig {
public:
    CCruiseConfig();
    ~CCruiseConfig();
    CCruiseConfig(const CCruiseConfig&) = delete;
    CCruiseConfig& operator=(const CCruiseConfig&) = delete;

    // Appended; the name is cut to 31 bytes. Null when name is null.
    CCruise* AddCruise(int id, const char* name);
    CCruise* FindCruise(int id);
    bool HasCruise(int id);
    // 0 after removing the first cruise with that id, -1 when there is none.
    int RemoveCruise(int id);
    void Clear();
    CCruise* FirstCruise();
    CCruise* NextCruise();

    // The document with two spaces per level, each line ended by a line feed.
    // The text must stay within size - 2 characters; on -102 the buffer holds
    // it cut at size - 1.
    int WriteToBuffer(char* buffer, int size, int* length);
    int LoadFromText(const char* text);
    // The same document with four spaces per level.
    int SaveToFile(const char* path);
    int LoadFromFile(const char* path);

private:
    std::string Document(int indent);
    int ReadXml(TiXmlDocument& doc);

    using Cruises = std::list<std::unique_ptr<CCruise>>;
    Cruises m_cruises;
    Cruises::iterator m_cursor;
};

} // namespace Wyn
