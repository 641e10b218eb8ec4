#pragma once
// Department of one organisation tree: its attributes, its device and channel
// members, its sub-departments and per-channel values.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/DepInfo.h"
#include "model/ZqoBase.h"
#include "model/ZqoDevIdIndex.h"
#include "model/ZqoElem.h"
#include "model/ZqoIdMap.h"
#include "qbx/DRefObj.h"

namespace Zqo {

class ZqoDep;
typedef qbx::DRef<ZqoDep> ZqoDepRef;

class ZqoDep : public qbx::DRefObj, public ZqoBase {
public:
    enum { KIND_DEP = 0, KIND_DEVICE = 1, KIND_CHANNEL = 2 };
    // Nesting deeper than this is not read: a hostile document cannot exhaust the stack.
    enum { MAX_DEPTH = 256 };

    explicit ZqoDep(ZqoDevIdIndex* index) : m_index(index) {}
    ~ZqoDep() override;

    int CopyFrom(const ZqoBase& other) override;
    // Reads a top-level "Department" element into the first tree rooted here.
    int ReadXml(pugi::xml_node element) override;
    int Read(const ZqoElem& element);
    // Appends this department as a "Department" child of parent.
    int WriteXml(pugi::xml_node parent) override;
    // The same as Read for the second tree: any three-character code selects this root.
    int ReadXmlSecond(const ZqoElem& element);

    int ReadElement(const ZqoElem& element, int depth = 0);
    ZqoDep* FindDep(const std::string& code);
    ZqoDep* FindParentDep(const std::string& code);
    bool AddChild(int kind, const std::string& id);
    bool RemoveChild(int kind, const std::string& id);
    void ClearChildren();
    void SetCoding(const std::string& code) { m_code = code; }

    // Position lookups: 0, or -1 when there is no entry at pos.
    int GetSubDepAt(int pos, DepInfo& out) const;
    int GetSubDepInOrder(int pos, DepInfo& out) const;
    int GetMemberAt(int kind, int pos, std::string& out) const;
    int GetPrePoint(const std::string& chnlId, int& out) const;
    int GetSortInfo(const std::string& chnlId, int& prePoint, int& sort) const;
    int SubDepCount() const { return static_cast<int>(m_subDeps.size()); }
    int DeviceCount() const { return static_cast<int>(m_devices.size()); }
    int ChannelCount() const { return static_cast<int>(m_channels.size()); }

    // code, name, modifytime, sn, memo, deptype, depsort, chargebooth (and orgExtType when asked).
    void FillInfo(DepInfo& out, bool withExtType) const;

    const std::string& Code() const { return m_code; }
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    const std::string& ModifyTime() const { return m_modifytime; }
    int MaxDepID() const { return m_maxDepID; }
    void SetMaxDepID(int v) { m_maxDepID = v; }
    int IsPlatform() const { return m_isPlatform; }
    int OrgExtType() const { return m_orgExtType; }
    const DepCustomerInfo& Customer() const { return m_customer; }
    const DepNetInfo& Net() const { return m_net; }
    const std::vector<std::string>& DocOrder() const { return m_order; }

private:
    ZqoDep* NewChild(const std::string& code);
    void MoveToOrderEnd(const std::string& code);
    void ReadAttrs(const ZqoElem& element);
    // A "Channel", "Device", "Customer" or "Net" child.
    void ReadMember(const ZqoElem& c);
    // Adds a device or channel member and its device to the index; a member
    // read from a document may come out of order (SettleMembers then follows).
    void AddMember(int kind, std::string_view id, bool fromDocument);
    void SettleMembers();
    void ReadSubDep(const ZqoElem& c, int depth);
    // True when every department element below element has a code that no
    // other one and not this department has; count is the number of them.
    bool CodesAreNew(const ZqoElem& element, size_t& count) const;
    // Reads a large element's sub-departments on several threads; false
    // (nothing read) when the element does not allow it.
    bool ReadSubtreesInParallel(const ZqoElem& element);
    void SetIndex(ZqoDevIdIndex* index);
    // Room in the member lists for the members element lists.
    void ReserveMembers(const ZqoElem& element);
    // Starts fetching what the index looks at first for member c.
    void PrefetchMember(const ZqoElem& c) const;
    void ReadCustomer(const ZqoElem& e);
    void ReadNet(const ZqoElem& e);

    std::string m_code = "001";
    std::string m_name, m_modifytime, m_sn, m_memo;
    int m_deptype = 0, m_depsort = 0, m_chargebooth = 0, m_orgExtType = 0;
    int m_maxDepID = 0;
    struct Member {};
    typedef ZqoIdMap<Member> MemberSet;
    MemberSet m_devices;
    MemberSet m_channels;
    std::map<std::string, ZqoDepRef> m_subDeps;
    std::vector<std::string> m_order;
    std::map<std::string, int> m_prePoints;
    std::map<std::string, std::pair<int, int>> m_sortInfo;
    ZqoDevIdIndex* m_index;
    int m_isPlatform = 0;
    DepCustomerInfo m_customer;
    DepNetInfo m_net;
};

} // namespace Zqo
