#include "protocol/messages/SsStreamLists.h"

#include "protocol/XmlCursor.h"

void DevStreamInfo::bind(CuFieldSet& fs)
{
    fs.add("streamid", streamid);
    fs.add("devid", devid);
    fs.add("channelno", channelno);
    fs.add("streamtype", streamtype);
}

void BlockInfo::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("streamid", streamid);
    fs.add("recycleTimestamp", recycleTimestamp);
    fs.add("beginTimestamp", beginTimestamp);
    fs.add("endTimestamp", endTimestamp);
    fs.add("isLocked", isLocked);
}

void EssInfo::bind(CuFieldSet& fs)
{
    fs.add("essno", essno);
    fs.add("essip", essip);
    fs.add("essport", essport);
    fs.add("username", username);
    fs.add("password", password);
}

namespace SsStreamXml {

void open(XmlCursor& c, const char* text, int length, const char* root)
{
    c.loadString(text && length > 0 ? std::string(text, (size_t)length) : std::string());
    c.intoNode(root);
}

template <class Item>
int build(const char* root, const std::vector<Item>& items, std::string& out)
{
    std::string text;
    if (CuCursorFields::buildDocument(text, [&](XmlCursor& c) {
            c.addNode(root);
            write(c, items);
        }) != 0)
        return -1;
    out.swap(text);
    return 0;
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
