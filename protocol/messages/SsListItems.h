#pragma once
// Records of the MDS configuration and iSCSI store-plan lists, and their
// attribute forms under an XML cursor ("MDSList" and "StoreList" elements).
#include <cstdint>
#include <string>
#include <vector>

class XmlCursor;

struct MdsCfgItem {
    uint32_t dbid = 0;
    char devid[64] = {0};
    char mdsip[64] = {0};
    uint32_t mdsport = 0;
    char username[64] = {0};
    char password[64] = {0};
};

struct StorePlanItem {
    uint32_t dbid = 0;
    char devid[64] = {0};
    char channelid[64] = {0};
    uint32_t enable = 0;
    uint32_t startHour = 0;
    uint32_t startMins = 0;
    uint32_t startSec = 0;
    uint32_t endHour = 0;
    uint32_t endMins = 0;
    uint32_t endSec = 0;
    char week[64] = {0};
    uint32_t assiststream = 0;
    uint32_t prerectime = 0;
    uint32_t redundancy = 0;
};

namespace SsListXml {

// Adds under the cursor's element the list element ("MDS" or "STORE") with
// "count" and one record element per item. Throws the cursor's error text.
void write(XmlCursor& c, int32_t count, const std::vector<MdsCfgItem>& items);
void write(XmlCursor& c, int32_t count, const std::vector<StorePlanItem>& items);
// Inside the list element: appends a record per record element (every
// attribute required). Throws the cursor's error text.
void read(XmlCursor& c, std::vector<MdsCfgItem>& items);
void read(XmlCursor& c, std::vector<StorePlanItem>& items);
// The printed document, kept as an owned text and its length.
void keep(XmlCursor& c, std::string& text, int32_t& length);

} // namespace SsListXml
