#include "model/ZqoDevUnit.h"

#include "model/ZqoElemTree.h"
#include "model/ZqoEncChnl.h"
#include "model/ZqoXml.h"

namespace Zqo {

namespace {
// In the order the writer puts them.
enum { U_INDEX, U_CHANNELNUM, U_STREAMTYPE, U_COUNT };

ZqoChnlRef Adopt(ZqoChnl* c)
{
    return ZqoChnlRef::adopt(c);
}
} // namespace

const ZqoAttrTable& ZqoDevUnit::BaseAttrs()
{
    static const ZqoAttrTable t{"index", "channelnum", "streamType"};
    return t;
}

int ZqoDevUnit::CopyFrom(const ZqoBase& other)
{
    const ZqoDevUnit* o = dynamic_cast<const ZqoDevUnit*>(&other);
    if (!o || o == this)
        return 0;
    m_channelnum = o->m_channelnum;
    m_index = o->m_index;
    m_streamType = o->m_streamType;
    CopyOwn(*o);
    return 0;
}

int ZqoDevUnit::ReadXml(pugi::xml_node element)
{
    ZqoElemTree tree;
    tree.Build(element);
    return Read(tree.Root());
}

int ZqoDevUnit::Read(const ZqoElem& element)
{
    ZqoAttrSeen seen = Attrs().ReadAttrs(element, [&](int i, const ZqoElemAttr& a) {
        switch (i) {
        case U_CHANNELNUM: m_channelnum = AttrInt(a.value); break;
        case U_INDEX: m_index = AttrInt(a.value); break;
        case U_STREAMTYPE: m_streamType = AttrInt(a.value); break;
        default: ReadOwn(i, a); break;
        }
    });
    ReadOwnDone(seen);
    // Most channels go to the first list: a new unit's grows once. (A unit
    // read again grows as it must, not by its element's count each time.)
    if (m_first.empty()) {
        size_t children = 0;
        for (ZqoElem c = element.FirstChild(); c; c = c.Next())
            ++children;
        m_first.Reserve(children);
    }
    for (ZqoElem c = element.FirstChild(); c; c = c.Next())
        ReadChnl(c);
    return 0;
}

int ZqoDevUnit::WriteXml(pugi::xml_node e)
{
    PutAttr(e, "index", m_index);
    PutAttr(e, "channelnum", m_channelnum);
    PutAttr(e, "streamType", m_streamType);
    for (const auto& kv : m_first)
        kv.second->WriteXml(e.append_child("Channel"));
    for (const auto& kv : m_second)
        kv.second->WriteXml(e.append_child("Channel"));
    WriteOwn(e);
    return 0;
}

ZqoChnl* ZqoDevUnit::Find(const ZqoChnlList& list, std::string_view id)
{
    size_t pos = list.IndexOf(id);
    return pos == ZqoChnlList::npos ? nullptr : list[pos].second.get();
}

ZqoChnl* ZqoDevUnit::AtPos(const ZqoChnlList& list, int pos)
{
    if (pos < 0 || pos >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<size_t>(pos)].second.get();
}

int ZqoDevUnit::ReadChnl(const ZqoElem& element)
{
    const char* idText = nullptr;
    const char* typeText = nullptr;
    for (const ZqoElemAttr *a = element.AttrBegin(), *end = element.AttrEnd(); a != end && !(idText && typeText); ++a) {
        if (!idText && SameName(a->name, "id"))
            idText = a->value;
        else if (!typeText && SameName(a->name, "channelType"))
            typeText = a->value;
    }
    std::string_view id = idText ? idText : "";
    int newType = AttrInt(typeText);

    // Channels usually arrive in order: one comparison tells a new last entry.
    const size_t firstPos = m_first.LowerBound(id);
    const bool inFirst = m_first.HoldsAt(firstPos, id);
    ZqoChnl* target = nullptr;
    ZqoChnl* twin = nullptr;
    if (inFirst) {
        target = m_first[firstPos].second.get();
        twin = Find(m_second, id);
    } else {
        target = Find(m_second, id);
    }

    if (!target) {
        ZqoChnlRef created = Adopt(NewChnl(newType));
        if (!created)
            return 0;
        created->Read(element);
        int t = created->ChannelType();
        if (t == 2) {
            m_second.Insert(id, std::move(created));
        } else if (t == 3) {
            ZqoChnlRef video = Adopt(new ZqoEncChnl);
            video->Read(element);
            m_first.InsertAt(firstPos, id, std::move(video));
            m_second.Insert(id, std::move(created));
        } else {
            m_first.InsertAt(firstPos, id, std::move(created));
        }
        return 0;
    }

    int oldType = target->ChannelType();
    target->Read(element);
    int t = target->ChannelType();
    if (oldType == 2 && t == 3) {
        ZqoChnlRef video = Adopt(new ZqoEncChnl);
        video->Read(element);
        m_first.Insert(id, std::move(video));
    } else if (oldType == 3 && t == 2 && inFirst) {
        m_first.EraseAt(firstPos);
    }
    if (twin)
        twin->Read(element);
    return 0;
}

int ZqoDevUnit::SetChnlInfo(const std::string& channelId, ChannelInfo* record)
{
    ZqoChnl* target = Find(m_first, channelId);
    if (!target)
        target = Find(m_second, channelId);
    if (!record)
        return 0;
    record->strChannelId = channelId;
    if (!target) {
        ZqoChnlRef created = Adopt(NewChnl(record->nChannelType));
        if (!created)
            return 0;
        created->SetChnlInfo(record);
        int t = created->ChannelType();
        if (t != 2)
            m_first.Insert(channelId, created);
        if (t == 2 || t == 3)
            m_second.Insert(channelId, created);
        return 0;
    }
    ZqoChnlRef keep(target);
    int oldType = target->ChannelType();
    target->SetChnlInfo(record);
    if (target->ChannelType() != oldType) {
        if (oldType == 2)
            m_first.Insert(channelId, keep);
        else if (oldType == 3)
            m_first.Erase(channelId);
    }
    return 0;
}

int ZqoDevUnit::SetChnlRights(std::string_view channelId, uint64_t mask)
{
    ZqoChnl* a = Find(m_first, channelId);
    ZqoChnl* b = Find(m_second, channelId);
    if (a)
        a->SetRights(mask);
    if (b)
        b->SetRights(mask);
    return (a || b) ? 0 : -1;
}

ZqoChnlRef ZqoDevUnit::GetChnl(std::string_view channelId) const
{
    return ZqoChnlRef(Find(m_first, channelId));
}

ZqoChnlRef ZqoDevUnit::GetSecondChnl(std::string_view channelId) const
{
    return ZqoChnlRef(Find(m_second, channelId));
}

ZqoChnl* ZqoDevUnit::GetChnlByPos(int pos) const
{
    return AtPos(m_first, pos);
}

ZqoChnl* ZqoDevUnit::GetSecondChnlByPos(int pos) const
{
    return AtPos(m_second, pos);
}

ZqoChnl* ZqoDevUnit::GetChnlByIndex(int channelIndex) const
{
    for (const auto& kv : m_first) {
        const std::string_view id = kv.first;
        size_t d = id.rfind('$');
        std::string_view last = d == std::string_view::npos ? id : id.substr(d + 1);
        if (AtoiSlice(last) == channelIndex)
            return kv.second.get();
    }
    return nullptr;
}

} // namespace Zqo
