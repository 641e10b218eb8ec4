#pragma once
// Items of the old favourites document: folders and channel favourites.
#include <string>

#include "protocol/AX_IAddRefAble.h"

class XMLDirectory;

class XMLHistoryBase : public AX_IAddRefAble {
public:
    enum { TYPE_FOLDER = 1, TYPE_FAVORITE = 2 };
    enum { NAME_MAX = 255, ID_MAX = 63 };

    // Texts longer than their field are cut (at a character boundary).
    XMLHistoryBase(const char* name, int xmltype, const char* id);

    const std::string& GetName() const { return m_name; }
    int GetXmlType() const { return m_xmltype; }
    const std::string& GetId() const { return m_id; }
    XMLDirectory* GetParent() const { return m_parent; }
    void SetParent(XMLDirectory* parent) { m_parent = parent; }
    // Every xmltype other than 2 is a folder.
    bool IsFavorite() const { return m_xmltype == TYPE_FAVORITE; }

    static std::string Cut(const char* text, size_t max);

private:
    std::string m_name;
    int m_xmltype;
    std::string m_id;
    XMLDirectory* m_parent = nullptr;
};

class XMLFavorite : public XMLHistoryBase {
public:
    XMLFavorite(const char* name, int xmltype, const char* chnlId, int favtype, int chlnum);

    int GetFavType() const { return m_favtype; }
    const std::string& GetChnlId() const { return m_chnlId; }
    int GetChlNum() const { return m_chlnum; }

private:
    int m_favtype = 0;
    std::string m_chnlId;
    int m_chlnum = 0;
};
