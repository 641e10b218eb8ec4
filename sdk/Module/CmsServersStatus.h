#pragma once
// The servers-status document of the central server ("ServersStatus" with a
// "Platform" of "Server" elements and sub-platforms), as the server-status
// requests and the status report read it. Missing attributes read 0 or "".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Pavo {

struct ServerStatusInfo {
    int32_t code = 0;
    int32_t type = 0;
    std::string version;
    int32_t cpu = 0;
    int32_t memUsed = 0;
    int64_t diskUsed = 0;
    int64_t diskTotal = 0;
    int32_t status = 0;
    std::string org;
    std::string ip;
    int32_t port = 0;
    std::string name;
    int64_t startTime = 0;
    // Child lists by element name ("User", "Device", ...): each entry's attributes.
    std::map<std::string, std::vector<std::map<std::string, std::string>>> lists;

    // Attribute of the first entry of a list as a number; false when the list is empty.
    bool First(const char* list, const char* attribute, int64_t& out) const;
};

struct ServersStatusInfo {
    std::string domainID;
    std::string version;
    int32_t status = 0;
    std::vector<ServerStatusInfo> servers;
    std::vector<std::pair<std::string, int32_t>> subPlatforms; // domain id, status

    // false for text that is not XML (nothing read).
    bool Parse(const char* text, int length);
};

struct ServerStatusEntry;
class QueryServerInfoBaseMsg;
class QueryServerListMsg;

// The list entry of a server: kind, code and status; name, organisation,
// address and port too when full.
ServerStatusEntry ServerStatusEntryOf(const ServerStatusInfo& s, bool full);
// The servers (full entries) and sub-platforms of the document appended to
// the record's lists, their counts set.
void AppendServerList(QueryServerListMsg& record, const ServersStatusInfo& info);
// The description of a server into the record of its kind.
void FillServerInfo(QueryServerInfoBaseMsg* record, const ServerStatusInfo& s);

} // namespace Pavo
