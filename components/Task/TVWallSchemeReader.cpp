#include "components/Task/TVWallSchemeReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "components/Task/TVWallText.h"

namespace Wyn {

// "-" and up to 18 digits, kept as the low 32 bits as the tree reader keeps them.
inline bool TVWallSchemeReader::IntOf(const View& v, int& out)
{
    // One digit is the commonest value.
    if (v.size == 1) {
        const unsigned digit = unsigned(static_cast<unsigned char>(v.at[0])) - unsigned('0');
        if (digit > 9)
            return false;
        out = int(digit);
        return true;
    }
    const bool negative = v.size > 0 && v.at[0] == '-';
    const size_t first = negative ? 1 : 0;
    if (v.size == first || v.size - first > 18)
        return false;
    uint64_t n = 0;
    for (size_t i = first; i < v.size; ++i) {
        const unsigned digit = unsigned(static_cast<unsigned char>(v.at[i])) - unsigned('0');
        if (digit > 9)
            return false;
        n = n * 10 + digit;
    }
    out = int(uint32_t(negative ? 0 - n : n));
    return true;
}

template <size_t N>
bool TVWallSchemeReader::Int(const Tag& tag, const char (&name)[N], int fallback, int& out)
{
    const View* v = tag.Find(name);
    if (!v) {
        out = fallback;
        return true;
    }
    return IntOf(*v, out);
}

inline float TVWallSchemeReader::FloatOf(const View& v)
{
    // Whole numbers of up to 9 digits are exact in a double: no need for strtod.
    int whole = 0;
    if (v.size > 0 && v.size <= 9 && v.at[0] != '-' && IntOf(v, whole))
        return float(double(whole));
    return FloatOfText(v);
}

float TVWallSchemeReader::FloatOfText(const View& v)
{
    char text[64];
    if (v.size < sizeof text) {
        std::memcpy(text, v.at, v.size);
        text[v.size] = '\0';
        return float(std::strtod(text, nullptr));
    }
    return float(std::strtod(v.Text().c_str(), nullptr));
}

template <size_t N>
float TVWallSchemeReader::Float(const Tag& tag, const char (&name)[N])
{
    const View* v = tag.Find(name);
    return v ? FloatOf(*v) : 0;
}

template <size_t N>
bool TVWallSchemeReader::Bool(const Tag& tag, const char (&name)[N])
{
    const View* v = tag.Find(name);
    if (!v || v->size == 0)
        return false;
    const char c = v->at[0];
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

template <size_t N>
std::string TVWallSchemeReader::Text(const Tag& tag, const char (&name)[N])
{
    const View* v = tag.Find(name);
    return v ? v->Text() : std::string();
}

const TVWallSchemeReader::Plan<TVWallSchemeReader::SubTvField>& TVWallSchemeReader::SubTvPlan(const Tag& tag)
{
    Plan<SubTvField>& plan = m_subTvPlan;
    if (tag.shape != 0 && tag.shape == plan.shape)
        return plan;
    // The first attribute of a name counts.
    unsigned seen = 0;
    for (int k = 0; k < tag.count; ++k) {
        const View& n = tag.attrs[k].name;
        SubTvField f;
        unsigned bit = 0;
        auto number = [&](unsigned b, int TVWallSubTv_t::*to) {
            bit = b;
            f.kind = SubTvField::kNumber;
            f.number = to;
        };
        auto real = [&](unsigned b, float TVWallSubTv_t::*to) {
            bit = b;
            f.kind = SubTvField::kFloat;
            f.real = to;
        };
        switch (n.size) {
        case 2:
            if (n.Is("id")) {
                bit = 1;
                f.kind = SubTvField::kId;
            }
            break;
        case 3:
            if (n.Is("top"))
                real(2, &TVWallSubTv_t::top);
            break;
        case 4:
            if (n.Is("left")) {
                real(4, &TVWallSubTv_t::left);
            } else if (n.Is("name")) {
                bit = 8;
                f.kind = SubTvField::kName;
            }
            break;
        case 5:
            if (n.Is("width"))
                real(16, &TVWallSubTv_t::width);
            break;
        case 6:
            if (n.Is("height"))
                real(32, &TVWallSubTv_t::height);
            else if (n.Is("zorder"))
                number(64, &TVWallSubTv_t::zorder);
            break;
        case 7:
            if (n.Is("isAlarm"))
                number(128, &TVWallSubTv_t::isAlarm);
            break;
        case 11:
            if (n.Is("isHighLight"))
                number(256, &TVWallSubTv_t::isHighLight);
            else if (n.Is("isOpenAudio"))
                number(512, &TVWallSubTv_t::isOpenAudio);
            break;
        default: break;
        }
        if (seen & bit)
            f = SubTvField();
        seen |= bit;
        plan.fields[k] = f;
    }
    plan.shape = tag.shape;
    return plan;
}

const TVWallSchemeReader::Plan<TVWallSchemeReader::ChannelField>& TVWallSchemeReader::ChannelPlan(const Tag& tag)
{
    Plan<ChannelField>& plan = m_channelPlan;
    if (tag.shape != 0 && tag.shape == plan.shape)
        return plan;
    for (int k = 0; k < tag.count; ++k) {
        const View& n = tag.attrs[k].name;
        ChannelField f;
        auto number = [&f](int TVWallChannel_Info::*to) {
            f.kind = ChannelField::kNumber;
            f.number = to;
        };
        auto text = [&f](char(TVWallChannel_Info::*to)[64]) {
            f.kind = ChannelField::kText;
            f.text = to;
        };
        switch (n.size) {
        case 2:
            if (n.Is("id"))
                text(&TVWallChannel_Info::id);
            else if (n.Is("no"))
                number(&TVWallChannel_Info::no);
            break;
        case 7:
            if (n.Is("OsdText"))
                f.kind = ChannelField::kOsdText;
            else if (n.Is("groupId"))
                text(&TVWallChannel_Info::groupId);
            else if (n.Is("trackID"))
                number(&TVWallChannel_Info::trackID);
            else if (n.Is("devType"))
                number(&TVWallChannel_Info::devType);
            break;
        case 8:
            if (n.Is("deviceId"))
                text(&TVWallChannel_Info::deviceId);
            else if (n.Is("timeSpan"))
                number(&TVWallChannel_Info::timeSpan);
            else if (n.Is("connType"))
                number(&TVWallChannel_Info::connType);
            break;
        case 9:
            if (n.Is("enableOsd"))
                f.kind = ChannelField::kEnableOsd;
            else if (n.Is("subStream"))
                number(&TVWallChannel_Info::subStream);
            else if (n.Is("presetPos"))
                number(&TVWallChannel_Info::presetPos);
            else if (n.Is("alarmType"))
                number(&TVWallChannel_Info::alarmType);
            break;
        case 10:
            if (n.Is("patrolMode"))
                number(&TVWallChannel_Info::patrolMode);
            break;
        case 11:
            if (n.Is("fishFitMode"))
                number(&TVWallChannel_Info::fishFitMode);
            break;
        case 12:
            if (n.Is("fishShowMode"))
                number(&TVWallChannel_Info::fishShowMode);
            break;
        case 16:
            if (n.Is("manufacturerType"))
                number(&TVWallChannel_Info::manufacturerType);
            break;
        default: break;
        }
        plan.fields[k] = f;
    }
    plan.shape = tag.shape;
    return plan;
}

template <class Values>
bool TVWallSchemeReader::ReadSubTvValues(TVWallSubTv_Info* sub, const Plan<SubTvField>& plan, int count, Values value)
{
    // Left out, the record's defaults stay.
    TVWallSubTv_t i;
    int id = 0;
    for (int k = 0; k < count; ++k) {
        const SubTvField& f = plan.fields[k];
        const View v = value(k);
        // The kinds a window has most first.
        if (f.kind == SubTvField::kFloat) {
            i.*f.real = FloatOf(v);
        } else if (f.kind == SubTvField::kNumber) {
            if (!IntOf(v, i.*f.number))
                return false;
        } else if (f.kind == SubTvField::kId) {
            if (!IntOf(v, id))
                return false;
        } else if (f.kind == SubTvField::kName) {
            if (v.size != 0)
                i.name.assign(v.at, v.size);
        }
    }
    if (sub) {
        sub->SetInfo(std::move(i));
        sub->SetId(id);
    }
    return true;
}

bool TVWallSchemeReader::ReadSubTvAttrs(TVWallSubTv_Info* sub, const Tag& tag)
{
    return ReadSubTvValues(sub, SubTvPlan(tag), tag.count, [&tag](int k) { return tag.attrs[k].value; });
}

template <class Values>
bool TVWallSchemeReader::ReadChannelValues(const Plan<ChannelField>& fields, int count, Values value)
{
    // Every attribute in order, the last of a name winning; straight into the window's new channel.
    TVWallChannel_Info& p = m_spares.AppendChannel();
    p.no = 0;
    p.presetPos = 0;
    for (int k = 0; k < count; ++k) {
        const ChannelField& f = fields.fields[k];
        const View v = value(k);
        // Numbers first: most of a channel's values are.
        if (f.kind == ChannelField::kNumber) {
            if (!IntOf(v, p.*f.number))
                return false;
        } else if (f.kind == ChannelField::kText) {
            char* const to = p.*f.text;
            if (v.size < sizeof(p.*f.text)) {
                // Fits whole: no cut to look for.
                std::memcpy(to, v.at, v.size);
                to[v.size] = '\0';
            } else {
                TVWallCopyField(to, sizeof(p.*f.text), v.at, v.size);
            }
        } else if (f.kind == ChannelField::kOsdText) {
            if (v.size == 0)
                p.OsdText[0] = '\0';
            else
                TVWallCopyField(p.OsdText, sizeof p.OsdText, v.at, v.size);
        } else if (f.kind == ChannelField::kEnableOsd) {
            p.enableOsd =
                v.size > 0 && (v.at[0] == '1' || v.at[0] == 't' || v.at[0] == 'T' || v.at[0] == 'y' || v.at[0] == 'Y');
        }
    }
    return true;
}

bool TVWallSchemeReader::ReadChannelAttrs(const Tag& c)
{
    return ReadChannelValues(ChannelPlan(c), c.count, [&c](int k) { return c.attrs[k].value; });
}

bool TVWallSchemeReader::ReadSubTv(TVWallSubTv_Info* sub, const Tag& tag)
{
    m_windowChannels = 0;
    if (!ReadSubTvAttrs(sub, tag))
        return false;
    int channels = 0;
    auto channel = [&](const Tag& c) {
        if (!c.name.Is("Channel"))
            return Skip(c);
        if (++channels > kTVWallMaxWindowChannels)
            return false;
        if (!sub)
            return Skip(c);
        if (!ReadChannelAttrs(c))
            return false;
        // The first channel of the window, for a template of it.
        if (channels == 1) {
            m_windowChannel.count = c.count;
            m_windowChannel.shape = c.shape;
            m_windowChannel.empty = c.empty;
            std::copy(c.attrs, c.attrs + c.count, m_windowChannel.attrs);
        }
        return Skip(c);
    };
    if (!sub)
        return Children(tag, channel);
    m_spares.FillChannels(*sub);
    if (!Children(tag, channel))
        return false;
    m_spares.EndChannels();
    m_windowChannels = channels;
    return true;
}

void TVWallSchemeReader::KeepWindow(const char* from, const Tag& tag)
{
    const Tag& c = m_windowChannel;
    const size_t size = size_t(m_p - from);
    if (tag.empty || m_windowChannels != 1 || !c.empty || size > kWindowBytes || tag.count + c.count > 2 * kMaxAttrs)
        return;
    WindowTemplate& w = m_windows[m_nextWindow];
    w.size = 0;
    std::memset(w.valueBits, 0, sizeof w.valueBits);
    // Every name and value in the window's text: a decoded value is not.
    auto keep = [&](const Tag& t, int first) {
        for (int k = 0; k < t.count; ++k) {
            const View& n = t.attrs[k].name;
            const View& v = t.attrs[k].value;
            if (n.at < from || n.at + n.size > m_p || v.at < from || v.at + v.size > m_p)
                return false;
            const size_t at = size_t(v.at - from);
            w.nameAt[first + k] = uint16_t(n.at - from);
            w.nameSize[first + k] = uint16_t(n.size);
            w.valueAt[first + k] = uint16_t(at);
            w.valueSize[first + k] = uint16_t(v.size);
            // The value's bits, by the 16 bytes they fall in.
            for (size_t b = at, to = at + v.size; b < to;) {
                const size_t piece = b / 16, end = std::min(to, piece * 16 + 16);
                const unsigned bits = ((1u << (end - b)) - 1u) << (b % 16);
                w.valueBits[piece] = uint16_t(w.valueBits[piece] | bits);
                b = end;
            }
        }
        return true;
    };
    if (tag.name.at < from || !keep(tag, 0) || !keep(c, tag.count))
        return;
    w.nameAt0 = uint16_t(tag.name.at - from);
    const int last = tag.count + c.count - 1;
    w.probes[0] = tag.count > 0 ? uint16_t(w.valueAt[tag.count - 1] + w.valueSize[tag.count - 1]) : uint16_t(0);
    w.probes[1] = last >= 0 ? uint16_t(w.valueAt[last] + w.valueSize[last]) : uint16_t(0);
    w.windowCount = tag.count;
    w.windowShape = tag.shape;
    w.channelCount = c.count;
    w.channelShape = c.shape;
    w.at = from;
    w.size = size;
    m_lastWindow = m_nextWindow;
    m_nextWindow = (m_nextWindow + 1) % kWindowTemplates;
}

TVWallSchemeReader::TemplateRead TVWallSchemeReader::ReadWindowByTemplate(TVWallSubTv_Info* sub)
{
    const size_t room = size_t(m_end - m_p);
    for (int k = 0; k < kWindowTemplates; ++k) {
        const int slot = (m_lastWindow + k) % kWindowTemplates;
        const WindowTemplate& w = m_windows[slot];
        // The closing quotes of the last values first (values of other sizes
        // move them), then the whole. The template lies before the place in
        // the text: as many bytes of it can be read as of the text from here.
        if (w.size == 0 || room < (w.size + 15) / 16 * 16 || m_p[w.probes[0]] != w.at[w.probes[0]] ||
            m_p[w.probes[1]] != w.at[w.probes[1]] ||
            PavoToolKit::plainxml::PatternSame(m_p, w.at, w.valueBits, w.size, room) != w.size)
            continue;
        // The plans of the template's shapes; only where one is not at hand
        // are the names of its tags made, as here.
        const char* const at = m_p;
        auto names = [&](Tag& t, int first, int count, uint64_t shape) -> const Tag& {
            t.count = count;
            t.shape = shape;
            for (int i = 0; i < count; ++i)
                t.attrs[i].name = View{at + w.nameAt[first + i], w.nameSize[first + i]};
            return t;
        };
        const Plan<SubTvField>& windowPlan = w.windowShape != 0 && w.windowShape == m_subTvPlan.shape
                                                 ? m_subTvPlan
                                                 : SubTvPlan(names(m_windowTag, 0, w.windowCount, w.windowShape));
        auto values = [&](int first) {
            return [&w, at, first](int k) { return View{at + w.valueAt[first + k], w.valueSize[first + k]}; };
        };
        m_p += w.size;
        m_lastWindow = slot;
        if (!ReadSubTvValues(sub, windowPlan, w.windowCount, values(0)))
            return kTemplateFailed;
        const Plan<ChannelField>& channelPlan =
            w.channelShape != 0 && w.channelShape == m_channelPlan.shape
                ? m_channelPlan
                : ChannelPlan(names(m_windowChannel, w.windowCount, w.channelCount, w.channelShape));
        m_spares.FillChannels(*sub);
        if (!ReadChannelValues(channelPlan, w.channelCount, values(w.windowCount)))
            return kTemplateFailed;
        m_spares.EndChannels();
        return kTemplateRead;
    }
    return kTemplateMissed;
}

bool TVWallSchemeReader::ReadScreen(TVWallTask_Info& task, const Tag& tag)
{
    int wndNo = 0;
    if (!Int(tag, "wndNo", 0, wndNo))
        return false;
    TVWallTaskScreen_Info* screen = task.GetScreen(wndNo);
    if (!screen)
        return Skip(tag);
    TVWallTaskScreen_t s;
    if (!Int(tag, "tvIdx", 0, s.tvIdx) || !Int(tag, "splitNum", 1, s.splitNum) ||
        !Int(tag, "visitorMode", 0, s.visitorMode) || !Int(tag, "screenId", 0, s.screenId) ||
        !Int(tag, "screenMode", 0, s.screenMode) || !Int(tag, "screenAlarmWall", 0, s.screenAlarmWall) ||
        !Int(tag, "screenSeq", 0, s.screenSeq))
        return false;
    // 0: a screen saved without windows.
    if (s.splitNum < 0 || s.splitNum > kTVWallMaxSplitNum)
        return false;
    s.decodeId = Text(tag, "decodeId");
    s.isCombined = Bool(tag, "isCombined");
    s.name = Text(tag, "name");
    s.left = Float(tag, "left");
    s.top = Float(tag, "top");
    s.width = Float(tag, "width");
    s.height = Float(tag, "height");
    screen->SetInfo(s);
    m_spares.InitSubTvs(*screen, s.splitNum);
    int position = 0;
    auto child = [&](const Tag& c) {
        if (!c.name.Is("CombinedScreenTV"))
            return Skip(c);
        TVWallCombinedScreen_t e;
        if (!Int(c, "tvIdx", 0, e.tvIdx) || !Int(c, "screenId", 0, e.screenId))
            return false;
        e.left = Float(c, "left");
        e.top = Float(c, "top");
        e.width = Float(c, "width");
        e.height = Float(c, "height");
        screen->AddCombined(e);
        return Skip(c);
    };
    if (!tag.empty) {
        Tag c;
        View text{nullptr, 0};
        bool cdata = false;
        for (bool end = false; !end;) {
            // Windows mostly are as one of the few before them but for their values.
            if (TVWallSubTv_Info* next = screen->GetSubTv(position)) {
                const TemplateRead read = ReadWindowByTemplate(next);
                if (read == kTemplateFailed)
                    return false;
                if (read == kTemplateRead) {
                    ++position;
                    continue;
                }
            }
            const char* const from = m_p;
            switch (Next(tag.name, c, text, cdata)) {
            case kElement:
                if (c.name.Is("SubTv")) {
                    TVWallSubTv_Info* sub = screen->GetSubTv(position++);
                    if (!ReadSubTv(sub, c))
                        return false;
                    if (sub)
                        KeepWindow(from, c);
                } else if (!child(c)) {
                    return false;
                }
                break;
            case kText: break;
            case kEnd: end = true; break;
            case kFail: return false;
            }
        }
    }
    // Windows without a "SubTv" of their own.
    for (int p = position; p < screen->GetSubTvCount(); ++p)
        m_spares.DropChannels(*screen->GetSubTv(p));
    return true;
}

bool TVWallSchemeReader::ReadTask(TVWallScheme& s, const Tag& tag)
{
    int id = 0;
    TVWallTask_t t;
    if (!Int(tag, "id", 0, id) || !Int(tag, "screen", 0, t.screen) || !Int(tag, "tvWallCfgId", 0, t.tvWallCfgId) ||
        !Int(tag, "isAlarmTime", 0, t.isAlarmTime) || !Int(tag, "prefTime", 0, t.prefTime) ||
        !Int(tag, "recordType", 0, t.recordType) || !Int(tag, "taskType", 0, t.taskType))
        return false;
    if (t.screen > kTVWallMaxTaskScreens)
        return false;
    t.name = Text(tag, "name");
    t.desc = Text(tag, "desc");
    t.isOnlineSend = Bool(tag, "isOnlineSend");
    std::unique_ptr<TVWallTask_Info> task = m_spares.NewTask(id);
    task->SetInfo(t);
    m_spares.InitScreens(*task, t.screen > 0 ? t.screen : 0);
    TVWallTask_Info* stored = s.InsertTask(std::move(task));
    if (id >= s.m_nextTaskId)
        s.m_nextTaskId = id + 1;
    return Children(tag, [&](const Tag& c) { return c.name.Is("Screen") ? ReadScreen(*stored, c) : Skip(c); });
}

bool TVWallSchemeReader::ReadProjects(TVWallScheme& s, const Tag& tag)
{
    // Names, types and entry values left out repeat the ones before.
    std::string name;
    int type = 0;
    int read = 0;
    auto project = [&](const Tag& c) {
        if (!c.name.Is("Project") || read++ >= kTVWallMaxListEntries)
            return Skip(c);
        if (c.Find("name"))
            name = Text(c, "name");
        if (!Int(c, "type", type, type))
            return false;
        TVWallProject_Info* p = name.empty() ? nullptr : s.AddProject(name.c_str(), type);
        TVWallITask_t last;
        int entries = 0;
        auto entry = [&](const Tag& e) {
            if (!e.name.Is("ITask") || !p || entries++ >= kTVWallMaxListEntries)
                return Skip(e);
            if (!Int(e, "id", last.id, last.id) || !Int(e, "beginTime", last.beginTime, last.beginTime) ||
                !Int(e, "endTime", last.endTime, last.endTime) || !Int(e, "span", last.span, last.span))
                return false;
            p->AddITask(last.id, last.beginTime, last.endTime, last.span);
            return Skip(e);
        };
        return Children(c, entry);
    };
    return Children(tag, project);
}

bool TVWallSchemeReader::ReadExterns(TVWallScheme& s, const Tag& tag)
{
    auto channel = [&](const Tag& c) {
        if (!c.name.Is("Channel"))
            return Skip(c);
        if (s.m_externs.Count() >= kTVWallMaxListEntries)
            return false;
        // A channel without id gives no key: it is passed over.
        const std::string id = Text(c, "id");
        int port = 0, no = 0, type = 0, channelNum = 0;
        if (!Int(c, "port", -1, port) || !Int(c, "no", -1, no) || !Int(c, "type", 0, type) ||
            !Int(c, "channelNum", 0, channelNum))
            return false;
        if (!id.empty() && !s.m_externs.HasChannel(TVWallCutText(id, 63).c_str()))
            s.m_externs.AddChannel(id.c_str(), Text(c, "ip").c_str(), port, Text(c, "username").c_str(),
                                   Text(c, "password").c_str(), no, type, channelNum);
        return Skip(c);
    };
    return Children(tag, channel);
}

bool TVWallSchemeReader::Read(TVWallScheme& s)
{
    Tag root;
    if (!ReadRoot(root) || !root.name.Is("TVWallScheme"))
        return false;
    s.m_nextTaskId = 0;
    bool tasks = false, projects = false, externs = false;
    int count = 0;
    auto section = [&](const Tag& c) {
        // Only the first of each list counts to the tree reader: a second one is left to it.
        if (c.name.Is("Tasks")) {
            if (tasks)
                return false;
            tasks = true;
            return Children(c, [&](const Tag& t) {
                if (!t.name.Is("Task"))
                    return Skip(t);
                return ++count <= kTVWallMaxListEntries && ReadTask(s, t);
            });
        }
        if (c.name.Is("Projects")) {
            if (projects)
                return false;
            projects = true;
            return ReadProjects(s, c);
        }
        if (c.name.Is("ChnlExtern")) {
            if (externs)
                return false;
            externs = true;
            return ReadExterns(s, c);
        }
        return Skip(c);
    };
    if (!Children(root, section))
        return false;
    return AtEnd();
}

} // namespace Wyn
