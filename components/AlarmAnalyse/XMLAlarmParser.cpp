#include "components/AlarmAnalyse/XMLAlarmParser.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "components/AlarmAnalyse/SchemeTextReader.h"
#include "components/AlarmAnalyse/XmlFields.h"
#include "components/AlarmAnalyse/XmlOut.h"

namespace {

namespace pugi = qbx::pugi;
using alarmxml::ToInt32;

using alarmxml::XmlOut;

// 32-bit numbers are written as their unsigned value.
uint64_t U32(int32_t v)
{
    return uint32_t(v);
}

void TimeText(XmlOut& out, const char* name, int32_t h, int32_t m, int32_t sec)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", h, m, sec);
    out.Open(3, name);
    out.Text(name, text);
}

void WriteMetadata(XmlOut& out, const AlarmMetadata& m)
{
    out.Open(1, "AlarmMetadata");
    out.Attr("schemeID", m.schemeId);
    out.Attr("templateID", U32(m.templateId));
    out.Attr("toDomain", m.toDomain.c_str());
    out.Attr("schemeName", m.schemeName.c_str());
    out.Attr("configType", U32(m.configType));
    if (m.others.empty())
        return out.EndEmpty();
    out.EndOpen();
    for (const std::string& o : m.others) {
        out.Open(2, "Other");
        out.Cdata("Other", o.c_str());
    }
    out.Close(1, "AlarmMetadata");
}

void WritePeriod(XmlOut& out, const AlarmPeriod& p)
{
    out.Open(1, "AlarmPeriod");
    out.Attr("schemeID", p.schemeId);
    out.Attr("toDomain", p.toDomain.c_str());
    if (p.times.empty())
        return out.EndEmpty();
    out.EndOpen();
    for (const AlarmPeriodTime& t : p.times) {
        out.Open(2, "Time");
        out.Attr("id", U32(t.id));
        out.EndOpen();
        TimeText(out, "BeginTime", t.beginHour, t.beginMinute, t.beginSecond);
        TimeText(out, "EndTime", t.endHour, t.endMinute, t.endSecond);
        out.Open(3, "AlarmGrade");
        out.Text("AlarmGrade", std::to_string(uint32_t(t.grade)).c_str());
        out.Close(2, "Time");
    }
    out.Close(1, "AlarmPeriod");
}

void WriteLink(XmlOut& out, const AlarmLink& l)
{
    out.Open(1, "AlarmLink");
    out.Attr("schemeID", l.schemeId);
    out.Attr("ruleID", U32(l.ruleId));
    out.Attr("toDomain", l.toDomain.c_str());
    if (l.todos.empty())
        return out.EndEmpty();
    out.EndOpen();
    for (const std::string& t : l.todos) {
        out.Open(2, "Todo");
        out.Cdata("Todo", t.c_str());
    }
    out.Close(1, "AlarmLink");
}

void WriteEnable(XmlOut& out, const AlarmEnable& r)
{
    out.Open(1, "AlarmEnable");
    out.Attr("schemeID", r.schemeId);
    out.Attr("ruleID", U32(r.ruleId));
    out.Attr("toDomain", r.toDomain.c_str());
    out.EndOpen();
    out.Open(2, "Type");
    if (r.alarmTypes.empty()) {
        out.EndEmpty();
    } else {
        out.EndOpen();
        for (const auto& t : r.alarmTypes) {
            out.Open(3, "AlarmType");
            out.Attr("type", U32(t.type));
            out.Attr("baseType", r.alarmTypes.TextOf(t));
            out.EndEmpty();
        }
        out.Close(2, "Type");
    }
    if (!r.devices.empty() || !r.departments.empty()) {
        out.Open(2, "Object");
        out.EndOpen();
        for (const auto& d : r.devices) {
            out.Open(3, "Device");
            out.Attr("id", d.first.c_str());
            if (d.second.inputs.empty() && d.second.channels.empty()) {
                out.EndEmpty();
                continue;
            }
            out.EndOpen();
            for (int32_t n : d.second.inputs) {
                out.Open(4, "Input");
                out.Attr("num", U32(n));
                out.EndEmpty();
            }
            for (int32_t n : d.second.channels) {
                out.Open(4, "Channel");
                out.Attr("num", U32(n));
                out.EndEmpty();
            }
            out.Close(3, "Device");
        }
        for (const std::string& code : r.departments) {
            out.Open(3, "Department");
            out.Attr("coding", code.c_str());
            out.EndEmpty();
        }
        out.Close(2, "Object");
    }
    if (!r.soundFile.empty()) {
        out.Open(2, "Sound");
        out.EndOpen();
        out.Open(3, "AlarmSound");
        out.Attr("soundfile", r.soundFile.c_str());
        out.EndEmpty();
        out.Close(2, "Sound");
    }
    out.Close(1, "AlarmEnable");
}

void Write(const AlarmSchemeData& d, int mask, pugi::xml_writer& writer)
{
    XmlOut out(writer);
    out.Declaration("utf-8");
    const bool any = ((mask & ALARM_SECTION_METADATA) && !d.Metadata().empty()) ||
                     ((mask & ALARM_SECTION_PERIOD) && !d.Periods().empty()) ||
                     ((mask & ALARM_SECTION_LINK) && !d.Links().empty()) ||
                     ((mask & ALARM_SECTION_ENABLE) && !d.Enables().empty());
    out.Open(0, "Alarm");
    if (!any)
        return out.EndEmpty();
    out.EndOpen();
    if (mask & ALARM_SECTION_METADATA)
        for (const auto& m : d.Metadata())
            WriteMetadata(out, *m);
    if (mask & ALARM_SECTION_PERIOD)
        for (const auto& p : d.Periods())
            WritePeriod(out, *p);
    if (mask & ALARM_SECTION_LINK)
        for (const auto& l : d.Links())
            WriteLink(out, *l);
    if (mask & ALARM_SECTION_ENABLE)
        for (const auto& e : d.Enables())
            WriteEnable(out, *e);
    out.Close(0, "Alarm");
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
                alarmxml::ReadTime(c.text().get(), t.beginHour, t.beginMinute, t.beginSecond);
            else if (std::strcmp(c.name(), "EndTime") == 0)
                alarmxml::ReadTime(c.text().get(), t.endHour, t.endMinute, t.endSecond);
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

// Equal texts, compared in line (these run once per element and attribute).
inline bool Same(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

int ReadTypes(AlarmEnable& r, pugi::xml_node e)
{
    // The first "type" and "baseType" of each entry, found in one pass.
    struct Item {
        int32_t type;
        const char* base;
        size_t size;
    };
    std::vector<Item> items;
    size_t textBytes = 0;
    int rc = 0;
    for (pugi::xml_node t = e.first_child(); t; t = t.next_sibling()) {
        if (!Same(t.name(), "AlarmType"))
            continue;
        const char* type = nullptr;
        const char* base = nullptr;
        for (pugi::xml_attribute a = t.first_attribute(); a && !(type && base); a = a.next_attribute()) {
            const char* name = a.name();
            if (!type && Same(name, "type"))
                type = a.value();
            else if (!base && Same(name, "baseType"))
                base = a.value();
        }
        const int32_t v = type && base ? ToInt32(type) : 0;
        if (v == 0) {
            rc = 4;
            break;
        }
        items.push_back(Item{v, base, std::strlen(base)});
        textBytes += items.back().size + 1;
    }
    r.alarmTypes.Reserve(items.size(), textBytes);
    for (const Item& item : items)
        r.alarmTypes.Append(item.type, item.base, item.size);
    r.alarmTypes.Settle();
    return rc;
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
    pugi::xml_string_writer text;
    Write(*m_document, sectionMask, text);
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return 1;
    bool written = std::fwrite(text.result.data(), 1, text.result.size(), f) == text.result.size();
    return std::fclose(f) == 0 && written ? 0 : 1;
}

int XMLAlarmParser::ParseBuffer(const char* text, int length, bool inPlace)
{
    if (!m_document || !text || length < 0)
        return 3;
    AlarmSchemeData read;
    if (SchemeTextReader(text, size_t(length)).Read(read)) {
        read.MoveTo(*m_document);
        return 0;
    }
    return ParseTree(m_document, text, length, inPlace);
}

int XMLAlarmParser::ParseTree(AlarmSchemeData* document, const char* text, int length, bool inPlace)
{
    if (!document)
        return 3;
    pugi::xml_document doc;
    if (!alarmxml::Load(doc, text, length, inPlace))
        return 3;
    return ReadRoot(*document, doc);
}

int XMLAlarmParser::SaveBuffer(char* buffer, unsigned capacity, int& length, int sectionMask)
{
    if (!buffer)
        return 2;
    const size_t room = capacity > 0 ? size_t(capacity) - 1 : 0;
    pugi::xml_memory_writer writer(buffer, room);
    Write(m_document ? *m_document : AlarmSchemeData(), sectionMask, writer);
    const size_t n = writer.written_size();
    if (capacity > 0)
        buffer[n < room ? n : room] = '\0';
    length = n > size_t(INT32_MAX) ? INT32_MAX : int(n);
    return capacity > 0 && n <= room ? 0 : 5;
}

bool XMLAlarmParser::Print(AlarmSchemeData* document, int sectionMask, std::string& text)
{
    pugi::xml_string_writer out;
    Write(document ? *document : AlarmSchemeData(), sectionMask, out);
    if (out.result.empty())
        return false;
    text = std::move(out.result);
    return true;
}
