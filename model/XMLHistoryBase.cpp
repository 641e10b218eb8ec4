#include "model/XMLHistoryBase.h"

XMLHistoryBase::XMLHistoryBase(const char* name, int xmltype, const char* id)
    : m_name(Cut(name, NAME_MAX)), m_xmltype(xmltype), m_id(Cut(id, ID_MAX))
{
}

std::string XMLHistoryBase::Cut(const char* text, size_t max)
{
    if (!text)
        return std::string();
    std::string s(text);
    if (s.size() <= max)
        return s;
    size_t n = max;
    // Do not split a UTF-8 sequence: back off over continuation bytes.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    s.resize(n);
    return s;
}

XMLFavorite::XMLFavorite(const char* name, int xmltype, const char* chnlId, int favtype, int chlnum)
    : XMLHistoryBase(name, xmltype, nullptr), m_favtype(favtype), m_chnlId(Cut(chnlId, ID_MAX)), m_chlnum(chlnum)
{
}
