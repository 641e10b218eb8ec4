#pragma once
// Devices and the resources linked to them, read from and written to the
// "ResourceBandInfo" document.
#include "qbx/DStr.h"
#include <cstdint>
#include <vector>

namespace PavoToolKit {

struct LinkEntry {
    int32_t type = 0;
    qbx::DStr id;
};

struct LinkDevice {
    int32_t type = 0;
    qbx::DStr id;
    std::vector<LinkEntry> links;
};

class XMLLinkResource {
public:
    virtual ~XMLLinkResource() = default;
    // Appends the devices of the text to devices (not cleared). A text that
    // is not XML adds nothing. Always 0.
    virtual int ParseLinkResource(const char* xml, std::vector<LinkDevice>& devices);
    virtual int BuildLinkResource(const std::vector<LinkDevice>& devices, qbx::DStr& out);
    // The same document with one device and no links.
    virtual int BuildDeviceResource(const char* deviceId, int32_t deviceType, qbx::DStr& out);
};

} // namespace PavoToolKit
