#pragma once
// The one reader of "Config.xml" for everybody but its parser: the elements of
// one section, looked up by exact name. The file's sections stand side by side
// at the top level; a file whose sections sit under one root element is read
// the same way.
#include <QString>
#include <utility>
#include <vector>

#include "ui/localconfig/LocalConfigKeys.h"

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Wyn {

class LocalConfigSection {
public:
    // The settings file of the control: current directory + "/Config.xml".
    static QString DefaultPath();
    // The section's elements from the file; none when the file does not parse
    // or has no such section (the first of that name counts). *parsed tells
    // whether the file could be read and parsed.
    static LocalConfigSection Read(const char* section, const QString& path = DefaultPath(), bool* parsed = nullptr);
    // The elements of the section that holds key's setting.
    static LocalConfigSection ReadSectionOf(LocalConfigKey key, const QString& path = DefaultPath(),
                                            bool* parsed = nullptr);
    // The section's elements from a section node.
    static LocalConfigSection FromNode(const pugi::xml_node& section);

    // The node that holds the sections of a parsed file: the document itself,
    // or its one root element when the sections sit under it.
    static pugi::xml_node SectionsOf(const pugi::xml_document& doc);
    // A number as the file writes it: the leading decimal digits with an
    // optional sign (0 when there are none), held to the range of int; *clean
    // tells whether the whole text was that number.
    static int Number(const char* text, bool* clean = nullptr);

    bool IsEmpty() const { return m_items.empty(); }
    bool Has(const char* name) const;
    // The element's text, null when there is none; a later element of the same name wins.
    const QString* Find(const char* name) const;
    // The element's text; a later element of the same name wins.
    QString Text(const char* name, const QString& fallback = QString()) const;
    int Int(const char* name, int fallback) const;
    bool Switch(const char* name, bool fallback) const;
    // As Switch, but the first element of that name decides.
    bool FirstSwitch(const char* name, bool fallback) const;
    // The same by key, through the key's element name.
    bool Has(LocalConfigKey key) const;
    int Int(LocalConfigKey key, int fallback) const;
    bool Switch(LocalConfigKey key, bool fallback) const;
    bool FirstSwitch(LocalConfigKey key, bool fallback) const;
    // The elements' names and texts, in file order.
    const std::vector<std::pair<QString, QString>>& Items() const { return m_items; }

private:
    const QString* FindFirst(const char* name) const;
    std::vector<std::pair<QString, QString>> m_items;
};

} // namespace Wyn
