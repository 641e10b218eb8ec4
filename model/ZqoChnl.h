#pragma once
// Channel node of a device unit; each unit kind has its channel kind.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "model/ZqoText.h"
#include "model/ChannelInfo.h"
#include "model/ZqoAttrTable.h"
#include "model/ZqoBase.h"
#include "model/ZqoElem.h"
#include "model/ZqoExtCodec.h"
#include "model/ZqoFieldTable.h"
#include "model/ZqoRights.h"
#include "model/ZqoSlab.h"
#include "qbx/DRefObj.h"
#include "qbx/DStr.h"

namespace Zqo {

class ZqoChnl : public qbx::DRefObj, public ZqoBase {
public:
    typedef ZqoChnl KindRoot; // what every channel kind copies from
    ZqoChnl() = default;
    ZQO_SLAB_ALLOCATED

    // Copies id, name, desc, channelType, channelSN, the extension, then the kind's fields.
    int CopyFrom(const ZqoBase& other) override;
    // Reads a "Channel" element: base attributes, "sortInfo" children, the kind's attributes.
    int ReadXml(pugi::xml_node element) override;
    int Read(const ZqoElem& element) { return ReadElement(element); }
    // Fills the given "Channel" element.
    int WriteXml(pugi::xml_node element) override;
    // Copy into / from a shared record; false for a null record.
    virtual bool GetChnlInfo(ChannelInfo* record) const;
    virtual bool SetChnlInfo(const ChannelInfo* record);

    const ZqoText& Id() const { return m_id; }
    int ChannelType() const { return m_channelType; }
    void SetChannelType(int t) { m_channelType = t; }
    int Status() const { return m_status; }
    void SetStatus(int s) { m_status = s; }
    uint64_t Rights() const { return m_rights.Mask(); }
    int SetRights(uint64_t mask)
    {
        m_rights.SetMask(mask);
        return 0;
    }
    const ZqoText& Name() const { return m_name; }
    const ZqoText& Extension() const { return m_extension; }
    // Department code -> sort number.
    const std::map<qbx::DStr, int>& SortMap() const;

    static const ZqoAttrTable& BaseAttrs();

protected:
    // Reads element with own(index, attribute) called for the kind's names;
    // a kind reads its element through its own call, made inline.
    virtual int ReadElement(const ZqoElem& element)
    {
        return ReadWith(element, [this](int i, const ZqoElemAttr& a) { ReadOwn(i, a); });
    }
    template <class Own>
    int ReadWith(const ZqoElem& element, Own&& own);
    // Base names followed by the kind's names.
    virtual const ZqoAttrTable& Attrs() const { return BaseAttrs(); }
    // i indexes Attrs(); called for the kind's names only.
    virtual void ReadOwn(int, const ZqoElemAttr&) {}
    // After the attributes: what a kind does with names the element lacked.
    virtual void ReadOwnDone(const ZqoAttrSeen&) {}
    virtual void WriteOwn(pugi::xml_node) const {}
    virtual void CopyOwn(const ZqoChnl&) {}
    virtual void GetOwn(ChannelInfo*) const {}
    virtual void SetOwn(const ChannelInfo*) {}

private:
    void ReadSortChildren(const ZqoElem& element);

    ZqoText m_id, m_name, m_desc;
    ZqoRights m_rights;
    int m_status = 0;

protected:
    int m_channelType = 0;

private:
    ZqoText m_channelSN;
    ZqoText m_extension; // may hold any bytes
    // Most channels have no sort numbers: the map exists once one is read.
    std::unique_ptr<std::map<qbx::DStr, int>> m_sort;
};

template <class Own>
int ZqoChnl::ReadWith(const ZqoElem& element, Own&& own)
{
    enum { A_ID, A_NAME, A_DESC, A_STATUS, A_TYPE, A_SN, A_RIGHTS, A_EXT };
    const bool padded = element.Padded();
    // Made inline in the loop over the attributes: no call per attribute.
    ZqoAttrSeen seen = Attrs().ReadAttrs(
        element, [&](int i, const ZqoElemAttr& a) __attribute__((always_inline)) {
            switch (i) {
            case A_ID: SetText(m_id, a, padded); break;
            case A_NAME: SetText(m_name, a, padded); break;
            case A_DESC: SetText(m_desc, a, padded); break;
            case A_STATUS: m_status = AttrInt(a.value); break;
            case A_TYPE: m_channelType = AttrInt(a.value); break;
            case A_SN: SetText(m_channelSN, a, padded); break;
            case A_RIGHTS: m_rights.SetMask(ZqoRights::FromBin(a.value)); break;
            case A_EXT:
                if (a.valueSize)
                    m_extension = ExtDecode(a.Text());
                break;
            default: own(i, a); break;
            }
        });
    if (element.FirstChild())
        ReadSortChildren(element);
    ReadOwnDone(seen);
    return 0;
}

typedef qbx::DRef<ZqoChnl> ZqoChnlRef;

} // namespace Zqo
