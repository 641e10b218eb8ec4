#pragma once
// The TV-wall layout document: top-level "tvwall" elements with their nested
// "screen" and "SubTv" elements, read into TV-wall layout records.
#include <map>
#include <memory>
#include <string>

#include "components/Task/TVWallLayoutRecords.h"
#include "qbx/DXml.h"

namespace Wyn {

// One "screen" element as read, before the wall's screens are sorted.
struct TVWallLayoutScreen {
    TVWallScreen_t info;
    std::map<int, TVWallLayoutScreen> subs;
    std::map<int, TVWallSubTvRect> rects;
};

class TVWallLayoutXml {
public:
    // 0; -101 without text; -102 when the text is not well-formed; else the reader's result.
    int ParseData(const char* text);
    // Reads a parsed tree; 0, or -1 when a record cannot be made.
    int Parse(const pugi::xml_document& doc);
    void Clear();

    std::unique_ptr<TVWall_Info> GetTVWall(int id) const;
    // -1 when the record is missing or the id is present; stores a copy.
    int AddTVWall(int id, const TVWall_Info* wall);
    std::unique_ptr<TVWall_Info> GetFirstTVWall() { return m_walls.First(); }
    std::unique_ptr<TVWall_Info> GetNextTVWall() { return m_walls.Next(); }
    const char* LastError() const { return m_lastError; }

private:
    void SetError(const char* text);
    static void ReadScreens(const pugi::xml_node& parent, std::map<int, TVWallLayoutScreen>& target);
    static std::unique_ptr<TVWallScreen_Info> ToScreenInfo(const TVWallLayoutScreen& screen);
    int SortScreens(const std::map<int, TVWallLayoutScreen>& top, TVWall_Info& wall);
    int AddToGroup(const TVWallLayoutScreen& screen,
                   std::map<std::string, std::unique_ptr<TVWallScreenGroup_Info>>& groups);

    char m_lastError[1024] = {};
    TVWallCursorMap<int, TVWall_Info> m_walls;
};

} // namespace Wyn
