#pragma once
// Folder of the favourites document; it holds and releases its children.
#include "model/XMLHistoryList.h"

class XMLDirectory : public XMLHistoryBase {
public:
    XMLDirectory(const char* name, int xmltype, const char* id);

    XMLDirectory* AddDirectory(const char* name, int xmltype, const char* id)
    {
        return m_children.AddDirectory(name, xmltype, id);
    }
    XMLDirectory* InsertDirectory(const char* name, int xmltype, const char* id)
    {
        return m_children.InsertDirectory(name, xmltype, id);
    }
    XMLFavorite* AddFavorite(const char* name, int xmltype, const char* chnlId, int favtype, int chlnum)
    {
        return m_children.AddFavorite(name, xmltype, chnlId, favtype, chlnum);
    }
    void AddItem(XMLHistoryBase* item) { m_children.AddItem(item); }
    void InsertFront(XMLHistoryBase* item) { m_children.InsertFront(item); }
    int InsertAfter(XMLHistoryBase* item, XMLHistoryBase* existing) { return m_children.InsertAfter(item, existing); }
    bool IsDirExist(const char* name) const { return m_children.IsDirExist(name); }
    bool IsFavExist(const char* chnlId) const { return m_children.IsFavExist(chnlId); }
    XMLDirectory* FindDir(const char* name) const { return m_children.FindDir(name); }
    XMLFavorite* FindFav(const char* chnlId) const { return m_children.FindFav(chnlId); }
    int Remove(XMLHistoryBase* item) { return m_children.Remove(item); }
    int Detach(XMLHistoryBase* item) { return m_children.Detach(item); }
    void Clear() { m_children.Clear(); }
    XMLHistoryBase* GetFirstChild() { return m_children.First(); }
    XMLHistoryBase* GetNextChild() { return m_children.Next(); }
    const XMLHistoryList& Children() const { return m_children; }
    XMLHistoryList& Children() { return m_children; }

private:
    XMLHistoryList m_children;
};
