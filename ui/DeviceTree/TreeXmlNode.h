#pragma once
// Read access to one element of a tree XML document ("Department", "Device",
// "Channel"); absent attributes read as empty texts or 0.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "qbx/DXml.h"

namespace Wyn {

class TreeXmlNode {
public:
    TreeXmlNode() = default;
    explicit TreeXmlNode(pugi::xml_node node) : m_node(node) {}

    bool IsEmpty() const { return !m_node; }
    pugi::xml_node Node() const { return m_node; }
    // 0 Department, 1 Device, 2 Channel, -1 any other element.
    int GetNodeKind() const;

    std::string GetId() const { return Text("id"); }
    std::string GetName() const { return Text("name"); }
    std::string GetIp() const { return Text("ip"); }
    std::string GetUser() const { return Text("user"); }
    std::string GetPassword() const { return Text("password"); }
    std::string GetProvider() const { return Text("provider"); }
    std::string GetSn() const { return Text("sn"); }
    std::string GetModel() const { return Text("model"); }
    std::string GetChnlDevId() const { return Text("chnl_dev_id"); }
    std::string GetChnlDevIp() const { return Text("chnl_dev_ip"); }
    int GetType() const { return Int("type"); }
    int GetPort() const { return Int("port"); }
    int GetCameraType() const { return Int("camera_type"); }
    int GetChnlNo() const { return Int("chnl_no"); }
    int GetUnitType() const { return Int("unit_type"); }
    int GetDeviceType() const { return Int("device_type"); }
    int GetStatus() const { return Int("status"); }
    uint64_t GetChnlRight() const { return m_node.attribute("chnl_right").as_ullong(0); }

    TreeXmlNode FirstChild() const { return TreeXmlNode(m_node.first_child()); }
    TreeXmlNode LastChild() const { return TreeXmlNode(m_node.last_child()); }
    TreeXmlNode NextSibling() const { return TreeXmlNode(m_node.next_sibling()); }
    TreeXmlNode PreviousSibling() const { return TreeXmlNode(m_node.previous_sibling()); }
    TreeXmlNode Parent() const { return TreeXmlNode(m_node.parent()); }

private:
    std::string Text(const char* name) const { return m_node.attribute(name).as_string(""); }
    int Int(const char* name) const { return m_node.attribute(name).as_int(0); }

    pugi::xml_node m_node;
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
    explicit TreeXmlTextWriter(size_t pieceBytes = 0);
    TreeXmlTextWriter(const TreeXmlTextWriter&) = delete;
    TreeXmlTextWriter& operator=(const TreeXmlTextWriter&) = delete;

    Element Document() { return Element(this, 0); }
    // Closes what is open and hands the text over; the writer is left empty.
    std::string Take();
    // The same in its pieces, in order (none empty).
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
    void Indent(size_t depth);

    // Whole pieces of the text, then the one being filled: a large text is
    // never copied into a buffer twice its size while it grows.
    std::vector<std::string> m_pieces;
    std::string m_piece;
    std::vector<Open> m_open;
    size_t m_pieceBytes;
    size_t m_nextPieceBytes;
};

} // namespace Wyn
