#include "protocol/messages/CFLCUDeviceModifyMessage.h"

#include <cstring>
#include <string>
#include <tinyxml.h>

#include "protocol/XmlText.h"

#include "protocol/CFLOperationTable.h"

namespace {

void writeAttributes(TiXmlElement& e, const CuFieldSet& fs)
{
    for (size_t i = 0; i < fs.size(); ++i)
        e.SetAttribute(fs[i].key, CuFieldSet::format(fs[i]).c_str());
}

void readAttributes(const TiXmlElement& e, const CuFieldSet& fs)
{
    for (size_t i = 0; i < fs.size(); ++i)
        if (const char* v = e.Attribute(fs[i].key))
            CuFieldSet::assign(fs[i], v);
}

} // namespace

void DeviceModifyInfo::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("name", name);
    fs.add("desc", desc);
    fs.add("manufac", manufac);
    fs.add("username", username);
    fs.add("password", password);
    fs.add("ip", ip);
    fs.add("port", port);
    fs.add("type", type);
    fs.add("model", model);
    fs.add("channels", channels);
    fs.add("alarms", alarms);
    fs.add("devDBId", devDBId);
    fs.add("status", status);
    fs.add("orgCoding", orgCoding);
    fs.add("loginType", loginType);
    fs.add("phyIp", phyIp);
    fs.add("phyPort", phyPort);
    fs.add("regId", regId);
    fs.add("serverId", serverId);
    fs.add("assistStream", assistStream);
    fs.add("encode", encode);
}

void DeviceModifyChannel::bind(CuFieldSet& fs)
{
    fs.add("dbid", dbid);
    fs.add("channelid", channelid);
    fs.add("title", title);
    fs.add("type", type);
    fs.add("channelno", channelno);
    fs.add("devId", devId);
    fs.add("domainid", domainid);
    fs.add("description", description);
    fs.add("mcddeviceid", mcddeviceid);
    fs.add("status", status);
    fs.add("gps", gps);
    fs.add("attr", attr);
    fs.add("isuse", isuse);
    fs.add("sonattr", sonattr);
    fs.add("op", op);
}

CFLCUDeviceModifyMessageRequest::CFLCUDeviceModifyMessageRequest() : CuSeparateRequest(OP_cuDeviceModifyMessage)
{
    setUnit(CFLUnitOf("OP_CLIENT"));
}

int CFLCUDeviceModifyMessageRequest::buildBody()
{
    if (!device)
        return -1;
    TiXmlDocument doc;
    TiXmlElement root("device");
    root.SetAttribute("op", std::to_string(op).c_str());
    CuFieldSet fs;
    device->bind(fs);
    writeAttributes(root, fs);
    for (auto& c : channels) {
        TiXmlElement ch("channel");
        CuFieldSet cfs;
        c.second.bind(cfs);
        writeAttributes(ch, cfs);
        root.InsertEndChild(ch);
    }
    doc.InsertEndChild(root);
    TiXmlPrinter printer;
    doc.Accept(&printer);
    std::string out = std::string("xml=") + printer.Str();
    m_bodyLength = m_body.keep(out.c_str(), out.size());
    return 0;
}

int CFLCUDeviceModifyMessageRequest::parseBody(uint32_t length, const char* text)
{
    if (!text)
        return -2;
    std::string all(text, strnlen(text, length));
    size_t at = all.find("xml=");
    if (at == std::string::npos)
        return -2;
    TiXmlDocument doc;
    ParseXmlText(doc, all.substr(at + 4));
    const TiXmlElement* root = doc.FirstChildElement();
    if (!root)
        return -2;
    device.reset(new DeviceModifyInfo);
    CuFieldSet fs;
    device->bind(fs);
    readAttributes(*root, fs);
    if (const char* v = root->Attribute("op"))
        op = cuToU32(v);
    for (const TiXmlElement* c = root->FirstChildElement("channel"); c; c = c->NextSiblingElement("channel")) {
        DeviceModifyChannel ch;
        CuFieldSet cfs;
        ch.bind(cfs);
        readAttributes(*c, cfs);
        channels[ch.channelno] = ch;
    }
    return 0;
}
