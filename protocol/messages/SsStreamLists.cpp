#include "protocol/messages/SsStreamLists.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuFieldSet.h"

namespace SsStreamXml {

namespace {

template <size_t N>
void text(XmlCursor& c, const char* name, char (&field)[N])
{
    cuCopyText(field, N, c.getAttr(name).c_str());
}

// An unsigned attribute, which the writer puts out as a signed decimal:
// "-1" reads back as 4294967295.
uint32_t number(XmlCursor& c, const char* name)
{
    std::string v = c.getAttr(name);
    size_t p = v.find_first_not_of(" \t\r\n\v\f");
    if (p != std::string::npos && v[p] == '-')
        return (uint32_t)c.getAttrInt(name);
    return c.getAttrUInt(name);
}

// Enters the first element of name, reads each one into a new record, and
// returns to the parent.
template <class Item, class Read>
void readEach(XmlCursor& c, const char* name, std::vector<Item>& items, Read readOne)
{
    if (!c.hasNode(name))
        return;
    c.intoNode(name);
    do {
        Item i;
        readOne(i);
        items.push_back(i);
    } while (c.nextNode(name));
    c.outOfNode();
}

} // namespace

void write(XmlCursor& c, const std::vector<EssInfo>& items)
{
    for (const EssInfo& i : items) {
        c.addNode("ESSList");
        c.setAttrInt("essno", (int32_t)i.essno);
        c.setAttr("essip", i.essip);
        c.setAttrInt("essport", (int32_t)i.essport);
        c.setAttr("username", i.username);
        c.setAttr("password", i.password);
        c.outOfNode();
    }
}

void write(XmlCursor& c, const std::vector<BlockInfo>& items)
{
    for (const BlockInfo& i : items) {
        c.addNode("List");
        c.setAttrInt("id", (int32_t)i.id);
        c.setAttrInt("streamid", (int32_t)i.streamid);
        c.setAttrInt("recycleTimestamp", (int32_t)i.recycleTimestamp);
        c.setAttrInt("beginTimestamp", i.beginTimestamp);
        c.setAttrInt("endTimestamp", i.endTimestamp);
        c.setAttrInt("isLocked", i.isLocked);
        c.outOfNode();
    }
}

void write(XmlCursor& c, const std::vector<DevStreamInfo>& items)
{
    for (const DevStreamInfo& i : items) {
        c.addNode("List");
        c.setAttrInt("streamid", (int32_t)i.streamid);
        c.setAttr("devid", i.devid);
        c.setAttrInt("channelno", (int32_t)i.channelno);
        c.setAttrInt("streamtype", (int32_t)i.streamtype);
        c.outOfNode();
    }
}

void read(XmlCursor& c, std::vector<EssInfo>& items)
{
    readEach(c, "ESSList", items, [&c](EssInfo& i) {
        i.essno = number(c, "essno");
        text(c, "essip", i.essip);
        i.essport = number(c, "essport");
        text(c, "username", i.username);
        text(c, "password", i.password);
    });
}

void read(XmlCursor& c, std::vector<BlockInfo>& items)
{
    readEach(c, "List", items, [&c](BlockInfo& i) {
        i.id = number(c, "id");
        i.streamid = number(c, "streamid");
        i.recycleTimestamp = number(c, "recycleTimestamp");
        i.beginTimestamp = c.getAttrInt("beginTimestamp");
        i.endTimestamp = c.getAttrInt("endTimestamp");
        i.isLocked = c.getAttrInt("isLocked");
    });
}

void read(XmlCursor& c, std::vector<DevStreamInfo>& items)
{
    readEach(c, "List", items, [&c](DevStreamInfo& i) {
        i.streamid = number(c, "streamid");
        text(c, "devid", i.devid);
        i.channelno = number(c, "channelno");
        i.streamtype = number(c, "streamtype");
    });
}

void start(XmlCursor& c, const char* root)
{
    c.createDocument("1.0", "UTF-8", "");
    c.addNode(root);
}

void open(XmlCursor& c, const char* text, int length, const char* root)
{
    c.loadString(text && length > 0 ? std::string(text, (size_t)length) : std::string());
    c.intoNode(root);
}

template <class Item>
int build(const char* root, const std::vector<Item>& items, std::string& out)
{
    try {
        XmlCursor c;
        start(c, root);
        write(c, items);
        std::string text;
        c.saveString(text);
        out.swap(text);
        return 0;
    } catch (...) {
        return -1;
    }
}

template <class Item>
int parse(const char* text, int length, const char* root, std::vector<Item>& items, std::string& error)
{
    try {
        XmlCursor c;
        open(c, text, length, root);
        read(c, items);
        return 0;
    } catch (const std::string& e) {
        error = e;
    } catch (...) {
        error = "list body unreadable";
    }
    return -1;
}

template int build(const char*, const std::vector<EssInfo>&, std::string&);
template int build(const char*, const std::vector<BlockInfo>&, std::string&);
template int build(const char*, const std::vector<DevStreamInfo>&, std::string&);
template int parse(const char*, int, const char*, std::vector<EssInfo>&, std::string&);
template int parse(const char*, int, const char*, std::vector<BlockInfo>&, std::string&);
template int parse(const char*, int, const char*, std::vector<DevStreamInfo>&, std::string&);

} // namespace SsStreamXml
