#include "components/Task/TVWallChnlExtern.h"

#include <cstring>

#include "components/Task/TVWallText.h"

namespace Wyn {

TVWallChnlExtern_Info* TVWallChnlExternList::FindChannel(const char* id) const
{
    if (!id)
        return nullptr;
    for (auto& e : m_items)
        if (std::strcmp(e.id, id) == 0)
            return &e;
    return nullptr;
}

TVWallChnlExtern_Info* TVWallChnlExternList::AddChannel(const char* id, const char* ip, int port, const char* username,
                                                        const char* password, int no, int type, int channelNum)
{
    char key[64];
    TVWallCopyField(key, sizeof key, id);
    if (TVWallChnlExtern_Info* known = FindChannel(key))
        return known;
    TVWallChnlExtern_Info e;
    std::memcpy(e.id, key, sizeof key);
    if (ip)
        e.ip = ip;
    e.port = port;
    if (username)
        e.username = username;
    if (password)
        e.password = password;
    e.no = no;
    e.type = type;
    e.channelNum = channelNum;
    m_items.push_back(e);
    return &m_items.back();
}

int TVWallChnlExternList::DeleteChannel(const char* id)
{
    if (!id)
        return 0;
    m_items.remove_if([id](const TVWallChnlExtern_Info& e) { return std::strcmp(e.id, id) == 0; });
    m_placed = false;
    return 0;
}

void TVWallChnlExternList::Clear()
{
    m_items.clear();
    m_placed = false;
}

TVWallChnlExtern_Info* TVWallChnlExternList::GetFirst()
{
    m_cursor = m_items.begin();
    m_placed = m_cursor != m_items.end();
    return m_placed ? &*m_cursor : nullptr;
}

TVWallChnlExtern_Info* TVWallChnlExternList::GetNext()
{
    if (!m_placed || ++m_cursor == m_items.end()) {
        m_placed = false;
        return nullptr;
    }
    return &*m_cursor;
}

int TVWallChnlExternList::CopyFrom(const TVWallChnlExternList* source)
{
    if (!source)
        return -1;
    if (source == this)
        return 0;
    for (const auto& e : source->m_items)
        m_items.push_back(e);
    return 0;
}

std::unique_ptr<TVWallChnlExternList> TVWallChnlExternList::Clone(const TVWallChnlExternList* source)
{
    if (!source)
        return nullptr;
    auto copy = std::make_unique<TVWallChnlExternList>();
    copy->CopyFrom(source);
    return copy;
}

void TVWallChnlExternList::ClearCredentials()
{
    for (auto& e : m_items) {
        e.username.clear();
        e.password.clear();
    }
}

} // namespace Wyn
