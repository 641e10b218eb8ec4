#include "ui/localconfig/LocalConfigSection.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

const char* const kSections[] = {"WndShowInfo", "BaseSettingInfo", "PicAccessInfo", "RecordConfig",
                                 "AlarmInfo",   "TalkConfInfo",    "ShowSetting",   "ProgressModule",
                                 "SmartWnd",    "AlarmSchedule",   "SMSConfig",     "TaskConfig"};

bool HasSection(const pugi::xml_node& parent)
{
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        for (const char* s : kSections) {
            if (strcmp(n.name(), s) == 0)
                return true;
        }
    }
    return false;
}

// An element name (UTF-8) compared with the names read, without making a
// string of it when it is ASCII, as the settings' names are.
class Name {
public:
    explicit Name(const char* name) : m_latin(name)
    {
        for (const char* p = name; p && *p; ++p)
            if (static_cast<unsigned char>(*p) >= 0x80) {
                m_utf8 = QString::fromUtf8(name);
                m_ascii = false;
                break;
            }
    }
    bool Is(const QString& read) const { return m_ascii ? read == m_latin : read == m_utf8; }

private:
    QLatin1String m_latin;
    QString m_utf8;
    bool m_ascii = true;
};

} // namespace

QString LocalConfigSection::DefaultPath()
{
    return QDir::currentPath() + QStringLiteral("/Config.xml");
}

pugi::xml_node LocalConfigSection::SectionsOf(const pugi::xml_document& doc)
{
    if (HasSection(doc))
        return doc;
    pugi::xml_node root = doc.document_element();
    int elements = 0;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        elements += n.type() == pugi::node_element ? 1 : 0;
    if (elements == 1 && HasSection(root))
        return root;
    return doc;
}

int LocalConfigSection::Number(const char* text, bool* clean)
{
    if (!text)
        text = "";
    errno = 0;
    char* end = nullptr;
    long long v = strtoll(text, &end, 10);
    bool whole = end != text;
    if (errno == ERANGE)
        whole = false;
    while (whole && *end && (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n'))
        ++end;
    if (*end)
        whole = false;
    if (v > INT_MAX) {
        v = INT_MAX;
        whole = false;
    } else if (v < INT_MIN) {
        v = INT_MIN;
        whole = false;
    }
    if (clean)
        *clean = whole;
    return int(v);
}

LocalConfigSection LocalConfigSection::Read(const char* section, const QString& path, bool* parsed)
{
    if (parsed)
        *parsed = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QBX_INFO("LocalConfigSection", "%s cannot be read: no %s settings", path.toUtf8().constData(), section);
        return LocalConfigSection();
    }
    const QByteArray bytes = file.readAll();
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    if (!r) {
        QBX_ERROR("LocalConfigSection", "%s does not parse (%s): no %s settings", path.toUtf8().constData(),
                  r.description(), section);
        return LocalConfigSection();
    }
    if (parsed)
        *parsed = true;
    return FromNode(SectionsOf(doc).child(section));
}

LocalConfigSection LocalConfigSection::FromNode(const pugi::xml_node& section)
{
    LocalConfigSection s;
    for (pugi::xml_node n = section.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element)
            s.m_items.emplace_back(QString::fromUtf8(n.name()), QString::fromUtf8(n.child_value()));
    }
    return s;
}

const QString* LocalConfigSection::Find(const char* name) const
{
    const Name key(name);
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (key.Is(it->first))
            return &it->second;
    }
    return nullptr;
}

const QString* LocalConfigSection::FindFirst(const char* name) const
{
    const Name key(name);
    for (const auto& item : m_items) {
        if (key.Is(item.first))
            return &item.second;
    }
    return nullptr;
}

bool LocalConfigSection::Has(const char* name) const
{
    return Find(name) != nullptr;
}

QString LocalConfigSection::Text(const char* name, const QString& fallback) const
{
    const QString* v = Find(name);
    return v ? *v : fallback;
}

int LocalConfigSection::Int(const char* name, int fallback) const
{
    const QString* v = Find(name);
    return v ? Number(v->toUtf8().constData()) : fallback;
}

bool LocalConfigSection::Switch(const char* name, bool fallback) const
{
    const QString* v = Find(name);
    return v ? Number(v->toUtf8().constData()) != 0 : fallback;
}

bool LocalConfigSection::FirstSwitch(const char* name, bool fallback) const
{
    const QString* v = FindFirst(name);
    return v ? Number(v->toUtf8().constData()) != 0 : fallback;
}

LocalConfigSection LocalConfigSection::ReadSectionOf(LocalConfigKey key, const QString& path, bool* parsed)
{
    const char* section = LocalConfigKeySection(key);
    if (!section) {
        if (parsed)
            *parsed = false;
        return LocalConfigSection();
    }
    return Read(section, path, parsed);
}

bool LocalConfigSection::Has(LocalConfigKey key) const
{
    const char* name = LocalConfigKeyElement(key);
    return name && Has(name);
}

int LocalConfigSection::Int(LocalConfigKey key, int fallback) const
{
    const char* name = LocalConfigKeyElement(key);
    return name ? Int(name, fallback) : fallback;
}

bool LocalConfigSection::Switch(LocalConfigKey key, bool fallback) const
{
    const char* name = LocalConfigKeyElement(key);
    return name ? Switch(name, fallback) : fallback;
}

bool LocalConfigSection::FirstSwitch(LocalConfigKey key, bool fallback) const
{
    const char* name = LocalConfigKeyElement(key);
    return name ? FirstSwitch(name, fallback) : fallback;
}

} // namespace Wyn
