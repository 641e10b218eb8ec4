#pragma once
// External channels of a TV-wall scheme: how a decoder reaches a channel's
// source (address, port and the source's login).
#include <list>
#include <memory>
#include <string>

namespace Wyn {

struct TVWallChnlExtern_Info {
    char id[64] = {};
    std::string ip;
    int port = 0;
    int no = -1;
    std::string username;
    std::string password;
    int type = 0;
    int channelNum = 0;

    std::unique_ptr<TVWallChnlExtern_Info> Clone() const { return std::make_unique<TVWallChnlExtern_Info>(*this); }
};

class TVWallChnlExternList {
public:
    bool HasChannel(const char* id) const { return FindChannel(id) != nullptr; }
    TVWallChnlExtern_Info* FindChannel(const char* id) const;
    // The record of that id unchanged when there is one, else a new record.
    TVWallChnlExtern_Info* AddChannel(const char* id, const char* ip, int port, const char* username,
                                      const char* password, int no, int type, int channelNum);
    // Releases every record of that id; 0.
    int DeleteChannel(const char* id);
    void Clear();
    TVWallChnlExtern_Info* GetFirst();
    TVWallChnlExtern_Info* GetNext();
    int Count() const { return int(m_items.size()); }
    // Appends copies of every record of the source, ids unchecked; -1 for none.
    int CopyFrom(const TVWallChnlExternList* source);
    static std::unique_ptr<TVWallChnlExternList> Clone(const TVWallChnlExternList* source);
    // Empties every user name and password (copies that leave the send path).
    void ClearCredentials();

private:
    mutable std::list<TVWallChnlExtern_Info> m_items;
    std::list<TVWallChnlExtern_Info>::iterator m_cursor;
    bool m_placed = false;
};

} // namespace Wyn
