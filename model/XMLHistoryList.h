#pragma once
// Ordered item list with a cursor: the top level of the favourites document
// and the children of a folder. The list holds one reference per item.
#include <list>

#include "model/XMLHistoryBase.h"

class XMLHistoryList {
public:
    // owner: the folder set as parent of items added or inserted at the front
    // (null at the top level).
    explicit XMLHistoryList(XMLDirectory* owner) : m_owner(owner) {}
    ~XMLHistoryList();
    XMLHistoryList(const XMLHistoryList&) = delete;
    XMLHistoryList& operator=(const XMLHistoryList&) = delete;

    XMLDirectory* AddDirectory(const char* name, int xmltype, const char* id);
    XMLDirectory* InsertDirectory(const char* name, int xmltype, const char* id);
    XMLFavorite* AddFavorite(const char* name, int xmltype, const char* chnlId, int favtype, int chlnum);
    void AddItem(XMLHistoryBase* item);
    void InsertFront(XMLHistoryBase* item);
    int InsertAfter(XMLHistoryBase* item, XMLHistoryBase* existing);
    bool IsDirExist(const char* name) const;
    bool IsFavExist(const char* chnlId) const;
    XMLDirectory* FindDir(const char* name) const;
    XMLFavorite* FindFav(const char* chnlId) const;
    int Remove(XMLHistoryBase* item);
    int Detach(XMLHistoryBase* item);
    void Clear();

    XMLHistoryBase* First();
    XMLHistoryBase* Next();
    const std::list<XMLHistoryBase*>& Items() const { return m_items; }

private:
    void Erase(std::list<XMLHistoryBase*>::iterator it);

    XMLDirectory* m_owner;
    std::list<XMLHistoryBase*> m_items;
    std::list<XMLHistoryBase*>::iterator m_cursor = m_items.end();
};
