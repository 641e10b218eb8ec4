#pragma once
// Read access to one element of a tree XML document ("Department", "Device",
// "Channel"); absent attributes read as empty texts or 0.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qbx/DXml.h"

namespace Wyn {

class TreeXmlNode {
public:
    // The attributes the getters read.
    enum Field {
        ID,
        NAME,
        IP,
        USER,
        PASSWORD,
        PROVIDER,
        SN,
        MODEL,
        CHNL_DEV_ID,
        CHNL_DEV_IP,
        TYPE,
        PORT,
        CAMERA_TYPE,
        CHNL_NO,
        UNIT_TYPE,
        DEVICE_TYPE,
        STATUS,
        CHNL_RIGHT,
        FIELD_COUNT
    };

    TreeXmlNode() = default;
    explicit TreeXmlNode(pugi::xml_node node) : m_node(node) {}

    bool IsEmpty() const { return !m_node; }
    pugi::xml_node Node() const { return m_node; }
    // 0 Department, 1 Device, 2 Channel, -1 any other element.
    int GetNodeKind() const;

    // The field's first attribute (null when absent); the element's
    // attributes are walked once, at the first field asked for.
    pugi::xml_attribute Attribute(Field f) const;
    const char* Chars(Field f) const { return Attribute(f).as_string(""); }

    std::string GetId() const { return Chars(ID); }
    std::string GetName() const { return Chars(NAME); }
    std::string GetIp() const { return Chars(IP); }
    std::string GetUser() const { return Chars(USER); }
    std::string GetPassword() const { return Chars(PASSWORD); }
    std::string GetProvider() const { return Chars(PROVIDER); }
    std::string GetSn() const { return Chars(SN); }
    std::string GetModel() const { return Chars(MODEL); }
    std::string GetChnlDevId() const { return Chars(CHNL_DEV_ID); }
    std::string GetChnlDevIp() const { return Chars(CHNL_DEV_IP); }
    int GetType() const { return Int(TYPE); }
    int GetPort() const { return Int(PORT); }
    int GetCameraType() const { return Int(CAMERA_TYPE); }
    int GetChnlNo() const { return Int(CHNL_NO); }
    int GetUnitType() const { return Int(UNIT_TYPE); }
    int GetDeviceType() const { return Int(DEVICE_TYPE); }
    int GetStatus() const { return Int(STATUS); }
    uint64_t GetChnlRight() const { return Attribute(CHNL_RIGHT).as_ullong(0); }

    TreeXmlNode FirstChild() const { return TreeXmlNode(m_node.first_child()); }
    TreeXmlNode LastChild() const { return TreeXmlNode(m_node.last_child()); }
    TreeXmlNode NextSibling() const { return TreeXmlNode(m_node.next_sibling()); }
    TreeXmlNode PreviousSibling() const { return TreeXmlNode(m_node.previous_sibling()); }
    TreeXmlNode Parent() const { return TreeXmlNode(m_node.parent()); }

private:
    int Int(Field f) const { return Attribute(f).as_int(0); }
    void Index() const;

    pugi::xml_node m_node;
    mutable bool m_indexed = false;
    mutable pugi::xml_attribute m_fields[FIELD_COUNT];
};

} // namespace Wyn

namespace Wyn {

// Writes a tree XML document straight into text, element after element, as
// pugixml prints the same document (declaration first, one tab a level,
// attributes in double quotes, empty elements closed by " />"): a whole
// organisation never stands as nodes beside its text. An element takes its
// attributes before its children, and appending a child under an element
// closes the elements opened after it.
// Pieces of a text joined, each let go once copied.
std::string JoinTextPieces(std::vector<std::string>&& pieces);

class TreeXmlTextWriter {
public:
    class Attribute;
    class Element {
    public:
        Element() = default;
        explicit operator bool() const { return m_writer != nullptr; }
        Element append_child(const char* name) const;
        Attribute append_attribute(const char* name) const;

    private:
        friend class TreeXmlTextWriter;
        Element(TreeXmlTextWriter* writer, size_t depth) : m_writer(writer), m_depth(depth) {}
        TreeXmlTextWriter* m_writer = nullptr;
        size_t m_depth = 0; // 0: the document itself
    };
    class Attribute {
    public:
        void set_value(const char* value) const;
        void set_value(int value) const;
        void set_value(unsigned long long value) const;

    private:
        friend class Element;
        Attribute(TreeXmlTextWriter* writer, size_t depth, const char* name)
            : m_writer(writer), m_depth(depth), m_name(name)
        {
        }
        TreeXmlTextWriter* m_writer;
        size_t m_depth;
        const char* m_name;
    };

    // Begins with the declaration (version "1.0", encoding "utf-8"); the
    // text is gathered in pieces growing to pieceBytes (0: the default size).
    // With a sink, each piece is handed to it once filled, and none is kept.
    explicit TreeXmlTextWriter(size_t pieceBytes = 0, std::function<void(std::string)> sink = {});
    TreeXmlTextWriter(const TreeXmlTextWriter&) = delete;
    TreeXmlTextWriter& operator=(const TreeXmlTextWriter&) = delete;

    Element Document() { return Element(this, 0); }
    // Closes what is open and hands the text over; the writer is left empty.
    std::string Take();
    // The same in its pieces, in order (none empty); with a sink, the last
    // piece goes to it and none are left.
    std::vector<std::string> TakePieces();

private:
    struct Open {
        const char* name;
        bool children;
    };
    size_t Depth() const { return m_open.size(); }
    Element OpenElement(size_t parentDepth, const char* name);
    void WriteAttribute(size_t depth, const char* name, const char* value, size_t length, bool escape);
    void CloseTo(size_t depth);
    void Put(const char* text, size_t length);
    void Put(const char* text);
    // Starts the next piece, with room for length bytes at least.
    void NextPiece(size_t length);
    void Hand(std::string&& piece);
    void Indent(size_t depth);

    // Whole pieces of the text, then the one being filled: a large text is
    // never copied into a buffer twice its size while it grows.
    std::vector<std::string> m_pieces;
    std::string m_piece;
    std::vector<Open> m_open;
    std::function<void(std::string)> m_sink;
    size_t m_pieceBytes;
    size_t m_nextPieceBytes;
};

} // namespace Wyn
