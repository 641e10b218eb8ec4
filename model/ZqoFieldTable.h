#pragma once
// The attributes a node kind adds to its base, one row per field: the
// attribute's name, the node's member and the member of the kind's record.
// Reading, writing, copying and the record copies of a kind all walk its rows.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <pugixml.hpp>

#include "model/ZqoAttrTable.h"
#include "model/ZqoText.h"
#include "model/ZqoXml.h"
#include "qbx/DStr.h"

namespace Zqo {

// Record of a kind whose fields reach no record.
struct ZqoNoRecord {};

// Camera type of encoder and TV-wall input channels: text in the node, integer in the record.
int CameraTypeToInt(std::string_view text);
const char* CameraTypeToText(int value);

template <class Node, class Record>
class ZqoFieldTable {
public:
    enum {
        NO_WRITE = 1,     // read, never written
        NO_COPY = 2,      // CopyFrom leaves it
        RESET_ABSENT = 4, // an element without it resets it (empty text, or the row's number)
        SET_IF_ANY = 8,   // an empty record text leaves it
        CAMERA = 16,      // camera-type text in the node, its number in the record
    };

    struct Row {
        const char* name;
        ZqoText Node::*text;
        int Node::*number;
        qbx::DStr Record::*recText;
        int32_t Record::*recNumber;
        int (*parse)(const char*); // the number of an attribute text (else as_int)
        const char* (*print)(int); // the text written for the number (else the number)
        int flags;
        int value; // RESET_ABSENT number; the constant of a fixed row
    };

    static Row Text(const char* name, ZqoText Node::*f, qbx::DStr Record::*r = nullptr, int flags = 0)
    {
        return Row{name, f, nullptr, r, nullptr, nullptr, nullptr, flags, 0};
    }
    static Row Number(const char* name, int Node::*f, int32_t Record::*r = nullptr, int flags = 0, int absent = 0)
    {
        return Row{name, nullptr, f, nullptr, r, nullptr, nullptr, flags, absent};
    }
    static Row Coded(const char* name, int Node::*f, int (*parse)(const char*), const char* (*print)(int), int flags,
                     int absent)
    {
        return Row{name, nullptr, f, nullptr, nullptr, parse, print, flags, absent};
    }
    static Row Camera(const char* name, ZqoText Node::*f, int32_t Record::*r, int flags = 0)
    {
        return Row{name, f, nullptr, nullptr, r, nullptr, nullptr, flags | CAMERA, 0};
    }
    // Written as value, read into nothing.
    static Row Fixed(const char* name, int value)
    {
        return Row{name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, value};
    }

    // Attribute indexes of the rows follow base's.
    ZqoFieldTable(const ZqoAttrTable& base, std::initializer_list<Row> rows)
        : m_first(base.Size()), m_rows(rows), m_attrs(base, Names(m_rows))
    {
        for (const Row& row : m_rows)
            m_resets |= (row.flags & RESET_ABSENT) != 0;
    }

    const ZqoAttrTable& Attrs() const { return m_attrs; }

    // i indexes Attrs(); false for a name of the base. padded: a is of a
    // padded tree.
    bool Read(Node& n, int i, const ZqoElemAttr& a, bool padded = false) const
    {
        const int k = i - m_first;
        if (k < 0)
            return false;
        const Row& row = m_rows[k];
        if (row.text)
            SetText(n.*row.text, a, padded);
        else if (row.number)
            n.*row.number = row.parse ? row.parse(a.value) : AttrInt(a.value);
        return true;
    }

    void ResetAbsent(Node& n, const ZqoAttrSeen& seen) const
    {
        if (!m_resets)
            return;
        for (size_t k = 0; k < m_rows.size(); ++k) {
            const Row& row = m_rows[k];
            if (!(row.flags & RESET_ABSENT) || seen.Has(m_first + static_cast<int>(k)))
                continue;
            if (row.text)
                (n.*row.text).clear();
            else if (row.number)
                n.*row.number = row.value;
        }
    }

    void Write(const Node& n, pugi::xml_node e) const
    {
        for (const Row& row : m_rows) {
            if (row.flags & NO_WRITE)
                continue;
            if (row.text)
                PutAttr(e, row.name, n.*row.text);
            else if (!row.number)
                PutAttr(e, row.name, row.value);
            else if (row.print)
                PutAttr(e, row.name, row.print(n.*row.number));
            else
                PutAttr(e, row.name, n.*row.number);
        }
    }

    void Copy(Node& to, const Node& from) const
    {
        for (const Row& row : m_rows) {
            if (row.flags & NO_COPY)
                continue;
            if (row.text)
                to.*row.text = from.*row.text;
            else if (row.number)
                to.*row.number = from.*row.number;
        }
    }

    void Get(const Node& n, Record& r) const
    {
        for (const Row& row : m_rows) {
            if (row.flags & CAMERA)
                r.*row.recNumber = CameraTypeToInt(n.*row.text);
            else if (row.recText)
                r.*row.recText = n.*row.text;
            else if (row.recNumber)
                r.*row.recNumber = n.*row.number;
        }
    }

    void Set(Node& n, const Record& r) const
    {
        for (const Row& row : m_rows) {
            if (row.flags & CAMERA)
                n.*row.text = CameraTypeToText(r.*row.recNumber);
            else if (row.recText && (!(row.flags & SET_IF_ANY) || !(r.*row.recText).empty()))
                n.*row.text = r.*row.recText;
            else if (row.recNumber)
                n.*row.number = r.*row.recNumber;
        }
    }

private:
    static std::vector<const char*> Names(const std::vector<Row>& rows)
    {
        std::vector<const char*> names;
        for (const Row& row : rows)
            names.push_back(row.name);
        return names;
    }

    int m_first;
    std::vector<Row> m_rows;
    ZqoAttrTable m_attrs;
    bool m_resets = false; // a row has RESET_ABSENT
};

} // namespace Zqo
