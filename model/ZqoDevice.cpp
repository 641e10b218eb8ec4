#include "model/ZqoDevice.h"

#include "model/ZqoDevUnitKinds.h"
#include "model/ZqoElemTree.h"
#include "model/ZqoId.h"
#include "model/ZqoXml.h"

namespace Zqo {

namespace {

// In the order the writer puts them; the last three are read only.
enum {
    D_ID,
    D_TYPE,
    D_NAME,
    D_MANUFACTURER,
    D_MODEL,
    D_IP,
    D_PORT,
    D_USER,
    D_PASSWORD,
    D_DESC,
    D_STATUS,
    D_LOGINTYPE,
    D_REGID,
    D_PROXYPORT,
    D_UNITNUM,
    D_DEVICECN,
    D_DEVICESN,
    D_DEVICEIP,
    D_DEVICEPORT,
    D_MAINTAINER,
    D_MAINTAINERPH,
    D_LOCATION,
    D_LOCSTATION,
    D_BAUDRATE,
    D_COMCODE,
    D_VIDEOTYPE,
    D_SHOPNAME,
    D_ADDRESS,
    D_FIRSTOWNER,
    D_FIRSTPOSITION,
    D_FIRSTPHONE,
    D_FIRSTTEL,
    D_SERVICETYPE,
    D_OWNERGROUP,
    D_BELONG,
    D_ROLE,
    D_RIGHTS,
    D_DEVMODEL,
    D_DEVVERSION,
    D_CALLNUMBER
};

const ZqoAttrTable& DeviceAttrs()
{
    static const ZqoAttrTable t{"id",
                                "type",
                                "name",
                                "manufacturer",
                                "model",
                                "ip",
                                "port",
                                "user",
                                "password",
                                "desc",
                                "status",
                                "logintype",
                                "regid",
                                "proxyport",
                                "unitnum",
                                "deviceCN",
                                "deviceSN",
                                "deviceIp",
                                "devicePort",
                                "devMaintainer",
                                "devMaintainerPh",
                                "deviceLocation",
                                "deviceLocPliceStation",
                                "baudRate",
                                "comCode",
                                "VideoType",
                                "shopName",
                                "address",
                                "firstOwner",
                                "firstPosition",
                                "firstPhone",
                                "firstTel",
                                "serviceType",
                                "ownerGroup",
                                "belong",
                                "role",
                                "rights",
                                "devModel",
                                "devVersion",
                                "callNumber"};
    return t;
}

void SetIfAny(ZqoText& field, const qbx::DStr& value)
{
    if (!value.empty())
        field = value;
}

} // namespace

int32_t UnitKey(int unitType, int unitIndex)
{
    return static_cast<int32_t>(static_cast<uint32_t>(unitType) * 65536u + static_cast<uint32_t>(unitIndex));
}

int ZqoDevice::ReadXml(pugi::xml_node element)
{
    ZqoElemTree tree;
    tree.Build(element);
    return Read(tree.Root());
}

int ZqoDevice::Read(const ZqoElem& element)
{
    const bool padded = element.Padded();
    DeviceAttrs().ReadAttrs(element, [&](int i, const ZqoElemAttr& a) {
        const char* v = a.value;
        switch (i) {
        case D_ID: SetText(m_id, a, padded); break;
        case D_TYPE: SetText(m_type, a, padded); break;
        case D_NAME: SetText(m_name, a, padded); break;
        case D_MANUFACTURER: SetText(m_manufacturer, a, padded); break;
        case D_MODEL: SetText(m_model, a, padded); break;
        case D_IP: SetText(m_ip, a, padded); break;
        case D_PORT: m_port = AttrInt(v); break;
        case D_USER: SetText(m_user, a, padded); break;
        case D_PASSWORD: SetText(m_password, a, padded); break;
        case D_DESC: SetText(m_desc, a, padded); break;
        case D_STATUS: m_status = AttrInt(v) == 1 ? 1 : 2; break;
        case D_LOGINTYPE: SetText(m_logintype, a, padded); break;
        case D_REGID: SetText(m_regid, a, padded); break;
        case D_PROXYPORT: m_proxyport = AttrInt(v); break;
        case D_UNITNUM: m_unitnum = AttrInt(v); break;
        case D_DEVICECN: SetText(m_deviceCN, a, padded); break;
        case D_DEVICESN: SetText(m_deviceSN, a, padded); break;
        case D_DEVICEIP: SetText(m_deviceIp, a, padded); break;
        case D_DEVICEPORT: m_devicePort = AttrInt(v); break;
        case D_MAINTAINER: SetText(m_devMaintainer, a, padded); break;
        case D_MAINTAINERPH: SetText(m_devMaintainerPh, a, padded); break;
        case D_LOCATION: SetText(m_deviceLocation, a, padded); break;
        case D_LOCSTATION: SetText(m_deviceLocPliceStation, a, padded); break;
        case D_BAUDRATE: SetText(m_baudRate, a, padded); break;
        case D_COMCODE: SetText(m_comCode, a, padded); break;
        case D_VIDEOTYPE: SetText(m_VideoType, a, padded); break;
        case D_SHOPNAME: SetText(m_shopName, a, padded); break;
        case D_ADDRESS: SetText(m_address, a, padded); break;
        case D_FIRSTOWNER: SetText(m_firstOwner, a, padded); break;
        case D_FIRSTPOSITION: SetText(m_firstPosition, a, padded); break;
        case D_FIRSTPHONE: SetText(m_firstPhone, a, padded); break;
        case D_FIRSTTEL: SetText(m_firstTel, a, padded); break;
        case D_SERVICETYPE: m_serviceType = AttrInt(v); break;
        case D_OWNERGROUP: SetText(m_ownerGroup, a, padded); break;
        case D_BELONG: SetText(m_belong, a, padded); break;
        case D_ROLE: m_role = AttrInt(v); break;
        case D_RIGHTS: m_rights.SetMask(ZqoRights::FromBin(v)); break;
        case D_DEVMODEL: SetText(m_devModel, a, padded); break;
        case D_DEVVERSION: SetText(m_devVersion, a, padded); break;
        case D_CALLNUMBER: SetText(m_callNumber, a, padded); break;
        default: break;
        }
    });
    for (ZqoElem c = element.FirstChild(); c; c = c.Next())
        ReadUnit(c);
    return 0;
}

int ZqoDevice::ReadUnit(const ZqoElem& element)
{
    const char* typeText = nullptr;
    const char* indexText = nullptr;
    for (const ZqoElemAttr *a = element.AttrBegin(), *end = element.AttrEnd(); a != end && !(typeText && indexText);
         ++a) {
        if (!typeText && SameName(a->name, "type"))
            typeText = a->value;
        else if (!indexText && SameName(a->name, "index"))
            indexText = a->value;
    }
    if (!typeText)
        return -1;
    int type = AttrInt(typeText);
    int index = AttrInt(indexText);
    int32_t key = UnitKey(type, index);
    auto it = m_units.lower_bound(key);
    if (it == m_units.end() || it->first != key) {
        ZqoDevUnit* unit = NewDevUnit(type);
        if (!unit)
            return -1;
        it = m_units.emplace_hint(it, key, ZqoDevUnitRef::adopt(unit));
    }
    it->second->Read(element);
    return 0;
}

int ZqoDevice::WriteXml(pugi::xml_node parent)
{
    pugi::xml_node e = parent.append_child("Device");
    PutAttr(e, "id", m_id);
    PutAttr(e, "type", m_type);
    PutAttr(e, "name", m_name);
    PutAttr(e, "manufacturer", m_manufacturer);
    PutAttr(e, "model", m_model);
    PutAttr(e, "ip", m_ip);
    PutAttr(e, "port", m_port);
    PutAttr(e, "user", m_user);
    PutAttr(e, "password", m_password);
    PutAttr(e, "desc", m_desc);
    PutAttr(e, "status", m_status);
    PutAttr(e, "logintype", m_logintype);
    PutAttr(e, "regid", m_regid);
    PutAttr(e, "proxyport", m_proxyport);
    PutAttr(e, "unitnum", m_unitnum);
    PutAttr(e, "deviceCN", m_deviceCN);
    PutAttr(e, "deviceSN", m_deviceSN);
    PutAttr(e, "deviceIp", m_deviceIp);
    PutAttr(e, "devicePort", m_devicePort);
    PutAttr(e, "devMaintainer", m_devMaintainer);
    PutAttr(e, "devMaintainerPh", m_devMaintainerPh);
    PutAttr(e, "deviceLocation", m_deviceLocation);
    PutAttr(e, "deviceLocPliceStation", m_deviceLocPliceStation);
    PutAttr(e, "baudRate", m_baudRate);
    PutAttr(e, "comCode", m_comCode);
    PutAttr(e, "VideoType", m_VideoType);
    PutAttr(e, "shopName", m_shopName);
    PutAttr(e, "address", m_address);
    PutAttr(e, "firstOwner", m_firstOwner);
    PutAttr(e, "firstPosition", m_firstPosition);
    PutAttr(e, "firstPhone", m_firstPhone);
    PutAttr(e, "firstTel", m_firstTel);
    PutAttr(e, "serviceType", m_serviceType);
    PutAttr(e, "ownerGroup", m_ownerGroup);
    PutAttr(e, "belong", m_belong);
    PutAttr(e, "role", m_role);
    PutAttr(e, "rights", ZqoRights::ToBin(m_rights.Mask()));
    for (const auto& kv : m_units)
        kv.second->WriteXml(e.append_child("UnitNodes"));
    return 0;
}

int ZqoDevice::CopyFrom(const ZqoBase& other)
{
    const ZqoDevice* o = dynamic_cast<const ZqoDevice*>(&other);
    if (!o || o == this)
        return 0;
    m_id = o->m_id;
    m_type = o->m_type;
    m_name = o->m_name;
    m_manufacturer = o->m_manufacturer;
    m_model = o->m_model;
    m_ip = o->m_ip;
    m_port = o->m_port;
    m_user = o->m_user;
    m_password = o->m_password;
    m_desc = o->m_desc;
    m_deviceCN = o->m_deviceCN;
    m_deviceSN = o->m_deviceSN;
    m_deviceIp = o->m_deviceIp;
    m_devicePort = o->m_devicePort;
    m_devMaintainer = o->m_devMaintainer;
    m_devMaintainerPh = o->m_devMaintainerPh;
    m_deviceLocation = o->m_deviceLocation;
    m_deviceLocPliceStation = o->m_deviceLocPliceStation;
    m_baudRate = o->m_baudRate;
    m_comCode = o->m_comCode;
    m_shopName = o->m_shopName;
    m_address = o->m_address;
    m_firstOwner = o->m_firstOwner;
    m_firstPosition = o->m_firstPosition;
    m_firstPhone = o->m_firstPhone;
    m_firstTel = o->m_firstTel;
    m_serviceType = o->m_serviceType;
    m_ownerGroup = o->m_ownerGroup;
    m_belong = o->m_belong;
    m_role = o->m_role;
    m_VideoType = o->m_VideoType;
    m_devModel = o->m_devModel;
    m_devVersion = o->m_devVersion;
    m_callNumber = o->m_callNumber;
    return 0;
}

const ZqoDevice::InfoText ZqoDevice::kInfoTexts[] = {
    {&ZqoDevice::m_name, &DeviceInfo::strName},
    {&ZqoDevice::m_manufacturer, &DeviceInfo::strManufacturer},
    {&ZqoDevice::m_model, &DeviceInfo::strModel},
    {&ZqoDevice::m_ip, &DeviceInfo::strIp},
    {&ZqoDevice::m_user, &DeviceInfo::strUser},
    {&ZqoDevice::m_password, &DeviceInfo::strPassword},
    {&ZqoDevice::m_desc, &DeviceInfo::strDesc},
    {&ZqoDevice::m_deviceCN, &DeviceInfo::strDeviceCN},
    {&ZqoDevice::m_deviceSN, &DeviceInfo::strDeviceSN},
    {&ZqoDevice::m_deviceIp, &DeviceInfo::strDeviceIp},
    {&ZqoDevice::m_devMaintainer, &DeviceInfo::strDevMaintainer},
    {&ZqoDevice::m_devMaintainerPh, &DeviceInfo::strDevMaintainerPh},
    {&ZqoDevice::m_deviceLocation, &DeviceInfo::strDeviceLocation},
    {&ZqoDevice::m_deviceLocPliceStation, &DeviceInfo::strDeviceLocPliceStation},
    {&ZqoDevice::m_baudRate, &DeviceInfo::strBaudRate},
    {&ZqoDevice::m_comCode, &DeviceInfo::strComCode},
    {&ZqoDevice::m_shopName, &DeviceInfo::strShopName},
    {&ZqoDevice::m_address, &DeviceInfo::strAddress},
    {&ZqoDevice::m_firstOwner, &DeviceInfo::strFirstOwner},
    {&ZqoDevice::m_firstPosition, &DeviceInfo::strFirstPosition},
    {&ZqoDevice::m_firstPhone, &DeviceInfo::strFirstPhone},
    {&ZqoDevice::m_firstTel, &DeviceInfo::strFirstTel},
    {&ZqoDevice::m_ownerGroup, &DeviceInfo::strOwnerGroup},
    {&ZqoDevice::m_belong, &DeviceInfo::strBelong},
    {&ZqoDevice::m_callNumber, &DeviceInfo::strCallNumber},
};

int ZqoDevice::SetDeviceInfo(const DeviceInfo* r)
{
    if (!r)
        return -1;
    m_type = std::to_string(DevTypeToTypeCode(r->nType));
    for (const InfoText& t : kInfoTexts)
        SetIfAny(this->*t.own, r->*t.info);
    m_port = r->nPort;
    m_status = r->nStatus;
    m_rights.SetMask(r->nRights);
    SetIfAny(m_logintype, r->strReserved1);
    SetIfAny(m_regid, r->strReserved2);
    m_proxyport = r->nReserved1;
    m_unitnum = r->nReserved2;
    m_devicePort = r->nDevicePort;
    m_serviceType = r->nServiceType;
    m_role = r->nRole;
    return 0;
}

void ZqoDevice::GetDeviceInfo(DeviceInfo& r) const
{
    r.strDeviceId = m_id;
    for (const InfoText& t : kInfoTexts)
        r.*t.info = this->*t.own;
    r.nType = GetDevType();
    r.nPort = m_port;
    r.nStatus = m_status;
    r.nRights = m_rights.Mask();
    r.nDevicePort = m_devicePort;
    r.nServiceType = m_serviceType;
    r.strVideoType = m_VideoType;
    r.nRole = m_role;
    r.strDevModel = m_devModel;
    r.strDevVersion = m_devVersion;
}

int ZqoDevice::GetDevType() const
{
    return TypeCodeToDevType(m_type.c_str());
}

ZqoDevUnit* ZqoDevice::FindDevUnit(int unitType, int unitIndex) const
{
    auto it = m_units.find(UnitKey(unitType, unitIndex));
    return it == m_units.end() ? nullptr : it->second.get();
}

ZqoDevUnitRef ZqoDevice::GetDevUnit(int unitType, int unitIndex) const
{
    return ZqoDevUnitRef(FindDevUnit(unitType, unitIndex));
}

int ZqoDevice::GetUnitCount(int unitType) const
{
    int n = 0;
    for (const auto& kv : m_units)
        if (static_cast<int>(static_cast<uint32_t>(kv.first) >> 16) == unitType)
            ++n;
    return n;
}

std::string ZqoDevice::MakeChnlId(int unitType, int unitIndex, int channelIndex) const
{
    return Zqo::MakeChnlId(m_id, unitType, unitIndex, channelIndex);
}

int ZqoDevice::SetChnlInfo(int unitType, int unitIndex, int channelIndex, ChannelInfo* record)
{
    if (!record || record->GetUnitType() != unitType)
        return -1;
    ZqoDevUnit* unit = FindDevUnit(unitType, unitIndex);
    if (!unit) {
        unit = NewDevUnit(unitType);
        if (!unit)
            return -1;
        unit->SetIndex(unitIndex);
        m_units.emplace(UnitKey(unitType, unitIndex), ZqoDevUnitRef::adopt(unit));
    }
    return unit->SetChnlInfo(MakeChnlId(unitType, unitIndex, channelIndex), record);
}

int ZqoDevice::SetChnlRights(std::string_view channelId, uint64_t mask)
{
    int unitType, unitIndex;
    if (!GetChnlIdField(channelId, 3, unitType) || !GetChnlIdField(channelId, 2, unitIndex))
        return -1;
    ZqoDevUnit* unit = FindDevUnit(unitType, unitIndex);
    if (!unit)
        return -1;
    return unit->SetChnlRights(channelId, mask);
}

} // namespace Zqo
