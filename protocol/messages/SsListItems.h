#pragma once
// Records of the MDS configuration and iSCSI store-plan lists, their
// attribute forms under an XML cursor ("MDSList" and "StoreList" elements),
// and the answers that carry them.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorFields.h"
#include "protocol/messages/CuFieldSet.h"
#include "protocol/messages/SsMessage.h"

struct MdsCfgItem {
    uint32_t dbid = 0;
    char devid[64] = {0};
    char mdsip[64] = {0};
    uint32_t mdsport = 0;
    char username[64] = {0};
    char password[64] = {0};

    static constexpr const char* kList = "MDS";
    static constexpr const char* kItem = "MDSList";
    void bind(CuFieldSet& fs);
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

    static constexpr const char* kList = "STORE";
    static constexpr const char* kItem = "StoreList";
    void bind(CuFieldSet& fs);
};

namespace SsListXml {

// Adds under the cursor's element the list element (Item::kList) with
// "count" and one record element per item. Throws the cursor's error text.
template <class Item>
void write(XmlCursor& c, int32_t count, const std::vector<Item>& items)
{
    c.addNode(Item::kList);
    c.setAttrInt("count", count);
    CuCursorFields::writeItems(c, Item::kItem, items);
    c.outOfNode();
}
// Inside the list element: appends a record per record element (every
// attribute required). Throws the cursor's error text.
template <class Item>
void read(XmlCursor& c, std::vector<Item>& items)
{
    CuCursorFields::readItems(c, Item::kItem, items);
}
// The printed document, kept as an owned text and its length.
void keep(XmlCursor& c, std::string& text, int32_t& length);

} // namespace SsListXml

// An answer carrying a record list whose XML text toXml/fromXml build and
// read apart from the body; root is the list element.
template <class Item>
class SsXmlListResponse : public SsListResponse {
public:
    // 0, or -1 on a cursor error (xmlText unchanged).
    int toXml()
    {
        try {
            XmlCursor c;
            c.createDocument("1.0", "UTF-8", "");
            SsListXml::write(c, count, items);
            SsListXml::keep(c, xmlText, xmlTextLength);
            return 0;
        } catch (...) {
            return -1;
        }
    }
    const std::string& fromXmlError() const { return m_error; }

    std::vector<Item> items;
    int32_t count = 0;
    std::string xmlText;
    int32_t xmlTextLength = 0;

protected:
    SsXmlListResponse(uint32_t op, const char* root) : SsListResponse(op), m_root(root) {}
    // Appends the records of the text; 0, or -1 on a cursor error, whose text
    // fromXmlError() then gives (records read before it stay).
    int readXml(const std::string& text)
    {
        m_error.clear();
        try {
            XmlCursor c;
            c.loadString(text);
            c.intoNode(m_root);
            count = c.getAttrInt("count");
            SsListXml::read(c, items);
            c.outOfNode();
            return 0;
        } catch (const std::string& e) {
            m_error = e;
        } catch (...) {
            m_error = "fromXml failed";
        }
        return -1;
    }

private:
    const char* m_root;
    std::string m_error;
};

// A request announcing a record list beside its body: root "xml" holding the
// element "other" with the announcement's own attributes (D::bindOther) and
// the list element. What fromXml reads before a cursor error stays.
template <class D, class Item>
class SsListNotifyRequest : public SsListRequest {
public:
    int toXml()
    {
        try {
            XmlCursor c;
            c.createDocument("1.0", "UTF-8", "");
            c.addNode("xml");
            c.addNode("other");
            CuFieldSet fs;
            static_cast<D*>(this)->bindOther(fs);
            CuCursorFields::writeAttrs(c, fs);
            c.outOfNode();
            SsListXml::write(c, count, items);
            c.outOfNode();
            SsListXml::keep(c, xmlText, xmlTextLength);
            return 0;
        } catch (...) {
            return -1;
        }
    }
    // 0, or -1 on a cursor error.
    int fromXml(const char* text, int length)
    {
        try {
            XmlCursor c;
            c.loadString(text && length > 0 ? std::string(text, (size_t)length) : std::string());
            c.intoNode("xml");
            if (c.hasNode("other")) {
                c.intoNode("other");
                CuFieldSet fs;
                static_cast<D*>(this)->bindOther(fs);
                CuCursorFields::readAttrs(c, fs);
                c.outOfNode();
            }
            if (c.hasNode(Item::kList)) {
                c.intoNode(Item::kList);
                count = c.getAttrInt("count");
                SsListXml::read(c, items);
                c.outOfNode();
            }
            c.outOfNode();
            return 0;
        } catch (...) {
            return -1;
        }
    }

    std::vector<Item> items;
    int32_t count = 0;
    std::string xmlText;
    int32_t xmlTextLength = 0;

protected:
    explicit SsListNotifyRequest(uint32_t op) : SsListRequest(op) {}
};
