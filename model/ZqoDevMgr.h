#pragma once
// Device table of an organisation store: device id -> device, in byte order of ids.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/ZqoDevice.h"
#include "model/ZqoIdHash.h"

namespace Zqo {

class ZqoDevMgr {
public:
    typedef std::map<std::string, ZqoDeviceRef, std::less<>> Table;

    virtual ~ZqoDevMgr();

    // Reads "Devices": "MaxDevID", then every child element as a device.
    // Large tables are read on up to threads threads, each device by one.
    int ReadXml(pugi::xml_node devices, int threads = 1);
    // The same with the device elements taken from the children of lists, in
    // order, in place of those of devices.
    int ReadXml(pugi::xml_node devices, const std::vector<pugi::xml_node>& lists, int threads);
    // "Devices" as a flat element, on one thread.
    int ReadXml(const ZqoElem& devices);
    int ReadDevice(const ZqoElem& element);
    // Reads every child element of list as a device, in order.
    int ReadDevices(pugi::xml_node list);
    int ReadDevices(const ZqoElem& list);
    // Reads the rights entries of "ChannelRight".
    int ReadChannelRight(const ZqoElem& rights);
    // Appends "Devices" to parent.
    int WriteXml(pugi::xml_node parent);

    // With create, an absent id gets a new empty device.
    ZqoDeviceRef GetDevice(std::string_view id, bool create);
    // Borrowed: valid while the store's lock is held.
    ZqoDevice* FindDevice(std::string_view id) const;
    std::string FindDevIdByIpPort(const std::string& ip, int port) const;
    int RemoveDevice(std::string_view id);
    int AddDevice(const DeviceInfo* record, std::string& outId);
    void Clear();

    int MaxDevID() const { return m_maxDevID; }
    const Table& Devices() const { return m_devices; }

private:
    // Reads every element of lists as a device, in order.
    int ReadEach(const std::vector<pugi::xml_node>& lists);
    ZqoDevice* Lookup(std::string_view id, bool create);
    // Adds d to the devices read in order.
    void NoteRead(ZqoDevice* d);
    // Adds a device under an id the table lacks.
    ZqoDevice* Insert(std::string_view id, ZqoDeviceRef device);

    Table m_devices;
    // Hashed lookups by id; the views point at the table's own keys.
    ZqoIdHash<ZqoDevice*> m_byId;
    // The devices read since the rights were last read, in the order read:
    // rights entries usually follow it. Emptied whenever a device goes.
    std::vector<ZqoDevice*> m_readOrder;
    int m_maxDevID = 1000;
};

} // namespace Zqo
