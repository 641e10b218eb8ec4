#include "components/AlarmAnalyse/XMLAlarmParser.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "components/AlarmAnalyse/XmlFields.h"

namespace {

namespace pugi = qbx::pugi;
using alarmxml::ToInt32;

const unsigned kFirstPrintBuffer = 2097152;

void SetU32(pugi::xml_node e, const char* name, int32_t v)
{
    e.append_attribute(name).set_value(unsigned(uint32_t(v)));
}

void SetId(pugi::xml_node e, uint64_t id)
{
    e.append_attribute("schemeID").set_value((unsigned long long)id);
}

void AddCdata(pugi::xml_node parent, const char* name, const std::string& text)
{
    parent.append_child(name).append_child(pugi::node_cdata).set_value(text.c_str());
}

void AddTimeText(pugi::xml_node parent, const char* name, int32_t h, int32_t m, int32_t s)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", h, m, s);
    parent.append_child(name).append_child(pugi::node_pcdata).set_value(text);
}

void WriteMetadata(pugi::xml_node root, const AlarmMetadata& m)
{
    pugi::xml_node e = root.append_child("AlarmMetadata");
    SetId(e, m.schemeId);
    SetU32(e, "templateID", m.templateId);
    e.append_attribute("toDomain") = m.toDomain.c_str();
    e.append_attribute("schemeName") = m.schemeName.c_str();
    SetU32(e, "configType", m.configType);
    for (const std::string& o : m.others)
        AddCdata(e, "Other", o);
}

void WritePeriod(pugi::xml_node root, const AlarmPeriod& p)
{
    pugi::xml_node e = root.append_child("AlarmPeriod");
    SetId(e, p.schemeId);
    e.append_attribute("toDomain") = p.toDomain.c_str();
    for (const AlarmPeriodTime& t : p.times) {
        pugi::xml_node te = e.append_child("Time");
        SetU32(te, "id", t.id);
        AddTimeText(te, "BeginTime", t.beginHour, t.beginMinute, t.beginSecond);
        AddTimeText(te, "EndTime", t.endHour, t.endMinute, t.endSecond);
        te.append_child("AlarmGrade")
            .append_child(pugi::node_pcdata)
            .set_value(std::to_string(uint32_t(t.grade)).c_str());
    }
}

void WriteLink(pugi::xml_node root, const AlarmLink& l)
{
    pugi::xml_node e = root.append_child("AlarmLink");
    SetId(e, l.schemeId);
    SetU32(e, "ruleID", l.ruleId);
    e.append_attribute("toDomain") = l.toDomain.c_str();
    for (const std::string& t : l.todos)
        AddCdata(e, "Todo", t);
}

void WriteEnable(pugi::xml_node root, const AlarmEnable& r)
{
    pugi::xml_node e = root.append_child("AlarmEnable");
    SetId(e, r.schemeId);
    SetU32(e, "ruleID", r.ruleId);
    e.append_attribute("toDomain") = r.toDomain.c_str();
    pugi::xml_node types = e.append_child("Type");
    for (const auto& t : r.alarmTypes) {
        pugi::xml_node te = types.append_child("AlarmType");
        SetU32(te, "type", t.first);
        te.append_attribute("baseType") = t.second.c_str();
    }
    if (!r.devices.empty() || !r.departments.empty()) {
        pugi::xml_node obj = e.append_child("Object");
        for (const auto& d : r.devices) {
            pugi::xml_node de = obj.append_child("Device");
            de.append_attribute("id") = d.first.c_str();
            for (int32_t n : d.second.inputs)
                SetU32(de.append_child("Input"), "num", n);
            for (int32_t n : d.second.channels)
                SetU32(de.append_child("Channel"), "num", n);
        }
        for (const std::string& code : r.departments)
            obj.append_child("Department").append_attribute("coding") = code.c_str();
    }
    if (!r.soundFile.empty())
        e.append_child("Sound").append_child("AlarmSound").append_attribute("soundfile") = r.soundFile.c_str();
}

void Build(const AlarmSchemeData& d, int mask, pugi::xml_document& doc)
{
    alarmxml::AddDeclaration(doc, "version", "encoding", "utf-8");
    pugi::xml_node root = doc.append_child("Alarm");
    if (mask & ALARM_SECTION_METADATA)
        for (const auto& m : d.Metadata())
            WriteMetadata(root, *m);
    if (mask & ALARM_SECTION_PERIOD)
        for (const auto& p : d.Periods())
            WritePeriod(root, *p);
    if (mask & ALARM_SECTION_LINK)
        for (const auto& l : d.Links())
            WriteLink(root, *l);
    if (mask & ALARM_SECTION_ENABLE)
        for (const auto& e : d.Enables())
            WriteEnable(root, *e);
}

// "H:M:S", split at the first and the last colon; "H:M" and "H" read the
// parts they have; a leading colon reads as 00:00:00.
void ReadTime(const char* text, int32_t& h, int32_t& m, int32_t& s)
{
    h = m = s = 0;
    if (!text || text[0] == ':')
        return;
    const char* first = std::strchr(text, ':');
    const char* last = std::strrchr(text, ':');
    h = ToInt32(text);
    if (!first)
        return;
    m = ToInt32(first + 1);
    if (last != first)
        s = ToInt32(last + 1);
}

int ReadMetadata(AlarmSchemeData& d, pugi::xml_node e, uint64_t id)
{
    qbx::DRef<AlarmMetadata> m = d.AddMetadata(id);
    pugi::xml_attribute t = e.attribute("templateID");
    if (!t)
        return 4;
    m->templateId = ToInt32(t.value());
    if (pugi::xml_attribute a = e.attribute("toDomain"))
        m->toDomain = a.value();
    if (pugi::xml_attribute a = e.attribute("schemeName"))
        m->schemeName = a.value();
    if (pugi::xml_attribute a = e.attribute("configType"))
        m->configType = ToInt32(a.value());
    for (pugi::xml_node o = e.child("Other"); o; o = o.next_sibling("Other"))
        m->others.push_back(o.text().get());
    return 0;
}

int ReadPeriod(AlarmSchemeData& d, pugi::xml_node e, uint64_t id)
{
    qbx::DRef<AlarmPeriod> p = d.AddPeriod(id);
    if (pugi::xml_attribute a = e.attribute("toDomain"))
        p->toDomain = a.value();
    for (pugi::xml_node te = e.child("Time"); te; te = te.next_sibling("Time")) {
        pugi::xml_attribute tid = te.attribute("id");
        if (!tid)
            return 4;
        AlarmPeriodTime t;
        t.id = ToInt32(tid.value());
        for (pugi::xml_node c = te.first_child(); c; c = c.next_sibling()) {
            if (std::strcmp(c.name(), "BeginTime") == 0)
                ReadTime(c.text().get(), t.beginHour, t.beginMinute, t.beginSecond);
            else if (std::strcmp(c.name(), "EndTime") == 0)
                ReadTime(c.text().get(), t.endHour, t.endMinute, t.endSecond);
            else if (std::strcmp(c.name(), "AlarmGrade") == 0)
                t.grade = ToInt32(c.text().get());
        }
        p->times.push_back(t);
    }
    return 0;
}

int ReadLink(AlarmSchemeData& d, pugi::xml_node e, uint64_t id)
{
    qbx::DRef<AlarmLink> l = d.AddLink(id);
    if (pugi::xml_attribute a = e.attribute("ruleID"))
        l->ruleId = ToInt32(a.value());
    if (pugi::xml_attribute a = e.attribute("toDomain"))
        l->toDomain = a.value();
    for (pugi::xml_node t = e.child("Todo"); t; t = t.next_sibling("Todo"))
        l->todos.push_back(t.text().get());
    return 0;
}

int ReadTypes(AlarmEnable& r, pugi::xml_node e)
{
    for (pugi::xml_node t = e.child("AlarmType"); t; t = t.next_sibling("AlarmType")) {
        pugi::xml_attribute type = t.attribute("type");
        pugi::xml_attribute base = t.attribute("baseType");
        if (!type || !base)
            return 4;
        int32_t v = ToInt32(type.value());
        if (v == 0)
            return 4;
        r.alarmTypes[v] = base.value();
    }
    return 0;
}

int ReadObject(AlarmEnable& r, pugi::xml_node e)
{
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
        if (std::strcmp(c.name(), "Device") == 0) {
            pugi::xml_attribute id = c.attribute("id");
            if (!id)
                return 4;
            AlarmEnableDevice* dev = r.FindDevice(id.value());
            if (!dev)
                dev = r.AddDevice(id.value());
            for (pugi::xml_node n = c.first_child(); n; n = n.next_sibling()) {
                bool input = std::strcmp(n.name(), "Input") == 0;
                if (!input && std::strcmp(n.name(), "Channel") != 0)
                    continue;
                pugi::xml_attribute num = n.attribute("num");
                if (!num)
                    return 4;
                (input ? dev->inputs : dev->channels).push_back(ToInt32(num.value()));
            }
        } else if (std::strcmp(c.name(), "Department") == 0) {
            pugi::xml_attribute code = c.attribute("coding");
            if (!code)
                return 4;
            r.departments.push_back(code.value());
        }
    }
    return 0;
}

int ReadSound(AlarmEnable& r, pugi::xml_node e)
{
    pugi::xml_node s = e.child("AlarmSound");
    if (!s)
        return 0;
    pugi::xml_attribute f = s.attribute("soundfile");
    if (!f)
        return 4;
    r.soundFile = f.value();
    return 0;
}

int ReadEnable(AlarmSchemeData& d, pugi::xml_node e, uint64_t id)
{
    qbx::DRef<AlarmEnable> r = d.AddEnable(id);
    if (pugi::xml_attribute a = e.attribute("ruleID"))
        r->ruleId = ToInt32(a.value());
    if (pugi::xml_attribute a = e.attribute("toDomain"))
        r->toDomain = a.value();
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
        int rc = 0;
        if (std::strcmp(c.name(), "Type") == 0)
            rc = ReadTypes(*r, c);
        else if (std::strcmp(c.name(), "Object") == 0)
            rc = ReadObject(*r, c);
        else if (std::strcmp(c.name(), "Sound") == 0)
            rc = ReadSound(*r, c);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int ReadRoot(AlarmSchemeData& d, const pugi::xml_document& doc)
{
    pugi::xml_node root = doc.child("Alarm");
    if (!root)
        return 2;
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        int (*reader)(AlarmSchemeData&, pugi::xml_node, uint64_t) = nullptr;
        if (std::strcmp(c.name(), "AlarmEnable") == 0)
            reader = &ReadEnable;
        else if (std::strcmp(c.name(), "AlarmPeriod") == 0)
            reader = &ReadPeriod;
        else if (std::strcmp(c.name(), "AlarmLink") == 0)
            reader = &ReadLink;
        else if (std::strcmp(c.name(), "AlarmMetadata") == 0)
            reader = &ReadMetadata;
        if (!reader)
            continue;
        pugi::xml_attribute id = c.attribute("schemeID");
        if (!id)
            return 4;
        int rc = reader(d, c, id.as_ullong());
        if (rc != 0)
            return rc;
    }
    return 0;
}

} // namespace

int XMLAlarmParser::ParseFile(const char* path)
{
    if (!m_document || !path)
        return 1;
    pugi::xml_document doc;
    if (!doc.load_file(path))
        return 1;
    return ReadRoot(*m_document, doc);
}

int XMLAlarmParser::SaveFile(const char* path, int sectionMask)
{
    if (!m_document || !path)
        return 1;
    pugi::xml_document doc;
    Build(*m_document, sectionMask, doc);
    return doc.save_file(path, "\t", pugi::format_default, pugi::encoding_utf8) ? 0 : 1;
}

int XMLAlarmParser::ParseBuffer(const char* text, int length, bool inPlace)
{
    if (!m_document)
        return 3;
    pugi::xml_document doc;
    if (!alarmxml::Load(doc, text, length, inPlace))
        return 3;
    return ReadRoot(*m_document, doc);
}

int XMLAlarmParser::SaveBuffer(char* buffer, unsigned capacity, int& length, int sectionMask)
{
    if (!buffer)
        return 2;
    pugi::xml_document doc;
    if (m_document)
        Build(*m_document, sectionMask, doc);
    else
        Build(AlarmSchemeData(), sectionMask, doc);
    return alarmxml::PrintInto(doc, buffer, capacity, length) ? 0 : 5;
}

bool XMLAlarmParser::Print(AlarmSchemeData* document, int sectionMask, std::string& text)
{
    XMLAlarmParser parser(document);
    std::vector<char> buffer(kFirstPrintBuffer, '\0');
    int length = 0;
    int rc = parser.SaveBuffer(buffer.data(), unsigned(buffer.size()), length, sectionMask);
    if (rc != 0 || length < 1) {
        if (length < 1)
            return false;
        buffer.assign(size_t(length) + 1, '\0');
        if (parser.SaveBuffer(buffer.data(), unsigned(buffer.size()), length, sectionMask) != 0)
            return false;
    }
    text.assign(buffer.data(), size_t(length));
    return true;
}
