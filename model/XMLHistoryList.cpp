#include "model/XMLHistoryList.h"

#include <algorithm>
#include <cstring>

#include "model/XMLDirectory.h"

XMLHistoryList::~XMLHistoryList()
{
    Clear();
}

XMLDirectory* XMLHistoryList::AddDirectory(const char* name, int xmltype, const char* id)
{
    if (!name)
        return nullptr;
    XMLDirectory* d = new XMLDirectory(name, xmltype, id);
    d->addRef();
    AddItem(d);
    return d;
}

XMLDirectory* XMLHistoryList::InsertDirectory(const char* name, int xmltype, const char* id)
{
    if (!name)
        return nullptr;
    XMLDirectory* d = new XMLDirectory(name, xmltype, id);
    d->addRef();
    InsertFront(d);
    return d;
}

XMLFavorite* XMLHistoryList::AddFavorite(const char* name, int xmltype, const char* chnlId, int favtype, int chlnum)
{
    if (!name)
        return nullptr;
    XMLFavorite* f = new XMLFavorite(name, xmltype, chnlId, favtype, chlnum);
    f->addRef();
    AddItem(f);
    return f;
}

void XMLHistoryList::AddItem(XMLHistoryBase* item)
{
    if (!item)
        return;
    item->SetParent(m_owner);
    m_items.push_back(item);
}

void XMLHistoryList::InsertFront(XMLHistoryBase* item)
{
    if (!item)
        return;
    item->SetParent(m_owner);
    m_items.push_front(item);
}

int XMLHistoryList::InsertAfter(XMLHistoryBase* item, XMLHistoryBase* existing)
{
    auto it = std::find(m_items.begin(), m_items.end(), existing);
    if (!item || !existing || it == m_items.end())
        return -1;
    // An item listed twice would be released twice.
    if (std::find(m_items.begin(), m_items.end(), item) != m_items.end())
        return -1;
    m_items.insert(std::next(it), item);
    return 0;
}

bool XMLHistoryList::IsDirExist(const char* name) const
{
    if (!name)
        return false;
    for (XMLHistoryBase* i : m_items)
        if (i->GetXmlType() == XMLHistoryBase::TYPE_FOLDER && i->GetName() == name)
            return true;
    return false;
}

bool XMLHistoryList::IsFavExist(const char* chnlId) const
{
    return FindFav(chnlId) != nullptr;
}

XMLDirectory* XMLHistoryList::FindDir(const char* name) const
{
    if (!name)
        return nullptr;
    XMLDirectory* last = nullptr;
    for (XMLHistoryBase* i : m_items)
        if (i->GetXmlType() == XMLHistoryBase::TYPE_FOLDER && i->GetName() == name)
            last = static_cast<XMLDirectory*>(i);
    return last;
}

XMLFavorite* XMLHistoryList::FindFav(const char* chnlId) const
{
    if (!chnlId)
        return nullptr;
    for (XMLHistoryBase* i : m_items)
        if (i->GetXmlType() == XMLHistoryBase::TYPE_FAVORITE && static_cast<XMLFavorite*>(i)->GetChnlId() == chnlId)
            return static_cast<XMLFavorite*>(i);
    return nullptr;
}

namespace {

const std::string& Key(const XMLHistoryBase* i)
{
    return i->IsFavorite() ? static_cast<const XMLFavorite*>(i)->GetChnlId() : i->GetName();
}

} // namespace

int XMLHistoryList::Remove(XMLHistoryBase* item)
{
    if (!item)
        return 0;
    // The key is copied: item may be the very entry that is released.
    const int type = item->GetXmlType();
    const std::string key = Key(item);
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if ((*it)->GetXmlType() == type && Key(*it) == key) {
            XMLHistoryBase* gone = *it;
            Erase(it);
            gone->release();
            break;
        }
    }
    return 0;
}

int XMLHistoryList::Detach(XMLHistoryBase* item)
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    if (!item || it == m_items.end())
        return 0;
    Erase(it);
    return 1;
}

void XMLHistoryList::Erase(std::list<XMLHistoryBase*>::iterator it)
{
    if (it == m_cursor)
        m_cursor = m_items.end();
    m_items.erase(it);
}

void XMLHistoryList::Clear()
{
    std::list<XMLHistoryBase*> gone;
    gone.swap(m_items);
    m_cursor = m_items.end();
    for (XMLHistoryBase* i : gone)
        i->release();
}

XMLHistoryBase* XMLHistoryList::First()
{
    m_cursor = m_items.begin();
    return m_cursor == m_items.end() ? nullptr : *m_cursor;
}

XMLHistoryBase* XMLHistoryList::Next()
{
    if (m_cursor == m_items.end())
        return nullptr;
    ++m_cursor;
    return m_cursor == m_items.end() ? nullptr : *m_cursor;
}
