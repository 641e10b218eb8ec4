#pragma once
// The old favourites document (root "history", items "favorite"), read and
// written through TinyXML. It has no lock: its user guards it.
#include "model/XMLDirectory.h"

class TiXmlElement;

class XMLHistoryDoc {
public:
    enum {
        ERR_PARAM = -101,
        ERR_XML = -102,
        ERR_NO_ROOT = -201,
        ERR_NO_ATTRIBUTE = -202,
    };

    XMLHistoryDoc();
    ~XMLHistoryDoc();
    XMLHistoryDoc(const XMLHistoryDoc&) = delete;
    XMLHistoryDoc& operator=(const XMLHistoryDoc&) = delete;

    // Both start with Clear; items read before a failure stay.
    int ParseString(const char* text);
    int LoadFile(const char* path);
    // Prints into buffer (terminated); length receives the characters written.
    int ToString(char* buffer, int size, int& length);
    int SaveFile(const char* path);

    XMLHistoryBase* GetFirst() { return m_items.First(); }
    XMLHistoryBase* GetNext() { return m_items.Next(); }
    XMLDirectory* AddDirectory(const char* name, int xmltype, const char* id)
    {
        return m_items.AddDirectory(name, xmltype, id);
    }
    XMLDirectory* InsertDirectory(const char* name, int xmltype, const char* id)
    {
        return m_items.InsertDirectory(name, xmltype, id);
    }
    XMLFavorite* AddFavorite(const char* name, int xmltype, const char* chnlId, int favtype, int chlnum)
    {
        return m_items.AddFavorite(name, xmltype, chnlId, favtype, chlnum);
    }
    void AddItem(XMLHistoryBase* item) { m_items.AddItem(item); }
    void InsertFront(XMLHistoryBase* item) { m_items.InsertFront(item); }
    int InsertAfter(XMLHistoryBase* item, XMLHistoryBase* existing) { return m_items.InsertAfter(item, existing); }
    bool IsDirExist(const char* name) const { return m_items.IsDirExist(name); }
    bool IsFavExist(const char* chnlId) const { return m_items.IsFavExist(chnlId); }
    XMLDirectory* FindDir(const char* name) const { return m_items.FindDir(name); }
    XMLFavorite* FindFav(const char* chnlId) const { return m_items.FindFav(chnlId); }
    int Remove(XMLHistoryBase* item) { return m_items.Remove(item); }
    int Detach(XMLHistoryBase* item) { return m_items.Detach(item); }
    void Clear() { m_items.Clear(); }

    const char* GetLastErrorText() const { return m_error; }

private:
    int Fail(int code, const char* text);
    int ReadRoot(const TiXmlElement* root);
    // Reads the "favorite" children of parent into list; the first missing
    // attribute's code, or 0.
    int ReadItems(const TiXmlElement* parent, XMLHistoryList& list, int depth);
    std::string Print() const;

    XMLHistoryList m_items;
    char m_error[1024];
};
