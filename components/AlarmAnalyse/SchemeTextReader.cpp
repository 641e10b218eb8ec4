#include "components/AlarmAnalyse/SchemeTextReader.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "components/AlarmAnalyse/XmlFields.h"

namespace {

int32_t Int32Of(const std::string& text)
{
    return alarmxml::ToInt32(text.c_str());
}

int32_t CopiedInt32Of(const char* at, size_t size)
{
    return Int32Of(std::string(at, size));
}

// Int32Of of the text at..at+size; plain digits are read in place.
inline int32_t Int32Of(const char* at, size_t size)
{
    if (size > 0 && size < 18) {
        uint64_t v = 0;
        size_t i = 0;
        while (i < size && unsigned(static_cast<unsigned char>(at[i]) - '0') <= 9)
            v = v * 10 + uint64_t(at[i++] - '0');
        if (i == size)
            return int32_t(uint32_t(v));
    }
    return CopiedInt32Of(at, size);
}

} // namespace

bool SchemeTextReader::ReadMetadata(AlarmSchemeData& d, const Tag& tag, uint64_t id)
{
    const View* templateId = tag.Find("templateID");
    if (!templateId)
        return false;
    qbx::DRef<AlarmMetadata> m = d.AddMetadata(id);
    m->templateId = Int32Of(templateId->at, templateId->size);
    if (const View* v = tag.Find("toDomain"))
        m->toDomain = v->Text();
    if (const View* v = tag.Find("schemeName"))
        m->schemeName = v->Text();
    if (const View* v = tag.Find("configType"))
        m->configType = Int32Of(v->at, v->size);
    std::string text;
    auto other = [&](const Tag& c) {
        if (!c.name.Is("Other"))
            return Skip(c);
        if (!ReadText(c, text))
            return false;
        m->others.push_back(text);
        return true;
    };
    if (!Children(tag, other))
        return false;
    return true;
}

bool SchemeTextReader::ReadPeriod(AlarmSchemeData& d, const Tag& tag, uint64_t id)
{
    qbx::DRef<AlarmPeriod> p = d.AddPeriod(id);
    if (const View* v = tag.Find("toDomain"))
        p->toDomain = v->Text();
    std::string text;
    auto time = [&](const Tag& te) {
        const View* tid = te.Find("id");
        if (!tid)
            return false;
        AlarmPeriodTime t;
        t.id = Int32Of(tid->at, tid->size);
        auto part = [&](const Tag& c) {
            const bool begin = c.name.Is("BeginTime"), end = c.name.Is("EndTime"), grade = c.name.Is("AlarmGrade");
            if (!begin && !end && !grade)
                return Skip(c);
            if (!ReadText(c, text))
                return false;
            if (begin)
                alarmxml::ReadTime(text.c_str(), t.beginHour, t.beginMinute, t.beginSecond);
            else if (end)
                alarmxml::ReadTime(text.c_str(), t.endHour, t.endMinute, t.endSecond);
            else
                t.grade = Int32Of(text);
            return true;
        };
        if (!Children(te, part))
            return false;
        p->times.push_back(t);
        return true;
    };
    if (!Children(tag, [&](const Tag& child) { return child.name.Is("Time") ? time(child) : Skip(child); }))
        return false;
    return true;
}

bool SchemeTextReader::ReadLink(AlarmSchemeData& d, const Tag& tag, uint64_t id)
{
    qbx::DRef<AlarmLink> l = d.AddLink(id);
    if (const View* v = tag.Find("ruleID"))
        l->ruleId = Int32Of(v->at, v->size);
    if (const View* v = tag.Find("toDomain"))
        l->toDomain = v->Text();
    std::string text;
    auto todo = [&](const Tag& c) {
        if (!c.name.Is("Todo"))
            return Skip(c);
        if (!ReadText(c, text))
            return false;
        l->todos.push_back(text);
        return true;
    };
    if (!Children(tag, todo))
        return false;
    return true;
}

bool SchemeTextReader::ReadType(AlarmEnable& r, const Tag& t)
{
    const View* type = t.Find("type");
    const View* base = t.Find("baseType");
    if (!type || !base)
        return false;
    const int32_t v = Int32Of(type->at, type->size);
    if (v == 0)
        return false;
    r.alarmTypes.Append(v, base->at, base->size);
    return Skip(t);
}

void SchemeTextReader::KeepTemplate(const char* from, const Tag& t)
{
    Template& k = m_template;
    k.size = 0;
    const size_t size = size_t(m_p - from);
    if (!t.empty || size > kTemplateBytes)
        return;
    std::memset(k.valueBits, 0, sizeof k.valueBits);
    int type = -1, base = -1;
    for (int i = 0; i < t.count; ++i) {
        const View& v = t.attrs[i].value;
        // A decoded value lies outside the text: no template then.
        if (v.at < from || v.at + v.size > m_p)
            return;
        const size_t at = size_t(v.at - from);
        for (size_t b = at; b < at + v.size; ++b)
            k.valueBits[b / 16] = uint16_t(k.valueBits[b / 16] | (1u << (b % 16)));
        if (type < 0 && t.attrs[i].name.Is("type"))
            type = i;
        else if (base < 0 && t.attrs[i].name.Is("baseType"))
            base = i;
    }
    if (type < 0 || base < 0)
        return;
    k.typeAt = uint16_t(t.attrs[type].value.at - from);
    k.typeSize = uint16_t(t.attrs[type].value.size);
    k.baseAt = uint16_t(t.attrs[base].value.at - from);
    k.baseSize = uint16_t(t.attrs[base].value.size);
    k.at = from;
    k.size = size;
}

bool SchemeTextReader::ReadByTemplate(AlarmEnable& r)
{
    // The template lies before the place in the text: as many bytes of it
    // can be read as of the text from here.
    const Template& k = m_template;
    const size_t room = size_t(m_end - m_p);
    if (room < (k.size + 15) / 16 * 16 ||
        PavoToolKit::plainxml::PatternSame(m_p, k.at, k.valueBits, k.size, room) != k.size)
        return false;
    const int32_t v = Int32Of(m_p + k.typeAt, k.typeSize);
    if (v == 0)
        return false;
    r.alarmTypes.Append(v, m_p + k.baseAt, k.baseSize);
    m_p += k.size;
    return true;
}

bool SchemeTextReader::ReadTypes(AlarmEnable& r, const Tag& tag)
{
    // Room for as many types as the rule before had: rules mostly list alike.
    r.alarmTypes.Reserve(m_typeCount, m_typeBytes);
    if (!tag.empty) {
        Tag child;
        View text{nullptr, 0};
        bool cdata = false;
        for (bool end = false; !end;) {
            if (m_template.size != 0 && ReadByTemplate(r))
                continue;
            const char* const from = m_p;
            switch (Next(tag.name, child, text, cdata)) {
            case kElement:
                if (!child.name.Is("AlarmType")) {
                    if (!Skip(child))
                        return false;
                } else {
                    if (!ReadType(r, child))
                        return false;
                    KeepTemplate(from, child);
                }
                break;
            case kText: break;
            case kEnd: end = true; break;
            case kFail: return false;
            }
        }
    }
    r.alarmTypes.Settle();
    m_typeCount = r.alarmTypes.size();
    m_typeBytes = r.alarmTypes.TextBytes();
    return true;
}

bool SchemeTextReader::ReadDevice(AlarmEnable& r, const Tag& tag)
{
    const View* id = tag.Find("id");
    if (!id)
        return false;
    const std::string key = id->Text();
    AlarmEnableDevice* dev = r.FindDevice(key);
    if (!dev)
        dev = r.AddDevice(key);
    auto number = [&](const Tag& n) {
        const bool input = n.name.Is("Input");
        if (!input && !n.name.Is("Channel"))
            return Skip(n);
        const View* num = n.Find("num");
        if (!num)
            return false;
        (input ? dev->inputs : dev->channels).push_back(Int32Of(num->at, num->size));
        return Skip(n);
    };
    if (!Children(tag, number))
        return false;
    return true;
}

bool SchemeTextReader::ReadObject(AlarmEnable& r, const Tag& tag)
{
    auto department = [&](const Tag& c) {
        const View* code = c.Find("coding");
        if (!code)
            return false;
        r.departments.push_back(code->Text());
        return Skip(c);
    };
    if (!Children(tag, [&](const Tag& child) {
            return child.name.Is("Device")       ? ReadDevice(r, child)
                   : child.name.Is("Department") ? department(child)
                                                 : Skip(child);
        }))
        return false;
    return true;
}

bool SchemeTextReader::ReadSound(AlarmEnable& r, const Tag& tag)
{
    bool first = true;
    auto sound = [&](const Tag& s) {
        if (!first || !s.name.Is("AlarmSound"))
            return Skip(s);
        first = false;
        const View* f = s.Find("soundfile");
        if (!f)
            return false;
        r.soundFile = f->Text();
        return Skip(s);
    };
    if (!Children(tag, sound))
        return false;
    return true;
}

bool SchemeTextReader::ReadEnable(AlarmSchemeData& d, const Tag& tag, uint64_t id)
{
    qbx::DRef<AlarmEnable> r = d.AddEnable(id);
    if (const View* v = tag.Find("ruleID"))
        r->ruleId = Int32Of(v->at, v->size);
    if (const View* v = tag.Find("toDomain"))
        r->toDomain = v->Text();
    if (!Children(tag, [&](const Tag& child) {
            return child.name.Is("Type")     ? ReadTypes(*r, child)
                   : child.name.Is("Object") ? ReadObject(*r, child)
                   : child.name.Is("Sound")  ? ReadSound(*r, child)
                                             : Skip(child);
        }))
        return false;
    return true;
}

bool SchemeTextReader::Read(AlarmSchemeData& d)
{
    Tag root;
    if (!ReadRoot(root) || !root.name.Is("Alarm"))
        return false;
    auto section = [&](const Tag& c) {
        bool (SchemeTextReader::*reader)(AlarmSchemeData&, const Tag&, uint64_t) = nullptr;
        if (c.name.Is("AlarmEnable"))
            reader = &SchemeTextReader::ReadEnable;
        else if (c.name.Is("AlarmPeriod"))
            reader = &SchemeTextReader::ReadPeriod;
        else if (c.name.Is("AlarmLink"))
            reader = &SchemeTextReader::ReadLink;
        else if (c.name.Is("AlarmMetadata"))
            reader = &SchemeTextReader::ReadMetadata;
        if (!reader)
            return Skip(c);
        // Plain decimal ids only: the full reader's number rules cover the rest.
        const View* id = c.Find("schemeID");
        if (!id || id->size == 0 || id->size > 19)
            return false;
        uint64_t v = 0;
        for (size_t i = 0; i < id->size; ++i) {
            const char ch = id->at[i];
            if (ch < '0' || ch > '9')
                return false;
            v = v * 10 + uint64_t(ch - '0');
        }
        return (this->*reader)(d, c, v);
    };
    if (!Children(root, section))
        return false;
    return AtEnd();
}
