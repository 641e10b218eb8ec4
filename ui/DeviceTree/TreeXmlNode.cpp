#include "ui/DeviceTree/TreeXmlNode.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace Wyn {

int TreeXmlNode::GetNodeKind() const
{
    if (m_node.type() != pugi::node_element)
        return -1;
    const char* name = m_node.name();
    if (std::strcmp(name, "Department") == 0)
        return 0;
    if (std::strcmp(name, "Device") == 0)
        return 1;
    if (std::strcmp(name, "Channel") == 0)
        return 2;
    return -1;
}

namespace {

struct FieldName {
    const char* name;
    TreeXmlNode::Field field;
};

// The fields by the first letter of their names.
const FieldName kC[] = {{"chnl_dev_id", TreeXmlNode::CHNL_DEV_ID}, {"chnl_dev_ip", TreeXmlNode::CHNL_DEV_IP},
                        {"camera_type", TreeXmlNode::CAMERA_TYPE}, {"chnl_no", TreeXmlNode::CHNL_NO},
                        {"chnl_right", TreeXmlNode::CHNL_RIGHT},   {nullptr, TreeXmlNode::FIELD_COUNT}};
const FieldName kD[] = {{"device_type", TreeXmlNode::DEVICE_TYPE}, {nullptr, TreeXmlNode::FIELD_COUNT}};
const FieldName kI[] = {{"id", TreeXmlNode::ID}, {"ip", TreeXmlNode::IP}, {nullptr, TreeXmlNode::FIELD_COUNT}};
const FieldName kM[] = {{"model", TreeXmlNode::MODEL}, {nullptr, TreeXmlNode::FIELD_COUNT}};
const FieldName kN[] = {{"name", TreeXmlNode::NAME}, {nullptr, TreeXmlNode::FIELD_COUNT}};
const FieldName kP[] = {{"password", TreeXmlNode::PASSWORD},
                        {"provider", TreeXmlNode::PROVIDER},
                        {"port", TreeXmlNode::PORT},
                        {nullptr, TreeXmlNode::FIELD_COUNT}};
const FieldName kS[] = {{"sn", TreeXmlNode::SN}, {"status", TreeXmlNode::STATUS}, {nullptr, TreeXmlNode::FIELD_COUNT}};
const FieldName kT[] = {{"type", TreeXmlNode::TYPE}, {nullptr, TreeXmlNode::FIELD_COUNT}};
const FieldName kU[] = {
    {"user", TreeXmlNode::USER}, {"unit_type", TreeXmlNode::UNIT_TYPE}, {nullptr, TreeXmlNode::FIELD_COUNT}};

// Whether the texts are the same; inline, as the names are short.
bool Same(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

TreeXmlNode::Field FieldOf(const char* name)
{
    const FieldName* names = nullptr;
    switch (name[0]) {
    case 'c': names = kC; break;
    case 'd': names = kD; break;
    case 'i': names = kI; break;
    case 'm': names = kM; break;
    case 'n': names = kN; break;
    case 'p': names = kP; break;
    case 's': names = kS; break;
    case 't': names = kT; break;
    case 'u': names = kU; break;
    default: return TreeXmlNode::FIELD_COUNT;
    }
    for (; names->name; ++names)
        if (Same(name + 1, names->name + 1))
            return names->field;
    return TreeXmlNode::FIELD_COUNT;
}

} // namespace

pugi::xml_attribute TreeXmlNode::Attribute(Field f) const
{
    if (!m_indexed)
        Index();
    return f < FIELD_COUNT ? m_fields[f] : pugi::xml_attribute();
}

void TreeXmlNode::Index() const
{
    m_indexed = true;
    for (pugi::xml_attribute a = m_node.first_attribute(); a; a = a.next_attribute()) {
        const Field f = FieldOf(a.name());
        // The first of a name counts, as for a lookup by name.
        if (f < FIELD_COUNT && !m_fields[f])
            m_fields[f] = a;
    }
}

} // namespace Wyn

namespace Wyn {

namespace {

// The largest piece, at the C library's largest threshold for mapping a
// block of its own (with its terminating byte, above it): it goes back to the
// system as soon as it is freed, and its pages are taken only as they are
// written; a tree reading the text lets its pieces go one by one.
const size_t kPieceBytes = size_t(32) << 20;
// Pieces double from this size up to the largest: a small document reserves
// no more than it needs.
const size_t kFirstPieceBytes = size_t(64) << 10;

} // namespace

TreeXmlTextWriter::TreeXmlTextWriter(size_t pieceBytes, std::function<void(std::string)> sink)
    : m_sink(std::move(sink)), m_pieceBytes(pieceBytes ? pieceBytes : kPieceBytes),
      m_nextPieceBytes(std::min(m_pieceBytes, kFirstPieceBytes))
{
    NextPiece(0);
    Put("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
}

TreeXmlTextWriter::Element TreeXmlTextWriter::Element::append_child(const char* name) const
{
    return m_writer ? m_writer->OpenElement(m_depth, name) : Element();
}

TreeXmlTextWriter::Attribute TreeXmlTextWriter::Element::append_attribute(const char* name) const
{
    return Attribute(m_writer, m_depth, name);
}

void TreeXmlTextWriter::Attribute::set_value(const char* value) const
{
    if (m_writer)
        m_writer->WriteAttribute(m_depth, m_name, value ? value : "", value ? std::strlen(value) : 0, true);
}

void TreeXmlTextWriter::Attribute::set_value(int value) const
{
    char digits[16];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    if (m_writer)
        m_writer->WriteAttribute(m_depth, m_name, digits, size_t(r.ptr - digits), false);
}

void TreeXmlTextWriter::Attribute::set_value(unsigned long long value) const
{
    char digits[24];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    if (m_writer)
        m_writer->WriteAttribute(m_depth, m_name, digits, size_t(r.ptr - digits), false);
}

TreeXmlTextWriter::Element TreeXmlTextWriter::OpenElement(size_t parentDepth, const char* name)
{
    // A parent closed already takes no more children.
    if (parentDepth > Depth())
        return Element();
    CloseTo(parentDepth);
    if (parentDepth > 0 && !m_open.back().children) {
        m_open.back().children = true;
        Put(">\n");
    }
    Indent(parentDepth);
    Put("<");
    Put(name);
    m_open.push_back({name, false});
    return Element(this, Depth());
}

void TreeXmlTextWriter::WriteAttribute(size_t depth, const char* name, const char* value, size_t length, bool escape)
{
    // Only the element written last, and only before its children.
    if (depth == 0 || depth != Depth() || m_open.back().children)
        return;
    Put(" ");
    Put(name);
    Put("=\"");
    const char* run = value;
    const char* end = value + length;
    for (const char* c = value; escape && c < end; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (ch >= 32 && ch != '&' && ch != '<' && ch != '"')
            continue;
        Put(run, size_t(c - run));
        run = c + 1;
        switch (ch) {
        case '&': Put("&amp;"); break;
        case '<': Put("&lt;"); break;
        case '"': Put("&quot;"); break;
        default: {
            const char code[] = {'&', '#', char('0' + ch / 10), char('0' + ch % 10), ';'};
            Put(code, sizeof code);
        }
        }
    }
    Put(run, size_t(end - run));
    Put("\"");
}

void TreeXmlTextWriter::CloseTo(size_t depth)
{
    while (Depth() > depth) {
        const Open e = m_open.back();
        m_open.pop_back();
        if (e.children) {
            Indent(Depth());
            Put("</");
            Put(e.name);
            Put(">\n");
        } else {
            Put(" />\n");
        }
    }
}

void TreeXmlTextWriter::Indent(size_t depth)
{
    static const char tabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    for (; depth > sizeof tabs - 1; depth -= sizeof tabs - 1)
        Put(tabs, sizeof tabs - 1);
    Put(tabs, depth);
}

void TreeXmlTextWriter::Put(const char* text)
{
    Put(text, std::strlen(text));
}

void TreeXmlTextWriter::Put(const char* text, size_t length)
{
    if (m_piece.size() + length > m_piece.capacity()) {
        if (!m_piece.empty())
            Hand(std::move(m_piece));
        NextPiece(length);
    }
    m_piece.append(text, length);
}

void TreeXmlTextWriter::NextPiece(size_t length)
{
    m_piece = std::string();
    m_piece.reserve(std::max(m_nextPieceBytes, length));
    m_nextPieceBytes = std::min(m_pieceBytes, m_nextPieceBytes * 2);
}

void TreeXmlTextWriter::Hand(std::string&& piece)
{
    if (m_sink)
        m_sink(std::move(piece));
    else
        m_pieces.push_back(std::move(piece));
}

std::string JoinTextPieces(std::vector<std::string>&& pieces)
{
    size_t total = 0;
    for (const std::string& p : pieces)
        total += p.size();
    std::string out;
    if (pieces.size() == 1) {
        out = std::move(pieces[0]);
    } else {
        out.reserve(total);
        for (std::string& p : pieces) {
            out += p;
            std::string().swap(p);
        }
    }
    pieces.clear();
    return out;
}

std::string TreeXmlTextWriter::Take()
{
    return JoinTextPieces(TakePieces());
}

std::vector<std::string> TreeXmlTextWriter::TakePieces()
{
    CloseTo(0);
    if (!m_piece.empty())
        Hand(std::move(m_piece));
    std::string().swap(m_piece);
    std::vector<std::string> out = std::move(m_pieces);
    m_pieces.clear();
    return out;
}

} // namespace Wyn
