#pragma once
// Unit of a device: its kind's attributes and two channel lists, the first for
// video and device channels, the second for checkpoint channels.
#include <string>
#include <string_view>

#include "model/ZqoChnl.h"
#include "model/ZqoIdMap.h"

namespace Zqo {

typedef ZqoIdMap<ZqoChnlRef> ZqoChnlList;

class ZqoDevUnit : public qbx::DRefObj, public ZqoBase {
public:
    typedef ZqoDevUnit KindRoot; // what every unit kind copies from
    ZQO_SLAB_ALLOCATED
    // Copies index, channelnum, streamType and the kind's fields; not the channels.
    int CopyFrom(const ZqoBase& other) override;
    // Reads a "UnitNodes" element: attributes, then every child as a channel.
    int ReadXml(pugi::xml_node element) override;
    int Read(const ZqoElem& element);
    // Fills the given "UnitNodes" element.
    int WriteXml(pugi::xml_node element) override;
    // Adds or updates the channel channelId from a record; 0.
    virtual int SetChnlInfo(const std::string& channelId, ChannelInfo* record);
    // An empty channel of the unit's kind, or null.
    virtual ZqoChnl* NewChnl(int channelType) const = 0;
    virtual int UnitType() const = 0;

    int ReadChnl(const ZqoElem& element);
    int SetChnlRights(std::string_view channelId, uint64_t mask);

    int GetChnlCount() const { return static_cast<int>(m_first.size()); }
    int GetSecondChnlCount() const { return static_cast<int>(m_second.size()); }
    ZqoChnlRef GetChnl(std::string_view channelId) const;
    ZqoChnlRef GetSecondChnl(std::string_view channelId) const;
    // Borrowed: valid while the store's lock is held.
    ZqoChnl* GetChnlByPos(int pos) const;
    ZqoChnl* GetSecondChnlByPos(int pos) const;
    ZqoChnl* GetChnlByIndex(int channelIndex) const;

    int Index() const { return m_index; }
    void SetIndex(int i) { m_index = i; }
    int ChannelNum() const { return m_channelnum; }
    int StreamType() const { return m_streamType; }
    const ZqoChnlList& FirstList() const { return m_first; }
    const ZqoChnlList& SecondList() const { return m_second; }

    static const ZqoAttrTable& BaseAttrs();

protected:
    virtual const ZqoAttrTable& Attrs() const { return BaseAttrs(); }
    virtual void ReadOwn(int, const ZqoElemAttr&) {}
    virtual void ReadOwnDone(const ZqoAttrSeen&) {}
    virtual void WriteOwn(pugi::xml_node) const {}
    virtual void CopyOwn(const ZqoDevUnit&) {}

private:
    static ZqoChnl* Find(const ZqoChnlList& list, std::string_view id);
    static ZqoChnl* AtPos(const ZqoChnlList& list, int pos);

    int m_index = -1;
    int m_channelnum = -1;
    int m_streamType = -1;
    ZqoChnlList m_first;
    ZqoChnlList m_second;
};

typedef qbx::DRef<ZqoDevUnit> ZqoDevUnitRef;

} // namespace Zqo
