#include "protocol/messages/CFLCUShareVideo.h"

#include <cstring>

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorRead.h"
#include "qbx/DPrintLog.h"

namespace {

// The text of a field without a last UTF-8 character cut short by the
// field's width: the XML reader steps through a text by the lengths its lead
// bytes announce and would take the bytes after it (the closing quote or tag)
// as the rest of that character.
std::string wholeChars(const char* t, size_t width)
{
    std::string s = CuFamily::textOf(t, width);
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 1;
        if (i + len > s.size()) {
            s.resize(i);
            break;
        }
        i += len;
    }
    return s;
}

} // namespace

int CuShareVideoRequest::encode()
{
    setContentTypeCode(HTTP_CT_TEXT_XML);
    return encodeRequest();
}

// A "Video" document with repeated "VideoList" entries, written with the
// XML cursor whose layout the peer reads.
int CuShareVideoRequest::buildBody()
{
    std::string text;
    try {
        XmlCursor c;
        c.createDocument("1.0", "UTF-8", "");
        c.addNode("Video");
        c.setString("Message", wholeChars(Message, sizeof Message).c_str());
        c.setString("Name", wholeChars(Name, sizeof Name).c_str());
        for (const CFLShareVideoEntry& v : videos) {
            c.addNode("VideoList");
            c.setAttr("id", wholeChars(v.id, sizeof v.id).c_str());
            c.setAttrInt("type", v.type);
            c.setAttrInt("subStream", v.subStream);
            c.setAttrInt("mobile", v.mobile);
            c.setUInt64("planID", v.planID);
            c.setUInt64("playbackTime", v.playbackTime);
            c.outOfNode();
        }
        c.outOfNode();
        writeAfterVideo(c);
        c.saveString(text);
    } catch (const std::string& e) {
        QBX_ERROR("messages", "share body not built: %s", e.c_str());
        return -1;
    } catch (...) {
        QBX_ERROR("messages", "share body not built");
        return -1;
    }
    m_body.set(text.data(), text.size());
    return 0;
}

int CuShareVideoRequest::parseBody(const char* text, int length)
{
    if (!text || length < 1)
        return -1;
    try {
        XmlCursor c;
        c.loadString(std::string(text, strnlen(text, size_t(length))));
        c.intoNode("Video");
        CuCursorRead::itemText(c, "Message", Message);
        CuCursorRead::itemText(c, "Name", Name);
        if (c.hasNode("VideoList")) {
            c.intoNode("VideoList");
            do {
                CFLShareVideoEntry v;
                CuCursorRead::attrText(c, "id", v.id);
                v.type = int32_t(CuCursorRead::attrUInt(c, "type"));
                v.subStream = int32_t(CuCursorRead::attrUInt(c, "subStream"));
                v.mobile = int32_t(CuCursorRead::attrUInt(c, "mobile"));
                if (c.hasNode("planID"))
                    v.planID = c.getUInt64("planID");
                if (c.hasNode("playbackTime"))
                    v.playbackTime = c.getUInt64("playbackTime");
                videos.push_back(v);
            } while (c.nextNode("VideoList"));
            c.outOfNode();
        }
        c.outOfNode();
        readAfterVideo(c);
    } catch (const std::string& e) {
        QBX_ERROR("messages", "share body not read: %s", e.c_str());
        return -1;
    } catch (...) {
        QBX_ERROR("messages", "share body not read");
        return -1;
    }
    return 0;
}

void CFLCUShareVideoRequest::writeAfterVideo(XmlCursor& c)
{
    c.addNode("userId");
    for (int32_t id : userIds) {
        c.addNode("userIdList");
        c.setAttrInt("id", id);
        c.outOfNode();
    }
    c.outOfNode();
}

void CFLCUShareVideoRequest::readAfterVideo(XmlCursor& c)
{
    c.intoNode("userId");
    if (c.hasNode("userIdList")) {
        c.intoNode("userIdList");
        do
            userIds.push_back(int32_t(CuCursorRead::attrUInt(c, "id")));
        while (c.nextNode("userIdList"));
        c.outOfNode();
    }
    c.outOfNode();
}
