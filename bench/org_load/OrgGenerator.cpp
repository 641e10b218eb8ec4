#include "OrgGenerator.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <vector>

namespace orgbench {

namespace {

struct Dep {
    std::string code;
    int parent;
    std::vector<int> children;
    std::vector<int> devices;
};

void Append(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void Append(std::string& out, const char* fmt, ...)
{
    char buf[4096];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buf, sizeof(buf), fmt, ap);
    va_end(ap);
    if (n > 0)
        out.append(buf, static_cast<size_t>(n) < sizeof(buf) ? n : sizeof(buf) - 1);
}

void ChannelIds(int device, int count, std::vector<std::string>& ids)
{
    ids.clear();
    char buf[64];
    for (int c = 0; c < count - 1; ++c) {
        snprintf(buf, sizeof(buf), "%d$1$0$%d", device, c + 1);
        ids.emplace_back(buf);
    }
    snprintf(buf, sizeof(buf), "%d$3$0$1", device);
    ids.emplace_back(buf);
}

void WriteDep(std::string& out, const std::vector<Dep>& deps, int i, int depth, int channelsPerDevice)
{
    const Dep& d = deps[i];
    std::string indent(depth, '\t');
    Append(out,
           "%s<Department coding=\"%s\" name=\"Department %d\" modifytime=\"17000%05d\" MaxDepID=\"%zu\" sn=\"\" "
           "memo=\"\" deptype=\"1\" depsort=\"%d\" isPlatform=\"0\" chargebooth=\"0\">\n",
           indent.c_str(), d.code.c_str(), i, i, d.children.size(), i % 7);
    std::vector<std::string> ids;
    for (int dev : d.devices)
        Append(out, "%s\t<Device id=\"%d\" />\n", indent.c_str(), dev);
    for (int dev : d.devices) {
        ChannelIds(dev, channelsPerDevice, ids);
        for (const std::string& id : ids)
            Append(out, "%s\t<Channel id=\"%s\" />\n", indent.c_str(), id.c_str());
    }
    for (int c : d.children)
        WriteDep(out, deps, c, depth + 1, channelsPerDevice);
    Append(out, "%s</Department>\n", indent.c_str());
}

void WriteDevice(std::string& out, int dev, int channelsPerDevice)
{
    Append(
        out,
        "\t\t<Device id=\"%d\" type=\"65538\" name=\"Camera %d\" manufacturer=\"Acme\" model=\"IPC-%d\" "
        "ip=\"10.%d.%d.%d\" "
        "port=\"8000\" user=\"admin\" password=\"secret%d\" desc=\"\" status=\"%d\" logintype=\"0\" regid=\"R%d\" "
        "proxyport=\"-1\" unitnum=\"2\" deviceCN=\"CN%d\" deviceSN=\"SN%08d\" deviceIp=\"\" devicePort=\"0\" "
        "devMaintainer=\"\" devMaintainerPh=\"\" deviceLocation=\"Street %d\" deviceLocPliceStation=\"\" baudRate=\"\" "
        "comCode=\"\" VideoType=\"1\" shopName=\"\" address=\"\" firstOwner=\"\" firstPosition=\"\" firstPhone=\"\" "
        "firstTel=\"\" serviceType=\"0\" ownerGroup=\"\" belong=\"\" role=\"0\" rights=\"1011\">\n",
        dev, dev, dev % 50, (dev >> 16) & 255, (dev >> 8) & 255, dev & 255, dev, dev % 3 ? 1 : 2, dev, dev, dev,
        dev % 900);
    Append(out,
           "\t\t\t<UnitNodes index=\"0\" channelnum=\"%d\" streamType=\"0\" subType=\"0\" type=\"1\" "
           "zeroChnEncode=\"0\">\n",
           channelsPerDevice - 1);
    for (int c = 1; c < channelsPerDevice; ++c)
        Append(
            out,
            "\t\t\t\t<Channel id=\"%d$1$0$%d\" name=\"Camera %d-%d\" desc=\"\" status=\"1\" channelType=\"1\" "
            "channelSN=\"\" "
            "rights=\"111\" cameraType=\"2\" CtrlId=\"\" latitude=\"31.%04d\" longitude=\"121.%04d\" viewDomain=\"\" "
            "cameraFunctions=\"\" multicastIp=\"\" multicastPort=\"0\" NvrChnlIp=\"\" channelRemoteType=\"0\" "
            "subMulticastIp=\"\" subMulticastPort=\"0\" />\n",
            dev, c, dev, c, dev % 10000, (dev * 7) % 10000);
    Append(out, "\t\t\t</UnitNodes>\n");
    Append(out, "\t\t\t<UnitNodes index=\"0\" channelnum=\"1\" streamType=\"-1\" type=\"3\">\n");
    Append(out,
           "\t\t\t\t<Channel id=\"%d$3$0$1\" name=\"Alarm %d\" desc=\"\" status=\"0\" channelType=\"0\" channelSN=\"\" "
           "rights=\"1\" "
           "alarmType=\"1\" alarmLevel=\"2\" />\n",
           dev, dev);
    Append(out, "\t\t\t</UnitNodes>\n\t\t</Device>\n");
}

} // namespace

std::string GenerateOrganisation(const OrgSize& size)
{
    // Root, then ten children per department breadth first.
    std::vector<Dep> deps;
    deps.reserve(size.departments);
    deps.push_back({"001", -1, {}, {}});
    for (int i = 1; i < size.departments; ++i) {
        int parent = (i - 1) / 10;
        char code[16];
        snprintf(code, sizeof(code), "%03d", static_cast<int>(deps[parent].children.size()) + 1);
        deps.push_back({deps[parent].code + code, parent, {}, {}});
        deps[parent].children.push_back(i);
    }
    for (int dev = 0; dev < size.devices; ++dev)
        deps[dev % size.departments].devices.push_back(1000000 + dev);

    std::string out;
    out.reserve(static_cast<size_t>(size.devices) * 3000);
    out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization>\n";
    WriteDep(out, deps, 0, 1, size.channelsPerDevice);
    Append(out, "\t<Devices MaxDevID=\"%d\">\n", 1000);
    for (int dev = 0; dev < size.devices; ++dev)
        WriteDevice(out, 1000000 + dev, size.channelsPerDevice);
    out += "\t</Devices>\n\t<ChannelRight>\n";
    for (int dev = 0; dev < size.devices; ++dev)
        Append(out, "\t\t<Right id=\"%d\" right=\"11011\" />\n", 1000000 + dev);
    out += "\t</ChannelRight>\n</Organization>\n";
    return out;
}

OrgSize LargeSite(int channels)
{
    OrgSize size;
    size.channelsPerDevice = 16;
    size.devices = channels / size.channelsPerDevice;
    size.departments = size.devices / 125 > 1 ? size.devices / 125 : 1;
    return size;
}

bool WriteOrganisation(const OrgSize& size, const std::string& path)
{
    std::ofstream out(path, std::ios::trunc);
    out << GenerateOrganisation(size);
    out.close();
    return bool(out);
}

} // namespace orgbench
