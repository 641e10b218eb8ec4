#include "components/AlarmAnalyse/AlarmTypeInfo.h"

#include <cstring>

#include "components/AlarmAnalyse/XmlFields.h"

namespace {

namespace pugi = qbx::pugi;

AlarmTypeTable& Table()
{
    static AlarmTypeTable table;
    return table;
}

int ReadTypes(AlarmTypeInfoMap& entries, const pugi::xml_document& doc)
{
    pugi::xml_node root = doc.child("AlarmTypeInfo");
    if (!root)
        return 2;
    for (pugi::xml_node t = root.child("Type"); t; t = t.next_sibling("Type")) {
        pugi::xml_attribute id = t.attribute("id"), name = t.attribute("name"), file = t.attribute("file");
        if (!id || !name || !file)
            return 4;
        int32_t type = alarmxml::ToInt32(id.value());
        entries[type] = AlarmNotice{type, name.value(), file.value()};
    }
    return 0;
}

void Build(const AlarmTypeInfoMap& entries, pugi::xml_document& doc)
{
    alarmxml::AddDeclaration(doc, "Version", "Encoding", "UTF-8");
    pugi::xml_node root = doc.append_child("AlarmTypeInfo");
    for (const auto& e : entries) {
        pugi::xml_node t = root.append_child("Type");
        t.append_attribute("id").set_value(int(e.first));
        t.append_attribute("name") = e.second.name.c_str();
        t.append_attribute("file") = e.second.file.c_str();
    }
}

} // namespace

int AlarmTypeTable::LoadFile(const char* path)
{
    pugi::xml_document doc;
    if (!path || !doc.load_file(path))
        return 1;
    return ReadTypes(m_entries, doc);
}

int AlarmTypeTable::LoadBuffer(const char* text, int length)
{
    pugi::xml_document doc;
    if (!alarmxml::Load(doc, text, length))
        return 3;
    return ReadTypes(m_entries, doc);
}

int AlarmTypeTable::SaveFile(const char* path) const
{
    pugi::xml_document doc;
    Build(m_entries, doc);
    return path && doc.save_file(path, "\t", pugi::format_default, pugi::encoding_utf8) ? 0 : 1;
}

int AlarmTypeTable::SaveBuffer(char* buffer, unsigned capacity, int& length) const
{
    if (!buffer)
        return 2;
    pugi::xml_document doc;
    Build(m_entries, doc);
    return alarmxml::PrintInto(doc, buffer, capacity, length) ? 0 : 3;
}

void GetAlarmTypeInfoMap(AlarmTypeInfoMap& out, int32_t language)
{
    AlarmTypeTable& t = Table();
    if (t.Empty()) {
        if (language == 1)
            t.LoadFile("./AlarmTypeInfo_zh.xml");
        else if (language == 2)
            t.LoadFile("./AlarmTypeInfo_en.xml");
    }
    for (const auto& e : t.Entries())
        out[e.first] = e.second;
}

std::string GetAlarmTypeName(int32_t type)
{
    AlarmTypeTable& t = Table();
    if (t.Empty())
        t.LoadFile("./AlarmTypeInfo_zh.xml");
    auto it = t.Entries().find(type);
    return it == t.Entries().end() ? std::string() : it->second.name;
}

void SetAlarmTypeInfo(const AlarmNotice& notice)
{
    Table().Set(notice);
}

bool IsAlarmTypeInfoEmpty()
{
    return Table().Empty();
}

int LoadAlarmTypeInfoFile(const char* path)
{
    return Table().LoadFile(path);
}

int LoadAlarmTypeInfoBuffer(const char* text, int length)
{
    return Table().LoadBuffer(text, length);
}

int SaveAlarmTypeInfoFile(const char* path)
{
    return Table().SaveFile(path);
}

int SaveAlarmTypeInfoBuffer(char* buffer, unsigned capacity, int& length)
{
    return Table().SaveBuffer(buffer, capacity, length);
}
