#pragma once
// Device node: the device's attributes, rights and units.
#include <cstdint>
#include <map>
#include <string>

#include "model/ZqoText.h"
#include "model/DeviceInfo.h"
#include "model/ZqoDevUnit.h"
#include "model/ZqoRights.h"

namespace Zqo {

// Unit key: unit type * 65536 + unit index (index in the low 16 bits).
int32_t UnitKey(int unitType, int unitIndex);

class ZqoDevice : public qbx::DRefObj, public ZqoBase {
public:
    ZQO_SLAB_ALLOCATED
    int CopyFrom(const ZqoBase& other) override;
    // Reads a device element: its attributes, then every child as a unit.
    int ReadXml(pugi::xml_node element) override;
    int Read(const ZqoElem& element);
    // Appends a "Device" element to parent.
    int WriteXml(pugi::xml_node parent) override;

    // 0, or -1 for an element without "type" or a type without a unit class.
    int ReadUnit(const ZqoElem& element);
    // -1 for a null record.
    int SetDeviceInfo(const DeviceInfo* record);
    // Fills the record for the store's GetDeviceInfo.
    void GetDeviceInfo(DeviceInfo& record) const;
    int GetDevType() const;

    ZqoDevUnitRef GetDevUnit(int unitType, int unitIndex) const;
    // Borrowed: valid while the store's lock is held.
    ZqoDevUnit* FindDevUnit(int unitType, int unitIndex) const;
    int GetUnitCount(int unitType) const;
    std::string MakeChnlId(int unitType, int unitIndex, int channelIndex) const;
    int SetChnlInfo(int unitType, int unitIndex, int channelIndex, ChannelInfo* record);
    int SetChnlRights(std::string_view channelId, uint64_t mask);

    const ZqoText& Id() const { return m_id; }
    void SetId(std::string_view id) { m_id = id; }
    const ZqoText& Ip() const { return m_ip; }
    int Port() const { return m_port; }
    int Status() const { return m_status; }
    void SetStatus(int s) { m_status = s; }
    uint64_t Rights() const { return m_rights.Mask(); }
    void SetRights(uint64_t mask) { m_rights.SetMask(mask); }
    const ZqoText& TypeCode() const { return m_type; }
    const std::map<int32_t, ZqoDevUnitRef>& Units() const { return m_units; }
    // Marks the device as named by the load in progress; false when it already was.
    bool MarkLoad(unsigned load)
    {
        bool first = m_load != load;
        m_load = load;
        return first;
    }

private:
    // A text field and the DeviceInfo field it is read from and written to.
    struct InfoText {
        ZqoText ZqoDevice::*own;
        qbx::DStr DeviceInfo::*info;
    };
    static const InfoText kInfoTexts[];

    ZqoText m_id, m_type, m_name, m_manufacturer, m_model, m_ip;
    int m_port = -1;
    ZqoText m_user, m_password, m_desc;
    int m_status = 0;
    ZqoText m_deviceCN;
    ZqoRights m_rights;
    ZqoText m_deviceSN, m_logintype, m_regid;
    int m_proxyport = -1, m_unitnum = -1;
    ZqoText m_deviceIp;
    int m_devicePort = 0;
    ZqoText m_devMaintainer, m_devMaintainerPh, m_deviceLocation, m_deviceLocPliceStation, m_baudRate, m_comCode,
        m_shopName, m_address, m_firstOwner, m_firstPosition, m_firstPhone, m_firstTel;
    int m_serviceType = 0;
    ZqoText m_ownerGroup, m_belong;
    int m_role = 0;
    ZqoText m_VideoType = "1";
    std::map<int32_t, ZqoDevUnitRef> m_units;
    ZqoText m_devModel, m_devVersion, m_callNumber;
    unsigned m_load = 0;
};

typedef qbx::DRef<ZqoDevice> ZqoDeviceRef;

} // namespace Zqo
