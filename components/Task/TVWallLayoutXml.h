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

// Screens nest at most this deep below their wall.
const int kTVWallMaxScreenDepth = 8;

class TVWallLayoutXml {
public:
    // 0; -101 without text; -102 when the text is not well-formed; else the reader's result.
    int ParseData(const char* text);
    int LoadFile(const char* path);
    // 0; -101 without path; -102 when the file cannot be written.
    int SaveFile(const char* path);
    // Prints into buffer (size bytes, NUL-terminated, cut when it does not
    // fit); outLen gets the printed length. 0, or -101 without buffer.
    int ToString(char* buffer, int size, int* outLen);
    // Reads a parsed tree; 0, or -1 when a record cannot be made or screens
    // nest deeper than kTVWallMaxScreenDepth.
    int Parse(const pugi::xml_document& doc);
    // Writes every wall; 0.
    int Packet(pugi::xml_document& doc);
    void Clear();

    std::unique_ptr<TVWall_Info> GetTVWall(int id) const;
    // -1 when the record is missing or the id is present; stores a copy.
    int AddTVWall(int id, const TVWall_Info* wall);
    std::unique_ptr<TVWall_Info> GetFirstTVWall() { return m_walls.First(); }
    std::unique_ptr<TVWall_Info> GetNextTVWall() { return m_walls.Next(); }
    const char* LastError() const { return m_lastError; }

private:
    void SetError(const char* text);
    // -1 when the screens nest too deep.
    static int ReadScreens(const pugi::xml_node& parent, std::map<int, TVWallLayoutScreen>& target, int depth);
    // The screen's "SubTv" rectangles by id.
    static void ReadSubTvs(const pugi::xml_node& screen, std::map<int, TVWallSubTvRect>& rects);
    static void FromScreenInfo(TVWallScreen_Info& info, TVWallLayoutScreen& out);
    static void CollectScreens(TVWall_Info& wall, std::map<int, TVWallLayoutScreen>& out);
    static void WriteScreen(const TVWallLayoutScreen& screen, pugi::xml_node parent);
    static std::unique_ptr<TVWallScreen_Info> ToScreenInfo(const TVWallLayoutScreen& screen);
    int SortScreens(const std::map<int, TVWallLayoutScreen>& top, TVWall_Info& wall);
    int AddToGroup(const TVWallLayoutScreen& screen,
                   std::map<std::string, std::unique_ptr<TVWallScreenGroup_Info>>& groups);

    char m_lastError[1024] = {};
    TVWallCursorMap<int, TVWall_Info> m_walls;
};

} // namespace Wyn
