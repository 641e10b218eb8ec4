#include "sdk/Module/CmsServersStatus.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "sdk/Src/PavoRecordsServer.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Pavo {

bool ServerStatusInfo::First(const char* list, const char* attribute, int64_t& out) const
{
    auto it = lists.find(list);
    if (it == lists.end() || it->second.empty())
        return false;
    auto a = it->second.front().find(attribute);
    out = a == it->second.front().end() ? 0 : strtoll(a->second.c_str(), nullptr, 10);
    return true;
}

bool ServersStatusInfo::Parse(const char* text, int length)
{
    pugi::xml_document doc;
    if (!text || length <= 0 || !doc.load_buffer(text, strnlen(text, size_t(length))))
        return false;
    pugi::xml_node platform = doc.child("ServersStatus").child("Platform");
    domainID = platform.attribute("domainID").value();
    version = platform.attribute("version").value();
    status = platform.attribute("status").as_int();
    for (pugi::xml_node s = platform.child("Server"); s; s = s.next_sibling("Server")) {
        ServerStatusInfo info;
        info.code = s.attribute("code").as_int();
        info.type = s.attribute("type").as_int();
        info.version = s.attribute("version").value();
        info.cpu = s.attribute("cpu").as_int();
        info.memUsed = s.attribute("memUsed").as_int();
        info.diskUsed = s.attribute("diskUsed").as_llong();
        info.diskTotal = s.attribute("diskTotal").as_llong();
        info.status = s.attribute("status").as_int();
        info.org = s.attribute("org").value();
        info.ip = s.attribute("ip").value();
        info.port = s.attribute("port").as_int();
        info.name = s.attribute("name").value();
        info.startTime = s.attribute("startTime").as_llong();
        for (pugi::xml_node c = s.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            std::map<std::string, std::string> entry;
            for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute())
                entry[a.name()] = a.value();
            info.lists[c.name()].push_back(entry);
        }
        servers.push_back(info);
    }
    for (pugi::xml_node p = platform.child("Platform"); p; p = p.next_sibling("Platform"))
        subPlatforms.emplace_back(p.attribute("domainID").value(), p.attribute("status").as_int());
    return true;
}

ServerStatusEntry ServerStatusEntryOf(const ServerStatusInfo& s, bool full)
{
    ServerStatusEntry e;
    e.type = s.type;
    snprintf(e.code, sizeof e.code, "%d", s.code);
    e.status = s.status;
    if (full) {
        qbx::DStr::strcpy_x(e.name, sizeof e.name, s.name.c_str());
        qbx::DStr::strcpy_x(e.organisation, sizeof e.organisation, s.org.c_str());
        qbx::DStr::strcpy_x(e.ip, sizeof e.ip, s.ip.c_str());
        e.port = s.port;
    }
    return e;
}

static void FillCommon(QueryServerInfoBaseMsg& r, const ServerStatusInfo& s)
{
    qbx::DStr::strcpy_x(r.version, sizeof r.version, s.version.c_str());
    r.status = s.status;
    r.cpu = s.cpu;
    r.memUsed = s.memUsed;
    r.diskUsed = s.diskUsed;
    r.diskTotal = s.diskTotal;
}

void AppendServerList(QueryServerListMsg& record, const ServersStatusInfo& info)
{
    for (const ServerStatusInfo& s : info.servers)
        record.servers.push_back(ServerStatusEntryOf(s, true));
    record.serverCount = int32_t(record.servers.size());
    for (const auto& p : info.subPlatforms) {
        SubPlatformEntry e;
        qbx::DStr::strcpy_x(e.domainId, sizeof e.domainId, p.first.c_str());
        e.status = p.second;
        record.subPlatforms.push_back(e);
    }
    record.subPlatformCount = int32_t(record.subPlatforms.size());
}

void FillServerInfo(QueryServerInfoBaseMsg* record, const ServerStatusInfo& s)
{
    FillCommon(*record, s);
    int64_t v = 0;
    if (QueryCMSInfoMsg* cms = dynamic_cast<QueryCMSInfoMsg*>(record)) {
        if (s.First("User", "activeNum", v))
            cms->activeUsers = int32_t(v);
    } else if (QueryDMSInfoMsg* dms = dynamic_cast<QueryDMSInfoMsg*>(record)) {
        if (s.First("Device", "activeNum", v))
            dms->activeDevices = int32_t(v);
        if (s.First("Device", "totalNum", v))
            dms->totalDevices = int32_t(v);
        if (s.First("Channel", "activeNum", v))
            dms->activeChannels = int32_t(v);
        if (s.First("Alarm", "totalNum", v))
            dms->alarmTotal = v;
    } else if (QueryADSInfoMsg* ads = dynamic_cast<QueryADSInfoMsg*>(record)) {
        if (s.First("Alarm", "totalNum", v))
            ads->alarmTotal = v;
    } else if (QueryMTSInfoMsg* mts = dynamic_cast<QueryMTSInfoMsg*>(record)) {
        if (s.First("Stream", "inputNum", v))
            mts->streamInputs = int32_t(v);
        if (s.First("Stream", "outputNum", v))
            mts->streamOutputs = int32_t(v);
        if (s.First("Net", "netIn", v))
            mts->networkIn = v;
        if (s.First("Net", "netOut", v))
            mts->networkOut = v;
    } else if (QuerySSInfoMsg* ss = dynamic_cast<QuerySSInfoMsg*>(record)) {
        if (s.First("Record", "inputNum", v))
            ss->recordInputCount = int32_t(v);
        if (s.First("Record", "storageNum", v))
            ss->recordStorageCount = int32_t(v);
        if (s.First("Record", "outputNum", v))
            ss->recordOutputCount = int32_t(v);
        if (s.First("Net", "netIn", v))
            ss->networkIn = v;
        if (s.First("Net", "netOut", v))
            ss->networkOut = v;
        int64_t used = 0, total = 0;
        if (s.First("Disk", "diskIn", v))
            ss->diskIn = v;
        if (s.First("Disk", "diskOut", v))
            ss->diskOut = v;
        if (s.First("Disk", "diskUsed", used) && s.First("Disk", "diskTotal", total)) {
            ss->diskUsed = used;
            ss->diskTotal = total;
            ss->diskQuotient = used == 0 ? 0 : int64_t(uint64_t(total) / uint64_t(used));
        }
    } else if (QueryPTSInfoMsg* pts = dynamic_cast<QueryPTSInfoMsg*>(record)) {
        if (s.First("Device", "activeNum", v))
            pts->activeDevices = int32_t(v);
        if (s.First("Device", "totalNum", v))
            pts->totalDevices = int32_t(v);
        if (s.First("Channel", "activeNum", v))
            pts->activeChannels = int32_t(v);
        if (s.First("Picture", "inputNum", v))
            pts->pictureInputCount = v;
        if (s.First("Picture", "storageNum", v))
            pts->pictureStorageCount = v;
        if (s.First("Picture", "outputNum", v))
            pts->pictureOutputCount = v;
        if (s.First("Net", "netIn", v))
            pts->networkIn = v;
        if (s.First("Net", "netOut", v))
            pts->networkOut = v;
        int64_t used = 0, total = 0;
        if (s.First("Disk", "diskUsed", used) && s.First("Disk", "diskTotal", total)) {
            pts->diskUsed = used;
            pts->diskTotal = total;
            pts->diskQuotient = used == 0 ? 0 : int64_t(uint64_t(total) / uint64_t(used));
        }
    } else if (QueryPCSInfoMsg* pcs = dynamic_cast<QueryPCSInfoMsg*>(record)) {
        if (s.First("User", "activeNum", v))
            pcs->activeUsers = int32_t(v);
    } else if (QueryVMSInfoMsg* vms = dynamic_cast<QueryVMSInfoMsg*>(record)) {
        if (s.First("Device", "activeNum", v))
            vms->activeDevices = int32_t(v);
        if (s.First("Device", "totalNum", v))
            vms->totalDevices = int32_t(v);
    }
}

} // namespace Pavo
