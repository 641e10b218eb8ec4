#include "model/ZqoChnl.h"

#include <cstring>

#include "model/ZqoElemTree.h"
#include "model/ZqoExtCodec.h"
#include "model/ZqoId.h"
#include "model/ZqoXml.h"

namespace Zqo {

const ZqoAttrTable& ZqoChnl::BaseAttrs()
{
    static const ZqoAttrTable t{"id", "name", "desc", "status", "channelType", "channelSN", "rights", "cmsXmlExt"};
    return t;
}

int CameraTypeToInt(std::string_view text)
{
    if (text == "2")
        return 1;
    if (text == "3")
        return 2;
    if (text == "4")
        return 3;
    return 0;
}

const char* CameraTypeToText(int value)
{
    switch (value) {
    case 1: return "2";
    case 2: return "3";
    case 3: return "4";
    default: return "1";
    }
}

const std::map<qbx::DStr, int>& ZqoChnl::SortMap() const
{
    static const std::map<qbx::DStr, int> kNone;
    return m_sort ? *m_sort : kNone;
}

int ZqoChnl::CopyFrom(const ZqoBase& other)
{
    const ZqoChnl* o = dynamic_cast<const ZqoChnl*>(&other);
    if (!o || o == this)
        return 0;
    m_id = o->m_id;
    m_name = o->m_name;
    m_desc = o->m_desc;
    m_channelType = o->m_channelType;
    m_channelSN = o->m_channelSN;
    m_extension = o->m_extension;
    CopyOwn(*o);
    return 0;
}

int ZqoChnl::ReadXml(pugi::xml_node element)
{
    ZqoElemTree tree;
    tree.Build(element);
    return Read(tree.Root());
}

void ZqoChnl::ReadSortChildren(const ZqoElem& element)
{
    std::string coding;
    int sort = 0;
    for (ZqoElem c = element.FirstChild(); c; c = c.Next()) {
        if (strcmp(c.Name(), "sortInfo"))
            continue;
        if (const char* v = c.Attr("coding"))
            coding = v;
        if (const char* v = c.Attr("sort"))
            sort = AttrInt(v);
        if (sort != 0) {
            if (!m_sort)
                m_sort.reset(new std::map<qbx::DStr, int>);
            (*m_sort)[qbx::DStr(coding)] = sort;
        }
    }
}

int ZqoChnl::WriteXml(pugi::xml_node e)
{
    PutAttr(e, "id", m_id);
    PutAttr(e, "name", m_name);
    PutAttr(e, "desc", m_desc);
    PutAttr(e, "status", m_status);
    PutAttr(e, "channelType", m_channelType);
    PutAttr(e, "channelSN", m_channelSN);
    PutAttr(e, "rights", ZqoRights::ToBin(m_rights.Mask()));
    if (!m_extension.empty())
        PutAttr(e, "cmsXmlExt", ExtEncode(m_extension));
    WriteOwn(e);
    return 0;
}

bool ZqoChnl::GetChnlInfo(ChannelInfo* r) const
{
    if (!r)
        return false;
    r->nRights = m_rights.Mask();
    r->strDesc = m_desc;
    r->strChannelId = m_id;
    r->strName = m_name;
    r->nChannelType = m_channelType;
    r->nStatus = m_status;
    r->strChannelSN = m_channelSN;
    r->strCmsXmlExt = m_extension;
    if (!m_sort)
        r->mapSort.clear();
    else if (&r->mapSort != m_sort.get())
        r->mapSort = *m_sort;
    std::string_view dev;
    if (DevIdOfChnlId(m_id, dev))
        r->strDeviceId.assign(dev.data(), dev.size());
    int v;
    if (GetChnlIdField(m_id, 1, v))
        r->nChannelIndex = v;
    if (GetChnlIdField(m_id, 2, v))
        r->nUnitIndex = v;
    GetOwn(r);
    return true;
}

bool ZqoChnl::SetChnlInfo(const ChannelInfo* r)
{
    if (!r)
        return false;
    m_rights.SetMask(r->nRights);
    m_channelType = r->nChannelType;
    m_status = r->nStatus;
    if (!r->strDesc.empty())
        m_desc = r->strDesc.str();
    if (!r->strChannelId.empty())
        m_id = r->strChannelId.str();
    if (!r->strName.empty())
        m_name = r->strName.str();
    if (!r->strChannelSN.empty())
        m_channelSN = r->strChannelSN.str();
    if (!r->strCmsXmlExt.empty())
        m_extension = r->strCmsXmlExt.str();
    SetOwn(r);
    return true;
}

} // namespace Zqo
